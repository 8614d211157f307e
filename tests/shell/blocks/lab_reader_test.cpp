#include <fmt/format.h>

#include "platform/config/vrl_config_kz_lab.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A LAB of the LUT 1 and the register 2.
std::unique_ptr<DESIGN> read_lab(std::string_view ale_keys, std::string_view block_keys = "") {
    return read_design(
        fmt::format(R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "lcell_comb"}}, {{"id": 2, "type": "ff"}}],
        "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1, 2], "x": 1, "y": 1, {} "ales": [{{"index": 6, {}}}]}}]}})",
                    block_keys, ale_keys));
}

TEST(LabReader, ReadsChainsAndAGivenMask) {
    const auto design = read_lab(
        R"("fragments": [1, 2], "chains": [null, {"carry_in": {"z": 36}, "share_in": "vcc", "share_out": {"lab": 3, "z": 0}}],
                                    "lut_mask": "1)" +
            std::string(62, '0') + "1\"",
        R"("chain_index": 4, "mlab": true,)");
    const VRL_CONFIG_KZ_LAB* lab =
        design->get_config_db().find_config(design->get_atom_netlist().find_node(1))->as_kz_lab_config();
    const auto* halves = lab->m_carry_chain_info.m_signals[6];
    ASSERT_TRUE(!halves[0] && halves[1]);
    EXPECT_THAT(halves[1]->m_carry_in, testing::FieldsAre(4, 36, false, false));
    EXPECT_THAT(halves[1]->m_share_out, testing::FieldsAre(3, 0, false, false));
    EXPECT_TRUE(halves[1]->m_share_in.is_vcc());
    EXPECT_EQ(lab->get_config_for_ale(6)->m_assembler_lutmask, 0x8000000000000001);
    EXPECT_TRUE(lab->m_is_mlab);
}

TEST(LabReader, RefusesWhatNoLabCanBeAndSaysWhere) {
    const std::pair<const char*, const char*> CASES[] = {
        {R"("fragments": [2, 1])", "ales[0].fragments[0]: fragment 0 holds a LUT"},
        {R"("fragments": [1])", "ales: atom 2 is in no fragment"},
        {R"("fragments": [1, 2, 2])", "fragments[2]: atom 2 has a place already"},
        {R"("fragments": [1, 2]}, {"index": 6)", "ales[1].index: ALE 6 is given twice"},
        {R"("fragments": [1, 2], "items": {"clock": ["clear0"]})", "items.clock[0]: unknown name \"clear0\""},
        {R"("fragments": [1, 2], "items": {"clock": [38, 38, 38]})", "items.clock: expected at most 2 entries"},
        {R"("fragments": [1, 2], "items": {"reserved": []})", "items: unknown key \"reserved\""},
        {R"("fragments": [1, 2], "inputs": {"leima": {"atom": 1, "port": "dataa"}})",
         "leima: atom 1 does not use input port \"dataa\""},
        {R"("fragments": [1, 2], "chains": [null, null, {}])", "chains: expected at most 2 entries"},
        {R"("fragments": [1, 2], "lut_mask": "01")", "lut_mask: expected 64 of the characters 0 and 1"},
    };
    for (const auto& test : CASES) {
        EXPECT_REFUSED(read_lab(test.first), testing::HasSubstr(test.second));
    }
    EXPECT_REFUSED(read_lab(R"("fragments": [1, 2])", R"("overrides": {"xale0__xlut__lut_mode": 0},)"),
                   testing::HasSubstr("only the LABs of a KZ family take overrides"));
}

}  // namespace
