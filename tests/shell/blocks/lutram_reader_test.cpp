#include <fmt/format.h>

#include "platform/catalog/blocks/lutram_catalog.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A signal drives the write clock of atom 2. Atom 3 has 64 words where the family has them, and atom 4 has 128; 1 and
// 5 are plain.
void read_block(std::string_view family, std::string_view keys) {
    const int deep = family == "jowellv" ? LUTRAM_32_DEEP_ADDRESS_WIDTH : LUTRAM_64_DEEP_ADDRESS_WIDTH;
    read_design(fmt::format(R"({{"family": "{}", "atoms": [
        {{"id": 1, "type": "lutram"}},
        {{"id": 2, "type": "lutram", "inputs": [{{"port": "clk0", "from": {{"atom": 1, "port": "lutram_dataout"}}}}]}},
        {{"id": 3, "type": "lutram", "uint": {{"address_width": {}}}}},
        {{"id": 4, "type": "lutram", "uint": {{"address_width": 7}}}},
        {{"id": 5, "type": "lutram"}}],
        "blocks": [{{"name": "m", "kind": "lutram", {}}}]}})",
                            family, deep, keys));
}

std::string slice(int index, int atom, std::string_view keys = R"("outputs": ["ble0_leout0"])") {
    return fmt::format(R"({{"slice": {}, "atom": {}, {}}})", index, atom, keys);
}

TEST(LutramReader, RefusesSlicesThatDescribeNoBlock) {
    struct CASE {
        const char* atoms;
        std::string slices;
        const char* error;
        const char* family = "jowellv";
    };
    const CASE cases[] = {
        {"1", slice(20, 1), "slices[0].slice: expected a whole number from 0 to 19"},
        {"1, 2", slice(3, 1), "slices: atom 2 is in no slice"},
        {"1, 2", slice(3, 1) + "," + slice(3, 2), "slices[1]: slice 3 is given twice"},
        {"1", slice(3, 1) + "," + slice(4, 1), "slices[1]: atom 1 is in another slice already"},
        {"1", slice(0, 1, R"("outputs": [])"), "slices[0].outputs: a slice needs an output"},
        {"1", slice(0, 1, R"("outputs": [0, 1, 2, 3])"), "slices[0].outputs: expected at most 3 entries"},
        {"1", slice(0, 1, R"("outputs": [0], "lines": {"clk": 6})"),
         R"(slices[0].lines: unknown key "clk"; expected one of aclr, clk0, clk1, ena0, ena1, ena2)"},
        {"2", slice(0, 2), R"(slices[0]: a signal drives "clk0" of atom 2, so "lines" must give its line)"},
        {"4", slice(0, 4), "slices[0]: atom 4 has an address of 7 bits; this family's LUTRAM takes at most 5"},
        {"4", slice(0, 4), "slices[0]: atom 4 has an address of 7 bits; this family's LUTRAM takes at most 6",
         "kazmerv"},
        {"3", slice(1, 3), "slices[0]: atom 3 has 64 words and fills its ALE, so its slice must be even", "kazmerv"},
        {"1, 5", slice(2, 1) + "," + slice(3, 5),
         "slices[1].outputs[0]: output ble0_leout0 of this ALE is taken already"},
        {"1, 5", slice(0, 1) + "," + slice(2, 5, R"("outputs": [0], "lines": {"aclr": "labclkc"})"),
         R"(slices[1]: all slices must give "aclr" the same line, or none)"},
    };
    for (const CASE& row : cases) {
        EXPECT_REFUSED(read_block(row.family, fmt::format(R"("atoms": [{}], "slices": [{}])", row.atoms, row.slices)),
                       std::string("blocks[0].") + row.error);
    }
}

TEST(LutramReader, RefusesAMaskOfAnotherWidthOrASecondOne) {
    const auto read_masks = [](const std::string& masks) {
        read_block("kazmerv", fmt::format(R"("atoms": [1], "slices": [{}], "lut_masks": [{}])", slice(0, 1), masks));
    };
    const std::string mask = fmt::format(R"({{"ale": 9, "bits": "{:064}"}})", 0);
    EXPECT_REFUSED(read_masks(R"({"ale": 0, "bits": "01"})"), "blocks[0].lut_masks[0].bits: expected 64 bits, not 2");
    EXPECT_REFUSED(read_masks(mask + "," + mask), "blocks[0].lut_masks[1]: the mask of ALE 9 is given twice");
}

}  // namespace
