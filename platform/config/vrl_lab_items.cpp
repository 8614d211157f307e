/*
 * Two static tables give the items their names, their sizes and the names of their values. A row's
 * position is its item number, so the rows must follow VRL_ALE_ITEM and VRL_LCB_ITEM, and a number
 * without an item keeps a reserved row of size 0. The returned spans point into these tables,
 * which are built on the first call and then shared by all configurations.
 */
#include "platform/config/vrl_lab_items.h"

// Without the reserved row 5, register_use would slide from 6 to 5, and ALE_REGISTER_USE would
// reach sync_load instead. Size 4 covers two registers or outputs in each half, so sub-index 2 is
// the first of the bottom half. The 16 rows fill MOST_ITEMS exactly and the largest size equals
// LARGEST_ITEM, so a longer table or a larger item needs those limits raised too.
std::span<const VRL_LAB_ITEM> vrl_get_ale_items() {
    // clang-format off
    static const VRL_LAB_ITEM ITEMS[] = {
        {"lut_mode",          2, {{"lut6", ALE_LUT6}, {"fractured", ALE_FRACTURED}, {"lut7", ALE_LUT7},
                                  {"slm", ALE_SLM}, {"slm_2", ALE_SLM_2}, {"slm_3", ALE_SLM_3},
                                  {"arith", ALE_ARITH}, {"arith_2", ALE_ARITH_2}, {"arith_3", ALE_ARITH_3},
                                  {"arith_4", ALE_ARITH_4}, {"arith_5", ALE_ARITH_5}, {"arith_6", ALE_ARITH_6},
                                  {"shared_arith", ALE_SHARED_ARITH}}},
        {"lut_input_c",       2, {{"feedback", ALE_C_FROM_REGISTER}}},
        {"lut_input_d",       2, {{"feedback", ALE_D_FROM_REGISTER}}},
        {"feedback_register", 2, {{"register0", ALE_REGISTER0}, {"register1", ALE_REGISTER1}}},
        {"register_source",   4, {{"lut", ALE_FROM_LUT}, {"sum", ALE_FROM_SUM}}},
        {"reserved",          0, {}},
        {"register_use",      4, {{"packed", ALE_PACKED}, {"used", ALE_USED}}},
        {"sync_load",         4, {{"sload", ALE_SLOAD}, {"no_sload", ALE_NO_SLOAD}}},
        {"sync_data",         2, {{"e", ALE_INPUT_E}, {"f", ALE_INPUT_F}}},
        {"output",            4, {{"register", ALE_REGISTER_OUT}, {"lut", ALE_LUT_OUT}}},
        {"local_output",      2, {{"register", ALE_REGISTER_OUT}, {"lut", ALE_LUT_OUT}}},
        {"sum_path",          4, {{"registered", ALE_SUM_REGISTERED}, {"transparent", ALE_SUM_TRANSPARENT}}},
        {"sync_clear",        2, {{"sclr", ALE_SCLR}, {"no_sclr", ALE_NO_SCLR}}},
        {"delay_chain",       2, {{"delayed", ALE_DELAYED}, {"not_delayed", ALE_NOT_DELAYED}}},
        {"clock",             2, {{"clock0", ALE_CLOCK0}, {"clock1", ALE_CLOCK1}, {"clock2", ALE_CLOCK2}}},
        {"clear",             2, {{"clear0", ALE_CLEAR0}, {"clear1", ALE_CLEAR1}}},
    };
    // clang-format on
    return ITEMS;
}

// Value numbers count separately from the ALE's: 2 is "enabled" here but "slm" there, so a value
// has to be named by the configuration it was read from.
std::span<const VRL_LAB_ITEM> vrl_get_lcb_items() {
    // Must stand before ITEMS, whose polarity rows copy this list when the table is built.
    static const std::vector<VRL_LAB_ITEM_VALUE> POLARITIES = {{"plain", LCB_PLAIN}, {"inverted", LCB_INVERTED}};
    // clang-format off
    static const VRL_LAB_ITEM ITEMS[] = {
        {"enable_polarity", 3, POLARITIES},
        {"enable",          3, {{"enabled", LCB_ENABLED}, {"disabled", LCB_DISABLED}}},
        {"reserved",        0, {}},
        {"delay_chain",     1, {{"pulse_width_0", LCB_PULSE_WIDTH_0}}},
        {"clock_source",    3, {{"clock_a", LCB_CLOCK_A}, {"clock_b", LCB_CLOCK_B}}},
        {"clock_polarity",  3, POLARITIES},
        {"clock_a_source",  1, {{"labclka", LCB_A_FROM_LABCLKA}, {"lsimc", LCB_A_FROM_LSIMC}}},
        {"clock_b_source",  1, {{"labclkb", LCB_B_FROM_LABCLKB}, {"lsimd", LCB_B_FROM_LSIMD}}},
        {"reserved",        0, {}},
        {"clear_source",    2, {{"labclkc", LCB_CLEAR_FROM_LABCLKC}, {"labclkd", LCB_CLEAR_FROM_LABCLKD},
                                {"lsima", LCB_CLEAR_FROM_LSIMA}, {"lsimb", LCB_CLEAR_FROM_LSIMB}}},
        {"clear_polarity",  2, POLARITIES},
        {"sclr_source",     1, {{"lsimb", LCB_SCLR_FROM_LSIMB}, {"lsimd", LCB_SCLR_FROM_LSIMD}}},
        {"sclr_polarity",   1, POLARITIES},
        {"reserved",        0, {}},
        {"sload_source",    1, {{"lsima", LCB_SLOAD_FROM_LSIMA}, {"lsimd", LCB_SLOAD_FROM_LSIMD}}},
        {"sload_polarity",  1, POLARITIES},
    };
    // clang-format on
    return ITEMS;
}
