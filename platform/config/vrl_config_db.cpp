/*
 * Keeps two views of the same configurations: a vector that owns them and a map that finds them by
 * atom. An atom gets into the map only through enter, which checks that it is new there. When
 * configurations are dropped, their map entries go first, so that no entry points to a destroyed
 * one.
 */
#include "platform/config/vrl_config_db.h"

#include <algorithm>

#include "platform/netlist/cdb_atom_netlist.h"
#include "platform/runtime/gen_string.h"

VRL_CONFIG* VRL_CONFIG_DB::add_config(std::unique_ptr<VRL_CONFIG> config) {
    VRL_CONFIG* added = m_configs.emplace_back(std::move(config)).get();
    for (const CDB_ATOM_NODE* atom : added->get_atoms()) {
        enter(*added, atom);
    }
    return added;
}

void VRL_CONFIG_DB::add_atom(VRL_CONFIG& config, CDB_ATOM_NODE* atom) {
    // Entering comes first, so a duplicate atom meets the check before the block's list changes.
    enter(config, atom);
    config.m_block.atoms.push_back(atom);
}

VRL_CONFIG* VRL_CONFIG_DB::find_config(const CDB_ATOM_NODE* atom) const {
    return gen_find_or_null(m_configs_by_atom, atom);
}

VRL_CONFIG* VRL_CONFIG_DB::lookup_config(const CDB_ATOM_NODE* atom) {
    VRL_CONFIG* config = find_config(atom);
    if (config) {
        m_last_looked_up = config;
    }
    return config;
}

void VRL_CONFIG_DB::synch_database_to_atom_netlist(const CDB_ATOM_NETLIST* netlist) {
    m_last_looked_up = nullptr;
    if (!netlist->has_lost_nodes()) {
        return;
    }
    const auto is_gone = [&](const CDB_ATOM_NODE* atom) { return netlist->find_node(atom->get_id()) != atom; };
    for (std::unique_ptr<VRL_CONFIG>& config : m_configs) {
        if (std::ranges::any_of(config->get_atoms(), is_gone)) {
            for (const CDB_ATOM_NODE* atom : config->get_atoms()) {
                // Atoms that are still in the netlist lose their entry too, and find_config then
                // gives null for them.
                m_configs_by_atom.erase(atom);
            }
            // Leaves a null in place, as erasing here would upset the loop; the nulls go
            // afterwards in one pass.
            config.reset();
        }
    }
    std::erase(m_configs, nullptr);
}

void VRL_CONFIG_DB::enter(VRL_CONFIG& config, const CDB_ATOM_NODE* atom) {
    PLATFORM_CHECK(m_configs_by_atom.emplace(atom, &config).second, "The atom is in a block already");
}
