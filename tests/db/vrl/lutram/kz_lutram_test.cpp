/*
 * Converts LUTRAM blocks of one family and compares the numbered attributes of the result with
 * tables of expected values. A test describes its slices through LUTRAM_FIXTURE; translate_slice()
 * converts a fresh one-slice block, values_of() picks attributes out in a fixed order, and
 * expect_cases() repeats that for a table of control signals. The example design is compared as a
 * whole instead, and the stop tests match the text of the check that fails. Cases share no block,
 * so their order does not matter.
 */
#include "tests/db/vrl/lutram/lutram_test_support.h"

namespace {

using namespace lutram_test;
using testing::HasSubstr;
using VALUES = std::vector<int>;

// Stands in for an attribute that the conversion did not write, so a missing one shows as -1 in
// the comparison instead of throwing from at().
constexpr int UNSET = -1;

ENUM_VALUES translate_slice(int slice, const CONTROLS& controls, const VALUES& outputs = {0}, int address_width = 5) {
    return get_enums(*LUTRAM_FIXTURE(DEV_FAMILY_KAZMERV).slice(slice, controls, outputs, address_width).convert());
}

// The result keeps the order and length of ids, so it lines up with the expected columns. The
// offset moves every id to another ALE: 11195 with offset 171 reads 11366.
VALUES values_of(const ENUM_VALUES& written, const std::vector<int>& ids, int offset = 0) {
    VALUES values;
    for (const int id : ids) {
        values.push_back(written.contains(id + offset) ? written.at(id + offset) : UNSET);
    }
    return values;
}

void expect_cases(const std::vector<int>& ids, const std::vector<std::pair<CONTROLS, VALUES>>& cases) {
    for (const auto& row : cases) {
        // row has to stay a reference into cases, because its address minus cases.data() is the
        // index that a failure prints.
        EXPECT_EQ(values_of(translate_slice(0, row.first), ids), row.second) << "row " << &row - cases.data();
    }
}

TEST(KzLutram, TheExampleGetsExactlyTheseAttributes) {
    const auto design = translate_example("kz_lutram");
    const VRL_BCM_NETLIST* netlist = design->get_chip().get_bcm_netlist();
    const VRL_BCM_CONTENT* delay_line = netlist->get_bcm(10);
    ASSERT_TRUE(delay_line && netlist->get_bcm(20));
    EXPECT_EQ(delay_line->get_bcm_atom()->get_type(), 666);
    EXPECT_EQ(delay_line->m_mapping_data, nullptr);

    // clang-format off
    ENUM_VALUES expected = {
        // ALE 0, then ALE 1
        {11177, 0},             {11183, 0}, {11184, 0}, {11185, 2}, {11186, 1}, {11189, 0}, {11190, 6}, {11191, 1}, {11192, 0},
        {11197, 0}, {11198, 0}, {11202, 0}, {11203, 0}, {11204, 1}, {11205, 0}, {11208, 6}, {11209, 0}, {11210, 2}, {11211, 1},
        // the whole block
        {11367, 0}, {11368, 1}, {11369, 1}, {11370, 2}, {11371, 2}, {11372, 6}, {11373, 2}, {11374, 1}, {11375, 0},
        {11376, 0}, {11377, 3}, {11378, 3}, {11379, 0}, {11380, 0}, {11381, 4}, {11382, 2}, {11383, 0}, {11384, 1},
        {11385, 2}, {11386, 1}, {11387, 0}, {11388, 0}, {11389, 1}, {11390, 1}, {11391, 3}, {11392, 0}, {11393, 1},
    };
    // clang-format on
    for (int ale = 0; ale < 10; ++ale) {
        // An ALE's attributes lie 19 after those of the ALE before, so the last one here is 11195
        // + 19 * 9 = 11366, just below the block's 11367. insert() leaves a key that is already
        // present unchanged, so these ids must not be repeated in the list above.
        expected.insert({{11187 + 19 * ale, 0}, {11193 + 19 * ale, 0}, {11195 + 19 * ale, ale == 1 ? 55 : 54}});
        const NUV_BOOL_VECTOR* mask = delay_line->get_bcm_atom()->find_bits(CGA_BITVEC_DATA_ENUM{3053 + 2 * ale});
        ASSERT_TRUE(mask);
        // The mask has 64 digits. ALE 0 has a single 1 as its last digit, and the other nine are
        // all zero.
        EXPECT_EQ(mask->to_string(), std::string(63, '0') + (ale == 0 ? "1" : "0"));
    }
    // Compares the whole map, so an attribute written in excess fails just as a missing or wrong
    // one does.
    EXPECT_EQ(get_enums(*delay_line), expected);
    EXPECT_EQ(values_of(get_enums(*netlist->get_bcm(20)), {11389, 11391}), (VALUES{0, 1}));
}

TEST(KzLutram, LabClock1IsTheWriteClockInverted) {
    // clang-format off
    expect_cases({11371, 11372, 11373}, {
        {{{CLK0, 6}},                      {2, 6, 2}},
        {{{CLK0, 7}},                      {3, 7, 0}},
        {{{CLK0, 3, INVERTED}, {CLK1, 0}}, {5, 1, 0}},
        {{{CLK0, 0}, {CLK1, 7, INVERTED}}, {0, 4, 7}},
        {{{CLK0, 10}, {CLK1, 6}},          {2, 2, 2}},
        // A ROM's write clock keeps out of the output clock's way.
        {{},                               {2, 6, 2}},
        {{{CLK1, 6}},                      {3, 7, 2}},
        {{{CLK1, 0}},                      {3, 7, 0}},
        {{{CLK1, 3}},                      {2, 6, 1}},
    });
    // clang-format on
}

TEST(KzLutram, SetsAllThreeEnablesAndBothClears) {
    // clang-format off
    expect_cases({11367, 11368, 11369, 11374, 11375, 11376}, {
        {{{ENA2, 1, VCC}},                 {1, 1, 1, 0, 0, 0}},
        {{{ENA0, 2}, {ENA1, 4, INVERTED}}, {0, 1, 0, 1, 0, 0}},
        {{{ENA0, 10, GND}, {ENA1, 4}},     {0, 1, 0, 0, 0, 1}},
    });
    expect_cases({11384, 11385, 11186, 11192}, {
        {{},                    {1, 1, 0, 1}},
        {{{ACLR, 8}},           {3, 1, 0, 1}},
        {{{ACLR, 1}},           {2, 1, 0, 1}},
        {{{ACLR, 1, INVERTED}}, {0, 1, 0, 1}},
        {{{ACLR, 5}},           {1, 2, 1, 0}},
        {{{ACLR, 5, INVERTED}}, {1, 0, 1, 0}},
        {{{ACLR, 9}},           {1, 3, 1, 0}},
    });
    // clang-format on
}

TEST(KzLutram, DepthAndFirstOutputLayOutTheAle) {
    // Two slices share an ALE, so slice 18 lies in ALE 9, whose attributes start 171 ids after
    // those of ALE 0.
    constexpr int ALE9 = 19 * 9;
    const auto layout = [](const CONTROLS& controls, int output, int address_width) {
        // The last id depends on the output asked for: output 4 reads 11181 + 171 = 11352. It is 0
        // for a registered output and 1 for an unregistered one.
        return values_of(translate_slice(18, controls, {output}, address_width),
                         {11195, 11183, 11184, 11189, 11190, 11185, 11191, 11186, 11192, 11177 + output}, ALE9);
    };
    // clang-format off
    EXPECT_EQ(layout(REGISTERED,   0, 6), (VALUES{54,  0, 0, 0, 6,  2, 1,  0, 1,  0}));
    EXPECT_EQ(layout(UNREGISTERED, 4, 6), (VALUES{54,  0, 0, 0, 6,  3, 1,  0, 1,  1}));
    EXPECT_EQ(layout(REGISTERED,   2, 6), (VALUES{55,  0, 0, 6, 0,  1, 2,  1, 0,  0}));
    EXPECT_EQ(layout(REGISTERED,   3, 5), (VALUES{56,  0, 6, 6, 0,  1, 2,  1, 0,  0}));
    EXPECT_EQ(layout(REGISTERED,   5, 4), (VALUES{57,  6, 0, 0, 6,  2, 1,  0, 1,  0}));
    EXPECT_EQ(layout(UNREGISTERED, 1, 5), (VALUES{57,  6, 0, 0, 6,  3, 1,  0, 1,  1}));
    // clang-format on
}

TEST(KzLutram, StopsOnADepthThatTheBlockCannotHave) {
    const auto block = [] { return LUTRAM_FIXTURE(DEV_FAMILY_KAZMERV); };
    EXPECT_STOPS(translate_slice(0, {}, {0}, 7), "logical_addr_width < max_logical_addr_width");
    // The 64-bit mode holds for the whole block, so widths 5 and 6 cannot be mixed even in slices
    // that share no ALE.
    EXPECT_STOPS(block().slice(2, {}, {0}, 5).slice(8, {}, {0}, 6).convert(),
                 "m_64bit_mode_is_used == is_lutram_64bit(source_logical_atom)");
    // A slice with six address bits takes up its ALE, so slice 3 must be empty once slice 2 is
    // that deep.
    EXPECT_STOPS(block().slice(2, REGISTERED, {0}, 6).slice(3, REGISTERED, {4}, 6).convert(),
                 "get_lutram_config()->get_atom_from_config(logical_slice_index+1) == NULL");
    EXPECT_STOPS(translate_slice(0, REGISTERED, {3}, 6), "is_slice_output_using_ble0(logical_slice_index)");

    LUTRAM_FIXTURE without_width = block();
    // Calls set_slice() directly because slice() would give the atom its address width, and this
    // case needs an atom without one.
    without_width.config->set_slice(0, without_width.design.atom(CDB_ATOM_FF), {});
    EXPECT_STOPS(without_width.convert(), "cga_status");
}

TEST(KzLutram, SlicesThatDisagreeStopWithTheAttributeAndBothValues) {
    EXPECT_STOPS(LUTRAM_FIXTURE(DEV_FAMILY_KAZMERV).slice(0, {{CLK0, 6}}).slice(9, {{CLK0, 6, INVERTED}}).convert(),
                 "Conflicting BCM parameter settings for KZ_LUTRAM_SMXCLK0_INPUTS: previous_setting=LABCLKA, "
                 "conflicting_setting=LABCLKA_INV");
    // Slices 2 and 3 share ALE 1. The first has no CLK1 and asks for no register, the second asks
    // for one.
    EXPECT_STOPS(LUTRAM_FIXTURE(DEV_FAMILY_KAZMERV).slice(2, UNREGISTERED).slice(3, REGISTERED, {4}).convert(),
                 HasSubstr("ALE1_BLE0_REGCLK: previous_setting=DISABLE_REG, conflicting_setting=NCLK_2"));
}

TEST(KzLutram, ThePortTranslatorGivesAnEmptyMappingForTwoAtoms) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    CDB_ATOM_NODE* atom = design.atom(CDB_ATOM_LUTRAM).drive(CLK0);
    const auto map = [](CDB_ATOM_NODE* logical, CDB_ATOM_NODE* physical) {
        return VRL_KZ_LUTRAM_PORT_TRANSLATOR().create_mapping_data(logical, physical);
    };
    EXPECT_EQ(map(atom, atom)->get_ptr_to_logical_to_physical_map()->size(), 0);
    EXPECT_STOPS(map(nullptr, atom), "logical_atom");
    EXPECT_STOPS(map(atom, nullptr), "bcm_lutram");
}

}  // namespace
