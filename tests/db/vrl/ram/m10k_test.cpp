/*
 * Checks which attribute values the translator for memory blocks writes for a RAM's mode, clocks,
 * clears and connected lines, and which settings make it stop. The table-driven tests describe an
 * atom in words, translate it alone in a block and compare the resulting numbers. Later tests turn
 * to what needs more than one atom: packed pairs, the order of the atoms, and translators that
 * exist side by side.
 */
#include "db/vrl/ram/vrl_translator_jw_m10k.h"
#include "tests/db/vrl/ram/ram_test_support.h"
#include "tests/designs/ram_designs.h"

namespace {

using testing::Each;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Pair;

constexpr int ATTRIBUTE_COUNT = 46;

// Checks that the translation wrote all 46 attributes and then drops the zeros. An expected list
// therefore needs only the other values, and an attribute missing from it is claimed to be 0.
ENUM_VALUES without_zeros(ENUM_VALUES settings) {
    EXPECT_EQ(settings.size(), ATTRIBUTE_COUNT);
    std::erase_if(settings, [](const auto& setting) { return setting.second == 0; });
    return settings;
}

class M10k : public testing::Test {
protected:
    // An 8-bit single-port RAM unless the attributes say otherwise.
    ATOM_BUILDER ram(const std::string& attributes) {
        // The caller's attributes come after the defaults, so a mode or width given again takes
        // the place of the first one. The content is all zeros, as these tests look at the
        // settings only.
        const ATOM_BUILDER atom = make_ram(m_design, "mode=single_port a_data_width=8 " + attributes);
        return atom.set(CGA_RAM_CONTENT, NUV_BOOL_VECTOR(M10K_ERAM_BITS, false));
    }
    // Makes a new atom for each call and converts it as the only slice of its block, so no case
    // can affect the next.
    ENUM_VALUES translate(const std::string& attributes, const M10K_LINES& lines = {}) {
        return get_enums(*convert_m10k({{ram(attributes), lines}}));
    }

    DESIGN_BUILDER m_design{DEV_FAMILY_JOWELLV};
};

// One row of a table: the atom's description, the lines its signals arrive on, and the attribute
// values that must result.
struct CASE {
    const char* attributes;
    M10K_LINES lines;
    ENUM_VALUES expected;
};

// The comparison is for equality after the zeros are dropped, so a value too many fails just like
// one missing. For the plain 8-bit RAM in the first row, 42 of the 46 attributes must be 0.
TEST_F(M10k, SetsExactlyTheseAttributesInEachMode) {
    // clang-format off
    const CASE cases[] = {
        {"", {}, {{3429, 1}, {3431, 3}, {3433, 2}, {3483, 3}}},
        {"mode=rom a_data_width=1 a_write_mode=none a_data_in_clock=none bist=on", {},
         {{3429, 1}, {3462, 1}, {3464, 3}, {3483, 3}}},
        // Port B of a wide ROM follows port A.
        {"mode=rom a_data_width=40 a_flow_through a_output_registered a_output_clock=clk1 a_output_clear=clr1 "
         "a_address_clear=clr0 a_input_clock_enable=ena0 a_output_clock_enable=ena1", {{37, 1}, {38, 30}},
         {{3431, 5}, {3446, 5}, {3433, 2}, {3448, 2}, {3436, 1}, {3451, 1}, {3434, 1}, {3449, 1}, {3435, 1}, {3450, 1},
          {3464, 3}, {3483, 3}, {3465, 1}, {3484, 2}, {3470, 1}, {3490, 1}, {3477, 1}, {3496, 1}, {3473, 1},
          {3492, 1}}},
        // A wide dual-port RAM writes by port A's data-in clock and reads by port B's output.
        {"mode=simple_dual_port a_data_width=32 b_clock=clk1 b_output_registered b_output_clear=clr1 "
         "b_output_clock_enable=ena1 b_write_mode=read_before_write", {{38, 28}},
         {{3431, 5}, {3446, 5}, {3433, 2}, {3436, 1}, {3451, 1}, {3434, 1}, {3449, 1}, {3490, 1}, {3477, 1}, {3496, 1},
          {3494, 1}, {3493, 1}, {3473, 1}, {3492, 1}}},
        {"mode=true_dual_port a_data_width=2 b_data_width=16 b_clock=clk1 b_flow_through a_write_mode=write_through "
         "a_output_clear=clr0 b_address_clear=clr1 a_core_clock_enable=ena2 b_input_clock_enable=ena3 "
         "b_core_clock_enable=ena1",
         {{37, 3}, {38, 29}, {89, 6}, {101, 35}, {88, 15}, {100, 42}, {39, 17}, {40, 46}, {41, 23}, {42, 49}, {33, 26},
          {34, 55}},
         {{3429, 1}, {3431, 1}, {3446, 4}, {3447, 1}, {3433, 1}, {3448, 2}, {3434, 2}, {3450, 1}, {3465, 3}, {3484, 1},
          {3463, 2}, {3482, 3}, {3464, 5}, {3483, 4}, {3467, 1}, {3486, 2}, {3468, 3}, {3487, 1}, {3466, 2}, {3485, 3},
          {3469, 2}, {3488, 1}, {3489, 2}, {3491, 1}, {3493, 1}, {3494, 1}, {3495, 1}, {3496, 1}}},
        {"mode=rom packed physical_port=b a_data_width=5 a_flow_through a_address_clear=clr0",
         {{33, 53}, {34, 58}, {37, 2}},
         {{3429, 1}, {3430, 1}, {3446, 2}, {3447, 1}, {3448, 2}, {3450, 1}, {3483, 3}, {3465, 2}, {3485, 1}, {3493, 1},
          {3494, 1}, {3495, 1}, {3496, 1}}},
    };
    // clang-format on
    for (const auto& [attributes, lines, expected] : cases) {
        // The description is printed on failure because the loop gives no other sign of which row
        // it was at.
        EXPECT_EQ(without_zeros(translate(attributes, lines)), expected) << attributes;
    }
}

TEST_F(M10k, SetsTheMultiplexersByTheLines) {
    constexpr const char* WIDE_ROM = "mode=rom a_data_width=32";
    constexpr const char* DUAL = "mode=true_dual_port";
    // clang-format off
    const CASE cases[] = {
        {"",       {{37, 30}},  {{3484, 2}, {3465, 0}}},
        {WIDE_ROM, {{89, 4}},   {{3463, 0}, {3482, 1}}},
        {WIDE_ROM, {{89, 5}},   {{3463, 1}, {3482, 0}}},
        {WIDE_ROM, {{89, 6}},   {{3463, 2}, {3482, 0}}},
        {WIDE_ROM, {{89, 7}},   {{3463, 3}, {3482, 4}}},
        {WIDE_ROM, {{89, 8}},   {{3463, 4}, {3482, 3}}},
        {WIDE_ROM, {{101, 33}}, {{3463, 0}, {3482, 0}}},
        {WIDE_ROM, {{101, 37}}, {{3463, 0}, {3482, 5}}},
        // The idle port of a single-port RAM.
        {"",       {{88, 11}},  {{3464, 1}, {3483, 4}}},
        {"",       {{88, 12}},  {{3464, 2}, {3483, 3}}},
        {"",       {{88, 14}},  {{3464, 4}, {3483, 4}}},
        // An unused select steps aside for its partner.
        {DUAL,     {{89, 5}, {100, 42}}, {{3463, 1}, {3482, 1}, {3464, 1}, {3483, 4}}},
        {DUAL,     {{101, 33}, {88, 14}}, {{3463, 1}, {3482, 1}, {3464, 4}, {3483, 1}}},
        {DUAL,     {{89, 7}, {100, 40}}, {{3482, 0}, {3464, 0}}},
        // An enable goes with its clock's side, and an unregistered output with the core.
        {"a_address_clock=clk1 a_input_clock_enable=ena2", {}, {{3489, 2}, {3470, 0}, {3475, 1}, {3474, 0}, {3477, 0}}},
        {"a_read_enable_clock=none a_write_enable_clock=clk1", {}, {{3474, 1}, {3477, 1}, {3475, 0}, {3476, 0}}},
        {"a_write_enable_clock=clk1 a_data_in_clock=clk1", {}, {{3474, 0}, {3476, 1}}},
        // Port B of a wide ROM may lack a core clock, and its unregistered output then has none either.
        {"mode=rom a_data_width=32 a_clock=clk1 b_clock=clk1 b_read_enable_clock=none b_write_enable_clock=none", {},
         {{3474, 1}, {3477, 1}, {3493, 0}, {3494, 1}, {3496, 0}}},
        // Only a simple dual-port RAM takes the output enable of a wide word from port B.
        {"a_data_width=40 b_clock=clk1 b_output_registered b_output_clock_enable=ena1", {}, {{3477, 1}, {3490, 0}}},
    };
    // clang-format on
    for (const auto& [attributes, lines, expected] : cases) {
        // The lines are printed too, since many rows share the same description and differ in
        // nothing else.
        EXPECT_THAT(translate(attributes, lines), IsSupersetOf(expected))
            << attributes << testing::PrintToString(lines);
    }
}

TEST_F(M10k, StopsOnWhatTheBlockCannotDo) {
    // The trailing spaces keep the attributes that are appended from running into the last word.
    const std::string dual = "mode=true_dual_port ";
    const std::string on_b = "packed physical_port=b ";
    // clang-format off
    const std::tuple<std::string, M10K_LINES, const char*> cases[] = {
        {"a_data_width=3",                 {}, "Unknown Port A RAM Data Width"},
        {on_b + "a_data_width=3",          {}, "Unknown Port B RAM Data Width"},
        {"a_write_mode=none",              {}, "Unknown Port A RAM Write Mode"},
        {dual + "b_write_mode=none",       {}, "Unknown Port B RAM Write Mode"},
        {"", {{37, 4}},   "Invalid clear found"},
        {"", {{101, 38}}, "Invalid RE found"},
        {"", {{88, 9}},   "Invalid WE found"},
        {"", {{88, 38}},  "Invalid WE for port A found"},
        {"", {{40, 48}},  "Invalid CE0 found"},
        {"", {{41, 19}},  "Invalid CE1 found"},
        {"", {{34, 56}},  "Invalid CLK found"},
        {"", {{33, 58}},  "is_m10k_input_on_port_b(vrl_port)"},
        {"", {{34, 25}},  "orig_setting == setting"},
        {dual + "a_input_clock_enable=ena0",               {}, "orig_setting == setting"},
        {"a_output_registered a_output_clock=none",        {}, "outclk == DB_CLOCK0 || outclk == DB_CLOCK1"},
        {"b_output_clock=clk0",                            {}, "outclk != DB_CLOCK0 && outclk != DB_CLOCK1"},
        {dual + "b_address_clock=none",                    {}, "inclk == DB_CLOCK0 || inclk == DB_CLOCK1"},
        {"a_clock=none a_address_clock=clk0",              {}, "coreclk == DB_CLOCK0 || coreclk == DB_CLOCK1"},
        {"a_output_registered a_output_clock_enable=ena2", {}, "Invalid clock enable for Port A_OUTCLK"},
        {"a_output_registered a_output_clock_enable=ena3 a_clock=clk1", {}, "Invalid clock enable for Port B_OUTCLK"},
        {"a_data_width=40 b_output_registered",            {}, "Invalid clock for Port A_OUTCLK"},
        {"a_data_in_clock=none",                           {}, "Invalid clock for Port A_DINCLK"},
        {dual + "b_data_in_clock=none",                    {}, "Invalid clock for Port B_DINCLK"},
        {"a_address_clear=clr0",        {{37, 28}}, "Invalid clear for Port A_ADDCLR"},
        {on_b + "a_address_clear=clr0", {},         "Invalid clear for Port B_ADDCLR"},
        {"a_output_clear=clr1",         {},         "Invalid clear for Port A_OUTCLR"},
    };
    // clang-format on
    for (const auto& row : cases) {
        EXPECT_STOPS(translate(std::get<0>(row), std::get<1>(row)), std::get<2>(row));
    }
    // Built directly with make_ram, since ram() would supply the mode whose absence is tested.
    EXPECT_STOPS(convert_m10k({{make_ram(m_design, "a_data_width=8")}}), "Unknown RAM Mode");
    EXPECT_STOPS(VRL_JW_M10K_PARAM_TRANSLATOR::get_default_setting_for_bcm_attribute(CGA_ENUM_DATA_ENUM{3437}),
                 "Invalid attribute setting for M10K");
}

// Each switch is held in a scope of its own, so the first is off again before the second is tried.
// That shows that neither allows the other's mode.
TEST_F(M10k, ReadsBeforeWritingOnlyUnderTheSwitchOfItsMode) {
    const std::string single = "a_write_mode=read_before_write";
    const std::string dual = single + " mode=true_dual_port";
    {
        const SCOPED_SWITCH allowed("jw_enable_sp_read_before_write_modes");
        // Reading before writing gives 0 for this attribute, where the default 8-bit RAM of the
        // first table gives 2.
        EXPECT_EQ(translate(single).at(3433), 0);
        EXPECT_STOPS(translate(dual), "JW read before write mode in true dual port configuration is detected");
    }
    {
        const SCOPED_SWITCH allowed("jw_enable_tdp_read_before_write_modes");
        EXPECT_EQ(translate(dual).at(3433), 0);
        EXPECT_STOPS(translate(single), "JW read before write mode in single port configuration is detected");
    }
    // The general switch allows both modes by itself, as the two specific ones have gone out of
    // scope by now.
    const SCOPED_SWITCH allowed("jw_enable_all_read_before_write_modes");
    EXPECT_EQ(translate(single).at(3433), 0);
    EXPECT_EQ(translate(dual).at(3433), 0);
}

TEST_F(M10k, PackedRamsMustAgreeOnWhatTheyShare) {
    const M10K_SLICE on_a{ram("packed"), {{88, 10}}};
    // Kept as a node so that the same atom can be converted twice with different lines. The first
    // line agrees with what port A's RAM needs, and the second asks for another value of a setting
    // that the two share.
    CDB_ATOM_NODE* on_b = ram("packed physical_port=b");
    EXPECT_THAT(get_enums(*convert_m10k({on_a, {on_b, {{88, 40}}}})), IsSupersetOf({Pair(3483, 2)}));
    EXPECT_STOPS(convert_m10k({on_a, {on_b, {{88, 12}}}}), "orig_setting == setting");
    // A mode that holds for the whole block must be asked for by both RAMs, not by one alone.
    EXPECT_STOPS(convert_m10k({on_a, {ram("packed physical_port=b bist=on")}}), "orig_setting == setting");
}

TEST_F(M10k, DecidesEveryAttributeWhateverTheOrderOfTheAtoms) {
    // The seed is fixed, so a failure can be repeated with the same 60 blocks.
    std::mt19937 random(1);
    for (int block = 0; block < 60; ++block) {
        add_m10k_block(m_design, random);
    }
    m_design.postfit();

    int packed_count = 0;
    for (CDB_ATOM_NODE* atom : m_design.get_atom_netlist().get_node_list()) {
        VRL_CONFIG* config = atom ? m_design.get_config_db().find_config(atom) : nullptr;
        // Goes on only with the first atom of a configuration, so a packed block is checked once
        // and not twice. The node list can have empty places, which count as having no
        // configuration.
        if (!config || config->get_atoms().front() != atom) {
            continue;
        }
        const VRL_BCM_CONTENT& content = *m_design.get_bcm(atom);
        // A negative value would be an attribute that no step of the translation had decided.
        EXPECT_THAT(get_enums(content), Each(Pair(testing::_, Ge(0))));

        // Holds the same atoms back to front. The slices have to be set again below, because the
        // port information is kept for each atom by the configuration it belongs to.
        VRL_CONFIG_JW_M10K reversed({"reversed", {config->get_atoms().rbegin(), config->get_atoms().rend()}});
        for (const CDB_ATOM_NODE* member : config->get_atoms()) {
            reversed.set_slice(member, {*config->as_jw_m10k_config()->get_atom_port_info(member)});
        }
        // Compares all that was written on the two atoms, so the content as well as the settings
        // must not depend on the order.
        EXPECT_EQ(get_written(convert_block(VRL_TRANSLATOR_JW_M10K(), &reversed)->get_bcm_atom()),
                  get_written(content.get_bcm_atom()));
        // Adds 1 for a pair and 0 for a single RAM, for which the reversed order is no different.
        packed_count += config->get_atoms().size() == 2;
    }
    // Without at least one packed block, the comparisons above would have shown nothing about
    // order.
    EXPECT_GT(packed_count, 0);
}

TEST_F(M10k, NeedsItsConfigurationButNoOtherTranslator) {
    // A translator that could be copied fails the compilation and not just this test.
    static_assert(!std::is_copy_constructible_v<VRL_TRANSLATOR_JW_M10K>);
    CDB_ATOM_NODE* atom = ram("");
    // The first has the right kind but not the derived type, so the cast fails. The second has the
    // type but no slice for its atom yet, so the port information is missing. Each gets one step
    // further than the one before.
    VRL_CONFIG plain(VRL_CONFIG_KIND_M10K, {"plain", {atom}});
    VRL_CONFIG_JW_M10K config({"m10k", {atom}});
    EXPECT_STOPS(convert_atoms(VRL_TRANSLATOR_JW_M10K(), {atom}), "arg_config != NULL");
    EXPECT_STOPS(convert_block(VRL_TRANSLATOR_JW_M10K(), &plain), "m10k_config != NULL");
    EXPECT_STOPS(convert_block(VRL_TRANSLATOR_JW_M10K(), &config), "port_info != NULL");

    // Created before translate() runs a whole conversion of its own and used after it, so this
    // translator must not depend on anything that the other one set up or cleared away.
    VRL_TRANSLATOR_JW_M10K survivor;
    translate("");
    VRL_CONFIG_JW_M10K::SLICE slice;
    slice.port_info.set_input_port(DB_CLOCK0, M10K_LINE::A_CLK);
    // Supplies the slice whose absence stopped the conversion above, with a single clock line
    // connected.
    config.set_slice(atom, slice);
    const auto content = convert_block(std::move(survivor), &config);
    EXPECT_EQ(content->get_bcm_atom()->get_type(), 477);
    EXPECT_EQ(content->m_mapping_data, nullptr);
}

}  // namespace
