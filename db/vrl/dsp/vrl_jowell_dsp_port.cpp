/*
 * Finds the physical port and pin of the JW block on which a terminal lands. For data inputs and
 * results the port interface functions work out a side and a pin within that side, and the code
 * here turns the side into one of its ports. Control inputs and LAB clocks do not depend on the
 * mode: they come from a fixed table and a split index.
 */
#include "db/vrl/dsp/vrl_jowell_dsp_port.h"

#include "db/vrl/dsp/vrl_jowell_port_interface.h"

namespace {

// The result pins of a side, and the LAB clock lines, are each split over a low and a high port.
constexpr int LOW_RESULT_PINS = 18;
constexpr int LOW_LAB_CLOCKS = 2;
constexpr int LAB_CLOCKS = 5;

}  // namespace

bool VRL_JW_DSP_PORT_TRANSLATOR::is_data_input(const CDB_ATOM_ITERM& iterm) const {
    return vrl_jw_dsp_is_data_input(iterm.get_any_usage_as());
}

VRL_DSP_INPUT_PIN VRL_JW_DSP_PORT_TRANSLATOR::get_data_pin(const CDB_ATOM_ITERM& iterm,
                                                           const VRL_DSP_MODE& mode) const {
    int side = 0;
    // The call sets side, so it has to come before the port is chosen from side.
    const int pin = vrl_jw_iterm_to_physical_pin(iterm, side, mode);
    return {vrl_jw_dsp_get_leim_port(side), pin};
}

VRL_DSP_OUTPUT_PIN VRL_JW_DSP_PORT_TRANSLATOR::get_result_pin(const CDB_ATOM_OTERM& oterm,
                                                              const VRL_DSP_MODE& mode) const {
    int side = 0;
    const int pin = vrl_jw_oterm_to_physical_pin(oterm, side, mode);
    // Bit 40 of the physical result, for example, is pin 22 of side 1, and so pin 4 of
    // JW_DSP_OPORT_HIGH1.
    if (pin < LOW_RESULT_PINS) {
        return {side == 0 ? JW_DSP_OPORT_LOW0 : JW_DSP_OPORT_LOW1, pin};
    }
    return {side == 0 ? JW_DSP_OPORT_HIGH0 : JW_DSP_OPORT_HIGH1, pin - LOW_RESULT_PINS};
}

// The pins here, 30 to 35 of each side, are the six that the operand buses leave free.
auto VRL_JW_DSP_PORT_TRANSLATOR::get_control_pins() const -> std::span<const CONTROL_PIN> {
    // clang-format off
    static constexpr CONTROL_PIN PINS[] = {
        {{DB_IPORT_SUBTRACT,   0}, {JW_DSP_IPORT_LEIM0, 33}},
        {{DB_IPORT_LOAD_CONST, 0}, {JW_DSP_IPORT_LEIM0, 32}},
        {{DB_IPORT_ACCUMULATE, 0}, {JW_DSP_IPORT_LEIM0, 31}},
        {{DB_IPORT_NEGATE,     0}, {JW_DSP_IPORT_LEIM0, 30}},
        {{DB_IPORT_CLK,        0}, {JW_DSP_IPORT_LEIM1, 34}},
        {{DB_IPORT_ENA,        0}, {JW_DSP_IPORT_LEIM1, 35}},
        {{DB_IPORT_CLK,        1}, {JW_DSP_IPORT_LEIM1, 32}},
        {{DB_IPORT_ENA,        1}, {JW_DSP_IPORT_LEIM1, 33}},
        {{DB_IPORT_CLK,        2}, {JW_DSP_IPORT_LEIM1, 30}},
        {{DB_IPORT_ENA,        2}, {JW_DSP_IPORT_LEIM1, 31}},
        {{DB_IPORT_ACLR,       0}, {JW_DSP_IPORT_LEIM0, 35}},
        {{DB_IPORT_ACLR,       1}, {JW_DSP_IPORT_LEIM0, 34}},
    };
    // clang-format on
    return PINS;
}

VRL_DSP_INPUT_PIN VRL_JW_DSP_PORT_TRANSLATOR::get_lab_clock_pin(int labclk_index) const {
    VRL_CHECK(labclk_index < LAB_CLOCKS, "labclk_index out of range");
    if (labclk_index < LOW_LAB_CLOCKS) {
        return {JW_DSP_IPORT_LAB_CLOCK_LOW, labclk_index};
    }
    // Clocks 0 and 1 are on the low port; clock 4 becomes pin 2 of the high one.
    return {JW_DSP_IPORT_LAB_CLOCK_HIGH, labclk_index - LOW_LAB_CLOCKS};
}
