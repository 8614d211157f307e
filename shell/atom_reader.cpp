/*
 * Turns each entry of "atoms" into a netlist node with its site, terminals and attributes, and
 * wires the inputs in a second pass. read_atom creates the node first, so that the helpers can
 * check ports and attributes against its type. An input may name a source that comes later, so
 * read_input only queues a CONNECTION, and finish, called after the last atom, checks and connects
 * the queue. Checks return a complaint, empty when nothing is wrong; the caller passes it to fail,
 * which must not return, as the code after it relies on the condition.
 */
#include "shell/atom_reader.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "shell/attribute_bounds.h"
#include "shell/blocks/mac_checks.h"
#include "shell/blocks/ram_checks.h"
#include "shell/name_advice.h"
#include "shell/name_scope.h"

namespace {

constexpr int WIDEST_PORT = INT16_MAX;
constexpr size_t LONGEST_ROUTE = 16;

template <typename PORT>
std::string describe_missing_port(const CDB_ATOM_TYPE_INFO& type, const CATALOG_NAMES<PORT>& names,
                                  std::string_view name) {
    std::vector<std::string> own_names = names.get_names();
    // A width of 0 means that the type lacks the port. The names come from this same table, so
    // find has a result for each of them.
    std::erase_if(own_names, [&](const std::string& other) { return type.get_width(*names.find(other)) == 0; });
    return fmt::format("type {} has no {} \"{}\"; {}", type.get_name(), names.get_role(), name,
                       advise_names(name, own_names));
}

// What is wrong with some bits of a port, or nothing.
template <typename PORT>
std::string check_bits(const CDB_ATOM_NODE& atom, const CATALOG_NAMES<PORT>& names, PORT port, int highest_bit) {
    const int width = atom.get_type_info().get_width(port);
    // Bits count from 0: on a port of width 18, bit 17 passes and bit 18 gives "has bits 0 to 17,
    // not 18". A port that the type lacks has width 0, so bit 0 fails already and the complaint is
    // about the port instead.
    if (highest_bit < width) {
        return {};
    }
    const CDB_ATOM_TYPE_INFO& type = atom.get_type_info();
    return width == 0 ? describe_missing_port(type, names, names.get_name(port))
                      : fmt::format("{} \"{}\" of type {} has bits 0 to {}, not {}", names.get_role(),
                                    names.get_name(port), type.get_name(), width - 1, highest_bit);
}

// Bits first to first + width - 1 of a port. As read_bit_range returns it, width is at least 1 and
// the last bit exists on the atom's type.
template <typename PORT>
struct BIT_RANGE {
    PORT port;
    int first;
    int width;
};

template <typename PORT>
BIT_RANGE<PORT> read_bit_range(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, const CATALOG_NAMES<PORT>& names,
                               DEV_FAMILY_ENUM family) {
    const PORT port = read_port(atom, json.at("port"), names);
    if (const std::string complaint = check_port_scope(atom, port, family); !complaint.empty()) {
        json.at("port").fail(complaint);
    }
    const BIT_RANGE<PORT> bits{port, json.get_int("bit", 0, WIDEST_PORT, 0), json.get_int("width", 1, WIDEST_PORT, 1)};
    // Checking the highest bit covers the whole range, as first is not negative. This also catches
    // a port that the catalogue knows but the type lacks, which read_port lets through. The sum is
    // at most 65533, so it cannot overflow an int.
    if (const std::string complaint = check_bits(atom, names, bits.port, bits.first + bits.width - 1);
        !complaint.empty()) {
        json.fail(complaint);
    }
    return bits;
}

void read_output(CDB_ATOM_NODE& atom, const JSON_VALUE& json, DEV_FAMILY_ENUM family) {
    const auto [port, first, width] = read_bit_range(atom, json, CATALOG::get().output_ports, family);
    for (int bit = first; bit < first + width; ++bit) {
        // Each bit gets its terminal as it is read, so a terminal that is there already shows an
        // overlap, within one entry or between two. After an entry for bits 0 to 3, one for bits 3
        // to 4 fails at bit 3.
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
            // Integers and enumerations both end up here. An attribute without named values is
            // read as a number within its limits, any other as one of its names.
            return attribute.get_named_values().empty() ? json.as_int64(attribute.get_least(), attribute.get_greatest())
                                                        : json.as_choice(attribute.get_named_values());
    }
}

std::string advise_attributes(const CDB_ATOM_TYPE_INFO& type, CGA_KIND kind, std::string_view given) {
    // The lookup under the requested kind has failed by now, so a hit means that the user put a
    // known name under the wrong kind. Only without such a hit are the names of the requested kind
    // offered.
    for (const CGA_KIND other_kind : CGA_KINDS) {
        if (type.find_attribute(other_kind, given)) {
            return fmt::format("give it under \"{}\"", cga_get_kind_name(other_kind));
        }
    }
    std::vector<std::string> names;
    for (const CGA_ATTRIBUTE* attribute : type.get_attributes()) {
        if (attribute->get_key().kind == kind) {
            names.push_back(type.get_short_name(*attribute));
        }
    }
    return advise_names(given, names);
}

void read_attributes(CDB_ATOM_NODE& atom, const JSON_VALUE& json, CGA_KIND kind, DEV_FAMILY_ENUM family) {
    std::vector<const CGA_ATTRIBUTE*> given;
    for (const JSON_VALUE& member : json.get_members(cga_get_kind_name(kind))) {
        const CGA_ATTRIBUTE* attribute = &read_attribute_key(member, atom.get_type_info(), kind);
        // Compares the attribute found, not the key's text, so one that is given once by name and
        // once by number is caught too.
        if (std::ranges::find(given, attribute) != given.end()) {
            member.fail("this attribute is given twice");
        }
        given.push_back(attribute);
        PLATFORM_ASSERT(atom.apply_setting({attribute->get_key(), read_value(*attribute, member)}));
        refuse_out_of_scope(atom, *attribute, member, family);
    }
}

}  // namespace

void ATOM_READER::read_atom(const JSON_VALUE& json) {
    const CATALOG& catalog = CATALOG::get();
    const unsigned id = read_atom_id(json.at("id"));
    // Tested before add_atom, because ids are how inputs and blocks refer to atoms and must stay
    // unique.
    if (m_design.get_atom_netlist().find_node(id)) {
        json.at("id").fail(fmt::format("there is an atom {} already", id));
    }
    const CDB_ATOM_TYPE type = json.at("type").as_named(catalog.atom_types);
    if (catalog.find_atom_type(type)->is_physical()) {
        json.at("type").fail("this is a physical type; a design holds logical atoms");
    }
    const JSON_VALUE* name = json.find("name");
    CDB_ATOM_NODE& atom = *m_design.add_atom(type, id, name ? name->as_string() : fmt::format("atom{}", id));

    // The site is checked and then occupied within the same step, so a later atom that asks for
    // the same place is refused. The location index set here is also how BLOCK_KIND::read_member
    // recognises an atom that has a site of its own.
    if (const JSON_VALUE* site = json.find("site")) {
        atom.set_location_index(
            m_design.get_place_info().add_block({.element = site->at("element").as_named(catalog.elements),
                                                 .location = read_free_location(*site, m_design)}));
    }
    if (const JSON_VALUE* routing_element = json.find("routing_element")) {
        m_design.get_re_netlist().add_routing_element(atom, routing_element->as_named(catalog.routing_elements));
    }
    // Counts entries of "inputs", not bits, so that an error in finish points at the entry in the
    // file.
    int input_index = 0;
    for (const JSON_VALUE& input : json.get_elements("inputs")) {
        read_input(atom, input, input_index++);
    }
    for (const JSON_VALUE& output : json.get_elements("outputs")) {
        read_output(atom, output, m_design.get_family());
    }
    for (const CGA_KIND kind : CGA_KINDS) {
        read_attributes(atom, json, kind, m_design.get_family());
    }
    // Has to wait until every kind is read, since one attribute's bound may depend on others: that
    // of the phase setting, an integer, depends on the clock source and on Boolean flags.
    check_attribute_bounds(atom, json, m_design.get_family());
    if (atom.is_mac()) {
        check_mac_atom(atom, json, m_design.get_family());
    } else if (atom.get_basic_type() == CDB_BASIC_RAM) {
        check_ram_atom(atom, json, m_design.get_family());
    }
    // Raised only at the end, so while an atom is being read the count is its own index from 0,
    // which read_input stores for error messages.
    ++m_atom_count;
}

void ATOM_READER::read_input(CDB_ATOM_NODE& atom, const JSON_VALUE& json, int input_index) {
    const auto [port, first, width] = read_bit_range(atom, json, CATALOG::get().input_ports, m_design.get_family());
    const JSON_VALUE* from = json.find("from");
    const JSON_VALUE* tie = json.find("tie");
    const JSON_VALUE* route = json.find("route");
    if (from && tie) {
        json.fail("an input has \"from\" or \"tie\", not both");
    }

    // One entry may cover several bits. They share the inversion, the tie level and the route,
    // while the source bit moves along with the input bit.
    for (int offset = 0; offset < width; ++offset) {
        if (atom.get_input_term_by_type(port, first + offset)) {
            json.fail(fmt::format("bit {} of this port is given twice", first + offset));
        }
        CDB_ATOM_ITERM* iterm = atom.get_or_add_input_term(port, first + offset);
        iterm->set_inverted(json.get_bool("inverted", false));
        if (from) {
            CONNECTION connection{.iterm = iterm,
                                  .source_id = read_atom_id(from->at("atom")),
                                  .atom_index = m_atom_count,
                                  .input_index = input_index};
            read_source_port(*from, connection);
            // With input bits 4 to 6 and a source bit of 8, bit 4 is driven by 8, 5 by 9 and 6 by
            // 10. Whether the source has these bits is left to check_connection.
            connection.bit = from->get_int("bit", 0, WIDEST_PORT, 0) + offset;
            m_connections.push_back(std::move(connection));
        }
        if (tie) {
            iterm->tie(read_level(*tie));
        }
        if (route) {
            m_design.get_re_netlist().route(*iterm, read_route(*route));
        }
    }
}

// A source that comes later in the file is not there yet to advise on a name that no primitive has.
void ATOM_READER::read_source_port(const JSON_VALUE& from, CONNECTION& connection) const {
    const JSON_VALUE& port = from.at("port");
    const CATALOG_NAMES<DB_OUTPUT_PORT_TYPE>& names = CATALOG::get().output_ports;
    // The atom being read is in the netlist already, so an input fed by its own atom takes this
    // path too.
    if (const CDB_ATOM_NODE* source = m_design.get_atom_netlist().find_node(connection.source_id)) {
        connection.port = read_port(*source, port, names);
    } else if (port.is_string() && !names.find(port.as_string())) {
        // The port keeps its default value here and means nothing; check_connection must look at
        // the unknown name first.
        connection.unknown_port_name = port.as_string();
    } else {
        connection.port = port.as_named(names);
    }
}

void ATOM_READER::finish() {
    // Taking the queue out leaves the member empty, so a second call does not connect anything
    // twice. When a connection is refused, those before it stay made and the rest are dropped.
    for (const CONNECTION& connection : std::exchange(m_connections, {})) {
        CDB_ATOM_NODE* source = m_design.get_atom_netlist().find_node(connection.source_id);
        if (const std::string complaint = check_connection(source, connection, m_design.get_family());
            !complaint.empty()) {
            // The JSON value is not kept in the queue, so the path is rebuilt from the indices:
            // the first input of the fourth atom is "atoms[3].inputs[0]".
            throw MSG_USER_ERROR(
                fmt::format("atoms[{}].inputs[{}]: {}", connection.atom_index, connection.input_index, complaint));
        }
        // The source's entry need not list the output, and several inputs may share one, so the
        // terminal is either found or added.
        connection.iterm->connect(*source->get_or_add_output_term(connection.port, connection.bit));
    }
}

std::string ATOM_READER::check_connection(const CDB_ATOM_NODE* source, const CONNECTION& connection,
                                          DEV_FAMILY_ENUM family) {
    const CATALOG_NAMES<DB_OUTPUT_PORT_TYPE>& names = CATALOG::get().output_ports;
    // The order matters: the later checks dereference the source, and the port is only meaningful
    // once the unknown name is ruled out.
    if (!source) {
        return fmt::format("no atom {}", connection.source_id);
    }
    if (connection.unknown_port_name) {
        return describe_missing_port(source->get_type_info(), names, *connection.unknown_port_name);
    }
    if (std::string complaint = check_port_scope(*source, connection.port, family); !complaint.empty()) {
        return complaint;
    }
    return check_bits(*source, names, connection.port, connection.bit);
}

bool read_level(const JSON_VALUE& json) {
    constexpr JSON_CHOICE<bool> LEVELS[] = {{"gnd", false}, {"vcc", true}};
    return json.as_choice(LEVELS);
}

unsigned read_atom_id(const JSON_VALUE& json) {
    // Ids from CDB_FIRST_PHYSICAL_ID up are refused, and so are negative ones, so the conversion
    // to unsigned keeps the value.
    return json.as_int(0, CDB_FIRST_PHYSICAL_ID - 1);
}

const CGA_ATTRIBUTE& read_attribute_key(const JSON_VALUE& member, const CDB_ATOM_TYPE_INFO& type, CGA_KIND kind) {
    const std::string& key = member.get_key();
    const std::optional<int> id = gen_parse_number<int>(key);
    // A key that parses as a number is looked up by number only, any other by name.
    const CGA_ATTRIBUTE* attribute = id ? type.find_attribute({kind, *id}) : type.find_attribute(kind, key);
    if (!attribute) {
        member.fail(fmt::format("type {} has no such {} attribute; {}", type.get_name(), cga_get_kind_name(kind),
                                advise_attributes(type, kind, key)));
    }
    return *attribute;
}

const JSON_VALUE* find_attribute_member(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, CGA_KEY key) {
    const auto members = json.get_members(cga_get_kind_name(key.kind));
    const auto member = std::ranges::find_if(members, [&](const JSON_VALUE& given) {
        // Resolves each key to its attribute before comparing, so either spelling matches. A key
        // that the type does not know is refused here as well.
        return read_attribute_key(given, atom.get_type_info(), key.kind).get_key() == key;
    });
    return member == members.end() ? nullptr : &*member;
}

DEV_LOCATION read_free_location(const JSON_VALUE& json, const DESIGN& design) {
    constexpr int LAST = DYGR_PLACE_INFO::GRID_SIZE - 1;
    const DEV_LOCATION at{json.at("x").as_int(0, LAST), json.at("y").as_int(0, LAST), json.get_int("sub", 0, LAST, 0)};
    // Only looks; the caller must add its block before the next site is read, or two could get the
    // same place.
    if (design.get_place_info().find_top_level_block(at.x, at.y, at.sub_location) != DEV_ILLEGAL_GLOBAL_ID) {
        json.fail(fmt::format("the site at x {}, y {}, sub {} is taken", at.x, at.y, at.sub_location));
    }
    return at;
}

template <typename PORT>
PORT read_port(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, const CATALOG_NAMES<PORT>& names) {
    // Strings are handled apart from other values so that a wrong name can be answered with this
    // atom's ports. Success means that the catalogue has the port, not that the atom's type does.
    if (!json.is_string()) {
        return json.as_named(names);
    }
    const std::optional<PORT> port = names.find(json.as_string());
    if (!port) {
        json.fail(describe_missing_port(atom.get_type_info(), names, json.as_string()));
    }
    return *port;
}

// The template's body is visible only in this source file, so other files can link just the
// instances listed here. A further port type needs a line of its own.
template DB_INPUT_PORT_TYPE read_port(const CDB_ATOM_NODE&, const JSON_VALUE&,
                                      const CATALOG_NAMES<DB_INPUT_PORT_TYPE>&);
template DB_OUTPUT_PORT_TYPE read_port(const CDB_ATOM_NODE&, const JSON_VALUE&,
                                       const CATALOG_NAMES<DB_OUTPUT_PORT_TYPE>&);
