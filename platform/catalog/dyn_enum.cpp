/*
 * Fills run-time enumerations and resolves names to their elements through the catalogue. A name
 * that fails at either look-up leaves the element pointer null.
 */
#include "platform/catalog/dyn_enum.h"

#include "platform/catalog/catalog.h"

const DYN_ENUM_ELEMENT* DYN_ENUM_TYPE::add(std::string_view name, int value) {
    // A deque does not move its elements when it grows at the end, so the pointers handed out and
    // the views used as map keys stay valid.
    m_elements.push_back({this, std::string(name), value});
    const DYN_ENUM_ELEMENT* element = &m_elements.back();
    PLATFORM_ASSERT(m_elements_by_name.emplace(element->name, element).second);
    return element;
}

DYN_ENUM::DYN_ENUM(std::string_view qualified_name) {
    constexpr std::string_view SEPARATOR = "::";
    const size_t at = qualified_name.find(SEPARATOR);
    if (at != std::string_view::npos) {
        *this = DYN_ENUM(qualified_name.substr(0, at), qualified_name.substr(at + SEPARATOR.size()));
    }
}

DYN_ENUM::DYN_ENUM(std::string_view type_name, std::string_view element_name) {
    if (const DYN_ENUM_TYPE* type = CATALOG::get().find_enum_type(type_name)) {
        m_element = type->find(element_name);
    }
}

bool DYN_ENUM::operator<(const DYN_ENUM& other) const {
    // Two invalid ones are equal and return here, before the type that they lack is read.
    if (get_value() != other.get_value() || *this == other) {
        return get_value() < other.get_value();
    }
    return get_enum_type()->get_name() < other.get_enum_type()->get_name();
}
