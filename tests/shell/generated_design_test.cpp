// Whatever the builders make, written as a design file, passes the design reader and translates as it did in memory:
// every DSP shape at its highest bits, and seeded blocks of every kind. A refusal is shown with the reader's message.
#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "fuzz/fuzz_support.h"
#include "shell/design_reader.h"
#include "tests/designs/block_builders.h"
#include "tests/designs/design_writer.h"
#include "tests/designs/dqs_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/designs/memory_designs.h"
#include "tests/support/test_support.h"

namespace {

using BUILD = std::function<void(DESIGN_BUILDER& design)>;

// The result, or the internal error that stops the translation.
std::string translate(DESIGN& design) {
    std::string result;
    const std::string stop = get_internal_error([&] {
        VRL_POSTFIT(&design.get_chip()).make_vrl_bcm_netlist(true);
        result = get_result_text(design);
    });
    return stop == "(no error)" ? result : "stopped: " + stop;
}

void expect_reads_back(DEV_FAMILY_ENUM family, const BUILD& build) {
    const SCRATCH_FOLDER folder;
    std::string text;
    std::string built_result;
    {
        DESIGN_BUILDER built(family);
        build(built);
        text = write_design_text(built);
        built_result = translate(built);
    }
    ASSERT_THAT(built_result, testing::Not(testing::StartsWith("stopped: ")));
    std::unique_ptr<DESIGN> read;
    const std::string refusal = get_user_error([&] { read = read_design(text); });
    ASSERT_EQ(refusal, "(no error)");
    read->open();
    const std::string read_result = translate(*read);
    EXPECT_TRUE(read_result == built_result) << describe_difference(built_result, read_result);
}

class GeneratedDesigns : public testing::TestWithParam<DEV_FAMILY_ENUM> {};
class JwGeneratedDesigns : public testing::TestWithParam<DEV_FAMILY_ENUM> {};

TEST_P(GeneratedDesigns, EveryDspShapeAtItsHighestBits) {
    for (const DSP_SHAPE& shape : list_dsp_shapes(GetParam())) {
        SCOPED_TRACE(fmt::format("mode {} sub-location {}{}{}", shape.mode, shape.sub_location,
                                 shape.coef ? " coef" : "", shape.preadder ? " preadder" : ""));
        expect_reads_back(GetParam(), [&](DESIGN_BUILDER& design) { design.block({add_widest_mac(design, shape)}); });
    }
}

TEST_P(JwGeneratedDesigns, DqsGroupsWithCellsInsideAndOutside) {
    for (const DQS_FILL fill : {DQS_FILL{}, DQS_FILL{true, false}, DQS_FILL{false, true}, DQS_FILL{true, true}}) {
        SCOPED_TRACE(fmt::format("outputs outside {}, enable outside {}", fill.are_output_cells_outside,
                                 fill.is_enable_cell_outside));
        expect_reads_back(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            DQS_GROUP_BUILDER group(design);
            fill_dqs_group(group, random, fill);
            group.finish();
        });
    }
}

// On jowellv the site's name picks a left or a right interface.
TEST_P(JwGeneratedDesigns, MemoryInterfacesOnEitherSide) {
    for (const char* site_name : {"HMC_b0", "HMC_t1"}) {
        SCOPED_TRACE(site_name);
        expect_reads_back(GetParam(), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_memory_block(design, random, site_name);
        });
    }
}

constexpr unsigned SEEDS_PER_KIND = 16;

TEST_P(GeneratedDesigns, SeededBlocksOfEveryKind) {
    for (const BLOCK_BUILDER& kind : BLOCK_BUILDERS) {
        if (!kind.is_in(GetParam())) {
            continue;
        }
        for (unsigned seed = 0; seed < SEEDS_PER_KIND; ++seed) {
            SCOPED_TRACE(fmt::format("{} seed {}", kind.name, seed));
            expect_reads_back(GetParam(), [&](DESIGN_BUILDER& design) {
                std::mt19937 random(seed);
                kind.add_block(design, random);
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, GeneratedDesigns,
                         testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV,
                                         DEV_FAMILY_KAZMERV_B));
INSTANTIATE_TEST_SUITE_P(Families, JwGeneratedDesigns, testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR));

}  // namespace
