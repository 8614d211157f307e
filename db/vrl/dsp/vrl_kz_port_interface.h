// Where the terminals of a MAC atom land in a KZ DSP block, which has one row of input pins and one of output pins.
// A data input or a result bit that the mode does not have is reported to the user, and stops.
#pragma once

#include "db/vrl/dsp/vrl_dsp_input_map.h"

// The ports that the input rules place. The block has no bz: that port is ignored.
bool vrl_kz_dsp_is_data_input(DB_INPUT_PORT_TYPE type);

// Whether the mode gives result_b pins of its own.
bool vrl_kz_dsp_has_result_b(const VRL_DSP_MODE& mode);

// The operand bus and bit; false for a terminal that is on none.
bool vrl_kz_dsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode);
bool vrl_kz_dsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode);

// The pin, or VRL_DSP_NO_PIN.
int vrl_kz_iterm_to_physical_pin(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode);
int vrl_kz_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode);

// The number of the terminal's inverter, or VRL_DSP_NO_PIN.
int vrl_kz_dsp_data_leim_index(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode);

void vrl_kz_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus, DB_INPUT_PORT_TYPE* out_type, int* out_bus);
