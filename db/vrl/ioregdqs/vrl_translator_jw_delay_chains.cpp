/*
 * Sets the parameters of the delay chain levels, which read their atoms from other levels of the
 * IO or of the DQS logic. An IO's chains form a small tree: the top places a group and two plain
 * chains, and the group places a T3 chain and a third plain chain. Parents place their children
 * before configuring them, since the children look up their ancestors while they are configured.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_delay_chains.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_logic.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_x1_ioereg.h"

using namespace ioregdqs;

namespace {

// Climbs to the X1 level and comes down again to its register level, whose pointer must already be
// set.
const VRL_TRANSLATOR_JW_IOEREG& get_ioereg(const VRL_DQS_LEVEL& level) {
    return *level.get_ancestor<VRL_TRANSLATOR_JW_X1_IOEREG>().get_ioereg_translator();
}

}  // namespace

// Runs for three plain chains of an IO, each time with the same three atoms, so they all get the
// same result.
void VRL_TRANSLATOR_JW_DELAY_CHAIN::configure_io() {
    const VRL_TRANSLATOR_JW_IOEREG& ioereg = get_ioereg(*this);
    configure_a_pwr_svg_en(
        ATOMS(ioereg.get_ireg_translator()->get_atom(T1_DELAY), ioereg.get_oreg_translator()->get_atom(T9_DELAY),
              ioereg.get_ereg_translator()->get_atom(T9_DELAY)),
        SIDE::IO);
}

void VRL_TRANSLATOR_JW_DELAY_CHAIN::configure_dqs() {
    const auto& logic_top = get_ancestor<VRL_TRANSLATOR_JW_DQS_LOGIC_TOP>();
    const VRL_TRANSLATOR_JW_DQS_LOGIC& logic = *logic_top.get_dqs_logic_translator();
    const LEVEL& postamble = *logic.get_dqs_path_translator()->get_postamble_translator();
    configure_a_pwr_svg_en(ATOMS(postamble.get_atom(T11_GATING_DELAY), postamble.get_atom(T11_UNGATING_DELAY),
                                 logic.get_dyn_oct_path_translator()->get_atom(T9_DELAY),
                                 logic_top.get_dqs_delay_chain_translator()->get_atom(T7_DELAY)),
                           SIDE::DQS);
}

void VRL_TRANSLATOR_JW_DELAY_CHAIN::configure_a_pwr_svg_en(const ATOMS& delay_chains, SIDE side) {
    // The value is the same with or without delay chains; what the loop adds is the check of each
    // chain's delay control for its side.
    for (const CDB_ATOM_NODE* delay_chain : delay_chains) {
        check_delay_control(delay_chain, side);
        set_param("a_pwr_svg_en", "PWR_SVG_ENA");
    }
    set_default("a_pwr_svg_en", "PWR_SVG_ENA");
}

void VRL_TRANSLATOR_JW_T3_DELAY_CHAIN::configure() {
    const CDB_ATOM_NODE* pad = get_ioereg(*this).get_atom(PAD);
    // One pad atom supplies both T3 delays, so index 0 or 1 must match across the pad parameter,
    // the setting and the value prefix.
    set_delay_from_pad(pad, CGA_UINT_T3_0_DELAY, LONGEST_DELAY, "T3_delay_chain_0_value", "a_t3_dly_chn_msel0",
                       "MXDIN_0_");
    set_delay_from_pad(pad, CGA_UINT_T3_1_DELAY, LONGEST_DELAY, "T3_delay_chain_1_value", "a_t3_dly_chn_msel1",
                       "MXDIN_1_");
    set_default("a_pwr_svg_en", "PWR_SVG_ENA");
}

void VRL_TRANSLATOR_JW_T3_DELAY_CHAIN_GROUP::configure() {
    init_translators();
    m_t3_delay_chain.configure();
    m_delay_chain.configure_io();
}

void VRL_TRANSLATOR_JW_T3_DELAY_CHAIN_GROUP::init_translators() {
    // Names count within their parent: this x2 lies inside the group that is itself called x2.
    place_child(m_t3_delay_chain, "x2");
    place_child(m_delay_chain, "x0");
}

void VRL_TRANSLATOR_JW_IO_DELAY_CHAINS::configure() {
    init_translators();
    m_t3_delay_chain_group.configure();
    m_delay_chain_x0.configure_io();
    m_delay_chain_x1.configure_io();
}

void VRL_TRANSLATOR_JW_IO_DELAY_CHAINS::init_translators() {
    place_child(m_t3_delay_chain_group, "x2");
    place_child(m_delay_chain_x0, "x0");
    place_child(m_delay_chain_x1, "x1");
}
