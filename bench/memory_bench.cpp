/*
 * Times the first build of 20 blocks from add_memory_block, once for each family.
 */
#include "bench/block_bench.h"
#include "tests/designs/memory_designs.h"

namespace {

const BLOCK_BENCHMARK JW_MEMORY("jw_memory", DEV_FAMILY_JOWELLV, 20, add_memory_block);
const BLOCK_BENCHMARK YR_MEMORY("yr_memory", DEV_FAMILY_DIZIROR, 20, add_memory_block);

}  // namespace
