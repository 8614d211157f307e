#include "shell/blocks/lab_checks.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_lutmask.h"

namespace {

// clang-format off
constexpr struct {
    int lut_fragment;
    int first_leim;             // of the six in a row that reach the LUT
    int register_fragments[2];  // those that take the half's clock and clear
} HALVES[] = {
    {ALE_TOP_LUT_FRAGMENT,    0, {1, 5}},
    {ALE_BOTTOM_LUT_FRAGMENT, 2, {2, 4}},
};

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
    for (const auto& [value, line] : CHOSEN_LINES) {
        if (lcb.get_config_value(item, sub_index) == value) {
            return line;
        }
    }
    return NOT_CONNECTED;
}

LCB_PORT_TYPE get_clock_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock) {
    switch (clock == LAB_ITEM_UNSET ? LAB_ITEM_UNSET : lcb.get_config_value(LCB_CLOCK_SOURCE, clock - ALE_CLOCK0)) {
        case LCB_CLOCK_A: return get_chosen_line(lcb, LCB_CLOCK_A_SOURCE);
        case LCB_CLOCK_B: return get_chosen_line(lcb, LCB_CLOCK_B_SOURCE);
        default: return NOT_CONNECTED;
    }
}

LCB_PORT_TYPE get_enable_line(const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock) {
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

void check_register(const JSON_VALUE& json, const CDB_ATOM_NODE& ff, const VRL_CONFIG_KZ_LAB_LCB& lcb, int clock,
                    int clear) {
    const auto is_routed = [&](DB_INPUT_PORT_TYPE port) {
        const CDB_ATOM_ITERM* iterm = ff.get_input_term_by_type(port, 0);
        return iterm && iterm->get_source();
    };
    const auto check = [&](DB_INPUT_PORT_TYPE port, LCB_PORT_TYPE line, const char* items) {
        if (!is_routed(port)) {
            return;
        }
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
    if (is_routed(DB_IPORT_CLK) && !(enable && enable->is_gnd())) {
        check(DB_IPORT_CLK, get_clock_line(lcb, clock), "clock, clock_source, and clock_a_source or clock_b_source");
        check(DB_IPORT_ENA, get_enable_line(lcb, clock), "clock, and enable to \"enabled\"");
    }
    check(DB_IPORT_ACLR, get_clear_line(lcb, clear), "clear and clear_source");
    check(DB_IPORT_FF_SYNC_CLEAR, get_chosen_line(lcb, LCB_SCLR_SOURCE), "sclr_source");
    check(DB_IPORT_FF_SYNC_LOAD, get_chosen_line(lcb, LCB_SLOAD_SOURCE), "sload_source");
}

void check_lut(const JSON_VALUE& json, const CDB_ATOM_NODE& lut, const VRL_CONFIG_KZ_ALE& config, int first_leim) {
    CDB_LUTMASK function;
    function.set_value(CDB_LUTMASK::NUM_INPUTS, lut.get_lut_mask());
    for (int pin = 0; pin < CDB_LUTMASK::NUM_INPUTS; ++pin) {
        const DB_INPUT_PORT_TYPE port{DB_IPORT_LCELL_DATAA + pin};
        const CDB_ATOM_ITERM* iterm = lut.get_input_term_by_type(port, 0);
        bool has_line = false;
        for (int leim = first_leim; iterm && leim < first_leim + CDB_LUTMASK::NUM_INPUTS; ++leim) {
            has_line |= config.get_leim_iterm(leim) == iterm;
        }
        if (!has_line && !function.is_independent_of(pin)) {
            json.fail(
                fmt::format("the mask depends on {}, which is on no line that reaches it", describe_pin(lut, port)));
        }
    }
}

}  // namespace

void check_register_controls(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    for (int half = 0; half < std::ssize(HALVES); ++half) {
        for (const int fragment : HALVES[half].register_fragments) {
            if (const CDB_ATOM_NODE* ff = lab.get_atom_in_fragment(ale, fragment)) {
                check_register(ale_json, *ff, *lab.get_config_for_lcb(), config.get_ale_config_value(ALE_CLOCK, half),
                               config.get_ale_config_value(ALE_CLEAR, half));
            }
        }
    }
}

void check_lut6_pins(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    for (int half = 0; half < std::ssize(HALVES); ++half) {
        const CDB_ATOM_NODE* lut = lab.get_atom_in_fragment(ale, HALVES[half].lut_fragment);
        if (lut && config.get_ale_config_value(ALE_LUT_MODE, half) == ALE_LUT6) {
            check_lut(ale_json, *lut, config, HALVES[half].first_leim);
        }
    }
}
