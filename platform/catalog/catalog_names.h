// The names of one enumeration's numbers: one name for a number, one number for a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/gen_string.h"

class CATALOG_NAME_TABLE {
public:
    // The role, such as "input port", appears in error texts.
    explicit CATALOG_NAME_TABLE(const char* role) : m_role(role) {}

    // Several sections may declare a number, but they must agree on its name.
    void add(int number, std::string_view name);

    const char* get_role() const { return m_role; }
    // Empty for a number that was not declared.
    std::string_view get_name(int number) const;
    // Letter case does not count.
    std::optional<int> find(std::string_view name) const;
    // In the order of their numbers.
    std::vector<std::string> get_names() const;

private:
    const char* m_role;
    std::unordered_map<int, std::string> m_names;
    GEN_NAME_MAP<int> m_numbers;  // by lower-case name
};

template <typename ENUM>
class CATALOG_NAMES : public CATALOG_NAME_TABLE {
public:
    using CATALOG_NAME_TABLE::CATALOG_NAME_TABLE;

    void add(ENUM number, std::string_view name) { CATALOG_NAME_TABLE::add(number, name); }
    std::string_view get_name(ENUM number) const { return CATALOG_NAME_TABLE::get_name(number); }
    std::optional<ENUM> find(std::string_view name) const {
        const std::optional<int> number = CATALOG_NAME_TABLE::find(name);
        return number ? std::optional(static_cast<ENUM>(*number)) : std::nullopt;
    }
};
