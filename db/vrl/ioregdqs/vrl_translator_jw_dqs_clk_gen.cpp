/*
 * Goes once through a table of seven clocks and switches each on or off by whether a phase select
 * atom for it is found. The address/command clock and the postamble 0P clock have further selects,
 * which are set in the same pass from the same atom. Those helpers accept a null atom and then
 * choose fixed values, so every parameter here is set outright and none is left to a default.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_clk_gen.h"

namespace {

// A clock source with its enable parameter, and the values for a group that has a phase select for
// that source and for one that has none.
struct CLOCK_ENABLE {
    CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE clock;
    std::string_view param;
    std::string_view on;
    std::string_view off;
};

// clang-format off
constexpr CLOCK_ENABLE CLOCK_ENABLES[] = {
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD,     "a_rb_ac_clk_ena",     "DQS_AC_CLK_EN",    "DQS_AC_CLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P, "a_rb_pst_0p_clk_ena", "DQS_PST_0PCLK_EN", "DQS_PST_0PCLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE,    "a_rb_pst_clk_ena",    "DQS_PST_CLK_EN",   "DQS_PST_CLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS_2X,       "a_rb_dqs_2x_clk_ena", "DQS_2XCLK_EN",     "DQS_2XCLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS,          "a_rb_dqs_clk_ena",    "DQS_FR_CLK_EN",    "DQS_FR_CLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_HR,           "a_rb_hr_clk_ena",     "HR_CLK_EN",        "HR_CLK_DS"},
    {CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQ,           "a_rb_dq_clk_ena",     "DQ_CLK_EN",        "DQ_CLK_DS"},
};
// clang-format on

}  // namespace

void VRL_TRANSLATOR_JW_DQS_CLK_GEN::configure() {
    for (const auto& [clock, param, on, off] : CLOCK_ENABLES) {
        const CDB_ATOM_NODE* atom = find_clk_phase_select(clock);
        set_param(param, atom ? on : off);
        // Called even when the clock is off, so that its select and inversion still get a value.
        if (clock == CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD) {
            configure_a_rb_ac_clk_sel(atom);
            configure_a_rb_ac_clk_inv(atom);
        } else if (clock == CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P) {
            configure_a_rb_pst_0p_clk_sel(atom);
        }
    }
}

void VRL_TRANSLATOR_JW_DQS_CLK_GEN::configure_a_rb_ac_clk_sel(const CDB_ATOM_NODE* ac_clk_phase_select_atom) {
    int phase = 0;
    if (ac_clk_phase_select_atom) {
        // The parameter names one fixed phase, so a phase that is controlled at run time cannot be
        // expressed.
        VRL_ASSERT(!get_bool_parameter_value(ac_clk_phase_select_atom, CGA_BOOL_USE_PHASECTRLIN));
        phase = get_phase_setting(ac_clk_phase_select_atom);
    }
    // The phase is appended as a number: a setting of 2 gives DQS_AC_CLK_SEL_DQS_CLKX2, and a
    // missing atom gives DQS_AC_CLK_SEL_DQS_CLKX0.
    set_param("a_rb_ac_clk_sel", "DQS_AC_CLK_SEL_DQS_CLKX" + std::to_string(phase));
}

void VRL_TRANSLATOR_JW_DQS_CLK_GEN::configure_a_rb_ac_clk_inv(const CDB_ATOM_NODE* ac_clk_phase_select_atom) {
    // Held as an int and not as a flag, because the atom's setting can also be dynamic. The check
    // below rejects that third case; a missing atom counts as not inverted.
    const int invert = ac_clk_phase_select_atom
                           ? get_enum_parameter_value(ac_clk_phase_select_atom, CGA_ENUM_INVERT_PHASE)
                           : CDB_DQS_SWITCH_OFF;
    VRL_CHECK(invert == CDB_DQS_SWITCH_ON || invert == CDB_DQS_SWITCH_OFF,
              "Found ADDR_CMD clk_phase_select atom with invert_phase set to dynamic");
    set_param("a_rb_ac_clk_inv", invert == CDB_DQS_SWITCH_ON ? "DQS_AC_CLK_INV" : "DQS_AC_CLK");
}

void VRL_TRANSLATOR_JW_DQS_CLK_GEN::configure_a_rb_pst_0p_clk_sel(const CDB_ATOM_NODE* pst_0p_clk_phase_select_atom) {
    bool uses_delayed_dqs = false;
    if (pst_0p_clk_phase_select_atom) {
        VRL_ASSERT(!get_bool_parameter_value(pst_0p_clk_phase_select_atom, CGA_BOOL_USE_PHASECTRLIN));
        uses_delayed_dqs = get_bool_parameter_value(pst_0p_clk_phase_select_atom, CGA_BOOL_USE_DELAYED_DQS);
        if (!uses_delayed_dqs) {
            // The select offers just the delayed strobe or phase 0, so without the delayed strobe
            // any other phase setting has no value to map to.
            VRL_ASSERT(get_int_parameter_value(pst_0p_clk_phase_select_atom, CGA_INT_PHASE_SETTING) == 0);
        }
    }
    set_param("a_rb_pst_0p_clk_sel", uses_delayed_dqs ? "DQS_PST_0PCLK_SEL_DLYDQS" : "DQS_PST_0PCLK_SEL_DQS_CLKX0");
}
