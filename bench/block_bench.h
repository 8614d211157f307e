// The cost of one kind of block, construction of its translator and caching included. scripts/count_instructions.sh
// turns such a benchmark into instructions per block.
#pragma once

#include <random>

#include <benchmark/benchmark.h>

#include "tests/designs/design_builder.h"

// Translates the design once. Reports the number of its blocks and the heap that each adds.
void measure_first_build(benchmark::State& state, DESIGN_BUILDER& design);

// A static object of this class registers a benchmark that does so for `block_count` blocks.
class BLOCK_BENCHMARK {
public:
    using ADD_BLOCK = void (*)(DESIGN_BUILDER& design, std::mt19937& random);

    BLOCK_BENCHMARK(const char* name, DEV_FAMILY_ENUM family, int block_count, ADD_BLOCK add_block);
};
