/*
 * Checks how a LAB's configuration becomes named parameters, from single conversions up to the
 * complete flow. Most tests fill a LAB_BUILDER with LUTs, registers and configuration values,
 * convert it and compare the written parameters by name. When a conversion fails it returns no
 * content, which the flow behind postfit() turns into a stop on bcm_content, and a MESSAGE_LOG
 * created beforehand holds the reasons. The last test drives the rule converter directly with
 * tables of one row.
 */
#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_translator_jw_lab.h"
#include "platform/device/dbcm_bundle.h"
#include "tests/designs/lab_designs.h"
#include "tests/support/test_support.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using namespace std::string_literals;
using WRITTEN = std::map<std::string, std::string>;

class JwLab : public testing::Test {
protected:
    // Empty when the conversion fails.
    static WRITTEN convert(const LAB_BUILDER& lab) {
        const auto content = convert_block(VRL_TRANSLATOR_JW_LAB(), lab.config());
        return content ? get_written(content->get_bcm_atom()) : WRITTEN();
    }

    // Connects clock, enable and clear, so that a test can then replace one of them with a
    // constant and leave the others out of play. An input that is missing altogether is a case of
    // its own, as the constant test shows.
    static ATOM_BUILDER driven_ff(const LAB_BUILDER& lab, int ale, int fragment) {
        return lab.ff(ale, fragment).drive(DB_IPORT_CLK).drive(DB_IPORT_ENA).drive(DB_IPORT_ACLR);
    }

    SCRATCH_FOLDER m_folder;
    DESIGN_BUILDER m_design{DEV_FAMILY_JOWELLV};
};

TEST_F(JwLab, TheCounterArrivesOnTheInstanceAtItsSite) {
    // The switch and the log must both exist before translate_example runs: the first selects the
    // flow that fills the bundle, the second collects the messages compared at the end.
    const SCOPED_SWITCH bundle("vrl2_use_auto_translator_flow");
    const MESSAGE_LOG log;
    const auto design = translate_example("jw_lab");
    const DBCM_INSTANCE* instance =
        DBCM_BUNDLE_SINGLETON::get_bundle()->get_chip()->get_instance(DBCM_COORDINATE{3, 7, 0, -1});
    ASSERT_TRUE(instance);
    const auto symbol = [&](const char* key) { return instance->get_symbols().at(BCM_SYMBOL(key)).get_text(); };
    const auto bits = [&](const char* key) {
        // The bit vector is read as text in base 2; 64 digits just fit the result type.
        return std::stoull(instance->get_bitvecs().at(BCM_SYMBOL(key)).to_string(), nullptr, 2);
    };

    EXPECT_EQ(symbol("xale1__xlut__lut_mode"), "XALE1__XLUT__ARITH");
    EXPECT_EQ(symbol("xale1__xreg_ble1__register_mode_dff0"), "XALE1__XREG_BLE1__REG_LUTOUT0");
    EXPECT_EQ(symbol("xale2__xreg_ble0__regclk"), "XALE2__XREG_BLE0__NCLK_1");
    EXPECT_EQ(symbol("xsecmux__xlabclk__secmux_labclk0_ens"), "XSECMUX__XLABCLK__ENLABCLK0_ENS");
    EXPECT_EQ(symbol("xale9__xreg_ble0__regclk"), "XALE9__XREG_BLE0__DISABLE_REG");  // an empty ALE's default
    EXPECT_EQ(bits("xale0__xlut__lut_mask_direct"), 0xaaaaaaaa55555555);
    EXPECT_EQ(bits("xale2__xlut__lut_mask_direct"), 0x8000800080008000);
    EXPECT_EQ(bits("xale9__xlut__lut_mask_direct"), 0);
    // In this flow the mask arrives only as the bit vector lut_mask_direct, never as the symbol
    // lut_mask, which is the name the plain conversions below use.
    EXPECT_FALSE(instance->get_symbols().contains(BCM_SYMBOL("xale0__xlut__lut_mask")));
    EXPECT_THAT(log.texts(), IsSupersetOf({"    Setting xale1__xlut__lut_mode to XALE1__XLUT__ARITH"s,
                                           "    Setting xale9__xlut__lut_mask_direct to " + std::string(64, '0')}));
}

TEST_F(JwLab, AnMlabIsItsOwnTypeAndOnlyRulesAndTieOffsCountAsSet) {
    const LAB_BUILDER lab(m_design, true);
    // The mask of 1 differs from the LUT's own 0xff on purpose. The result ends in a single 1, so
    // the parameter comes from this field and not from the LUT.
    lab.ale(3).m_assembler_lutmask = 1;
    lab.lut(3, 0, 0xff);
    lab.lut(4, 0, 0xff);  // an ALE without a configuration gives nothing
    const auto content = convert_block(VRL_TRANSLATOR_JW_LAB(), lab.config());
    const WRITTEN written = get_written(content->get_bcm_atom());

    EXPECT_EQ(content->get_bcm_atom()->as_generic()->get_definition().get_name(), "jowellv_bcm_la_mlab");
    EXPECT_EQ(written.at("xale3__xlut__lut_mask"), std::string(63, '0') + "1");
    // Eight parameters are written in all, but only four are recorded as set; the mask and the
    // three chain switches are not.
    EXPECT_EQ(content->m_attribute_was_set_by_vrl.size(), 4);  // the idle registers' modes
    EXPECT_EQ(written.size(), 4 + 1 + 3);                      // those, the mask and the chain switches

    driven_ff(lab, 3, 5);  // a register alone implies a LUT that is a wire
    EXPECT_THAT(convert(lab), Contains(Pair("xale3__xlut__lut_mode", "FRACTURED")));
}

TEST_F(JwLab, AnIdleRegisterFollowsItsNeighboursSynchronousClear) {
    const LAB_BUILDER lab(m_design);
    // Register 3 appears in the results as dff1 of ble1, since 3 = 2 * 1 + 1, and index 1 of the
    // load and clear settings is ble1 too. Its idle neighbour dff0 in ble1 therefore becomes
    // PKREG_SCLR0, while ble0, which has no synchronous clear, gets PKREG_NOSCLR0.
    lab.ale(0).set_config_value(ALE_REGISTER_USE, 3, ALE_USED);
    lab.ale(0).set_config_value(ALE_SYNC_LOAD, 1, ALE_SLOAD);
    lab.ale(0).set_config_value(ALE_SYNC_CLEAR, 1, ALE_SCLR);
    lab.lcb().set_config_value(LCB_SCLR_POLARITY, 0, LCB_INVERTED);
    EXPECT_THAT(convert(lab), IsSupersetOf({Pair("xale0__xreg_ble1__register_mode_dff1", "REG_LUTOUT_SLOAD_SCLR"),
                                            Pair("xale0__xreg_ble1__register_mode_dff0", "PKREG_SCLR0"),
                                            Pair("xale0__xreg_ble0__register_mode_dff0", "PKREG_NOSCLR0"),
                                            Pair("xsecmux__xclear_pkreg__secmux_synclr_source", "LSIMBORD_INV"),
                                            Pair("xsecmux__xclear_pkreg__secmux_sldorclr_source", "AORD_HIGH")}));
}

TEST_F(JwLab, AConstantTakesTheFirstPathThatIsFree) {
    const LAB_BUILDER lab(m_design);
    // The low clear takes clear 0 through the inverted LABCLKC. The register below needs the
    // opposite level, so it cannot share clear 0 and moves on to clear 1 through LABCLKD.
    driven_ff(lab, 2, 1).tie_low(DB_IPORT_ACLR);
    lab.ff(2, 4).drive(DB_IPORT_CLK).drive(DB_IPORT_ENA);  // no clear at all: it finds clear 0 inverted
    driven_ff(lab, 3, 5).tie_low(DB_IPORT_ENA);
    driven_ff(lab, 4, 2).tie_high(DB_IPORT_CLK).input(DB_IPORT_ENA).disconnect();
    lab.lcb().set_lab_input_used(LCB_LABCLKA);
    EXPECT_THAT(
        convert(lab),
        IsSupersetOf(
            {Pair("xale2__xreg_ble0__regclr", "CLR0"), Pair("xsecmux__xclear_pkreg__secmux_lab_clr0", "LABCLKC_INV"),
             Pair("xale2__xreg_ble1__regclr", "CLR1"), Pair("xsecmux__xclear_pkreg__secmux_lab_clr1", "LABCLKD"),
             Pair("xale3__xreg_ble0__regclk", "NCLK_0"), Pair("xsecmux__xlabclk__smxclk0_inputs", "LABCLKA_INV"),
             Pair("xsecmux__xlabclk__rsmux_sel6", "LSIM_C"), Pair("xale4__xreg_ble1__regclk", "NCLK_1"),
             Pair("xsecmux__xlabclk__smxclk1_inputs", "LABCLKA"),
             Pair("xsecmux__xlabclk__secmux_labclk1_ens", "DISLABCLK1_ENS")}));

    // Without clear 1's line, ALM 2 fails. Its last register is still tried, and no later ALM is.
    lab.lcb().set_lab_input_used(LCB_LABCLKD);
    // LABCLKD, the line that clear 1 used above, is now taken, so the constant has no path left.
    driven_ff(lab, 2, 5).tie_high(DB_IPORT_ENA);
    const MESSAGE_LOG log;
    EXPECT_STOPS(m_design.postfit(), "bcm_content");
    EXPECT_THAT(
        log.texts(),
        IsSupersetOf({"  input labclkd has a routed signal and cannot be used for a constant tie off",
                      "  attribute was set, failing", "Need to route a constant signal subloc 17 input port 8"}));
    // The number is six times the ALM plus the register's position: 2 * 6 + 5 = 17 is the last
    // register of ALM 2, and 3 * 6 + 5 = 23 is the one on ALM 3, which must not be reached.
    EXPECT_THAT(log.texts(), Not(Contains(HasSubstr("subloc 23"))));
}

TEST_F(JwLab, ALabThatNoRuleFitsIsRetriedAndExplainsItself) {
    const LAB_BUILDER lab(m_design);
    lab.ale(1).set_leim_iterm(4, &lab.lut(1, 0).drive(DB_IPORT_LCELL_DATAA).input(DB_IPORT_LCELL_DATAA));
    // A clear value in a clock slot matches none of the rules, so ALE 3 fails at the clock of its
    // second BLE, after that of the first was set to its default.
    lab.ale(3).set_config_value(ALE_CLOCK, 1, ALE_CLEAR0);
    lab.ale(4);
    const MESSAGE_LOG log;
    EXPECT_STOPS(m_design.postfit(), "bcm_content");

    // The reasons come with both attempts, the trace only with the second.
    const auto count = [&](std::string_view text) { return std::ranges::count(log.texts(), text); };
    EXPECT_EQ(count("Attribite CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE1__REGCLK was not found. Convert failed."), 2);
    EXPECT_EQ(count("  config value 41 need 39"), 2);
    EXPECT_EQ(count("       1     NONE     NONE     NONE     NONE     NONE "), 1);
    EXPECT_EQ(count("    Set Attribute CGA_ENUM_DATA_ENUM::XALE3__XREG_BLE0__REGCLK to value default"), 1);
    EXPECT_EQ(count("  Port ale1 leimb oterm CDB_ATOM_OTERM NULL PTR iterm SOME_ITERM_PTR logical atom 1"), 1);
    EXPECT_EQ(count("  LUTMASK " + std::string(64, '0')), 2);  // the failed ALE's too
    // ALE 4 is configured but comes after the one that fails, so it is not traced.
    EXPECT_EQ(count("ALE 4"), 0);
}

TEST_F(JwLab, ChainsSetTheTieOffsAndTheBypassOrAreRefused) {
    constexpr VRL_CFG_LAB_CARRY_SIGNAL_INFO GND{.m_is_gnd = true};
    constexpr VRL_CFG_LAB_CARRY_SIGNAL_INFO VCC{.m_is_vcc = true};
    constexpr const char* DEFAULTS = "ENABLE_TTO ENABLE_BTO DISABLE_BYPASS";
    constexpr const char* BAD_SOURCE = "Illegal Carry/Share Input source";
    // A signal names a LAB index and a z position, seen from LAB 5. Inside the LAB the source lies
    // three positions lower: z 30 accepts {5, 27} and z 9 accepts {5, 6}, but {5, 24} and {5, 3}
    // are refused. At z 0 a chain from LAB 6 turns the top tie-off off. At z 30 a source in LAB 6
    // turns the bottom one off and enables the bypass, and at z 27 an output to LAB 4 enables the
    // bypass too.
    const struct {
        int z;  // in LAB 5
        VRL_CFG_LAB_CARRY_SIGNALS signals;
        const char* outcome;
    } CASES[] = {
        {0, {GND}, DEFAULTS},
        {0, {{6, 57}}, "DISABLE_TTO ENABLE_BTO DISABLE_BYPASS"},
        {0, {.m_share_in = {6, 27}}, "DISABLE_TTO ENABLE_BTO DISABLE_BYPASS"},
        {0, {{5, 57}}, BAD_SOURCE},
        {0,
         {.m_carry_in = {6, 57}, .m_share_in = GND},
         "Conflicting BCM parameter settings for XSECMUX__XATSC__SECMUX_TTO: previous_setting=DISABLE_TTO, "
         "conflicting_setting=ENABLE_TTO"},
        {30, {{5, 27}}, "ENABLE_TTO DISABLE_BTO DISABLE_BYPASS"},
        {30, {{6, 57}}, "ENABLE_TTO DISABLE_BTO ENABLE_BYPASS"},
        {30, {{5, 57}}, BAD_SOURCE},
        {30, {{5, 24}}, BAD_SOURCE},
        {30, {.m_share_in = GND}, DEFAULTS},
        {27, {{9, 9}, {5, 30}}, DEFAULTS},  // here only the output counts
        {27, {{}, {4, 0}}, "ENABLE_TTO ENABLE_BTO ENABLE_BYPASS"},
        {27, {{}, {5, 0}}, "Illegal Carry/Share Output Destination"},
        {27, {.m_share_out = {4, 30}}, "Illegal Carry/Share Output dest"},
        {9, {{5, 6}}, DEFAULTS},
        {9, {{5, 3}}, BAD_SOURCE},
        {9, {VCC}, DEFAULTS},  // only first halves are checked
        {12, {VCC}, "!input_signal->is_vcc()"},
        {18, {.m_share_in = GND}, "(iale == 0) || (iale*KZ_CONFIG_BLOCKS_PER_ALM == NUM_Z_LOCATIONS_PER_HALF_LAB)"},
    };
    for (const auto& test : CASES) {
        const LAB_BUILDER lab(m_design);
        lab.config()->m_carry_chain_info.m_lab_index = 5;
        // The LUT goes on the ALE that holds the position, by integer division: z 27 is on ALE 4
        // and z 30 on ALE 5.
        lab.lut(test.z / 6, 0);
        lab.chain(test.z) = test.signals;
        WRITTEN written;
        // A stop leaves written empty, and that decides below whether the error text or the three
        // switches are compared with the outcome.
        const std::string error = get_internal_error([&] { written = convert(lab); });
        const auto value = [&](const std::string& name) { return written["xsecmux__xatsc__secmux_" + name]; };
        EXPECT_EQ(written.empty() ? error : value("tto") + " " + value("bto") + " " + value("bypass"), test.outcome)
            << "case " << &test - CASES;
    }

    const LAB_BUILDER lab(m_design);
    const ATOM_BUILDER lut = lab.lut(0, 1).tie_low(DB_IPORT_LCELL_CIN);
    EXPECT_STOPS(convert(lab), "BLE 1 COMB Carry In cannot be GND");
    // The carry input is still tied low, so this also shows that the share input is reported
    // first.
    lut.tie_low(DB_IPORT_LCELL_SHAREIN);
    EXPECT_STOPS(convert(lab), "BLE 1 COMB Share In cannot be GND");
}

TEST_F(JwLab, TheConverterTracesItsRowsAndStopsOnAFaultyTable) {
    const auto atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_la_lab"));
    VRL_BCM_CONTENT content;
    VRL_CONFIG_KZ_ALE config;
    VRL_STREAM_DEBUG stream(true);
    const auto run = [&](const std::string& name, const VRL_GEN_CONFIG_RULE& rule, int ale) {
        // The empty second rule ends the list.
        const VRL_GEN_CONFIG_RULE rules[] = {rule, {}};
        const VRL_GEN_CONFIG_ATTRIBUTE row{name.c_str(), rules};
        const bool condition = true;
        // One row and one internal condition are passed, so condition index 1, used in the last
        // check, is already out of range.
        return VRL_GEN_CONFIG_TO_ATTRIB(&row, 1, 1, &stream).convert(atom.get(), &content, &config, &condition, ale);
    };
    const MESSAGE_LOG log;
    // The long name shows that "$ale" is replaced at both ends and that the traced text is not cut
    // short. The name is no real attribute, yet the rule "default" succeeds, since it sets
    // nothing.
    const std::string long_name(2000, 'x');
    EXPECT_TRUE(run("$ale" + long_name + "$ale", {"default"}, 7));
    EXPECT_THAT(log.texts(),
                ElementsAre("Attributes {", "{", "  Set Attribute 7" + long_name + "7 to value default", "}"));

    const std::string clear = "CGA_ENUM_DATA_ENUM::XALE$ale__XREG_BLE0__REGCLR";
    EXPECT_STOPS(run(clear, {"default"}, 10), "ale_arg >=0 && ale_arg <10");
    EXPECT_STOPS(run(clear + "X", {"CDB_REGCLR_ENUM::CLR0"}, 0), "attribute.is_valid()");
    EXPECT_STOPS(run(clear, {"CDB_REGCLR_ENUM::CLR2"}, 0), "attribute_val.is_valid()");
    // NCLK_0 is a valid value, but of another enumeration, so it passes the lookup and fails only
    // when the parameter is set.
    EXPECT_STOPS(run(clear, {"CDB_REGCLK_ENUM::NCLK_0"}, 0), "set_parameter");
    EXPECT_STOPS(run(clear, {"default", {{VRL_GEN_CONDITION::INTERNAL, 0, 1}}}, 0),
                 HasSubstr("< m_internal_condition_array_size"));
}

}  // namespace
