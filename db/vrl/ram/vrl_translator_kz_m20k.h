// The block RAM of the KZ families. Its one logical atom becomes one typed atom, without a configuration and without
// its content. The port mapping is empty.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/ram/vrl_kz_m20k_param.h"
#include "db/vrl/ram/vrl_ram_port.h"

class VRL_TRANSLATOR_KZ_M20K : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;

private:
    std::unique_ptr<VRL_KZ_M20K_PARAM_TRANSLATOR> m_param_translator = std::make_unique<VRL_KZ_M20K_PARAM_TRANSLATOR>();
    std::unique_ptr<VRL_KZ_M20K_PORT_TRANSLATOR> m_port_translator = std::make_unique<VRL_KZ_M20K_PORT_TRANSLATOR>();
};
