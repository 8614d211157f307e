/*
 * Times the first build of 50 blocks made by add_dqs_block.
 */
#include "bench/block_bench.h"
#include "tests/designs/dqs_designs.h"

namespace {

const BLOCK_BENCHMARK JW_DQS("jw_dqs", DEV_FAMILY_JOWELLV, 50, add_dqs_block);

}  // namespace
