/*
 * Checks that both atoms exist and returns a new, empty mapping, without reading or changing
 * either atom.
 */
#include "db/vrl/lutram/vrl_kz_lutram_port.h"

std::unique_ptr<VRL_MAPPING_DATA> VRL_KZ_LUTRAM_PORT_TRANSLATOR::create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                                                     CDB_ATOM_NODE* bcm_lutram) const {
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(bcm_lutram);
    return std::make_unique<VRL_MAPPING_DATA>();
}
