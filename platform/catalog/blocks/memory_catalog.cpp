// The hard memory interface: the controller, the PHY, and the block that wraps the two.
#include "platform/catalog/blocks/memory_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

// One row stands for the ports numbered `first` to `last`, both included, that share a width.
// {"coreout_#", 203, 3, 7} makes five ports, coreout_3 to coreout_7. A row without a range runs
// from 0 to 0 and makes one port, whose name has no "#" to fill in.
struct BUS_ROW {
    const char* name;
    int width = 1;
    int first = 0;  // the range of the number in the name
    int last = 0;
    // Zero means that YR has the same width as JW, so it can't be used as a real width.
    int yr_width = 0;  // where YR's interface brings out another number of bits
};

// Directions are the block's own: what leaves the core, "coreout", is an input. Each port is as wide as the bits that
// the interface brings out of it, which for the controller's buses differ from one to the next.
// clang-format off
constexpr BUS_ROW INTERFACE_INPUTS[] = {
    // name           width first last  YR
    {"coreout_#",     140,  1,    2,    139},
    {"coreout_#",     203,  3,    7},
    {"phyout_#",      83,   3,    7},
    {"hmc_coreout_#", 48,   1,    1},   {"hmc_coreout_#", 49,   2,    2},   {"hmc_coreout_#", 51,   3,    3},
    {"hmc_coreout_#", 45,   4,    4},   {"hmc_coreout_#", 48,   5,    5},   {"hmc_coreout_#", 45,   6,    6},
    {"hmc_coreout_#", 50,   7,    7},   {"hmc_coreout_#", 49,   8,    8},   {"hmc_coreout_#", 50,   9,    9},
    {"hmc_coreout_#", 45,   10,   10},  {"hmc_coreout_#", 47,   11,   11},  {"hmc_coreout_#", 50,   12,   12},
    {"hmc_coreout_#", 51,   13,   13},  {"hmc_coreout_#", 45,   14,   14},  {"hmc_coreout_#", 6,    15,   15},
    {"hmc_coreout_#", 26,   16,   16},  {"hmc_coreout_#", 50,   17,   17},  {"hmc_coreout_#", 37,   18,   18},
    {"hmc_csr_clk"},      {"hmc_csr_din"}, {"hmc_csr_ena"},
    {"pll_addr_cmd_clk"}, {"pll_kol_clk"}, {"pll_ovu_clk"},
};
// Widths mirror the inputs for the PHY's buses: phyin matches coreout, and corein matches phyout.
// The controller's buses follow no such pattern. hmc_corein_5 stands apart from its neighbours
// because only it has 22 bits on JW and 26 on YR.
constexpr BUS_ROW INTERFACE_OUTPUTS[] = {
    {"phyin_#",       140,  1,    2,    139},
    {"phyin_#",       203,  3,    7},
    {"corein_#",      83,   3,    7},
    {"hmc_corein_#",  26,   1,    1},   {"hmc_corein_#",  22,   2,    2},   {"hmc_corein_#",  26,   3,    3},
    {"hmc_corein_#",  25,   4,    4},   {"hmc_corein_#",  22,   5,    5,    26},
    {"hmc_corein_#",  22,   6,    6},   {"hmc_corein_#",  25,   7,    8},   {"hmc_corein_#",  21,   9,    10},
    {"hmc_corein_#",  25,   11,   11},  {"hmc_corein_#",  26,   12,   13},  {"hmc_corein_#",  21,   14,   14},
    {"hmc_corein_#",  25,   15,   15},  {"hmc_corein_#",  26,   16,   16},  {"hmc_corein_#",  25,   17,   17},
    {"hmc_corein_#",  26,   18,   18},
    {"hmc_csr_dout"},
};
// clang-format on

void declare_interface(WYS_GENERIC_DEFINITION& block, std::string_view wrapper, const WYS_GENERIC_DEFINITION& phy,
                       const WYS_GENERIC_DEFINITION& hmc, bool is_yr) {
    // The wrapper takes over the parameters of the two blocks inside it, each set under its own
    // instance path, such as "hp_hmc_hardphy_wrapper_inst__ir_mem_phy_32_inst__". Both definitions
    // must be filled in before this call, or their parameters would be missing here.
    block.add_params_of(phy, fmt::format("{}__ir_mem_phy_32_inst__", wrapper));
    block.add_params_of(hmc, fmt::format("{}__hm_hmc_32_inst__", wrapper));
    // Picks YR's width only where the row gives one: coreout_1 has 139 bits on YR and 140 on JW,
    // while coreout_3 has 203 on both.
    const auto get_width = [&](const BUS_ROW& bus) { return is_yr && bus.yr_width != 0 ? bus.yr_width : bus.width; };
    for (const BUS_ROW& bus : INTERFACE_INPUTS) {
        for (int number = bus.first; number <= bus.last; ++number) {
            block.add_input(memory_spell_name(bus.name, number), get_width(bus));
        }
    }
    for (const BUS_ROW& bus : INTERFACE_OUTPUTS) {
        for (int number = bus.first; number <= bus.last; ++number) {
            block.add_output(memory_spell_name(bus.name, number), get_width(bus));
        }
    }
}

// Works from the inside out: the controller, then the PHY, then the blocks that wrap the two. The
// wrappers must come last, since declare_interface reads the parameters of the definitions
// declared before.
void declare_memory(CATALOG& catalog) {
    catalog.elements.add(DEV_ELEMENT_MEMORY_INTERFACE, "memory_interface");
    catalog.elements.add(DEV_ELEMENT_HMC, "hmc");
    catalog.elements.add(DEV_ELEMENT_MEM_PHY, "mem_phy");

    // Bundles the logical controller with its JW and YR definitions, in that order, so that the
    // two calls below can fill all three. The wrappers later use the last two through hmc.jw and
    // hmc.yr.
    const HMC_TYPES hmc{catalog.add_atom_type(CDB_ATOM_HMC, "hmc", CDB_BASIC_HMC),
                        catalog.add_definition("jowellv_bcm_hm_hmc_32"),
                        catalog.add_definition("diziror_bcm_hm_hmc_32")};
    declare_hmc_ports(hmc);
    declare_hmc_attributes(hmc);

    // These references stay in use while further definitions are added, so the catalog must not
    // move its definitions as it grows.
    WYS_GENERIC_DEFINITION& jw_phy = catalog.add_definition("jowellv_bcm_ir_mem_phy_32");
    WYS_GENERIC_DEFINITION& yr_phy = catalog.add_definition("diziror_bcm_ir_mem_phy_32");
    // One logical atom stands for the PHY of both families; only the physical side is declared
    // twice.
    declare_logical_mem_phy(catalog.add_atom_type(CDB_ATOM_MEM_PHY, "mem_phy", CDB_BASIC_MEM_PHY));
    declare_physical_mem_phy(jw_phy);
    declare_physical_mem_phy(yr_phy);

    // The two JW interfaces differ in name alone. They share the wrapper path, the PHY, the
    // controller and the port widths.
    for (const char* type : {"jowellv_bcm_hp_m6038_hmcphy_int_vl", "jowellv_bcm_hp_m6038_hmcphy_int_vr"}) {
        declare_interface(catalog.add_definition(type), "hp_hmc_hardphy_wrapper_inst", jw_phy, hmc.jw, false);
    }
    // YR has its own wrapper instance name, and `true` selects the YR widths in the bus tables.
    declare_interface(catalog.add_definition("diziror_bcm_hp_40_hmcphy_int_t"), "hp_hmc_hardphy_wrapper_y5_inst",
                      yr_phy, hmc.yr, true);
}

// Passes declare_memory to the catalog under the section's name; nothing else here calls it.
const CATALOG_SECTION SECTION("memory", declare_memory);

}  // namespace
