// The facts about an ALE that take more than one item to state, and the words in which the tables' rules are written.
#pragma once

#include <array>

#include "db/vrl/lab/vrl_gen_condition.h"
#include "platform/config/vrl_config_kz_lab.h"

enum VRL_LAB_INTERNAL_CONDITION : int {
    VRL_LAB_TOP_NO_FEEDBACK,
    VRL_LAB_TOP_FEEDBACK_0,  // from the half's register 0 into its LUT
    VRL_LAB_TOP_FEEDBACK_1,
    VRL_LAB_BOTTOM_NO_FEEDBACK,
    VRL_LAB_BOTTOM_FEEDBACK_0,
    VRL_LAB_BOTTOM_FEEDBACK_1,
    VRL_LAB_HAS_REGISTER,
    VRL_LAB_ARITHMETIC,  // this and the following: in either half
    VRL_LAB_SHARED_ARITHMETIC,
    VRL_LAB_SHARED_LUT_MASK,
    VRL_LAB_FRACTURED,
    VRL_CONV_KZ_LAB_END_OF_LIST,
};

using VRL_LAB_INTERNAL_CONDITIONS = std::array<bool, VRL_CONV_KZ_LAB_END_OF_LIST>;

// The same for both families.
VRL_LAB_INTERNAL_CONDITIONS compute_internal_conditions(const VRL_CONFIG_KZ_ALE* ale_cfg,
                                                        const VRL_CONFIG_KZ_LAB* lab_cfg, int ale);

namespace vrl_lab_rules {

inline constexpr int TOP = 0;
inline constexpr int BOTTOM = 1;

constexpr VRL_GEN_CONDITION is(VRL_ALE_ITEM item, int sub_index, VRL_ALE_VALUE value) {
    return {item, sub_index, value};
}

constexpr VRL_GEN_CONDITION is(VRL_LCB_ITEM item, int sub_index, VRL_LCB_VALUE value) {
    return {item, sub_index, value};
}

constexpr VRL_GEN_CONDITION unset(int item, int sub_index) {
    return {item, sub_index, LAB_ITEM_UNSET};
}

constexpr VRL_GEN_CONDITION internal(VRL_LAB_INTERNAL_CONDITION condition) {
    return {VRL_GEN_CONDITION::INTERNAL, 0, condition};
}

// clang-format off
// What the LUT modes go by. T and B are the feedback of the top and the bottom half: none, or from register 0 or 1.
inline constexpr VRL_GEN_CONDITION ARITH        = internal(VRL_LAB_ARITHMETIC);
inline constexpr VRL_GEN_CONDITION SHARED_ARITH = internal(VRL_LAB_SHARED_ARITHMETIC);
inline constexpr VRL_GEN_CONDITION FRACTURED    = internal(VRL_LAB_FRACTURED);
inline constexpr VRL_GEN_CONDITION SLM          = internal(VRL_LAB_SHARED_LUT_MASK);
inline constexpr VRL_GEN_CONDITION HAS_REGISTER = internal(VRL_LAB_HAS_REGISTER);
inline constexpr VRL_GEN_CONDITION NO_T         = internal(VRL_LAB_TOP_NO_FEEDBACK);
inline constexpr VRL_GEN_CONDITION T_0          = internal(VRL_LAB_TOP_FEEDBACK_0);
inline constexpr VRL_GEN_CONDITION T_1          = internal(VRL_LAB_TOP_FEEDBACK_1);
inline constexpr VRL_GEN_CONDITION NO_B         = internal(VRL_LAB_BOTTOM_NO_FEEDBACK);
inline constexpr VRL_GEN_CONDITION B_0          = internal(VRL_LAB_BOTTOM_FEEDBACK_0);
inline constexpr VRL_GEN_CONDITION B_1          = internal(VRL_LAB_BOTTOM_FEEDBACK_1);
inline constexpr VRL_GEN_CONDITION TOP_LUT6     = is(ALE_LUT_MODE, TOP, ALE_LUT6);
inline constexpr VRL_GEN_CONDITION BOTTOM_LUT6  = is(ALE_LUT_MODE, BOTTOM, ALE_LUT6);
inline constexpr VRL_GEN_CONDITION TOP_LUT7     = is(ALE_LUT_MODE, TOP, ALE_LUT7);
inline constexpr VRL_GEN_CONDITION BOTTOM_LUT7  = is(ALE_LUT_MODE, BOTTOM, ALE_LUT7);
inline constexpr VRL_GEN_CONDITION TOP_EMPTY    = unset(ALE_LUT_MODE, TOP);
inline constexpr VRL_GEN_CONDITION BOTTOM_EMPTY = unset(ALE_LUT_MODE, BOTTOM);

// What the register modes go by.
constexpr VRL_GEN_CONDITION used(int reg)       { return is(ALE_REGISTER_USE, reg, ALE_USED); }
constexpr VRL_GEN_CONDITION packed(int reg)     { return is(ALE_REGISTER_USE, reg, ALE_PACKED); }
constexpr VRL_GEN_CONDITION idle(int reg)       { return unset(ALE_REGISTER_USE, reg); }
constexpr VRL_GEN_CONDITION sload(int index)    { return is(ALE_SYNC_LOAD, index, ALE_SLOAD); }
constexpr VRL_GEN_CONDITION no_sload(int index) { return is(ALE_SYNC_LOAD, index, ALE_NO_SLOAD); }
constexpr VRL_GEN_CONDITION sclr(int half)      { return is(ALE_SYNC_CLEAR, half, ALE_SCLR); }
constexpr VRL_GEN_CONDITION no_sclr(int half)   { return is(ALE_SYNC_CLEAR, half, ALE_NO_SCLR); }
// clang-format on

}  // namespace vrl_lab_rules
