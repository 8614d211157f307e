/*
 * Times the first build of 200 blocks from add_dsp_block, once per family.
 */
#include "bench/block_bench.h"
#include "tests/designs/dsp_designs.h"

namespace {

const BLOCK_BENCHMARK JW_DSP("jw_dsp", DEV_FAMILY_JOWELLV, 200, add_dsp_block);
const BLOCK_BENCHMARK KZ_DSP("kz_dsp", DEV_FAMILY_KAZMERV, 200, add_dsp_block);

}  // namespace
