// The DSP block of the JW families. Its one MAC atom becomes one typed atom, with a full port mapping.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/dsp/vrl_jowell_dsp_param.h"
#include "db/vrl/dsp/vrl_jowell_dsp_port.h"

class VRL_TRANSLATOR_JW_DSP : public VRL_TRANSLATOR {
public:
    VRL_TRANSLATOR_JW_DSP() = default;
    VRL_TRANSLATOR_JW_DSP(const VRL_TRANSLATOR_JW_DSP&) = delete;
    VRL_TRANSLATOR_JW_DSP& operator=(const VRL_TRANSLATOR_JW_DSP&) = delete;

    // The configuration is not used. Never null.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;
    // Not supported: it stops.
    VRL_MAPPING_DATA* get_mapping_data(const VRL_QUERY* query) const;

private:
    VRL_JW_DSP_PARAM_TRANSLATOR m_param_translator;
    VRL_JW_DSP_PORT_TRANSLATOR m_port_translator;
};
