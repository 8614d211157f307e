// The cost of one kind of block, construction of its translator and caching included. scripts/count_instructions.sh
// turns such a benchmark into instructions per block.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

// A static object of this class registers a benchmark that translates `block_count` blocks in one first build. It
// reports their number and the heap that each adds.
class BLOCK_BENCHMARK {
public:
    using ADD_BLOCK = void (*)(DESIGN_BUILDER& design, std::mt19937& random);

    BLOCK_BENCHMARK(const char* name, DEV_FAMILY_ENUM family, int block_count, ADD_BLOCK add_block);
};
