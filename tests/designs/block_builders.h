// Every kind of block that the builders make at random, with the families that have it.
#pragma once

#include "tests/designs/dpa_designs.h"
#include "tests/designs/dqs_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/designs/lab_designs.h"
#include "tests/designs/lutram_designs.h"
#include "tests/designs/memory_designs.h"
#include "tests/designs/pcie_designs.h"
#include "tests/designs/ram_designs.h"

using ADD_BLOCK = void (*)(DESIGN_BUILDER& design, std::mt19937& random);

// One row of the table: a builder function with the family groups that it can be called for. The
// two flags are independent, so a kind can belong to both groups, as "dsp" does, or to one.
struct BLOCK_BUILDER {
    const char* name;
    ADD_BLOCK add_block;
    bool is_jw;
    bool is_kz;

    // There is no third answer: a family that dev_is_jw_family rejects is taken as KZ. For "m20k",
    // with false and true, a JW family gets false and any other gets true. Ask this before calling
    // add_block.
    bool is_in(DEV_FAMILY_ENUM family) const { return dev_is_jw_family(family) ? is_jw : is_kz; }
};

// clang-format off
inline constexpr BLOCK_BUILDER BLOCK_BUILDERS[] = {
    //                                         JW     KZ
    {"dsp",         add_dsp_block,             true,  true},
    {"m20k",        add_m20k_block,            false, true},
    {"m10k",        add_m10k_block,            true,  false},
    {"packed m10k", add_packed_m10k_block,     true,  false},
    {"lutram",      add_lutram_block,          true,  true},
    {"dqs",         add_dqs_block,             true,  false},
    {"lab",         add_lab_block,             true,  true},
    {"memory",      add_memory_block,          true,  false},
    {"pcie",        add_pcie_block,            true,  false},
    {"dpa",         add_dpa_block,             false, true},
};
// clang-format on
