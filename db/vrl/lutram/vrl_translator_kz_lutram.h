// A LAB of the KZ families that serves as memory. Its slices become one typed atom, without a port mapping.
#pragma once

#include "db/vrl/lutram/vrl_kz_lutram_param.h"
#include "db/vrl/lutram/vrl_kz_lutram_port.h"

class VRL_TRANSLATOR_KZ_LUTRAM : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;

private:
    std::unique_ptr<VRL_KZ_LUTRAM_PARAM_TRANSLATOR> m_param_translator =
        std::make_unique<VRL_KZ_LUTRAM_PARAM_TRANSLATOR>();
    std::unique_ptr<VRL_KZ_LUTRAM_PORT_TRANSLATOR> m_port_translator =
        std::make_unique<VRL_KZ_LUTRAM_PORT_TRANSLATOR>();
};
