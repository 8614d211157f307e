// The DFM cells of a DQS group, one for each IO. They have one parameter, no atoms and no ports.
#pragma once

#include <array>

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_DFM : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DFM> {
public:
    void configure() { set_default("a_rb_oreg_or_ireg_sel", "BUFFER_INPUT"); }
};

class VRL_TRANSLATOR_JW_X4_DFM : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::X4_DFM> {
public:
    void configure() {
        init_translators();
        for (VRL_TRANSLATOR_JW_DFM& dfm : m_dfms) {
            dfm.configure();
        }
    }

private:
    void init_translators() {
        for (size_t index = 0; index < m_dfms.size(); ++index) {
            place_child(m_dfms[index], "xdfm_" + std::to_string(index) + "_");
        }
    }

    std::array<VRL_TRANSLATOR_JW_DFM, DQS_IOS_PER_X4_GROUP> m_dfms;
};
