/*
 * Describes the JW DSP block to the shared translator: tables of its ports, inverters, bypasses
 * and clock selects, and the few steps that are its own. The base class does the walking and calls
 * back for the mode value, the accumulator and a failed clock select. Both mode lookups read one
 * table, so a new row serves the two at once.
 */
#include "db/vrl/dsp/vrl_jowell_dsp_param.h"

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/dsp/vrl_jowell_port_interface.h"

namespace {

using TABLES = VRL_DSP_FAMILY_TABLES;

// A mode without sub-locations accepts only 0. Values need not be unique: systolic and chained
// both give 3.
struct MODE_VALUE {
    CDB_MAC_MODE_ENUM mode;
    bool has_sub_locations;
    int value;
};

// clang-format off
constexpr MODE_VALUE MODE_VALUES[] = {
    // mode                       sub-locations  value
    {CDB_MAC_MODE_9X9,            false,         0},
    {CDB_MAC_MODE_18X18_PAIR,     false,         1},
    {CDB_MAC_MODE_18X18_SUM,      false,         4},
    {CDB_MAC_MODE_18X18_SYSTOLIC, true,          3},
    {CDB_MAC_MODE_18X18_CHAIN,    true,          3},
    {CDB_MAC_MODE_27X27,          false,         2},
};

constexpr TABLES::DATA_PORT DATA_PORTS[] = {
    {DB_IPORT_AX, 27}, {DB_IPORT_AY, 27}, {DB_IPORT_AZ, 26},
    {DB_IPORT_BX, 18}, {DB_IPORT_BY, 19}, {DB_IPORT_BZ, 18},
    {DB_IPORT_COEF_SELECT_A, 3}, {DB_IPORT_COEF_SELECT_B, 3},
};

// An atom without a subtract terminal still has this inverter set, to invert.
constexpr TABLES::CONTROL_INVERTER CONTROL_INVERTERS[] = {
    {DB_IPORT_SUBTRACT, 0, TABLES::INVERT, JW_DSP_SUBTRACT_INV},
};

// Each z register follows the y of its side.
constexpr TABLES::BYPASS BYPASSES[] = {
    {DSP_BYPASS_X0,         DS_DSP_X0_REG},
    {DSP_BYPASS_Y0,         DS_DSP_Y0_REG},
    {DSP_BYPASS_Y0,         JW_DSP_Z0_REG},
    {DSP_BYPASS_X1,         DS_DSP_X1_REG},
    {DSP_BYPASS_Y1,         JW_DSP_Y1_REG},
    {DSP_BYPASS_Y1,         JW_DSP_Z1_REG},
    {DSP_BYPASS_ACCUMULATE, DS_DSP_ACCUMULATE_REG},
    {DSP_BYPASS_SUBTRACT,   JW_DSP_SUBTRACT_REG},
    {DSP_BYPASS_LOAD_CONST, DS_DSP_LOAD_CONST_REG},
    {DSP_BYPASS_NEGATE,     DS_DSP_NEGATE_REG},
    {DSP_BYPASS_OUTPUT,     DS_DSP_OUTPUT_REG},
};

// Each bank has one row, and z has none of its own, whereas a y bypass above sets both the y and
// the z attribute.
constexpr TABLES::CLK_SELECT CLK_SELECTS[] = {
    {DSP_BANK_X0,      DS_DSP_X0_CLK},
    {DSP_BANK_Y0,      JW_DSP_Y0_CLK},
    {DSP_BANK_X1,      DS_DSP_X1_CLK},
    {DSP_BANK_Y1,      JW_DSP_Y1_CLK},
    {DSP_BANK_CONTROL, DS_DSP_CONTROL_CLK},
    {DSP_BANK_OUTPUT,  DS_DSP_OUTPUT_CLK},
};
// clang-format on

constexpr TABLES JW_TABLES{
    .atom_type = CDB_ATOM_JW_DSP,
    .family = DEV_FAMILY_JOWELLV,
    .data_inverter_count = 108,
    .get_data_leim_index = vrl_jw_dsp_data_leim_index,
    .data_ports = DATA_PORTS,
    .own_control_inverters = CONTROL_INVERTERS,
    .bypasses = BYPASSES,
    .clk_selects = CLK_SELECTS,
};

}  // namespace

// The base keeps a reference, not a copy, so the tables must outlive the translator; being static,
// they do.
VRL_JW_DSP_PARAM_TRANSLATOR::VRL_JW_DSP_PARAM_TRANSLATOR() : VRL_DSP_PARAM_TRANSLATOR(JW_TABLES) {}

// Gives 1 for 27X27 and ANY_SUB_LOCATION for 18X18_CHAIN. 18X18_CHAIN_ALT has no row, so it gives
// none; `get_mode_value` stops for such a mode instead.
std::optional<int> VRL_JW_DSP_PARAM_TRANSLATOR::find_sub_location_count(CDB_MAC_MODE_ENUM mode) {
    const MODE_VALUE* row = std::ranges::find(MODE_VALUES, mode, &MODE_VALUE::mode);
    if (row == std::end(MODE_VALUES)) {
        return std::nullopt;
    }
    return row->has_sub_locations ? ANY_SUB_LOCATION : 1;
}

int VRL_JW_DSP_PARAM_TRANSLATOR::get_mode_value(const VRL_DSP_MODE& mode) const {
    const MODE_VALUE* row = std::ranges::find(MODE_VALUES, mode.basic_mode, &MODE_VALUE::mode);
    // Has to precede the next check, which reads the row.
    VRL_CHECK(row != std::end(MODE_VALUES), INVALID_MODE);
    VRL_CHECK(row->has_sub_locations || mode.sub_location == 0, "mode_sub_location == 0");
    return row->value;
}

void VRL_JW_DSP_PARAM_TRANSLATOR::translate_accumulator_parameters(const BLOCK& block) {
    // The shared accumulator attributes are set first; the override adds one more and does not
    // replace them.
    VRL_DSP_PARAM_TRANSLATOR::translate_accumulator_parameters(block);
    set_and_record(block, JW_DSP_ACCUMULATOR_INPUT, read_bool(block.logical, CGA_MAC_ACCUMULATOR_INPUT, FAILED_ACCESS));
}

// Only writes the clock's number to the debug output; the base version does nothing.
void VRL_JW_DSP_PARAM_TRANSLATOR::explain_failed_clk_select(CDB_MAC_CLK_ENUM clock) const {
    vrl_debug_message("fail on clock %d\n", clock);
}
