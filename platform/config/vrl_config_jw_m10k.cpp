/*
 * Looks up what was set for a RAM atom or for one of its control inputs, and answers a missing
 * entry with a fixed default.
 */
#include "platform/config/vrl_config_jw_m10k.h"

M10K_LINE VRL_CFG_JW_M10K_SLICE_PORT_INFO::get_input_port(DB_INPUT_PORT_TYPE input) const {
    const auto found = m_lines.find(input);
    return found == m_lines.end() ? NO_LINE : found->second;
}

const VRL_CFG_JW_M10K_SLICE_PORT_INFO* VRL_CONFIG_JW_M10K::get_atom_port_info(const CDB_ATOM_NODE* atom) const {
    const auto found = m_slices.find(atom);
    return found == m_slices.end() ? nullptr : &found->second.port_info;
}

unsigned short VRL_CONFIG_JW_M10K::get_unused_addr_polarity(const CDB_ATOM_NODE* atom) const {
    const auto found = m_slices.find(atom);
    // A result of 0 can thus mean either a set level of 0 or no slice.
    return found == m_slices.end() ? 0 : found->second.unused_addr_polarity;
}
