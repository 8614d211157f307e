/*
 * Runs the M20K translator on RAM atoms described by short attribute strings and compares the
 * numbered settings that come out. In the fixture, an attribute string becomes an atom, the atom
 * is converted on its own, and its settings are collected in a map that the cases look ids up in.
 * Cases that must fail name a piece of the stop message instead. The first test converts a ready
 * example design, and the last one sends generated blocks through the whole post-fit step.
 */
#include <fmt/format.h>

#include "db/vrl/ram/vrl_translator_kz_m20k.h"
#include "tests/db/vrl/ram/ram_test_support.h"
#include "tests/designs/ram_designs.h"

namespace {

// Stands for a setting that is missing from the map, so that a case can demand absence as well as
// a value. No expected value in the cases is negative, so the two cannot be confused.
constexpr int UNSET = -1;

class M20k : public testing::Test {
protected:
    // An 8-bit single-port RAM unless the attributes say otherwise.
    ATOM_BUILDER unrouted_ram(const std::string& attributes) {
        // The caller's words follow the defaults, and a later word replaces an earlier one, so
        // "mode=rom" given here overrides single_port.
        return make_ram(m_design, "mode=single_port a_data_width=8 " + attributes);
    }
    ATOM_BUILDER ram(const std::string& attributes = {}) {
        CDB_ATOM_NODE* atom = unrouted_ram(attributes);
        // This routing element is the only difference from unrouted_ram. The translator refuses a
        // data width of 3 with it but picks a width code without it, so the choice of helper
        // matters in each test.
        m_design.get_re_netlist().add_routing_element(*atom, CDB_RE_ATOM);
        return {m_design, atom};
    }
    // Converts exactly one atom, since the translator stops when a block holds two.
    static ENUM_VALUES translate(CDB_ATOM_NODE* atom) {
        return get_enums(*convert_atoms(VRL_TRANSLATOR_KZ_M20K(), {atom}));
    }
    static int get(const ENUM_VALUES& settings, int id) { return settings.contains(id) ? settings.at(id) : UNSET; }

    // GoogleTest makes a new fixture for each test, so designs are not shared between tests.
    // Within one test, each call of ram() adds another atom to this same design.
    DESIGN_BUILDER m_design{DEV_FAMILY_KAZMERV};
};

// Compares the whole map, so a setting that appears or disappears fails here even if the tests
// that look up chosen ids do not notice it.
TEST(M20kExample, SetsExactlyTheseAttributesAndMapsNoPort) {
    const auto design = translate_example("kz_m20k");
    const VRL_BCM_CONTENT& content = *design->get_chip().get_bcm_netlist()->get_bcm(2);
    // clang-format off
    const ENUM_VALUES expected = {
        {11439, 2}, {11440, 1}, {11460, 1}, {11441, 0}, {11442, 0}, {11480, 0}, {11494, 3},
        {11443, 5}, {11444, 0}, {11445, 0}, {11446, 1}, {11447, 0}, {11448, 1},
        {11461, 5}, {11462, 0}, {11463, 0}, {11464, 1}, {11465, 0}, {11466, 1},
        {11489, 0}, {11490, 0}, {11491, 0}, {11498, 0}, {11499, 0}, {11500, 2}, {11508, 1},
        {11503, 0}, {11504, 0}, {11505, 0}, {11506, 1}, {11509, 1}, {11510, 1}, {11511, 0}, {11512, 1},
    };
    // clang-format on
    EXPECT_EQ(get_enums(content), expected);
    EXPECT_EQ(content.get_bcm_atom()->get_type(), 668);
    // This has to be an ASSERT because the next line dereferences the mapping data. The data must
    // exist and its map must be empty.
    ASSERT_TRUE(content.m_mapping_data);
    EXPECT_THAT(*content.m_mapping_data->get_ptr_to_logical_to_physical_map(), testing::SizeIs(0));
}

// A row checks just the ids it lists, and UNSET demands that the translator left the id alone.
// Neighbouring rows often differ by a word or two: write_through with a_flow_through gives 1 for
// both 11445 and 11444, and adding ecc turns both to 0 and 11439 to 1.
TEST_F(M20k, TranslatesModesPortsAndControls) {
    // The trailing space keeps the mode apart from the words appended to it; without it they would
    // run into the mode's value.
    const std::string dual = "mode=true_dual_port ";
    // clang-format off
    const std::pair<std::string, ENUM_VALUES> cases[] = {
        {"packed bist=on", {{11441, 1}, {11442, 1}, {11480, 1}, {11439, 0}, {11443, 3}, {11461, UNSET}, {11506, UNSET},
                            {11509, UNSET}, {11510, UNSET}, {11511, UNSET}, {11512, UNSET}, {11501, UNSET}}},
        {"a_write_mode=write_through a_flow_through",     {{11445, 1}, {11444, 1}, {11463, 0}, {11462, 0}}},
        {"a_write_mode=write_through a_flow_through ecc", {{11445, 0}, {11444, 0}, {11439, 1}}},
        {"a_write_mode=read_before_write",                {{11445, 0}}},
        {"mode=rom a_write_mode=none",                    {{11445, UNSET}, {11463, 0}}},
        {dual + "a_data_width=40 b_flow_through",         {{11462, 1}}},
        {"mode=simple_dual_port a_data_width=40 b_flow_through", {{11462, 0}, {11441, 0}}},
        // Which port's output register counts.
        {dual + "a_output_registered b_output_clear=clr0",
         {{11448, 1}, {11466, 0}, {11446, 0}, {11464, 2}, {11508, 0}}},
        {dual + "a_output_registered ecc",                 {{11448, 1}, {11466, 1}}},
        {"mode=simple_dual_port b_output_registered ecc",  {{11448, 1}, {11466, 1}, {11506, UNSET}}},
        {"mode=rom a_data_width=40 a_output_registered a_output_clock=clk1 a_output_clear=clr1",
         {{11441, 1}, {11461, 5}, {11466, 1}, {11446, 1}, {11464, 1}, {11506, 1}, {11512, 1}, {11502, 1},
          {11508, UNSET}}},
        {dual + "a_data_width=32 a_output_registered a_output_clock=clk1", {{11448, 0}, {11506, 1}, {11512, UNSET}}},
        {"b_output_registered", {{11466, 1}, {11512, UNSET}}},
        {dual + "a_address_clear=clr0 b_address_clear=clr1", {{11447, 1}, {11465, 1}, {11501, 0}, {11507, 1}}},
        {dual + "a_address_clock=clk1 b_data_in_clock=clk1 b_read_enable_clock=none b_write_enable_clock=clk1",
         {{11503, 0}, {11504, 1}, {11505, 0}, {11509, 1}, {11510, 0}, {11511, 1}}},
        // An enable is set on its own side, and port B has the last word.
        {"a_input_clock_enable=ena0 a_core_clock_enable=ena2 a_output_clock_enable=ena0",
         {{11490, 2}, {11489, 1}, {11491, 2}, {11499, 0}, {11498, 0}, {11500, 0}}},
        {"b_input_clock_enable=ena3 b_core_clock_enable=ena1",  {{11499, 1}, {11498, 2}, {11490, 0}, {11489, 0}}},
        {"a_input_clock_enable=ena0 b_input_clock_enable=ena2", {{11490, 1}, {11499, UNSET}}},
        {"a_output_clock_enable=ena1",                          {{11500, 2}, {11491, UNSET}}},
        {"b_output_clock_enable=ena0",                          {{11491, 2}, {11500, UNSET}}},
    };
    // clang-format on
    for (const auto& [attributes, expected] : cases) {
        const ENUM_VALUES settings = translate(ram(attributes));
        for (const auto& [id, value] : expected) {
            EXPECT_EQ(get(settings, id), value) << id << " of " << attributes;
        }
    }
}

// The code depends on both widths, not on the data width alone: 24 gives code 4 with a logical
// width of 20 but 5 with 8, and 3 gives 2 with a logical width of 5 but 4 with 3 or 32.
TEST_F(M20k, GivesAnUnroutedRamAWidthThatTheBlockHas) {
    // Data width, logical width, code.
    constexpr std::array<int, 3> CASES[] = {{2, 16, 1}, {3, 5, 2},   {3, 3, 4},  {3, 32, 4},
                                            {20, 1, 4}, {24, 20, 4}, {24, 8, 5}, {36, 72, 5}};
    for (const auto& [width, logical_width, code] : CASES) {
        const std::string attributes = fmt::format("a_data_width={} a_logical_width={}", width, logical_width);
        // at() throws if the width was not set at all, so a missing setting fails the test too.
        EXPECT_EQ(translate(unrouted_ram(attributes)).at(11443), code) << attributes;
    }
}

// What is allowed depends on the port and the clock. Port A's output clock takes ena0 and ena1 in
// the cases further up but stops on ena2 here, while its core clock takes ena2 and stops on ena3.
// Likewise clr1 is accepted as port B's address clear but not as port A's.
TEST_F(M20k, StopsOnWhatTheBlockCannotDo) {
    const std::string dual = "mode=true_dual_port ";
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        {"ecc_pipeline_stage=on",                   "ecc"},
        {"a_data_width=3",                          "Unknown Port A RAM Data Width"},
        {dual + "b_data_width=3",                   "Unknown Port B RAM Data Width"},
        {"b_write_mode=none",                       "Unknown Port B RAM Write Mode"},
        {"a_output_clock_enable=ena2",              "Invalid clock enable for Port A_OUTCLK"},
        {"a_input_clock_enable=ena1",               "Invalid clock enable for Port A_INCLK"},
        {"a_core_clock_enable=ena3",                "Invalid clock enable for Port A_CORECLK"},
        {"b_output_clock_enable=ena3",              "Invalid clock enable for Port B_OUTCLK"},
        {"a_address_clear=clr1",                    "Invalid clear for Port A_ADDCLR"},
        {"a_output_registered a_output_clock=none", "Invalid clock for Port A_OUTCLK"},
        {"mode=rom a_data_in_clock=none",           "Invalid clock for Port A_DINCLK"},
        {"mode=rom b_output_registered",            "Invalid clock for Port B_OUTCLK"},
        {dual + "b_clock=none",                     "Invalid clock for Port B_DINCLK"},
        {dual + "b_address_clock=none",             "Invalid clock for Port B_INCLK"},
        {dual + "b_read_enable_clock=none b_write_enable_clock=none", "Invalid clock for Port B_CORECLK"},
    };
    // clang-format on
    for (const auto& row : cases) {
        EXPECT_STOPS(translate(ram(row.first)), row.second);
    }
    // This atom does not come from make_ram, so no mode was set on it.
    EXPECT_STOPS(translate(m_design.atom(CDB_ATOM_RAM)), "Unknown RAM Mode");
    // The expected text is the condition that failed: this translator demands a null configuration
    // argument, unlike the M10K one, which convert_m10k hands a configuration.
    EXPECT_STOPS(convert_block(VRL_TRANSLATOR_KZ_M20K(), m_design.block({ram()})), "arg_config == NULL");
    EXPECT_STOPS(convert_atoms(VRL_TRANSLATOR_KZ_M20K(), {ram(), ram()}), "atom_content->m_atoms.size() == 1");
}

// A route is listed from its source to the RAM input, and the translator follows it backwards. It
// expects 599 at the input and then looks at the elements before it. With 602 next, a source of
// 600 sets 11485 to 1 and 445 leaves it unset; a 603 before the 602 makes it look one element
// further.
TEST_F(M20k, TellsAGlobalClearByItsRoute) {
    const auto clear_setting = [&](const std::vector<int>& types) {
        // Sized in advance because transform writes through the iterator and does not grow the
        // vector. An empty list gives an empty route, which is one of the broken cases.
        std::vector<CDB_RE_TYPE> route(types.size());
        std::ranges::transform(types, route.begin(), [](int type) { return CDB_RE_TYPE{type}; });
        return get(translate(ram().drive(DB_CLEAR0).route(DB_CLEAR0, route)), 11485);
    };
    EXPECT_EQ(clear_setting({600, 602, 599}), 1);
    EXPECT_EQ(clear_setting({445, 602, 599}), UNSET);
    EXPECT_EQ(clear_setting({445, 603, 599}), UNSET);
    EXPECT_EQ(clear_setting({445, 603, 602, 599}), UNSET);
    // A clear that is tied low, or that belongs to an atom without a routing element, needs no
    // route.
    EXPECT_EQ(get(translate(ram().tie_low(DB_CLEAR0)), 11485), UNSET);
    EXPECT_EQ(get(translate(unrouted_ram("").drive(DB_CLEAR0)), 11485), UNSET);

    // Once the atom has a routing element, a driven clear must have a route.
    EXPECT_STOPS(translate(ram().drive(DB_CLEAR0)), "re_iterm != NULL");
    // clang-format off
    const std::pair<std::vector<int>, const char*> broken_routes[] = {
        {{},                   "previous_node1 != NULL"},
        {{599},                "previous_node2 != NULL"},
        {{602, 599},           "previous_node3 != NULL"},
        {{600, 602, 598},      "previous_re_type1 == CDB_RE_M20K_INPUT"},
        {{600, 603, 599},      "previous_re_type2 == CDB_RE_GLOBAL_LOCAL_SEL"},
        {{600, 445, 599},      "previous_re_type2 == CDB_RE_GLOBAL_LOCAL_SEL"},
        {{603, 602, 599},      "previous_node_final != NULL"},
        {{600, 603, 602, 599}, "previous_re_type_final == CDB_RE_LEIM_ENUM"},
    };
    // clang-format on
    for (const auto& row : broken_routes) {
        // The first three routes run out one element later each time. The others have a wrong type
        // at one of the steps, or end at a 603 where one more element is needed.
        EXPECT_STOPS(clear_setting(row.first), row.second);
    }
}

TEST_F(M20k, TheDriverTranslatesEveryBuiltBlock) {
    // The fixed seed yields the same random sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int block = 0; block < 40; ++block) {
        add_m20k_block(m_design, random);
    }
    m_design.postfit();
    // Checks the count alone: a block that was left out or translated twice would change it, but a
    // wrong setting would not.
    EXPECT_EQ(m_design.get_chip().get_bcm_netlist()->get_bcm_info()->size(), 40);
}

}  // namespace
