// What the LAB translators of the two families have in common.
#pragma once

#include <memory>
#include <string>

#include "db/vrl/common/vrl_translator.h"
#include "platform/config/vrl_config_kz_lab.h"

class VRL_TRANSLATOR_LAB : public VRL_TRANSLATOR {
public:
    void set_debug_mode(bool debug_mode) override { m_debug_mode = debug_mode; }
    [[noreturn]] VRL_MAPPING_DATA* get_mapping_data(const VRL_QUERY* /*query*/) const { VRL_FAIL("unsupported"); }

protected:
    // Stops unless the configuration is a LAB's.
    static VRL_CONFIG_KZ_LAB* get_lab_config(VRL_CONFIG* config);
    static std::unique_ptr<VRL_BCM_CONTENT> make_content_with_mapping_data();
    // For a trace: the ids of the atoms in an ALE's fragments.
    static std::string describe_fragments(const VRL_CONFIG_KZ_LAB* lab_cfg, int ale);

    bool m_debug_mode = false;
};
