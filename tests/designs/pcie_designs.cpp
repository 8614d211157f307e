#include "tests/designs/pcie_designs.h"

#include "platform/catalog/blocks/pcie_catalog.h"
#include "tests/designs/random_choice.h"

void add_pcie_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const ATOM_BUILDER hip = design.atom(CDB_ATOM_PCIE_HIP)
                                 .set("lane_mask", one_in(random, 2) ? "X1" : "X8")
                                 .set("device_id", NUV_BOOL_VECTOR::from_number(16, random()).to_string());
    design.block({hip}, VRL_CONFIG_KIND_PCIE);
}
