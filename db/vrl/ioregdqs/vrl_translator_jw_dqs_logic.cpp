/*
 * Passes the DQS atoms down in two steps. The top container sends five kinds of element to the
 * logic container, which sends each kind on to a sub-block of its own, and keeps the delay
 * elements for the chain and the gate beside it. In both containers configure() places the
 * children and hands out the atoms before it runs them, so it has to come before
 * configure_ports().
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_logic.h"

// No atoms are handed to this block, so its settings are the same for every group.
void VRL_TRANSLATOR_JW_DQS_DFT::configure() {
    set_default("a_rb_dft_itg", "DFT_XOR_DS");
    set_default("a_rb_tsten_ovrd", "DFTEN_REG_DS");
    set_default("a_rb_tst_tdf_en", "DFT_TDF_DS");
}

// The DQS path comes first: the scan chain reads the atoms that it hands to its postamble.
void VRL_TRANSLATOR_JW_DQS_LOGIC::configure() {
    init_translators();
    m_dqs_path.configure();
    m_ip_scan_chain.configure();
    m_dyn_oct_path.configure();
    m_dqs_clk_gen.configure();
    m_fifo_ctrl.configure();
    m_dqs_dft.configure();
}

// Only these three sub-blocks have ports to map. The atoms they use were handed out by
// configure().
void VRL_TRANSLATOR_JW_DQS_LOGIC::configure_ports() {
    m_dyn_oct_path.configure_ports();
    m_dqs_path.configure_ports();
    m_fifo_ctrl.configure_ports();
}

void VRL_TRANSLATOR_JW_DQS_LOGIC::init_translators() {
    place_child(m_ip_scan_chain, "xir_ip_scn_chn");
    place_child(m_dqs_path, "xir_dqs_path");
    place_child(m_dyn_oct_path, "xir_oct_reg");
    place_child(m_dqs_clk_gen, "xir_dqs_clk_gen");
    place_child(m_fifo_ctrl, "xir_fifo_ctrl");
    place_child(m_dqs_dft, "xir_dqs_dft");
    distribute_atoms({{DEV_ELEMENT_DYN_OCT_PATH, &m_dyn_oct_path},
                      {DEV_ELEMENT_DQS_CLK_GEN, &m_dqs_clk_gen},
                      {DEV_ELEMENT_DQS_PATH, &m_dqs_path},
                      {DEV_ELEMENT_IP_SCAN_CHAIN, &m_ip_scan_chain},
                      {DEV_ELEMENT_FIFO_CTRL, &m_fifo_ctrl}});
}

void VRL_TRANSLATOR_JW_DQS_LOGIC_TOP::configure() {
    init_translators();
    m_dqs_logic.configure();
    m_dqs_delay_chain.configure();
    m_dqs_enable.configure();
    for (VRL_TRANSLATOR_JW_DELAY_CHAIN& delay_chain : m_delay_chains) {
        delay_chain.configure_dqs();
    }
}

void VRL_TRANSLATOR_JW_DQS_LOGIC_TOP::configure_ports() {
    m_dqs_logic.configure_ports();
    // There is no call for the gate, since the delay chain maps the gate's ports from the atom
    // they share.
    m_dqs_delay_chain.configure_ports();
}

void VRL_TRANSLATOR_JW_DQS_LOGIC_TOP::init_translators() {
    place_child(m_dqs_logic, "x5");
    place_child(m_dqs_delay_chain, "x1");
    place_child(m_dqs_enable, "x3");
    for (size_t index = 0; index < m_delay_chains.size(); ++index) {
        place_child(m_delay_chains[index], DELAY_CHAIN_NAMES[index]);
    }
    // The delay element is listed twice because both the chain and the gate read its atom. A kind
    // meant for a sub-block of the logic needs a row here and another in that container's own
    // list, or it does not get through.
    distribute_atoms({{DEV_ELEMENT_DYN_OCT_PATH, &m_dqs_logic},
                      {DEV_ELEMENT_DQS_CLK_GEN, &m_dqs_logic},
                      {DEV_ELEMENT_DQS_PATH, &m_dqs_logic},
                      {DEV_ELEMENT_IP_SCAN_CHAIN, &m_dqs_logic},
                      {DEV_ELEMENT_FIFO_CTRL, &m_dqs_logic},
                      {DEV_ELEMENT_DQS_DELAY, &m_dqs_delay_chain},
                      {DEV_ELEMENT_DQS_DELAY, &m_dqs_enable}});
}
