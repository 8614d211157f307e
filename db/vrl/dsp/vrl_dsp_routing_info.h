// A DSP block takes each clock and clear either from the general routing, through a LEIM, or from one of five LAB
// clock lines. This finds out which way the router chose.
#pragma once

#include <array>

#include "platform/netlist/cdb_atom_node.h"

class VRL_DSP_ROUTING_INFO {
public:
    static constexpr int NUM_CLK_PORTS = 3;
    static constexpr int NUM_CLEAR_PORTS = 2;

    explicit VRL_DSP_ROUTING_INFO(const CDB_ATOM_NODE* logical);

    static bool can_use_lab_clock(DB_INPUT_PORT_TYPE type) { return type == DB_IPORT_CLK || type == DB_IPORT_ACLR; }
    // The line that a clock or clear takes when it is not routed.
    static int get_lab_clock_index(DB_INPUT_PORT_TYPE type, int bus_index);

    // False only for a signal on a LAB clock line: an absent, dangling or constant input counts as routed.
    bool is_routed(DB_INPUT_PORT_TYPE type, int bus_index) const {
        return m_is_routed[get_lab_clock_index(type, bus_index)];
    }

private:
    std::array<bool, NUM_CLK_PORTS + NUM_CLEAR_PORTS> m_is_routed;  // by LAB clock line
};
