#include "db/vrl/memory/vrl_hmc_values.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "platform/catalog/astr.h"
#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/runtime/gen_string.h"

namespace {

// clang-format off
constexpr std::pair<std::string_view, std::string_view> BOOLEAN_TYPES[] = {
    {"FALSE",  "CDB_FALSE_TRUE_ENUM::"},     {"TRUE",    "CDB_FALSE_TRUE_ENUM::"},
    {"ENABLE", "CDB_ENABLE_DISABLE_ENUM::"}, {"DISABLE", "CDB_ENABLE_DISABLE_ENUM::"},
};

constexpr std::pair<std::string_view, std::string_view> CLOCK_SUFFIXES[] = {
    {"SELF_RFSH_EXIT_CYCLES_37", "_167MHZ"}, {"SELF_RFSH_EXIT_CYCLES_44", "_200MHZ"},
    {"SELF_RFSH_EXIT_CYCLES_52", "_233MHZ"}, {"SELF_RFSH_EXIT_CYCLES_59", "_267MHZ"},
    {"SELF_RFSH_EXIT_CYCLES_74", "_333MHZ"}, {"SELF_RFSH_EXIT_CYCLES_88", "_400MHZ"},
};

constexpr std::pair<CGA_ENUM_DATA_ENUM, std::string_view> BURST_PREFIXES[] = {
    {HMC_ENABLE_BURST_INTERRUPT, "BURST_INTERRUPT_"},
    {HMC_ENABLE_BURST_TERMINATE, "BURST_TERMINATE_"},
};

// What stands before the number in the name of the value.
constexpr std::pair<CGA_UINT_DATA_ENUM, std::string_view> NUMBER_INFIXES[] = {
    {HMC_EXTRA_RD_TO_WR,           "EXTRA_CTL_CLK_RD_TO_WR"},
    {HMC_EXTRA_RD_TO_WR_BC,        "EXTRA_CTL_CLK_RD_TO_WR"},
    {HMC_EXTRA_RD_TO_WR_DIFF_CHIP, "EXTRA_CTL_CLK_RD_TO_WR"},
    {HMC_EXTRA_RD_TO_PCH,          "EXTRA_CTL_CLK_RD_TO_PCH"},
    {HMC_EXTRA_WR_TO_RD_DIFF_CHIP, "EXTRA_CTL_CLK_WR_TO_RD_DIFF_CHIP"},
    {HMC_POWER_SAVING_EXIT_CYCLES, "POWER_SAVING_EXIT_CYCLES"},
    {HMC_MEM_CLK_ENTRY_CYCLES,     "MEM_CLK_ENTRY_CYCLES"},
    {HMC_PRIORITY_REMAP,           "PRIORITY"},
};

// Attributes whose bits are the number of their value.
struct CODE_ROW { CGA_ENUM_DATA_ENUM id; unsigned width; bool is_inverted = false; };
constexpr CODE_ROW CODE_ROWS[] = {
    {HMC_GEN_SBE,             1},
    {HMC_GEN_DBE,             1},
    {HMC_CTL_REGDIMM_ENABLED, 1},
    {HMC_CLR_INTR,            1, true},
    {HMC_WRITE_ODT_CHIP,      4},
    {HMC_READ_ODT_CHIP,       4},
};
// clang-format on

// Empty for a key that has no row.
template <typename ROWS, typename KEY>
std::string_view look_up(const ROWS& rows, const KEY& key) {
    const auto row = std::ranges::find_if(rows, [&](const auto& pair) { return pair.first == key; });
    return row == std::end(rows) ? std::string_view() : row->second;
}

unsigned read_threshold(std::string_view value_name) {
    constexpr std::string_view MARK = "THRESHOLD_";
    const size_t found = value_name.find(MARK);
    VRL_CHECK(found != std::string_view::npos, "found != STL_STRING::npos");
    const std::string_view digits = value_name.substr(found + MARK.size());
    int enum_uint_value = -1;  // and stays so without a number that fits
    std::from_chars(digits.data(), digits.data() + digits.size(), enum_uint_value);
    VRL_ASSERT(enum_uint_value >= 0 && enum_uint_value <= 63);
    return enum_uint_value;
}

}  // namespace

NUV_BOOL_VECTOR VRL_HMC_VALUES::get_bits_of_number(unsigned number) {
    return NUV_BOOL_VECTOR::from_number(std::bit_width(number | 1), number);
}

NUV_BOOL_VECTOR VRL_HMC_VALUES::get_bits_of_enum(CGA_ENUM_DATA_ENUM id, int value, std::string_view value_name) {
    if (HMC_THLD_JAR1.contains(id) || HMC_THLD_JAR2.contains(id)) {
        return get_bits_of_number(read_threshold(value_name));
    }
    if (id == HMC_ATTR_COUNTER_ZERO_RESET || id == HMC_ATTR_COUNTER_ONE_RESET) {
        VRL_CHECK(value_name == "DISABLED" || value_name == "ENABLED", "Unexpected value on ATTR_COUNTER_*_RESET");
        return {1, value_name == "ENABLED"};
    }
    const CODE_ROW* row = std::ranges::find(CODE_ROWS, id, &CODE_ROW::id);
    VRL_CHECK(row != std::end(CODE_ROWS) && value >= 0 && value < 1 << row->width, "Code should never reach here");
    return NUV_BOOL_VECTOR::from_number(row->width, row->is_inverted ? ~value : value);
}

bool VRL_HMC_VALUES::is_boolean_style(CGA_ENUM_DATA_ENUM id) {
    std::string name;
    int value = 0;
    do {
        astr_get_enum_data_debug_string(id, value++, &name);
    } while (!look_up(BOOLEAN_TYPES, name).empty());
    return name.empty();
}

std::string VRL_HMC_VALUES::create_dyn_enum_string_for_param_value(std::string attribute_name,
                                                                   std::string_view value_name, bool is_boolean_style) {
    if (is_boolean_style) {
        const std::string_view type = look_up(BOOLEAN_TYPES, value_name);
        VRL_CHECK(!type.empty(), "This code should never be reached");
        return std::string(type).append(value_name);
    }
    constexpr std::string_view MARK = "ENUM_HM_HMC_32";
    const size_t found = attribute_name.find(MARK);
    VRL_CHECK(found != std::string::npos, "found != STL_STRING::npos");
    attribute_name.replace(found, MARK.size(), "CDB").append("_ENUM::").append(value_name);
    return attribute_name;
}

std::string_view VRL_HMC_VALUES::get_clock_suffix(std::string_view value_name) {
    return look_up(CLOCK_SUFFIXES, value_name);
}

std::string_view VRL_HMC_VALUES::get_burst_prefix(CGA_ENUM_DATA_ENUM id) {
    return look_up(BURST_PREFIXES, id);
}

std::string VRL_HMC_VALUES::get_accessor_of_number(CGA_UINT_DATA_ENUM id, std::string_view param_name,
                                                   unsigned number) {
    const std::string_view infix = look_up(NUMBER_INFIXES, id);
    VRL_CHECK(!infix.empty(), "Code should never reach here");
    return fmt::format("CDB_{}_ENUM::{}_{}", gen_toupper(param_name), infix, number);
}
