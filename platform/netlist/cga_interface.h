// Typed access, by id, to the attributes of logical and typed physical atoms.
#pragma once

#include "platform/netlist/cdb_atom_node.h"
#include "platform/runtime/nuv_runtime.h"

// A read gives the value written, else the default; where there is neither it fails and leaves its output alone. A
// write fails for an attribute or a value that the atom's primitive does not declare.
class CGA_INTERFACE {
public:
    bool get_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR* value) const;
    bool get_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool* value) const;
    bool get_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, NUV_ENUM_BASE* value) const;
    bool get_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, int* value) const;
    bool get_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, unsigned* value) const;

    [[nodiscard]] bool set_bitvec_data(CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR value) const;
    [[nodiscard]] bool set_enum_data(CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) const;
};

// Never null.
CGA_INTERFACE* cga_current_interface();
