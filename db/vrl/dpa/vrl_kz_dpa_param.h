// The parameters of a KZ DPA block. All of them keep their defaults.
#pragma once

#include "platform/netlist/cga_interface.h"

class VRL_KZ_DPA_PARAM_TRANSLATOR {
public:
    VRL_KZ_DPA_PARAM_TRANSLATOR();
    virtual ~VRL_KZ_DPA_PARAM_TRANSLATOR();

    void convert_logical_atom_to_physical_atom(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_NODE* bcm_atom) const;

private:
    static CGA_INTERFACE* m_cga_interface;
};
