/*
 * Translates the terminals of a MAC atom to operand bus bits, pins and inverter numbers of the KZ
 * block. Where a bit lands depends on the mode, the pre-adder and the coefficients, so each port
 * has a list of rules with conditions. The port selects the list, the rules that fit give an
 * operand bus and bit, and OPERAND_BUSES turns these into a pin or an inverter number. Results
 * need no rules, just an offset for the mode.
 */
#include "db/vrl/dsp/vrl_kz_port_interface.h"

#include <algorithm>

namespace {

// Every mode is in one of these groups; a rule holds for a mask of them.
enum MODE_GROUP { M9X9 = 1, LIKE_18 = 2, LIKE_27 = 4, TRIPLE_FIRST = 8, TRIPLE_LATER = 16, NO_GROUP = 32 };

// What a rule asks of an option: that it is off, that it is on, or nothing.
enum NEED { NO, YES, ANY };

// A rule applies when the row covers the terminal's port and bit, the mode's group is in the mask,
// and both options fit.
struct INPUT_RULE {
    int mode_groups;
    NEED preadder;
    NEED coef;
    VRL_INPUT_MAP_ENTRY row;
};

// clang-format off
constexpr INPUT_RULE AX_RULES[] = {
    // modes      pre-adder  coef  logical                  bits   operand bus        bits
    {M9X9 | LIKE_27,    NO,  NO,  {DB_IPORT_AX,             9, 26, DSP_RTL_X0,         0, 17}},
    {TRIPLE_FIRST,      ANY, ANY, {DB_IPORT_AX,             7, 24, DSP_RTL_Y0,         0, 17}},
    {TRIPLE_LATER,      ANY, ANY, {DB_IPORT_AX,             0, 17, DSP_RTL_Y0,         0, 17}},
    {LIKE_27,           YES, ANY, {DB_IPORT_AX,             7, 24, DSP_RTL_Y0,         0, 17}},
    {LIKE_18,           NO,  NO,  {DB_IPORT_AX,             0, 17, DSP_RTL_X1,         0, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_AX,             0, 16, DSP_RTL_X1,         0, 16}},
    {M9X9,              ANY, ANY, {DB_IPORT_AX,             0,  8, DSP_RTL_X1,         0,  8}},
    {TRIPLE_FIRST,      ANY, ANY, {DB_IPORT_AX,             0,  6, DSP_RTL_Y1,         7, 13}},
    {LIKE_27,           NO,  ANY, {DB_IPORT_AX,             0,  8, DSP_RTL_Y1,         9, 17}},
    {LIKE_27,           YES, ANY, {DB_IPORT_AX,             0,  6, DSP_RTL_Y1,         7, 13}},
};
// The pre-adder moves ay to another bus in the 27x27 modes: bit 10 is bit 1 of y0 without it, at
// pin 74, but bit 3 of x1 with it, at pin 21.
constexpr INPUT_RULE AY_RULES[] = {
    {M9X9 | LIKE_27,    NO,  ANY, {DB_IPORT_AY,             9, 26, DSP_RTL_Y0,         0, 17}},
    {TRIPLE_FIRST,      ANY, ANY, {DB_IPORT_AY,             7, 24, DSP_RTL_X1,         0, 17}},
    {TRIPLE_LATER,      ANY, ANY, {DB_IPORT_AY,             0, 17, DSP_RTL_X1,         0, 17}},
    {LIKE_27,           YES, ANY, {DB_IPORT_AY,             7, 24, DSP_RTL_X1,         0, 17}},
    {LIKE_18,           NO,  ANY, {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,         0, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_AY,             0, 16, DSP_RTL_Y1,         0, 16}},
    {M9X9,              ANY, ANY, {DB_IPORT_AY,             0,  8, DSP_RTL_Y1,         0,  8}},
    {TRIPLE_FIRST,      ANY, ANY, {DB_IPORT_AY,             0,  6, DSP_RTL_Y1,         0,  6}},
    {LIKE_27,           NO,  ANY, {DB_IPORT_AY,             0,  8, DSP_RTL_Y1,         0,  8}},
    {LIKE_27,           YES, ANY, {DB_IPORT_AY,             0,  6, DSP_RTL_Y1,         0,  6}},
};
// In 9x9 mode bx shares x1 with the low nine bits of ax, which lie below it. There is no rule for
// the 27x27 or triple modes, so bx is reported as illegal in them.
constexpr INPUT_RULE BX_RULES[] = {
    {LIKE_18,           NO,  NO,  {DB_IPORT_BX,             0, 17, DSP_RTL_X0,         0, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_BX,             0, 16, DSP_RTL_X0,         0, 16}},
    {M9X9,              ANY, ANY, {DB_IPORT_BX,             0,  8, DSP_RTL_X1,         9, 17}},
};
// With the pre-adder, by has 17 bits, and bit 17 of y0 goes to the coefficient select.
constexpr INPUT_RULE BY_RULES[] = {
    {LIKE_18,           NO,  ANY, {DB_IPORT_BY,             0, 17, DSP_RTL_Y0,         0, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_BY,             0, 16, DSP_RTL_Y0,         0, 16}},
    {M9X9,              ANY, ANY, {DB_IPORT_BY,             0,  8, DSP_RTL_Y1,         9, 17}},
};
// In a 27x27 mode with the pre-adder, y1 is shared by the low ends of three ports: ay has bits 0
// to 6, ax 7 to 13 and az 14 to 17. Without coefficients the rest of az goes to x0, so that bit 4
// is bit 0 there.
constexpr INPUT_RULE AZ_RULES[] = {
    {TRIPLE_FIRST,      ANY, ANY, {DB_IPORT_AZ,             0, 17, DSP_RTL_X0,         0, 17}},
    {TRIPLE_LATER,      ANY, ANY, {DB_IPORT_AZ,             7, 24, DSP_RTL_X0,         0, 17}},
    {LIKE_27,           YES, NO,  {DB_IPORT_AZ,             4, 21, DSP_RTL_X0,         0, 17}},
    {TRIPLE_LATER,      ANY, ANY, {DB_IPORT_AZ,             0,  6, DSP_RTL_Y1,        11, 17}},
    {LIKE_27,           YES, ANY, {DB_IPORT_AZ,             0,  3, DSP_RTL_Y1,        14, 17}},
};
// In the 18x18 modes with the pre-adder, the two lower bits lie apart: bit 1 on top of x1 and bit
// 0 on top of y1, which ax and ay leave free there. The mask ~LIKE_27 stands for every group but
// LIKE_27, so exactly one of the two rows for bit 2 fits any mode.
constexpr INPUT_RULE COEF_SELECT_A_RULES[] = {
    {LIKE_27,           ANY, YES, {DB_IPORT_COEF_SELECT_A,  0,  1, DSP_RTL_X0,        16, 17}},
    {LIKE_18,           NO,  YES, {DB_IPORT_COEF_SELECT_A,  0,  1, DSP_RTL_X1,        16, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_COEF_SELECT_A,  1,  1, DSP_RTL_X1,        17, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_COEF_SELECT_A,  0,  0, DSP_RTL_Y1,        17, 17}},
    {LIKE_27,           ANY, ANY, {DB_IPORT_COEF_SELECT_A,  2,  2, DSP_RTL_COEF_BANK,  1,  1}},
    {~LIKE_27,          ANY, ANY, {DB_IPORT_COEF_SELECT_A,  2,  2, DSP_RTL_COEF_BANK,  0,  0}},
};
// Has no rule for bits 0 and 1 in the 27x27 modes; only bit 2 has a place there.
constexpr INPUT_RULE COEF_SELECT_B_RULES[] = {
    {LIKE_18,           NO,  YES, {DB_IPORT_COEF_SELECT_B,  0,  1, DSP_RTL_X0,        16, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_COEF_SELECT_B,  1,  1, DSP_RTL_X0,        17, 17}},
    {LIKE_18,           YES, ANY, {DB_IPORT_COEF_SELECT_B,  0,  0, DSP_RTL_Y0,        17, 17}},
    {LIKE_27,           ANY, ANY, {DB_IPORT_COEF_SELECT_B,  2,  2, DSP_RTL_COEF_BANK,  0,  0}},
    {~LIKE_27,          ANY, ANY, {DB_IPORT_COEF_SELECT_B,  2,  2, DSP_RTL_COEF_BANK,  1,  1}},
};
// find_rules knows a list by the port of its first row, so a list must not be empty or mix ports.
constexpr std::span<const INPUT_RULE> RULES_BY_PORT[] = {
    AX_RULES, AY_RULES, BX_RULES, BY_RULES, AZ_RULES, COEF_SELECT_A_RULES, COEF_SELECT_B_RULES,
};

constexpr VRL_INPUT_MAP_ENTRY SCAN_IN_18X18[]          = {{DB_IPORT_SCAN_IN, 0, 17, DSP_RTL_Y1, 0, 17}};
// Stops at bit 16, just as ay does in the 18x18 modes with the pre-adder.
constexpr VRL_INPUT_MAP_ENTRY SCAN_IN_18X18_PREADDER[] = {{DB_IPORT_SCAN_IN, 0, 16, DSP_RTL_Y1, 0, 16}};

struct OPERAND_BUS {
    // With a step of -1 the pins run against the bits: bit 0 of x0 is pin 57 and bit 17 is pin 40.
    int get_pin(int bit) const { return first_pin + pin_step * bit; }

    DB_INPUT_PORT_TYPE type;
    int first_pin;
    int pin_step;
    int first_leim_index;
};

// The four operand buses have 18 inverters each, numbered 0 to 71, which is the
// data_inverter_count of the KZ tables.
constexpr OPERAND_BUS OPERAND_BUSES[] = {
    // bus              pins    first inverter
    {DSP_RTL_X0,        57, -1, 54},
    {DSP_RTL_Y0,        75, -1, 36},
    {DSP_RTL_X1,        18, +1, 18},
    {DSP_RTL_Y1,         0, +1,  0},
    {DSP_RTL_COEF_BANK, 36, +1, VRL_DSP_NO_PIN},  // inverted like a control input, by attributes of its own
};
// clang-format on

// Where the logical results begin among the physical result's bits.
constexpr int RESULT_A_IN_25X25_TRIPLE = 10;
constexpr int RESULT_B_IN_SHORT_PAIR = 32;
// The two blocks of a split mode place result_b differently: its bit 2 is physical bit 48 in the
// first and 20 in the second.
constexpr int RESULT_B_IN_FIRST_OF_SPLIT = 46;
constexpr int RESULT_B_IN_SECOND_OF_SPLIT = 18;

constexpr const char* UNSUPPORTED_PORT = "Unsupported port type!\n";

// The 9x9 and triple modes are tested before the size class, because they have rules of their own.
// The blocks of a triple mode after the first share one group.
MODE_GROUP get_mode_group(const VRL_DSP_MODE& mode) {
    if (mode.basic_mode == CDB_MAC_MODE_9X9) {
        return M9X9;
    }
    if (mode.basic_mode == CDB_MAC_MODE_25X25_TRIPLE) {
        return mode.sub_location == 0 ? TRIPLE_FIRST : TRIPLE_LATER;
    }
    switch (mode.mode_class.like) {
        case VRL_DSP_SIZE::M18X18: return LIKE_18;
        case VRL_DSP_SIZE::M27X27: return LIKE_27;
        // This group meets only the ~LIKE_27 rules, so any data input other than bit 2 of a
        // coefficient select is reported as illegal.
        default: return NO_GROUP;
    }
}

// Empty for a port that is no data input.
std::span<const INPUT_RULE> find_rules(DB_INPUT_PORT_TYPE type) {
    // Reads the first row of each list to see which port the list is for.
    const auto* rules = std::ranges::find(RULES_BY_PORT, type, [](auto of_port) { return of_port[0].row.l_port_type; });
    return rules == std::end(RULES_BY_PORT) ? std::span<const INPUT_RULE>() : *rules;
}

bool meets(NEED need, bool is_used) {
    // NO fits an unused option and YES a used one, since the use is compared with whether it is
    // required.
    return need == ANY || is_used == (need == YES);
}

const OPERAND_BUS& find_bus(DB_INPUT_PORT_TYPE type) {
    const OPERAND_BUS* bus = std::ranges::find(OPERAND_BUSES, type, &OPERAND_BUS::type);
    VRL_CHECK(bus != std::end(OPERAND_BUSES), UNSUPPORTED_PORT);
    return *bus;
}

}  // namespace

// Follows from the rule lists: a port that gets a list becomes a data input. Both coefficient
// selects count with all their bits.
bool vrl_kz_dsp_is_data_input(DB_INPUT_PORT_TYPE type) {
    return !find_rules(type).empty();
}

bool vrl_kz_dsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode) {
    vrl_dsp_check_is_on_mac(iterm);
    const auto rules = find_rules(iterm.get_any_usage_as());
    // A terminal that is no data input is left to the caller, with rtl_port untouched.
    if (rules.empty()) {
        return false;
    }
    const MODE_GROUP group = get_mode_group(mode);
    bool found = false;
    // The loop does not stop at a match, so no two rules may fit the same bit in the same mode;
    // the lists keep them apart by group and options.
    for (const INPUT_RULE& rule : rules) {
        if (rule.row.covers(iterm) && (rule.mode_groups & group) != 0 && meets(rule.preadder, mode.is_preadder_mode) &&
            meets(rule.coef, mode.is_coef_mode)) {
            vrl_dsp_place_physical_port(&found, rule.row, iterm, rtl_port);
        }
    }
    // The port is a data input but the mode has no place for this bit, as with bx in 27x27 mode.
    if (!found) {
        vrl_dsp_report_illegal_iterm(iterm);
    }
    return true;
}

bool vrl_kz_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode) {
    // Both maps have one row and thus the same array type, which lets the conditional do without a
    // conversion; maps of different lengths would need one.
    return vrl_dsp_map_scan_in_port(iterm, rtl_port, mode,
                                    mode.is_preadder_mode ? SCAN_IN_18X18_PREADDER : SCAN_IN_18X18);
}

int vrl_kz_iterm_to_physical_pin(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) {
    VRL_PORT rtl_port;
    // rtl_port is read only after the mapping has succeeded and filled it.
    return vrl_kz_dsp_map_input_port(iterm, &rtl_port, mode)
               ? find_bus(rtl_port.get_db_input_port_type()).get_pin(rtl_port.get_bus_num())
               : VRL_DSP_NO_PIN;
}

int vrl_kz_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) {
    const int bit = oterm.get_literal_index();
    if (oterm.is_used_as(DB_OPORT_RESULT_A)) {
        // Bit 0 of result_a in the triple mode is physical bit 10; in the other modes the bit
        // stays as it is.
        return mode.basic_mode == CDB_MAC_MODE_25X25_TRIPLE ? RESULT_A_IN_25X25_TRIPLE + bit : bit;
    }
    if (!oterm.is_used_as(DB_OPORT_RESULT_B)) {
        return VRL_DSP_NO_PIN;
    }
    // Only the short pair and the two blocks of the split mode get past this test, and the offsets
    // below rely on that.
    if (!vrl_kz_dsp_has_result_b(mode)) {
        vrl_dsp_report_illegal_oterm(oterm);
    }
    if (mode.basic_mode == CDB_MAC_MODE_18X18_SHORT_PAIR) {
        return RESULT_B_IN_SHORT_PAIR + bit;
    }
    // A sub-location other than 0 can only be 1 here.
    return (mode.sub_location == 0 ? RESULT_B_IN_FIRST_OF_SPLIT : RESULT_B_IN_SECOND_OF_SPLIT) + bit;
}

// CDB_MAC_MODE_18X18_PAIR does not count as a mode with result_b in this block.
bool vrl_kz_dsp_has_result_b(const VRL_DSP_MODE& mode) {
    return mode.basic_mode == CDB_MAC_MODE_18X18_SHORT_PAIR ||
           (mode.basic_mode == CDB_MAC_MODE_18X18_SPLIT && (mode.sub_location == 0 || mode.sub_location == 1));
}

int vrl_kz_dsp_data_leim_index(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) {
    VRL_PORT rtl_port;
    if (!vrl_kz_dsp_map_input_port(iterm, &rtl_port, mode)) {
        return VRL_DSP_NO_PIN;
    }
    const int first = find_bus(rtl_port.get_db_input_port_type()).first_leim_index;
    // The coefficient bank bus has no data inverters, so the bit must not be added to
    // VRL_DSP_NO_PIN. On the others it is: bit 0 of x0 is inverter 54.
    return first == VRL_DSP_NO_PIN ? VRL_DSP_NO_PIN : first + rtl_port.get_bus_num();
}

void vrl_kz_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus, DB_INPUT_PORT_TYPE* out_type, int* out_bus) {
    // Has to be refused by name, as find_bus would find the bus and give pin 36 or 37.
    VRL_CHECK(type != DSP_RTL_COEF_BANK, UNSUPPORTED_PORT);  // only the input rules know this bus
    // Scan and chain inputs are ports of their own and keep type and bit; find_bus is not asked
    // about them, since it would fail its check.
    const bool is_own_pin = type == DSP_IPORT_SCAN || type == DSP_IPORT_CHAIN64 || type == KZ_DSP_IPORT_CHAIN56;
    *out_bus = is_own_pin ? bus : find_bus(type).get_pin(bus);
    *out_type = is_own_pin ? type : KZ_DSP_IPORT_LEIM;
}
