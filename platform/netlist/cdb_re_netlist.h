// The routing graph: the routing elements that carry signals between atoms. It never holds a cycle, so every walk
// through it ends.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/netlist/cdb_atom_node.h"

// An input or an output of a routing element.
class CDB_RE_OBJECT {
public:
    explicit CDB_RE_OBJECT(CDB_RE_NODE* node) : m_node(node) {}

    CDB_RE_NODE* get_node() const { return m_node; }
    // Of an input: the output that drives it, and the element that has that output; or null.
    CDB_RE_OBJECT* get_driver() const { return m_driver; }
    CDB_RE_NODE* get_driving_node() const { return m_driver ? m_driver->m_node : nullptr; }
    // Of an output: the inputs that it drives.
    std::span<CDB_RE_OBJECT* const> get_fanouts() const { return m_fanouts; }

private:
    friend class CDB_RE_NETLIST;

    CDB_RE_NODE* m_node;
    CDB_RE_OBJECT* m_driver = nullptr;
    std::vector<CDB_RE_OBJECT*> m_fanouts;
};

class CDB_RE_NODE {
public:
    CDB_RE_NODE(CDB_RE_TYPE type, int global_id) : m_type(type), m_global_id(global_id) {}

    CDB_RE_TYPE get_re_type() const { return m_type; }
    int get_global_id() const { return m_global_id; }
    // Where a route begins or ends at an atom.
    bool is_atom_end() const { return m_is_atom_end; }
    // Where a walk downstream ends: a signal does not pass through an atom.
    bool is_fanout_end() const { return m_is_atom_end; }
    // Null unless the element has exactly one.
    CDB_RE_OBJECT* get_single_iterm() const { return m_iterms.size() == 1 ? m_iterms.front() : nullptr; }
    CDB_RE_OBJECT* get_single_oterm() const { return m_oterms.size() == 1 ? m_oterms.front() : nullptr; }

private:
    friend class CDB_RE_NETLIST;

    CDB_RE_TYPE m_type;
    int m_global_id;
    bool m_is_atom_end = false;
    std::vector<CDB_RE_OBJECT*> m_iterms;
    std::vector<CDB_RE_OBJECT*> m_oterms;
};

class CDB_RE_NETLIST {
public:
    // A wire or multiplexer, with one input and one output.
    CDB_RE_NODE* add_element(CDB_RE_TYPE type, int global_id = DEV_ILLEGAL_GLOBAL_ID);
    // An element that makes its signal itself, and so has no input.
    CDB_RE_NODE* add_source(CDB_RE_TYPE type, int global_id = DEV_ILLEGAL_GLOBAL_ID);
    // Gives the atom its own node. It must come before the atom's terminals are routed.
    CDB_RE_NODE* add_routing_element(CDB_ATOM_NODE& atom, CDB_RE_TYPE type);

    // The terminal's counterpart, made if need be: on the atom's node, or on an atom end of its own.
    CDB_RE_OBJECT* get_or_add_object(CDB_ATOM_ITERM& iterm);
    CDB_RE_OBJECT* get_or_add_object(CDB_ATOM_OTERM& oterm);

    // Fails when the input has a driver, or when the connection would close a cycle.
    [[nodiscard]] bool connect(CDB_RE_OBJECT* output, CDB_RE_OBJECT* input);
    // Feeds an input that has no route yet through a chain of new elements, the farthest first.
    void route(CDB_ATOM_ITERM& iterm, std::span<const CDB_RE_TYPE> chain);

private:
    CDB_RE_NODE* add_atom_end(CDB_RE_TYPE type);
    CDB_RE_NODE* get_atom_end(const CDB_ATOM_NODE& atom);
    CDB_RE_OBJECT* add_object(CDB_RE_NODE* node, std::vector<CDB_RE_OBJECT*> CDB_RE_NODE::*side);
    static bool feeds(const CDB_RE_NODE* from, const CDB_RE_NODE* to);

    std::deque<CDB_RE_NODE> m_nodes;
    std::deque<CDB_RE_OBJECT> m_objects;
};
