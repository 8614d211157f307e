// The DPA block of the KZ families. All its logical atoms become one typed atom, with no attribute set and an empty
// port mapping.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/dpa/vrl_kz_dpa_param.h"
#include "db/vrl/dpa/vrl_kz_dpa_port.h"

class VRL_TRANSLATOR_KZ_DPA : public VRL_TRANSLATOR {
public:
    VRL_TRANSLATOR_KZ_DPA() = default;
    VRL_TRANSLATOR_KZ_DPA(const VRL_TRANSLATOR_KZ_DPA&) = delete;
    VRL_TRANSLATOR_KZ_DPA& operator=(const VRL_TRANSLATOR_KZ_DPA&) = delete;

    // The configuration must be null.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) override;

private:
    VRL_KZ_DPA_PARAM_TRANSLATOR m_param_translator;
    VRL_KZ_DPA_PORT_TRANSLATOR m_port_translator;
};
