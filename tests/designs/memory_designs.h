// Hard memory interfaces for tests and benchmarks.
#pragma once

#include <random>

#include "tests/designs/design_builder.h"

struct MEMORY_ATOMS {
    ATOM_BUILDER phy;
    ATOM_BUILDER hmc;
};

// A placed pair with default attributes and nothing connected. It is in no block yet.
MEMORY_ATOMS add_memory_atoms(DESIGN_BUILDER& design, std::string site_name = "HMC_b0");

// Every attribute at random, and an interface of one to five byte lanes. For either JW family.
void add_memory_block(DESIGN_BUILDER& design, std::mt19937& random);
// The same on a site of the given name, which on jowellv picks the kind of interface.
void add_memory_block(DESIGN_BUILDER& design, std::mt19937& random, std::string site_name);
