// A block of the KZ families that needs no physical atom: its content is only the port mapping that the routing graph
// gives. The factory never makes this translator; other modules do.
#pragma once

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/generic/vrl_port_util_sys.h"

class VRL_TRANSLATOR_KZ_GENERIC : public VRL_TRANSLATOR {
public:
    // The configuration must be null. One translator can convert any number of contents.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

private:
    VRL_PORT_UTIL_SYS m_port_util;
};
