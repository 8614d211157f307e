/*
 * Reduces an ALE's settings to the yes-or-no facts that rules test through internal(), one flag
 * per enumerator. Whether it has a register is read from the atoms in its fragments, the rest from
 * its configuration items.
 */
#include "db/vrl/lab/vrl_lab_conditions.h"

VRL_LAB_INTERNAL_CONDITIONS compute_internal_conditions(const VRL_CONFIG_KZ_ALE* ale_cfg,
                                                        const VRL_CONFIG_KZ_LAB* lab_cfg, int ale) {
    using vrl_lab_rules::BOTTOM;
    using vrl_lab_rules::TOP;
    const auto value = [&](VRL_ALE_ITEM item, int half) { return ale_cfg->get_ale_config_value(item, half); };
    const auto has_feedback = [&](int half) {
        return value(ALE_LUT_INPUT_C, half) == ALE_C_FROM_REGISTER ||
               value(ALE_LUT_INPUT_D, half) == ALE_D_FROM_REGISTER;
    };
    // The register item counts only if input C or D takes the feedback. Where one does and the
    // item names neither register 0 nor 1, all three flags of that half are false.
    const auto is_fed_by = [&](int half, VRL_ALE_VALUE reg) {
        return has_feedback(half) && value(ALE_FEEDBACK_REGISTER, half) == reg;
    };
    // Either half is enough, so an ALE with ALE_ARITH on top and ALE_SHARED_ARITH at the bottom is
    // both arithmetic and shared arithmetic.
    const auto has_mode = [&](auto... modes) {
        return ((value(ALE_LUT_MODE, TOP) == modes || value(ALE_LUT_MODE, BOTTOM) == modes) || ...);
    };
    const auto holds_any = [&](auto... fragments) { return (lab_cfg->get_atom_in_fragment(ale, fragments) || ...); };

    // Starts all false, so an enumerator that gets no line below reads as not met.
    VRL_LAB_INTERNAL_CONDITIONS conditions{};
    // clang-format off
    conditions[VRL_LAB_TOP_NO_FEEDBACK]    = !has_feedback(TOP);
    conditions[VRL_LAB_TOP_FEEDBACK_0]     = is_fed_by(TOP, ALE_REGISTER0);
    conditions[VRL_LAB_TOP_FEEDBACK_1]     = is_fed_by(TOP, ALE_REGISTER1);
    conditions[VRL_LAB_BOTTOM_NO_FEEDBACK] = !has_feedback(BOTTOM);
    conditions[VRL_LAB_BOTTOM_FEEDBACK_0]  = is_fed_by(BOTTOM, ALE_REGISTER0);
    conditions[VRL_LAB_BOTTOM_FEEDBACK_1]  = is_fed_by(BOTTOM, ALE_REGISTER1);
    conditions[VRL_LAB_HAS_REGISTER]       = holds_any(ALE_TOP_LUT_FRAGMENT + 1, ALE_TOP_LUT_FRAGMENT + 2,
                                                       ALE_BOTTOM_LUT_FRAGMENT + 1, ALE_BOTTOM_LUT_FRAGMENT + 2);
    conditions[VRL_LAB_ARITHMETIC]         = has_mode(ALE_ARITH, ALE_ARITH_2, ALE_ARITH_3,
                                                      ALE_ARITH_4, ALE_ARITH_5, ALE_ARITH_6);
    conditions[VRL_LAB_SHARED_ARITHMETIC]  = has_mode(ALE_SHARED_ARITH);
    conditions[VRL_LAB_SHARED_LUT_MASK]    = has_mode(ALE_SLM, ALE_SLM_2, ALE_SLM_3);
    conditions[VRL_LAB_FRACTURED]          = has_mode(ALE_FRACTURED);
    // clang-format on
    return conditions;
}
