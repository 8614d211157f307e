/*
 * Checks how LAB configurations become KZ LAB parameters, and what the translator does when they
 * cannot. Two tests run a whole design, one through translate_example and one through postfit; the
 * others hand a configuration straight to convert_block. get_written turns the resulting atom into
 * name and value pairs that the tests compare. A configuration that no rule fits gives a null
 * content, whereas a broken precondition stops at an assertion whose text EXPECT_STOPS looks for.
 */
#include <fmt/format.h>

#include "db/vrl/lab/vrl_translator_jw_lab.h"
#include "db/vrl/lab/vrl_translator_kz_lab.h"
#include "platform/catalog/astr.h"
#include "tests/designs/lab_designs.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Pair;
using testing::StartsWith;

// Parameter names in this file leave out the block's prefix; the lookup of the enumerator needs
// it, so it is put back here.
CGA_ENUM_DATA_ENUM attribute(const std::string& name) {
    return astr_get_cga_enum_data_enum_by_string("kz_la_lab_" + name);
}

TEST(KzLab, TheExampleTranslatesButNotOntoABundle) {
    const SCRATCH_FOLDER folder;
    const auto design = translate_example("kz_lab");
    const VRL_BCM_CONTENT* content = design->get_chip().get_bcm_netlist()->get_bcm(10);
    ASSERT_TRUE(content);
    EXPECT_THAT(
        get_written(content->get_bcm_atom()),
        IsSupersetOf(
            {Pair("xale0__xlut__lut_mode", "LUT6_SLM"), Pair("xale0__xleout0__leout0", "REGOUT"),
             Pair("xale0__xreg_top__register_mode0", "REG_LUTOUT"),
             Pair("xale0__xreg_top__local_delay_chain", "DELAY_CHAIN"), Pair("xale9__xleout1__leout0", "NLUTOUT"),
             Pair("xlcb__xdelay_chain__setting", "PULSE_WIDTH_0"),
             // Even parity, whichever lines the pins take.
             Pair("xale9__xlut__lut_mask", "1001011001101001011010011001011001101001100101101001011001101001")}));

    // The switch has to come after the first translation, because it makes the same example stop
    // at the assertion on bcm->is_generic(). It stays on until the end of the test's scope.
    const SCOPED_SWITCH bundle("vrl2_use_auto_translator_flow");
    EXPECT_STOPS(translate_example("kz_lab"), "bcm->is_generic()");
}

TEST(KzLab, OverridesComeFirstAndDoNotCountAsSet) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    const LAB_BUILDER lab(design);
    lab.lut(2, 0, 0x1234);
    // With a seven-input mode the mask mapper yields 0, whatever mask the LUT was given. The KZ
    // LAB stores the complement, hence the 64 ones expected below instead of anything made from
    // 0x1234.
    lab.ale(2).set_config_value(ALE_LUT_MODE, 0, ALE_LUT7);
    // Both ALEs get the same override. In ALE 2 the configured LUT7 mode is written over it, so
    // LUT7_BLE0 remains; ALE 3 has no configuration of its own, so its override survives as ARITH.
    lab.config()->add_override(attribute("xale2__xlut__lut_mode"), 20);
    lab.config()->add_override(attribute("xale3__xlut__lut_mode"), 20);
    const auto content = convert_block(VRL_TRANSLATOR_KZ_LAB(), lab.config());
    EXPECT_THAT(get_written(content->get_bcm_atom()),
                ElementsAre(Pair("xale2__xlut__lut_mask", std::string(64, '1')),  // not a six-input LUT
                            Pair("xale2__xlut__lut_mode", "LUT7_BLE0"), Pair("xale3__xlut__lut_mode", "ARITH")));
    // Three parameters are written, but only one is recorded as set by the translation.
    EXPECT_EQ(content->m_attribute_was_set_by_vrl.size(), 1);

    // The attribute does not accept 38, and the conversion stops at the status check instead of
    // dropping the override.
    lab.config()->add_override(attribute("xale3__xlut__lut_mode"), 38);
    EXPECT_STOPS(convert_block(VRL_TRANSLATOR_KZ_LAB(), lab.config()), "cga_status");
}

// Each register is numbered 0 to 3: the quotient by 2 picks the top or bottom half and the
// remainder picks the register in it. Register 2 is therefore register_mode0 of xreg_bot. The
// clear is set per half, off for the top and on for the bottom, which is why register 2 packs as
// PKREG_SCLR. Register 3 accepts feedback from ALE_REGISTER1, its own place in the half, and not
// from ALE_REGISTER0.
TEST(KzLab, RegisterModesGoByRegister) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    constexpr int NONE = LAB_ITEM_UNSET;
    const struct {
        int reg, source, use, sync_load, feedback, sum_path;
        const char* mode;
    } CASES[] = {
        {1, ALE_FROM_LUT, ALE_USED, ALE_SLOAD, NONE, NONE, "REG_LUTOUT_SLOAD"},
        {2, ALE_FROM_SUM, ALE_USED, ALE_SLOAD, NONE, NONE, "REG_SUMOUT_SLOAD_SCLR"},
        {0, ALE_FROM_SUM, ALE_USED, ALE_NO_SLOAD, NONE, ALE_SUM_REGISTERED, "REG_SUMOUT"},
        {3, ALE_FROM_SUM, ALE_USED, ALE_NO_SLOAD, ALE_REGISTER1, NONE, "REG_SUMOUT"},
        {3, ALE_FROM_SUM, ALE_USED, ALE_NO_SLOAD, ALE_REGISTER0, NONE, "no rule"},
        {1, ALE_FROM_SUM, NONE, NONE, NONE, ALE_SUM_TRANSPARENT, "TRANSPARENT"},
        {2, NONE, ALE_PACKED, NONE, NONE, NONE, "PKREG_SCLR"},
        {2, NONE, ALE_USED, NONE, NONE, NONE, "no rule"},
        {3, NONE, ALE_USED, NONE, NONE, NONE, ""},  // only the last register is let through so
    };
    for (const auto& test : CASES) {
        const LAB_BUILDER lab(design);
        VRL_CONFIG_KZ_ALE& ale = lab.ale(0);
        ale.set_config_value(ALE_SYNC_CLEAR, 0, ALE_NO_SCLR);
        ale.set_config_value(ALE_SYNC_CLEAR, 1, ALE_SCLR);
        ale.set_config_value(ALE_REGISTER_SOURCE, test.reg, test.source);
        ale.set_config_value(ALE_REGISTER_USE, test.reg, test.use);
        ale.set_config_value(ALE_SYNC_LOAD, test.reg, test.sync_load);
        ale.set_config_value(ALE_FEEDBACK_REGISTER, test.reg / 2, test.feedback);
        ale.set_config_value(ALE_SUM_PATH, test.reg, test.sum_path);
        const auto content = convert_block(VRL_TRANSLATOR_KZ_LAB(), lab.config());
        const std::string name =
            fmt::format("xale0__xreg_{}__register_mode{}", test.reg < 2 ? "top" : "bot", test.reg % 2);
        // Null content and an unwritten parameter are different results: the first becomes "no
        // rule", while the map's operator[] gives an empty string for the second, as the last case
        // expects.
        EXPECT_EQ(content ? get_written(content->get_bcm_atom())[name] : "no rule", test.mode)
            << "case " << &test - CASES;
    }
}

TEST(KzLab, ALabThatNoRuleFitsIsRetriedAndExplainsItself) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    const LAB_BUILDER lab(design);
    lab.ale(3).set_leim_iterm(3, &lab.lut(3, 1).drive(DB_IPORT_LCELL_DATAF).input(DB_IPORT_LCELL_DATAF));
    // The output rules need 29, 28 or, for the default, -1, so the value 32 fits none of them and
    // the conversion of ALE 3 fails.
    lab.ale(3).set_config_value(ALE_OUTPUT, 0, ALE_SCLR);
    lab.ale(4);
    const MESSAGE_LOG log;
    EXPECT_STOPS(design.postfit(), "bcm_content");

    std::vector<std::string> trace = log.texts();
    // Messages logged before the first "LCB {" are dropped. If that text never appears, the whole
    // trace is erased and the comparison fails.
    trace.erase(trace.begin(), std::ranges::find(trace, "LCB {"));
    EXPECT_THAT(
        trace,
        ElementsAre("LCB {", "  Attributes {", "    Set Attribute delay chain setting to default", "  }", ">",
                    "output[0] = sclr (32)", "ALE 3 {", "  Attributes {",
                    "    Set Attribute lut mode to fractured (default)",
                    "    Attribute xleout0 - leout0 was not found. Convert failed.", "    Checking nlutout_tbff0",
                    "      config value 32 need 29", "    Checking regout_tbff0", "      config value 32 need 28",
                    "    Checking default", "      config value 32 need -1", "  Port Mappings {",
                    MatchesRegex("     PORT ale3 leima oterm .* iterm 0x.* Logical Atom 1 port 17"),
                    "       logical input pin 17\n", StartsWith("       SOURCE NODE 2 PTR 0x"), "  >", ">"));
}

TEST(KzLab, BothTranslatorsNeedALabConfigurationWithAnLcb) {
    VRL_CONFIG_KZ_ALE not_a_lab;
    VRL_CONFIG_KZ_LAB without_lcb({});
    // Each stopping call gets a newly built translator of the same type, so nothing carries over
    // from one check to the next. A null configuration passed to convert gives null, while one of
    // the wrong kind stops.
    const auto check = [&](auto translator) {
        EXPECT_EQ(translator.convert(nullptr, nullptr), nullptr);
        EXPECT_STOPS(convert_block(decltype(translator)(), &not_a_lab), "lab_cfg != NULL");
        EXPECT_STOPS(convert_block(decltype(translator)(), &without_lcb), "lcb_cfg != NULL");
        EXPECT_STOPS(translator.get_mapping_data(nullptr), "unsupported");
    };
    check(VRL_TRANSLATOR_JW_LAB());
    check(VRL_TRANSLATOR_KZ_LAB());
}

}  // namespace
