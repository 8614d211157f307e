/*
 * Builds a design's device and chip entry, and publishes them as the process-wide current project
 * and device. Construction touches none of that shared state; open sets it and close takes it down
 * again. s_open_design records which design holds it, so there is at most one at a time.
 */
#include "platform/project/design.h"

#include "platform/catalog/catalog.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/project/pjc_project.h"

namespace {

constexpr const char* PROJECT_NAME = "design";
constexpr const char* REVISION_NAME = "top";

// Not owned. The destructor closes an open design, so this cannot outlive what it points to.
DESIGN* s_open_design = nullptr;

}  // namespace

DESIGN::DESIGN(DEV_FAMILY_ENUM family)
    : m_device(std::make_shared<DEV_DEVICE>(dev_get_part_of_family(family))),
      m_chip(std::make_shared<CDB_CHIP_DB_ENTRY>(dev_get_part_of_family(family))) {
    // The reference getters of DESIGN dereference these three without a check, so they must exist
    // from the start. The BCM netlist stays null until it is set.
    m_chip->set_atom_netlist(std::make_unique<CDB_ATOM_NETLIST>());
    m_chip->set_re_netlist(std::make_unique<CDB_RE_NETLIST>());
    m_chip->set_vrl_config_db(std::make_unique<VRL_CONFIG_DB>());
}

DESIGN::~DESIGN() {
    // A design that was never opened, or that another has displaced, must not tear down the state
    // of the one now open.
    if (s_open_design == this) {
        close();
    }
}

CDB_ATOM_NODE* DESIGN::add_atom(CDB_ATOM_TYPE type, unsigned id, std::string name) {
    const CDB_ATOM_TYPE_INFO* info = CATALOG::get().find_atom_type(type);
    PLATFORM_ASSERT(info && !info->is_physical() && id < CDB_FIRST_PHYSICAL_ID);
    return get_atom_netlist().add_node(std::make_unique<CDB_ATOM_NODE>(*info, id, std::move(name)));
}

void DESIGN::open() {
    // This also holds for reopening the same design, which thereby loses its own BCM netlist.
    if (s_open_design) {
        s_open_design->close();
    }
    auto project = std::make_shared<PJC_PROJECT>();
    project->name = PROJECT_NAME;
    project->active_revision = std::make_shared<PJC_REVISION>(PJC_REVISION{REVISION_NAME});
    project->facade = std::make_unique<CMP_FACADE>();
    // The entries share m_chip instead of copying it, so whatever is added to the design after
    // opening is visible through the project too.
    project->facade->set_current_action_point(project->facade->add_action_point(
        {REVISION_NAME, CDB_DB_ENTRIES{m_chip, HDB_ATOM_HIERARCHY_LIST{REVISION_NAME}}}));

    PJC_PROJECT::set_current_project(std::move(project));
    DMGR_UTILITY::set_current_device(m_device);
    s_open_design = this;
}

void DESIGN::close() {
    m_chip->set_bcm_netlist(nullptr);  // first, since its destructor writes the bundle out
    DBCM_BUNDLE_SINGLETON::destroy_instance();
    DBCM_DB_MANAGER::get_or_create_instance()->clear();
    PJC_PROJECT::set_current_project(nullptr);
    DMGR_UTILITY::set_current_device(nullptr);
    s_open_design = nullptr;
}
