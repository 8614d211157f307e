/*
 * Turns the atom's untyped lookups into typed reads that report success. The getters pass what the
 * atom finds to deliver(), and the setters hand the value to the atom and return its verdict.
 */
#include "platform/netlist/cga_interface.h"

namespace {

// Serves both a pointer to bits and an optional number, since each tests false when empty and is
// dereferenced alike. The result is written only when something was found.
template <typename FOUND, typename RESULT>
bool deliver(const FOUND& found, RESULT* result) {
    if (found) {
        *result = static_cast<RESULT>(*found);
    }
    return static_cast<bool>(found);
}

}  // namespace

bool CGA_INTERFACE::get_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR* value) const {
    return deliver(atom->find_bits(id), value);
}

bool CGA_INTERFACE::get_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool* value) const {
    return deliver(atom->find_number(id), value);
}

bool CGA_INTERFACE::get_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, NUV_ENUM_BASE* value) const {
    return deliver(atom->find_number(id), value);
}

bool CGA_INTERFACE::get_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, int* value) const {
    return deliver(atom->find_number(id), value);
}

bool CGA_INTERFACE::get_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, unsigned* value) const {
    return deliver(atom->find_number(id), value);
}

bool CGA_INTERFACE::set_bitvec_data(CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR value) const {
    return atom->apply_setting({id, std::move(value)});
}

bool CGA_INTERFACE::set_enum_data(CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) const {
    return atom->set_number(id, value);
}

// The one instance is made on the first call and belongs to this function, so callers must not
// delete it.
CGA_INTERFACE* cga_current_interface() {
    static CGA_INTERFACE interface;
    return &interface;
}
