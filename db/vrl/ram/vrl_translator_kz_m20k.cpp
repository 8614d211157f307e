#include "db/vrl/ram/vrl_translator_kz_m20k.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_KZ_M20K::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    VRL_CHECK(!arg_config, "arg_config == NULL");
    const CDB_ATOM_NODE* logical_atom = vrl_get_only_atom(atom_content);

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    CDB_ATOM_NODE* bcm_m20k =
        bcm_content->add_bcm_atom(m_param_translator->convert_logical_atom_to_physical_atom(logical_atom));
    bcm_content->set_mapping_data(m_port_translator->create_mapping_data(logical_atom, bcm_m20k));
    return bcm_content.release();
}
