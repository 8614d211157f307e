// The output-enable register of one IO: a DDIO cell or a flip-flop, a half-rate cell before it and a 2x register after.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_EREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::EREG> {
public:
    void configure();
    void configure_ports();

private:
    void map_ports() const;
};
