// PCI Express blocks for tests and benchmarks.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

void add_pcie_block(DESIGN_BUILDER& design, std::mt19937& random);
