/*
 * Takes one IO through configuration and then port mapping by passing both steps on to its
 * children. The atoms are sorted onto the registers before any child is configured. The clock
 * generator is configured with the others but has no port step.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ioereg.h"

void VRL_TRANSLATOR_JW_IOEREG::configure() {
    init_translators();
    to_message_dump_file("//------------IOEREG START");
    m_oreg.configure();
    m_ireg.configure();
    m_ereg.configure();
    m_clk_reset.configure();
    to_message_dump_file("//------------IOEREG END");
}

void VRL_TRANSLATOR_JW_IOEREG::configure_ports() {
    to_message_dump_file("//------------IOEREG START PORTS");
    m_oreg.configure_ports();
    m_ireg.configure_ports();
    m_ereg.configure_ports();
    to_message_dump_file("//------------IOEREG END PORTS");
}

void VRL_TRANSLATOR_JW_IOEREG::init_translators() {
    place_child(m_oreg, "xir_oreg");
    place_child(m_ireg, "xir_ireg");
    place_child(m_ereg, "xir_ereg");
    place_child(m_clk_reset, "xir_ioe_clk_rst_gen");
    // DEV_ELEMENT_IO is listed with a null target, since none of the three registers takes the
    // atoms found there.
    distribute_atoms({{DEV_ELEMENT_OREG, &m_oreg},
                      {DEV_ELEMENT_IREG, &m_ireg},
                      {DEV_ELEMENT_EREG, &m_ereg},
                      {DEV_ELEMENT_IO, nullptr}});
}
