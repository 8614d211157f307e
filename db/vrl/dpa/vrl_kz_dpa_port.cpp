#include "db/vrl/dpa/vrl_kz_dpa_port.h"

std::unique_ptr<VRL_MAPPING_DATA> VRL_KZ_DPA_PORT_TRANSLATOR::create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                                                  CDB_ATOM_NODE* bcm_dpa) const {
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(bcm_dpa);
    return std::make_unique<VRL_MAPPING_DATA>();
}
