// The PCI Express hard-IP block of the JW families. Its one logical atom becomes one generic atom, whose parameters
// are copied from the attributes of the same names. It records no port mapping.
#pragma once

#include "db/vrl/common/vrl_translator.h"

class VRL_TRANSLATOR_JW_VEXPE2_HIP : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;
};
