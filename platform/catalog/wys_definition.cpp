/*
 * Builds the parameters and ports of a generic atom type and answers look-ups in them. The methods
 * that add parameters make an object of the class that suits the kind and pass it to add_param,
 * which names it, gets its accessor from the catalogue, checks its default and enters it in the
 * tables by order, name and id. The definition owns the parameters, and the tables merely point to
 * them. A parameter's kind later tells which subclass it can be cast to.
 */
#include "platform/catalog/wys_definition.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

int find_width(const GEN_NAME_MAP<int>& widths, const WYS_PORT_NAME& port) {
    const auto found = widths.find(port.get_text());
    return found == widths.end() ? 0 : found->second;
}

// Copies through the real class, since a copy as the base would lose the legal values or the
// width. The copied name, accessor, index and default are replaced when add_param takes the copy.
std::unique_ptr<WYS_GENERIC_PARAM> copy_of(const WYS_GENERIC_PARAM& param) {
    if (const WYS_GENERIC_ENUM_PARAM* enum_param = param.as_enum_param()) {
        return std::make_unique<WYS_GENERIC_ENUM_PARAM>(*enum_param);
    }
    if (const WYS_GENERIC_BITVEC_PARAM* bitvec_param = param.as_bitvec_param()) {
        return std::make_unique<WYS_GENERIC_BITVEC_PARAM>(*bitvec_param);
    }
    return std::make_unique<WYS_GENERIC_PARAM>(param);
}

}  // namespace

std::string_view wys_get_accessor_type_name(CGA_KIND kind) {
    // Indexed by CGA_KIND, so the order must follow that enumeration.
    constexpr std::string_view NAMES[] = {"CGA_BITVEC_DATA_ENUM", "CGA_ENUM_DATA_ENUM", "CGA_BOOL_DATA_ENUM",
                                          "CGA_UINT_DATA_ENUM", "CGA_INT_DATA_ENUM"};
    return NAMES[kind];
}

DYN_ENUM wys_find_accessor(CGA_KIND kind, std::string_view param_name) {
    return {wys_get_accessor_type_name(kind), gen_toupper(param_name)};
}

bool WYS_GENERIC_PARAM::accepts(const CGA_VALUE& value) const {
    const auto* number = std::get_if<int64_t>(&value);
    // A bool takes 0 and 1, and other kinds that use this version take 0 to UINT32_MAX. A bit
    // vector holds no number and is refused.
    return number && *number >= 0 && *number <= (m_kind == CGA_KIND_BOOL ? 1 : UINT32_MAX);
}

// The cast relies on the kind agreeing with the class that was constructed, which the add_ methods
// see to by passing both to add_param together.
const WYS_GENERIC_ENUM_PARAM* WYS_GENERIC_PARAM::as_enum_param() const {
    return m_kind == CGA_KIND_ENUM ? static_cast<const WYS_GENERIC_ENUM_PARAM*>(this) : nullptr;
}

const WYS_GENERIC_BITVEC_PARAM* WYS_GENERIC_PARAM::as_bitvec_param() const {
    return m_kind == CGA_KIND_BITVEC ? static_cast<const WYS_GENERIC_BITVEC_PARAM*>(this) : nullptr;
}

bool WYS_GENERIC_ENUM_PARAM::value_is_legal(const DYN_ENUM& value) const {
    return std::ranges::find(m_legal_values, value) != m_legal_values.end();
}

DYN_ENUM WYS_GENERIC_ENUM_PARAM::find_value(int64_t number) const {
    // Compares by number alone, and the first legal value with that number wins.
    const auto found = std::ranges::find(m_legal_values, number, &DYN_ENUM::get_value);
    return found == m_legal_values.end() ? DYN_ENUM() : *found;
}

DYN_ENUM WYS_GENERIC_ENUM_PARAM::get_default_value() const {
    return get_default() ? find_value(std::get<int64_t>(*get_default())) : DYN_ENUM();
}

bool WYS_GENERIC_ENUM_PARAM::accepts(const CGA_VALUE& value) const {
    const auto* number = std::get_if<int64_t>(&value);
    return number && find_value(*number).is_valid();
}

NUV_BOOL_VECTOR WYS_GENERIC_BITVEC_PARAM::get_default_value() const {
    return get_default() ? std::get<NUV_BOOL_VECTOR>(*get_default()) : NUV_BOOL_VECTOR();
}

bool WYS_GENERIC_BITVEC_PARAM::accepts(const CGA_VALUE& value) const {
    const auto* bits = std::get_if<NUV_BOOL_VECTOR>(&value);
    // A parameter of width 8 takes a vector of 5 bits but not one of 9.
    return bits && bits->size() <= m_width;
}

void WYS_GENERIC_DEFINITION::add_enum(std::string_view name, std::string_view value_type,
                                      const std::vector<std::string>& values, std::string_view default_value) {
    DYN_ENUM_TYPE& type = m_catalog->get_or_add_enum_type(value_type);
    std::vector<DYN_ENUM> legal_values;
    legal_values.reserve(values.size());
    std::optional<CGA_VALUE> default_number;
    for (const std::string& value : values) {
        legal_values.push_back(m_catalog->add_enum_value(type, value));
        if (value == default_value) {
            // The number comes from the element, not from its place in this list, because the type
            // may be shared with parameters that have other values.
            default_number = legal_values.back().get_value();
        }
    }
    // A default that is not empty must match one of the values exactly, including letter case.
    PLATFORM_CHECK(default_number || default_value.empty(), fmt::format("{} has no value {}", name, default_value));
    add_param(std::make_unique<WYS_GENERIC_ENUM_PARAM>(std::move(legal_values)), name, CGA_KIND_ENUM, default_number);
}

void WYS_GENERIC_DEFINITION::add_bitvec(std::string_view name, unsigned width,
                                        std::optional<NUV_BOOL_VECTOR> default_value) {
    add_param(std::make_unique<WYS_GENERIC_BITVEC_PARAM>(width), name, CGA_KIND_BITVEC, std::move(default_value));
}

void WYS_GENERIC_DEFINITION::add_bool(std::string_view name, std::optional<bool> default_value) {
    add_param(std::make_unique<WYS_GENERIC_PARAM>(), name, CGA_KIND_BOOL, default_value);
}

void WYS_GENERIC_DEFINITION::add_uint(std::string_view name, std::optional<unsigned> default_value) {
    add_param(std::make_unique<WYS_GENERIC_PARAM>(), name, CGA_KIND_UINT, default_value);
}

void WYS_GENERIC_DEFINITION::add_params_of(const WYS_GENERIC_DEFINITION& other, std::string_view prefix) {
    for (const WYS_GENERIC_PARAM* param : other.m_definitions) {
        // The prefixed name gets an accessor of its own: with the prefix "a_", a parameter "mode"
        // becomes "a_mode". The index is also new, counted on from the parameters already here.
        add_param(copy_of(*param), std::string(prefix) + param->get_name(), param->get_kind(), param->get_default());
    }
}

void WYS_GENERIC_DEFINITION::add_input(std::string_view name, int width) {
    // emplace leaves an existing entry alone and reports false, so a second declaration fails the
    // check instead of changing the width.
    PLATFORM_CHECK(m_input_widths.emplace(name, width).second, fmt::format("{} declares {} twice", m_name, name));
}

void WYS_GENERIC_DEFINITION::add_output(std::string_view name, int width) {
    PLATFORM_CHECK(m_output_widths.emplace(name, width).second, fmt::format("{} declares {} twice", m_name, name));
}

int WYS_GENERIC_DEFINITION::get_input_width(const WYS_PORT_NAME& port) const {
    return find_width(m_input_widths, port);
}

int WYS_GENERIC_DEFINITION::get_output_width(const WYS_PORT_NAME& port) const {
    return find_width(m_output_widths, port);
}

void WYS_GENERIC_DEFINITION::add_param(std::unique_ptr<WYS_GENERIC_PARAM> param, std::string_view name, CGA_KIND kind,
                                       std::optional<CGA_VALUE> default_value) {
    param->m_name = gen_tolower(name);
    // The kind must be set before the default is checked below, because accepts reads it to choose
    // the limit for a bool.
    param->m_kind = kind;
    param->m_accessor = m_catalog->add_accessor(kind, name);
    // The count before this parameter is added, so the first one gets index 0.
    param->m_index = m_definitions.get_num_params();
    PLATFORM_CHECK(!default_value || param->accepts(*default_value),
                   fmt::format("The default of {} is not one of its values", name));
    param->m_default = std::move(default_value);

    // The key is a view of the name inside the parameter, which lives on the heap and stays put
    // when its unique_ptr moves. The name must not change after this.
    PLATFORM_CHECK(m_definitions.m_params_by_name.emplace(param->m_name, param.get()).second,
                   fmt::format("{} declares {} twice", m_name, name));
    // Accessor ids start at CGA_MAX_ENUM_DATA_ENUM, so id 12380 goes to offset 3 and the table
    // needs at least 4 places. Taking the larger size keeps a low id from cutting off higher ones.
    // Places skipped on the way stay null, which find_param_by_id returns as not found.
    const size_t offset = param->m_accessor.get_value() - CGA_MAX_ENUM_DATA_ENUM;
    m_definitions.m_params_by_id.resize(std::max(m_definitions.m_params_by_id.size(), offset + 1));
    m_definitions.m_params_by_id[offset] = param.get();
    m_definitions.m_params.push_back(param.get());
    // Ownership moves last, since the lines above still read through param.
    m_owned_params.push_back(std::move(param));
}

const WYS_GENERIC_DEFINITIONS* WYS_GENERIC_DEFINITIONS::get_instance() {
    return &CATALOG::get().get_definitions();
}

// The result points into the map itself, so the caller does not own it.
const WYS_GENERIC_DEFINITION* WYS_GENERIC_DEFINITIONS::get_definition(const WYS_TYPE_NAME& type_name) const {
    const auto found = m_definitions.find(type_name.get_text());
    return found == m_definitions.end() ? nullptr : &found->second;
}
