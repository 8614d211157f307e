// Reads the "blocks" of a design file. Each kind of block has a reader under blocks/ for the keys that are its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/project/design.h"
#include "shell/json_value.h"

// What a kind's reader is given: a block whose name and atoms have been checked. The atoms are connected.
struct BLOCK_SOURCE {
    // The atom whose id the value is. It must be one of the block's.
    CDB_ATOM_NODE* find_atom(const JSON_VALUE& id) const;
    void require_atom_count(size_t least, size_t most) const;

    DESIGN& design;
    const JSON_VALUE& json;
    VRL_BLOCK block;
};

// The name of the logical primitive of a basic type.
std::string get_type_name(CDB_ATOM_BASIC_TYPE basic_type);

// A static object of this class enters a kind of block.
class BLOCK_KIND {
public:
    using READER = std::unique_ptr<VRL_CONFIG> (*)(const BLOCK_SOURCE& source);

    // A block of the kind may hold atoms of these basic types only.
    BLOCK_KIND(std::string_view name, std::vector<CDB_ATOM_BASIC_TYPE> basic_types, READER read);

    static const BLOCK_KIND& find(const JSON_VALUE& name);
    void read_block(DESIGN& design, const JSON_VALUE& json) const;

private:
    CDB_ATOM_NODE* read_member(const DESIGN& design, const JSON_VALUE& id) const;

    std::string_view m_name;
    std::vector<CDB_ATOM_BASIC_TYPE> m_basic_types;
    READER m_read;
};
