// The numbered items in which packing describes an ALE and a LAB's control block, and the values that they take.
#pragma once

#include <span>
#include <vector>

// What an item reads until it is set: the resource is not used.
inline constexpr int LAB_ITEM_UNSET = -1;

// Sub-indices count halves (top, bottom), or registers or outputs (two of the top half, then two of the bottom).
enum VRL_ALE_ITEM : int {
    ALE_LUT_MODE = 0,           // by half
    ALE_LUT_INPUT_C = 1,        // by half
    ALE_LUT_INPUT_D = 2,        // by half
    ALE_FEEDBACK_REGISTER = 3,  // by half
    ALE_REGISTER_SOURCE = 4,    // by register
    ALE_REGISTER_USE = 6,       // by register
    ALE_SYNC_LOAD = 7,          // by half on JW, by register on KZ
    ALE_SYNC_DATA = 8,          // by half
    ALE_OUTPUT = 9,             // by output
    ALE_LOCAL_OUTPUT = 10,      // by half
    ALE_SUM_PATH = 11,          // by register
    ALE_SYNC_CLEAR = 12,        // by half
    ALE_DELAY_CHAIN = 13,       // by half
    ALE_CLOCK = 14,             // by half
    ALE_CLEAR = 15,             // by half
};

enum VRL_ALE_VALUE : int {
    ALE_LUT6 = 0,
    ALE_FRACTURED = 1,
    ALE_SLM = 2,  // two LUTs share one mask; the variants translate alike
    ALE_SLM_2 = 3,
    ALE_SLM_3 = 4,
    ALE_LUT7 = 5,
    ALE_ARITH = 6,  // so do these
    ALE_ARITH_2 = 7,
    ALE_SHARED_ARITH = 8,
    ALE_ARITH_3 = 9,
    ALE_ARITH_4 = 10,
    ALE_ARITH_5 = 11,
    ALE_ARITH_6 = 12,
    ALE_C_FROM_REGISTER = 14,
    ALE_D_FROM_REGISTER = 17,
    ALE_REGISTER0 = 18,
    ALE_REGISTER1 = 19,
    ALE_FROM_LUT = 20,
    ALE_FROM_SUM = 21,
    ALE_PACKED = 22,
    ALE_USED = 23,
    ALE_SLOAD = 24,
    ALE_NO_SLOAD = 25,
    ALE_INPUT_E = 26,
    ALE_INPUT_F = 27,
    ALE_REGISTER_OUT = 28,
    ALE_LUT_OUT = 29,
    ALE_SUM_REGISTERED = 30,
    ALE_SUM_TRANSPARENT = 31,
    ALE_SCLR = 32,
    ALE_NO_SCLR = 33,
    ALE_DELAYED = 34,
    ALE_NOT_DELAYED = 35,
    ALE_CLOCK0 = 38,
    ALE_CLOCK1 = 39,
    ALE_CLOCK2 = 40,
    ALE_CLEAR0 = 41,
    ALE_CLEAR1 = 42,
};

enum VRL_LCB_ITEM : int {
    LCB_ENABLE_POLARITY = 0,  // by clock
    LCB_ENABLE = 1,           // by clock
    LCB_DELAY_CHAIN = 3,
    LCB_CLOCK_SOURCE = 4,    // by clock
    LCB_CLOCK_POLARITY = 5,  // by clock
    LCB_CLOCK_A_SOURCE = 6,
    LCB_CLOCK_B_SOURCE = 7,
    LCB_CLEAR_SOURCE = 9,     // by clear
    LCB_CLEAR_POLARITY = 10,  // by clear
    LCB_SCLR_SOURCE = 11,
    LCB_SCLR_POLARITY = 12,
    LCB_SLOAD_SOURCE = 14,
    LCB_SLOAD_POLARITY = 15,
};

enum VRL_LCB_VALUE : int {
    LCB_PLAIN = 0,
    LCB_INVERTED = 1,
    LCB_ENABLED = 2,
    LCB_DISABLED = 3,
    LCB_PULSE_WIDTH_0 = 7,
    LCB_CLOCK_A = 15,
    LCB_CLOCK_B = 16,
    LCB_A_FROM_LABCLKA = 17,
    LCB_A_FROM_LSIMC = 18,
    LCB_B_FROM_LABCLKB = 19,
    LCB_B_FROM_LSIMD = 20,
    LCB_CLEAR_FROM_LABCLKC = 23,
    LCB_CLEAR_FROM_LABCLKD = 24,
    LCB_CLEAR_FROM_LSIMA = 25,
    LCB_CLEAR_FROM_LSIMB = 26,
    LCB_SCLR_FROM_LSIMB = 28,
    LCB_SCLR_FROM_LSIMD = 29,
    LCB_SLOAD_FROM_LSIMA = 32,
    LCB_SLOAD_FROM_LSIMD = 33,
};

struct VRL_LAB_ITEM_VALUE {
    const char* name;
    int value;
};

struct VRL_LAB_ITEM {
    const char* name;
    int size;  // 0 for a number that is not in use
    std::vector<VRL_LAB_ITEM_VALUE> values;
};

// In the order of their numbers.
std::span<const VRL_LAB_ITEM> vrl_get_ale_items();
std::span<const VRL_LAB_ITEM> vrl_get_lcb_items();
