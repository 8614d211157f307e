// Where the terminals of a MAC atom land in a JW DSP block. Each function that takes a data input or a result stops,
// with a message to the user, on a bit that the mode does not have.
#pragma once

#include "db/vrl/dsp/vrl_dsp_input_map.h"

// The input maps call the z buses by the numbers of the logical z ports, and crosswise: az lands on side 1, whose z bus
// has the number of bz. The port interface knows the same buses as DSP_RTL_Z0 and DSP_RTL_Z1, and only so.
inline constexpr DB_INPUT_PORT_TYPE JW_MAP_Z0 = DB_IPORT_AZ;
inline constexpr DB_INPUT_PORT_TYPE JW_MAP_Z1 = DB_IPORT_BZ;

// The ports that the input maps place.
bool vrl_jw_dsp_is_data_input(DB_INPUT_PORT_TYPE type);

// False for the one mode whose input map takes neither the coefficients nor the pre-adder.
bool vrl_jw_dsp_has_operand_sources(CDB_MAC_MODE_ENUM mode);

// Whether the mode gives result_b pins of its own, and how many bits of result_a reach a pin. A result past them
// stops the translation.
bool vrl_jw_dsp_has_result_b(const VRL_DSP_MODE& mode);
int vrl_jw_dsp_count_result_a_bits(const VRL_DSP_MODE& mode);

// The operand bus and bit; false for a terminal that is on none.
bool vrl_jw_dsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode);
bool vrl_jw_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode);

// The pin within its side, or VRL_DSP_NO_PIN.
int vrl_jw_iterm_to_physical_pin(const CDB_ATOM_ITERM& iterm, int& side, const VRL_DSP_MODE& mode);
int vrl_jw_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, int& side, const VRL_DSP_MODE& mode);

// The number of the terminal's inverter, or VRL_DSP_NO_PIN.
int vrl_jw_dsp_data_leim_index(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode);

void vrl_jw_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus, DB_INPUT_PORT_TYPE* out_type, int* out_bus);

inline DB_INPUT_PORT_TYPE vrl_jw_dsp_get_leim_port(int side) {
    return side == 0 ? JW_DSP_IPORT_LEIM0 : JW_DSP_IPORT_LEIM1;
}
