/*
 * Sorts MAC modes into size classes and gathers from an atom what decides its pins.
 */
#include "db/vrl/dsp/vrl_dsp_mode.h"

// A mode without a case gets neither a pin map class nor a style, so a new mode needs a case here
// before the size tests can recognise it.
VRL_DSP_MODE_CLASS vrl_dsp_get_mode_class(CDB_MAC_MODE_ENUM mode) {
    using enum VRL_DSP_SIZE;
    switch (mode) {
        case CDB_MAC_MODE_18X18_SPLIT:
        case CDB_MAC_MODE_18X18_PAIR:
        case CDB_MAC_MODE_18X18_SHORT_PAIR:
        case CDB_MAC_MODE_18X18_SUM:
        case CDB_MAC_MODE_18X18_SYSTOLIC:
        case CDB_MAC_MODE_18X18_DOUBLE_SUM:
        case CDB_MAC_MODE_18X18_CHAIN:
        case CDB_MAC_MODE_18X18_DOUBLE:
        case CDB_MAC_MODE_18X18_DOUBLE_ALT:
        case CDB_MAC_MODE_18X18_CHAIN_ALT: return {.like = M18X18, .style = M18X18};
        case CDB_MAC_MODE_27X27:
        case CDB_MAC_MODE_27X27_DOUBLE: return {.like = M27X27, .style = M27X27};
        case CDB_MAC_MODE_9X9:
        case CDB_MAC_MODE_25X25_TRIPLE: return {.like = NEITHER, .style = M27X27};
        case CDB_MAC_MODE_18X18_RESERVED: return {.like = M18X18, .style = NEITHER};
        case CDB_MAC_MODE_27X27_RESERVED: return {.like = M27X27, .style = NEITHER};
        default: return {.like = NEITHER, .style = NEITHER};
    }
}

// Later initialisers read earlier members, so the order of the declarations in the struct matters.
// In a mode of two blocks, the one at sub-location 1 is the last, since 2 == 1 + 1.
VRL_DSP_MODE::VRL_DSP_MODE(const CDB_ATOM_NODE* atom, const CUT_MAC_UNIFIED_UTIL& mac_util)
    : basic_mode(mac_util.get_basic_mode(atom)),
      mode_class(vrl_dsp_get_mode_class(basic_mode)),
      sub_location(mac_util.get_mode_sub_location(atom)),
      is_last_block(mac_util.get_mode_size(atom) == sub_location + 1) {
    CDB_MAC_OP_SRC_ENUM x_source;
    CDB_MAC_OP_SRC_ENUM y_source;
    mac_util.get_operand_sources(atom, 0, &x_source, &y_source);
    // The 25x25 mode counts as a pre-adder mode whatever its y source is.
    is_preadder_mode = y_source == CDB_MAC_OP_SRC_PREADDER || basic_mode == CDB_MAC_MODE_25X25_TRIPLE;
    is_coef_mode = x_source == CDB_MAC_OP_SRC_COEF;
}

// Ports that neither exception concerns come back as they are, so callers can pass each row's port
// without testing it first.
DB_INPUT_PORT_TYPE VRL_DSP_MODE::get_control_port(DB_INPUT_PORT_TYPE usual_port) const {
    if (usual_port == DB_IPORT_SUBTRACT && basic_mode == CDB_MAC_MODE_18X18_DOUBLE_ALT) {
        return DB_IPORT_SUBTRACT_ALT;
    }
    if (mode_class.style == VRL_DSP_SIZE::M27X27) {  // the coefficient selects change sides
        if (usual_port == DB_IPORT_COEF_SELECT_A) {
            return DB_IPORT_COEF_SELECT_B;
        }
        if (usual_port == DB_IPORT_COEF_SELECT_B) {
            return DB_IPORT_COEF_SELECT_A;
        }
    }
    return usual_port;
}
