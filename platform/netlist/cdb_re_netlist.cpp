/*
 * Builds the routing graph and ties it to the atoms' terminals. Nodes and objects live in two
 * deques that only grow at the end, so the raw pointers between them stay valid. A terminal gets
 * its object on first use and keeps it.
 */
#include "platform/netlist/cdb_re_netlist.h"

CDB_RE_NODE* CDB_RE_NETLIST::add_element(CDB_RE_TYPE type, int global_id) {
    CDB_RE_NODE* node = add_source(type, global_id);
    add_object(node, &CDB_RE_NODE::m_iterms);
    return node;
}

CDB_RE_NODE* CDB_RE_NETLIST::add_source(CDB_RE_TYPE type, int global_id) {
    CDB_RE_NODE* node = &m_nodes.emplace_back(type, global_id);
    add_object(node, &CDB_RE_NODE::m_oterms);
    return node;
}

CDB_RE_NODE* CDB_RE_NETLIST::add_routing_element(CDB_ATOM_NODE& atom, CDB_RE_TYPE type) {
    PLATFORM_ASSERT(!atom.m_routing_element);
    return atom.m_routing_element = add_atom_end(type);
}

// The result is kept in the terminal, so a second call returns the same object and makes no second
// atom end.
CDB_RE_OBJECT* CDB_RE_NETLIST::get_or_add_object(CDB_ATOM_ITERM& iterm) {
    if (!iterm.m_re_object) {
        iterm.m_re_object = add_object(get_atom_end(*iterm.get_my_node()), &CDB_RE_NODE::m_iterms);
    }
    return iterm.m_re_object;
}

CDB_RE_OBJECT* CDB_RE_NETLIST::get_or_add_object(CDB_ATOM_OTERM& oterm) {
    if (!oterm.m_re_object) {
        oterm.m_re_object = add_object(get_atom_end(*oterm.get_my_node()), &CDB_RE_NODE::m_oterms);
    }
    return oterm.m_re_object;
}

// Both tests come before the first write, so a refused connection changes nothing. An output may
// gain many fanouts, an input has one driver.
bool CDB_RE_NETLIST::connect(CDB_RE_OBJECT* output, CDB_RE_OBJECT* input) {
    if (input->m_driver || feeds(input->m_node, output->m_node)) {
        return false;
    }
    input->m_driver = output;
    output->m_fanouts.push_back(input);
    return true;
}

// Works back from the atom: for a chain {P, Q}, Q is made first and drives the terminal, then P
// drives Q. The input of P stays undriven, for the caller to connect.
void CDB_RE_NETLIST::route(CDB_ATOM_ITERM& iterm, std::span<const CDB_RE_TYPE> chain) {
    CDB_RE_OBJECT* input = get_or_add_object(iterm);
    for (auto type = chain.rbegin(); type != chain.rend(); ++type) {
        const CDB_RE_NODE* element = add_element(*type);
        PLATFORM_ASSERT(connect(element->get_single_oterm(), input));
        input = element->get_single_iterm();
    }
}

CDB_RE_NODE* CDB_RE_NETLIST::add_atom_end(CDB_RE_TYPE type) {
    CDB_RE_NODE* node = &m_nodes.emplace_back(type, DEV_ILLEGAL_GLOBAL_ID);
    node->m_is_atom_end = true;
    return node;
}

CDB_RE_NODE* CDB_RE_NETLIST::get_atom_end(const CDB_ATOM_NODE& atom) {
    return atom.m_routing_element ? atom.m_routing_element : add_atom_end(CDB_RE_ATOM);
}

CDB_RE_OBJECT* CDB_RE_NETLIST::add_object(CDB_RE_NODE* node, std::vector<CDB_RE_OBJECT*> CDB_RE_NODE::*side) {
    return (node->*side).emplace_back(&m_objects.emplace_back(node));
}

// A signal does not pass through an atom, so an atom may well feed itself.
bool CDB_RE_NETLIST::feeds(const CDB_RE_NODE* from, const CDB_RE_NODE* to) {
    // Elements that are not atom ends have at most one input, so a single path upstream covers
    // everything. A source or an undriven input ends it.
    while (to && !to->is_atom_end()) {
        if (to == from) {
            return true;
        }
        const CDB_RE_OBJECT* input = to->get_single_iterm();
        to = input ? input->get_driving_node() : nullptr;
    }
    return false;
}
