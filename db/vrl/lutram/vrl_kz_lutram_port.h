// The port mapping of a KZ LUTRAM. It maps no port, and a translated block carries none.
#pragma once

#include "h/vrl_bcm_sys.h"

class VRL_KZ_LUTRAM_PORT_TRANSLATOR {
public:
    virtual ~VRL_KZ_LUTRAM_PORT_TRANSLATOR() = default;

    std::unique_ptr<VRL_MAPPING_DATA> create_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                          CDB_ATOM_NODE* bcm_lutram) const;
};
