#include "bench/block_bench.h"

#include <benchmark/benchmark.h>

BLOCK_BENCHMARK::BLOCK_BENCHMARK(const char* name, DEV_FAMILY_ENUM family, int block_count, ADD_BLOCK add_block) {
    const auto run = [=](benchmark::State& state) {
        DESIGN_BUILDER design(family);
        std::mt19937 random(1);
        for (int block = 0; block < block_count; ++block) {
            add_block(design, random);
        }

        const int64_t heap_before = MEM_MANAGER::current_total_memory();
        for ([[maybe_unused]] auto iteration : state) {
            design.postfit(false);
        }
        PLATFORM_ASSERT(std::ssize(*design.get_chip().get_bcm_netlist()->get_bcm_info()) == block_count);
        state.counters["blocks"] = block_count;
        state.counters["bytes_per_block"] =
            static_cast<double>(MEM_MANAGER::current_total_memory() - heap_before) / block_count;
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kMillisecond);
}
