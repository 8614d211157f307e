// Makes the typed atom of a KZ LUTRAM and sets its attributes. A block is 32 words deep, or 64 with one slice to an
// ALE.
#pragma once

#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "db/vrl/lutram/vrl_lutram_param_common.h"

class VRL_KZ_LUTRAM_PARAM_TRANSLATOR : public VRL_LUTRAM_PARAM_TRANSLATOR_COMMON {
public:
    std::unique_ptr<CDB_ATOM_NODE> translate(VRL_CONFIG_KZ_LUTRAM* config) override;

private:
    VRL_CONFIG_KZ_LUTRAM* get_lutram_config() const override { return m_lutram_config; }
    bool is_64bit_mode_used() const override { return m_64bit_mode_is_used; }

    void reset();
    void translate_global_defaults();
    void translate_ef_input_sel();
    void translate_lut_modes();
    void translate_lut_masks();
    void translate_register_modes(int slice);
    void translate_register_clock_clear(int slice);
    void translate_leout(int slice);
    void translate_final_settings();

    VRL_CONFIG_KZ_LUTRAM* m_lutram_config = nullptr;
    std::unique_ptr<CDB_ATOM_NODE> m_bcm_lutram;
    VRL_BCM_PARAM_LOCK m_lock{nullptr};
    bool m_64bit_mode_is_used = false;
};
