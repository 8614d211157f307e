/*
 * Owns configurations through vectors of unique_ptr, so the raw pointers that both add methods
 * return stay valid while the vectors grow.
 */
#include "platform/config/vrl2_config.h"

VRL2_CONFIG* VRL2_CONFIG::add_child(BCM_SYMBOL config_type, std::unique_ptr<VRL2_CONFIG> child) {
    child->m_parent = this;
    return m_children[config_type].emplace_back(std::move(child)).get();
}

std::span<const std::unique_ptr<VRL2_CONFIG>> VRL2_CONFIG::get_children(BCM_SYMBOL config_type) const {
    const auto found = m_children.find(config_type);
    if (found == m_children.end()) {
        return {};
    }
    // The span views the vector itself, so adding another child of this type can leave it
    // dangling.
    return found->second;
}

VRL2_CONFIG* VRL2_CFG_DB::add_config(BCM_SYMBOL name, std::unique_ptr<VRL2_CONFIG> config) {
    return m_configs_by_name[name] = m_configs.emplace_back(std::move(config)).get();
}
