/*
 * Ties numeric attribute values of a LAB to conditions on its configuration, with one table for an
 * ALE and one for the LAB's control block. Each rule holds a label, the number for the attribute
 * and the conditions that must hold together; an empty rule ends each list. Templates serve the
 * parts that repeat by output, register or half, and the row tables bind each instance to an
 * attribute and a sub-instance. Many default rules carry ALONE in place of a number, so that an
 * unset choice leaves its attribute as it is.
 */
#include "db/vrl/lab/vrl_kz_lab_tables.h"

#include "db/vrl/lab/vrl_lab_conditions.h"

namespace {

using namespace vrl_lab_rules;
using ROW = VRL_CONV_KZ_LAB_ATTRIBUTE;
using RULE = VRL_CONV_KZ_LAB_RULE;

// Takes the place of a value in rules that match but have nothing to set. The default of LUT_MODE
// does not use it: an ALE with both halves empty still gets the number 1, the same as a fractured
// one.
constexpr int ALONE = RULE::LEAVE_ALONE;

// Builds a row for an attribute that sits in a single sub-instance and fills the two spare places
// with B2B_SUB_INST_NONE. The rules arrive as a bare pointer, so their count is lost, and the
// empty rule at the end of each list is what marks where it stops.
constexpr ROW row(const char* name, B2B_ATTRIBUTE_ENUM attribute, B2B_SUB_INST_ENUM sub_instance, const RULE* rules) {
    return {name, attribute, 1, {sub_instance, B2B_SUB_INST_NONE, B2B_SUB_INST_NONE}, rules};
}

// clang-format off
constexpr RULE LUT_MODE[] = {
    {"Arith",                           20, {ARITH,        NO_T, NO_B}},
    {"Arith REGFDB BLE0 T0",            26, {ARITH,        T_0,  NO_B}},
    {"Arith REGFDB BLE0 T1",            27, {ARITH,        T_1,  NO_B}},
    {"Arith REGFDB BLE0 B0",            28, {ARITH,        NO_T, B_0}},
    {"Arith REGFDB BLE0 B1",            29, {ARITH,        NO_T, B_1}},
    {"Arith REGFDB BLE0 T0 B0",         22, {ARITH,        T_0,  B_0}},
    {"Arith REGFDB BLE0 T0 B1",         23, {ARITH,        T_0,  B_1}},
    {"Arith REGFDB BLE0 T1 B0",         24, {ARITH,        T_1,  B_0}},
    {"Arith REGFDB BLE0 T1 B1",         25, {ARITH,        T_1,  B_1}},
    {"Shared Arith",                    21, {SHARED_ARITH, NO_T, NO_B}},
    {"Shared Arith REGFDB BLE0 T0",     34, {SHARED_ARITH, T_0,  NO_B}},
    {"Shared Arith REGFDB BLE0 T1",     35, {SHARED_ARITH, T_1,  NO_B}},
    {"Shared Arith REGFDB BLE0 B0",     36, {SHARED_ARITH, NO_T, B_0}},
    {"Shared Arith REGFDB BLE0 B1",     37, {SHARED_ARITH, NO_T, B_1}},
    {"Shared Arith REGFDB BLE0 T0 B0",  30, {SHARED_ARITH, T_0,  B_0}},
    {"Shared Arith REGFDB BLE0 T0 B1",  31, {SHARED_ARITH, T_0,  B_1}},
    {"Shared Arith REGFDB BLE0 T1 B0",  32, {SHARED_ARITH, T_1,  B_0}},
    {"Shared Arith REGFDB BLE0 T1 B1",  33, {SHARED_ARITH, T_1,  B_1}},
    {"fractured qfb t0",                16, {FRACTURED,    T_0,  NO_B}},
    {"fractured qfb t1",                17, {FRACTURED,    T_1,  NO_B}},
    {"fractured qfb b0",                18, {FRACTURED,    NO_T, B_0}},
    {"fractured qfb b1",                19, {FRACTURED,    NO_T, B_1}},
    {"fractured qfb t0 b0",             12, {FRACTURED,    T_0,  B_0}},
    {"fractured qfb t0 b1",             13, {FRACTURED,    T_0,  B_1}},
    {"fractured qfb t1 b0",             14, {FRACTURED,    T_1,  B_0}},
    {"fractured qfb t1 b1",             15, {FRACTURED,    T_1,  B_1}},
    {"fractured",                       1,  {FRACTURED,    NO_T, NO_B}},
    {"fractured (implied wirelut)",     1,  {TOP_EMPTY, BOTTOM_EMPTY, HAS_REGISTER}},
    {"SLM",                             0,  {SLM,          NO_T, NO_B}},
    {"SLM REGFDB BLE0 T0",              8,  {SLM,          T_0,  NO_B}},
    {"SLM REGFDB BLE0 T1",              9,  {SLM,          T_1,  NO_B}},
    {"SLM REGFDB BLE0 B0",              10, {SLM,          NO_T, B_0}},
    {"SLM REGFDB BLE0 B1",              11, {SLM,          NO_T, B_1}},
    {"SLM REGFDB BLE0 T0 B0",           4,  {SLM,          T_0,  B_0}},
    {"SLM REGFDB BLE0 T0 B1",           5,  {SLM,          T_0,  B_1}},
    {"SLM REGFDB BLE0 T1 B0",           6,  {SLM,          T_1,  B_0}},
    {"SLM REGFDB BLE0 T1 B1",           7,  {SLM,          T_1,  B_1}},
    {"6lut top",                        0,  {TOP_LUT6,     NO_T, NO_B}},
    {"6lut top t0",                     8,  {TOP_LUT6,     T_0,  NO_B}},
    {"6lut top t1",                     9,  {TOP_LUT6,     T_1,  NO_B}},
    {"6lut bot",                        0,  {BOTTOM_LUT6,  NO_T, NO_B}},
    {"6lut bot b0",                     10, {BOTTOM_LUT6,  NO_T, B_0}},
    {"6lut bot b1",                     11, {BOTTOM_LUT6,  NO_T, B_1}},
    {"7lut top",                        2,  {TOP_LUT7,     NO_T, NO_B}},
    {"7lut bot",                        3,  {BOTTOM_LUT7,  NO_T, NO_B}},
    {"fractured (default)",             1,  {TOP_EMPTY, BOTTOM_EMPTY}},
    {},
};

// OUTPUT counts across the ALE, so XLEOUT0 uses 0 here and XLEOUT1 uses 2. The LUT is 1 and the
// register 0, the reverse of the order in which one might number them from the rules.
template <int OUTPUT>
constexpr RULE LEOUT0[] = {
    {"nlutout_tbff0", 1,     {is(ALE_OUTPUT, OUTPUT, ALE_LUT_OUT)}},
    {"regout_tbff0",  0,     {is(ALE_OUTPUT, OUTPUT, ALE_REGISTER_OUT)}},
    {"default",       ALONE, {unset(ALE_OUTPUT, OUTPUT)}},
    {},
};

// The odd outputs, 1 and 3, with the same numbers as LEOUT0; the labels differ, and so does the
// attribute that ROWS of this kind are bound to.
template <int OUTPUT>
constexpr RULE LEOUT1[] = {
    {"nlutout_tbff1", 1,     {is(ALE_OUTPUT, OUTPUT, ALE_LUT_OUT)}},
    {"regout_tbff1",  0,     {is(ALE_OUTPUT, OUTPUT, ALE_REGISTER_OUT)}},
    {"default",       ALONE, {unset(ALE_OUTPUT, OUTPUT)}},
    {},
};

// Indexed by half, as each half has one local output. An explicit choice of the register sets 0,
// while no choice at all leaves the attribute alone, so the two cases must not be merged.
template <int HALF>
constexpr RULE LOCAL[] = {
    {"nlutout_dly_tbff1", 1,     {is(ALE_LOCAL_OUTPUT, HALF, ALE_LUT_OUT)}},
    {"regout_dly_tbff0",  0,     {is(ALE_LOCAL_OUTPUT, HALF, ALE_REGISTER_OUT)}},
    {"default",           ALONE, {unset(ALE_LOCAL_OUTPUT, HALF)}},
    {},
};

// These helpers take a register number, 0 to 3 across the ALE. The synchronous clear conditions in
// REGISTER take a half instead, which is why that template carries both R and H.
constexpr VRL_GEN_CONDITION from_lut(int reg)    { return is(ALE_REGISTER_SOURCE, reg, ALE_FROM_LUT); }
constexpr VRL_GEN_CONDITION from_sum(int reg)    { return is(ALE_REGISTER_SOURCE, reg, ALE_FROM_SUM); }
// Holds when neither the LUT nor the sum was chosen as the register's source, which is what the
// default rule of REGISTER asks for.
constexpr VRL_GEN_CONDITION no_source(int reg)   { return unset(ALE_REGISTER_SOURCE, reg); }
// Tells a sum that goes through the register from one that passes straight on. With the sum as
// source, a used register without a synchronous load that is registered gets 3, while an idle one
// whose path is transparent gets 8.
constexpr VRL_GEN_CONDITION registered(int reg)  { return is(ALE_SUM_PATH, reg, ALE_SUM_REGISTERED); }
constexpr VRL_GEN_CONDITION transparent(int reg) { return is(ALE_SUM_PATH, reg, ALE_SUM_TRANSPARENT); }
// Asks whether the synchronous load was left unset for this register. REGISTER uses it in the
// transparent and default rules, whereas the rules for a used register ask for no_sload or sload.
constexpr VRL_GEN_CONDITION sload_unset(int reg) { return unset(ALE_SYNC_LOAD, reg); }
// Feedback is recorded per half as the name of one register, so the number is split: register 3
// becomes half 3 / 2 = 1 and place 3 % 2 = 1, which is ALE_REGISTER1. At most one register of a
// half can meet this. In REGISTER it gives a second way to reach "reg_sumout"; it needs a rule of
// its own because conditions within a rule must all hold.
constexpr VRL_GEN_CONDITION feeds_back(int reg)  {
    return is(ALE_FEEDBACK_REGISTER, reg / 2, reg % 2 == 0 ? ALE_REGISTER0 : ALE_REGISTER1);
}

// Register R is in half H. The last register is left alone even when it is marked as used.
template <int R, int H = R / 2>
constexpr RULE REGISTER[] = {
    {"reg_lutout",                     0, {from_lut(R), used(R), no_sload(R)}},
    {"reg_lutout with sload",          1, {from_lut(R), used(R), sload(R),       no_sclr(H)}},
    {"reg_lutout with sload and sclr", 2, {from_lut(R), used(R), sload(R),       sclr(H)}},
    {"reg_sumout",                     3, {from_sum(R), used(R), no_sload(R),    registered(R)}},
    {"reg_sumout",                     3, {from_sum(R), used(R), no_sload(R),    feeds_back(R)}},
    {"reg_sumout with sload",          4, {from_sum(R), used(R), sload(R),       no_sclr(H)}},
    {"reg_sumout with sload and sclr", 5, {from_sum(R), used(R), sload(R),       sclr(H)}},
    {"packed register no sclr",        6, {packed(R), no_sclr(H)}},
    {"packed register with sclr",      7, {packed(R), sclr(H)}},
    {"transparent register",           8, {from_sum(R), idle(R), sload_unset(R), transparent(R)}},
    R == 3 ? RULE{"default", ALONE, {no_source(R), sload_unset(R)}}
           : RULE{"default", ALONE, {no_source(R), idle(R), sload_unset(R)}},
    {},
};

// Written out for each half and not as a template, because the labels name the half. Input E is 0
// and input F is 1 in both.
constexpr RULE TOP_SDATA[] = {
    {"topsdata e sel", 0,     {is(ALE_SYNC_DATA, TOP, ALE_INPUT_E)}},
    {"topsdata f sel", 1,     {is(ALE_SYNC_DATA, TOP, ALE_INPUT_F)}},
    {"default",        ALONE, {unset(ALE_SYNC_DATA, TOP)}},
    {},
};

constexpr RULE BOTTOM_SDATA[] = {
    {"botsdata e sel", 0,     {is(ALE_SYNC_DATA, BOTTOM, ALE_INPUT_E)}},
    {"botsdata f sel", 1,     {is(ALE_SYNC_DATA, BOTTOM, ALE_INPUT_F)}},
    {"default",        ALONE, {unset(ALE_SYNC_DATA, BOTTOM)}},
    {},
};

// "Not delayed" and "unset" are different states: the first sets 0, the second leaves whatever
// value the attribute has.
template <int HALF>
constexpr RULE DELAY[] = {
    {"no delay chain",           0,     {is(ALE_DELAY_CHAIN, HALF, ALE_NOT_DELAYED)}},
    {"delay chain",              1,     {is(ALE_DELAY_CHAIN, HALF, ALE_DELAYED)}},
    {"default (no delay chain)", ALONE, {unset(ALE_DELAY_CHAIN, HALF)}},
    {},
};

// The same attribute appears under two sub-instances, so the pair must agree with the template
// argument. REGISTER_MODE0 and REGISTER_MODE1 count within a half, while REGISTER counts across
// the ALE: mode 0 of XREG_BOT is register 2, mode 1 is register 3. For the LUT mode, rules with
// different labels may share a number; "SLM", "6lut top" and "6lut bot" all give 0, and a
// fractured ALE with feedback T_1 and B_0 gives 14.
constexpr ROW ALE_ROWS[] = {
    row("lut mode",                  B2B_ATTRIBUTE_LUT_MODE,          B2B_SUB_INST_XLUT,     LUT_MODE),
    row("xleout0 - leout0",          B2B_ATTRIBUTE_LEOUT0,            B2B_SUB_INST_XLEOUT0,  LEOUT0<0>),
    row("xleout0 - leout1",          B2B_ATTRIBUTE_LEOUT1,            B2B_SUB_INST_XLEOUT0,  LEOUT1<1>),
    row("xleout0 - local",           B2B_ATTRIBUTE_LEOUT_LOCAL,       B2B_SUB_INST_XLEOUT0,  LOCAL<TOP>),
    row("xleout1 - leout0",          B2B_ATTRIBUTE_LEOUT0,            B2B_SUB_INST_XLEOUT1,  LEOUT0<2>),
    row("xleout1 - leout1",          B2B_ATTRIBUTE_LEOUT1,            B2B_SUB_INST_XLEOUT1,  LEOUT1<3>),
    row("xleout1 - local",           B2B_ATTRIBUTE_LEOUT_LOCAL,       B2B_SUB_INST_XLEOUT1,  LOCAL<BOTTOM>),
    row("register_mode_top_tbff0",   B2B_ATTRIBUTE_REGISTER_MODE0,    B2B_SUB_INST_XREG_TOP, REGISTER<0>),
    row("register_mode_top_tbff1",   B2B_ATTRIBUTE_REGISTER_MODE1,    B2B_SUB_INST_XREG_TOP, REGISTER<1>),
    row("register_mode_bot_tbff0",   B2B_ATTRIBUTE_REGISTER_MODE0,    B2B_SUB_INST_XREG_BOT, REGISTER<2>),
    row("register_mode_bot_tbff1",   B2B_ATTRIBUTE_REGISTER_MODE1,    B2B_SUB_INST_XREG_BOT, REGISTER<3>),
    row("register_top_sdata_select", B2B_ATTRIBUTE_SDATA_SELECT,      B2B_SUB_INST_XREG_TOP, TOP_SDATA),
    row("register_bot_sdata_select", B2B_ATTRIBUTE_SDATA_SELECT,      B2B_SUB_INST_XREG_BOT, BOTTOM_SDATA),
    row("local_delay_chain_top",     B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN, B2B_SUB_INST_XREG_TOP, DELAY<TOP>),
    row("local_delay_chain_bot",     B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN, B2B_SUB_INST_XREG_BOT, DELAY<BOTTOM>),
};

// Knows a single explicit setting, which gives 0. With no setting the attribute is left alone,
// although both might look like a zero.
constexpr RULE PULSE_WIDTH[] = {
    {"pulse width 0", 0,     {is(LCB_DELAY_CHAIN, 0, LCB_PULSE_WIDTH_0)}},
    {"default",       ALONE, {unset(LCB_DELAY_CHAIN, 0)}},
    {},
};

// Kept as an array even with one row, so that it is exported in the same way as the ALE table and
// can grow without a change to its users.
constexpr ROW LCB_ROWS[] = {
    row("delay chain setting", B2B_ATTRIBUTE_DELAY_CHAIN_SETTING, B2B_SUB_INST_XDELAY_CHAIN, PULSE_WIDTH),
};
// clang-format on

}  // namespace

// The spans are the way in from other files, since the constexpr arrays behind them are local to
// this one. They view the arrays without copying, and the arrays last for the whole run.
const std::span<const ROW> vrl_kz_lab_ale_conversion_table = ALE_ROWS;
const std::span<const ROW> vrl_kz_lab_lcb_conversion_table = LCB_ROWS;
