// Block RAMs for tests and benchmarks.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

// A block in any mode, packed or not, with content to its capacity.
void add_m10k_block(DESIGN_BUILDER& design, std::mt19937& random);
void add_packed_m10k_block(DESIGN_BUILDER& design, std::mt19937& random);

void add_m20k_block(DESIGN_BUILDER& design, std::mt19937& random);
