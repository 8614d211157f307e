// The port translators of the block RAMs. Neither maps any port, so all they make is an empty mapping.
#pragma once

#include <memory>

#include "h/vrl_bcm_sys.h"

class VRL_JW_M10K_PORT_TRANSLATOR {
public:
    std::unique_ptr<VRL_MAPPING_DATA> create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                          CDB_ATOM_NODE* bcm_m10k) const;
};

class VRL_KZ_M20K_PORT_TRANSLATOR {
public:
    std::unique_ptr<VRL_MAPPING_DATA> create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                          CDB_ATOM_NODE* bcm_m20k) const;
};
