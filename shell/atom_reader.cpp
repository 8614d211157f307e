#include "shell/atom_reader.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

constexpr int WIDEST_PORT = INT16_MAX;
constexpr size_t LONGEST_ROUTE = 16;

// What is wrong with some bits of a port, or nothing.
template <typename PORT>
std::string check_bits(const CDB_ATOM_NODE& atom, const CATALOG_NAMES<PORT>& names, PORT port, int highest_bit) {
    const int width = atom.get_type_info().get_width(port);
    if (highest_bit < width) {
        return {};
    }
    const std::string& type = atom.get_type_info().get_name();
    return width == 0 ? fmt::format("type {} has no {} \"{}\"", type, names.get_role(), names.get_name(port))
                      : fmt::format("{} \"{}\" of type {} has bits 0 to {}, not {}", names.get_role(),
                                    names.get_name(port), type, width - 1, highest_bit);
}

template <typename PORT>
struct BIT_RANGE {
    PORT port;
    int first;
    int width;
};

template <typename PORT>
BIT_RANGE<PORT> read_bit_range(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, const CATALOG_NAMES<PORT>& names) {
    const BIT_RANGE<PORT> bits{json.at("port").as_named(names), json.get_int("bit", 0, WIDEST_PORT, 0),
                               json.get_int("width", 1, WIDEST_PORT, 1)};
    if (const std::string complaint = check_bits(atom, names, bits.port, bits.first + bits.width - 1);
        !complaint.empty()) {
        json.fail(complaint);
    }
    return bits;
}

void read_output(CDB_ATOM_NODE& atom, const JSON_VALUE& json) {
    const auto [port, first, width] = read_bit_range(atom, json, CATALOG::get().output_ports);
    for (int bit = first; bit < first + width; ++bit) {
        if (atom.get_output_term_by_type(port, bit)) {
            json.fail(fmt::format("bit {} of this port is given twice", bit));
        }
        atom.get_or_add_output_term(port, bit);
    }
}

std::vector<CDB_RE_TYPE> read_route(const JSON_VALUE& json) {
    std::vector<CDB_RE_TYPE> route;
    for (const JSON_VALUE& element : json.elements(LONGEST_ROUTE)) {
        route.push_back(element.as_named(CATALOG::get().routing_elements));
    }
    return route;
}

CGA_VALUE read_value(const CGA_ATTRIBUTE& attribute, const JSON_VALUE& json) {
    switch (attribute.get_key().kind) {
        case CGA_KIND_BITVEC: return json.as_bits(attribute.get_least(), attribute.get_greatest());
        case CGA_KIND_BOOL: return json.as_bool();
        default:
            return attribute.get_named_values().empty() ? json.as_int64(attribute.get_least(), attribute.get_greatest())
                                                        : json.as_choice(attribute.get_named_values());
    }
}

void read_attributes(CDB_ATOM_NODE& atom, const JSON_VALUE& json, CGA_KIND kind) {
    const CDB_ATOM_TYPE_INFO& type = atom.get_type_info();
    std::vector<const CGA_ATTRIBUTE*> given;
    for (const JSON_VALUE& member : json.get_members(cga_get_kind_name(kind))) {
        const std::optional<int> id = gen_parse_number<int>(member.get_key());
        const CGA_ATTRIBUTE* attribute =
            id ? type.find_attribute({kind, *id}) : type.find_attribute(kind, member.get_key());
        if (!attribute) {
            member.fail(fmt::format("type {} has no such {} attribute", type.get_name(), cga_get_kind_name(kind)));
        }
        if (std::ranges::find(given, attribute) != given.end()) {
            member.fail("this attribute is given twice");
        }
        given.push_back(attribute);
        PLATFORM_ASSERT(atom.apply_setting({attribute->get_key(), read_value(*attribute, member)}));
    }
}

}  // namespace

void ATOM_READER::read_atom(const JSON_VALUE& json) {
    const CATALOG& catalog = CATALOG::get();
    const unsigned id = read_atom_id(json.at("id"));
    if (m_design.get_atom_netlist().find_node(id)) {
        json.at("id").fail(fmt::format("there is an atom {} already", id));
    }
    const CDB_ATOM_TYPE type = json.at("type").as_named(catalog.atom_types);
    if (catalog.find_atom_type(type)->is_physical()) {
        json.at("type").fail("this is a physical type; a design holds logical atoms");
    }
    const JSON_VALUE* name = json.find("name");
    CDB_ATOM_NODE& atom = *m_design.add_atom(type, id, name ? name->as_string() : fmt::format("atom{}", id));

    if (const JSON_VALUE* site = json.find("site")) {
        atom.set_location_index(
            m_design.get_place_info().add_block({.element = site->at("element").as_named(catalog.elements),
                                                 .location = read_free_location(*site, m_design)}));
    }
    if (const JSON_VALUE* routing_element = json.find("routing_element")) {
        m_design.get_re_netlist().add_routing_element(atom, routing_element->as_named(catalog.routing_elements));
    }
    int input_index = 0;
    for (const JSON_VALUE& input : json.get_elements("inputs")) {
        read_input(atom, input, input_index++);
    }
    for (const JSON_VALUE& output : json.get_elements("outputs")) {
        read_output(atom, output);
    }
    for (const CGA_KIND kind : CGA_KINDS) {
        read_attributes(atom, json, kind);
    }
    ++m_atom_count;
}

void ATOM_READER::read_input(CDB_ATOM_NODE& atom, const JSON_VALUE& json, int input_index) {
    const auto [port, first, width] = read_bit_range(atom, json, CATALOG::get().input_ports);
    const JSON_VALUE* from = json.find("from");
    const JSON_VALUE* tie = json.find("tie");
    const JSON_VALUE* route = json.find("route");
    if (from && tie) {
        json.fail("an input has \"from\" or \"tie\", not both");
    }

    for (int offset = 0; offset < width; ++offset) {
        if (atom.get_input_term_by_type(port, first + offset)) {
            json.fail(fmt::format("bit {} of this port is given twice", first + offset));
        }
        CDB_ATOM_ITERM* iterm = atom.get_or_add_input_term(port, first + offset);
        iterm->set_inverted(json.get_bool("inverted", false));
        if (from) {
            m_connections.push_back({iterm, read_atom_id(from->at("atom")),
                                     from->at("port").as_named(CATALOG::get().output_ports),
                                     from->get_int("bit", 0, WIDEST_PORT, 0) + offset, m_atom_count, input_index});
        }
        if (tie) {
            iterm->tie(read_level(*tie));
        }
        if (route) {
            m_design.get_re_netlist().route(*iterm, read_route(*route));
        }
    }
}

void ATOM_READER::finish() {
    for (const CONNECTION& connection : std::exchange(m_connections, {})) {
        CDB_ATOM_NODE* source = m_design.get_atom_netlist().find_node(connection.source_id);
        const std::string complaint =
            source ? check_bits(*source, CATALOG::get().output_ports, connection.port, connection.bit)
                   : fmt::format("no atom {}", connection.source_id);
        if (!complaint.empty()) {
            throw MSG_USER_ERROR(
                fmt::format("atoms[{}].inputs[{}]: {}", connection.atom_index, connection.input_index, complaint));
        }
        connection.iterm->connect(*source->get_or_add_output_term(connection.port, connection.bit));
    }
}

bool read_level(const JSON_VALUE& json) {
    constexpr JSON_CHOICE<bool> LEVELS[] = {{"gnd", false}, {"vcc", true}};
    return json.as_choice(LEVELS);
}

unsigned read_atom_id(const JSON_VALUE& json) {
    return json.as_int(0, CDB_FIRST_PHYSICAL_ID - 1);
}

DEV_LOCATION read_free_location(const JSON_VALUE& json, const DESIGN& design) {
    constexpr int LAST = DYGR_PLACE_INFO::GRID_SIZE - 1;
    const DEV_LOCATION at{json.at("x").as_int(0, LAST), json.at("y").as_int(0, LAST), json.get_int("sub", 0, LAST, 0)};
    if (design.get_place_info().find_top_level_block(at.x, at.y, at.sub_location) != DEV_ILLEGAL_GLOBAL_ID) {
        json.fail(fmt::format("the site at x {}, y {}, sub {} is taken", at.x, at.y, at.sub_location));
    }
    return at;
}
