/*
 * Records the ports and attributes of one primitive while registering their names in the catalogue
 * that owns it. Port names and attributes are shared across primitives, whereas widths and the
 * list of attributes belong to the single primitive. Lookups by name therefore go through the
 * catalogue and are then narrowed to what this primitive declared.
 */
#include "platform/catalog/cdb_atom_type.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

template <typename PORT>
void add_port(std::map<PORT, int>& widths, const CATALOG_NAMES<PORT>& names, PORT port, int width) {
    // The port must already be named in the catalogue. The unary plus prints its number, as there
    // is no name to show.
    PLATFORM_CHECK(!names.get_name(port).empty(), fmt::format("{} {} has no name", names.get_role(), +port));
    // Adding the port again with the same width is harmless, which lets a section repeat a shared
    // primitive's ports.
    PLATFORM_CHECK(widths.emplace(port, width).first->second == width,
                   fmt::format("{} {} has two widths on one primitive", names.get_role(), names.get_name(port)));
}

template <typename PORT>
int find_width(const std::map<PORT, int>& widths, PORT port) {
    const auto found = widths.find(port);
    return found == widths.end() ? 0 : found->second;
}

}  // namespace

CDB_ATOM_TYPE_INFO& CDB_ATOM_TYPE_INFO::add_input(DB_INPUT_PORT_TYPE port, std::string_view name, int width) {
    m_catalog->input_ports.add(port, name);
    return add_input(port, width);
}

CDB_ATOM_TYPE_INFO& CDB_ATOM_TYPE_INFO::add_input(DB_INPUT_PORT_TYPE port, int width) {
    add_port(m_input_widths, m_catalog->input_ports, port, width);
    return *this;
}

CDB_ATOM_TYPE_INFO& CDB_ATOM_TYPE_INFO::add_output(DB_OUTPUT_PORT_TYPE port, std::string_view name, int width) {
    m_catalog->output_ports.add(port, name);
    return add_output(port, width);
}

CDB_ATOM_TYPE_INFO& CDB_ATOM_TYPE_INFO::add_output(DB_OUTPUT_PORT_TYPE port, int width) {
    add_port(m_output_widths, m_catalog->output_ports, port, width);
    return *this;
}

CDB_ATOM_TYPE_INFO& CDB_ATOM_TYPE_INFO::set_attribute_prefix(std::string prefix) {
    m_attribute_prefix = std::move(prefix);
    return *this;
}

// The catalogue returns the existing attribute if another primitive added this key, so settings
// chained on the result apply to both. Adding a key twice to the same primitive fails.
CGA_ATTRIBUTE& CDB_ATOM_TYPE_INFO::add_attribute(CGA_KEY key, std::string_view short_name) {
    CGA_ATTRIBUTE& attribute = m_catalog->add_attribute(key, m_attribute_prefix + gen_toupper(short_name));
    PLATFORM_CHECK(m_attributes_by_key.emplace(key.pack(), &attribute).second,
                   fmt::format("{} declares {} twice", m_name, attribute.get_name()));
    m_attributes.push_back(&attribute);
    return attribute;
}

int CDB_ATOM_TYPE_INFO::get_width(DB_INPUT_PORT_TYPE port) const {
    return find_width(m_input_widths, port);
}

int CDB_ATOM_TYPE_INFO::get_width(DB_OUTPUT_PORT_TYPE port) const {
    return find_width(m_output_widths, port);
}

const CGA_ATTRIBUTE* CDB_ATOM_TYPE_INFO::find_attribute(CGA_KEY key) const {
    return gen_find_or_null(m_attributes_by_key, key.pack());
}

const CGA_ATTRIBUTE* CDB_ATOM_TYPE_INFO::find_attribute(CGA_KIND kind, std::string_view name) const {
    // The catalogue may know the name from another primitive; the second lookup, by key, gives
    // null in that case.
    const auto find_by_full_name = [&](std::string_view full_name) {
        const CGA_ATTRIBUTE* attribute = m_catalog->find_attribute(kind, full_name);
        return attribute ? find_attribute(attribute->get_key()) : nullptr;
    };
    // The short reading is tried first. On the RAM, "mode" is found as RAM_MODE at once, while
    // "RAM_MODE" is first sought as RAM_RAM_MODE and then as it stands.
    const CGA_ATTRIBUTE* attribute = find_by_full_name(m_attribute_prefix + std::string(name));
    return attribute ? attribute : find_by_full_name(name);
}

std::string CDB_ATOM_TYPE_INFO::get_short_name(const CGA_ATTRIBUTE& attribute) const {
    const std::string_view name = attribute.get_name();
    // An attribute whose name lacks the current prefix keeps its full name, in lower case.
    return gen_tolower(name.starts_with(m_attribute_prefix) ? name.substr(m_attribute_prefix.size()) : name);
}
