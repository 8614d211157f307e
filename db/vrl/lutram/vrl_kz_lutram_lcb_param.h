// The clock, enable and clear attributes of a KZ LUTRAM, written by id on its typed atom.
#pragma once

#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "db/vrl/lutram/vrl_lutram_lcb_param_common.h"

// Both pointers are borrowed and must outlive this object. The lock is the one that the block's
// parameter translator uses for its own attributes, so a lock set by either holds for both.
class VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR : public VRL_LUTRAM_LCB_PARAM_TRANSLATOR_COMMON {
public:
    VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR(VRL_CONFIG_KZ_LUTRAM* lutram_config, VRL_BCM_PARAM_LOCK* param_lock)
        : m_lutram_config(lutram_config), m_param_lock(param_lock) {}

private:
    LCB_PORT_TYPE get_default_lcb_port_type() const override { return LCB_LSIMA; }
    VRL_CONFIG_KZ_LUTRAM* get_lutram_config() const override { return m_lutram_config; }
    bool is_ena2_translated() const override { return true; }
    // LAB clock 1 is still set up, on the write line with opposite polarity, but an atom whose
    // ena2 is not idle fails the base's check.
    bool is_ena2_signal_allowed() const override { return false; }

    void set_clkena_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type, bool enabled, bool inverted) override;
    void set_smxclk_parameters(int lab_clk_index, LCB_PORT_TYPE lcb_port_type, bool inverted, bool lock) override;
    void set_clear_parameters(bool inverted, LCB_PORT_TYPE lcb_port_type) override;

    VRL_CONFIG_KZ_LUTRAM* m_lutram_config;
    VRL_BCM_PARAM_LOCK* m_param_lock;
};
