// The block RAM of the JW families. One RAM, or two packed into its halves, become one typed atom with its
// attributes and its content. It records no port mapping.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/ram/vrl_jw_m10k_param.h"
#include "db/vrl/ram/vrl_ram_port.h"

class VRL_TRANSLATOR_JW_M10K : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;

private:
    std::unique_ptr<VRL_JW_M10K_PARAM_TRANSLATOR> m_param_translator = std::make_unique<VRL_JW_M10K_PARAM_TRANSLATOR>();
    std::unique_ptr<VRL_JW_M10K_PORT_TRANSLATOR> m_port_translator = std::make_unique<VRL_JW_M10K_PORT_TRANSLATOR>();
};
