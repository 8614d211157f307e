#include "shell/blocks/mac_checks.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "db/vrl/dsp/vrl_dsp_mode.h"
#include "db/vrl/dsp/vrl_dsp_param.h"
#include "db/vrl/dsp/vrl_jowell_port_interface.h"
#include "platform/catalog/catalog.h"
#include "shell/atom_reader.h"

namespace {

// The translator walks back from a clock or a clear through the multiplexers in front of the block until it meets the
// line that the signal comes on.
constexpr CDB_RE_TYPE ROUTE_STARTS[] = {CDB_RE_LEIM_ENUM, CDB_RE_LAB_CLOCK};
constexpr CDB_RE_TYPE ROUTE_PASSES[] = {CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_DSP_INPUT};

// The controls share one register bank. Each has a bypass set of its own, but subtract_alt, which takes the place of
// subtract, has that one's.
constexpr DB_INPUT_PORT_TYPE CONTROLS[] = {DB_IPORT_ACCUMULATE, DB_IPORT_LOAD_CONST, DB_IPORT_NEGATE, DB_IPORT_SUBTRACT,
                                           DB_IPORT_SUBTRACT_ALT};

constexpr CGA_ENUM_DATA_ENUM OPERAND_SOURCES[] = {CGA_MAC_AX_SOURCE, CGA_MAC_BX_SOURCE, CGA_MAC_BY_SOURCE};

std::string name_elements(std::span<const CDB_RE_TYPE> elements) {
    std::vector<std::string_view> names;
    for (const CDB_RE_TYPE element : elements) {
        names.push_back(CATALOG::get().routing_elements.get_name(element));
    }
    return fmt::format("{}", fmt::join(names, " or "));
}

void check_route(const JSON_VALUE& input, DB_INPUT_PORT_TYPE port) {
    const JSON_VALUE* route = input.find("route");
    if (!route) {
        return;
    }
    if ((port != DB_IPORT_CLK && port != DB_IPORT_ACLR) || !input.find("from")) {
        route->fail("of the inputs of a mac, only a clk or an aclr that a signal drives has a route");
    }
    const std::span<const JSON_VALUE> elements = route->elements();
    if (elements.empty()) {
        route->fail(fmt::format("a clk or aclr of a mac comes from {}", name_elements(ROUTE_STARTS)));
    }
    for (size_t index = 0; index < elements.size(); ++index) {
        const std::span<const CDB_RE_TYPE> allowed = index == 0 ? std::span(ROUTE_STARTS) : std::span(ROUTE_PASSES);
        if (std::ranges::find(allowed, elements[index].as_named(CATALOG::get().routing_elements)) == allowed.end()) {
            elements[index].fail(
                index == 0
                    ? fmt::format("a clk or aclr of a mac comes from {}", name_elements(allowed))
                    : fmt::format("after its first element, a route to a mac passes only {}", name_elements(allowed)));
        }
    }
}

bool is_on(const CDB_ATOM_NODE& mac, CGA_BOOL_DATA_ENUM flag) {
    return mac.find_number(flag).value_or(0) != 0;
}

// The scan chain takes the place of ay only where the pin maps of the mode have room for it.
bool has_scan_input(const VRL_DSP_MODE& mode) {
    return mode.mode_class.like == VRL_DSP_SIZE::M18X18 ||
           (mode.mode_class.like == VRL_DSP_SIZE::M27X27 && !mode.is_preadder_mode);
}

void check_inputs(const CDB_ATOM_NODE& mac, const JSON_VALUE& json, const VRL_DSP_MODE& mode) {
    const CUT_MAC_UNIFIED_UTIL mac_util;
    const bool uses_scan_in = is_on(mac, CGA_MAC_AY_USE_SCAN_IN);
    std::optional<std::pair<DB_INPUT_PORT_TYPE, CDB_MAC_CLK_ENUM>> registered_control;
    for (const JSON_VALUE& input : json.get_elements("inputs")) {
        const DB_INPUT_PORT_TYPE port = read_port(mac, input.at("port"), CATALOG::get().input_ports);
        check_route(input, port);
        if (!input.find("from") && !input.find("tie")) {
            continue;
        }
        // The mode gives a pin to one of the two. The other would have none, yet the register that they share would
        // still take its clock.
        if ((port == DB_IPORT_SUBTRACT || port == DB_IPORT_SUBTRACT_ALT) &&
            port != mode.get_control_port(DB_IPORT_SUBTRACT)) {
            const CATALOG& catalog = CATALOG::get();
            input.fail(fmt::format("mode {} has no pin for {}, which would only set the subtract register; connect {}",
                                   get_mac_mode_name(mac, mode.basic_mode), catalog.input_ports.get_name(port),
                                   catalog.input_ports.get_name(mode.get_control_port(DB_IPORT_SUBTRACT))));
        }
        if (port == DB_IPORT_SCAN_IN && uses_scan_in && !has_scan_input(mode)) {
            input.fail(fmt::format("with ay_use_scan_in, mode {}{} has no y_scan_in",
                                   get_mac_mode_name(mac, mode.basic_mode),
                                   mode.mode_class.like == VRL_DSP_SIZE::M27X27 ? " with the pre-adder" : ""));
        }
        const CDB_MAC_CLK_ENUM clock = mac_util.get_input_port_clock(&mac, port);
        if (std::ranges::find(CONTROLS, port) == std::end(CONTROLS) || clock == CDB_MAC_CLK_NONE) {
            continue;
        }
        if (registered_control && registered_control->second != clock) {
            const CATALOG& catalog = CATALOG::get();
            const CGA_ATTRIBUTE& clocks = *mac.get_type_info().find_attribute(CGA_MAC_OUTPUT_CLOCK);
            input.fail(fmt::format("{} is registered on {}, but {} on {}; the registered controls have one clock",
                                   catalog.input_ports.get_name(port), clocks.get_value_name(clock),
                                   catalog.input_ports.get_name(registered_control->first),
                                   clocks.get_value_name(registered_control->second)));
        }
        registered_control = {port, clock};
    }
}

// JW 9x9 has neither coefficients nor a pre-adder, and the translator stops there once it looks up in the pin maps of
// the mode an input: each data input that the atom has, and each input that is connected, whatever its port.
void check_operand_sources(const CDB_ATOM_NODE& mac, const JSON_VALUE& json, const VRL_DSP_MODE& mode,
                           DEV_FAMILY_ENUM family) {
    if (!dev_is_jw_family(family) || vrl_jw_dsp_has_operand_sources(mode.basic_mode) ||
        (!mode.is_coef_mode && !mode.is_preadder_mode)) {
        return;
    }
    const CATALOG& catalog = CATALOG::get();
    for (const JSON_VALUE& input : json.get_elements("inputs")) {
        const DB_INPUT_PORT_TYPE port = read_port(mac, input.at("port"), catalog.input_ports);
        if (vrl_jw_dsp_is_data_input(port) || input.find("from") || input.find("tie")) {
            input.fail(
                fmt::format("{} mode {} has no {}, so with {} the mac takes no data input and no connected input",
                            catalog.families.get_name(family), get_mac_mode_name(mac, mode.basic_mode),
                            mode.is_coef_mode ? "coefficients" : "pre-adder",
                            mode.is_coef_mode ? "ax_source COEF" : "ay_source PREADDER"));
        }
    }
}

// A default never breaks these rules, so the attribute that does is given in the file.
void check_attributes(const CDB_ATOM_NODE& mac, const JSON_VALUE& json, const VRL_DSP_MODE& mode) {
    const auto fail = [&](CGA_KEY key, std::string_view complaint) {
        find_attribute_member(mac, json, key)->fail(complaint);
    };
    const auto is_from = [&](CGA_ENUM_DATA_ENUM source, CDB_MAC_OP_SRC_ENUM from) {
        return mac.find_number(source).value_or(CDB_MAC_OP_SRC_INPUT) == from;
    };
    const auto is_from_preadder = [&](CGA_ENUM_DATA_ENUM source) { return is_from(source, CDB_MAC_OP_SRC_PREADDER); };
    for (const CGA_ENUM_DATA_ENUM source : OPERAND_SOURCES) {
        if (is_from_preadder(source) && !mode.is_preadder_mode) {
            fail(source, "the pre-adder is on only where ay_source is PREADDER");
        }
    }
    // The translator reads no other source for the coefficients, so another COEF would change nothing.
    if (is_from(CGA_MAC_BX_SOURCE, CDB_MAC_OP_SRC_COEF) && !mode.is_coef_mode) {
        fail(CGA_MAC_BX_SOURCE, "the coefficients are on only where ax_source is COEF");
    }
    for (const CGA_ENUM_DATA_ENUM source : {CGA_MAC_AY_SOURCE, CGA_MAC_BY_SOURCE}) {
        if (is_from(source, CDB_MAC_OP_SRC_COEF)) {
            fail(source, "only an x operand can be a coefficient");
        }
    }
    const bool subtracts_a = is_on(mac, CGA_MAC_PREADDER_SUBTRACT_A);
    if ((is_from_preadder(CGA_MAC_BX_SOURCE) || is_from_preadder(CGA_MAC_BY_SOURCE)) &&
        subtracts_a != is_on(mac, CGA_MAC_PREADDER_SUBTRACT_B)) {
        fail(subtracts_a ? CGA_MAC_PREADDER_SUBTRACT_A : CGA_MAC_PREADDER_SUBTRACT_B,
             "B takes its operand from the pre-adder, so preadder_subtract_a and preadder_subtract_b agree");
    }
    if (is_on(mac, CGA_MAC_USE_CHAINADDER) &&
        std::ranges::find(VRL_DSP_CHAINADDER_MODES, mode.basic_mode) == std::end(VRL_DSP_CHAINADDER_MODES)) {
        std::vector<std::string_view> names;
        for (const CDB_MAC_MODE_ENUM chain_mode : VRL_DSP_CHAINADDER_MODES) {
            names.push_back(get_mac_mode_name(mac, chain_mode));
        }
        fail(CGA_MAC_USE_CHAINADDER, fmt::format("mode {} has no chain adder; the modes with one are {}",
                                                 get_mac_mode_name(mac, mode.basic_mode), fmt::join(names, ", ")));
    }
}

}  // namespace

std::string_view get_mac_mode_name(const CDB_ATOM_NODE& mac, CDB_MAC_MODE_ENUM mode) {
    return mac.get_type_info().find_attribute(CGA_MAC_MODE)->get_value_name(mode);
}

void check_mac_atom(const CDB_ATOM_NODE& mac, const JSON_VALUE& json, DEV_FAMILY_ENUM family) {
    const VRL_DSP_MODE mode(&mac, CUT_MAC_UNIFIED_UTIL());
    check_inputs(mac, json, mode);
    check_operand_sources(mac, json, mode, family);
    check_attributes(mac, json, mode);
}
