/*
 * Times the first build of 1000 blocks made by add_dpa_block.
 */
#include "bench/block_bench.h"
#include "tests/designs/dpa_designs.h"

namespace {

const BLOCK_BENCHMARK KZ_DPA("kz_dpa", DEV_FAMILY_KAZMERV, 1000, add_dpa_block);

}  // namespace
