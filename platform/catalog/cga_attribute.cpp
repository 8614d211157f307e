/*
 * Keeps the rules for one attribute's values. The constructor starts from the widest range of the
 * key's kind; the with_ methods then set a range inside it or attach named values, and return the
 * attribute so that calls chain. A default is checked against the rules set so far, so values or
 * range must come before it. Once there are named values, they decide what is legal and the range
 * no longer counts.
 */
#include "platform/catalog/cga_attribute.h"

#include <fmt/format.h>

#include "platform/runtime/gen_string.h"

namespace {

// A row of KINDS, which is indexed by CGA_KIND, so the rows must keep the order of that
// enumeration.
struct KIND_INFO {
    const char* name;
    int64_t least;
    int64_t greatest;
};

// clang-format off
constexpr KIND_INFO KINDS[] = {
    // name  widest range
    {"bits", 0,         INT32_MAX},
    {"enum", 0,         INT32_MAX},
    {"bool", 0,         1},
    {"uint", 0,         UINT32_MAX},
    {"int",  INT32_MIN, INT32_MAX},
};
// clang-format on

}  // namespace

const char* cga_get_kind_name(CGA_KIND kind) {
    return KINDS[kind].name;
}

CGA_ATTRIBUTE::CGA_ATTRIBUTE(CGA_KEY key, std::string name)
    : m_key(key), m_name(std::move(name)), m_least(KINDS[key.kind].least), m_greatest(KINDS[key.kind].greatest) {}

CGA_ATTRIBUTE& CGA_ATTRIBUTE::with_values(const std::vector<std::string>& names) {
    std::vector<CGA_NAMED_VALUE> values;
    values.reserve(names.size());
    for (const std::string& name : names) {
        values.push_back({static_cast<int>(values.size()), name});
    }
    return with_numbered_values(std::move(values));
}

CGA_ATTRIBUTE& CGA_ATTRIBUTE::with_numbered_values(std::vector<CGA_NAMED_VALUE> values) {
    PLATFORM_ASSERT(m_key.kind == CGA_KIND_ENUM);
    m_named_values = std::move(values);
    return *this;
}

CGA_ATTRIBUTE& CGA_ATTRIBUTE::with_range(int64_t least, int64_t greatest) {
    PLATFORM_ASSERT(least >= KINDS[m_key.kind].least && greatest <= KINDS[m_key.kind].greatest);
    m_least = least;
    m_greatest = greatest;
    return *this;
}

CGA_ATTRIBUTE& CGA_ATTRIBUTE::with_default(CGA_VALUE value) {
    PLATFORM_CHECK(accepts(value), fmt::format("The default of {} is not one of its values", m_name));
    m_default = std::move(value);
    return *this;
}

CGA_ATTRIBUTE& CGA_ATTRIBUTE::with_default_named(std::string_view value_name) {
    const std::optional<int> value = find_value(value_name);
    PLATFORM_CHECK(value, fmt::format("{} has no value {}", m_name, value_name));
    return with_default(*value);
}

bool CGA_ATTRIBUTE::accepts(const CGA_VALUE& value) const {
    const auto* bits = std::get_if<NUV_BOOL_VECTOR>(&value);
    // Refuses a vector for a numeric kind and a number for a bit vector, so the std::get below is
    // sure to find a number.
    if ((bits != nullptr) != (m_key.kind == CGA_KIND_BITVEC)) {
        return false;
    }
    return is_legal(bits ? bits->size() : std::get<int64_t>(value));
}

bool CGA_ATTRIBUTE::is_legal(int64_t number) const {
    return m_named_values.empty() ? number >= m_least && number <= m_greatest : !get_value_name(number).empty();
}

// A value is first tried as an index: in a list numbered 1, 2, 4, index 1 holds 2, so looking for
// 1 falls through to the search. The cast turns -1 into a huge number, which fails the bound
// instead of indexing before the list. The view points into the attribute's own list.
std::string_view CGA_ATTRIBUTE::get_value_name(int64_t value) const {
    // Most lists count from 0.
    if (static_cast<uint64_t>(value) < m_named_values.size() && m_named_values[value].value == value) {
        return m_named_values[value].name;
    }
    for (const CGA_NAMED_VALUE& named : m_named_values) {
        if (named.value == value) {
            return named.name;
        }
    }
    return {};
}

std::optional<int> CGA_ATTRIBUTE::find_value(std::string_view name) const {
    for (const CGA_NAMED_VALUE& named : m_named_values) {
        if (gen_equal_ignoring_case(named.name, name)) {
            return named.value;
        }
    }
    return std::nullopt;
}
