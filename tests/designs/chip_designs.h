// Whole chips for tests and benchmarks.
#pragma once

#include "tests/designs/design_builder.h"

// Fills the design with a seeded mix of every kind of block that its family has: a full chip, or one that many times
// smaller, which still has a block of each kind.
void add_chip(DESIGN_BUILDER& design, int divisor);
