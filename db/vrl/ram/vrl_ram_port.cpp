#include "db/vrl/ram/vrl_ram_port.h"

std::unique_ptr<VRL_MAPPING_DATA> VRL_JW_M10K_PORT_TRANSLATOR::create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                                                   CDB_ATOM_NODE* bcm_m10k) const {
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(bcm_m10k);
    return std::make_unique<VRL_MAPPING_DATA>();
}

std::unique_ptr<VRL_MAPPING_DATA> VRL_KZ_M20K_PORT_TRANSLATOR::create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                                                   CDB_ATOM_NODE* bcm_m20k) const {
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(bcm_m20k);
    return std::make_unique<VRL_MAPPING_DATA>();
}
