/*
 * Ties the settings of the control block shared by a whole LAB to conditions on its configuration:
 * three clocks with their enables, two asynchronous clears, and the synchronous clear and load.
 * Each list covers one setting, ends with an empty rule, and is bound to the setting's name in
 * ROWS. Some values fold a source and a polarity together and so need two conditions. The
 * polarities of the synchronous clear and load feed three lists at once, which have to be changed
 * in step. The ALM table picks a clock and a clear for each half; this one decides what those
 * lines carry.
 */
#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_lab_conditions.h"

namespace {

using namespace vrl_lab_rules;
using RULE = VRL_GEN_CONFIG_RULE;

// clang-format off
constexpr VRL_GEN_CONDITION plain_clock(int clock)    { return is(LCB_CLOCK_POLARITY, clock, LCB_PLAIN); }
// Polarity is held apart from the source in the configuration, so a rule for an inverted input has
// to ask for both. The argument is a clock number, 0 to 2.
constexpr VRL_GEN_CONDITION inverted_clock(int clock) { return is(LCB_CLOCK_POLARITY, clock, LCB_INVERTED); }
// Here the argument is a clear number, 0 or 1, looked up under a key of its own, so clear 1 and
// clock 1 may differ in polarity.
constexpr VRL_GEN_CONDITION plain_clear(int clear)    { return is(LCB_CLEAR_POLARITY, clear, LCB_PLAIN); }
constexpr VRL_GEN_CONDITION inverted_clear(int clear) { return is(LCB_CLEAR_POLARITY, clear, LCB_INVERTED); }

// The LAB has one synchronous clear, hence the fixed index 0. The three conditions exclude each
// other: the polarity is unset, plain or inverted, and an unset polarity is how these rules
// recognise that no synchronous clear is in use.
constexpr VRL_GEN_CONDITION NO_SCLR        = unset(LCB_SCLR_POLARITY, 0);
constexpr VRL_GEN_CONDITION SCLR_PLAIN     = is(LCB_SCLR_POLARITY, 0, LCB_PLAIN);
constexpr VRL_GEN_CONDITION SCLR_INVERTED  = is(LCB_SCLR_POLARITY, 0, LCB_INVERTED);
// The same three states for the synchronous load. Together with those of the clear they make 3 x 3
// = 9 combinations, which SYNCLR_SLDORCLR lists in full.
constexpr VRL_GEN_CONDITION NO_SLOAD       = unset(LCB_SLOAD_POLARITY, 0);
constexpr VRL_GEN_CONDITION SLOAD_PLAIN    = is(LCB_SLOAD_POLARITY, 0, LCB_PLAIN);
constexpr VRL_GEN_CONDITION SLOAD_INVERTED = is(LCB_SLOAD_POLARITY, 0, LCB_INVERTED);

// Each clock and each clear has value types of its own, so their rules cannot be shared.
const RULE LABCLK0_ENS[] = {
    {"CDB_SECMUX_LABCLK0_ENS_ENUM::ENLABCLK0_ENS",  {is(LCB_ENABLE, 0, LCB_ENABLED)}},
    {"CDB_SECMUX_LABCLK0_ENS_ENUM::DISLABCLK0_ENS", {is(LCB_ENABLE, 0, LCB_DISABLED)}},
    {"default",                                     {unset(LCB_ENABLE, 0)}},
    {},
};

// The digit stands in the value names and in the condition's index, and both must be changed when
// a copy is made. DISLABCLK1_ENS does not stop the clock: the tie-off table uses this value for an
// enable that is tied high or left open, so it takes the enable out of play and lets clock 1 run
// freely.
const RULE LABCLK1_ENS[] = {
    {"CDB_SECMUX_LABCLK1_ENS_ENUM::ENLABCLK1_ENS",  {is(LCB_ENABLE, 1, LCB_ENABLED)}},
    {"CDB_SECMUX_LABCLK1_ENS_ENUM::DISLABCLK1_ENS", {is(LCB_ENABLE, 1, LCB_DISABLED)}},
    {"default",                                     {unset(LCB_ENABLE, 1)}},
    {},
};

const RULE LABCLK2_ENS[] = {
    {"CDB_SECMUX_LABCLK2_ENS_ENUM::ENLABCLK2_ENS",  {is(LCB_ENABLE, 2, LCB_ENABLED)}},
    {"CDB_SECMUX_LABCLK2_ENS_ENUM::DISLABCLK2_ENS", {is(LCB_ENABLE, 2, LCB_DISABLED)}},
    {"default",                                     {unset(LCB_ENABLE, 2)}},
    {},
};

// One value carries both source and polarity: clock 0 taken from B and inverted gives LABCLKB_INV.
// The default rule wants both to be unset, so whoever sets a source for a clock must set its
// polarity too; a source alone matches none of these rules.
const RULE SMXCLK0_INPUTS[] = {
    {"CDB_SMXCLK0_INPUTS_ENUM::LABCLKA",     {is(LCB_CLOCK_SOURCE, 0, LCB_CLOCK_A), plain_clock(0)}},
    {"CDB_SMXCLK0_INPUTS_ENUM::LABCLKB",     {is(LCB_CLOCK_SOURCE, 0, LCB_CLOCK_B), plain_clock(0)}},
    {"CDB_SMXCLK0_INPUTS_ENUM::LABCLKA_INV", {is(LCB_CLOCK_SOURCE, 0, LCB_CLOCK_A), inverted_clock(0)}},
    {"CDB_SMXCLK0_INPUTS_ENUM::LABCLKB_INV", {is(LCB_CLOCK_SOURCE, 0, LCB_CLOCK_B), inverted_clock(0)}},
    {"default",                              {unset(LCB_CLOCK_SOURCE, 0), unset(LCB_CLOCK_POLARITY, 0)}},
    {},
};

// LABCLKA and LABCLKB are themselves outputs of a choice made once for the LAB, in RSMUX_SEL6 and
// RSMUX_SEL3. If clocks 0 and 1 both take A, they share its source, though each may have its own
// polarity.
const RULE SMXCLK1_INPUTS[] = {
    {"CDB_SMXCLK1_INPUTS_ENUM::LABCLKA",     {is(LCB_CLOCK_SOURCE, 1, LCB_CLOCK_A), plain_clock(1)}},
    {"CDB_SMXCLK1_INPUTS_ENUM::LABCLKB",     {is(LCB_CLOCK_SOURCE, 1, LCB_CLOCK_B), plain_clock(1)}},
    {"CDB_SMXCLK1_INPUTS_ENUM::LABCLKA_INV", {is(LCB_CLOCK_SOURCE, 1, LCB_CLOCK_A), inverted_clock(1)}},
    {"CDB_SMXCLK1_INPUTS_ENUM::LABCLKB_INV", {is(LCB_CLOCK_SOURCE, 1, LCB_CLOCK_B), inverted_clock(1)}},
    {"default",                              {unset(LCB_CLOCK_SOURCE, 1), unset(LCB_CLOCK_POLARITY, 1)}},
    {},
};

const RULE SMXCLK2_INPUTS[] = {
    {"CDB_SMXCLK2_INPUTS_ENUM::LABCLKA",     {is(LCB_CLOCK_SOURCE, 2, LCB_CLOCK_A), plain_clock(2)}},
    {"CDB_SMXCLK2_INPUTS_ENUM::LABCLKB",     {is(LCB_CLOCK_SOURCE, 2, LCB_CLOCK_B), plain_clock(2)}},
    {"CDB_SMXCLK2_INPUTS_ENUM::LABCLKA_INV", {is(LCB_CLOCK_SOURCE, 2, LCB_CLOCK_A), inverted_clock(2)}},
    {"CDB_SMXCLK2_INPUTS_ENUM::LABCLKB_INV", {is(LCB_CLOCK_SOURCE, 2, LCB_CLOCK_B), inverted_clock(2)}},
    {"default",                              {unset(LCB_CLOCK_SOURCE, 2), unset(LCB_CLOCK_POLARITY, 2)}},
    {},
};

// Index 0 is the single A line, not clock 0. The value here is spelt LSIM_C, with an underscore,
// while SMXCLK2_ENS writes LSIMC for its own enum; the two spellings are not interchangeable.
const RULE RSMUX_SEL6[] = {
    {"CDB_RSMUX_SEL6_ENUM::LCLKA",  {is(LCB_CLOCK_A_SOURCE, 0, LCB_A_FROM_LABCLKA)}},
    {"CDB_RSMUX_SEL6_ENUM::LSIM_C", {is(LCB_CLOCK_A_SOURCE, 0, LCB_A_FROM_LSIMC)}},
    {"default",                     {unset(LCB_CLOCK_A_SOURCE, 0)}},
    {},
};

// The B line has LSIMD as its alternative source. The same name is offered to the synchronous load
// and the synchronous clear, in SMX_CLKMX4 and SMX_CLKMX2.
const RULE RSMUX_SEL3[] = {
    {"CDB_RSMUX_SEL3_ENUM::LCLKB", {is(LCB_CLOCK_B_SOURCE, 0, LCB_B_FROM_LABCLKB)}},
    {"CDB_RSMUX_SEL3_ENUM::LSIMD", {is(LCB_CLOCK_B_SOURCE, 0, LCB_B_FROM_LSIMD)}},
    {"default",                    {unset(LCB_CLOCK_B_SOURCE, 0)}},
    {},
};

// Clear 0 can come from LSIMB or LABCLKC, clear 1 from LSIMA or LABCLKD, so a source valid for one
// has no rule under the other. An inverted clear 0 from LABCLKC gives LABCLKC_INV.
const RULE LAB_CLR0[] = {
    {"CDB_SECMUX_LAB_CLR0_ENUM::LSIMB",       {is(LCB_CLEAR_SOURCE, 0, LCB_CLEAR_FROM_LSIMB), plain_clear(0)}},
    {"CDB_SECMUX_LAB_CLR0_ENUM::LSIMB_INV",   {is(LCB_CLEAR_SOURCE, 0, LCB_CLEAR_FROM_LSIMB), inverted_clear(0)}},
    {"CDB_SECMUX_LAB_CLR0_ENUM::LABCLKC",     {is(LCB_CLEAR_SOURCE, 0, LCB_CLEAR_FROM_LABCLKC), plain_clear(0)}},
    {"CDB_SECMUX_LAB_CLR0_ENUM::LABCLKC_INV", {is(LCB_CLEAR_SOURCE, 0, LCB_CLEAR_FROM_LABCLKC), inverted_clear(0)}},
    {"default",                               {unset(LCB_CLEAR_SOURCE, 0), unset(LCB_CLEAR_POLARITY, 0)}},
    {},
};

const RULE LAB_CLR1[] = {
    {"CDB_SECMUX_LAB_CLR1_ENUM::LSIMA",       {is(LCB_CLEAR_SOURCE, 1, LCB_CLEAR_FROM_LSIMA), plain_clear(1)}},
    {"CDB_SECMUX_LAB_CLR1_ENUM::LSIMA_INV",   {is(LCB_CLEAR_SOURCE, 1, LCB_CLEAR_FROM_LSIMA), inverted_clear(1)}},
    {"CDB_SECMUX_LAB_CLR1_ENUM::LABCLKD",     {is(LCB_CLEAR_SOURCE, 1, LCB_CLEAR_FROM_LABCLKD), plain_clear(1)}},
    {"CDB_SECMUX_LAB_CLR1_ENUM::LABCLKD_INV", {is(LCB_CLEAR_SOURCE, 1, LCB_CLEAR_FROM_LABCLKD), inverted_clear(1)}},
    {"default",                               {unset(LCB_CLEAR_SOURCE, 1), unset(LCB_CLEAR_POLARITY, 1)}},
    {},
};

// The enable line is fixed for each clock: LSIMA for clock 0, LSIMB for clock 1 and LSIMC for
// clock 2. Polarity is thus the one thing to choose here, and whether the enable counts at all is
// decided in LABCLK0_ENS.
const RULE SMXCLK0_ENS[] = {
    {"CDB_SMXCLK0_ENS_ENUM::LSIMA",     {is(LCB_ENABLE_POLARITY, 0, LCB_PLAIN)}},
    {"CDB_SMXCLK0_ENS_ENUM::LSIMA_INV", {is(LCB_ENABLE_POLARITY, 0, LCB_INVERTED)}},
    {"default",                         {unset(LCB_ENABLE_POLARITY, 0)}},
    {},
};

const RULE SMXCLK1_ENS[] = {
    {"CDB_SMXCLK1_ENS_ENUM::LSIMB",     {is(LCB_ENABLE_POLARITY, 1, LCB_PLAIN)}},
    {"CDB_SMXCLK1_ENS_ENUM::LSIMB_INV", {is(LCB_ENABLE_POLARITY, 1, LCB_INVERTED)}},
    {"default",                         {unset(LCB_ENABLE_POLARITY, 1)}},
    {},
};

const RULE SMXCLK2_ENS[] = {
    {"CDB_SMXCLK2_ENS_ENUM::LSIMC",     {is(LCB_ENABLE_POLARITY, 2, LCB_PLAIN)}},
    {"CDB_SMXCLK2_ENS_ENUM::LSIMC_INV", {is(LCB_ENABLE_POLARITY, 2, LCB_INVERTED)}},
    {"default",                         {unset(LCB_ENABLE_POLARITY, 2)}},
    {},
};

// A load in use decides the value by its polarity, and the clear is not looked at. With a clear
// alone the value is AORD_HIGH for either polarity. The default condition also holds in that case,
// so those two rules overlap with it and stand before it. Example: no load and an inverted clear
// give AORD_HIGH here, LSIMBORD_INV in SYNCLR_SOURCE and SLDORCLR_BY_AD_EN_BY_BD in
// SYNCLR_SLDORCLR.
const RULE SLDORCLR_SOURCE[] = {
    {"CDB_SECMUX_SLDORCLR_SOURCE_ENUM::LSIMAORD",     {SLOAD_PLAIN}},
    {"CDB_SECMUX_SLDORCLR_SOURCE_ENUM::LSIMAORD_INV", {SLOAD_INVERTED}},
    {"CDB_SECMUX_SLDORCLR_SOURCE_ENUM::AORD_HIGH",    {SCLR_PLAIN, NO_SLOAD}},
    {"CDB_SECMUX_SLDORCLR_SOURCE_ENUM::AORD_HIGH",    {SCLR_INVERTED, NO_SLOAD}},
    {"default",                                       {NO_SLOAD}},
    {},
};

// Swaps the roles of the two signals: the clear's polarity decides, and a load without a clear
// gives BORD_LOW. Example: a plain load alone gives BORD_LOW here, LSIMAORD in SLDORCLR_SOURCE and
// SLDORCLR_BY_AD in SYNCLR_SLDORCLR.
const RULE SYNCLR_SOURCE[] = {
    {"CDB_SECMUX_SYNCLR_SOURCE_ENUM::LSIMBORD",     {SCLR_PLAIN}},
    {"CDB_SECMUX_SYNCLR_SOURCE_ENUM::LSIMBORD_INV", {SCLR_INVERTED}},
    {"CDB_SECMUX_SYNCLR_SOURCE_ENUM::BORD_LOW",     {NO_SCLR, SLOAD_PLAIN}},
    {"CDB_SECMUX_SYNCLR_SOURCE_ENUM::BORD_LOW",     {NO_SCLR, SLOAD_INVERTED}},
    {"default",                                     {NO_SCLR}},
    {},
};

// Polarity makes no difference to the value, but each condition tests for one exact polarity, so
// each combination needs a rule of its own. The six with a clear give SLDORCLR_BY_AD_EN_BY_BD, the
// two with a load alone give SLDORCLR_BY_AD, and neither signal leaves the default.
const RULE SYNCLR_SLDORCLR[] = {
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_PLAIN, SLOAD_PLAIN}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_INVERTED, SLOAD_PLAIN}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_PLAIN, SLOAD_INVERTED}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_INVERTED, SLOAD_INVERTED}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD",          {NO_SCLR, SLOAD_PLAIN}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD",          {NO_SCLR, SLOAD_INVERTED}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_PLAIN, NO_SLOAD}},
    {"CDB_SECMUX_SYNCLR_SLDORCLR_ENUM::SLDORCLR_BY_AD_EN_BY_BD", {SCLR_INVERTED, NO_SLOAD}},
    {"default",                                                  {NO_SCLR, NO_SLOAD}},
    {},
};

// Covers just the source of the synchronous load; its polarity is settled in SLDORCLR_SOURCE. This
// differs from the asynchronous clears, where one value holds both.
const RULE SMX_CLKMX4[] = {
    {"CDB_SMX_CLKMX4_ENUM::LSIMA", {is(LCB_SLOAD_SOURCE, 0, LCB_SLOAD_FROM_LSIMA)}},
    {"CDB_SMX_CLKMX4_ENUM::LSIMD", {is(LCB_SLOAD_SOURCE, 0, LCB_SLOAD_FROM_LSIMD)}},
    {"default",                    {unset(LCB_SLOAD_SOURCE, 0)}},
    {},
};

const RULE SMX_CLKMX2[] = {
    {"CDB_SMX_CLKMX2_ENUM::LSIMB", {is(LCB_SCLR_SOURCE, 0, LCB_SCLR_FROM_LSIMB)}},
    {"CDB_SMX_CLKMX2_ENUM::LSIMD", {is(LCB_SCLR_SOURCE, 0, LCB_SCLR_FROM_LSIMD)}},
    {"default",                    {unset(LCB_SCLR_SOURCE, 0)}},
    {},
};

// Lists that differ by a digit must be paired with the name that has the same digit. The clock,
// enable and asynchronous clear settings are also written by the tie-off table, which spells these
// names and values as its own strings, so a renaming has to reach both.
const VRL_GEN_CONFIG_ATTRIBUTE ROWS[] = {
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SECMUX_LABCLK0_ENS",          LABCLK0_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SECMUX_LABCLK1_ENS",          LABCLK1_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SECMUX_LABCLK2_ENS",          LABCLK2_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK0_INPUTS",              SMXCLK0_INPUTS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK1_INPUTS",              SMXCLK1_INPUTS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK2_INPUTS",              SMXCLK2_INPUTS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__RSMUX_SEL6",                  RSMUX_SEL6},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__RSMUX_SEL3",                  RSMUX_SEL3},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_LAB_CLR0",        LAB_CLR0},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_LAB_CLR1",        LAB_CLR1},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK0_ENS",                 SMXCLK0_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK1_ENS",                 SMXCLK1_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__SMXCLK2_ENS",                 SMXCLK2_ENS},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_SLDORCLR_SOURCE", SLDORCLR_SOURCE},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_SYNCLR_SOURCE",   SYNCLR_SOURCE},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XCLEAR_PKREG__SECMUX_SYNCLR_SLDORCLR", SYNCLR_SLDORCLR},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__XLEIM__SMX_CLKMX4",           SMX_CLKMX4},
    {"CGA_ENUM_DATA_ENUM::XSECMUX__XLABCLK__XLEIM__SMX_CLKMX2",           SMX_CLKMX2},
};
// clang-format on

}  // namespace

// Gives other files a view of ROWS, which is itself local to this file. The header's extern
// declaration provides the external linkage.
const std::span<const VRL_GEN_CONFIG_ATTRIBUTE> vrl_jw_lab_lcb_conversion_table = ROWS;
