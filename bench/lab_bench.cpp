/*
 * Times the first build of 500 blocks from add_lab_block, once per family.
 */
#include "bench/block_bench.h"
#include "tests/designs/lab_designs.h"

namespace {

const BLOCK_BENCHMARK JW_LAB("jw_lab", DEV_FAMILY_JOWELLV, 500, add_lab_block);
const BLOCK_BENCHMARK KZ_LAB("kz_lab", DEV_FAMILY_KAZMERV, 500, add_lab_block);

}  // namespace
