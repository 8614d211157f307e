// A chip that a translation saves loads back into the same design, built afresh, and gives the same result: at each
// kind of block's extreme ports, and over seeded designs of every kind with the switches varied.
#include <fmt/format.h>

#include "fuzz/fuzz_support.h"
#include "shell/result_writer.h"
#include "tests/designs/block_builders.h"
#include "tests/designs/dqs_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/designs/lab_designs.h"
#include "tests/designs/memory_designs.h"
#include "tests/support/test_support.h"

namespace {

using BUILD = std::function<void(DESIGN_BUILDER& design)>;

// Builds the design and translates it, or gives the internal error that stops it. Then saves its chip, which checks it
// as loading would, and loads it into the design built again.
std::string expect_round_trip_unless_stopped(DEV_FAMILY_ENUM family, const BUILD& build) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(family);
    build(design);
    if (std::string stop = get_internal_error([&] { design.postfit(); }); stop != "(no error)") {
        return stop;
    }
    EXPECT_THAT(write_result(design, [](std::string_view /*unread*/) {}).skipped_blocks, testing::IsEmpty());
    const std::string difference = compare_reloaded_chip(design, [&] {
        auto fresh = std::make_unique<DESIGN_BUILDER>(family);
        build(*fresh);
        return fresh;
    });
    EXPECT_EQ(difference, "");
    return {};
}

void expect_round_trip(DEV_FAMILY_ENUM family, const BUILD& build) {
    EXPECT_EQ(expect_round_trip_unless_stopped(family, build), "");
}

class EachRoundTrip : public testing::TestWithParam<DEV_FAMILY_ENUM> {};
class JwRoundTrip : public testing::TestWithParam<DEV_FAMILY_ENUM> {};

TEST_P(EachRoundTrip, EveryDspShapeAtItsHighestBits) {
    for (const DSP_SHAPE& shape : list_dsp_shapes(GetParam())) {
        SCOPED_TRACE(describe_dsp_shape(shape));
        expect_round_trip(GetParam(), [&](DESIGN_BUILDER& design) { design.block({add_widest_mac(design, shape)}); });
    }
}

// Every ALE's lines and outputs are in use.
TEST_P(EachRoundTrip, FullLabs) {
    for (const unsigned seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        expect_round_trip(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(seed);
            add_lab_block(design, random);
        });
    }
}

TEST_P(JwRoundTrip, DqsGroupsWithCellsInsideAndOutside) {
    for (const DQS_FILL fill : DQS_FILLS) {
        SCOPED_TRACE(fmt::format("outputs outside {}, enable outside {}", fill.are_output_cells_outside,
                                 fill.is_enable_cell_outside));
        expect_round_trip(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_dqs_block(design, random, fill);
        });
    }
}

// On jowellv the site's name picks a left or a right interface.
TEST_P(JwRoundTrip, MemoryInterfaces) {
    for (const char* site_name : {"HMC_b0", "HMC_t1"}) {
        SCOPED_TRACE(site_name);
        expect_round_trip(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_memory_block(design, random, site_name);
        });
    }
}

// The bundle is filled from LABs and DQS groups.
TEST_P(JwRoundTrip, WithTheBlockConfigurationBundle) {
    const SCOPED_SWITCH flow("vrl2_use_auto_translator_flow");
    for (const DQS_FILL fill : {DQS_FILL{}, DQS_FILL{true, true}}) {
        SCOPED_TRACE(fill.are_output_cells_outside);
        expect_round_trip(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_lab_block(design, random);
            add_dqs_block(design, random, fill);
        });
    }
}

// Those that change what a translation writes. Seed s sets switch i to bit i of s, so that each kind meets every
// combination.
constexpr const char* VARIED_SWITCHES[] = {"fkz_enable_vrl_bcm_netlist", "vrl2_use_auto_translator_flow",
                                           "jw_m10k_vrl_invert_eram", "jw_enable_all_read_before_write_modes"};
constexpr unsigned SEEDS_PER_KIND = 1U << std::size(VARIED_SWITCHES);

bool is_on(unsigned seed, std::string_view name) {
    return (seed >> (std::ranges::find(VARIED_SWITCHES, name) - std::begin(VARIED_SWITCHES)) & 1) != 0;
}

// A KZ LAB stops where there is a bundle, as the README says; no other seeded design may.
TEST_P(EachRoundTrip, SeededDesignsOfEveryKindWithTheSwitchesVaried) {
    const bool is_jw = dev_is_jw_family(GetParam());
    for (const BLOCK_BUILDER& kind : BLOCK_BUILDERS) {
        if (!kind.is_in(GetParam())) {
            continue;
        }
        for (unsigned seed = 0; seed < SEEDS_PER_KIND; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", kind.name, seed));
            std::vector<std::unique_ptr<SCOPED_SWITCH>> switches;
            for (const char* name : VARIED_SWITCHES) {
                switches.push_back(std::make_unique<SCOPED_SWITCH>(name, is_on(seed, name)));
            }
            const std::string stop = expect_round_trip_unless_stopped(GetParam(), [&](DESIGN_BUILDER& design) {
                std::mt19937 random(seed);
                kind.add_block(design, random);
            });
            const bool is_kz_lab_with_bundle = !is_jw && kind.add_block == add_lab_block &&
                                               is_on(seed, "fkz_enable_vrl_bcm_netlist") &&
                                               is_on(seed, "vrl2_use_auto_translator_flow");
            EXPECT_EQ(stop, is_kz_lab_with_bundle ? "bcm->is_generic()" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EachRoundTrip,
                         testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV,
                                         DEV_FAMILY_KAZMERV_B));
INSTANTIATE_TEST_SUITE_P(Families, JwRoundTrip, testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR));

}  // namespace
