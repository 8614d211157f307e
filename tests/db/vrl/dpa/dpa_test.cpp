/*
 * Checks that a DPA block becomes one physical atom with no attribute written and an empty port
 * map. The first two tests go through a whole translation; the others call the translator or its
 * parts directly, to reach an empty block and the stops on bad arguments.
 */
#include "db/vrl/dpa/vrl_translator_kz_dpa.h"
#include "platform/catalog/blocks/dpa_catalog.h"
#include "tests/designs/dpa_designs.h"
#include "tests/support/test_support.h"

namespace {

using DPA = VRL_TRANSLATOR_KZ_DPA;
static_assert(!std::is_copy_constructible_v<DPA> && !std::is_copy_assignable_v<DPA>);

TEST(Dpa, EachBlockOfTheExampleBecomesOneBareAtomWithAnEmptyMapping) {
    const auto design = translate_example("kz_dpa");
    VRL_BCM_NETLIST& netlist = *design->get_chip().get_bcm_netlist();

    // Atoms 2 and 3 share a block and so one content; atom 4 belongs to another.
    EXPECT_EQ(netlist.get_bcm(2), netlist.get_bcm(3));
    EXPECT_NE(netlist.get_bcm(2), netlist.get_bcm(4));
    for (const int atom_id : {2, 4}) {
        const VRL_BCM_CONTENT* content = netlist.get_bcm(atom_id);
        ASSERT_TRUE(content && content->m_mapping_data);
        EXPECT_EQ(content->get_bcm_atom()->get_type(), 654);
        EXPECT_THAT(get_written(content->get_bcm_atom()), testing::IsEmpty());
        EXPECT_TRUE(content->m_mapping_data->get_ptr_to_logical_to_physical_map()->empty());
    }
}

TEST(Dpa, OnlyABlockThatBothReceivesAndTransmitsStaysUntranslated) {
    constexpr int BUILT_BLOCKS = 20;
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV_B);
    CDB_ATOM_NODE* receiver = design.atom(CDB_ATOM_DPA_RX);
    // The one mixed block: it is left out of the count below, which is 20 although the design has
    // 21 blocks.
    design.block({receiver, design.atom(CDB_ATOM_DPA_TX)});
    // The fixed seed gives the same blocks on every run.
    std::mt19937 random(1);
    for (int block = 0; block < BUILT_BLOCKS; ++block) {
        add_dpa_block(design, random);
    }

    design.postfit();
    EXPECT_EQ(design.get_bcm(receiver), nullptr);
    EXPECT_EQ(design.get_chip().get_bcm_netlist()->get_bcm_info()->size(), BUILT_BLOCKS);
}

TEST(Dpa, AnEmptyContentGetsTheAtomButNoMapping) {
    const auto content = convert_atoms(DPA(), {});
    EXPECT_EQ(content->get_bcm_atom()->get_type(), CDB_ATOM_KZ_BCM_DPA);
    // Differs from a translated block, whose mapping exists and is empty: with no logical atom
    // none is made.
    EXPECT_EQ(content->m_mapping_data, nullptr);
}

TEST(Dpa, StopsOnAConfigurationOrAMissingArgument) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    CDB_ATOM_NODE* lane = design.atom(CDB_ATOM_DPA_RX);

    // This translator wants no configuration, so even a valid block's own stops it.
    EXPECT_STOPS(convert_block(DPA(), design.block({lane})), "arg_config == NULL");
    EXPECT_STOPS((void)DPA().convert(nullptr, nullptr), "atom_content != NULL");
    // The null comes after a good atom, so checking the first alone would not be enough.
    EXPECT_STOPS(convert_atoms(DPA(), {lane, nullptr}), "logical_atom");
    EXPECT_STOPS(VRL_KZ_DPA_PARAM_TRANSLATOR().convert_logical_atom_to_physical_atom(lane, nullptr), "bcm_atom");
    EXPECT_STOPS(VRL_KZ_DPA_PORT_TRANSLATOR().create_mapping_data(lane, nullptr), "bcm_dpa");
}

}  // namespace
