// The qualified names in the LAB tables. Each is looked up in the catalogue when it is first needed and remembers the
// answer, so the tables read as text and run as numbers.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/catalog/blocks/lab_catalog.h"
#include "platform/catalog/dyn_enum.h"

// The name with each "$ale" replaced by the index, which must then be that of an ALE.
std::string do_variable_substitution(std::string_view name, int ale_arg);

class VRL_VALUE_NAME {
public:
    constexpr VRL_VALUE_NAME(const char* text = nullptr) : m_text(text) {}

    // Null in the entry that ends a list.
    const char* get_text() const { return m_text; }

    // Invalid for a name that the catalogue lacks.
    DYN_ENUM resolve() const {
        if (!m_resolved.is_valid()) {
            m_resolved = DYN_ENUM(m_text);
        }
        return m_resolved;
    }

private:
    const char* m_text;
    mutable DYN_ENUM m_resolved;
};

// The same for a name that may hold "$ale".
class VRL_ATTRIBUTE_NAME {
public:
    constexpr VRL_ATTRIBUTE_NAME(const char* text = nullptr) : m_text(text) {}

    const char* get_text() const { return m_text; }

    DYN_ENUM resolve(int ale) const {
        DYN_ENUM& resolved = m_resolved[std::min<unsigned>(ale, LAB_NUM_ALES)];
        if (!resolved.is_valid()) {
            resolved = DYN_ENUM(do_variable_substitution(m_text, ale));
        }
        return resolved;
    }

private:
    const char* m_text;
    mutable DYN_ENUM m_resolved[LAB_NUM_ALES + 1];  // the last is for every index that is not an ALE's
};
