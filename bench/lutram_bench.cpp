/*
 * Times the first build of 200 blocks from add_lutram_block, once for each family.
 */
#include "bench/block_bench.h"
#include "tests/designs/lutram_designs.h"

namespace {

const BLOCK_BENCHMARK JW_LUTRAM_BLOCKS("jw_lutram", DEV_FAMILY_JOWELLV, 200, add_lutram_block);
const BLOCK_BENCHMARK KZ_LUTRAM_BLOCKS("kz_lutram", DEV_FAMILY_KAZMERV, 200, add_lutram_block);

}  // namespace
