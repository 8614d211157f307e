#include "db/vrl/ram/vrl_translator_jw_m10k.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_M10K::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    check_atom_content_vrl_config_match(atom_content, arg_config);
    VRL_CONFIG_JW_M10K* m10k_config = arg_config->as_jw_m10k_config();
    VRL_CHECK(m10k_config, "m10k_config != NULL");

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    bcm_content->add_bcm_atom(m_param_translator->convert_config_to_physical_atom(m10k_config));
    return bcm_content.release();
}
