#include "tests/designs/pcie_designs.h"

#include "platform/catalog/blocks/pcie_catalog.h"

void add_pcie_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const ATOM_BUILDER hip = design.atom(CDB_ATOM_PCIE_HIP)
                                 .set("lane_mask", random() % 2 ? "X8" : "X1")
                                 .set("device_id", NUV_BOOL_VECTOR::from_number(16, random()).to_string());
    design.block({hip}, VRL_CONFIG_KIND_PCIE);
}
