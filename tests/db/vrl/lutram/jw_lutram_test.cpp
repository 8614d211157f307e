/*
 * Converts LUTRAM slices for the JW family and compares the MLAB parameters that result.
 * LUTRAM_FIXTURE collects slices, each with its control signals and used outputs, and convert
 * merges them into one block. Most tests list rows of controls beside the expected values, which
 * values_of joins into one line in the order of the names. Parameters shared by several slices
 * must agree, and the last test shows the stop when they do not.
 */
#include <fmt/format.h>

#include "tests/db/vrl/lutram/lutram_test_support.h"

namespace {

using namespace lutram_test;
using testing::IsSupersetOf;
using WRITTEN = std::map<std::string, std::string>;

// Converts a block of one slice. The result is a map of its own, so it outlives the temporary
// fixture.
WRITTEN translate_slice(int slice, const CONTROLS& controls, const std::vector<int>& outputs = {0}) {
    return get_written(LUTRAM_FIXTURE(DEV_FAMILY_JOWELLV).slice(slice, controls, outputs).convert()->get_bcm_atom());
}

// The values of some parameters, in one line; "-" for one that was not written.
std::string values_of(const WRITTEN& written, const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> values;
    for (const std::string& name : names) {
        const auto found = written.find(prefix + name);
        values.push_back(found == written.end() ? "-" : found->second);
    }
    return fmt::format("{}", fmt::join(values, " "));
}

// `expected` lists the values in the order of the names given to expect_cases, separated by single
// spaces.
struct CONTROL_CASE {
    CONTROLS controls;
    const char* expected;
};

// Each row is converted in a block of its own, as slice 0 with output 0, so the rows cannot
// influence one another.
void expect_cases(const std::string& prefix, const std::vector<std::string>& names,
                  const std::vector<CONTROL_CASE>& cases) {
    for (const CONTROL_CASE& row : cases) {
        EXPECT_EQ(values_of(translate_slice(0, row.controls), prefix, names), row.expected)
            << "row " << &row - cases.data();
    }
}

TEST(JwLutram, TheExampleBecomesMlabsWithTheFixedSettingsAndTheMasksAsGiven) {
    const auto design = translate_example("jw_lutram");
    const VRL_BCM_NETLIST* netlist = design->get_chip().get_bcm_netlist();
    const VRL_BCM_CONTENT* fifo = netlist->get_bcm(10);
    ASSERT_TRUE(fifo && netlist->get_bcm(20));
    EXPECT_EQ(fifo->get_bcm_atom()->as_generic()->get_definition().get_name(), "jowellv_bcm_la_mlab");
    // Unlike a translated LAB, the block carries no port mapping.
    EXPECT_EQ(fifo->m_mapping_data, nullptr);

    EXPECT_THAT(get_written(fifo->get_bcm_atom()),
                IsSupersetOf(WRITTEN{{"xsecmux__xclear_pkreg__secmux_synclr_sldorclr", "RNPKREG"},
                                     {"xsecmux__xclear_pkreg__secmux_synclr_source", "BORD_LOW"},
                                     {"xsecmux__xclear_pkreg__secmux_sldorclr_source", "LSIMAORD"},
                                     {"xsecmux__xatsc__secmux_tto", "ENABLE_TTO"},
                                     {"xsecmux__xatsc__secmux_bto", "ENABLE_BTO"},
                                     {"xsecmux__xatsc__secmux_bypass", "DISABLE_BYPASS"},
                                     {"xsecmux__xlabclk__dft_mode", "DISABLE_DFT"},
                                     {"xsecmux__xlabclk__smx_tdfdft_attr", "NREGSCAN"},
                                     {"xsecmux__xlutram__secmux_wpulse_wid_ctl", "PULSE_WIDTH_650"},
                                     {"xsecmux__xlabclk__smxclk0_ens", "LSIMA_INV"},
                                     {"xale0__xreg_ble0__ef_input_sel", "E"},
                                     {"xale9__xreg_ble1__ef_input_sel", "E"},
                                     {"xale0__xleout1__leout_loc", "REGOUT_DFF1_LOC"},
                                     {"xale9__xlut__lut_mask", std::string(64, '0')}}));
    // Read with the last character as row 0, the lower half is the exclusive-or of five inputs:
    // row 0 gives 0, row 1 gives 1 and row 3 gives 0. The mask is not complemented, in contrast to
    // the KZ LAB.
    EXPECT_EQ(get_written(netlist->get_bcm(20)->get_bcm_atom()).at("xale3__xlut__lut_mask"),
              std::string(32, '0') + "10010110011010010110100110010110");
}

// A write clock that is absent, dangling or tied to a constant cannot run, and neither can one
// whose enable is tied to ground. The choice changes the supply settings as well as the LUT mode,
// so all four parameters are checked together.
TEST(JwLutram, IsARomUnlessSomeWriteClockCanRun) {
    constexpr const char* ROM = "ROM_32_DEEP MCRG_VCCHG LUT_MODE LUTROM_32DEEP_T1_B0";
    constexpr const char* RAM = "LUTRAM_32_DEEP MCRG_VCCL RAM_MODE_VCCL LUTRAM_32DEEP_T1_B0";
    const std::vector<std::string> names = {"xsecmux__xlutram__secmux_lutram", "xpwrmgmt__pwrmgmt_mcrg_voltage",
                                            "xpwrmgmt__pwrmgmt_maddg_voltage", "xale9__xlut__lut_mode"};
    expect_cases("", names,
                 {{{}, ROM},
                  {{{CLK0, 10, DANGLING}}, ROM},
                  {{{CLK0, 10, VCC}}, ROM},
                  {{{CLK0, 6}, {ENA0, 10, GND}}, ROM},
                  {{{CLK0, 6}}, RAM},
                  {{{CLK0, 6}, {ENA0, 10, VCC}}, RAM},
                  {{{CLK0, 6}, {ENA0, 0}}, RAM}});

    LUTRAM_FIXTURE last_slice_written(DEV_FAMILY_JOWELLV);
    // One slice with a running write clock is enough to make the whole block a RAM. Here slice 0
    // has a constant clock, and only slice 19 makes the difference.
    last_slice_written.slice(0, {{CLK0, 6, VCC}}).slice(19, UNREGISTERED);
    EXPECT_EQ(values_of(get_written(last_slice_written.convert()->get_bcm_atom()), "", names), RAM);
    // Output 1 of a slice with an output clock also swaps the layout of a ROM, to T0_B1.
    EXPECT_EQ(translate_slice(0, {{CLK1, 7}}, {1}).at("xale0__xlut__lut_mode"), "LUTROM_32DEEP_T0_B1");
}

TEST(JwLutram, RoutesTheThreeLabClocks) {
    // clang-format off
    expect_cases("xsecmux__xlabclk__", {"smxclk0_inputs", "smxclk1_inputs", "smxclk2_inputs", "rsmux_sel6", "rsmux_sel3"}, {
        {{{CLK0, 6}},                                "LABCLKA LABCLKA LABCLKA LCLKA -"},
        {{{CLK0, 7, INVERTED}},                      "LABCLKB_INV LABCLKA LABCLKA LSIM_C LCLKB"},
        {{{CLK0, 6, INVERTED}, {CLK1, 3, INVERTED}}, "LABCLKA_INV LABCLKA LABCLKB_INV LCLKA LSIMD"},
        {{{CLK0, 3}, {CLK1, 6}},                     "LABCLKB LABCLKA LABCLKA LCLKA LSIMD"},
        {{{CLK0, 2}, {CLK1, 7}},                     "LABCLKA LABCLKA LABCLKB LSIM_C LCLKB"},
        // A ROM's write clock keeps out of the output clock's way.
        {{},                                         "LABCLKA LABCLKA LABCLKA LCLKA -"},
        {{{CLK1, 6}},                                "LABCLKB LABCLKA LABCLKA LCLKA LCLKB"},
        {{{CLK1, 2}},                                "LABCLKB LABCLKA LABCLKA LSIM_C LCLKB"},
        {{{CLK0, 10, GND}, {CLK1, 7}},               "LABCLKA_INV LABCLKA LABCLKB LCLKA LCLKB"},
    });
    // clang-format on
}

// ENA0 controls the first LAB clock and ENA1 the third, just as CLK1 feeds the third. A signal
// that is not inverted selects the _INV input, and an inverted one the plain input. An enable tied
// to VCC switches the gating off, while one tied to GND keeps it on with the plain input.
TEST(JwLutram, APlainEnableTakesTheInvertedInputAndTheMiddleOneIsLeftAlone) {
    // clang-format off
    expect_cases("xsecmux__xlabclk__", {"secmux_labclk0_ens", "smxclk0_ens", "secmux_labclk1_ens", "smxclk1_ens",
                                        "secmux_labclk2_ens", "smxclk2_ens"}, {
        {{{ENA0, 10, VCC}, {ENA2, 10, VCC}}, "DISLABCLK0_ENS LSIMA - - DISLABCLK2_ENS LSIMC"},
        {{{ENA0, 0}, {ENA1, 2, INVERTED}},   "ENLABCLK0_ENS LSIMA_INV - - ENLABCLK2_ENS LSIMC"},
        {{{ENA0, 10, GND}, {ENA1, 2}},       "ENLABCLK0_ENS LSIMA - - ENLABCLK2_ENS LSIMC_INV"},
    });
    // clang-format on
}

TEST(JwLutram, TheClearReachesTheOutputRegistersAndNotTheWriteRegisters) {
    // clang-format off
    expect_cases("", {"xsecmux__xclear_pkreg__secmux_lab_clr0", "xsecmux__xclear_pkreg__secmux_lab_clr1",
                      "xale0__xreg_ble0__regclr", "xale0__xreg_ble1__regclr"}, {
        {{},                    "LABCLKC LABCLKD CLR0 CLR1"},
        {{{ACLR, 10, GND}},     "LABCLKC LABCLKD CLR0 CLR1"},
        {{{ACLR, 10, VCC}},     "LABCLKC_INV LABCLKD CLR0 CLR1"},
        {{{ACLR, 8}},           "LABCLKC_INV LABCLKD CLR0 CLR1"},
        {{{ACLR, 1}},           "LSIMB_INV LABCLKD CLR0 CLR1"},
        {{{ACLR, 1, INVERTED}}, "LSIMB LABCLKD CLR0 CLR1"},
        {{{ACLR, 0}},           "LABCLKC LSIMA_INV CLR1 CLR0"},
        {{{ACLR, 9}},           "LABCLKC LABCLKD_INV CLR1 CLR0"},
    });
    // clang-format on
}

TEST(JwLutram, TheFirstOutputOfARegisteredSliceLaysOutItsAle) {
    // ALE 7 is read in each case because slices 14 and 15 share it: two slices go to one ALE, so
    // the ALE is half the slice number, rounded down.
    const auto layout = [](const WRITTEN& written) {
        return values_of(written, "xale7__",
                         {"xlut__lut_mode", "xreg_ble0__register_mode_dff0", "xreg_ble0__register_mode_dff1",
                          "xreg_ble1__register_mode_dff0", "xreg_ble1__register_mode_dff1", "xreg_ble0__regclk",
                          "xreg_ble1__regclk", "xreg_ble0__regclr", "xreg_ble1__regclr"});
    };
    const std::string t1_b0 = "LUTRAM_32DEEP_T1_B0 REG_LUTOUT0 PKREG_NOSCLR PKREG_NOSCLR0 REG_LUTOUT ";
    // The swapped layout exchanges the settings of BLE0 and BLE1. The clocks and clears appended
    // below swap with them, so NCLK_2 and CLR0 stay with the output register.
    const std::string t0_b1 = "LUTRAM_32DEEP_T0_B1 PKREG_NOSCLR0 REG_LUTOUT REG_LUTOUT0 PKREG_NOSCLR ";
    for (const int output : {0, 4, 5}) {
        EXPECT_EQ(layout(translate_slice(14, REGISTERED, {output})), t1_b0 + "NCLK_2 NCLK_0 CLR0 CLR1");
    }
    // Outputs 1 to 3 swap the layout only if the slice is registered. Without an output clock the
    // first layout is kept and the clock of BLE0 is disabled.
    for (const int output : {1, 2, 3}) {
        EXPECT_EQ(layout(translate_slice(15, REGISTERED, {output})), t0_b1 + "NCLK_0 NCLK_2 CLR1 CLR0");
        EXPECT_EQ(layout(translate_slice(15, UNREGISTERED, {output})), t1_b0 + "DISABLE_REG NCLK_0 CLR0 CLR1");
    }
    // An output enable that is tied off does not make the slice unregistered; an empty ALE gets only its mode.
    EXPECT_EQ(translate_slice(14, {{CLK1, 7}, {ENA1, 10, GND}}).at("xale7__xreg_ble0__regclk"), "NCLK_2");
    // Slice 0 lies in ALE 0, which leaves ALE 7 empty.
    EXPECT_EQ(layout(translate_slice(0, REGISTERED)), "LUTRAM_32DEEP_T1_B0 - - - - - - - -");
}

// For outputs 0 to 5 the quotient by 3 picks xleout0 or xleout1, and the remainder picks leout0,
// leout1 or leout_loc. Output 5 is therefore the leout_loc of xleout1. Output 6 sets none of these
// six parameters, as the last case shows.
TEST(JwLutram, SetsOnlyTheOutputsThatTheSliceUses) {
    const auto outputs = [](const CONTROLS& controls, const std::vector<int>& used) {
        return values_of(translate_slice(19, controls, used), "xale9__xleout",
                         {"0__leout0", "0__leout1", "0__leout_loc", "1__leout0", "1__leout1", "1__leout_loc"});
    };
    EXPECT_EQ(outputs(REGISTERED, {0, 4, 5}), "REGOUT_DFF0 - - - REGOUT_DFF1 REGOUT_DFF1_LOC");
    EXPECT_EQ(outputs(REGISTERED, {3, 1, 2}), "- REGOUT_DFF1 REGOUT_DFF1_LOC REGOUT_DFF0 - -");
    EXPECT_EQ(outputs(UNREGISTERED, {0, 1, 2}), "NLUTOUT_DFF0 NLUTOUT_DFF1 NLUTOUT_DFF1_LOC - - -");
    EXPECT_EQ(outputs(UNREGISTERED, {3, 4, 5}), "- - - NLUTOUT_DFF0 NLUTOUT_DFF1 NLUTOUT_DFF1_LOC");
    EXPECT_EQ(outputs(UNREGISTERED, {1, 6, 3}), "- NLUTOUT_DFF1 - NLUTOUT_DFF0 - -");
}

TEST(JwLutram, SlicesThatDisagreeStopWithTheParameterAndBothValues) {
    const auto convert = [](const CONTROLS& first, const CONTROLS& second) {
        // Slices 0 and 1 share ALE 0. Output 4 gives the second slice the same layout as the
        // default output 0 of the first, so that the differing controls cause the conflict and not
        // the LUT mode.
        LUTRAM_FIXTURE(DEV_FAMILY_JOWELLV).slice(0, first).slice(1, second, {4}).convert();
    };
    // The value of the slice converted first is reported as the previous one. Here NCLK_2 comes
    // from the registered slice and DISABLE_REG from the unregistered one.
    EXPECT_STOPS(convert(REGISTERED, UNREGISTERED),
                 "Conflicting BCM parameter settings for XALE0__XREG_BLE0__REGCLK: previous_setting=NCLK_2, "
                 "conflicting_setting=DISABLE_REG");
    EXPECT_STOPS(convert({{ACLR, 0}}, {{ACLR, 1}}),
                 testing::EndsWith("SECMUX_LAB_CLR0: previous_setting=LABCLKC, conflicting_setting=LSIMB_INV"));
    EXPECT_STOPS(convert({{CLK0, 7}}, {{CLK0, 3}}),
                 testing::EndsWith("RSMUX_SEL3: previous_setting=LCLKB, conflicting_setting=LSIMD"));
}

}  // namespace
