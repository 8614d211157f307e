#include "db/vrl/driver/vrl_tcl_impl.h"

#include "db/vrl/common/vrl_translator.h"
#include "platform/tcl/ztcl.h"

namespace {

bool found(const void* item, const char* complaint) {
    if (!item) {
        ztcl_error_msg("%s", complaint);
    }
    return item != nullptr;
}

bool prepare_device(DEV_PART_ENUM part) {
    if (!DMGR_UTILITY::create_device(part)) {
        ztcl_error_msg("Could not create device %s", dstr_get_debug_string(part).c_str());
        return false;
    }
    const DEV_DEVICE* device = vrl_get_current_device();
    const DYGR_PLACE_INFO* place_info = device->get_place_info();
    return place_info->is_ready(DYGR_PLACE_DATA_NAMES) && place_info->is_ready(DYGR_PLACE_DATA_HIERARCHY) &&
           place_info->is_ready(DYGR_PLACE_DATA_BLOCKS);
}

}  // namespace

VRL_TCL_IMPL& VRL_TCL_IMPL::get() {
    static VRL_TCL_IMPL impl;
    return impl;
}

bool VRL_TCL_IMPL::initialize() {
    const CDB_DB_ENTRIES* db_entries = find_db_entries();
    return db_entries && take_chip(db_entries->get_chip_db_entry(0)) && prepare_device(get_chip()->get_part_enum());
}

const CDB_DB_ENTRIES* VRL_TCL_IMPL::find_db_entries() {
    const std::shared_ptr<PJC_PROJECT> project = PJC_PROJECT::get_current_project();
    if (!found(project.get(), "Could not get active project")) {
        return nullptr;
    }
    const std::shared_ptr<PJC_REVISION> revision = project->get_active_revision();
    if (!found(revision.get(), "Could not get active project revision")) {
        return nullptr;
    }
    m_facade = dcu_create_facade(project->name, dcu_get_project_db_path(project->name), revision->name);
    if (!found(m_facade, "Could not create compiler facade")) {
        return nullptr;
    }
    const HDB_ACTION_POINT* action_point = m_facade->find_action_point(revision->name);
    if (!found(action_point, "Could not get active project compiler action point")) {
        return nullptr;
    }
    m_facade->set_current_action_point(action_point);
    const CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(action_point);
    return found(db_entries, "Could not get database entries") ? db_entries : nullptr;
}

bool VRL_TCL_IMPL::take_chip(CDB_CHIP_DB_ENTRY* chip) {
    m_chip = chip ? chip->shared_from_this() : nullptr;
    return found(chip, "Could not get database entry") &&
           found(m_atom_netlist = chip->get_atom_netlist(), "Could not get atom netlist") &&
           found(m_re_netlist = chip->get_re_netlist(), "Could not get routing netlist") &&
           found(m_config_db = chip->get_vrl_config_db(), "Could not get logical-to-physical configuration database");
}
