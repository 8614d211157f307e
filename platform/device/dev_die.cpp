/*
 * Stores the die in tables indexed by global id, which is the count of blocks at the time of
 * adding. add_block feeds the block list, the links between parents and siblings, the lists per
 * element and, for top-level blocks with an x, the map of sites, so the links and the block list
 * must grow together. Lookups turn an unknown id or site into an illegal id, null or an empty
 * value.
 */
#include "platform/device/dev_die.h"

#include <utility>

int DEV_LOCATION::operator[](DEV_LOCATION_ENUM axis) const {
    switch (axis) {
        case DEV_LOCATION_INDEX: return index;
        case DEV_LOCATION_X: return x;
        case DEV_LOCATION_Y: return y;
        case DEV_LOCATION_SUB_LOCATION: return sub_location;
    }
    return NONE;
}

int DYGR_PLACE_BLOCK_HIERARCHY_INFO::get_top_level_parent(int gid) const {
    // Without this test an unknown id would come back as its own top, since its parent is illegal
    // too.
    if (!contains(gid)) {
        return DEV_ILLEGAL_GLOBAL_ID;
    }
    while (get_parent(gid) != DEV_ILLEGAL_GLOBAL_ID) {
        gid = get_parent(gid);
    }
    return gid;
}

void DYGR_PLACE_BLOCK_HIERARCHY_INFO::add(int parent) {
    const int gid = static_cast<int>(m_links.size());
    if (parent != DEV_ILLEGAL_GLOBAL_ID) {
        PLATFORM_ASSERT(contains(parent));
        // last_child lets a block join the end of the chain without a walk along it. With children
        // 1 and 2 under 0, adding 3 changes last_child from 2 to 3 and sets the next_sibling of 2;
        // under a childless parent there is no elder, and first_child is set instead.
        const int elder = std::exchange(m_links[parent].last_child, gid);
        (contains(elder) ? m_links[elder].next_sibling : m_links[parent].first_child) = gid;
    }
    m_links.push_back({.parent = parent});
}

int DYGR_PLACE_INFO::add_block(DYGR_PLACE_BLOCK block, int parent) {
    const int gid = static_cast<int>(m_blocks.size());
    const DEV_LOCATION& at = block.location;
    if (parent == DEV_ILLEGAL_GLOBAL_ID && at.location_exists(DEV_LOCATION_X)) {
        PLATFORM_CHECK(m_top_level_blocks.emplace(std::array{at.x, at.y, at.sub_location}, gid).second,
                       "The site is taken");
    }
    m_hierarchy.add(parent);
    m_blocks_by_element[block.element].push_back(gid);
    // Moved last, because the steps above still read the block.
    m_blocks.push_back(std::move(block));
    return gid;
}

// Points into a vector, so a later add_block can leave the pointer dangling.
const DYGR_PLACE_BLOCK* DYGR_PLACE_INFO::get_place_block(int gid) const {
    return m_hierarchy.contains(gid) ? &m_blocks[gid] : nullptr;
}

int DYGR_PLACE_INFO::get_num_element(DEV_ELEMENT_ENUM element) const {
    const auto found = m_blocks_by_element.find(element);
    return found == m_blocks_by_element.end() ? 0 : static_cast<int>(found->second.size());
}

int DYGR_PLACE_INFO::get_global_id(DEV_ELEMENT_ENUM element, int index) const {
    return index >= 0 && index < get_num_element(element) ? m_blocks_by_element.at(element)[index]
                                                          : DEV_ILLEGAL_GLOBAL_ID;
}

int DYGR_PLACE_INFO::find_top_level_block(int x, int y, int sub_location) const {
    const auto found = m_top_level_blocks.find({x, y, sub_location});
    return found == m_top_level_blocks.end() ? DEV_ILLEGAL_GLOBAL_ID : found->second;
}

int DYGR_DIE_INFO::add_routing_element(DEV_ELEMENT_ENUM element, std::optional<DYGR_BLC_IDENTIFIERS> identifiers) {
    // The count before adding is the new element's index, so the identifiers and the block agree
    // on it.
    const int index = m_place_info.get_num_element(element);
    if (identifiers) {
        m_route_info.set_blc_identifiers(element, index, std::move(*identifiers));
    }
    return m_place_info.add_block({.element = element, .location = {.index = index}});
}

bool DYGR_DIE_INFO::load_data(DEV_DIE_INFO_TYPE type) {
    m_is_route_loaded |= type == DEV_DIE_INFO_TYPE_ROUTE;
    return is_data_loaded(type);
}

const DEV_ELEMENT_DESC* DEV_DIE_INFO::get_element_desc(int gid) const {
    return m_dygr_die_info.get_place_info()->get_place_block(gid);
}

DEV_LOCATION DEV_DIE_INFO::get_location(int gid) const {
    const DEV_ELEMENT_DESC* block = get_element_desc(gid);
    return block ? block->location : DEV_LOCATION();
}

std::string DEV_DIE_INFO::get_location_name(int gid, DEV_NAME_FORM form) const {
    const DEV_ELEMENT_DESC* block = get_element_desc(gid);
    if (!block) {
        return {};
    }
    return form == DEV_NAME_ICD ? block->icd_name : block->io_sub_block_name;
}
