/*
 * Builds the table that ties port bits of a logical MAC atom to pins of its physical DSP block.
 * One call sets the atom ids and a fresh table, then passes over data inputs, results, controls
 * and chains. Each pass writes through `record`, which reads those members, so none may run before
 * `begin_mapping`. The pins themselves come from the family's virtual methods.
 */
#include "db/vrl/dsp/vrl_dsp_port.h"

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/dsp/vrl_dsp_routing_info.h"

template <typename PORT>
void VRL_DSP_PORT_TRANSLATOR::record(PORT logical_port, int logical_bus, VRL_DSP_PIN<PORT> physical) {
    m_port_mapping->set_logical_to_physical_mapping(VRL_PORT(m_logical_atom_id, logical_port, logical_bus),
                                                    VRL_PORT(m_physical_atom_id, physical.port, physical.bus));
}

std::unique_ptr<VRL_MAPPING_DATA> VRL_DSP_PORT_TRANSLATOR::create_mapping_data(const CDB_ATOM_NODE* logical,
                                                                               const CDB_ATOM_NODE* physical) {
    // Must come first on every call: the move at the end leaves the member null, and this makes
    // the next table.
    begin_mapping(logical, physical);
    const VRL_DSP_MODE mode(logical, m_mac_util);
    map_input_ports(mode);
    map_output_ports(mode);
    map_control_ports(mode);
    map_chain_ports();
    return std::move(m_port_mapping);
}

void VRL_DSP_PORT_TRANSLATOR::begin_mapping(const CDB_ATOM_NODE* logical, const CDB_ATOM_NODE* physical) {
    m_logical_atom_id = logical->get_id();
    m_physical_atom_id = physical->get_id();
    m_logical_atom = logical;
    m_port_mapping = std::make_unique<VRL_MAPPING_DATA>();
}

// A data input takes its pin even when it dangles.
void VRL_DSP_PORT_TRANSLATOR::map_input_ports(const VRL_DSP_MODE& mode) {
    for (const auto& iterm : m_logical_atom->get_iterms()) {
        if (is_data_input(*iterm)) {
            const VRL_DSP_INPUT_PIN pin = get_data_pin(*iterm, mode);
            VRL_CHECK(pin.bus != VRL_DSP_NO_PIN, "VRL data port to LEIM index conversion failed!");
            record(iterm->get_any_usage_as(), iterm->get_literal_index(), pin);
        }
    }
}

void VRL_DSP_PORT_TRANSLATOR::map_output_ports(const VRL_DSP_MODE& mode) {
    for (const auto& oterm : m_logical_atom->get_oterms()) {
        // Unlike a data input, a result bit that drives nothing gets no pin.
        if (oterm->has_fanout() && (oterm->is_used_as(DB_OPORT_RESULT_A) || oterm->is_used_as(DB_OPORT_RESULT_B))) {
            record(oterm->get_any_usage_as(), oterm->get_literal_index(), get_result_pin(*oterm, mode));
        }
    }
}

void VRL_DSP_PORT_TRANSLATOR::map_control_ports(const VRL_DSP_MODE& mode) {
    const VRL_DSP_ROUTING_INFO routing(m_logical_atom);
    for (const CONTROL_PIN& control : get_control_pins()) {
        // The family's list names the usual port; the mode may put the signal on another, and that
        // one is tested and recorded.
        const DB_INPUT_PORT_TYPE port = mode.get_control_port(control.logical.port);
        const int bus = control.logical.bus;
        // The type test guards `is_routed`, which stops for any port but a clock or clear. An
        // absent clock counts as routed, so it falls to the next test, which drops it.
        if (VRL_DSP_ROUTING_INFO::can_use_lab_clock(port) && !routing.is_routed(port, bus)) {
            record(port, bus, get_lab_clock_pin(VRL_DSP_ROUTING_INFO::get_lab_clock_index(port, bus)));
        } else if (vrl_is_iterm_connected(m_logical_atom->get_input_term_by_type(port, bus))) {
            record(port, bus, control.physical);
        }
    }
}

void VRL_DSP_PORT_TRANSLATOR::map_chain_ports() {
    static constexpr CHAIN SCAN_PINS[] = {{DSP_IPORT_SCAN, DSP_OPORT_SCAN, CDB_MAC_SCAN_WIDTH}};
    map_chain({DB_IPORT_SCAN_IN, DB_OPORT_SCAN_OUT, CDB_MAC_SCAN_WIDTH}, SCAN_PINS);
}

void VRL_DSP_PORT_TRANSLATOR::map_chain(const CHAIN& logical, std::span<const CHAIN> physical) {
    const auto map_bit = [&](auto end, int bus) {
        for (const CHAIN& chain : physical) {
            // With physical widths 18 and 27, bit 20 goes only to the second chain, while bit 5
            // goes to both.
            if (bus < chain.width) {
                record(logical.*end, bus, {chain.*end, bus});
            }
        }
    };
    for (int bus = 0; bus < logical.width; ++bus) {
        // Presence is enough here; whether the terminal is connected is not asked.
        if (m_logical_atom->get_input_term_by_type(logical.input, bus)) {
            map_bit(&CHAIN::input, bus);
        }
        if (m_logical_atom->get_output_term_by_type(logical.output, bus)) {
            map_bit(&CHAIN::output, bus);
        }
    }
}
