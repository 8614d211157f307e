// The port mapping of a KZ DPA block, which is empty.
#pragma once

#include "h/vrl_bcm_sys.h"

class VRL_KZ_DPA_PORT_TRANSLATOR {
public:
    virtual ~VRL_KZ_DPA_PORT_TRANSLATOR() = default;

    std::unique_ptr<VRL_MAPPING_DATA> create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                          CDB_ATOM_NODE* bcm_dpa) const;
};
