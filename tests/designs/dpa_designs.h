// DPA blocks for tests and benchmarks.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

// One to four lanes on one clock, all receiving or all transmitting. For the KZ families.
void add_dpa_block(DESIGN_BUILDER& design, std::mt19937& random);
