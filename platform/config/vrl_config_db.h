// The configurations of a chip's blocks, found by atom.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/config/vrl_config.h"

class CDB_ATOM_NETLIST;

class VRL_CONFIG_DB {
public:
    // An atom is in one block at most.
    VRL_CONFIG* add_config(std::unique_ptr<VRL_CONFIG> config);
    void add_atom(VRL_CONFIG& config, CDB_ATOM_NODE* atom);

    // Null for an atom that is in no block.
    VRL_CONFIG* find_config(const CDB_ATOM_NODE* atom) const;
    // The same for a block that is to be worked on. An internal error names the last one found this way.
    VRL_CONFIG* lookup_config(const CDB_ATOM_NODE* atom);
    const VRL_CONFIG* get_last_looked_up() const { return m_last_looked_up; }

    // Drops each configuration that names an atom which has left the netlist: it no longer describes its block.
    void synch_database_to_atom_netlist(const CDB_ATOM_NETLIST* netlist);

private:
    void enter(VRL_CONFIG& config, const CDB_ATOM_NODE* atom);

    std::vector<std::unique_ptr<VRL_CONFIG>> m_configs;
    std::unordered_map<const CDB_ATOM_NODE*, VRL_CONFIG*> m_configs_by_atom;
    const VRL_CONFIG* m_last_looked_up = nullptr;
};
