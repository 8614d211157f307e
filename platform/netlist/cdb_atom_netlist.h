// A list of atoms, searchable by id.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/netlist/cdb_atom_node.h"

class CDB_ATOM_NETLIST {
public:
    // The id must be free.
    CDB_ATOM_NODE* add_node(std::unique_ptr<CDB_ATOM_NODE> node);
    // Lists an atom that belongs to someone else, as a dump does. It keeps its id and outlives the netlist.
    void borrow_node(CDB_ATOM_NODE* node) { m_nodes.push_back(node); }
    // Disconnects the atom, frees its id and leaves a null entry. The object lives as long as the netlist, so that
    // those who still hold it can find out that it is gone.
    void remove_node(CDB_ATOM_NODE* node);

    // In the order of their adding; entries may be null.
    std::span<CDB_ATOM_NODE* const> get_node_list() const { return m_nodes; }
    // Among the netlist's own atoms; null when there is none.
    CDB_ATOM_NODE* find_node(unsigned id) const;
    bool has_lost_nodes() const { return m_nodes_by_id.size() != m_owned_nodes.size(); }

private:
    std::vector<CDB_ATOM_NODE*> m_nodes;
    std::vector<std::unique_ptr<CDB_ATOM_NODE>> m_owned_nodes;
    std::unordered_map<unsigned, CDB_ATOM_NODE*> m_nodes_by_id;
};
