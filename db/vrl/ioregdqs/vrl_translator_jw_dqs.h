// The DQS side of the group: its logic, the mode of its strobe bus, and the clock selects of its LVDS pairs.
#pragma once

#include <optional>

#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_logic.h"

// The PLL's output counters that reach each input of an LVDS FIFO's clock select.
inline constexpr int VRL_LVDS_COUNTERS_OF_VALUE_0[] = {2, 3, 14, 15};
inline constexpr int VRL_LVDS_COUNTERS_OF_VALUE_1[] = {0, 1, 16, 17};

// Which of its pair's two clocks the select of an LVDS FIFO takes from the PLL output counter of that index: true for
// the second. None for a counter that reaches neither.
std::optional<bool> vrl_find_lvds_clock_select(int counter_index);

class VRL_TRANSLATOR_JW_DQS_BUS : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS_BUS> {
public:
    struct BUS_MODE {
        int network_width;  // of the DQS delay chain
        std::string_view value;
    };

    // Every width that the strobe bus has.
    static constexpr BUS_MODE BUS_MODES_BY_WIDTH[] = {{9, "X8MODEA1"}, {18, "X16MODEA1"}, {36, "X32MODEA1"}};

    void configure();
};

class VRL_TRANSLATOR_JW_RX_TX_CLK : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::RX_TX_CLK> {
public:
    void configure();

private:
    void set_clock_select_from_read_fifo(const CDB_ATOM_NODE* read_fifo_atom, std::string_view param,
                                         std::string_view value_0, std::string_view value_1);
    const CDB_ATOM_NODE* find_pll_lvds_output(const CDB_ATOM_NODE* read_fifo_atom) const;
};

class VRL_TRANSLATOR_JW_DQS : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DQS> {
public:
    void set_dqs_group_name(std::string name) { m_dqs_group_name = std::move(name); }
    bool is_initialized() const { return !m_dqs_group_name.empty() && LEVEL::is_initialized(); }
    const VRL_TRANSLATOR_JW_DQS_LOGIC_TOP* get_dqs_logic_top_translator() const { return &m_dqs_logic_top; }

    void configure();
    void configure_ports();

private:
    void init_translators();

    std::string m_dqs_group_name;
    VRL_TRANSLATOR_JW_DQS_LOGIC_TOP m_dqs_logic_top;
    VRL_TRANSLATOR_JW_DQS_BUS m_dqs_bus;
    VRL_TRANSLATOR_JW_RX_TX_CLK m_rx_tx_clk;
};
