#include "shell/blocks/ram_checks.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "db/vrl/ram/vrl_jw_m10k_param.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cut_ram_util.h"
#include "shell/atom_reader.h"

namespace {

// The ways by which a clear reaches an M20K, farthest element first: the translator walks back along them to tell a
// global clear from a local one, and knows no other.
const std::vector<CDB_RE_TYPE> CLEAR_ROUTES[] = {
    {CDB_RE_LAB_CLOCK, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_M20K_INPUT},
    {CDB_RE_LEIM_ENUM, CDB_RE_CONTROL_INPUT, CDB_RE_M20K_INPUT},
    {CDB_RE_LEIM_ENUM, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_M20K_INPUT},
    {CDB_RE_LEIM_ENUM, CDB_RE_CONTROL_INPUT, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_M20K_INPUT},
};

std::string name_clear_routes() {
    std::vector<std::string> routes;
    for (const std::vector<CDB_RE_TYPE>& route : CLEAR_ROUTES) {
        std::vector<std::string_view> names;
        names.reserve(route.size());
        for (const CDB_RE_TYPE element : route) {
            names.push_back(CATALOG::get().routing_elements.get_name(element));
        }
        routes.push_back(fmt::format("[{}]", fmt::join(names, ", ")));
    }
    return fmt::format("{}", fmt::join(routes, " or "));
}

// Only a KZ block RAM with a routing element of its own looks at the way that its clears come.
void check_routes(const CDB_ATOM_NODE& ram, const JSON_VALUE& json, DEV_FAMILY_ENUM family) {
    const bool has_clear_routes = dev_is_kz_family(family) && ram.get_routing_element();
    for (const JSON_VALUE& input : json.get_elements("inputs")) {
        const DB_INPUT_PORT_TYPE port = read_port(ram, input.at("port"), CATALOG::get().input_ports);
        const bool is_driven_clear = (port == DB_CLEAR0 || port == DB_CLEAR1) && input.find("from");
        const JSON_VALUE* route = input.find("route");
        if (route && !(has_clear_routes && is_driven_clear)) {
            route->fail(
                "of the inputs of a ram, only a clr0 or clr1 that a signal drives has a route, and only on KZ "
                "where the ram has a routing_element");
        }
        if (!has_clear_routes || !is_driven_clear) {
            continue;
        }
        if (!route) {
            input.fail("a ram with a routing_element needs a route for each clear that a signal drives");
        }
        std::vector<CDB_RE_TYPE> elements;
        for (const JSON_VALUE& element : route->elements()) {
            elements.push_back(element.as_named(CATALOG::get().routing_elements));
        }
        if (std::ranges::find(CLEAR_ROUTES, elements) == std::end(CLEAR_ROUTES)) {
            route->fail("a clear comes to an M20K by " + name_clear_routes());
        }
    }
}

// Either block RAM gates an output register with the first clock enable of a side, ena0 or ena1, or with none.
void check_output_enables(const CDB_ATOM_NODE& ram, const JSON_VALUE& json) {
    constexpr DB_INPUT_PORT_TYPE OUTPUT_ENABLES[] = {DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE1, VRL_RAM_NO_CONTROL};
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const DB_INPUT_PORT_TYPE enable = CUT_RAM_UTIL::get_physical_port_clock_enable(&ram, DB_RAM_DATA_OUT[port]);
        if (std::ranges::find(OUTPUT_ENABLES, enable) == std::end(OUTPUT_ENABLES)) {
            const CATALOG& catalog = CATALOG::get();
            find_attribute_member(ram, json, CGA_RAM_OUTPUT_CLOCK_ENABLE[port])
                ->fail(fmt::format("an output register takes {} or {}", catalog.input_ports.get_name(OUTPUT_ENABLES[0]),
                                   catalog.input_ports.get_name(OUTPUT_ENABLES[1])));
        }
    }
}

// A port that is never written is one of a ROM; the translators know no write mode for it elsewhere.
void check_write_modes(const CDB_ATOM_NODE& ram, const JSON_VALUE& json) {
    const CDB_RAM_FLAG_ENUM mode = CUT_RAM_UTIL::get_ram_mode(&ram);
    if (mode == CDB_RAM_READ_ONLY || mode == CDB_RAM_INVALID_FLAG) {
        return;
    }
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        if (CUT_RAM_UTIL::get_write_mode(&ram, port) == CDB_RAM_NO_WRITE_MODE) {
            find_attribute_member(ram, json, CGA_RAM_WRITE_MODE[port])
                ->fail("a port of a RAM that is not a ROM is written");
        }
    }
}

// An M10K stores its content in words of a width that a port of it has. Only the translation of content reads them.
void check_m10k_content_widths(const CDB_ATOM_NODE& ram, const JSON_VALUE& json) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const JSON_VALUE* width = find_attribute_member(ram, json, CGA_RAM_DATA_WIDTH_MODE[port]);
        if (width && !vrl_get_ram_width_code(CUT_RAM_UTIL::get_data_width_mode(&ram, port))) {
            width->fail("the content's words are as wide as a port of the block can be: " + name_ram_widths(ram));
        }
    }
}

// Without its register, an output of an M10K follows the core's clock, and the translator stops where the attributes
// name another one. A wide word leaves through the outputs of both ports, which follow the port that reads.
void check_m10k_output_clocks(const CDB_ATOM_NODE& atom, const JSON_VALUE& json) {
    const VRL_RAM ram(&atom, VRL_JW_M10K_PARAM_TRANSLATOR::is_wide_width);
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM reading_port = ram.get_reading_port(port);
        if (!ram.is_registered(reading_port) && vrl_is_ram_clock(ram.get_clock(DB_RAM_DATA_OUT[reading_port]))) {
            find_attribute_member(atom, json, CGA_RAM_OUTPUT_CLOCK[reading_port])
                ->fail("an output that is not registered has no output clock on an M10K");
        }
    }
}

}  // namespace

std::string name_ram_widths(const CDB_ATOM_NODE& ram) {
    const auto greatest = ram.get_type_info().find_attribute(CGA_RAM_DATA_WIDTH.a)->get_greatest();
    std::vector<unsigned> widths;
    for (unsigned width = 1; width <= greatest; ++width) {
        if (vrl_get_ram_width_code(width)) {
            widths.push_back(width);
        }
    }
    return fmt::format("{}", fmt::join(widths, ", "));
}

void check_ram_atom(const CDB_ATOM_NODE& ram, const JSON_VALUE& json, DEV_FAMILY_ENUM family) {
    if (CUT_RAM_UTIL::get_ecc_pipeline_stage_enabled(&ram) == CDB_RAM_FEATURE_ON &&
        !CUT_RAM_UTIL::ram_mode_is(&ram, CDB_RAM_PORT_A, CDB_RAM_ECC)) {
        find_attribute_member(ram, json, CGA_RAM_ECC_PIPELINE_STAGE)->fail("on needs the bool attribute ecc");
    }
    check_output_enables(ram, json);
    check_write_modes(ram, json);
    check_routes(ram, json, family);
    if (dev_is_jw_family(family)) {
        check_m10k_content_widths(ram, json);
        check_m10k_output_clocks(ram, json);
    }
}
