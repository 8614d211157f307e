#include "platform/catalog/b2b_block.h"

#include <algorithm>

#include "platform/catalog/catalog.h"

const B2B_BLOCK_INSTANCE* B2B_BLOCK::find_instance(std::string_view instance_name) const {
    const auto found = std::ranges::find(instances, instance_name, &B2B_BLOCK_INSTANCE::name);
    return found == instances.end() ? nullptr : &*found;
}

const B2B_BLOCK_MANAGER* B2B_BLOCK_MANAGER::get_instance() {
    return &CATALOG::get().blocks;
}

void B2B_BLOCK_MANAGER::add_block(B2B_BLOCK block) {
    const auto [entry, is_new] = m_blocks_by_family[block.device_family].try_emplace(block.name);
    PLATFORM_CHECK(is_new, block.name + " is described twice");
    entry->second = std::move(block);
}

const B2B_BLOCK* B2B_BLOCK_MANAGER::get_block(std::string_view name, std::string_view family) const {
    const auto blocks = m_blocks_by_family.find(family);
    if (blocks == m_blocks_by_family.end()) {
        return nullptr;
    }
    const auto found = blocks->second.find(name);
    return found == blocks->second.end() ? nullptr : &found->second;
}
