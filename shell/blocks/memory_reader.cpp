// A hard memory interface: one controller and one PHY, on a named site.
#include <algorithm>

#include "platform/project/memory_interface.h"
#include "shell/atom_reader.h"
#include "shell/block_reader.h"

namespace {

std::unique_ptr<VRL_CONFIG> read_memory_block(const BLOCK_SOURCE& source) {
    const std::vector<CDB_ATOM_NODE*>& atoms = source.block.atoms;
    if (atoms.size() != 2 || atoms[0]->is_hmc() == atoms[1]->is_hmc()) {
        source.json.at("atoms").fail("this kind of block holds one atom of type hmc and one of type mem_phy");
    }
    place_memory_interface(source.design.get_place_info(), atoms, source.json.at("site_name").as_string(),
                           read_free_location(source.json, source.design));
    add_mem_phy_pin_terminals(**std::ranges::find_if(atoms, &CDB_ATOM_NODE::is_mem_phy));
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND MEMORY("memory", {CDB_BASIC_HMC, CDB_BASIC_MEM_PHY}, read_memory_block);

}  // namespace
