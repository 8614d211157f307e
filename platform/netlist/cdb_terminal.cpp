/*
 * Keeps an input's source and that source's fanout list in step, calling disconnect() first so
 * that no stale entry remains.
 */
#include "platform/netlist/cdb_terminal.h"

void CDB_ATOM_ITERM::connect(CDB_ATOM_OTERM& source) {
    disconnect();
    m_source = &source;
    source.m_fanouts.push_back(this);
}

void CDB_ATOM_ITERM::tie(bool to_vcc) {
    disconnect();
    m_tie = to_vcc ? TIE::VCC : TIE::GND;
}

void CDB_ATOM_ITERM::disconnect() {
    if (m_source) {
        std::erase(m_source->m_fanouts, this);
    }
    m_source = nullptr;
    m_tie = TIE::NONE;
}
