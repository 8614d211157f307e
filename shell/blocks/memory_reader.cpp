// A hard memory interface: one controller and one PHY, on a named site.
#include <algorithm>

#include "db/vrl/memory/vrl_translator_hmcphyint.h"
#include "platform/project/memory_interface.h"
#include "shell/atom_reader.h"
#include "shell/block_reader.h"

namespace {

std::unique_ptr<VRL_CONFIG> read_memory_block(const BLOCK_SOURCE& source) {
    const std::vector<CDB_ATOM_NODE*>& atoms = source.block.atoms;
    // The count is tested first, so both indexes exist. Equal is_hmc() results mean two
    // controllers or none; the two atoms may come in either order.
    if (atoms.size() != 2 || atoms[0]->is_hmc() == atoms[1]->is_hmc()) {
        source.json.at("atoms").fail("this kind of block holds one atom of type hmc and one of type mem_phy");
    }
    const JSON_VALUE& site_name = source.json.at("site_name");
    // Only this family has its site name checked here, since the name alone decides which block is
    // meant; on another family any string passes this test.
    if (source.design.get_family() == DEV_FAMILY_JOWELLV && !vrl_find_jw_hmcphy_type(site_name.as_string())) {
        site_name.fail(R"(on jowellv the name picks the block: it contains "b0" or "t0" for a left one, )"
                       R"("b1" or "t1" for a right one, or is "HPS_HMC_r")");
    }
    place_memory_interface(source.design.get_place_info(), atoms, site_name.as_string(),
                           read_free_location(source.json, source.design));
    // The search needs no test for end(): of the two atoms exactly one is not an hmc, and the kind
    // below lists mem_phy as the only other type.
    add_mem_phy_pin_terminals(**std::ranges::find_if(atoms, &CDB_ATOM_NODE::is_mem_phy));
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND MEMORY("memory", {CDB_BASIC_HMC, CDB_BASIC_MEM_PHY}, read_memory_block);

}  // namespace
