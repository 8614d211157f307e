/*
 * Keeps the current project of the process and answers the lookups that start from it.
 * s_current_project is the shared state: set_current_project alone replaces it, and the facade
 * getters read it afresh on each call. They hand out raw pointers into the project, which are good
 * only as long as the project lives.
 */
#include "platform/project/pjc_project.h"

#include "platform/device/dev_device.h"

namespace {

std::shared_ptr<PJC_PROJECT> s_current_project;

}  // namespace

// Each action point has its own heap allocation, so the returned pointer survives growth of the
// vector. Adding one does not make it current.
HDB_ACTION_POINT* CMP_FACADE::add_action_point(HDB_ACTION_POINT action_point) {
    return m_action_points.emplace_back(std::make_unique<HDB_ACTION_POINT>(std::move(action_point))).get();
}

// Names are not checked for duplicates when added; the earliest one wins.
const HDB_ACTION_POINT* CMP_FACADE::find_action_point(const std::string& name) const {
    for (const auto& action_point : m_action_points) {
        if (action_point->name == name) {
            return action_point.get();
        }
    }
    return nullptr;
}

DEV_FAMILY_ENUM CMP_FACADE::get_family() const {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    return device ? device->get_basic_info()->get_family_enum() : DEV_FAMILY_INVALID;
}

std::shared_ptr<PJC_PROJECT> PJC_PROJECT::get_current_project() {
    return s_current_project;
}

// Null clears the current project. The former one is destroyed here, with its facade and action
// points, unless someone else still holds a share of it.
void PJC_PROJECT::set_current_project(std::shared_ptr<PJC_PROJECT> project) {
    s_current_project = std::move(project);
}

std::string dcu_get_project_db_path(const std::string& project_name) {
    return project_name + "/db";
}

// Nothing is created: the existing facade is returned when all three names match. For project
// "design" with active revision "top", the arguments must be "design", "design/db" and "top".
CMP_FACADE* dcu_create_facade(const std::string& project_name, const std::string& db_path,
                              const std::string& revision_name) {
    const PJC_PROJECT* project = s_current_project.get();
    const bool is_current = project && project->name == project_name &&
                            db_path == dcu_get_project_db_path(project_name) && project->active_revision &&
                            project->active_revision->name == revision_name;
    return is_current ? project->facade.get() : nullptr;
}

// The instance has no state of its own, so a kept pointer to it still follows a later change of
// project.
const DCU_FACADE_UTIL* DCU_FACADE_UTIL::get_instance() {
    static const DCU_FACADE_UTIL instance;
    return &instance;
}

CMP_FACADE* DCU_FACADE_UTIL::get_facade() const {
    return s_current_project ? s_current_project->facade.get() : nullptr;
}

const CMP_FACADE* hdb_get_current_name_mgr() {
    return DCU_FACADE_UTIL::get_instance()->get_facade();
}
