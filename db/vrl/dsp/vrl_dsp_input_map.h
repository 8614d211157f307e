// A logical data input reaches its pin in two steps: the mode puts it on an operand bus inside the block (an "RTL"
// port), and that bus is wired to the pins. These are the parts of the first step that both families share.
#pragma once

#include <span>

#include "db/vrl/dsp/vrl_dsp_mode.h"
#include "h/vrl_bcm_sys.h"

// The answer for a terminal that has no pin, or no inverter, of the kind asked for.
inline constexpr int VRL_DSP_NO_PIN = -1;

// The top bit of a coefficient select.
inline constexpr int VRL_DSP_COEF_BANK_BIT = 2;

// A range of bits of a logical port, and where it lands. Both ends are included.
struct VRL_INPUT_MAP_ENTRY {
    // A row whose two ranges differ in width does not compile.
    constexpr VRL_INPUT_MAP_ENTRY(DB_INPUT_PORT_TYPE l_port_type, int l_start_bus, int l_end_bus,
                                  DB_INPUT_PORT_TYPE p_port_type, int p_start_bus, int p_end_bus)
        : l_port_type(l_port_type),
          l_start_bus(l_start_bus),
          l_end_bus(l_end_bus),
          p_port_type(p_port_type),
          p_start_bus(p_start_bus) {
        VRL_ASSERT(l_end_bus - l_start_bus == p_end_bus - p_start_bus);
    }

    bool covers(const CDB_ATOM_ITERM& iterm) const {
        const int bus = iterm.get_literal_index();
        return iterm.is_used_as(l_port_type) && l_start_bus <= bus && bus <= l_end_bus;
    }

    DB_INPUT_PORT_TYPE l_port_type;
    int l_start_bus;
    int l_end_bus;
    DB_INPUT_PORT_TYPE p_port_type;
    int p_start_bus;
};

using VRL_INPUT_MAP = std::span<const VRL_INPUT_MAP_ENTRY>;

// Puts the terminal where the row that covers it says. No terminal may be placed twice.
void vrl_dsp_place_physical_port(bool* already_found, const VRL_INPUT_MAP_ENTRY& row, const CDB_ATOM_ITERM& iterm,
                                 VRL_PORT* rtl_port);

// False when no row covers the terminal.
bool vrl_dsp_apply_input_map(VRL_INPUT_MAP rows, const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port);

// False when the atom does not use its scan input. The families differ only in their rows for the 18x18-like modes.
bool vrl_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                              VRL_INPUT_MAP rows_18x18);

inline void vrl_dsp_check_is_on_mac(const CDB_ATOM_ITERM& iterm) {
    const CDB_ATOM_NODE* atom_node = iterm.get_my_node();
    VRL_ASSERT(atom_node->is_mac());
}

// Each tells the user that the atom's mode has no such bit, and stops.
[[noreturn]] void vrl_dsp_report_illegal_iterm(const CDB_ATOM_ITERM& iterm);
[[noreturn]] void vrl_dsp_report_illegal_oterm(const CDB_ATOM_OTERM& oterm);
