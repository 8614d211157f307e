/*
 * Lists the ways to hold a register's clear, clock or clock enable at a constant. Macros join
 * string pieces into paths, each a set of settings with the values they must take, and the lists
 * gather the alternative paths for one half and polarity. ENTRIES then picks a list by fragment,
 * input and constant. The strings repeat names and values from the ALM and LCB tables and must
 * stay equal to them.
 */
#include "db/vrl/lab/vrl_jw_lab_tables.h"

namespace {

using PATH = VRL_CONSTANT_JIGGLER_ATTRIB_PATH;

// The paths are spelt from pieces of text: `ble` is "0" or "1", `k` a clock's or a clear's digit, `inv` "" or "_INV".
// An idle line floats high, so the plain paths give VCC and the inverted ones ground.
// clang-format off
#define REGISTER_CLOCK(ble, k) \
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE" ble "__REGCLK", "CDB_REGCLK_ENUM::NCLK_" k}

// Follows the clear back from the register: the half picks clear k, clear k picks a line, and that
// line is left floating. The arguments must be string literals, since adjacent ones are merged:
// "1", "LABCLKD" and "_INV" give CDB_SECMUX_LAB_CLR1_ENUM::LABCLKD_INV.
#define CLEAR_PATH(ble, inv, k, line, input) {{                                                                  \
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE" ble "__REGCLR",        "CDB_REGCLR_ENUM::CLR" k},                  \
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_LAB_CLR" k,  "CDB_SECMUX_LAB_CLR" k "_ENUM::" line inv}, \
    {"floating_input",                                               input}}}

// Has one step more than a clear, for the choice of what feeds line A or B. Clock and mux belong
// together: LABCLKA goes with RSMUX_SEL6 and LABCLKB with RSMUX_SEL3.
#define CLOCK_PATH(ble, inv, k, clock, mux, source, input) {{                                                    \
    REGISTER_CLOCK(ble, k),                                                                                      \
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK" k "_INPUTS", "CDB_SMXCLK" k "_INPUTS_ENUM::" clock inv},     \
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__" mux,               "CDB_" mux "_ENUM::" source},                   \
    {"floating_input",                                           input}}}

// Needs no floating line: switching off the enable of clock k is enough to keep its registers
// enabled.
#define ENABLE_PATH(ble, k) {{                                                                                   \
    REGISTER_CLOCK(ble, k),                                                                                      \
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SECMUX_LABCLK" k "_ENS",                                             \
     "CDB_SECMUX_LABCLK" k "_ENS_ENUM::DISLABCLK" k "_ENS"}}}

// The variable arguments stand for clock, mux, source and input, in that order.
#define ON_EACH_CLOCK(ble, inv, ...) \
    CLOCK_PATH(ble, inv, "0", __VA_ARGS__), CLOCK_PATH(ble, inv, "1", __VA_ARGS__), CLOCK_PATH(ble, inv, "2", __VA_ARGS__)

// Each clear reaches a different line here, so there is one path for each.
#define CLEAR_LIST(ble, inv) {                       \
    CLEAR_PATH(ble, inv, "0", "LABCLKC", "labclkc"), \
    CLEAR_PATH(ble, inv, "1", "LABCLKD", "labclkd"), \
    {}}

// Four lines times three clocks make twelve paths, followed by the empty one that ends the list.
#define CLOCK_LIST(ble, inv) {                                             \
    ON_EACH_CLOCK(ble, inv, "LABCLKA", "RSMUX_SEL6", "LCLKA",  "labclka"), \
    ON_EACH_CLOCK(ble, inv, "LABCLKA", "RSMUX_SEL6", "LSIM_C", "lsimc"),   \
    ON_EACH_CLOCK(ble, inv, "LABCLKB", "RSMUX_SEL3", "LCLKB",  "labclkb"), \
    ON_EACH_CLOCK(ble, inv, "LABCLKB", "RSMUX_SEL3", "LSIMD",  "lsimd"),   \
    {}}

#define ENABLE_LIST(ble) {ENABLE_PATH(ble, "0"), ENABLE_PATH(ble, "1"), ENABLE_PATH(ble, "2"), {}}

const PATH BLE0_CLEAR[]          = CLEAR_LIST("0", "");
const PATH BLE1_CLEAR[]          = CLEAR_LIST("1", "");
// Inversion turns the floating high line into a constant low.
const PATH BLE0_CLEAR_INVERTED[] = CLEAR_LIST("0", "_INV");
const PATH BLE1_CLEAR_INVERTED[] = CLEAR_LIST("1", "_INV");
const PATH BLE0_CLOCK[]          = CLOCK_LIST("0", "");
const PATH BLE1_CLOCK[]          = CLOCK_LIST("1", "");
const PATH BLE0_CLOCK_INVERTED[] = CLOCK_LIST("0", "_INV");
const PATH BLE1_CLOCK_INVERTED[] = CLOCK_LIST("1", "_INV");
const PATH BLE0_ENABLE[]         = ENABLE_LIST("0");
const PATH BLE1_ENABLE[]         = ENABLE_LIST("1");

// Entries join these with |, so one row can serve two cases. An open clear or enable is grouped
// with VCC, an open clock with GND. For example, fragment 2 with its clear at GND takes
// BLE1_CLEAR_INVERTED.
constexpr int VCC  = VRL_CONSTANT_VCC;
constexpr int GND  = VRL_CONSTANT_GND;
constexpr int OPEN = VRL_CONSTANT_UNCONNECTED;

// The outer registers of an ALM, 1 and 5, take their controls from BLE 0; the inner ones from BLE 1.
constexpr VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE_ENTRY ENTRIES[] = {
    // fragment, input, constants, paths
    {1, DB_IPORT_ACLR, VCC | OPEN, BLE0_CLEAR},
    {2, DB_IPORT_ACLR, VCC | OPEN, BLE1_CLEAR},
    {4, DB_IPORT_ACLR, VCC | OPEN, BLE1_CLEAR},
    {5, DB_IPORT_ACLR, VCC | OPEN, BLE0_CLEAR},
    {1, DB_IPORT_ACLR, GND,        BLE0_CLEAR_INVERTED},
    {2, DB_IPORT_ACLR, GND,        BLE1_CLEAR_INVERTED},
    {4, DB_IPORT_ACLR, GND,        BLE1_CLEAR_INVERTED},
    {5, DB_IPORT_ACLR, GND,        BLE0_CLEAR_INVERTED},
    {1, DB_IPORT_CLK,  GND | OPEN, BLE0_CLOCK_INVERTED},
    {2, DB_IPORT_CLK,  GND | OPEN, BLE1_CLOCK_INVERTED},
    {4, DB_IPORT_CLK,  GND | OPEN, BLE1_CLOCK_INVERTED},
    {5, DB_IPORT_CLK,  GND | OPEN, BLE0_CLOCK_INVERTED},
    {1, DB_IPORT_CLK,  VCC,        BLE0_CLOCK},
    {2, DB_IPORT_CLK,  VCC,        BLE1_CLOCK},
    {4, DB_IPORT_CLK,  VCC,        BLE1_CLOCK},
    {5, DB_IPORT_CLK,  VCC,        BLE0_CLOCK},
    // A register that is never enabled gets a clock that stands still.
    {1, DB_IPORT_ENA,  GND,        BLE0_CLOCK_INVERTED},
    {2, DB_IPORT_ENA,  GND,        BLE1_CLOCK_INVERTED},
    {4, DB_IPORT_ENA,  GND,        BLE1_CLOCK_INVERTED},
    {5, DB_IPORT_ENA,  GND,        BLE0_CLOCK_INVERTED},
    {1, DB_IPORT_ENA,  VCC | OPEN, BLE0_ENABLE},
    {2, DB_IPORT_ENA,  VCC | OPEN, BLE1_ENABLE},
    {4, DB_IPORT_ENA,  VCC | OPEN, BLE1_ENABLE},
    {5, DB_IPORT_ENA,  VCC | OPEN, BLE0_ENABLE},
};
// clang-format on

}  // namespace

// The entry count is taken from the array, so it follows when rows are added or removed.
const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE vrl_jw_lab_tie_off_table{std::ssize(ENTRIES), KZ_CONFIG_BLOCKS_PER_ALM,
                                                                  ENTRIES};
