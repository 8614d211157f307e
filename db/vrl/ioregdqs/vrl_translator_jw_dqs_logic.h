// The two containers of the DQS side, which sort its atoms onto its sub-blocks, and its test settings.
#pragma once

#include <array>

#include "db/vrl/ioregdqs/vrl_translator_jw_delay_chains.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_clk_gen.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_delay_chain.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_path.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dyn_oct_path.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_fifo_ctrl.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ip_scan_chain.h"

// Settings that depend on no atom, so there are no ports to map either.
class VRL_TRANSLATOR_JW_DQS_DFT : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_DFT> {
public:
    void configure();
};

// Owns its sub-blocks by value. The pointers that the getters return are therefore never null, and
// they stay valid as long as this object does.
class VRL_TRANSLATOR_JW_DQS_LOGIC : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_LOGIC> {
public:
    const VRL_TRANSLATOR_JW_DQS_PATH* get_dqs_path_translator() const { return &m_dqs_path; }
    const LEVEL* get_dyn_oct_path_translator() const { return &m_dyn_oct_path; }
    const LEVEL* get_fifo_ctrl_translator() const { return &m_fifo_ctrl; }

    // Places the sub-blocks and hands them their atoms before configuring them, so it must be
    // called before configure_ports().
    void configure();
    void configure_ports();

private:
    void init_translators();

    // The order of these members is not the order of configuration: the scan chain is declared
    // first, but is configured after the DQS path.
    VRL_TRANSLATOR_JW_IP_SCAN_CHAIN m_ip_scan_chain;
    VRL_TRANSLATOR_JW_DQS_PATH m_dqs_path;
    VRL_TRANSLATOR_JW_DYN_OCT_PATH m_dyn_oct_path;
    VRL_TRANSLATOR_JW_DQS_CLK_GEN m_dqs_clk_gen;
    VRL_TRANSLATOR_JW_FIFO_CTRL m_fifo_ctrl;
    VRL_TRANSLATOR_JW_DQS_DFT m_dqs_dft;
};

class VRL_TRANSLATOR_JW_DQS_LOGIC_TOP : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_LOGIC_TOP> {
public:
    const VRL_TRANSLATOR_JW_DQS_LOGIC* get_dqs_logic_translator() const { return &m_dqs_logic; }
    const LEVEL* get_dqs_delay_chain_translator() const { return &m_dqs_delay_chain; }
    // Null for a group that does not use its strobe.
    const CDB_ATOM_NODE* get_dqs_delay_chain_atom() const {
        // Found only once init_translators() has handed out the atoms. The strobe bus, the
        // postamble register and the DQS select all read the chain through here.
        return m_dqs_delay_chain.get_atom(ioregdqs::DQS_DELAY_CHAIN_ATOM);
    }

    void configure();
    void configure_ports();

private:
    // The names go with m_delay_chains by index, and their number sets the size of that array, so
    // a name added here also adds a chain.
    static constexpr std::array<std::string_view, 4> DELAY_CHAIN_NAMES = {"x2", "x4", "x0__x4", "x0__x5"};

    void init_translators();

    VRL_TRANSLATOR_JW_DQS_LOGIC m_dqs_logic;
    VRL_TRANSLATOR_JW_DQS_DELAY_CHAIN m_dqs_delay_chain;
    // Receives the same atoms as m_dqs_delay_chain.
    VRL_TRANSLATOR_JW_DQS_ENABLE m_dqs_enable;
    std::array<VRL_TRANSLATOR_JW_DELAY_CHAIN, DELAY_CHAIN_NAMES.size()> m_delay_chains;
};
