// Queries on the logical cells of an ALE.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/netlist/cdb_atom_node.h"

class CUT_LCELL_UTIL {
public:
    // The mask of an ALE with these atoms, null for an empty fragment. One LUT gives its own mask, two give their
    // lower 32 rows each, the earlier in the low half, and none gives 0.
    static uint64_t get_kazmerv_assembler_lutmask(std::initializer_list<const CDB_ATOM_NODE*> atoms);
};
