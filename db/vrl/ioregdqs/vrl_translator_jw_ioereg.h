// The register block of one IO. It sorts the IO's atoms onto its three registers and sets no parameter itself.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_clk_reset.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ereg.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ireg.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_oreg.h"

class VRL_TRANSLATOR_JW_IOEREG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IOEREG> {
public:
    const LEVEL* get_oreg_translator() const { return &m_oreg; }
    const LEVEL* get_ireg_translator() const { return &m_ireg; }
    const LEVEL* get_ereg_translator() const { return &m_ereg; }
    // What the clock and reset generator chose.
    std::string_view get_clock_setting(std::string_view param) const { return m_clk_reset.get_enum_param_value(param); }

    void configure();
    void configure_ports();

private:
    void init_translators();

    VRL_TRANSLATOR_JW_OREG m_oreg;
    VRL_TRANSLATOR_JW_IREG m_ireg;
    VRL_TRANSLATOR_JW_EREG m_ereg;
    VRL_TRANSLATOR_JW_CLK_RESET m_clk_reset;
};
