/*
 * Builds typed physical atoms from their catalogue entries and numbers them from one counter
 * shared by the whole process, which the ids of stored atoms push forward.
 */
#include "platform/netlist/cdb_atom_factory.h"

#include <algorithm>

#include "platform/catalog/catalog.h"

namespace {

unsigned s_ids_taken = 0;

}  // namespace

std::unique_ptr<CDB_ATOM_NODE> CDB_ATOM_FACTORY::create_node(CDB_ATOM_TYPE type) {
    return create_node(type, take_id());
}

std::unique_ptr<CDB_ATOM_NODE> CDB_ATOM_FACTORY::create_node(CDB_ATOM_TYPE type, unsigned id) {
    const CDB_ATOM_TYPE_INFO* info = CATALOG::get().find_atom_type(type);
    const bool is_typed_physical = info && info->is_physical() && type != CDB_ATOM_GENERIC_BCM;
    return is_typed_physical ? std::make_unique<CDB_ATOM_NODE>(*info, id) : nullptr;
}

unsigned CDB_ATOM_FACTORY::take_id() {
    // Ports hold ids as int, so the numbering wraps before they would turn negative.
    return CDB_FIRST_PHYSICAL_ID + s_ids_taken++ % CDB_FIRST_PHYSICAL_ID;
}

void CDB_ATOM_FACTORY::reserve_id(unsigned id) {
    // Reserving CDB_FIRST_PHYSICAL_ID + 4 raises the count to 5, so the next id is
    // CDB_FIRST_PHYSICAL_ID + 5. A count that is already higher stays.
    s_ids_taken = std::max(s_ids_taken, id - CDB_FIRST_PHYSICAL_ID + 1);
}
