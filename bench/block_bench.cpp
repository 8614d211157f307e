/*
 * Registers benchmarks that fill a design with blocks of one kind and time only its first build,
 * as the filling happens before the timed loop starts.
 */
#include "bench/block_bench.h"

void measure_first_build(benchmark::State& state, DESIGN_BUILDER& design) {
    const int64_t heap_before = MEM_MANAGER::current_total_memory();
    for ([[maybe_unused]] auto iteration : state) {
        design.postfit(false);
    }
    const auto blocks = static_cast<double>(design.get_chip().get_bcm_netlist()->get_bcm_info()->size());
    state.counters["blocks"] = blocks;
    state.counters["bytes_per_block"] = static_cast<double>(MEM_MANAGER::current_total_memory() - heap_before) / blocks;
}

BLOCK_BENCHMARK::BLOCK_BENCHMARK(const char* name, DEV_FAMILY_ENUM family, int block_count, ADD_BLOCK add_block) {
    const auto run = [=](benchmark::State& state) {
        DESIGN_BUILDER design(family);
        // The fixed seed gives every run the same blocks.
        std::mt19937 random(1);
        for (int block = 0; block < block_count; ++block) {
            add_block(design, random);
        }
        measure_first_build(state, design);
        // Each call of add_block must yield one block, or the per-block counters would mislead.
        PLATFORM_ASSERT(state.counters["blocks"] == block_count);
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
}
