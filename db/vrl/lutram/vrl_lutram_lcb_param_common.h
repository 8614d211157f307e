// The LAB control block (LCB) of a LUTRAM. This class decides which line and polarity each LAB clock, clock enable
// and clear takes; a family's subclass turns the decisions into its own attributes. The LCB serves the whole block,
// so the setters lock what they write and all slices must agree.
#pragma once

#include "platform/config/vrl_config_kz_lutram.h"

class VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON {
public:
    virtual ~VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON() = default;

    // The slice must hold an atom.
    void translate(int slice);

protected:
    // The line that a LAB clock takes when nothing else is asked of it.
    virtual LCB_PORT_TYPE get_default_lcb_port_type() const = 0;
    virtual VRL_CONFIG_KZ_LUTRAM* get_lutram_config() const = 0;
    virtual bool is_read_only() const;
    // Whether the family uses LAB clock 1, whose enable is ena2, and whether that enable may be anything but idle.
    virtual bool is_ena2_translated() const = 0;
    virtual bool is_ena2_signal_allowed() const = 0;

    virtual void set_clkena_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type, bool enabled, bool inverted) = 0;
    virtual void set_smxclk_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type, bool inverted, bool lock) = 0;
    virtual void set_clear_parameters(bool inverted, LCB_PORT_TYPE lcb_port_type) = 0;

    // Each clock enable is wired to one line.
    static void check_clkena_line(LCB_PORT_TYPE lcb_port_type, LCB_PORT_TYPE valid_port_type);

private:
    void translate_lab_clocks(int slice);
    void translate_lab_clock_enables(int slice);
    void translate_lab_clear(int slice);

    const CDB_ATOM_NODE* get_atom(int slice) const;
    LCB_PORT_TYPE get_line(int slice, DB_INPUT_PORT_TYPE port) const;
};
