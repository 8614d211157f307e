/*
 * Checks a filled-in LAB configuration, one ALE at a time, and reports a conflict through the JSON
 * value it was read from. The entry points at the end only read the configuration and keep no
 * state between calls, so it must be complete before they run, but their order is free. The
 * register checks follow a pin through the items of its ALE and of the LCB to a LAB line. The
 * chain checks compare the ends of a chain with the positions that can be its neighbours. The LUT
 * checks set masks against lines, and the modes of the two halves against the family's conversion
 * table.
 */
#include "shell/blocks/lab_checks.h"

#include <fmt/format.h>

#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_kz_lab_tables.h"
#include "db/vrl/lab/vrl_lab_arithmetic_param.h"
#include "db/vrl/lab/vrl_lab_conditions.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_lutmask.h"

namespace {

// By half: the first of the six lines in a row that reach its LUT.
constexpr int FIRST_LEIMS[] = {0, 2};

// clang-format off
constexpr std::pair<VRL_LCB_VALUE, LCB_PORT_TYPE> CHOSEN_LINES[] = {
    {LCB_A_FROM_LABCLKA,     LCB_LABCLKA}, {LCB_A_FROM_LSIMC,     LCB_LSIMC},
    {LCB_B_FROM_LABCLKB,     LCB_LABCLKB}, {LCB_B_FROM_LSIMD,     LCB_LSIMD},
    {LCB_CLEAR_FROM_LABCLKC, LCB_LABCLKC}, {LCB_CLEAR_FROM_LSIMB, LCB_LSIMB},
    {LCB_CLEAR_FROM_LABCLKD, LCB_LABCLKD}, {LCB_CLEAR_FROM_LSIMA, LCB_LSIMA},
    {LCB_SCLR_FROM_LSIMB,    LCB_LSIMB},   {LCB_SCLR_FROM_LSIMD,  LCB_LSIMD},
    {LCB_SLOAD_FROM_LSIMA,   LCB_LSIMA},   {LCB_SLOAD_FROM_LSIMD, LCB_LSIMD},
};
// clang-format on

constexpr LCB_PORT_TYPE ENABLE_LINES[] = {LCB_LSIMA, LCB_LSIMB, LCB_LSIMC};  // by clock

// Each gives NOT_CONNECTED where an item on the way is unset. `clock` and `clear` are values of an ALE's items.
LCB_PORT_TYPE get_chosen_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, VRL_LCB_ITEM item, int sub_index = 0) {
    // The value alone picks the row, because it names both the consumer and its line:
    // LCB_CLEAR_FROM_LSIMB and LCB_SCLR_FROM_LSIMB are separate rows that both give LCB_LSIMB.
    for (const auto& [value, line] : CHOSEN_LINES) {
        if (lcb.get_config_value(item, sub_index) == value) {
            return line;
        }
    }
    return NOT_CONNECTED;
}

LCB_PORT_TYPE get_clock_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock) {
    // An unset clock is passed on as it is and ends in the default case, since subtracting
    // ALE_CLOCK0 from it would give a meaningless index. For ALE_CLOCK0 + 1 the source is read at
    // index 1; if that is LCB_CLOCK_B and clock B has LCB_B_FROM_LSIMD, the result is LCB_LSIMD.
    switch (clock == LAB_ITEM_UNSET ? LAB_ITEM_UNSET : lcb.get_config_value(LCB_CLOCK_SOURCE, clock - ALE_CLOCK0)) {
        case LCB_CLOCK_A: return get_chosen_line(lcb, LCB_CLOCK_A_SOURCE);
        case LCB_CLOCK_B: return get_chosen_line(lcb, LCB_CLOCK_B_SOURCE);
        default: return NOT_CONNECTED;
    }
}

LCB_PORT_TYPE get_enable_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock) {
    // Unlike clocks and clears, an enable has no choice of line: its clock's number fixes it, so
    // ALE_CLOCK0 + 2 can be enabled by LCB_LSIMC only. The test for an unset clock comes first, so
    // the index is formed from a set one.
    const bool is_enabled =
        clock != LAB_ITEM_UNSET && lcb.get_config_value(LCB_ENABLE, clock - ALE_CLOCK0) == LCB_ENABLED;
    return is_enabled ? ENABLE_LINES[clock - ALE_CLOCK0] : NOT_CONNECTED;
}

LCB_PORT_TYPE get_clear_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, int clear) {
    return clear == LAB_ITEM_UNSET ? NOT_CONNECTED : get_chosen_line(lcb, LCB_CLEAR_SOURCE, clear - ALE_CLEAR0);
}

std::string describe_pin(const CDB_ATOM_NODE& atom, DB_INPUT_PORT_TYPE port) {
    return fmt::format("\"{}\" of atom {}", CATALOG::get().input_ports.get_name(port), atom.get_id());
}

// A pin without a driven signal passes. For a driven one the items must lead to a line, and that
// line must also be among the LAB's used inputs. The clock and clear passed in are those of the
// register's half.
void check_register(const JSON_VALUE& json, const CDB_ATOM_NODE& ff, const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock,
                    int clear) {
    const auto is_routed = [&](DB_INPUT_PORT_TYPE port) { return cdb_is_driven(ff.get_input_term_by_type(port, 0)); };
    const auto check = [&](DB_INPUT_PORT_TYPE port, LCB_PORT_TYPE line, const char* items) {
        if (!is_routed(port)) {
            return;
        }
        // This case has to be caught before the test below, where the line serves as an index into
        // LCB_PORT_NAMES.
        if (line == NOT_CONNECTED) {
            json.fail(fmt::format("{} has a signal, but the items lead it to no line; set {}", describe_pin(ff, port),
                                  items));
        }
        if (!lcb.is_lab_input_used(line)) {
            json.fail(fmt::format("{} arrives on {}, which is not among \"used_inputs\"", describe_pin(ff, port),
                                  LCB_PORT_NAMES[line].name));
        }
    };

    // A register that is never clocked or never enabled gets a clock that stands still, and needs neither line.
    const CDB_ATOM_ITERM* enable = ff.get_input_term_by_type(DB_IPORT_ENA, 0);
    // A missing enable pin does not count as grounded, so the clock is still checked; the check of
    // the enable itself then finds nothing driven and passes.
    if (is_routed(DB_IPORT_CLK) && !(enable && enable->is_gnd())) {
        check(DB_IPORT_CLK, get_clock_line(lcb, clock), "clock, clock_source, and clock_a_source or clock_b_source");
        check(DB_IPORT_ENA, get_enable_line(lcb, clock), "clock, and enable to \"enabled\"");
    }
    // These three are checked even for a register whose clock stands still. The clear is chosen by
    // the half, while the synchronous clear and load have one source item each for the whole LAB,
    // so no index is passed for them.
    check(DB_IPORT_ACLR, get_clear_line(lcb, clear), "clear and clear_source");
    check(DB_IPORT_FF_SCLR, get_chosen_line(lcb, LCB_SCLR_SOURCE), "sclr_source");
    check(DB_IPORT_FF_SLOAD, get_chosen_line(lcb, LCB_SLOAD_SOURCE), "sload_source");
}

// On KZ a pin that the mask depends on needs a line that reaches the LUT; on JW, whose mask is taken as it stands, a
// pin needs none, but the lines that it is on must reach the LUT.
void check_lut(const JSON_VALUE& json, const CDB_ATOM_NODE& lut, const VRL_CONFIG_KZ_ALE& config, int first_leim,
               bool needs_line) {
    CDB_LUTMASK function;
    function.set_value(CDB_LUTMASK::NUM_INPUTS, lut.get_lut_mask());
    for (int pin = 0; pin < CDB_LUTMASK::NUM_INPUTS; ++pin) {
        const DB_INPUT_PORT_TYPE port{DB_IPORT_LCELL_DATAA + pin};
        const CDB_ATOM_ITERM* iterm = lut.get_input_term_by_type(port, 0);
        bool has_line = false;
        bool has_reaching_line = false;
        // A pin that the LUT does not have skips the loop with both flags false. It then fails on
        // KZ if the mask depends on it, and passes on JW.
        for (int leim = 0; iterm && leim < ALE_NUM_LEIMS; ++leim) {
            const bool is_on_line = config.get_leim_iterm(leim) == iterm;
            has_line |= is_on_line;
            has_reaching_line |= is_on_line && leim >= first_leim && leim < first_leim + CDB_LUTMASK::NUM_INPUTS;
        }
        // A pin that the mask ignores may sit on an unreachable line or on none, because its level
        // cannot change the output.
        if ((has_line || needs_line) && !has_reaching_line && !function.is_independent_of(pin)) {
            json.fail(
                fmt::format("the mask depends on {}, which is on no line that reaches it", describe_pin(lut, port)));
        }
    }
}

// The registers of a half share its synchronous clear and load, and take them by their modes: a packed register the
// clear, a used one both, but the clear only along with the load.
void check_sync_control(const JSON_VALUE& json, const CDB_ATOM_NODE& ff, const VRL_CONFIG_KZ_ALE& config, int half) {
    // The flags are gathered over the whole half, because one register's mode decides what the
    // shared controls do for its neighbours as well.
    bool has_used = false;
    bool has_packed = false;
    for (int index = 0; index < std::ssize(ALE_REGISTER_FRAGMENTS[half]); ++index) {
        // The items of both halves lie in one flat run: if a half has two registers, index 1 of
        // half 1 is item 1 * 2 + 1 = 3.
        const int use =
            config.get_ale_config_value(ALE_REGISTER_USE, half * std::ssize(ALE_REGISTER_FRAGMENTS[half]) + index);
        has_used |= use == ALE_USED;
        has_packed |= use == ALE_PACKED;
    }
    // The order counts, as the clear builds on the load. With a used register, no packed one,
    // "sclr" set and "sload" not set, has_sload is false and so is has_sclr, and a driven clear is
    // refused. A packed register in the same half would make has_sclr true.
    const bool has_sload = has_used && config.get_ale_config_value(ALE_SYNC_LOAD, half) == ALE_SLOAD;
    const bool has_sclr = (has_packed || has_sload) && config.get_ale_config_value(ALE_SYNC_CLEAR, half) == ALE_SCLR;
    const auto check = [&](DB_INPUT_PORT_TYPE port, bool is_taken, const char* needs) {
        const CDB_ATOM_ITERM* iterm = ff.get_input_term_by_type(port, 0);
        // Being tied to vcc is refused whatever the modes are, so this does not look at is_taken.
        if (iterm && iterm->is_vcc()) {
            json.fail(
                fmt::format("{} is tied to vcc, which no line of the LAB can carry: leave it out, or tie it to gnd",
                            describe_pin(ff, port)));
        }
        if (!is_taken && cdb_is_driven(iterm)) {
            json.fail(fmt::format("{} has a signal, which no register mode of its half takes; it needs {}",
                                  describe_pin(ff, port), needs));
        }
    };
    check(DB_IPORT_FF_SCLR, has_sclr,
          "\"sync_clear\" \"sclr\" there, and a register whose \"register_use\" is \"packed\", or \"used\" with "
          "\"sync_load\" \"sload\"");
    check(DB_IPORT_FF_SLOAD, has_sload,
          "\"sync_load\" \"sload\" there, and a register whose \"register_use\" is \"used\"");
}

// The text is compared by its characters, since two rules may hold equal text at different
// addresses. This overload and the next let one template serve the tables of both families.
bool is_same_value(const VRL_GEN_CONFIG_RULE& one, const VRL_GEN_CONFIG_RULE& other) {
    return std::string_view(one.m_value.get_text()) == other.m_value.get_text();
}

bool is_same_value(const VRL_CONV_KZ_LAB_RULE& one, const VRL_CONV_KZ_LAB_RULE& other) {
    return one.m_value == other.m_value;
}

// The rule of a LUT-mode row that an ALE takes when one half's mode is its only item: the mode that the half asks
// for. Feedback and registers choose among the variants of a mode, and are left out.
template <typename RULE>
const RULE* find_mode_of_half(const RULE* rules, const VRL_CONFIG_KZ_LAB& lab, int ale, int half, int mode) {
    // The other half's mode stays unset here, so it cannot influence which rule is found. The LAB
    // and the ALE number still feed the conditions.
    VRL_CONFIG_KZ_ALE alone;
    alone.set_config_value(ALE_LUT_MODE, half, mode);
    const VRL_LAB_INTERNAL_CONDITIONS conditions = compute_internal_conditions(&alone, &lab, ale);
    return VRL_GEN_FACTS(&alone, conditions, "shouldn't reach this point").find_rule(rules);
}

// The rules of the row of each family's table that sets an ALE's LUT mode.
const VRL_GEN_CONFIG_RULE* get_jw_lut_mode_rules() {
    // The table must keep a row whose name has this ending, because the result of the search is
    // used directly. The first such row is taken.
    return std::ranges::find_if(
               vrl_jw_lab_alm_conversion_table,
               [](const VRL_GEN_CONFIG_ATTRIBUTE& row) {
                   return std::string_view(row.m_attribute_name.get_text()).ends_with("__XLUT__LUT_MODE");
               })
        ->m_rules;
}

const VRL_CONV_KZ_LAB_RULE* get_kz_lut_mode_rules() {
    // The same precondition holds here: a row for B2B_ATTRIBUTE_LUT_MODE has to be in the table.
    return std::ranges::find(vrl_kz_lab_ale_conversion_table, B2B_ATTRIBUTE_LUT_MODE,
                             &VRL_CONV_KZ_LAB_ATTRIBUTE::m_attribute)
        ->m_rules;
}

template <typename RULE>
bool ask_for_one_mode(const RULE* rules, const VRL_CONFIG_KZ_LAB& lab, int ale, int top_mode, int bottom_mode) {
    const RULE* top = find_mode_of_half(rules, lab, ale, vrl_lab_rules::TOP, top_mode);
    const RULE* bottom = find_mode_of_half(rules, lab, ale, vrl_lab_rules::BOTTOM, bottom_mode);
    // A mode for which no rule is found counts as disagreement. The values of the rules are
    // compared, not their addresses, so two different rules that set the same value agree.
    return top && bottom && is_same_value(*top, *bottom);
}

// The positions where the two halves of the LAB begin and end, as the chain pass knows them.
constexpr int TOP_FIRST = VRL_LAB_ARITHMETIC_PARAM::TOP_FIRST;
constexpr int BOTTOM_FIRST = VRL_LAB_ARITHMETIC_PARAM::BOTTOM_FIRST;
constexpr int TOP_LAST = VRL_LAB_ARITHMETIC_PARAM::TOP_LAST;
constexpr int BOTTOM_LAST = VRL_LAB_ARITHMETIC_PARAM::BOTTOM_LAST;

// A position of a chain, by its LAB's offset from this one.
struct CHAIN_END {
    // Chains run towards lower LAB indices: a source in another LAB has offset 1, a destination in
    // another LAB has offset -1, and 0 stays in this LAB.
    int lab_offset;
    int z;
};

// Where the chain that enters position z may come from. The top half may take the bottom half's end past it.
std::vector<CHAIN_END> get_sources(int z) {
    // For LAB 5, a chain entering BOTTOM_FIRST comes from BOTTOM_LAST of LAB 6 or from TOP_LAST of
    // LAB 5 itself. Inside a half the only source is the position one half ALM before.
    switch (z) {
        case TOP_FIRST: return {{1, BOTTOM_LAST}, {1, TOP_LAST}};
        case BOTTOM_FIRST: return {{1, BOTTOM_LAST}, {0, TOP_LAST}};
        default: return {{0, z - KZ_CONFIG_BLOCKS_PER_HALF_ALM}};
    }
}

// This is the reverse of get_sources, and the two must change together. TOP_LAST of LAB 5 leads to
// BOTTOM_FIRST of LAB 5 or TOP_FIRST of LAB 4, and get_sources names TOP_LAST for both of those.
std::vector<CHAIN_END> get_destinations(int z) {
    switch (z) {
        case TOP_LAST: return {{0, BOTTOM_FIRST}, {-1, TOP_FIRST}};
        case BOTTOM_LAST: return {{-1, TOP_FIRST}, {-1, BOTTOM_FIRST}};
        default: return {{0, z + KZ_CONFIG_BLOCKS_PER_HALF_ALM}};
    }
}

std::string describe_ends(const std::vector<CHAIN_END>& ends, int lab) {
    std::vector<std::string> texts;
    texts.reserve(ends.size());
    for (const auto& [lab_offset, z] : ends) {
        // The doubled braces print as single ones, so the message shows ends in JSON form with
        // absolute LAB indices: offset 1 from LAB 5 reads as "lab": 6.
        texts.push_back(fmt::format("{{\"lab\": {}, \"z\": {}}}", lab + lab_offset, z));
    }
    return fmt::to_string(fmt::join(texts, " or "));
}

// One end of a chain at position z. An input may also be tied to ground where the LAB has a tie-off.
void check_chain_end(const JSON_VALUE& json, const VRL_CFG_LAB_CARRY_SIGNAL_INFO& signal, int lab, int z,
                     bool is_input) {
    const bool is_at_tie_off = z == TOP_FIRST || z == BOTTOM_FIRST;
    if (signal.is_vcc()) {
        json.fail("no chain is tied to vcc");
    }
    if (signal.m_is_gnd && !is_input) {
        json.fail("a chain leaves a position for another one, not for a level");
    }
    if (signal.m_is_gnd && !is_at_tie_off) {
        json.fail(
            fmt::format("a chain is tied off only where a half of the LAB begins, at z {} and {}; at z {} it "
                        "comes from {}",
                        TOP_FIRST, BOTTOM_FIRST, z, describe_ends(get_sources(z), lab)));
    }
    // A signal that names no other position has nothing to compare. Despite the name of the call,
    // the position may lie in this same LAB, as the ends with offset 0 show.
    if (!signal.is_connected_to_another_lab()) {
        return;
    }
    const std::vector<CHAIN_END> ends = is_input ? get_sources(z) : get_destinations(z);
    // LAB and position must match as a pair; the LAB of one end with the z of the other is not
    // legal.
    const bool is_legal = std::ranges::any_of(ends, [&](const CHAIN_END& end) {
        return signal.m_lab_index == lab + end.lab_offset && signal.m_z_location == end.z;
    });
    if (!is_legal) {
        json.fail(
            fmt::format("a chain at z {} {} {}", z, is_input ? "comes from" : "goes to", describe_ends(ends, lab)));
    }
}

void check_chain_half(const JSON_VALUE& json, const VRL_CFG_LAB_CARRY_SIGNALS& signals, int lab, int z) {
    const struct {
        const char* key;
        const VRL_CFG_LAB_CARRY_SIGNAL_INFO& signal;
        bool is_input;
    } ends[] = {
        {"carry_in", signals.m_carry_in, true},
        {"carry_out", signals.m_carry_out, false},
        {"share_in", signals.m_share_in, true},
        {"share_out", signals.m_share_out, false},
    };
    for (const auto& [key, signal, is_input] : ends) {
        // Only keys present in the JSON are checked, so that a complaint points at the entry that
        // caused it.
        if (const JSON_VALUE* end = json.find(key)) {
            check_chain_end(*end, signal, lab, z, is_input);
        }
    }
    // Both chains enter through the one tie-off of the half, which either ties or passes.
    const auto ties_one_of_two = [](const auto& tied, const auto& other) {
        // An input that is neither tied nor connected conflicts with nothing: a grounded carry_in
        // beside an unused share_in passes. The relation is one-sided, which is why it is asked
        // both ways below.
        return tied.m_is_gnd && other.is_connected_to_another_lab();
    };
    if (ties_one_of_two(signals.m_carry_in, signals.m_share_in) ||
        ties_one_of_two(signals.m_share_in, signals.m_carry_in)) {
        json.fail(fmt::format("at z {} the two chains share a tie-off: tie both to gnd, or neither", z));
    }
}

}  // namespace

void check_chains(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const VRL_CFG_LAB_CARRY_CHAIN_INFO& chains = lab.m_carry_chain_info;
    if (const JSON_VALUE* halves = ale_json.find("chains")) {
        for (int half = 0; half < std::ssize(halves->elements()); ++half) {
            if (const auto& signals = chains.m_signals[ale][half]) {
                // The position counts in configuration blocks from the start of the LAB: the
                // bottom half of ALE 2 is at two whole ALMs plus one half ALM. It must use the
                // same scale as TOP_FIRST and the other limits.
                check_chain_half(halves->elements()[half], *signals, chains.m_lab_index,
                                 ale * KZ_CONFIG_BLOCKS_PER_ALM + half * KZ_CONFIG_BLOCKS_PER_HALF_ALM);
            }
        }
    }
    // The bottom LUT of an ALE continues the chains of the top one.
    if (const CDB_ATOM_NODE* lut = lab.get_atom_in_fragment(ale, ALE_BOTTOM_LUT_FRAGMENT)) {
        for (const DB_INPUT_PORT_TYPE port : {DB_IPORT_CIN, DB_IPORT_LCELL_SHAREIN}) {
            const CDB_ATOM_ITERM* iterm = lut->get_input_term_by_type(port, 0);
            // This is checked even when the JSON has no "chains". A missing chain pin is fine;
            // only one tied to gnd is refused, and the complaint goes to the LUT's own entry, as
            // "fragments" is indexed by fragment number.
            if (iterm && iterm->is_gnd()) {
                ale_json.at("fragments")
                    .elements()[ALE_BOTTOM_LUT_FRAGMENT]
                    .fail(fmt::format("{} takes its chain from the top half of the ALE, and cannot have it tied to gnd",
                                      describe_pin(*lut, port)));
            }
        }
    }
}

void check_register_controls(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    for (int half = 0; half < std::ssize(ALE_LUT_FRAGMENTS); ++half) {
        for (const int fragment : ALE_REGISTER_FRAGMENTS[half]) {
            if (const CDB_ATOM_NODE* ff = lab.get_atom_in_fragment(ale, fragment)) {
                // Registers of one half are given the same clock and clear items, so they cannot
                // differ in them.
                check_register(ale_json, *ff, *lab.get_config_for_lcb(), config.get_ale_config_value(ALE_CLOCK, half),
                               config.get_ale_config_value(ALE_CLEAR, half));
            }
        }
    }
}

void check_sync_controls(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    for (int half = 0; half < std::ssize(ALE_LUT_FRAGMENTS); ++half) {
        for (const int fragment : ALE_REGISTER_FRAGMENTS[half]) {
            if (const CDB_ATOM_NODE* ff = lab.get_atom_in_fragment(ale, fragment)) {
                // The half goes along with the register because the modes that decide are those of
                // all registers in that half.
                check_sync_control(ale_json, *ff, config, half);
            }
        }
    }
}

void check_lut6_pins(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale, bool is_kz) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    for (int half = 0; half < std::ssize(ALE_LUT_FRAGMENTS); ++half) {
        const CDB_ATOM_NODE* lut = lab.get_atom_in_fragment(ale, ALE_LUT_FRAGMENTS[half]);
        // Halves in other LUT modes are passed over, as the range of lines tested by check_lut is
        // the one for a six-input LUT.
        if (lut && config.get_ale_config_value(ALE_LUT_MODE, half) == ALE_LUT6) {
            check_lut(ale_json, *lut, config, FIRST_LEIMS[half], is_kz);
        }
    }
}

void check_lut_modes(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale, bool is_kz) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    const int top = config.get_ale_config_value(ALE_LUT_MODE, vrl_lab_rules::TOP);
    const int bottom = config.get_ale_config_value(ALE_LUT_MODE, vrl_lab_rules::BOTTOM);
    // With one half unset there is no second mode to disagree with. Returning here also keeps
    // unset values out of the rule search and the message.
    if (top == LAB_ITEM_UNSET || bottom == LAB_ITEM_UNSET) {
        return;
    }
    // The two items need not be equal: different modes pass as long as the family's table turns
    // both into the same setting.
    const bool agree = is_kz ? ask_for_one_mode(get_kz_lut_mode_rules(), lab, ale, top, bottom)
                             : ask_for_one_mode(get_jw_lut_mode_rules(), lab, ale, top, bottom);
    if (!agree) {
        ale_json.at("items")
            .at("lut_mode")
            .fail(
                fmt::format("the halves of an ALE share one LUT mode, and \"{}\" in the top half asks for another than "
                            "\"{}\" in the bottom one",
                            config.get_value_name(top), config.get_value_name(bottom)));
    }
}
