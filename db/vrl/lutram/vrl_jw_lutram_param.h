// Makes the generic MLAB atom of a JW LUTRAM and sets its parameters. JW memories are 32 words deep.
#pragma once

#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "db/vrl/lutram/vrl_lutram_param_common.h"

class VRL_JW_LUTRAM_PARAM_TRANSLATOR : public VRL_LUTRAM_PARAM_TRANSLATOR_COMMON {
public:
    std::unique_ptr<CDB_ATOM_NODE> translate(VRL_CONFIG_KZ_LUTRAM* config) override;

private:
    VRL_CONFIG_KZ_LUTRAM* get_lutram_config() const override { return m_lutram_config; }
    bool is_64bit_mode_used() const override { return false; }

    void reset();
    void translate_global_defaults();
    void translate_ef_input_sel();
    void translate_lutram_mode();
    void translate_lut_mode(int ale, bool is_rom);
    void translate_lut_masks();
    void translate_register_modes(int slice);
    void translate_register_clock_clear(int slice);
    void translate_leout(int slice);
    void translate_write_pulse_width();

    // The other mode of an ALE is T0_B1.
    bool is_t1_b0(int ale) const;

    VRL_CONFIG_KZ_LUTRAM* m_lutram_config = nullptr;
    std::unique_ptr<CDB_ATOM_GENERIC> m_bcm_lutram;
    VRL_STRING_BCM_PARAM_LOCK m_lock{nullptr};
};
