/*
 * Places the atoms of a hard memory interface under one common site, and gives a PHY its terminals
 * towards the pins.
 */
#include "platform/project/memory_interface.h"

#include "platform/catalog/blocks/memory_catalog.h"
#include "platform/catalog/catalog.h"

void place_memory_interface(DYGR_PLACE_INFO& place_info, std::span<CDB_ATOM_NODE* const> atoms, std::string site_name,
                            const DEV_LOCATION& location) {
    // The site goes first, because its index is the parent that each atom's block is added under.
    const int site = place_info.add_block(
        {.element = DEV_ELEMENT_MEMORY_INTERFACE, .location = location, .icd_name = std::move(site_name)});
    for (CDB_ATOM_NODE* atom : atoms) {
        // Whatever is not an HMC is placed as a PHY, so the span must hold no other kind of atom.
        const DEV_ELEMENT_ENUM element = atom->is_hmc() ? DEV_ELEMENT_HMC : DEV_ELEMENT_MEM_PHY;
        atom->set_location_index(place_info.add_block({.element = element, .location = location}, site));
    }
}

void add_mem_phy_pin_terminals(CDB_ATOM_NODE& mem_phy) {
    for (const auto& [port, width] : mem_phy.get_type_info().get_outputs()) {
        // Ports are chosen by their catalog name; one of width 4 gets terminals for bits 0 to 3.
        if (CATALOG::get().output_ports.get_name(port).starts_with("phy_ddio_")) {
            for (int bit = 0; bit < width; ++bit) {
                mem_phy.get_or_add_output_term(port, bit);
            }
        }
    }
}
