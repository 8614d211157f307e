/*
 * Translates a scaled-down chip of each family and checks that its result text stays the same
 * through a regeneration, a save and load, and a further incremental build. Each step works on
 * what the one before left in the design, so their order matters.
 */
#include "platform/project/chip_file.h"
#include "tests/designs/chip_designs.h"
#include "tests/support/test_support.h"

namespace {

constexpr int TINY_CHIP_DIVISOR = 500;

class WholeChip : public testing::TestWithParam<DEV_FAMILY_ENUM> {};

TEST_P(WholeChip, IsFullyTranslatedAndTheSameAfterRegenerationAndReload) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(GetParam());
    add_chip(design, TINY_CHIP_DIVISOR);
    design.postfit(false);
    for (const CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
        // The node list can hold null entries, and virtual pins are not required to have a
        // translation.
        if (atom && atom->get_type() != CDB_ATOM_VIRTUAL_PINS) {
            ASSERT_NE(design.get_bcm(atom), nullptr) << atom->get_name();
        }
    }

    // The texts are too long to be worth printing.
    const std::string first = get_result_text(design);
    design.postfit(true);
    EXPECT_TRUE(get_result_text(design) == first) << "after a regeneration";

    save_chip(design, "chip");
    // Without the old netlist, the text compared below can only come from the loaded file.
    design.get_chip().set_bcm_netlist(nullptr);
    load_chip(design, "chip");
    EXPECT_TRUE(get_result_text(design) == first) << "after loading";

    design.postfit(false);
    EXPECT_TRUE(get_result_text(design) == first) << "after an incremental build on what was loaded";
}

INSTANTIATE_TEST_SUITE_P(Families, WholeChip,
                         testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV,
                                         DEV_FAMILY_KAZMERV_B));

}  // namespace
