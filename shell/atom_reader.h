// Reads the "atoms" of a design file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/catalog/catalog_names.h"
#include "platform/project/design.h"
#include "shell/json_value.h"

class ATOM_READER {
public:
    explicit ATOM_READER(DESIGN& design) : m_design(design) {}

    void read_atom(const JSON_VALUE& json);
    // Connects the inputs, once every atom that may drive them is there.
    void finish();

private:
    struct CONNECTION {
        CDB_ATOM_ITERM* iterm;
        unsigned source_id;
        DB_OUTPUT_PORT_TYPE port{};
        std::optional<std::string> unknown_port_name;  // kept for the advice until the source is there
        int bit = 0;
        int atom_index;  // where the file asks for it
        int input_index;
    };

    void read_input(CDB_ATOM_NODE& atom, const JSON_VALUE& json, int input_index);
    void read_source_port(const JSON_VALUE& from, CONNECTION& connection) const;
    // What is wrong with it, or nothing.
    static std::string check_connection(const CDB_ATOM_NODE* source, const CONNECTION& connection,
                                        DEV_FAMILY_ENUM family);

    DESIGN& m_design;
    int m_atom_count = 0;
    std::vector<CONNECTION> m_connections;
};

// "gnd" or "vcc"; true for the second.
bool read_level(const JSON_VALUE& json);
unsigned read_atom_id(const JSON_VALUE& json);

// A port, by name or number. A name that is no port at all is refused with the names of the atom's own ports.
template <typename PORT>
PORT read_port(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, const CATALOG_NAMES<PORT>& names);

// The attribute that the member's key names.
const CGA_ATTRIBUTE& read_attribute_key(const JSON_VALUE& member, const CDB_ATOM_TYPE_INFO& type, CGA_KIND kind);

// The member of the atom's entry that gives the attribute, by its name or number, or null where it is left out.
const JSON_VALUE* find_attribute_member(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, CGA_KEY key);

// The keys "x", "y" and "sub" of an object, for a top-level site. No other site may have them.
DEV_LOCATION read_free_location(const JSON_VALUE& json, const DESIGN& design);
