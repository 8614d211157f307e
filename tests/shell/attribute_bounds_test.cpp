/*
 * Holds find_bound_breach to its bounds from two sides. Whole generated designs must give no
 * breach for any atom, so a bound that is too strict fails there. A table of single atoms then
 * pins the exact complaint on either side of a bound. Both tests build atoms through
 * DESIGN_BUILDER and hand the check the same family as the builder, since a bound can depend on
 * it: 18X18_SYSTOLIC takes sub-location 254 on jowellv, while kazmerv refuses 1.
 */
#include "shell/attribute_bounds.h"

#include "platform/catalog/blocks/dqs_catalog.h"
#include "tests/designs/chip_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/support/test_support.h"

namespace {

// Adds nothing to the base; it only carries the family that GetParam() returns.
class Bounds : public testing::TestWithParam<DEV_FAMILY_ENUM> {};

// A reader that refuses more must still take every design that translates.
TEST_P(Bounds, AllowEveryGeneratedDesignAndEveryTranslatedDspShape) {
    DESIGN_BUILDER design(GetParam());
    // The chip and the DSP shapes share one netlist, so the single walk below covers the atoms of
    // both.
    add_chip(design, 50);
    for (const DSP_SHAPE& shape : list_dsp_shapes(GetParam())) {
        add_mac(design, shape);
    }
    for (const CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
        const std::optional<BOUND_BREACH> breach = find_bound_breach(*atom, GetParam());
        // The streamed text is evaluated only when the expectation fails, that is when breach
        // holds a value, so the dereference never meets an empty optional.
        EXPECT_FALSE(breach) << atom->get_name() << ": " << breach->complaint;
    }
}

// The prefix makes this suite Each/Bounds, which keeps it apart from the plain suite Bounds below.
// A new family is not covered until it is listed here.
INSTANTIATE_TEST_SUITE_P(Each, Bounds,
                         testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV,
                                         DEV_FAMILY_KAZMERV_B));

// One atom and the values set on it. The last setting is the one under test and the earlier ones
// are its context: phase 4 on a POSTAMBLE clock breaks the bound of 0 to 3, but passes once
// CGA_BOOL_USE_PHASECTRLIN is set before it. The last value must be held as int64_t, because the
// failure message reads it as that.
struct BOUND_CASE {
    DEV_FAMILY_ENUM family;
    CDB_ATOM_TYPE type;
    std::vector<CGA_SETTING> settings;
    const char* complaint;  // empty where the value is within its bound
};

// Typed int64_t to match the integer alternative of a setting's value.
constexpr int64_t DQS_CLOCK = CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS;
constexpr int64_t ADDR_CMD = CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD;
constexpr int64_t POSTAMBLE = CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE;
constexpr int64_t POSTAMBLE_0P = CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P;

// The bounds as docs/design-file.md states them, at both ends.
const BOUND_CASE BOUND_CASES[] = {
    {DEV_FAMILY_JOWELLV, CDB_ATOM_MAC, {{CGA_MAC_LOAD_CONST_VALUE, 63}}, ""},
    {DEV_FAMILY_KAZMERV, CDB_ATOM_MAC, {{CGA_MAC_LOAD_CONST_VALUE, 64}}, "expected a whole number from 0 to 63"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_MAC,
     {{CGA_MAC_MODE, CDB_MAC_MODE_18X18_PAIR}, {CGA_MAC_MODE_SUB_LOCATION, 1}},
     "expected a whole number from 0 to 0; jowellv takes only 0 in mode 18X18_PAIR"},
    {DEV_FAMILY_DIZIROR,
     CDB_ATOM_MAC,
     {{CGA_MAC_MODE, CDB_MAC_MODE_27X27}, {CGA_MAC_MODE_SUB_LOCATION, 1}},
     "expected a whole number from 0 to 0; diziror takes only 0 in mode 27X27"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_MAC,
     {{CGA_MAC_MODE, CDB_MAC_MODE_18X18_SYSTOLIC}, {CGA_MAC_MODE_SUB_LOCATION, 254}},
     ""},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_MAC, {{CGA_MAC_MODE, CDB_MAC_MODE_18X18_CHAIN}, {CGA_MAC_MODE_SUB_LOCATION, 7}}, ""},
    {DEV_FAMILY_KAZMERV, CDB_ATOM_MAC, {{CGA_MAC_MODE, CDB_MAC_MODE_25X25_TRIPLE}, {CGA_MAC_MODE_SUB_LOCATION, 2}}, ""},
    {DEV_FAMILY_KAZMERV_B,
     CDB_ATOM_MAC,
     {{CGA_MAC_MODE, CDB_MAC_MODE_25X25_TRIPLE}, {CGA_MAC_MODE_SUB_LOCATION, 3}},
     "expected a whole number from 0 to 2; mode 25X25_TRIPLE has 3 blocks"},
    {DEV_FAMILY_KAZMERV,
     CDB_ATOM_MAC,
     {{CGA_MAC_MODE, CDB_MAC_MODE_18X18_SYSTOLIC}, {CGA_MAC_MODE_SUB_LOCATION, 1}},
     "expected a whole number from 0 to 0; mode 18X18_SYSTOLIC has 1 block"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, ADDR_CMD}, {CGA_INT_PHASE_SETTING, 3}},
     ""},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, ADDR_CMD}, {CGA_INT_PHASE_SETTING, -1}},
     "expected a whole number from 0 to 3"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, POSTAMBLE}, {CGA_INT_PHASE_SETTING, 4}},
     "expected a whole number from 0 to 3"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, POSTAMBLE}, {CGA_BOOL_USE_PHASECTRLIN, 1}, {CGA_INT_PHASE_SETTING, 4}},
     ""},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, POSTAMBLE_0P}, {CGA_INT_PHASE_SETTING, 1}},
     "expected a whole number from 0 to 0; a POSTAMBLE_0P clock without use_delayed_dqs takes only 0"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, POSTAMBLE_0P}, {CGA_BOOL_USE_DELAYED_DQS, 1}, {CGA_INT_PHASE_SETTING, 9}},
     ""},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_CLK_PHASE_SELECT,
     {{CGA_ENUM_PHYSICAL_CLOCK_SOURCE, DQS_CLOCK}, {CGA_INT_PHASE_SETTING, -5}},
     ""},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_DQS_DELAY_CHAIN, {{CGA_INT_DQS_NETWORK_WIDTH, 36}}, ""},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_DQS_DELAY_CHAIN, {{CGA_INT_DQS_NETWORK_WIDTH, 27}}, "expected 9, 18 or 36"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_IO_PAD,
     {{CGA_UINT_T1_DELAY, 31}, {CGA_UINT_T3_0_DELAY, 7}, {CGA_UINT_T11_UNGATING_DELAY, 31}},
     ""},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_IO_PAD, {{CGA_UINT_T9_OCT_DELAY, 32}}, "expected a whole number from 0 to 31"},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_IO_PAD, {{CGA_UINT_T3_1_DELAY, 8}}, "expected a whole number from 0 to 7"},
    {DEV_FAMILY_JOWELLV, CDB_ATOM_IR_FIFO_USERDES, {{CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, 11}}, ""},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_IR_FIFO_USERDES,
     {{CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, 0}},
     "expected a whole number from 1 to 11"},
    {DEV_FAMILY_JOWELLV,
     CDB_ATOM_IR_FIFO_USERDES,
     {{CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, 12}},
     "expected a whole number from 1 to 11"},
};

TEST(Bounds, AreThoseOfThePageAtBothEnds) {
    for (const auto& [family, type, settings, complaint] : BOUND_CASES) {
        // A new builder for each row, so no atom or setting of an earlier row can influence the
        // check.
        DESIGN_BUILDER design(family);
        const ATOM_BUILDER atom = design.atom(type);
        for (const CGA_SETTING& setting : settings) {
            atom.set(setting.key, setting.value);
        }
        // Checked only after every setting is in place, because the bound of one value may hang on
        // another.
        const std::optional<BOUND_BREACH> breach = find_bound_breach(*atom, family);
        // No breach counts as an empty text, so one comparison serves accepted and refused rows.
        // The whole complaint must match, including the reason after the semicolon.
        EXPECT_EQ(breach ? breach->complaint : "", complaint) << std::get<int64_t>(settings.back().value);
    }
}

}  // namespace
