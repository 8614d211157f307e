// Makes typed physical atoms, and numbers all physical atoms in the order of their making.
#pragma once

#include <memory>

#include "platform/netlist/cdb_atom_node.h"

class CDB_ATOM_FACTORY {
public:
    // Unplaced, unconnected and with no attribute written. Null unless the type is a typed physical primitive.
    static std::unique_ptr<CDB_ATOM_NODE> create_node(CDB_ATOM_TYPE type);
    // The same for an atom that comes back from storage with its id.
    static std::unique_ptr<CDB_ATOM_NODE> create_node(CDB_ATOM_TYPE type, unsigned id);

    static unsigned take_id();
    // Keeps the id of a stored atom from being given out again.
    static void reserve_id(unsigned id);
};
