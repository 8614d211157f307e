// Tells other modules of the compiler how the ports of a MAC atom land on the pins of the current family's DSP block.
#pragma once

#include "db/vrl/dsp/vrl_dsp_input_map.h"

// The family is read by the first object of the process, and kept. A question that it has no answer for stops.
class VRL_RDSP_PORT_INTERFACE {
public:
    VRL_RDSP_PORT_INTERFACE();

    void translate_dsp_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus, DB_INPUT_PORT_TYPE* out_type,
                                                int* out_bus) const;

    // The pin, or -1. Only the JW block has sides; KZ leaves `side` alone. Nobody writes the other argument.
    int translate_mac_block_port_to_physical_pin(const CDB_ATOM_ITERM* iterm, int& unused, int& side) const;
    int translate_mac_block_port_to_physical_pin(const CDB_ATOM_OTERM* oterm, int& unused, int& side) const;

    // JW only.
    void get_info_data_leims(int& pins_per_side, int& first_side, int& last_side) const;
    void get_info_output_ports(int& pins_per_side, int& first_side, int& last_side) const;

    int get_num_data_leims() const;
    int get_num_control_leims() const;
    int get_leim_number_for_data_leim_index(int leim_idx) const;

private:
    static inline DEV_FAMILY_ENUM m_user_family = DEV_FAMILY_INVALID;

    CUT_MAC_UNIFIED_UTIL m_mac_util;
};

// The rules of the given family.
int vrl_rdsp_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode, DEV_FAMILY_ENUM family);
bool vrl_rdsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                             DEV_FAMILY_ENUM family);
bool vrl_rdsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                               DEV_FAMILY_ENUM family);
