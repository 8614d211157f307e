// The register that switches the group's on-chip termination (OCT), with its clock generator. It is built like the
// output-enable register of an IO.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DYN_OCT_CLK_RESET> {
public:
    void configure();

private:
    void configure_2x_clock();
    void configure_hr_clock();
    void configure_fr_clock();
};

class VRL_TRANSLATOR_JW_OCT : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::OCT> {
public:
    void configure();
    void configure_ports() const;

private:
    enum class TIE { NONE, GND, VCC };

    TIE find_termination_tie() const;
    void configure_a_rb_lfifo_en_oct();
    void configure_a_rb_halft_sel_oct();
    void configure_a_rb_byp_sel_oct();
    void configure_a_rb_byp_val_oct();
};

class VRL_TRANSLATOR_JW_DYN_OCT_PATH : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DYN_OCT_PATH> {
public:
    void configure();
    void configure_ports() const { m_oct.configure_ports(); }

private:
    void init_translators();

    VRL_TRANSLATOR_JW_OCT m_oct;
    VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET m_dyn_oct_clk_reset;
};
