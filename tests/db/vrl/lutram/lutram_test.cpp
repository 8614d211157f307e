// What holds for both families.
#include <set>

#include "tests/db/vrl/lutram/lutram_test_support.h"
#include "tests/designs/lutram_designs.h"

namespace {

using namespace lutram_test;

// A copy would share the parameter translator.
static_assert(!std::is_copy_constructible_v<VRL_TRANSLATOR_JW_LUTRAM> &&
              !std::is_copy_assignable_v<VRL_TRANSLATOR_JW_LUTRAM>);
static_assert(!std::is_copy_constructible_v<VRL_TRANSLATOR_KZ_LUTRAM> &&
              !std::is_copy_assignable_v<VRL_TRANSLATOR_KZ_LUTRAM>);

// Runs each test once per family listed below. Tests use is_kz() where the two families accept
// different lines, and make_translator() where they need the translator itself and not just the
// fixture's convert().
class Lutram : public testing::TestWithParam<DEV_FAMILY_ENUM> {
protected:
    // Gives a new block on each call, so a conversion that stops leaves nothing behind for the
    // next expectation.
    static LUTRAM_FIXTURE block() { return LUTRAM_FIXTURE(GetParam()); }
    static bool is_kz() { return dev_is_kz_family(GetParam()); }
    static std::unique_ptr<VRL_TRANSLATOR> make_translator() {
        if (is_kz()) {
            return std::make_unique<VRL_TRANSLATOR_KZ_LUTRAM>();
        }
        return std::make_unique<VRL_TRANSLATOR_JW_LUTRAM>();
    }
};

INSTANTIATE_TEST_SUITE_P(Families, Lutram, testing::Values(DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV_B));

TEST_P(Lutram, StopsOnAControlSignalThatTheBlockCannotTake) {
    constexpr const char* BAD_LINE = "Unexpected lcb_port_type on clock port";
    constexpr const char* BAD_ENA2 = "Illegal LUTRAM atom connection lutram on ena2 port";
    const auto bad_enable_line = testing::StartsWith("lcb_port_type == clkena_parameters[lab_clk_index]");

    // The first three are lines that the other family takes.
    EXPECT_STOPS(block().slice(0, {{CLK0, is_kz() ? 2 : 0}}).convert(), BAD_LINE);
    EXPECT_STOPS(block().slice(0, {{ACLR, is_kz() ? 0 : 5}}).convert(), BAD_LINE);
    EXPECT_STOPS(block().slice(0, {{ENA0, is_kz() ? 0 : 2}}).convert(), bad_enable_line);
    // Tying the port to VCC does not excuse a wrong line: the line is checked here too.
    EXPECT_STOPS(block().slice(0, {{ENA1, 3, VCC}}).convert(), bad_enable_line);
    // ENA2 stops when a signal drives it and, below, when it is tied to GND.
    EXPECT_STOPS(block().slice(0, {{ENA2, 1}}).convert(), BAD_ENA2);
    EXPECT_STOPS(block().slice(0, {{ENA2, 10, GND}}).convert(), BAD_ENA2);
}

TEST_P(Lutram, StopsOnOutputsThatGiveTheAleNoMode) {
    // The same output number 6 fails in a different check depending on whether CLK1 is present,
    // hence the separate case below.
    EXPECT_STOPS(block().slice(0, UNREGISTERED, {6, 0}).convert(), "Unexpected leout_type");
    EXPECT_STOPS(block().slice(0, REGISTERED, {6}).convert(),
                 "leout_type != VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::LE_OUTPUT_INVALID");
    // Slices 4 and 5 share ALE 2, which has one mode setting, but outputs 0 and 3 ask for two
    // different ones.
    EXPECT_STOPS(block().slice(4, REGISTERED, {0}).slice(5, REGISTERED, {3}).convert(),
                 "mode_setting == prev_mode_setting");
}

TEST_P(Lutram, StopsOnAConfigurationOfOtherAtomsOrAnotherKind) {
    LUTRAM_FIXTURE lutram = block();
    lutram.slice(0, {});
    // Created in the design but never added to lutram.config, so its id cannot match the one that
    // the configuration holds for slice 0.
    CDB_ATOM_NODE* other = lutram.design.atom(CDB_ATOM_LUTRAM);
    // The temporary unique_ptr lives until the end of the full expression, so the translator
    // behind the reference outlasts the call.
    EXPECT_STOPS(convert_atoms(std::move(*make_translator()), {other}, lutram.config),
                 "config_atom_id_vector[i] == content_atom_id_vector[i]");
    EXPECT_STOPS(convert_block(std::move(*make_translator()), lutram.design.block({other})), "lutram_config != NULL");
}

// The driver makes a translator for each block; here one is used for them all.
TEST_P(Lutram, NothingOfOneBlockReachesTheNext) {
    DESIGN_BUILDER design(GetParam());
    // The fixed seed gives the same 40 blocks on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int count = 0; count < 40; ++count) {
        add_lutram_block(design, random);
    }
    design.postfit();

    const std::unique_ptr<VRL_TRANSLATOR> translator = make_translator();
    std::set<VRL_CONFIG*> seen;
    for (const CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
        VRL_CONFIG* config = atom ? design.get_config_db().find_config(atom) : nullptr;
        // Atoms of one block lead to the same configuration, so the set lets each block be
        // converted once. Null nodes and atoms without a configuration are passed over.
        if (config && seen.insert(config).second) {
            VRL_ATOM_CONTENT content;
            config->fill_atom_content(&content);
            // convert() returns a raw pointer that the caller owns.
            const std::unique_ptr<VRL_BCM_CONTENT> again(translator->convert(&content, config));
            ASSERT_TRUE(design.get_bcm(atom));
            EXPECT_EQ(get_written(again->get_bcm_atom()), get_written(design.get_bcm(atom)->get_bcm_atom()));
        }
    }
    // Without this count the test would pass with nothing compared if no configuration were found.
    EXPECT_EQ(seen.size(), 40);
}

}  // namespace
