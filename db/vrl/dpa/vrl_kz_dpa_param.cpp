#include "db/vrl/dpa/vrl_kz_dpa_param.h"

#include "h/vrl_assert_sys.h"

CGA_INTERFACE* VRL_KZ_DPA_PARAM_TRANSLATOR::m_cga_interface = nullptr;

VRL_KZ_DPA_PARAM_TRANSLATOR::VRL_KZ_DPA_PARAM_TRANSLATOR() {
    if (!m_cga_interface) {
        m_cga_interface = cga_current_interface();
    }
}

VRL_KZ_DPA_PARAM_TRANSLATOR::~VRL_KZ_DPA_PARAM_TRANSLATOR() {
    m_cga_interface = nullptr;
}

void VRL_KZ_DPA_PARAM_TRANSLATOR::convert_logical_atom_to_physical_atom(const CDB_ATOM_NODE* logical_atom,
                                                                        CDB_ATOM_NODE* bcm_atom) const {
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(bcm_atom);
}
