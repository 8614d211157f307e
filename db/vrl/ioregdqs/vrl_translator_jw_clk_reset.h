// The clock, clear and clock-enable generator of one IO. It has no atoms and no ports: it reads the atoms of the IO's
// three registers, which share its signals and so must agree about them.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_CLK_RESET : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::CLK_RESET> {
public:
    void configure();

private:
    // Sets a parameter from one atom, if that atom has a say in it.
    using HELPER = void(const CDB_ATOM_NODE* atom, std::string_view param, std::string_view on, std::string_view off);

    struct STEP {
        std::string_view param;
        ioregdqs::ATOMS atoms;
        HELPER VRL_TRANSLATOR_JW_CLK_RESET::*helper;
        std::string_view on;
        std::string_view off;  // also the default
    };

    void init_sibling_translators();
    void configure_output_side();
    void configure_input_side();
    void run_steps(std::initializer_list<STEP> steps);

    HELPER helper_is_present;
    HELPER helper_a_rb_sclr_en;
    HELPER helper_a_rb_aclr_en;
    HELPER helper_a_rb_aclr_sel;
    HELPER helper_a_rb_ceout_en;
    HELPER helper_clk_inv;
    HELPER helper_ff_clk_inv;
    HELPER helper_a_rb_fr_clk_en;
    HELPER helper_a_rb_fr_clk_sel;
    HELPER helper_a_rb_fifo_rclk_inv;
    HELPER helper_a_rb_fifo_wclk_inv;
    HELPER helper_a_rb_fifo_wclk_en;
    HELPER helper_a_rb_fifo_wclk_sel;

    const LEVEL* m_oreg_translator = nullptr;
    const LEVEL* m_ireg_translator = nullptr;
    const LEVEL* m_ereg_translator = nullptr;
};
