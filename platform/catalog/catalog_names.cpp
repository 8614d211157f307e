/*
 * Keeps two maps in step, number to name as first spelt and lower-case name to number, so that
 * lookups work both ways. Adding a known pair again changes nothing, while a conflict on either
 * side is an error.
 */
#include "platform/catalog/catalog_names.h"

#include <map>

#include <fmt/format.h>

#include "platform/runtime/msg_error.h"

void CATALOG_NAME_TABLE::add(int number, std::string_view name) {
    // emplace leaves an existing entry alone, so the result is the earlier name if there was one.
    // This comparison is exact: "clk" and "CLK" for one number conflict.
    const std::string& known_name = m_names.emplace(number, name).first->second;
    PLATFORM_CHECK(known_name == name, fmt::format("{} {} is both {} and {}", m_role, number, known_name, name));
    const int known_number = m_numbers.emplace(gen_tolower(name), number).first->second;
    PLATFORM_CHECK(known_number == number, fmt::format("{} {} is both {} and {}", m_role, name, known_number, number));
}

std::string_view CATALOG_NAME_TABLE::get_name(int number) const {
    const auto found = m_names.find(number);
    return found == m_names.end() ? std::string_view() : found->second;
}

std::optional<int> CATALOG_NAME_TABLE::find(std::string_view name) const {
    const auto found = m_numbers.find(gen_tolower(name));
    return found == m_numbers.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> CATALOG_NAME_TABLE::get_names() const {
    std::vector<std::string> names;
    // Copied into an ordered map, since the unordered one has no stable order to list.
    for (const auto& [number, name] : std::map(m_names.begin(), m_names.end())) {
        names.push_back(name);
    }
    return names;
}
