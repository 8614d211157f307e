/*
 * Traces each clock and clear of a DSP atom back through the routing graph to the LEIM or LAB
 * clock line that feeds it. The constructor does all the tracing; `is_routed` later only looks up
 * the stored answer, through the same index function that placed it.
 */
#include "db/vrl/dsp/vrl_dsp_routing_info.h"

#include "h/vrl_assert_sys.h"
#include "platform/netlist/cdb_re_netlist.h"

namespace {

// Walks back through the multiplexers in front of the input. The routing graph has no cycles, so the walk ends.
bool is_input_routed(const CDB_ATOM_ITERM* iterm) {
    // With no driver there is no route to walk, and the checks below would stop.
    if (!cdb_is_driven(iterm)) {
        return true;
    }
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    while (true) {
        VRL_CHECK(re_iterm, "re_iterm != NULL");
        const CDB_RE_OBJECT* re_oterm = re_iterm->get_driver();
        VRL_CHECK(re_oterm, "re_oterm != NULL");
        const CDB_RE_NODE* re_node = re_oterm->get_node();
        VRL_CHECK(re_node, "re_node != NULL");

        const CDB_RE_TYPE type = re_node->get_re_type();
        if (type == CDB_RE_LEIM_ENUM || type == CDB_RE_LAB_CLOCK) {
            return type == CDB_RE_LEIM_ENUM;
        }
        VRL_CHECK(type == CDB_RE_DSP_INPUT || type == CDB_RE_GLOBAL_LOCAL_SEL, "Unexpected CDB_RE type for DSP input");
        // Neither a LEIM nor a LAB clock yet, so go on from this node's one input.
        re_iterm = re_node->get_single_iterm();
    }
}

}  // namespace

VRL_DSP_ROUTING_INFO::VRL_DSP_ROUTING_INFO(const CDB_ATOM_NODE* logical) {
    const auto examine = [&](DB_INPUT_PORT_TYPE type, int width) {
        for (int bus = 0; bus < width; ++bus) {
            m_is_routed[get_lab_clock_index(type, bus)] = is_input_routed(logical->get_input_term_by_type(type, bus));
        }
    };
    // The two calls together fill all five entries, which have no initial value.
    examine(DB_IPORT_CLK, NUM_CLK_PORTS);
    examine(DB_IPORT_ACLR, NUM_CLEAR_PORTS);
}

int VRL_DSP_ROUTING_INFO::get_lab_clock_index(DB_INPUT_PORT_TYPE type, int bus_index) {
    VRL_CHECK(can_use_lab_clock(type), "Unexpected DB_PORT type");
    if (type == DB_IPORT_CLK) {
        VRL_CHECK(bus_index >= 0 && bus_index < NUM_CLK_PORTS, "bus_index < NUM_CLK_PORTS");
        return bus_index;
    }
    VRL_CHECK(bus_index >= 0 && bus_index < NUM_CLEAR_PORTS, "bus_index < NUM_CLEAR_PORTS");
    // Clears follow the three clocks: clear 1 gives 3 + 1 = 4.
    return NUM_CLK_PORTS + bus_index;
}
