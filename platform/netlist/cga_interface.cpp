#include "platform/netlist/cga_interface.h"

namespace {

template <typename STORED, typename RESULT>
bool read(const CDB_ATOM_NODE* atom, CGA_KEY key, RESULT* result) {
    const CGA_VALUE* value = atom->find_value(key);
    if (value) {
        *result = static_cast<RESULT>(std::get<STORED>(*value));
    }
    return value != nullptr;
}

}  // namespace

bool CGA_INTERFACE::get_bitvec_data(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR* value) const {
    return read<NUV_BOOL_VECTOR>(atom, id, value);
}

bool CGA_INTERFACE::get_bool_data(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, bool* value) const {
    return read<int64_t>(atom, id, value);
}

bool CGA_INTERFACE::get_enum_data(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, NUV_ENUM_BASE* value) const {
    return read<int64_t>(atom, id, value);
}

bool CGA_INTERFACE::get_int_data(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id, int* value) const {
    return read<int64_t>(atom, id, value);
}

bool CGA_INTERFACE::get_uint_data(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id, unsigned* value) const {
    return read<int64_t>(atom, id, value);
}

bool CGA_INTERFACE::set_bitvec_data(CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id, NUV_BOOL_VECTOR value) const {
    return atom->apply_setting({id, std::move(value)});
}

bool CGA_INTERFACE::set_enum_data(CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) const {
    return atom->apply_setting({id, value});
}

CGA_INTERFACE* cga_current_interface() {
    static CGA_INTERFACE interface;
    return &interface;
}
