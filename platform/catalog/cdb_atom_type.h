// The declaration of a primitive: its ports with their widths, and its attributes.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/catalog/cga_attribute.h"

class CATALOG;

class CDB_ATOM_TYPE_INFO {
public:
    CDB_ATOM_TYPE_INFO(CATALOG& catalog, CDB_ATOM_TYPE type, std::string name, CDB_ATOM_BASIC_TYPE basic_type,
                       std::string_view section = {})
        : m_catalog(&catalog), m_type(type), m_name(std::move(name)), m_basic_type(basic_type), m_section(section) {}

    // A port's name is the same on every primitive that has it. The forms without one are for the shared ports.
    CDB_ATOM_TYPE_INFO& add_input(DB_INPUT_PORT_TYPE port, std::string_view name, int width = 1);
    CDB_ATOM_TYPE_INFO& add_input(DB_INPUT_PORT_TYPE port, int width = 1);
    CDB_ATOM_TYPE_INFO& add_output(DB_OUTPUT_PORT_TYPE port, std::string_view name, int width = 1);
    CDB_ATOM_TYPE_INFO& add_output(DB_OUTPUT_PORT_TYPE port, int width = 1);

    // A block whose ports are also numbered as one flat range, from 0.
    CDB_ATOM_TYPE_INFO& set_flattened_ports(int count) {
        m_flattened_ports = count;
        return *this;
    }

    // The full name of an attribute added from now on is this prefix and its short name, in upper case.
    CDB_ATOM_TYPE_INFO& set_attribute_prefix(std::string prefix);
    // Primitives share an attribute by adding the same key under the same full name.
    CGA_ATTRIBUTE& add_attribute(CGA_KEY key, std::string_view short_name);

    CDB_ATOM_TYPE get_type() const { return m_type; }
    const std::string& get_name() const { return m_name; }
    CDB_ATOM_BASIC_TYPE get_basic_type() const { return m_basic_type; }
    bool is_physical() const { return m_basic_type == CDB_BASIC_BCM; }
    // The name of the catalogue's section that declared it first, which is that of its kind of block; empty for the
    // primitives that every kind shares.
    std::string_view get_section() const { return m_section; }

    // 0 for a port that the primitive lacks.
    int get_width(DB_INPUT_PORT_TYPE port) const;
    int get_width(DB_OUTPUT_PORT_TYPE port) const;
    const std::map<DB_INPUT_PORT_TYPE, int>& get_inputs() const { return m_input_widths; }
    const std::map<DB_OUTPUT_PORT_TYPE, int>& get_outputs() const { return m_output_widths; }
    // 0 for a primitive that is not such a block.
    int get_flattened_ports() const { return m_flattened_ports; }

    // In the order of declaration.
    std::span<const CGA_ATTRIBUTE* const> get_attributes() const { return m_attributes; }
    const CGA_ATTRIBUTE* find_attribute(CGA_KEY key) const;
    // By short or full name; letter case does not count.
    const CGA_ATTRIBUTE* find_attribute(CGA_KIND kind, std::string_view name) const;
    // The name without this primitive's prefix, in lower case.
    std::string get_short_name(const CGA_ATTRIBUTE& attribute) const;

private:
    CATALOG* m_catalog;
    CDB_ATOM_TYPE m_type;
    std::string m_name;
    CDB_ATOM_BASIC_TYPE m_basic_type;
    std::string_view m_section;
    std::map<DB_INPUT_PORT_TYPE, int> m_input_widths;
    std::map<DB_OUTPUT_PORT_TYPE, int> m_output_widths;
    int m_flattened_ports = 0;
    std::string m_attribute_prefix;
    std::vector<const CGA_ATTRIBUTE*> m_attributes;
    std::unordered_map<uint64_t, const CGA_ATTRIBUTE*> m_attributes_by_key;
};
