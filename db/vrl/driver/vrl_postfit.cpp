#include "db/vrl/driver/vrl_postfit.h"

#include <cinttypes>

#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/driver/vrl_db_util.h"
#include "h/vrl_switch_sys.h"
#include "platform/project/cut_atom_dumper.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/gen_profile.h"

namespace {

// Measuring walks the heap, and only a debug message reads the figure.
int64_t measure_memory() {
    return vrl_is_debug_on() ? MEM_MANAGER::current_total_memory() : 0;
}

}  // namespace

void VRL_POSTFIT::make_vrl_bcm_netlist(bool regenerate) {
    if (cfg_is_on(VRL_SWITCH_BUILD_NETLIST, true)) {
        build(regenerate);
    }
    if (cfg_is_on(VRL_SWITCH_DUMP_PHYSICAL_ATOMS, false)) {
        dump_bcm_atoms();
    }
    if (cfg_is_on(VRL_SWITCH_DUMP_LOGICAL_ATOMS, false)) {
        dump_logical_atoms();
    }
}

void VRL_POSTFIT::build(bool regenerate) const {
    const GEN_PROFILER profiler("VRL", "make_vrl_bcm_netlist");
    const int64_t memory_before = measure_memory();
    vrl_debug_message("Creating BCM netlist...");

    VRL_DB_UTIL db_util(m_chip, regenerate);
    VRL_CHECK(db_util.generate_bcm_netlist(), "ok");
    VRL_CHECK(m_chip->get_bcm_netlist(), "bcm_netlist");

    vrl_debug_message("make_vrl_bcm_netlist: BCM netlist requires %" PRId64 " bytes", measure_memory() - memory_before);
}

void VRL_POSTFIT::dump_bcm_atoms() const {
    VRL_ASSERT(m_chip);
    VRL_BCM_NETLIST* bcm_netlist = m_chip->get_bcm_netlist();
    if (!bcm_netlist) {
        return;
    }
    CDB_ATOM_NETLIST bcm_atoms;
    for (const VRL_BCM_CONTENT* content : *bcm_netlist->get_bcm_info()) {
        if (!content) {
            continue;
        }
        for (CDB_ATOM_NODE* bcm_node : content->m_bcms) {
            VRL_ASSERT(bcm_node);
            bcm_atoms.borrow_node(bcm_node);
        }
    }
    CUT_ATOM_DUMPER(*m_chip).dump_atom_netlist("fkz_vrl_bcm_netlist.dump", bcm_atoms);
}

void VRL_POSTFIT::dump_logical_atoms() const {
    static int dump_count = 0;

    VRL_ASSERT(m_chip);
    const CMP_FACADE* nm = hdb_get_current_name_mgr();
    VRL_ASSERT(nm);
    const HDB_ACTION_POINT* cap = nm->get_current_action_point();
    VRL_ASSERT(cap);
    const CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(cap);
    VRL_CHECK(db_entries, "db_entries!=0");
    const HDB_ATOM_HIERARCHY_LIST* hierarchy = db_entries->get_hierarchy_entry(0);
    VRL_CHECK(hierarchy, "h_db_entry!=0");
    const CDB_ATOM_NETLIST* atom_netlist = m_chip->get_atom_netlist();
    VRL_ASSERT(atom_netlist);

    cga_write_atm_file(fmt::format("vrl_bcm_netlist_{}.atm", dump_count++), *hierarchy, m_chip->get_user_family_enum(),
                       *cap, *atom_netlist);
}
