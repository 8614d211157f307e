// A LAB of the JW families that serves as memory. Its slices become one generic MLAB atom, without a port mapping.
#pragma once

#include "db/vrl/lutram/vrl_jw_lutram_param.h"

class VRL_TRANSLATOR_JW_LUTRAM : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;

private:
    std::unique_ptr<VRL_JW_LUTRAM_PARAM_TRANSLATOR> m_param_translator =
        std::make_unique<VRL_JW_LUTRAM_PARAM_TRANSLATOR>();
};
