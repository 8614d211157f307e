// Enumerations that are named at run time: the parameters of generic atoms, and their values. Only the catalogue
// declares them; a name that it does not know gives an invalid DYN_ENUM.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/runtime/gen_string.h"

class DYN_ENUM_TYPE;

struct DYN_ENUM_ELEMENT {
    const DYN_ENUM_TYPE* type;
    std::string name;
    int value;
};

class DYN_ENUM_TYPE {
public:
    explicit DYN_ENUM_TYPE(std::string name) : m_name(std::move(name)) {}
    DYN_ENUM_TYPE(const DYN_ENUM_TYPE&) = delete;
    DYN_ENUM_TYPE& operator=(const DYN_ENUM_TYPE&) = delete;

    // The name must be new.
    const DYN_ENUM_ELEMENT* add(std::string_view name, int value);

    const std::string& get_name() const { return m_name; }
    int size() const { return static_cast<int>(m_elements.size()); }
    const DYN_ENUM_ELEMENT* find(std::string_view name) const { return gen_find_or_null(m_elements_by_name, name); }

private:
    std::string m_name;
    std::deque<DYN_ENUM_ELEMENT> m_elements;
    std::unordered_map<std::string_view, const DYN_ENUM_ELEMENT*> m_elements_by_name;  // the elements own the keys
};

// As cheap to copy and compare as a pointer. Building one from a name costs two look-ups.
class DYN_ENUM {
public:
    DYN_ENUM() = default;
    explicit DYN_ENUM(const DYN_ENUM_ELEMENT* element) : m_element(element) {}
    // "TYPE::ELEMENT"; letter case counts.
    explicit DYN_ENUM(std::string_view qualified_name);
    DYN_ENUM(std::string_view type_name, std::string_view element_name);

    bool is_valid() const { return m_element != nullptr; }
    // An invalid one has the value -1, an empty name and no type.
    int get_value() const { return m_element ? m_element->value : -1; }
    const char* get_name() const { return m_element ? m_element->name.c_str() : ""; }
    const DYN_ENUM_TYPE* get_enum_type() const { return m_element ? m_element->type : nullptr; }

    bool operator==(const DYN_ENUM&) const = default;
    // By value, then by the name of the type.
    bool operator<(const DYN_ENUM& other) const;

private:
    const DYN_ENUM_ELEMENT* m_element = nullptr;
};
