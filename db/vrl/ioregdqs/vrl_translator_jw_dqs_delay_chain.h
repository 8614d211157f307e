// The delay chain that shifts the strobe, and the gate in front of it. One logical atom stands for both.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_DQS_DELAY_CHAIN : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_DELAY_CHAIN> {
public:
    void configure();
    void configure_ports() const;
};

class VRL_TRANSLATOR_JW_DQS_ENABLE : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_ENABLE> {
public:
    void configure();
};
