// What the LAB translators tell someone who is looking for the cause of a failure.
#include "db/vrl/lab/vrl_gen_config_to_attrib.h"
#include "db/vrl/lab/vrl_translator_kz_lab.h"
#include "platform/catalog/astr.h"
#include "tests/designs/lab_designs.h"
#include "tests/support/test_support.h"

namespace {

// Exercises check_rule on a hand-made row, without a LAB. The internal condition names index 1, so
// it reads the second entry of conditions, which is true; index 0 would fail. The empty rule ends
// the list.
TEST(LabTrace, ARuleThatHoldsTellsEachOfItsConditions) {
    VRL_CONFIG_KZ_ALE config;
    config.set_config_value(ALE_OUTPUT, 0, ALE_SCLR);
    const VRL_GEN_CONFIG_RULE rules[] = {{"default", {{VRL_GEN_CONDITION::INTERNAL, 0, 1}, {ALE_OUTPUT, 0, ALE_SCLR}}},
                                         {}};
    const VRL_GEN_CONFIG_ATTRIBUTE row{"attribute", rules};
    const bool conditions[] = {false, true};

    const MESSAGE_LOG log;
    VRL_STREAM_DEBUG stream(true);
    EXPECT_TRUE(VRL_GEN_CONFIG_TO_ATTRIB(&row, 1, 2, nullptr).check_rule(rules[0], &config, conditions, stream));
    EXPECT_THAT(log.texts(), testing::ElementsAre("Checking default", "{", "  Internal 1 success",
                                                  "  config value 32 need 32", "  Passed default", "}"));
}

// An override is logged only as text, so the test looks for one line among all messages. Debug
// mode must be switched on before the translator is moved into convert_block. The pattern has to
// match the whole line, and it expects the value 20 by its name, arith.
TEST(LabTrace, DebugModeNamesEachOverride) {
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    const LAB_BUILDER lab(design);
    constexpr int ARITH = 20;
    lab.config()->add_override(astr_get_cga_enum_data_enum_by_string("kz_la_lab_xale3__xlut__lut_mode"), ARITH);
    VRL_TRANSLATOR_KZ_LAB translator;
    translator.set_debug_mode(true);

    const MESSAGE_LOG log;
    EXPECT_TRUE(convert_block(std::move(translator), lab.config()));
    EXPECT_THAT(log.texts(),
                testing::Contains(testing::MatchesRegex(" Attribute Override .*xale3__xlut__lut_mode -> arith")));
}

}  // namespace
