#include "db/vrl/lutram/vrl_lutram_lcb_param_common.h"

#include "db/vrl/lutram/vrl_lutram_param_common.h"

namespace {

enum LAB_CLOCK { WRITE_CLOCK, ENA2_CLOCK, OUTPUT_CLOCK };

// By LAB clock.
constexpr DB_INPUT_PORT_TYPE ENABLE_PORTS[LUTRAM_LAB_CLOCK_COUNT] = {DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE2,
                                                                     DB_CLOCK_ENABLE1};

}  // namespace

void VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::translate(int slice) {
    translate_lab_clocks(slice);
    translate_lab_clock_enables(slice);
    translate_lab_clear(slice);
}

bool VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::is_read_only() const {
    return is_lutram_read_only(get_lutram_config());
}

void VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::check_clkena_line(LCB_PORT_TYPE lcb_port_type,
                                                               LCB_PORT_TYPE valid_port_type) {
    VRL_CHECK(lcb_port_type == valid_port_type || lcb_port_type == NOT_CONNECTED,
              "lcb_port_type == clkena_parameters[lab_clk_index].valid_port_type || "
              "(lcb_port_type == VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::NOT_CONNECTED)");
}

void VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::translate_lab_clocks(int slice) {
    const LCB_PORT_TYPE default_line = get_default_lcb_port_type();
    const LCB_PORT_TYPE output_line = get_line(slice, DB_CLOCK1);
    LCB_PORT_TYPE write_line = get_line(slice, DB_CLOCK0);
    // The default line and clock line A share a multiplexer. A ROM parks its write clock on the one that the output
    // clock leaves free, and a spare LAB clock follows whichever of the two lines is in use.
    if (is_read_only()) {
        write_line = output_line == LCB_LABCLKA || output_line == default_line ? LCB_LABCLKB : LCB_LABCLKA;
    }
    const LCB_PORT_TYPE spare_line =
        write_line == LCB_LABCLKA || output_line == LCB_LABCLKA ? LCB_LABCLKA : default_line;

    for (int lab_clk_index = 0; lab_clk_index < LUTRAM_LAB_CLOCK_COUNT; ++lab_clk_index) {
        set_smxclk_parameters(lab_clk_index, spare_line, /*inverted=*/false, /*lock=*/false);
    }

    const bool is_write_inverted = is_lutram_port_inverted(get_atom(slice), DB_CLOCK0);
    set_smxclk_parameters(WRITE_CLOCK, write_line, is_write_inverted, /*lock=*/true);
    if (is_ena2_translated()) {
        set_smxclk_parameters(ENA2_CLOCK, write_line, !is_write_inverted, /*lock=*/true);
    } else {
        set_smxclk_parameters(ENA2_CLOCK, spare_line, /*inverted=*/false, /*lock=*/true);
    }
    set_smxclk_parameters(OUTPUT_CLOCK, output_line, is_lutram_port_inverted(get_atom(slice), DB_CLOCK1),
                          /*lock=*/true);
}

void VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::translate_lab_clock_enables(int slice) {
    const CDB_ATOM_NODE* atom = get_atom(slice);
    for (int lab_clk_index = 0; lab_clk_index < LUTRAM_LAB_CLOCK_COUNT; ++lab_clk_index) {
        const DB_INPUT_PORT_TYPE port = ENABLE_PORTS[lab_clk_index];
        const bool enabled = !is_lutram_port_idle(atom, port);
        if (lab_clk_index == ENA2_CLOCK) {
            VRL_CHECK(!enabled || (is_ena2_translated() && is_ena2_signal_allowed()),
                      "Illegal LUTRAM atom connection lutram on ena2 port");
            if (!is_ena2_translated()) {
                continue;
            }
        }
        // The LCB's sense is the opposite of the atom's: a plain enable takes the inverted input.
        set_clkena_parameters(lab_clk_index, get_line(slice, port), enabled,
                              enabled && !is_lutram_port_inverted(atom, port));
    }
}

// As with the enables, a plain clear takes the inverted input.
void VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::translate_lab_clear(int slice) {
    const CDB_ATOM_NODE* atom = get_atom(slice);
    const bool is_connected = vrl_is_iterm_connected(atom->get_input_term_by_type(DB_IPORT_ACLR, 0));
    set_clear_parameters(is_connected && !is_lutram_port_inverted(atom, DB_IPORT_ACLR), get_line(slice, DB_IPORT_ACLR));
}

const CDB_ATOM_NODE* VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::get_atom(int slice) const {
    return get_lutram_config()->get_atom_from_config(slice);
}

LCB_PORT_TYPE VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON::get_line(int slice, DB_INPUT_PORT_TYPE port) const {
    return get_lutram_config()->get_slice_port_info(slice).get_input_port(port);
}
