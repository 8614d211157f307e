// The read FIFO and user deserializer of a JW input register on its own, outside a DQS group. The factory can make
// this translator, but no rule selects it.
#pragma once

#include "db/vrl/common/vrl_translator.h"

class VRL_TRANSLATOR_JW_IR_FIFO_USERDES : public VRL_TRANSLATOR {
public:
    // The configuration is not used.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;
};
