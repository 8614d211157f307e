#include "tests/designs/memory_designs.h"

#include <fmt/format.h>

#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "platform/project/memory_interface.h"
#include "tests/designs/random_choice.h"

namespace {

constexpr int LANE_COUNT = 5;
constexpr const char* CORNERS[] = {"b0", "b1", "t0", "t1"};

CGA_VALUE pick_value(const CGA_ATTRIBUTE& attribute, std::mt19937& random) {
    if (attribute.get_key().kind == CGA_KIND_BITVEC) {
        return pick_bits(random, attribute.get_greatest());
    }
    const auto names = attribute.get_named_values();
    return pick_below(random, names.empty() ? attribute.get_greatest() + 1 : names.size());
}

}  // namespace

MEMORY_ATOMS add_memory_atoms(DESIGN_BUILDER& design, std::string site_name) {
    const MEMORY_ATOMS atoms{design.atom(CDB_ATOM_MEM_PHY), design.atom(CDB_ATOM_HMC)};
    CDB_ATOM_NODE* const nodes[] = {atoms.phy, atoms.hmc};
    place_memory_interface(design.get_place_info(), nodes, std::move(site_name), design.new_location());
    add_mem_phy_pin_terminals(*nodes[0]);
    return atoms;
}

void add_memory_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const int serial = design.get_place_info().get_num_element(DEV_ELEMENT_MEMORY_INTERFACE);
    const char* corner = pick_from(random, CORNERS);
    add_memory_block(design, random, fmt::format("HMC_{}_{}", corner, serial));
}

void add_memory_block(DESIGN_BUILDER& design, std::mt19937& random, std::string site_name) {
    const MEMORY_ATOMS atoms = add_memory_atoms(design, std::move(site_name));

    const int lanes = 1 + static_cast<int>(pick_below(random, LANE_COUNT));
    for (const ATOM_BUILDER& atom : {atoms.phy, atoms.hmc}) {
        const CDB_ATOM_TYPE_INFO& type = atom->get_type_info();
        for (const CGA_ATTRIBUTE* attribute : type.get_attributes()) {
            atom.set(attribute->get_key(), pick_value(*attribute, random));
        }
        for (const auto& [port, width] : type.get_inputs()) {
            atom.drive(port, width);
        }
        for (const auto& [port, width] : type.get_outputs()) {
            const bool is_per_lane = port >= PHY_DM_DOUT.out && port <= PHY_DQS_OE.out;
            atom.load(port, is_per_lane ? width / LANE_COUNT * lanes : width);
        }
    }
    atoms.phy.set(CGA_BOOL_HPHY_USE_HPHY, true);
    design.block({atoms.phy, atoms.hmc});
}
