/*
 * Translates the terminals of a MAC atom to operand bus bits, pins and inverter numbers by table
 * lookup. For an input, the mode picks one map, the map turns the logical port and bit into an
 * operand bus and bit, and OPERAND_BUSES turns these into a side with a pin, or into an inverter
 * number. For a result, the logical bit is first moved to its place in the 74-bit physical result,
 * and RESULT_SLICES then gives side and pin. The tables are constant and no state is kept between
 * calls.
 */
#include "db/vrl/dsp/vrl_jowell_port_interface.h"

#include <algorithm>

namespace {

// The values from 0 up are indices into vrl_jowellv_dsp_input_maps, so a new mode needs its record
// at the same position there.
enum JOWELLV_DSP_MODE {
    JOWELLV_DSP_MODE_UNDEFINED = -1,
    JOWELLV_DSP_MODE_9X9,
    JOWELLV_DSP_MODE_18X18,
    JOWELLV_DSP_MODE_18X18_COEF,
    JOWELLV_DSP_MODE_18X18_COEF_PREADDER,
    JOWELLV_DSP_MODE_18X18_PREADDER,
    JOWELLV_DSP_MODE_27X27,
    JOWELLV_DSP_MODE_27X27_COEF,
    JOWELLV_DSP_MODE_27X27_PREADDER,
    JOWELLV_DSP_MODE_27X27_COEF_PREADDER,
};

struct VRL_INPUT_MAP_RECORD {
    JOWELLV_DSP_MODE mode;
    VRL_INPUT_MAP logical_to_physical;
};

// clang-format off
constexpr VRL_INPUT_MAP_ENTRY MAP_9X9[] = {
    // logical               bits    operand bus bits
    {DB_IPORT_AX,             0,  8, DSP_RTL_X1,  0,  8},
    {DB_IPORT_AY,             0,  8, DSP_RTL_Y1,  0,  8},
    {DB_IPORT_BX,             0,  8, DSP_RTL_X1,  9, 17},
    {DB_IPORT_BY,             0,  8, DSP_RTL_Y1,  9, 17},
    {DB_IPORT_BY,             9,  9, JW_MAP_Z0,  17, 17},  // the only 9x9 operand with a tenth bit
    {DB_IPORT_AX,             9, 17, DSP_RTL_X0,  0,  8},
    {DB_IPORT_AY,             9, 17, DSP_RTL_Y0,  0,  8},
    {DB_IPORT_AX,            18, 26, DSP_RTL_X0,  9, 17},
    {DB_IPORT_AY,            18, 26, DSP_RTL_Y0,  9, 17},
};
// An 18-bit bus has no room for bit 18 of ay and by, so it travels on the top bit of the z bus of
// the same side. Bit 18 of ay thus becomes bit 17 of z1, which is pin 36 of side 1.
constexpr VRL_INPUT_MAP_ENTRY MAP_18X18[] = {
    {DB_IPORT_AX,             0, 17, DSP_RTL_X1,  0, 17},
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AY,            18, 18, JW_MAP_Z1,  17, 17},
    {DB_IPORT_BX,             0, 17, DSP_RTL_X0,  0, 17},
    {DB_IPORT_BY,             0, 17, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_BY,            18, 18, JW_MAP_Z0,  17, 17},
};
// ax and bx have no rows, since the coefficients take their place; the three select bits use the
// top of the x buses instead.
constexpr VRL_INPUT_MAP_ENTRY MAP_18X18_COEF[] = {
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AY,            18, 18, JW_MAP_Z1,  17, 17},
    {DB_IPORT_BY,             0, 17, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_BY,            18, 18, JW_MAP_Z0,  17, 17},
    {DB_IPORT_COEF_SELECT_A,  0,  2, DSP_RTL_X1, 15, 17},
    {DB_IPORT_COEF_SELECT_B,  0,  2, DSP_RTL_X0, 15, 17},
};
// az and bz fill the z buses here, so ay and by end at bit 17.
constexpr VRL_INPUT_MAP_ENTRY MAP_18X18_COEF_PREADDER[] = {
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AZ,             0, 17, JW_MAP_Z1,   0, 17},
    {DB_IPORT_BY,             0, 17, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_BZ,             0, 17, JW_MAP_Z0,   0, 17},
    {DB_IPORT_COEF_SELECT_A,  0,  2, DSP_RTL_X1, 15, 17},
    {DB_IPORT_COEF_SELECT_B,  0,  2, DSP_RTL_X0, 15, 17},
};
constexpr VRL_INPUT_MAP_ENTRY MAP_18X18_PREADDER[] = {
    {DB_IPORT_BX,             0, 17, DSP_RTL_X0,  0, 17},
    {DB_IPORT_BY,             0, 17, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_BZ,             0, 17, JW_MAP_Z0,   0, 17},
    {DB_IPORT_AX,             0, 17, DSP_RTL_X1,  0, 17},
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AZ,             0, 17, JW_MAP_Z1,   0, 17},
};
// Side 0 takes the upper 18 bits of each operand and side 1 the lower nine: bit 9 of ax is bit 0
// of x0, and bit 8 is bit 8 of x1.
constexpr VRL_INPUT_MAP_ENTRY MAP_27X27[] = {
    {DB_IPORT_AX,             9, 26, DSP_RTL_X0,  0, 17},
    {DB_IPORT_AY,             9, 26, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_AX,             0,  8, DSP_RTL_X1,  0,  8},
    {DB_IPORT_AY,             0,  8, DSP_RTL_Y1,  0,  8},
};
// ay is split as in MAP_27X27, and the selects lie where the 18x18 coefficient maps have them.
constexpr VRL_INPUT_MAP_ENTRY MAP_27X27_COEF[] = {
    {DB_IPORT_AY,             9, 26, DSP_RTL_Y0,  0, 17},
    {DB_IPORT_AY,             0,  8, DSP_RTL_Y1,  0,  8},
    {DB_IPORT_COEF_SELECT_A,  0,  2, DSP_RTL_X1, 15, 17},
    {DB_IPORT_COEF_SELECT_B,  0,  2, DSP_RTL_X0, 15, 17},
};
// ay and az have 26 bits and are split at bit 18, while ax keeps its split at bit 9. Bit 9 of ay
// is therefore bit 9 of y1 here, but bit 0 of y0 in MAP_27X27.
constexpr VRL_INPUT_MAP_ENTRY MAP_27X27_PREADDER[] = {
    {DB_IPORT_AY,            18, 25, DSP_RTL_Y0,  0,  7},
    {DB_IPORT_AZ,            18, 25, JW_MAP_Z0,   0,  7},
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AZ,             0, 17, JW_MAP_Z1,   0, 17},
    {DB_IPORT_AX,             9, 26, DSP_RTL_X0,  0, 17},
    {DB_IPORT_AX,             0,  8, DSP_RTL_X1,  0,  8},
};
constexpr VRL_INPUT_MAP_ENTRY MAP_27X27_COEF_PREADDER[] = {
    {DB_IPORT_AY,            18, 25, DSP_RTL_Y0,  0,  7},
    {DB_IPORT_AZ,            18, 25, JW_MAP_Z0,   0,  7},
    {DB_IPORT_AY,             0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_AZ,             0, 17, JW_MAP_Z1,   0, 17},
    {DB_IPORT_COEF_SELECT_A,  0,  2, DSP_RTL_X1, 15, 17},
    {DB_IPORT_COEF_SELECT_B,  0,  2, DSP_RTL_X0, 15, 17},
};

// Looked up by index, not searched: the records must stand in the order of JOWELLV_DSP_MODE, which
// vrl_jw_dsp_map_input_port asserts on the record it takes.
constexpr VRL_INPUT_MAP_RECORD vrl_jowellv_dsp_input_maps[] = {
    {JOWELLV_DSP_MODE_9X9,                 MAP_9X9},
    {JOWELLV_DSP_MODE_18X18,               MAP_18X18},
    {JOWELLV_DSP_MODE_18X18_COEF,          MAP_18X18_COEF},
    {JOWELLV_DSP_MODE_18X18_COEF_PREADDER, MAP_18X18_COEF_PREADDER},
    {JOWELLV_DSP_MODE_18X18_PREADDER,      MAP_18X18_PREADDER},
    {JOWELLV_DSP_MODE_27X27,               MAP_27X27},
    {JOWELLV_DSP_MODE_27X27_COEF,          MAP_27X27_COEF},
    {JOWELLV_DSP_MODE_27X27_PREADDER,      MAP_27X27_PREADDER},
    {JOWELLV_DSP_MODE_27X27_COEF_PREADDER, MAP_27X27_COEF_PREADDER},
};

constexpr VRL_INPUT_MAP_ENTRY SCAN_IN_18X18[] = {
    {DB_IPORT_SCAN_IN,  0, 17, DSP_RTL_Y1,  0, 17},
    {DB_IPORT_SCAN_IN, 18, 18, DSP_RTL_Z1, 18, 18},
};
// With the pre-adder the scan input ends at bit 17, as ay does in the 18x18 pre-adder maps.
constexpr VRL_INPUT_MAP_ENTRY SCAN_IN_18X18_PREADDER[] = {
    {DB_IPORT_SCAN_IN,  0, 17, DSP_RTL_Y1,  0, 17},
};

// The 60 pins of a side: x upward, two thirds of y, six control pins, then z and the rest of y downward.
constexpr int get_x_pin(int bit) { return bit; }
// Bits 0 to 11 are pins 18 to 29, then the order turns round: bit 12 is pin 59 and bit 17 is pin
// 54.
constexpr int get_y_pin(int bit) { return bit < 12 ? 18 + bit : 71 - bit; }
// Bit 0 is pin 53 and bit 17 is pin 36, just above the control pins.
constexpr int get_z_pin(int bit) { return 53 - bit; }

// A bus goes by two names, which differ for z alone; a lookup has to use the name that fits where
// its type came from.
struct OPERAND_BUS {
    DB_INPUT_PORT_TYPE mapped_type;
    DB_INPUT_PORT_TYPE interface_type;
    int side;
    int (*get_pin)(int bit);
    // Inverters are counted by bus bit, not by pin, so the number rises with the bit even where
    // the pins run downward.
    int first_leim_index;
};

// Each bus has 18 inverters, which gives the numbers 0 to 107 without a gap.
constexpr OPERAND_BUS OPERAND_BUSES[] = {
    // mapped    interface   side  pins       first inverter
    {DSP_RTL_X0, DSP_RTL_X0, 0,    get_x_pin, 90},
    {DSP_RTL_Y0, DSP_RTL_Y0, 0,    get_y_pin, 72},
    {JW_MAP_Z0,  DSP_RTL_Z0, 0,    get_z_pin, 54},
    {DSP_RTL_X1, DSP_RTL_X1, 1,    get_x_pin, 36},
    {DSP_RTL_Y1, DSP_RTL_Y1, 1,    get_y_pin, 18},
    {JW_MAP_Z1,  DSP_RTL_Z1, 1,    get_z_pin,  0},
};

// The 74 bits of the result leave on the two sides by turns.
struct RESULT_SLICE {
    int first_bit;
    int last_bit;
    int side;
    int first_pin;
};

// The slices must join without gaps and in rising order: the search stops at the first whose
// last_bit is not passed, and RESULT_PIN_COUNT is taken from the last.
constexpr RESULT_SLICE RESULT_SLICES[] = {
    // bits  side  first pin
    { 0, 17, 1,     0},
    {18, 35, 0,     0},
    {36, 54, 1,    18},
    {55, 73, 0,    18},
};
// clang-format on

constexpr int RESULT_PIN_COUNT = RESULT_SLICES[std::size(RESULT_SLICES) - 1].last_bit + 1;
// Bit 0 of result_b is thus physical bit 37, which is pin 19 of side 1.
constexpr int FIRST_BIT_OF_RESULT_B = 37;
// In 9x9 mode, bit 35 of result_a stays at 35, but bit 36 moves to 37 and bit 72 to 73.
constexpr int RESULT_BIT_SKIPPED_IN_9X9 = 36;

JOWELLV_DSP_MODE get_physical_mode(const VRL_DSP_MODE& mode) {
    const bool is_preadder_mode = mode.is_preadder_mode;
    const bool is_coef_mode = mode.is_coef_mode;
    // The 9x9 mode is settled before the size class is looked at, and it has a single map, so
    // neither option may be set.
    if (!vrl_jw_dsp_has_operand_sources(mode.basic_mode)) {
        VRL_ASSERT(!is_preadder_mode);
        VRL_ASSERT(!is_coef_mode);
        return JOWELLV_DSP_MODE_9X9;
    }
    switch (mode.mode_class.like) {
        case VRL_DSP_SIZE::M18X18:
            return is_preadder_mode
                       ? (is_coef_mode ? JOWELLV_DSP_MODE_18X18_COEF_PREADDER : JOWELLV_DSP_MODE_18X18_PREADDER)
                       : (is_coef_mode ? JOWELLV_DSP_MODE_18X18_COEF : JOWELLV_DSP_MODE_18X18);
        case VRL_DSP_SIZE::M27X27:
            return is_preadder_mode
                       ? (is_coef_mode ? JOWELLV_DSP_MODE_27X27_COEF_PREADDER : JOWELLV_DSP_MODE_27X27_PREADDER)
                       : (is_coef_mode ? JOWELLV_DSP_MODE_27X27_COEF : JOWELLV_DSP_MODE_27X27);
        // This value is -1 and must not be used as an index; vrl_jw_dsp_map_input_port asserts
        // against it.
        default: return JOWELLV_DSP_MODE_UNDEFINED;
    }
}

// The name argument says which column to search: mapped_type for a bus that came out of an input
// map, interface_type for one named by the port interface. With the wrong column a z bus is not
// found and the check fails.
const OPERAND_BUS& find_bus(DB_INPUT_PORT_TYPE type, DB_INPUT_PORT_TYPE OPERAND_BUS::*name) {
    const OPERAND_BUS* bus = std::ranges::find(OPERAND_BUSES, type, name);
    VRL_CHECK(bus != std::end(OPERAND_BUSES), "Unsupported port type!\n");
    return *bus;
}

// The terminal's place among the bits of the physical result, or VRL_DSP_NO_PIN.
int get_result_bit(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) {
    const int bit = oterm.get_literal_index();
    if (oterm.is_used_as(DB_OPORT_RESULT_A)) {
        return mode.basic_mode == CDB_MAC_MODE_9X9 && bit >= RESULT_BIT_SKIPPED_IN_9X9 ? bit + 1 : bit;
    }
    if (!oterm.is_used_as(DB_OPORT_RESULT_B)) {
        return VRL_DSP_NO_PIN;
    }
    if (!vrl_jw_dsp_has_result_b(mode)) {
        // A result_b terminal in a mode without result_b is a user error, unlike a terminal that
        // is neither result, which just gets no pin.
        vrl_dsp_report_illegal_oterm(oterm);
    }
    return FIRST_BIT_OF_RESULT_B + bit;
}

}  // namespace

bool vrl_jw_dsp_has_operand_sources(CDB_MAC_MODE_ENUM mode) {
    return mode != CDB_MAC_MODE_9X9;
}

// A split mode has result_b in the blocks at sub-locations 0 and 1 alone.
bool vrl_jw_dsp_has_result_b(const VRL_DSP_MODE& mode) {
    return mode.basic_mode == CDB_MAC_MODE_18X18_PAIR || mode.basic_mode == CDB_MAC_MODE_18X18_SHORT_PAIR ||
           (mode.basic_mode == CDB_MAC_MODE_18X18_SPLIT && (mode.sub_location == 0 || mode.sub_location == 1));
}

// 73 in 9x9 mode, where one physical bit is skipped, and 74 in the others.
int vrl_jw_dsp_count_result_a_bits(const VRL_DSP_MODE& mode) {
    return mode.basic_mode == CDB_MAC_MODE_9X9 ? RESULT_PIN_COUNT - 1 : RESULT_PIN_COUNT;
}

bool vrl_jw_dsp_is_data_input(DB_INPUT_PORT_TYPE type) {
    return type == DB_IPORT_AX || type == DB_IPORT_AY || type == DB_IPORT_AZ || type == DB_IPORT_COEF_SELECT_A ||
           type == DB_IPORT_BX || type == DB_IPORT_BY || type == DB_IPORT_BZ || type == DB_IPORT_COEF_SELECT_B;
}

bool vrl_jw_dsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode) {
    vrl_dsp_check_is_on_mac(iterm);
    const JOWELLV_DSP_MODE physical_mode = get_physical_mode(mode);
    VRL_ASSERT(physical_mode != JOWELLV_DSP_MODE_UNDEFINED);
    const VRL_INPUT_MAP_RECORD* record = &vrl_jowellv_dsp_input_maps[physical_mode];
    VRL_ASSERT(record->mode == physical_mode);

    // The mode is looked up before this test, so even a control terminal needs a mode that has a
    // map. For such a terminal rtl_port is left as it was.
    if (!vrl_jw_dsp_is_data_input(iterm.get_any_usage_as())) {
        return false;
    }
    // A data input without a row in the map, such as bz in plain 18x18 mode, is reported and not
    // answered with false.
    if (!vrl_dsp_apply_input_map(record->logical_to_physical, iterm, rtl_port)) {
        vrl_dsp_report_illegal_iterm(iterm);
    }
    return true;
}

bool vrl_jw_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode) {
    // The two maps differ in length, so as plain arrays they would decay to pointers in the
    // conditional and lose their size. Converting one to VRL_INPUT_MAP makes the other follow.
    return vrl_dsp_map_scan_in_port(iterm, rtl_port, mode,
                                    mode.is_preadder_mode ? VRL_INPUT_MAP(SCAN_IN_18X18_PREADDER) : SCAN_IN_18X18);
}

int vrl_jw_iterm_to_physical_pin(const CDB_ATOM_ITERM& iterm, int& side, const VRL_DSP_MODE& mode) {
    // Gives side a defined value for a terminal that gets no pin.
    side = 0;
    VRL_PORT rtl_port;
    if (!vrl_jw_dsp_map_input_port(iterm, &rtl_port, mode)) {
        return VRL_DSP_NO_PIN;
    }
    const OPERAND_BUS& bus = find_bus(rtl_port.get_db_input_port_type(), &OPERAND_BUS::mapped_type);
    side = bus.side;
    // Bit 14 of by in 18x18 mode is bit 14 of y0, and so pin 57 of side 0.
    return bus.get_pin(rtl_port.get_bus_num());
}

int vrl_jw_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, int& side, const VRL_DSP_MODE& mode) {
    const int bit = get_result_bit(oterm, mode);
    if (bit == VRL_DSP_NO_PIN) {
        side = 1;
        return VRL_DSP_NO_PIN;
    }
    for (const RESULT_SLICE& slice : RESULT_SLICES) {
        // Bit 60 passes the first three slices and stops at the fourth: side 0, pin 18 + 60 - 55 =
        // 23.
        if (bit <= slice.last_bit) {
            side = slice.side;
            return slice.first_pin + bit - slice.first_bit;
        }
    }
    // Reached by bits above 73, for instance by bit 37 of result_b, which would be physical bit
    // 74.
    VRL_FAIL("output port mapping yet");
}

int vrl_jw_dsp_data_leim_index(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) {
    VRL_PORT rtl_port;
    if (!vrl_jw_dsp_map_input_port(iterm, &rtl_port, mode)) {
        return VRL_DSP_NO_PIN;
    }
    const OPERAND_BUS& bus = find_bus(rtl_port.get_db_input_port_type(), &OPERAND_BUS::mapped_type);
    // Bit 9 of ax in 27x27 mode is bit 0 of x0, and so inverter 90.
    return bus.first_leim_index + rtl_port.get_bus_num();
}

void vrl_jw_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus, DB_INPUT_PORT_TYPE* out_type, int* out_bus) {
    // Scan and chain inputs are ports of their own, not operand buses, so they keep type and bit.
    if (type == DSP_IPORT_SCAN || type == DSP_IPORT_CHAIN64) {
        *out_type = type;
        *out_bus = bus;
        return;
    }
    // The type comes from the port interface here, so z is found as DSP_RTL_Z0 or DSP_RTL_Z1. Bit
    // 0 of DSP_RTL_Z1 becomes pin 53 of JW_DSP_IPORT_LEIM1.
    const OPERAND_BUS& operand = find_bus(type, &OPERAND_BUS::interface_type);
    *out_type = vrl_jw_dsp_get_leim_port(operand.side);
    *out_bus = operand.get_pin(bus);
}
