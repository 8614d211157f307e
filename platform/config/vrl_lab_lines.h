// The shape of a logic-array block, and the lines by which signals enter its control block and leave its ALEs. A block
// used as logic and one used as memory are configured in these same terms.
#pragma once

#include <string_view>

#include "platform/catalog/blocks/lab_catalog.h"

// The inputs of the LAB control block (LCB): six from local routing, four from the clock network.
enum LCB_PORT_TYPE : int {
    LCB_LSIMA = 0,
    LCB_LSIMB = 1,
    LCB_LSIMC = 2,
    LCB_LSIMD = 3,
    LCB_LSIME = 4,
    LCB_LSIMF = 5,
    LCB_LABCLKA = 6,
    LCB_LABCLKB = 7,
    LCB_LABCLKC = 8,
    LCB_LABCLKD = 9,
    NOT_CONNECTED = 10,
};

// The outputs of an ALE, three from each of its two BLEs.
enum LE_OUTPUT_TYPE : int {
    LE_OUTPUT_BLE0_LEOUT0 = 0,
    LE_OUTPUT_BLE0_LEOUT1 = 1,
    LE_OUTPUT_BLE0_LOCAL = 2,
    LE_OUTPUT_BLE1_LEOUT0 = 3,
    LE_OUTPUT_BLE1_LEOUT1 = 4,
    LE_OUTPUT_BLE1_LOCAL = 5,
    LE_OUTPUT_INVALID = 6,
};

template <typename LINE>
struct LAB_LINE_NAME {
    std::string_view name;
    LINE value;
};

// As design files and dumps spell them, in the order of their numbers.
// clang-format off
inline constexpr LAB_LINE_NAME<LCB_PORT_TYPE> LCB_PORT_NAMES[] = {
    {"lsima", LCB_LSIMA}, {"lsimb", LCB_LSIMB}, {"lsimc", LCB_LSIMC},
    {"lsimd", LCB_LSIMD}, {"lsime", LCB_LSIME}, {"lsimf", LCB_LSIMF},
    {"labclka", LCB_LABCLKA}, {"labclkb", LCB_LABCLKB}, {"labclkc", LCB_LABCLKC}, {"labclkd", LCB_LABCLKD},
};
inline constexpr LAB_LINE_NAME<LE_OUTPUT_TYPE> LE_OUTPUT_NAMES[] = {
    {"ble0_leout0", LE_OUTPUT_BLE0_LEOUT0}, {"ble0_leout1", LE_OUTPUT_BLE0_LEOUT1}, {"ble0_local", LE_OUTPUT_BLE0_LOCAL},
    {"ble1_leout0", LE_OUTPUT_BLE1_LEOUT0}, {"ble1_leout1", LE_OUTPUT_BLE1_LEOUT1}, {"ble1_local", LE_OUTPUT_BLE1_LOCAL},
};
// clang-format on
