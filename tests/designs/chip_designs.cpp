/*
 * Fills a design from a table of block counts for each family group, scaled down by a divisor. The
 * scaled counts become a flat list of builder functions, which is shuffled and then called in
 * order. One generator with a fixed seed does the shuffle and then feeds the builders, so the
 * order of draws is part of the result.
 */
#include "tests/designs/chip_designs.h"

#include <algorithm>

#include "tests/designs/dpa_designs.h"
#include "tests/designs/dqs_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/designs/lab_designs.h"
#include "tests/designs/lutram_designs.h"
#include "tests/designs/memory_designs.h"
#include "tests/designs/pcie_designs.h"
#include "tests/designs/ram_designs.h"

namespace {

using ADD_BLOCK = void (*)(DESIGN_BUILDER& design, std::mt19937& random);

struct BLOCK_COUNT {
    ADD_BLOCK add_block;
    int jw;
    int kz;
};

// clang-format off
constexpr BLOCK_COUNT FULL_CHIP[] = {
    //                 JW     KZ
    {add_lab_block,    20000, 20000},
    {add_lutram_block, 1000,  1000},
    {add_m10k_block,   2000,  0},
    {add_m20k_block,   0,     2000},
    {add_dsp_block,    1000,  1000},
    {add_dqs_block,    40,    0},
    {add_memory_block, 4,     0},
    {add_pcie_block,   1,     0},
    {add_dpa_block,    0,     40},
};
// clang-format on

}  // namespace

void add_chip(DESIGN_BUILDER& design, int divisor) {
    std::vector<ADD_BLOCK> blocks;
    for (const auto& [add_block, jw, kz] : FULL_CHIP) {
        const int count = dev_is_kz_family(design.get_family()) ? kz : jw;
        // Rounds up, so a kind that is present never scales away: 40 with a divisor of 1000 gives
        // 1039 / 1000 = 1. A count of 0 gives 999 / 1000 = 0 and stays absent. The divisor must be
        // positive.
        blocks.insert(blocks.end(), (count + divisor - 1) / divisor, add_block);
    }
    std::mt19937 random(1);
    std::ranges::shuffle(blocks, random);
    for (const ADD_BLOCK add_block : blocks) {
        add_block(design, random);
    }
}
