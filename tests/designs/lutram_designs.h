// LUTRAM blocks for tests and benchmarks.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

// A full block of the design's family: twenty slices of 32 words or, on KZ now and then, ten of 64.
void add_lutram_block(DESIGN_BUILDER& design, std::mt19937& random);
