#include "shell/attribute_bounds.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "db/vrl/dsp/vrl_jowell_dsp_param.h"
#include "db/vrl/dsp/vrl_kz_dsp_param.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_delay_chains.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ip_scan_chain.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ireg.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/blocks/dsp_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cut_mac_unified_util.h"
#include "platform/runtime/msg_error.h"
#include "shell/atom_reader.h"

namespace {

// What is wrong with the value of the attribute on this atom, or nothing. Every default passes.
using CHECK = std::string (*)(const CDB_ATOM_NODE& atom, int64_t value, DEV_FAMILY_ENUM family);

// Where the translator reads the value: on every atom of the type, or only on the strobe's pad of a DQS group and on
// the group's first clock of each use.
enum class READ_ON { EVERY_ATOM, GROUP_SITE };

struct BOUND {
    CDB_ATOM_TYPE type;
    CGA_KEY key;
    CHECK check;
    READ_ON read_on = READ_ON::EVERY_ATOM;
};

std::string check_range(int64_t value, int64_t least, int64_t greatest, std::string_view reason = {}) {
    if (value >= least && value <= greatest) {
        return {};
    }
    return fmt::format("expected a whole number from {} to {}{}{}", least, greatest, reason.empty() ? "" : "; ",
                       reason);
}

template <int64_t LEAST, int64_t GREATEST>
std::string within(const CDB_ATOM_NODE& /*atom*/, int64_t value, DEV_FAMILY_ENUM /*family*/) {
    return check_range(value, LEAST, GREATEST);
}

bool is_on(const CDB_ATOM_NODE& atom, CGA_BOOL_DATA_ENUM flag) {
    return atom.find_number(flag).value() != 0;
}

// A JW block takes part in a row of several blocks only through the systolic and chain modes, where the catalogue
// bounds its place; a KZ mode has as many blocks as its translator counts for it. The reader has refused a mode that
// the family lacks before it gets here, as a value of another family.
std::string check_sub_location(const CDB_ATOM_NODE& mac, int64_t value, DEV_FAMILY_ENUM family) {
    const CDB_MAC_MODE_ENUM mode = CUT_MAC_UNIFIED_UTIL().get_basic_mode(&mac);
    const bool is_kz = dev_is_kz_family(family);
    const int blocks = (is_kz ? VRL_KZ_DSP_PARAM_TRANSLATOR::find_sub_location_count(mode)
                              : VRL_JW_DSP_PARAM_TRANSLATOR::find_sub_location_count(mode))
                           .value_or(1);
    if (value >= 0 && value < blocks) {
        return {};
    }
    const std::string_view mode_name = mac.get_type_info().find_attribute(CGA_MAC_MODE)->get_value_name(mode);
    return check_range(
        value, 0, blocks - 1,
        is_kz ? fmt::format("mode {} has {} block{}", mode_name, blocks, blocks == 1 ? "" : "s")
              : fmt::format("{} takes only 0 in mode {}", CATALOG::get().families.get_name(family), mode_name));
}

// The setting picks the clock of the address and command, and that of the postamble unless the scan chain sets it at
// run time. The zero-phase postamble clock has none to pick unless it takes the delayed strobe. Other clocks ignore it.
std::string check_phase_setting(const CDB_ATOM_NODE& select, int64_t value, DEV_FAMILY_ENUM /*family*/) {
    constexpr int64_t LATEST_PHASE = VRL_TRANSLATOR_JW_IOREGDQS_LEVEL::LATEST_PHASE_SETTING;
    switch (select.find_number(CGA_ENUM_PHYSICAL_CLOCK_SOURCE).value()) {
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD: return check_range(value, 0, LATEST_PHASE);
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE:
            return is_on(select, CGA_BOOL_USE_PHASECTRLIN) ? "" : check_range(value, 0, LATEST_PHASE);
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P:
            return is_on(select, CGA_BOOL_USE_DELAYED_DQS)
                       ? ""
                       : check_range(value, 0, 0, "a POSTAMBLE_0P clock without use_delayed_dqs takes only 0");
        default: return {};
    }
}

std::string check_network_width(const CDB_ATOM_NODE& /*chain*/, int64_t value, DEV_FAMILY_ENUM /*family*/) {
    std::vector<int64_t> widths;
    for (const VRL_TRANSLATOR_JW_DQS_BUS::BUS_MODE& mode : VRL_TRANSLATOR_JW_DQS_BUS::BUS_MODES_BY_WIDTH) {
        if (mode.network_width == value) {
            return {};
        }
        widths.push_back(mode.network_width);
    }
    const int64_t last = widths.back();
    widths.pop_back();
    return fmt::format("expected {} or {}", fmt::join(widths, ", "), last);
}

constexpr int64_t GREATEST_LOAD_CONST = VRL_DSP_PARAM_TRANSLATOR::GREATEST_LOAD_CONST_VALUE;
constexpr int64_t LONGEST_DELAY = VRL_TRANSLATOR_JW_IP_SCAN_CHAIN::LONGEST_DELAY;
constexpr int64_t LONGEST_T3_DELAY = VRL_TRANSLATOR_JW_T3_DELAY_CHAIN::LONGEST_DELAY;
constexpr int64_t LEAST_BITSLIP = VRL_TRANSLATOR_JW_IREG_FIFO_USERDES::LEAST_BSLIPCFG;
constexpr int64_t LONGEST_BITSLIP = VRL_TRANSLATOR_JW_IREG_FIFO_USERDES::GREATEST_BSLIPCFG;

// clang-format off
constexpr BOUND BOUNDS[] = {
    {CDB_ATOM_MAC,              CGA_MAC_LOAD_CONST_VALUE,               within<0, GREATEST_LOAD_CONST>},
    {CDB_ATOM_MAC,              CGA_MAC_MODE_SUB_LOCATION,              check_sub_location},
    {CDB_ATOM_CLK_PHASE_SELECT, CGA_INT_PHASE_SETTING,                  check_phase_setting, READ_ON::GROUP_SITE},
    {CDB_ATOM_DQS_DELAY_CHAIN,  CGA_INT_DQS_NETWORK_WIDTH,              check_network_width},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T1_DELAY,                      within<0, LONGEST_DELAY>},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T9_DELAY,                      within<0, LONGEST_DELAY>},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T3_0_DELAY,                    within<0, LONGEST_T3_DELAY>},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T3_1_DELAY,                    within<0, LONGEST_T3_DELAY>},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T7_DELAY,                      within<0, LONGEST_DELAY>, READ_ON::GROUP_SITE},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T9_OCT_DELAY,                  within<0, LONGEST_DELAY>, READ_ON::GROUP_SITE},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T11_GATING_DELAY,              within<0, LONGEST_DELAY>, READ_ON::GROUP_SITE},
    {CDB_ATOM_IO_PAD,           CGA_UINT_T11_UNGATING_DELAY,            within<0, LONGEST_DELAY>, READ_ON::GROUP_SITE},
    {CDB_ATOM_IR_FIFO_USERDES,  CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, within<LEAST_BITSLIP, LONGEST_BITSLIP>},
};
// clang-format on

// Defaults are within their bounds, so the file gave the value, by the attribute's name or number.
const JSON_VALUE& find_member(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, CGA_KEY key) {
    const JSON_VALUE* member = find_attribute_member(atom, json, key);
    PLATFORM_ASSERT(member);
    return *member;
}

std::optional<BOUND_BREACH> find_breach(const CDB_ATOM_NODE& atom, DEV_FAMILY_ENUM family, bool at_group_site) {
    for (const auto& [type, key, check, read_on] : BOUNDS) {
        if (type != atom.get_type() || (read_on == READ_ON::GROUP_SITE && !at_group_site)) {
            continue;
        }
        if (std::string complaint = check(atom, atom.find_number(key).value(), family); !complaint.empty()) {
            return BOUND_BREACH{key, std::move(complaint)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<BOUND_BREACH> find_bound_breach(const CDB_ATOM_NODE& atom, DEV_FAMILY_ENUM family) {
    return find_breach(atom, family, true);
}

void check_attribute_bounds(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, DEV_FAMILY_ENUM family) {
    if (const std::optional<BOUND_BREACH> breach = find_breach(atom, family, false)) {
        find_member(atom, json, breach->key).fail(breach->complaint);
    }
}
