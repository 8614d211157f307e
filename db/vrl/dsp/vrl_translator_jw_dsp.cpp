/*
 * Converts the one logical atom of a JW DSP block in two steps, parameters first and ports second,
 * and hands the content to the caller as a raw pointer.
 */
#include "db/vrl/dsp/vrl_translator_jw_dsp.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_JW_DSP::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* /*config*/) {
    const CDB_ATOM_NODE* logical = vrl_get_only_atom(atom_content);
    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    const CDB_ATOM_NODE* physical = bcm_content->add_bcm_atom(
        m_param_translator.convert_logical_atom_to_physical_atom(logical, &bcm_content->m_attribute_was_set_by_vrl));
    // Needs both atoms, so the physical one must exist first.
    bcm_content->set_mapping_data(m_port_translator.create_mapping_data(logical, physical));
    return bcm_content.release();
}

VRL_MAPPING_DATA* VRL_TRANSLATOR_JW_DSP::get_mapping_data(const VRL_QUERY* /*query*/) const {
    VRL_FAIL("VRL_TRANSLATOR_JW_DSP::get_mapping_data is not supported");
}
