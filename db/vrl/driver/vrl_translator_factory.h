// Picks the translator of a block from its atoms' basic types, its configuration's kind and the device family.
#pragma once

#include "db/vrl/common/vrl_translator.h"

enum e_VRL_TRANSLATOR_FACTORY_CLASS : int {
    VRL_TRANSLATOR_FACTORY_KZ_LAB = 0,
    VRL_TRANSLATOR_FACTORY_KZ_DSP = 1,
    VRL_TRANSLATOR_FACTORY_KZ_LUTRAM = 2,
    VRL_TRANSLATOR_FACTORY_JW_LUTRAM = 3,
    VRL_TRANSLATOR_FACTORY_KZ_M20K = 4,
    VRL_TRANSLATOR_FACTORY_KZ_DPA = 5,
    VRL_TRANSLATOR_FACTORY_JW_LAB = 6,
    VRL_TRANSLATOR_FACTORY_JW_DSP = 7,
    VRL_TRANSLATOR_FACTORY_JW_M10K = 8,
    VRL_TRANSLATOR_FACTORY_JW_VFIFO = 9,  // no rule selects it
    VRL_TRANSLATOR_FACTORY_JW_VEXPE2_HIP = 10,
    VRL_TRANSLATOR_FACTORY_JW_IR_FIFO_USERDES = 11,  // no rule selects it
    VRL_TRANSLATOR_FACTORY_JW_HMCPHYINT = 12,
    VRL_TRANSLATOR_FACTORY_JW_IOREGDQS = 13,
    VRL_TRANSLATOR_FACTORY_YR_HMCPHYINT = 14,
    VRL_TRANSLATOR_FACTORY_NO_CLASS_FOUND = 15,
};

// The family is that of the device which is current at the first call, for the rest of the process.
class VRL_TRANSLATOR_FACTORY {
public:
    // A new translator, which the caller owns, or null when no class fits. The configuration may be null.
    [[nodiscard]] static VRL_TRANSLATOR* get_translator(const VRL_ATOM_CONTENT* content, const VRL_CONFIG* config);

    // The two halves of get_translator.
    static e_VRL_TRANSLATOR_FACTORY_CLASS select_class(const VRL_ATOM_CONTENT* content, const VRL_CONFIG* config);
    static std::unique_ptr<VRL_TRANSLATOR> create_translator(e_VRL_TRANSLATOR_FACTORY_CLASS translator_class);
};
