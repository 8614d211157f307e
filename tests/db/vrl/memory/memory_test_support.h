// What the tests of the three memory translators share.
#pragma once

#include <set>
#include <sstream>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/runtime/fio.h"
#include "tests/designs/memory_designs.h"
#include "tests/support/test_support.h"

using MEMORY_PARAMS = std::map<std::string, std::string>;

inline MEMORY_PARAMS get_params(const std::unique_ptr<VRL_BCM_CONTENT>& content) {
    return get_written(content->get_bcm_atom());
}

// Where a logical port bit lands, as "name[bit]", or "none". Ports compare equal whatever their names.
template <typename PORT>
std::string get_target(const VRL_BCM_CONTENT& content, const CDB_ATOM_NODE* atom, PORT port, int bit) {
    int found = 0;
    const VRL_PORT* target =
        content.m_mapping_data->get_logical_to_physical_mapping(VRL_PORT(atom->get_id(), port, bit), &found);
    return found ? fmt::format("{}[{}]", target->get_name(), target->get_bus_num()) : "none";
}

// Every target is a bit that the physical type has in that direction, and is the target of no other.
inline void expect_sound_targets(const VRL_BCM_CONTENT& content) {
    const CDB_ATOM_GENERIC* atom = content.get_bcm_atom()->as_generic();
    std::set<std::tuple<bool, std::string, int>> taken;
    for (const auto& [logical, physical] : *content.m_mapping_data->get_ptr_to_logical_to_physical_map()) {
        const bool is_input = logical.get_port_meta_type() == VRL_PORT_TYPE_DB_INPUT_PORT;
        const WYS_PORT_NAME name = physical.get_generic_port_type();
        const int width =
            is_input ? atom->get_definition().get_input_width(name) : atom->get_definition().get_output_width(name);
        const VRL_PORT expected = is_input ? VRL_PORT(atom->get_id(), DB_GENERIC_IN, physical.get_bus_num(), "")
                                           : VRL_PORT(atom->get_id(), DB_GENERIC_OUT, physical.get_bus_num(), "");
        ASSERT_EQ(physical, expected);
        ASSERT_LT(physical.get_bus_num(), width) << name.get_text();
        ASSERT_TRUE(taken.emplace(is_input, name.get_text(), physical.get_bus_num()).second) << name.get_text();
    }
}

inline int count_lines_with(const std::string& text, std::string_view piece) {
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        count += line.find(piece) != std::string::npos;
    }
    return count;
}

// A primitive that the real catalogue would not allow. It starts with the ports of a real one, less one input.
struct ODD_PRIMITIVE {
    explicit ODD_PRIMITIVE(CDB_ATOM_TYPE like, DB_INPUT_PORT_TYPE left_out = DB_MAX_INPUT_PORT_TYPE)
        : real(*CATALOG::get().find_atom_type(like)), type(catalog.add_atom_type(like, "odd", real.get_basic_type())) {
        for (const auto& [port, width] : real.get_inputs()) {
            if (port != left_out) {
                type.add_input(port, CATALOG::get().input_ports.get_name(port), width);
            }
        }
        for (const auto& [port, width] : real.get_outputs()) {
            type.add_output(port, CATALOG::get().output_ports.get_name(port), width);
        }
    }

    // The real one's attributes, but for one: it has the given value, or none.
    void add_attributes(CGA_KEY odd_key, const std::optional<CGA_VALUE>& odd_value) {
        for (const CGA_ATTRIBUTE* attribute : real.get_attributes()) {
            const std::optional<CGA_VALUE>& value =
                attribute->get_key() == odd_key ? odd_value : attribute->get_default();
            if (value) {
                type.add_attribute(attribute->get_key(), attribute->get_name()).with_default(*value);
            }
        }
    }

    void convert(VRL_TRANSLATOR&& translator) const {
        CDB_ATOM_NODE atom(type, 1);
        for (const auto& [port, width] : type.get_outputs()) {
            for (int bit = 0; bit < width; ++bit) {
                atom.get_or_add_output_term(port, bit);
            }
        }
        convert_atoms(std::move(translator), {&atom});
    }

    CATALOG catalog;
    const CDB_ATOM_TYPE_INFO& real;
    CDB_ATOM_TYPE_INFO& type;
};
