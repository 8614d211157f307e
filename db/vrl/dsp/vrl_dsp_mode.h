// The mode of a MAC atom, and the two classifications of modes that the DSP code goes by.
#pragma once

#include "platform/netlist/cut_mac_unified_util.h"

enum class VRL_DSP_SIZE { NEITHER, M18X18, M27X27 };

// The pin maps go by what a mode is "like", the attributes by its "style". The two are not the same: the 9x9 and
// 25x25 modes have a style but pin maps of their own, and the reserved modes have pin maps but no style.
struct VRL_DSP_MODE_CLASS {
    VRL_DSP_SIZE like;
    VRL_DSP_SIZE style;
};

VRL_DSP_MODE_CLASS vrl_dsp_get_mode_class(CDB_MAC_MODE_ENUM mode);

// All that decides an atom's pins. It is read once for the atom, not once for each of its hundreds of terminals.
struct VRL_DSP_MODE {
    VRL_DSP_MODE(const CDB_ATOM_NODE* atom, const CUT_MAC_UNIFIED_UTIL& mac_util);

    // Tables of control inputs name the usual port of each pin; this gives the port that has the pin in this mode.
    DB_INPUT_PORT_TYPE get_control_port(DB_INPUT_PORT_TYPE usual_port) const;

    CDB_MAC_MODE_ENUM basic_mode;
    VRL_DSP_MODE_CLASS mode_class;
    int sub_location;
    bool is_last_block;  // of those that the mode takes
    bool is_preadder_mode;
    bool is_coef_mode;
};
