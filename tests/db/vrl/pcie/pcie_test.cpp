/*
 * Runs the translator for PCIe blocks on an example design and on small hand-made blocks. The
 * first test compares the parameters written on the physical atom with its definition, and the
 * others drive convert_atoms and convert_block into the checks that guard the input.
 */
#include "db/vrl/pcie/vrl_translator_jw_vexpe2_hip.h"
#include "platform/catalog/blocks/pcie_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "tests/support/test_support.h"

namespace {

using testing::IsSupersetOf;
using testing::Pair;
using PCIE = VRL_TRANSLATOR_JW_VEXPE2_HIP;

TEST(Pcie, CopiesEveryParameterButTheTwoSkipped) {
    const auto design = translate_example("jw_pcie");
    const VRL_BCM_CONTENT* content = design->get_chip().get_bcm_netlist()->get_bcm(1);
    ASSERT_TRUE(content);
    const CDB_ATOM_GENERIC* atom = content->get_bcm_atom()->as_generic();
    const auto written = get_written(atom);

    EXPECT_EQ(atom->get_definition().get_name(), "jowellv_bcm_hd_vexpe2_hip_top");
    // Numbers are written as binary digits at their full width, so a 16-bit 0x1234 appears as
    // 0001001000110100, and leading zeros stay.
    EXPECT_THAT(written, IsSupersetOf({Pair("lane_mask", "X8"), Pair("msi_support", "TRUE"),
                                       Pair("vendor_id", "0001001000110100"),
                                       Pair("bar0_64bit", "FALSE"),  // the logical atom's default
                                       Pair("revision_id", "00000001")}));
    EXPECT_FALSE(written.contains("rx_ptr0_nonposted_dpram_max"));
    EXPECT_FALSE(written.contains("retry_buffer_last_active_address"));
    // Together with the two absences above, this count shows that no other parameter was left out,
    // without listing them all.
    EXPECT_EQ(written.size() + 2, atom->get_definition().get_param_definitions()->get_num_params());
    EXPECT_EQ(content->m_mapping_data, nullptr);
}

TEST(Pcie, StopsUnlessContentAndConfigurationHoldTheSameOneAtom) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const auto hip = [&] { return design.atom(CDB_ATOM_PCIE_HIP); };
    CDB_ATOM_NODE *a = hip(), *b = hip(), *c = hip();
    // One configuration holds a alone and the other holds b and c, so the calls below can differ
    // from them in identity, in number or in order.
    VRL_CONFIG* one = design.block({a}, VRL_CONFIG_KIND_PCIE);
    VRL_CONFIG* two = design.block({b, c}, VRL_CONFIG_KIND_PCIE);

    EXPECT_STOPS(convert_atoms(PCIE(), {a}, nullptr), "arg_config != NULL");
    // Both sides hold one atom, so the counts agree and only the comparison of the ids can stop
    // this.
    EXPECT_STOPS(convert_atoms(PCIE(), {b}, one), "config_atom_id_vector[i] == content_atom_id_vector[i]");
    EXPECT_STOPS(convert_atoms(PCIE(), {b}, two), "content_atoms.size() == config_atoms.size()");
    // Both sides hold b and c, though in a different order. The stop is for having two atoms, not
    // for the order.
    EXPECT_STOPS(convert_atoms(PCIE(), {c, b}, two), "atom_content->m_atoms.size() == 1");
}

TEST(Pcie, StopsOnAnAtomThatCannotReportAnAttribute) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    // A flip-flop has no PCIe attributes, so the first one asked for cannot be delivered. The
    // translator must stop then and not write a made-up value.
    EXPECT_STOPS(convert_block(PCIE(), design.block({design.atom(CDB_ATOM_FF)}, VRL_CONFIG_KIND_PCIE)), "success");
}

}  // namespace
