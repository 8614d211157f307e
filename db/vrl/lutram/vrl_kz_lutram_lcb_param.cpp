/*
 * Turns the line and polarity choices of the base class into attributes on one typed atom, written
 * through a parameter lock that the caller lends. For each slice the base sets clocks first, then
 * enables, then the clear. Block-wide attributes are therefore written again for each occupied
 * slice, and the lock carries the earlier choices from one slice to the next.
 */
#include "db/vrl/lutram/vrl_kz_lutram_lcb_param.h"

using namespace kz_lutram;

namespace {

// By LAB clock.
constexpr LCB_PORT_TYPE ENABLE_LINES[LUTRAM_LAB_CLOCK_COUNT] = {LCB_LSIMC, LCB_LSIMB, LCB_LSIME};

// Only these four lines can feed a LAB clock. NOT_CONNECTED would end in the failure branch, so
// the caller filters it out first.
SMXCLK_INPUTS_VALUE get_clock_input(LCB_PORT_TYPE line, bool inverted) {
    switch (line) {
        case LCB_LSIMA: return inverted ? LSIMA_INV : LSIMA;
        case LCB_LSIMD: return inverted ? LSIMD_INV : LSIMD;
        case LCB_LABCLKA: return inverted ? LABCLKA_INV : LABCLKA;
        case LCB_LABCLKB: return inverted ? LABCLKB_INV : LABCLKB;
        default: VRL_FAIL("Unexpected lcb_port_type on clock port");
    }
}

}  // namespace

void VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR::set_smxclk_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type,
                                                               bool inverted, bool lock) {
    VRL_CHECK(lab_clk_index < LUTRAM_LAB_CLOCK_COUNT, "lab_clk_index < num_smxclk_parameters");
    // An unconnected clock writes nothing, so the spare line from the base's earlier unlocked pass
    // stays in place.
    if (lcb_port_type != NOT_CONNECTED) {
        // Spare lines go in unlocked, so they cannot replace a clock that an earlier slice has
        // locked.
        const auto set = lock ? &VRL_BCM_PARAM_LOCK::set_and_lock : &VRL_BCM_PARAM_LOCK::set_if_unlocked;
        (m_param_lock->*set)(of_clock(SMXCLK_INPUTS, lab_clk_index), get_clock_input(lcb_port_type, inverted));
    }
}

void VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR::set_clkena_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type,
                                                               bool enabled, bool inverted) {
    VRL_CHECK(lab_clk_index < LUTRAM_LAB_CLOCK_COUNT, "lab_clk_index < num_clkena_parameters");
    // Both attributes are locked even for an idle enable, which gives ENS_DISABLED and ENS_PLAIN.
    // A plain, connected ena0 arrives as enabled and inverted, so it gives ENS_ENABLED and ENS_INV
    // and must sit on LCB_LSIMC.
    m_param_lock->set_and_lock(of_clock(LABCLK_ENS, lab_clk_index), enabled ? ENS_ENABLED : ENS_DISABLED);
    m_param_lock->set_and_lock(of_clock(SMXCLK_ENS, lab_clk_index), inverted ? ENS_INV : ENS_PLAIN);
    check_clkena_line(lcb_port_type, ENABLE_LINES[lab_clk_index]);
}

void VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR::set_clear_parameters(bool inverted, LCB_PORT_TYPE lcb_port_type) {
    // With an inverted clear on LCB_LSIMF, LAB_CLR1 gets CLR_LSIM_INV and LAB_CLR0 stays at
    // CLR_LABCLK.
    const LAB_CLR_VALUE local = inverted ? CLR_LSIM_INV : CLR_LSIM;
    const LAB_CLR_VALUE global = inverted ? CLR_LABCLK_INV : CLR_LABCLK;

    // The clear that the slice does not use is locked too, at its resting value.
    LAB_CLR_VALUE clr0 = CLR_LABCLK;
    LAB_CLR_VALUE clr1 = CLR_LABCLK;
    switch (lcb_port_type) {
        case LCB_LSIMB: clr0 = local; break;
        case LCB_LSIMF: clr1 = local; break;
        case LCB_LABCLKC:
        // An unconnected clear counts as clear 0. is_clear_from_clr0 makes the same choice for the
        // registers, so the two must change together.
        case NOT_CONNECTED: clr0 = global; break;
        case LCB_LABCLKD: clr1 = global; break;
        default: VRL_FAIL("Unexpected lcb_port_type on clock port");
    }
    m_param_lock->set_and_lock(LAB_CLR0, clr0);
    m_param_lock->set_and_lock(LAB_CLR1, clr1);
}
