/*
 * Finds the physical port and pin of the KZ block for each kind of terminal. All data and control
 * inputs share the one port KZ_DSP_IPORT_LEIM, so the port interface functions give a pin number
 * without a side. Only the results are split over two ports, and the carry chain is added to the
 * chains that the base class maps.
 */
#include "db/vrl/dsp/vrl_kz_dsp_port.h"

#include "db/vrl/dsp/vrl_kz_port_interface.h"

namespace {

// Physical result bit 31 is the last on the low port; bit 40 is pin 8 of the high one.
constexpr int LOW_RESULT_PINS = 32;

}  // namespace

// The top bit of a coefficient select is among the control pins.
bool VRL_KZ_DSP_PORT_TRANSLATOR::is_data_input(const CDB_ATOM_ITERM& iterm) const {
    const DB_INPUT_PORT_TYPE type = iterm.get_any_usage_as();
    const bool is_coef_select = type == DB_IPORT_COEF_SELECT_A || type == DB_IPORT_COEF_SELECT_B;
    // vrl_kz_dsp_is_data_input goes by the port alone and would accept the bank bit too, which
    // get_control_pins already places.
    return is_coef_select ? iterm.get_literal_index() != VRL_DSP_COEF_BANK_BIT : vrl_kz_dsp_is_data_input(type);
}

VRL_DSP_INPUT_PIN VRL_KZ_DSP_PORT_TRANSLATOR::get_data_pin(const CDB_ATOM_ITERM& iterm,
                                                           const VRL_DSP_MODE& mode) const {
    // Bit 3 of ay in an 18x18 mode, for instance, is bit 3 of y1 and pin 3.
    return {KZ_DSP_IPORT_LEIM, vrl_kz_iterm_to_physical_pin(iterm, mode)};
}

VRL_DSP_OUTPUT_PIN VRL_KZ_DSP_PORT_TRANSLATOR::get_result_pin(const CDB_ATOM_OTERM& oterm,
                                                              const VRL_DSP_MODE& mode) const {
    const int pin = vrl_kz_oterm_to_physical_pin(oterm, mode);
    if (pin < LOW_RESULT_PINS) {
        return {KZ_DSP_OPORT_LOW, pin};
    }
    return {KZ_DSP_OPORT_HIGH, pin - LOW_RESULT_PINS};
}

// The operand buses take pins 0 to 35 and 40 to 75; the control inputs fill 36 to 39 and 76 to 85,
// each pin once. The table is static, so the returned span stays valid.
auto VRL_KZ_DSP_PORT_TRANSLATOR::get_control_pins() const -> std::span<const CONTROL_PIN> {
    // clang-format off
    static constexpr CONTROL_PIN PINS[] = {
        {{DB_IPORT_COEF_SELECT_A, 2}, {KZ_DSP_IPORT_LEIM, 36}},
        {{DB_IPORT_COEF_SELECT_B, 2}, {KZ_DSP_IPORT_LEIM, 37}},
        {{DB_IPORT_SUBTRACT,      0}, {KZ_DSP_IPORT_LEIM, 38}},
        {{DB_IPORT_LOAD_CONST,    0}, {KZ_DSP_IPORT_LEIM, 39}},
        {{DB_IPORT_ACCUMULATE,    0}, {KZ_DSP_IPORT_LEIM, 80}},
        {{DB_IPORT_NEGATE,        0}, {KZ_DSP_IPORT_LEIM, 81}},
        {{DB_IPORT_CLK,           0}, {KZ_DSP_IPORT_LEIM, 82}},
        {{DB_IPORT_ENA,           0}, {KZ_DSP_IPORT_LEIM, 83}},
        {{DB_IPORT_CLK,           1}, {KZ_DSP_IPORT_LEIM, 84}},
        {{DB_IPORT_ENA,           1}, {KZ_DSP_IPORT_LEIM, 85}},
        {{DB_IPORT_CLK,           2}, {KZ_DSP_IPORT_LEIM, 79}},
        {{DB_IPORT_ENA,           2}, {KZ_DSP_IPORT_LEIM, 78}},
        {{DB_IPORT_ACLR,          0}, {KZ_DSP_IPORT_LEIM, 77}},
        {{DB_IPORT_ACLR,          1}, {KZ_DSP_IPORT_LEIM, 76}},
    };
    // clang-format on
    return PINS;
}

VRL_DSP_INPUT_PIN VRL_KZ_DSP_PORT_TRANSLATOR::get_lab_clock_pin(int labclk_index) const {
    // The clocks are not split over two ports here, so the index is the pin.
    return {KZ_DSP_IPORT_LAB_CLOCK, labclk_index};
}

void VRL_KZ_DSP_PORT_TRANSLATOR::map_chain_ports() {
    // The override adds to the base mapping; without this call the chains mapped there would be
    // lost.
    VRL_DSP_PORT_TRANSLATOR::map_chain_ports();

    // The carry ports stand for whichever of the four chains the mode uses, so their bits are put on all of them.
    // clang-format off
    static constexpr CHAIN CARRY_PINS[] = {
        {KZ_DSP_IPORT_CHAIN1,  KZ_DSP_OPORT_CHAIN1,   1},
        {KZ_DSP_IPORT_CHAIN56, KZ_DSP_OPORT_CHAIN56, 56},
        {DSP_IPORT_CHAIN64,    KZ_DSP_OPORT_CHAIN64, 64},
        {KZ_DSP_IPORT_CHAIN2,  KZ_DSP_OPORT_CHAIN2,   2},
    };
    // clang-format on
    map_chain({DB_IPORT_CIN, DB_OPORT_MAC_COUT, CDB_MAC_CHAIN_WIDTH}, CARRY_PINS);
}
