// The pins of the KZ DSP block.
#pragma once

#include "db/vrl/dsp/vrl_dsp_port.h"

// The overrides are private, so the class is used through the interface of its base, which asks
// them for the pins of this block.
class VRL_KZ_DSP_PORT_TRANSLATOR : public VRL_DSP_PORT_TRANSLATOR {
private:
    bool is_data_input(const CDB_ATOM_ITERM& iterm) const override;
    VRL_DSP_INPUT_PIN get_data_pin(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) const override;
    VRL_DSP_OUTPUT_PIN get_result_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) const override;
    std::span<const CONTROL_PIN> get_control_pins() const override;
    VRL_DSP_INPUT_PIN get_lab_clock_pin(int labclk_index) const override;
    // Extends the base mapping with the carry ports.
    void map_chain_ports() override;
};
