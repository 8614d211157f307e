/*
 * Keeps atoms in the order of their adding, with an index by id over those it owns. Removal clears
 * the list entry and the id but keeps the object.
 */
#include "platform/netlist/cdb_atom_netlist.h"

#include <algorithm>

#include "platform/runtime/gen_string.h"

CDB_ATOM_NODE* CDB_ATOM_NETLIST::add_node(std::unique_ptr<CDB_ATOM_NODE> node) {
    PLATFORM_CHECK(m_nodes_by_id.emplace(node->get_id(), node.get()).second, "The atom id is in use");
    m_nodes.push_back(node.get());
    return m_owned_nodes.emplace_back(std::move(node)).get();
}

void CDB_ATOM_NETLIST::remove_node(CDB_ATOM_NODE* node) {
    // A borrowed atom is not in the index, so it cannot be removed here.
    PLATFORM_ASSERT(find_node(node->get_id()) == node);
    m_nodes_by_id.erase(node->get_id());
    *std::ranges::find(m_nodes, node) = nullptr;

    for (const auto& iterm : node->get_iterms()) {
        iterm->disconnect();
    }
    for (const auto& oterm : node->get_oterms()) {
        // Each disconnect takes the first fanout off the terminal, which is what ends the loop.
        while (CDB_ATOM_ITERM* fanout = oterm->get_first_fanout()) {
            fanout->disconnect();
        }
    }
}

CDB_ATOM_NODE* CDB_ATOM_NETLIST::find_node(unsigned id) const {
    return gen_find_or_null(m_nodes_by_id, id);
}
