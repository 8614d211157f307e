/*
 * Turns the catalogue into one Markdown text: an introduction, a heading for each section with its
 * atom types below it, and last the table of buried ports. write_catalogue_page() groups the
 * types, describe_type() puts one type together from its attribute and port tables, and the other
 * helpers write rows and cells. Each piece of text ends with its own line break and the pieces are
 * joined with one more, which gives the blank line that Markdown needs between a heading, a table
 * and a paragraph.
 */
#include "shell/catalogue_page.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace {

// The limit of four values stated in this text is LONGEST_REPEATED_LIST in describe_attributes(),
// so the two have to change together.
constexpr const char* INTRODUCTION = R"(# The catalogue

`make catalogue` writes this page from the catalogue's sections; a test fails when it is out of date.

A result gives a typed physical atom's type, attributes and values by number, and the ports of every atom. Here they
are named, section by section of the catalogue, each of which is named for its kind of block. A typed physical atom has
its attributes and its ports; a logical primitive only its ports, since a design gives its attributes by name
([the design file](design-file.md)). A result shows only the values that were written. A list of more than four values
is written out on the first row that has it; the rows after it name that row.
)";

std::string code(std::string_view text) {
    return fmt::format("`{}`", text);
}

std::string describe_values(const CGA_ATTRIBUTE& attribute) {
    const CGA_KIND kind = attribute.get_key().kind;
    // Names win over the kind: a boolean or a number whose values have names is listed by them,
    // and its bounds are not shown.
    if (!attribute.get_named_values().empty()) {
        std::vector<std::string> values;
        for (const CGA_NAMED_VALUE& value : attribute.get_named_values()) {
            values.push_back(fmt::format("{} {}", value.value, code(value.name)));
        }
        return fmt::format("{}", fmt::join(values, ", "));
    }
    if (kind == CGA_KIND_BOOL) {
        return "false, true";
    }
    const int64_t least = attribute.get_least();
    const int64_t greatest = attribute.get_greatest();
    const std::string range = least == greatest ? fmt::to_string(least) : fmt::format("{} to {}", least, greatest);
    // The bounds of a bit vector count bits: 1 and 16 give "1 to 16 bits", 8 and 8 give "8 bits",
    // and 1 and 1 give "1 bit".
    return kind == CGA_KIND_BITVEC ? range + (greatest == 1 ? " bit" : " bits") : range;
}

// By kind, in the order of a result, and by id. A long list of values is written out once, on its first row.
std::string describe_attributes(const CDB_ATOM_TYPE_INFO& type) {
    constexpr size_t LONGEST_REPEATED_LIST = 4;
    std::string text = "| kind | id | name | values |\n|---|---|---|---|\n";
    std::map<std::string, std::string> first_with_values;  // the name of the first row that gives a long list
    // This loop fixes the order of the kinds and the sort that of the ids within a kind, whatever
    // order get_attributes() has.
    for (const CGA_KIND kind : CGA_KINDS) {
        std::vector<const CGA_ATTRIBUTE*> attributes;
        for (const CGA_ATTRIBUTE* attribute : type.get_attributes()) {
            if (attribute->get_key().kind == kind) {
                attributes.push_back(attribute);
            }
        }
        std::ranges::sort(attributes, {}, [](const CGA_ATTRIBUTE* attribute) { return attribute->get_key().id; });
        for (const CGA_ATTRIBUTE* attribute : attributes) {
            const std::string name = type.get_short_name(*attribute);
            std::string values = describe_values(*attribute);
            if (attribute->get_named_values().size() > LONGEST_REPEATED_LIST) {
                // The key is the whole written list, so two lists count as the same only when
                // their numbers and names both agree. try_emplace leaves an existing entry alone,
                // so a third row with the same list still names the first row, not the second. A
                // list of four values is repeated in full; one of five is replaced.
                const auto [first, is_first] = first_with_values.try_emplace(values, name);
                if (!is_first) {
                    values = "as " + code(first->second);
                }
            }
            text += fmt::format("| {} | {} | {} | {} |\n", code(cga_get_kind_name(kind)), attribute->get_key().id,
                                code(name), values);
        }
    }
    return text;
}

// The template lets inputs and outputs each use the name table of their own port type. The unary
// plus turns a port into a plain integer, so that its number is printed.
template <typename PORT>
void describe_ports(std::string& text, const char* direction, const std::map<PORT, int>& widths,
                    const CATALOG_NAMES<PORT>& names) {
    for (const auto& [port, width] : widths) {
        text += fmt::format("| {} | {} | {} | {} |\n", direction, +port, code(names.get_name(port)), width);
    }
}

// A type may have port tables, a flat range, both or neither. With neither the text stays empty,
// and describe_type() then adds no part for it.
std::string describe_ports(const CATALOG& catalog, const CDB_ATOM_TYPE_INFO& type) {
    std::string text;
    if (!type.get_inputs().empty() || !type.get_outputs().empty()) {
        text += "| port | number | name | width |\n|---|---|---|---|\n";
        describe_ports(text, "input", type.get_inputs(), catalog.input_ports);
        describe_ports(text, "output", type.get_outputs(), catalog.output_ports);
    }
    // Numbers start at 0, so 12 ports give "0 to 11". After a table the sentence needs an empty
    // line before it, or Markdown would take it for one more row.
    if (const int count = type.get_flattened_ports(); count > 0) {
        text +=
            fmt::format("{}Its ports are numbered as one flat range, 0 to {}: a result gives them as `flattened`.\n",
                        text.empty() ? "" : "\n", count - 1);
    }
    return text;
}

std::string describe_type(const CATALOG& catalog, const CDB_ATOM_TYPE_INFO& type) {
    const bool typed = type.is_physical();
    std::vector<std::string> parts{fmt::format("### {}, {} {}\n", code(type.get_name()),
                                               typed ? "typed physical atom" : "logical primitive", +type.get_type())};
    if (typed && !type.get_attributes().empty()) {
        parts.push_back(describe_attributes(type));
    }
    if (std::string ports = describe_ports(catalog, type); !ports.empty()) {
        parts.push_back(std::move(ports));
    }
    // A single part means that only the heading was written. For a logical primitive the sentence
    // speaks of ports alone, since it may have attributes that were left out above.
    if (parts.size() == 1) {
        parts.emplace_back(typed ? "It has no attributes and no ports.\n" : "It has no ports.\n");
    }
    return fmt::format("{}", fmt::join(parts, "\n"));
}

std::string describe_registers(const CATALOG& catalog) {
    std::string text =
        "## Registers inside atoms\n\nA result gives these ports as `buried`.\n\n"
        "| number | name | width |\n|---|---|---|\n";
    for (const auto& [port, width] : catalog.buried_port_widths) {
        text += fmt::format("| {} | {} | {} |\n", +port, code(catalog.buried_ports.get_name(port)), width);
    }
    return text;
}

}  // namespace

std::string write_catalogue_page(const CATALOG& catalog) {
    // The map sorts by section name and puts the empty name first, so the shared types head the
    // page; within a section the types keep the order of get_atom_types(). The keys are views, so
    // the text that get_section() gives has to outlive the map.
    std::map<std::string_view, std::vector<const CDB_ATOM_TYPE_INFO*>> sections;
    for (const CDB_ATOM_TYPE_INFO* type : catalog.get_atom_types()) {
        if (type->get_type() != CDB_ATOM_GENERIC_BCM) {  // a generic atom's names stand in the result
            sections[type->get_section()].push_back(type);
        }
    }
    std::vector<std::string> parts{INTRODUCTION};
    for (const auto& [section, types] : sections) {
        parts.push_back(fmt::format("## {}\n", section.empty() ? "Shared by every kind" : code(section)));
        for (const CDB_ATOM_TYPE_INFO* type : types) {
            parts.push_back(describe_type(catalog, *type));
        }
    }
    parts.push_back(describe_registers(catalog));
    return fmt::format("{}", fmt::join(parts, "\n"));
}
