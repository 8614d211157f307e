// The path that decides when the strobe counts: the postamble with its VFIFO, and the selects of the strobe's delay.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

// Has no port mapping of its own. The postamble later reads a_rb_hr_clk_sel_pst back from this
// level and fails if it is empty, so configure() has to run before any ports are mapped.
class VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::POSTAMBLE_CLK_RESET> {
public:
    void configure();

private:
    void configure_a_rb_hr_clk_inv_pst(const ioregdqs::ATOMS& hr_ddios);
    void configure_a_rb_hr_clk_sel_pst(const ioregdqs::ATOMS& hr_ddios);
    void configure_a_rb_aclr_en_pst(const ioregdqs::ATOMS& hr_ddios);
};

// Looks after the enable control and the 2x flip-flop. Either may be absent, and each is mapped
// without regard to the other.
class VRL_TRANSLATOR_JW_POSTAMBLE_REG : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::POSTAMBLE_REG> {
public:
    void configure();
    void configure_ports();

private:
    void configure_a_rb_pst_sel(const CDB_ATOM_NODE* chain);
    void configure_a_rb_pst_ena(const CDB_ATOM_NODE* chain);

    void map_ports() const;
    void map_enable_control(const CDB_ATOM_NODE* control) const;
    void map_sample_ff(const CDB_ATOM_NODE* ff) const;
};

class VRL_TRANSLATOR_JW_POSTAMBLE : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::POSTAMBLE> {
public:
    void configure();
    void configure_ports();

private:
    void init_translators();
    void configure_a_rb_fifo_wen_ena();
    void configure_a_rb_vfifo_enable();

    void map_ports() const;
    void map_vfifo_output(const CDB_ATOM_NODE* vfifo) const;

    // Held by value, so both children live exactly as long as the postamble.
    VRL_TRANSLATOR_JW_POSTAMBLE_CLK_RESET m_postamble_clk_reset;
    VRL_TRANSLATOR_JW_POSTAMBLE_REG m_postamble_reg;
};

class VRL_TRANSLATOR_JW_DQS_SEL : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_SEL> {
public:
    void configure();

private:
    // What controls the strobe's delay.
    enum CONTROLLER { NO_CONTROLLER, LEFT_DLL, RIGHT_DLL, CORE };

    CONTROLLER find_controller(const CDB_ATOM_NODE* chain) const;
    void configure_a_rb_dqs_updten_byp(const CDB_ATOM_NODE* chain);
};

class VRL_TRANSLATOR_JW_DQS_PATH : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_PATH> {
public:
    // The pointer leads to a member and is good only while this path exists.
    const LEVEL* get_postamble_translator() const { return &m_postamble; }

    void configure();
    // The delay selects set parameters but map no ports, so the postamble's mapping is the whole
    // of the path's.
    void configure_ports() { m_postamble.configure_ports(); }

private:
    void init_translators();

    VRL_TRANSLATOR_JW_POSTAMBLE m_postamble;
    VRL_TRANSLATOR_JW_DQS_SEL m_dqs_sel;
};
