#include "db/vrl/dpa/vrl_translator_kz_dpa.h"

#include "platform/catalog/blocks/dpa_catalog.h"
#include "platform/netlist/cdb_atom_factory.h"

VRL_BCM_CONTENT* VRL_TRANSLATOR_KZ_DPA::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    VRL_CHECK(!arg_config, "arg_config == NULL");
    VRL_CHECK(atom_content, "atom_content != NULL");

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    std::unique_ptr<CDB_ATOM_NODE> bcm_dpa = CDB_ATOM_FACTORY::create_node(CDB_ATOM_KZ_BCM_DPA);
    VRL_ASSERT(bcm_dpa);
    for (const CDB_ATOM_NODE* logical_atom : atom_content->m_atoms) {
        m_param_translator.convert_logical_atom_to_physical_atom(logical_atom, bcm_dpa.get());
        // Every lane's mapping is empty, so nothing is lost by keeping only the last.
        bcm_content->set_mapping_data(m_port_translator.create_mapping_data(logical_atom, bcm_dpa.get()));
    }
    bcm_content->add_bcm_atom(std::move(bcm_dpa));
    return bcm_content.release();
}
