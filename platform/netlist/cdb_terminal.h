// The terminals of an atom: one for each bit of a port that the design mentions.
#pragma once

#include <span>
#include <vector>

#include "platform/catalog/db_enums.h"

class CDB_ATOM_NODE;
class CDB_ATOM_OTERM;
class CDB_RE_OBJECT;

template <typename PORT>
class CDB_TERM {
public:
    CDB_TERM(CDB_ATOM_NODE* node, PORT port, int bus) : m_node(node), m_port(port), m_bus(bus) {}
    CDB_TERM(const CDB_TERM&) = delete;
    CDB_TERM& operator=(const CDB_TERM&) = delete;

    CDB_ATOM_NODE* get_my_node() const { return m_node; }
    PORT get_any_usage_as() const { return m_port; }
    bool is_used_as(PORT port) const { return m_port == port; }
    int get_literal_index() const { return m_bus; }

protected:
    friend class CDB_RE_NETLIST;

    CDB_ATOM_NODE* m_node;
    CDB_RE_OBJECT* m_re_object = nullptr;
    PORT m_port;
    int m_bus;
};

class CDB_ATOM_ITERM : public CDB_TERM<DB_INPUT_PORT_TYPE> {
public:
    using CDB_TERM::CDB_TERM;

    // Each replaces what drove the input before.
    void connect(CDB_ATOM_OTERM& source);
    void tie(bool to_vcc);
    void disconnect();
    void set_inverted(bool inverted) { m_inverted = inverted; }

    // Null for a tied or unconnected input.
    CDB_ATOM_OTERM* get_source() const { return m_source; }
    // A tied input counts as connected.
    bool is_connected() const { return m_source || is_vcc_or_gnd(); }
    bool is_vcc() const { return m_tie == TIE::VCC; }
    bool is_gnd() const { return m_tie == TIE::GND; }
    bool is_vcc_or_gnd() const { return m_tie != TIE::NONE; }
    bool is_inverted() const { return m_inverted; }
    // Null for an input that is not routed.
    CDB_RE_OBJECT* get_equivalent_re_iterm() const { return m_re_object; }

private:
    enum class TIE : char { NONE, GND, VCC };

    CDB_ATOM_OTERM* m_source = nullptr;
    TIE m_tie = TIE::NONE;
    bool m_inverted = false;
};

class CDB_ATOM_OTERM : public CDB_TERM<DB_OUTPUT_PORT_TYPE> {
public:
    using CDB_TERM::CDB_TERM;

    // In the order in which they were connected.
    std::span<CDB_ATOM_ITERM* const> get_fanouts() const { return m_fanouts; }
    CDB_ATOM_ITERM* get_first_fanout() const { return has_fanout() ? m_fanouts.front() : nullptr; }
    int get_number_of_fanout() const { return static_cast<int>(m_fanouts.size()); }
    bool has_fanout() const { return !m_fanouts.empty(); }
    bool has_fanout_exactly(int count) const { return get_number_of_fanout() == count; }
    // Null for an output that is not routed.
    CDB_RE_OBJECT* get_equivalent_re_oterm() const { return m_re_object; }

private:
    friend class CDB_ATOM_ITERM;

    std::vector<CDB_ATOM_ITERM*> m_fanouts;
};

// Whether the input exists and a signal drives it: it neither dangles nor is tied.
inline bool cdb_is_driven(const CDB_ATOM_ITERM* iterm) {
    return iterm && iterm->get_source();
}

inline bool cdb_is_connected(const CDB_ATOM_OTERM* oterm) {
    return oterm && oterm->has_fanout();
}
