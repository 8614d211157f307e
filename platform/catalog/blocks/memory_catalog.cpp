// The hard memory interface: the controller, the PHY, and the block that wraps the two.
#include "platform/catalog/blocks/memory_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

struct BUS_ROW {
    const char* name;
    int width = 1;
    int first = 0;  // the range of the number in the name
    int last = 0;
};

// Directions are the block's own: what leaves the core, "coreout", is an input.
// clang-format off
constexpr BUS_ROW INTERFACE_INPUTS[] = {
    // name           width first last
    {"coreout_#",     140,  1,    2},
    {"coreout_#",     203,  3,    7},
    {"phyout_#",      83,   3,    7},
    {"hmc_coreout_#", 51,   1,    18},
    {"hmc_csr_clk"},      {"hmc_csr_din"}, {"hmc_csr_ena"},
    {"pll_addr_cmd_clk"}, {"pll_kol_clk"}, {"pll_ovu_clk"},
};
constexpr BUS_ROW INTERFACE_OUTPUTS[] = {
    {"phyin_#",       140,  1,    2},
    {"phyin_#",       203,  3,    7},
    {"corein_#",      83,   3,    7},
    {"hmc_corein_#",  26,   1,    18},
    {"hmc_csr_dout"},
};
// clang-format on

void declare_interface(WYS_GENERIC_DEFINITION& block, std::string_view wrapper, const WYS_GENERIC_DEFINITION& phy,
                       const WYS_GENERIC_DEFINITION& hmc) {
    block.add_params_of(phy, fmt::format("{}__ir_mem_phy_32_inst__", wrapper));
    block.add_params_of(hmc, fmt::format("{}__hm_hmc_32_inst__", wrapper));
    for (const BUS_ROW& bus : INTERFACE_INPUTS) {
        for (int number = bus.first; number <= bus.last; ++number) {
            block.add_input(memory_spell_name(bus.name, number), bus.width);
        }
    }
    for (const BUS_ROW& bus : INTERFACE_OUTPUTS) {
        for (int number = bus.first; number <= bus.last; ++number) {
            block.add_output(memory_spell_name(bus.name, number), bus.width);
        }
    }
}

void declare_memory(CATALOG& catalog) {
    catalog.elements.add(DEV_ELEMENT_MEMORY_INTERFACE, "memory_interface");
    catalog.elements.add(DEV_ELEMENT_HMC, "hmc");
    catalog.elements.add(DEV_ELEMENT_MEM_PHY, "mem_phy");

    const HMC_TYPES hmc{catalog.add_atom_type(CDB_ATOM_HMC, "hmc", CDB_BASIC_HMC),
                        catalog.add_definition("jowellv_bcm_hm_hmc_32"),
                        catalog.add_definition("diziror_bcm_hm_hmc_32")};
    declare_hmc_ports(hmc);
    declare_hmc_attributes(hmc);

    WYS_GENERIC_DEFINITION& jw_phy = catalog.add_definition("jowellv_bcm_ir_mem_phy_32");
    WYS_GENERIC_DEFINITION& yr_phy = catalog.add_definition("diziror_bcm_ir_mem_phy_32");
    declare_logical_mem_phy(catalog.add_atom_type(CDB_ATOM_MEM_PHY, "mem_phy", CDB_BASIC_MEM_PHY));
    declare_physical_mem_phy(jw_phy);
    declare_physical_mem_phy(yr_phy);

    for (const char* type : {"jowellv_bcm_hp_m6038_hmcphy_int_vl", "jowellv_bcm_hp_m6038_hmcphy_int_vr"}) {
        declare_interface(catalog.add_definition(type), "hp_hmc_hardphy_wrapper_inst", jw_phy, hmc.jw);
    }
    declare_interface(catalog.add_definition("diziror_bcm_hp_40_hmcphy_int_t"), "hp_hmc_hardphy_wrapper_y5_inst",
                      yr_phy, hmc.yr);
}

const CATALOG_SECTION SECTION("memory", declare_memory);

}  // namespace
