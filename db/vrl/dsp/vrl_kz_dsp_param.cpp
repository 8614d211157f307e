/*
 * Supplies what is particular to the KZ block when a logical MAC atom is turned into a physical
 * one. The base class is given constant tables of data ports, inverters, register bypasses and
 * clock selects, and does the translation in translate. The code here adds the value of the mode
 * attribute, which depends on the mode and the block's sub-location, and then sets the high speed
 * bias on the finished atom.
 */
#include "db/vrl/dsp/vrl_kz_dsp_param.h"

#include "db/vrl/dsp/vrl_kz_port_interface.h"

namespace {

using TABLES = VRL_DSP_FAMILY_TABLES;

// The blocks of a large mode have consecutive values.
struct MODE_VALUE {
    // The attribute value is first_value plus the sub-location, so a row takes up as many values
    // as it has sub_locations.
    CDB_MAC_MODE_ENUM mode;
    int sub_locations;
    int first_value;
};

// Used by a chain whose pre-adder is on while coefficients are off; the other chains keep the
// value 9 of their row.
constexpr int CHAIN_WITH_PREADDER_ON_INPUTS = 10;

// clang-format off
constexpr MODE_VALUE MODE_VALUES[] = {
    // mode                         blocks  value
    {CDB_MAC_MODE_9X9,              1,       5},
    {CDB_MAC_MODE_18X18_SPLIT,      2,      11},
    {CDB_MAC_MODE_18X18_PAIR,       1,       6},
    {CDB_MAC_MODE_18X18_SHORT_PAIR, 1,       7},
    {CDB_MAC_MODE_18X18_SUM,        1,       4},
    {CDB_MAC_MODE_18X18_SYSTOLIC,   1,       9},
    {CDB_MAC_MODE_18X18_DOUBLE_SUM, 2,      13},
    {CDB_MAC_MODE_18X18_CHAIN,      1,       9},  // or CHAIN_WITH_PREADDER_ON_INPUTS
    {CDB_MAC_MODE_25X25_TRIPLE,     3,      19},
    {CDB_MAC_MODE_27X27,            1,       2},
    {CDB_MAC_MODE_27X27_DOUBLE,     2,      15},
    {CDB_MAC_MODE_18X18_DOUBLE,     2,      17},
    {CDB_MAC_MODE_18X18_DOUBLE_ALT, 2,      22},
    {CDB_MAC_MODE_18X18_CHAIN_ALT,  1,       8},
};

// The widths follow the input rules of the port interface: ax reaches bit 26 and az bit 24. The
// coefficient selects count two bits, as their bit 2 is inverted through CONTROL_INVERTERS.
constexpr TABLES::DATA_PORT DATA_PORTS[] = {
    {DB_IPORT_AX, 27}, {DB_IPORT_AY, 27}, {DB_IPORT_BX, 18}, {DB_IPORT_BY, 18}, {DB_IPORT_AZ, 25},
    {DB_IPORT_COEF_SELECT_A, 2}, {DB_IPORT_COEF_SELECT_B, 2},
};

constexpr TABLES::CONTROL_INVERTER CONTROL_INVERTERS[] = {
    {DB_IPORT_COEF_SELECT_A, 2, TABLES::INVERT, KZ_DSP_COEF_BANK0_INV},
    {DB_IPORT_COEF_SELECT_B, 2, TABLES::INVERT, KZ_DSP_COEF_BANK1_INV},
    {DB_IPORT_SUBTRACT,      0, TABLES::INVERT, KZ_DSP_SUBTRACT_INV},
};

// y1 is the one bus in two parts; in 27x27 mode it carries low bits of both ay and ax.
constexpr TABLES::BYPASS BYPASSES[] = {
    {DSP_BYPASS_X0,         DS_DSP_X0_REG},
    {DSP_BYPASS_Y0,         DS_DSP_Y0_REG},
    {DSP_BYPASS_X1,         DS_DSP_X1_REG},
    {DSP_BYPASS_Y1_HIGH,    KZ_DSP_Y1_HIGH_REG},
    {DSP_BYPASS_Y1_LOW,     KZ_DSP_Y1_LOW_REG},
    {DSP_BYPASS_ACCUMULATE, DS_DSP_ACCUMULATE_REG},
    {DSP_BYPASS_LOAD_CONST, DS_DSP_LOAD_CONST_REG},
    {DSP_BYPASS_SUBTRACT,   KZ_DSP_SUBTRACT_REG},
    {DSP_BYPASS_NEGATE,     DS_DSP_NEGATE_REG},
    {DSP_BYPASS_OUTPUT,     DS_DSP_OUTPUT_REG},
};

// The control inputs have a bypass each but share one clock select.
constexpr TABLES::CLK_SELECT CLK_SELECTS[] = {
    {DSP_BANK_X0,      DS_DSP_X0_CLK},
    {DSP_BANK_Y0,      KZ_DSP_Y0_CLK},
    {DSP_BANK_X1,      DS_DSP_X1_CLK},
    {DSP_BANK_Y1_HIGH, KZ_DSP_Y1_HIGH_CLK},
    {DSP_BANK_Y1_LOW,  KZ_DSP_Y1_LOW_CLK},
    {DSP_BANK_CONTROL, DS_DSP_CONTROL_CLK},
    {DSP_BANK_OUTPUT,  DS_DSP_OUTPUT_CLK},
};
// clang-format on

constexpr TABLES KZ_TABLES{
    .atom_type = CDB_ATOM_KZ_DSP,
    .family = DEV_FAMILY_KAZMERV_B,
    .data_inverter_count = 72,
    .get_data_leim_index = vrl_kz_dsp_data_leim_index,
    .data_ports = DATA_PORTS,
    .own_control_inverters = CONTROL_INVERTERS,
    .bypasses = BYPASSES,
    .clk_selects = CLK_SELECTS,
};

}  // namespace

// KZ_TABLES has static storage and so outlives every translator.
VRL_KZ_DSP_PARAM_TRANSLATOR::VRL_KZ_DSP_PARAM_TRANSLATOR() : VRL_DSP_PARAM_TRANSLATOR(KZ_TABLES) {}

// An unknown mode gives an empty result here, while get_mode_value treats it as an error, so
// callers can ask first.
std::optional<int> VRL_KZ_DSP_PARAM_TRANSLATOR::find_sub_location_count(CDB_MAC_MODE_ENUM mode) {
    const MODE_VALUE* row = std::ranges::find(MODE_VALUES, mode, &MODE_VALUE::mode);
    return row == std::end(MODE_VALUES) ? std::nullopt : std::optional(row->sub_locations);
}

std::unique_ptr<CDB_ATOM_NODE> VRL_KZ_DSP_PARAM_TRANSLATOR::convert_logical_atom_to_physical_atom(
    const CDB_ATOM_NODE* logical) {
    std::unique_ptr<CDB_ATOM_NODE> physical = translate(logical, nullptr);
    // Needs the physical atom, so it can only follow translate.
    translate_high_speed_bias(physical.get());
    return physical;
}

int VRL_KZ_DSP_PARAM_TRANSLATOR::get_mode_value(const VRL_DSP_MODE& mode) const {
    const MODE_VALUE* row = std::ranges::find(MODE_VALUES, mode.basic_mode, &MODE_VALUE::mode);
    VRL_CHECK(row != std::end(MODE_VALUES), INVALID_MODE);
    // A sub-location past the last block would run into the values of another mode: 3 in the 25x25
    // triple mode would give 22, the first value of CDB_MAC_MODE_18X18_DOUBLE_ALT.
    VRL_CHECK(mode.sub_location < row->sub_locations,
              row->sub_locations == 1 ? "mode_sub_location == 0" : "invalid DSP mode_sub_location on logical atom");
    // The sub-location can be left out of this value, since the check above has held it to the
    // single block of a chain.
    if (mode.basic_mode == CDB_MAC_MODE_18X18_CHAIN && mode.is_preadder_mode && !mode.is_coef_mode) {
        return CHAIN_WITH_PREADDER_ON_INPUTS;
    }
    // The last block of the 25x25 triple mode, at sub-location 2, gets 19 + 2 = 21.
    return row->first_value + mode.sub_location;
}

void VRL_KZ_DSP_PARAM_TRANSLATOR::translate_high_speed_bias(CDB_ATOM_NODE* physical) {
    // The call stands outside the assertion, so the attribute is set whether or not assertions are
    // compiled in.
    const bool status = m_cga_interface->set_enum_data(physical, KZ_DSP_HIGH_SPEED_BIAS, true);
    VRL_ASSERT(status);
}
