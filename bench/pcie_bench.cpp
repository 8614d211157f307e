/*
 * Times the first build of 100 blocks made by add_pcie_block.
 */
#include "bench/block_bench.h"
#include "tests/designs/pcie_designs.h"

namespace {

const BLOCK_BENCHMARK JW_PCIE("jw_pcie", DEV_FAMILY_JOWELLV, 100, add_pcie_block);

}  // namespace
