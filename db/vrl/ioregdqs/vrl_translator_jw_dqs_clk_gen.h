// The group's clock generator. Each clock phase select among its atoms turns one of its clocks on.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_DQS_CLK_GEN : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_CLK_GEN> {
public:
    void configure();

private:
    void configure_a_rb_ac_clk_sel(const CDB_ATOM_NODE* ac_clk_phase_select_atom);
    void configure_a_rb_ac_clk_inv(const CDB_ATOM_NODE* ac_clk_phase_select_atom);
    void configure_a_rb_pst_0p_clk_sel(const CDB_ATOM_NODE* pst_0p_clk_phase_select_atom);
};
