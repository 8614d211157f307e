// Matching stored objects against live ones is not supported for any class of the model.
#include "h/vrl_bcm_netlist_sys.h"

#define DISABLE_MATCHING(T)                                                              \
    bool T::is_auto_match_pdb_xfr(std::add_pointer_t<T>, PDB_MATCH_DATA*) const {        \
        VRL_BCM_FAIL("Auto-generation of " #T "::is_auto_match_pdb_xfr is not enabled"); \
    }

DISABLE_MATCHING(VRL_PORT)
DISABLE_MATCHING(VRL_ATOM_CGA_ENUM_PAIR)
DISABLE_MATCHING(VRL_ATOM_CGA_STATUS)
DISABLE_MATCHING(VRL_MAPPING_DATA)
DISABLE_MATCHING(VRL_ATOM_CONTENT)
DISABLE_MATCHING(VRL_BCM_CONTENT)
DISABLE_MATCHING(VRL_BCM_NETLIST)
