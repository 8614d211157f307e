#include <fmt/format.h>

#include "platform/config/vrl_config_jw_m10k.h"
#include "platform/netlist/cut_ram_util.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

constexpr const char* ROM = R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 20, "a_address_width": 2})";
constexpr const char* PACKED =
    R"("enum": {"mode": "single_port"}, "bool": {"packed": true}, "uint": {"a_data_width": 20, "a_address_width": 9})";
constexpr const char* DEEP_PORT_B =
    R"("enum": {"mode": "true_dual_port"}, "uint": {"a_data_width": 20, "a_address_width": 9, "b_address_width": 10})";
constexpr const char* WIDE_CONTENT =
    R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 20, "a_data_width_mode": 40, "a_address_width": 9})";

// Atoms 1 and 2 have the same keys.
std::unique_ptr<DESIGN> read_rams(std::string_view atom_keys, std::string_view block_keys) {
    return read_design(fmt::format(R"({{"family": "jowellv",
        "atoms": [{{"id": 1, "type": "ram", {0}}}, {{"id": 2, "type": "ram", {0}}}],
        "blocks": [{{"name": "block", {1}}}]}})",
                                   atom_keys, block_keys));
}

std::string m10k_with(std::string_view entry_keys) {
    return fmt::format(R"("kind": "m10k", "atoms": [1], "rams": [{{"atom": 1, {}}}])", entry_keys);
}

TEST(RamReader, ReadsLinesByNameOrNumberAndWordsIntoPlanes) {
    const auto design = read_rams(ROM, m10k_with(R"("lines": {"clk1": "b_clk[3]", "89": 9}, "words": [1, 2, 3])"));
    const CDB_ATOM_NODE* rom = design->get_atom_netlist().find_node(1);
    const auto* lines = design->get_config_db().find_config(rom)->as_jw_m10k_config()->get_atom_port_info(rom);
    EXPECT_EQ(lines->get_input_port(DB_CLOCK1), 55);
    EXPECT_EQ(lines->get_input_port(DB_RAM_READ_ENABLE.a), 9);
    EXPECT_EQ(lines->get_input_port(DB_CLOCK0), 58);
    EXPECT_EQ(CUT_RAM_UTIL::get_content(rom).to_string(), std::string(72, '0') + "0110" + "0101");
}

TEST(RamReader, RefusesWhatWouldBeTranslatedWrongly) {
    const std::string with_content = ROM + std::string(R"(, "bits": {"content": "0101"})");
    // clang-format off
    const std::array<std::string, 3> cases[] = {
        {ROM, R"("kind": "m20k", "atoms": [1])",                      "kind: the family has no block of this kind"},
        {R"("bool": {})", m10k_with(R"("lines": {})"),                "atom 1 lacks the enum attribute \"mode\""},
        {ROM, R"("kind": "m10k", "atoms": [1, 2])",                   "atoms: two RAMs must be packed"},
        {PACKED, R"("kind": "m10k", "atoms": [1, 2])",                "on different ports"},
        {ROM, R"("kind": "m10k", "atoms": [1], "rams": [])",          "rams: expected one entry for each"},
        {ROM, m10k_with(R"("lines": {"a_address": 0})"),              "lines.a_address: only a clock"},
        {ROM, m10k_with(R"("lines": {"clk0": "a_clk[4]"})"),          "lines.clk0: unknown line \"a_clk[4]\""},
        {ROM, m10k_with(R"("lines": {"clk0": 24, "33": 25})"),        "this input is given twice"},
        {ROM, m10k_with(R"("lines": {})"),                            "rams[0]: a ROM needs \"words\""},
        {ROM, m10k_with(R"("lines": {}, "words": [0, 0, 0, 0, 0])"),  "words: expected at most 4 entries"},
        {ROM, m10k_with(R"("lines": {}, "words": [1048576])"),        "from 0 to 1048575"},
        {PACKED, m10k_with(R"("lines": {})"),                         "half of an M10K cannot hold 512 words"},
        {DEEP_PORT_B, m10k_with(R"("lines": {})"),                    "rams[0]: an M10K cannot hold 1024 words of 20"},
        {WIDE_CONTENT, m10k_with(R"("lines": {}, "words": [])"),      "words: an M10K cannot hold 512 words of 40"},
        {R"("enum": {"mode": "rom"})", m10k_with(R"("lines": {}, "words": [])"), "has no data width"},
        {with_content, m10k_with(R"("lines": {}, "words": [])"),      "has the attribute \"content\" already"},
        {with_content, m10k_with(R"("lines": {})"),                   "has 4 bits; its widths need 80"},
    };
    // clang-format on
    for (const auto& row : cases) {
        EXPECT_REFUSED(read_rams(row[0], row[1]), testing::HasSubstr(row[2]));
    }
}

}  // namespace
