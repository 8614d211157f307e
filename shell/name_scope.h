// The names that only some families read, or only one kind of block RAM. Anywhere else a translator would take such a
// name and do nothing with it, so the reader refuses it there and says where it applies, as in "chain_index: only the
// LABs of a JW family have it". docs/design-file.md marks the same names, and a test holds the two together.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/netlist/cdb_atom_node.h"
#include "shell/json_value.h"

// Who reads a name. The last is for a value that the catalogue has and no translator takes.
enum class NAME_SCOPE : uint8_t { JW, KZ, DIZIROR, M10K, M20K, NO_FAMILY };

// Where a name stands in a design.
enum class NAME_PLACE : uint8_t {
    LAB_KEY,      // a key of a block of kind "lab"
    ALE_KEY,      // a key of one of its "ales"
    ALE_ITEM,     // a member of an ALE's "items"
    LCB_KEY,      // a key of its "lcb"
    LCB_ITEM,     // a member of the LCB's "items"
    LUTRAM_LINE,  // a member of the "lines" of a LUTRAM slice
    ATTRIBUTE,    // an attribute of an atom of the row's type, by its short name
    VALUE,        // one value of such an attribute
    INPUT_PORT,   // a port of an atom of the row's type
    OUTPUT_PORT,
};

struct SCOPED_NAME {
    NAME_PLACE place;
    std::string_view name;
    NAME_SCOPE scope;
    CDB_ATOM_TYPE type{};  // for the places of an atom
    int64_t value = 0;     // for a value: its number
};

std::span<const SCOPED_NAME> get_scoped_names();

// Refuses the first member of the object that names, at the place, what the family does not read.
void refuse_out_of_scope(const JSON_VALUE& json, NAME_PLACE place, DEV_FAMILY_ENUM family);
// Refuses the attribute that `member` gives the atom, or the value that it gives, where the family does not read it.
void refuse_out_of_scope(const CDB_ATOM_NODE& atom, const CGA_ATTRIBUTE& attribute, const JSON_VALUE& member,
                         DEV_FAMILY_ENUM family);
// What to say of a port of the atom that the family does not read, or nothing.
std::string check_port_scope(const CDB_ATOM_NODE& atom, DB_INPUT_PORT_TYPE port, DEV_FAMILY_ENUM family);
std::string check_port_scope(const CDB_ATOM_NODE& atom, DB_OUTPUT_PORT_TYPE port, DEV_FAMILY_ENUM family);
// What to say of an attribute that the file gave the atom and that only another kind of block, `kind` being M10K or
// M20K, reads, or nothing. Both block RAMs hold the same type of atom, so only the block tells.
std::string check_kind_scope(const CDB_ATOM_NODE& atom, NAME_SCOPE kind);
