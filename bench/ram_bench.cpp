/*
 * Times the first build of 100 RAM blocks at a time, with M10K in a plain and a packed form and
 * M20K on the other family.
 */
#include "bench/block_bench.h"
#include "tests/designs/ram_designs.h"

namespace {

const BLOCK_BENCHMARK JW_M10K("jw_m10k", DEV_FAMILY_JOWELLV, 100, add_m10k_block);
// The dearest kind of M10K.
const BLOCK_BENCHMARK JW_M10K_PACKED("jw_m10k_packed", DEV_FAMILY_JOWELLV, 100, add_packed_m10k_block);
const BLOCK_BENCHMARK KZ_M20K("kz_m20k", DEV_FAMILY_KAZMERV, 100, add_m20k_block);

}  // namespace
