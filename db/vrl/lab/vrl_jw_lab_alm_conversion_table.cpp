/*
 * Ties each configuration setting of an ALE to the conditions under which each of its values
 * applies. A rule pairs a value's name with a list of conditions that must hold together, and an
 * empty rule closes each list. Parts that occur twice in an ALE share one template, numbered by
 * output or by half, and ROWS binds each instance to the full name of its setting. A value may
 * stand in several rules when different states call for it, as LUT6_SLM does for SLM, TOP_LUT6 and
 * BOTTOM_LUT6. The span at the end hands the whole table to the translator.
 */
#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_lab_conditions.h"

namespace {

using namespace vrl_lab_rules;
using RULE = VRL_GEN_CONFIG_RULE;

// clang-format off
const RULE LUT_MODE[] = {
    {"CDB_LUT_MODE_ENUM::ARITH",                          {ARITH,        NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BLE0_T0",           {ARITH,        T_0,  NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BLE0_T1",           {ARITH,        T_1,  NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BLE1_B0",           {ARITH,        NO_T, B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BLE1_B1",           {ARITH,        NO_T, B_1}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BOTH_T0_B0",        {ARITH,        T_0,  B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BOTH_T0_B1",        {ARITH,        T_0,  B_1}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BOTH_T1_B0",        {ARITH,        T_1,  B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_REGFBK_BOTH_T1_B1",        {ARITH,        T_1,  B_1}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC",                     {SHARED_ARITH, NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BLE0_T0",      {SHARED_ARITH, T_0,  NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BLE0_T1",      {SHARED_ARITH, T_1,  NO_B}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BLE1_B0",      {SHARED_ARITH, NO_T, B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BLE1_B1",      {SHARED_ARITH, NO_T, B_1}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BOTH_T0_B0",   {SHARED_ARITH, T_0,  B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BOTH_T0_B1",   {SHARED_ARITH, T_0,  B_1}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BOTH_T1_B0",   {SHARED_ARITH, T_1,  B_0}},
    {"CDB_LUT_MODE_ENUM::ARITH_ATSC_REGFBK_BOTH_T1_B1",   {SHARED_ARITH, T_1,  B_1}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BLE0_T0",            {FRACTURED,    T_0,  NO_B}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BLE0_T1",            {FRACTURED,    T_1,  NO_B}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BLE1_B0",            {FRACTURED,    NO_T, B_0}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BLE1_B1",            {FRACTURED,    NO_T, B_1}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BOTH_T0_B0",         {FRACTURED,    T_0,  B_0}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BOTH_T0_B1",         {FRACTURED,    T_0,  B_1}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BOTH_T1_B0",         {FRACTURED,    T_1,  B_0}},
    {"CDB_LUT_MODE_ENUM::FRAC_REGFBK_BOTH_T1_B1",         {FRACTURED,    T_1,  B_1}},
    {"CDB_LUT_MODE_ENUM::FRACTURED",                      {FRACTURED,    NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::FRACTURED",                      {TOP_EMPTY, BOTTOM_EMPTY, HAS_REGISTER}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM",                       {SLM,          NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE0_T0",        {SLM,          T_0,  NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE0_T1",        {SLM,          T_1,  NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE1_B0",        {SLM,          NO_T, B_0}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE1_B1",        {SLM,          NO_T, B_1}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BOTH_T0_B0",     {SLM,          T_0,  B_0}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BOTH_T0_B1",     {SLM,          T_0,  B_1}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BOTH_T1_B0",     {SLM,          T_1,  B_0}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BOTH_T1_B1",     {SLM,          T_1,  B_1}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM",                       {TOP_LUT6,     NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE0_T0",        {TOP_LUT6,     T_0,  NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE0_T1",        {TOP_LUT6,     T_1,  NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM",                       {BOTTOM_LUT6,  NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE1_B0",        {BOTTOM_LUT6,  NO_T, B_0}},
    {"CDB_LUT_MODE_ENUM::LUT6_SLM_REGFBK_BLE1_B1",        {BOTTOM_LUT6,  NO_T, B_1}},
    {"CDB_LUT_MODE_ENUM::LUT7_BLE0",                      {TOP_LUT7,     NO_T, NO_B}},
    {"CDB_LUT_MODE_ENUM::LUT7_BLE1",                      {BOTTOM_LUT7,  NO_T, NO_B}},
    {"default",                                           {TOP_EMPTY, BOTTOM_EMPTY}},
    {},
};

// OUTPUT counts across the whole ALE, while the DFF0 in the value names counts within one XLEOUT
// block. ROWS therefore uses 0 for XLEOUT0 and 2 for XLEOUT1: when output 2 is set to ALE_LUT_OUT,
// XLEOUT1 gets NLUTOUT_DFF0. An output for which nothing was chosen meets the default rule.
template <int OUTPUT>
const RULE LEOUT0[] = {
    {"CDB_LEOUT0_ENUM::NLUTOUT_DFF0", {is(ALE_OUTPUT, OUTPUT, ALE_LUT_OUT)}},
    {"CDB_LEOUT0_ENUM::REGOUT_DFF0",  {is(ALE_OUTPUT, OUTPUT, ALE_REGISTER_OUT)}},
    {"default",                       {unset(ALE_OUTPUT, OUTPUT)}},
    {},
};

// Serves the odd outputs, 1 in XLEOUT0 and 3 in XLEOUT1. It cannot be merged with LEOUT0 by adding
// a number, because its values belong to a different enum and are spelt out in full.
template <int OUTPUT>
const RULE LEOUT1[] = {
    {"CDB_LEOUT1_ENUM::NLUTOUT_DFF1", {is(ALE_OUTPUT, OUTPUT, ALE_LUT_OUT)}},
    {"CDB_LEOUT1_ENUM::REGOUT_DFF1",  {is(ALE_OUTPUT, OUTPUT, ALE_REGISTER_OUT)}},
    {"default",                       {unset(ALE_OUTPUT, OUTPUT)}},
    {},
};

// The local output is indexed by half and not by output number, so this is instantiated with TOP
// and BOTTOM where its neighbours in ROWS take 0 to 3. Both value names say DFF1 in either half;
// the argument alone tells the halves apart.
template <int HALF>
const RULE LEOUT_LOC[] = {
    {"CDB_LEOUT_LOC_ENUM::NLUTOUT_DFF1_LOC", {is(ALE_LOCAL_OUTPUT, HALF, ALE_LUT_OUT)}},
    {"CDB_LEOUT_LOC_ENUM::REGOUT_DFF1_LOC",  {is(ALE_LOCAL_OUTPUT, HALF, ALE_REGISTER_OUT)}},
    {"default",                              {unset(ALE_LOCAL_OUTPUT, HALF)}},
    {},
};

// The two registers of half H share its synchronous clear, so an idle one is set up to agree with the other.
template <int H, int OWN = 2 * H, int OTHER = OWN + 1>
const RULE DFF0_MODE[] = {
    {"CDB_REGISTER_MODE_DFF0_ENUM::REG_LUTOUT0",            {used(OWN),     no_sload(H)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::REG_LUTOUT_SLOAD0",      {used(OWN),     sload(H), no_sclr(H)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::REG_LUTOUT_SLOAD_SCLR0", {used(OWN),     sload(H), sclr(H)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_NOSCLR0",          {packed(OWN),   no_sclr(H)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_SCLR0",            {packed(OWN),   sclr(H)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_NOSCLR0",          {used(OTHER),   no_sload(H),          idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_NOSCLR0",          {used(OTHER),   sload(H), no_sclr(H), idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_SCLR0",            {used(OTHER),   sload(H), sclr(H),    idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_NOSCLR0",          {packed(OTHER), no_sclr(H),           idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_SCLR0",            {packed(OTHER), sclr(H),              idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF0_ENUM::PKREG_NOSCLR0",          {idle(OWN),     idle(OTHER)}},
    {},
};

// Mirrors DFF0_MODE for the odd register of half H: with H = 1, OWN is 3 and OTHER is 2. Both are
// worked out from H, so callers pass H alone. When OWN is idle, the state of OTHER decides: if
// register 2 is used with a synchronous load and clear, idle register 3 gets PKREG_SCLR, but if
// register 2 has no load, register 3 gets PKREG_NOSCLR whatever the clear. The last rule asks for
// both registers to be idle in either half, and its conditional changes just the order in which
// the two are listed.
template <int H, int OWN = 2 * H + 1, int OTHER = OWN - 1>
const RULE DFF1_MODE[] = {
    {"CDB_REGISTER_MODE_DFF1_ENUM::REG_LUTOUT",            {used(OWN),     no_sload(H)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::REG_LUTOUT_SLOAD",      {used(OWN),     sload(H), no_sclr(H)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::REG_LUTOUT_SLOAD_SCLR", {used(OWN),     sload(H), sclr(H)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_NOSCLR",          {packed(OWN),   no_sclr(H)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_SCLR",            {packed(OWN),   sclr(H)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_NOSCLR",          {used(OTHER),   no_sload(H),          idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_NOSCLR",          {used(OTHER),   sload(H), no_sclr(H), idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_SCLR",            {used(OTHER),   sload(H), sclr(H),    idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_NOSCLR",          {packed(OTHER), no_sclr(H),           idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_SCLR",            {packed(OTHER), sclr(H),              idle(OWN)}},
    {"CDB_REGISTER_MODE_DFF1_ENUM::PKREG_NOSCLR",          {idle(H == TOP ? OTHER : OWN), idle(H == TOP ? OWN : OTHER)}},
    {},
};

// The choice between inputs E and F is made per half, and ROWS binds it once to each XREG block.
// The table thus has no way to give the two registers of a half different synchronous data inputs.
template <int HALF>
const RULE EF_INPUT_SEL[] = {
    {"CDB_EF_INPUT_SEL_ENUM::E", {is(ALE_SYNC_DATA, HALF, ALE_INPUT_E)}},
    {"CDB_EF_INPUT_SEL_ENUM::F", {is(ALE_SYNC_DATA, HALF, ALE_INPUT_F)}},
    {"default",                  {unset(ALE_SYNC_DATA, HALF)}},
    {},
};

// Picks which of the three LAB clocks drives a half, so both its registers run from the same one.
// What clock 0, 1 or 2 carries is set in the LCB table, by the SMXCLK rows with the same digit.
// For example, a top half on ALE_CLOCK2 gets NCLK_2, and SMXCLK2_INPUTS then decides the source
// and polarity.
template <int HALF>
const RULE REGCLK[] = {
    {"CDB_REGCLK_ENUM::NCLK_0", {is(ALE_CLOCK, HALF, ALE_CLOCK0)}},
    {"CDB_REGCLK_ENUM::NCLK_1", {is(ALE_CLOCK, HALF, ALE_CLOCK1)}},
    {"CDB_REGCLK_ENUM::NCLK_2", {is(ALE_CLOCK, HALF, ALE_CLOCK2)}},
    {"default",                 {unset(ALE_CLOCK, HALF)}},
    {},
};

// There are two LAB clears against three clocks, so the index chosen here is 0 or 1. The polarity
// of the clear is not part of this setting; it belongs to the LAB_CLR0 and LAB_CLR1 rules of the
// LCB table and so applies to each half that picks that clear.
template <int HALF>
const RULE REGCLR[] = {
    {"CDB_REGCLR_ENUM::CLR0", {is(ALE_CLEAR, HALF, ALE_CLEAR0)}},
    {"CDB_REGCLR_ENUM::CLR1", {is(ALE_CLEAR, HALF, ALE_CLEAR1)}},
    {"default",               {unset(ALE_CLEAR, HALF)}},
    {},
};

// The template argument must agree with the block in the name: XLEOUT1 takes outputs 2 and 3, and
// XREG_BLE1 takes BOTTOM. A wrong argument still compiles, but the setting would then follow the
// state of another output or half. The REGCLK and REGCLR names are spelt again in the tie-off
// table, so a change of spelling has to be made in both places. In LUT_MODE, the HAS_REGISTER rule
// stands before the default one, whose two conditions also hold in that case.
const VRL_GEN_CONFIG_ATTRIBUTE ROWS[] = {
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLUT__LUT_MODE",                LUT_MODE},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT0__LEOUT0",               LEOUT0<0>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT0__LEOUT1",               LEOUT1<1>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT0__LEOUT_LOC",            LEOUT_LOC<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT1__LEOUT0",               LEOUT0<2>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT1__LEOUT1",               LEOUT1<3>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XLEOUT1__LEOUT_LOC",            LEOUT_LOC<BOTTOM>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__REGISTER_MODE_DFF0", DFF0_MODE<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__REGISTER_MODE_DFF1", DFF1_MODE<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__REGISTER_MODE_DFF0", DFF0_MODE<BOTTOM>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__REGISTER_MODE_DFF1", DFF1_MODE<BOTTOM>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__EF_INPUT_SEL",       EF_INPUT_SEL<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__EF_INPUT_SEL",       EF_INPUT_SEL<BOTTOM>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__REGCLK",             REGCLK<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__REGCLK",             REGCLK<BOTTOM>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__REGCLR",             REGCLR<TOP>},
    {"CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__REGCLR",             REGCLR<BOTTOM>},
};
// clang-format on

}  // namespace

// A const object at namespace scope has internal linkage unless it was declared extern before, so
// the included header is what makes this one visible to other files. The span refers to ROWS
// without copying it, and takes its length from the array, so a new row needs no change here.
const std::span<const VRL_GEN_CONFIG_ATTRIBUTE> vrl_jw_lab_alm_conversion_table = ROWS;
