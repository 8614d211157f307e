#include "db/vrl/generic/vrl_translator_kz_generic.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_KZ_GENERIC::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) {
    VRL_CHECK(!config, "config == NULL");
    VRL_CHECK(atom_content, "atom_content != NULL");

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    if (!atom_content->m_atoms.empty()) {
        bcm_content->set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
    }
    // Physical ports carry their logical atom's id too, so the atoms share one mapping without a clash.
    for (const CDB_ATOM_NODE* atom : atom_content->m_atoms) {
        m_port_util.generate_input_mapping_data(atom, bcm_content->m_mapping_data);
        m_port_util.generate_output_mapping_data(atom, bcm_content->m_mapping_data);
    }
    return bcm_content.release();
}
