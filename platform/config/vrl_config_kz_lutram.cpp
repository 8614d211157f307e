/*
 * Records an atom and its port choices for each slice, and a memory mask for each ALE. Array
 * elements are reached through checked_at, which asserts the range. A control port is first turned
 * into its position in LUTRAM_CONTROL_PORTS, and that position is also its index in m_lines.
 */
#include "platform/config/vrl_config_kz_lutram.h"

#include <algorithm>

namespace {

template <typename ARRAY>
auto& checked_at(ARRAY& array, int index) {
    PLATFORM_ASSERT(index >= 0 && index < std::ssize(array));
    return array[index];
}

// Past the end for any other port.
int control_port_index(DB_INPUT_PORT_TYPE port) {
    // DB_CLOCK_ENABLE0 gives 2. A port that is not in the list gives 6, the size of m_lines, which
    // checked_at then rejects.
    return std::ranges::find(LUTRAM_CONTROL_PORTS, port) - std::begin(LUTRAM_CONTROL_PORTS);
}

}  // namespace

VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO() {
    // A std::array of enums has no defined content by default, so both arrays are filled before
    // anyone can read them.
    m_lines.fill(NOT_CONNECTED);
    m_outputs.fill(LE_OUTPUT_INVALID);
}

LCB_PORT_TYPE VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::get_input_port(DB_INPUT_PORT_TYPE port) const {
    return checked_at(m_lines, control_port_index(port));
}

void VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::set_input_port(DB_INPUT_PORT_TYPE port, LCB_PORT_TYPE line) {
    checked_at(m_lines, control_port_index(port)) = line;
}

LE_OUTPUT_TYPE VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::get_data_output_port(int index) const {
    return checked_at(m_outputs, index);
}

void VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::set_data_output_port(int index, LE_OUTPUT_TYPE output) {
    checked_at(m_outputs, index) = output;
}

VRL_CONFIG_KZ_LUTRAM::VRL_CONFIG_KZ_LUTRAM(VRL_BLOCK block) : VRL_CONFIG(VRL_CONFIG_KIND_LUTRAM, std::move(block)) {
    // Gives each mask its full width at once, so an ALE that was never set still reads as
    // LAB_LUT_MASK_BITS zeros.
    m_lutmasks.fill(NUV_BOOL_VECTOR(LAB_LUT_MASK_BITS, false));
}

CDB_ATOM_NODE* VRL_CONFIG_KZ_LUTRAM::get_atom_from_config(int slice) const {
    return checked_at(m_slice_atoms, slice);
}

const VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO& VRL_CONFIG_KZ_LUTRAM::get_slice_port_info(int slice) const {
    return checked_at(m_slice_port_info, slice);
}

void VRL_CONFIG_KZ_LUTRAM::set_slice(int slice, CDB_ATOM_NODE* atom,
                                     const VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO& port_info) {
    checked_at(m_slice_atoms, slice) = atom;
    checked_at(m_slice_port_info, slice) = port_info;
}

const NUV_BOOL_VECTOR& VRL_CONFIG_KZ_LUTRAM::get_physical_lutmask(int ale) const {
    return checked_at(m_lutmasks, ale);
}

void VRL_CONFIG_KZ_LUTRAM::set_physical_lutmask(int ale, NUV_BOOL_VECTOR mask) {
    // Has to come before the move, after which the size of mask can no longer be relied on.
    PLATFORM_ASSERT(mask.size() == LAB_LUT_MASK_BITS);
    checked_at(m_lutmasks, ale) = std::move(mask);
}
