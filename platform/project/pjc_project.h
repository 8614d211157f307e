// The road from the current project to its chip: project, revision, compiler facade, action point, database entries.
// Any link may be missing, and then the step to it gives null.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/catalog/db_enums.h"

class CDB_CHIP_DB_ENTRY;

// The names of the design's levels of hierarchy, from the top.
using HDB_ATOM_HIERARCHY_LIST = std::vector<std::string>;

struct CDB_DB_ENTRIES {
    CDB_CHIP_DB_ENTRY* get_chip_db_entry(int index) const { return index == 0 ? chip.get() : nullptr; }
    const HDB_ATOM_HIERARCHY_LIST* get_hierarchy_entry(int index) const {
        return index == 0 && hierarchy ? &*hierarchy : nullptr;
    }

    std::shared_ptr<CDB_CHIP_DB_ENTRY> chip;
    std::optional<HDB_ATOM_HIERARCHY_LIST> hierarchy;
};

// The instance in the design's hierarchy at which a compilation is rooted.
struct HDB_ACTION_POINT {
    std::string name;
    std::optional<CDB_DB_ENTRIES> db_entries;
};

struct CDB_CMP_ENTRY {
    static const CDB_DB_ENTRIES* get_db_entries(const HDB_ACTION_POINT* action_point) {
        return action_point && action_point->db_entries ? &*action_point->db_entries : nullptr;
    }
};

// The compiler's view of a project's database. It also serves as the project's name manager.
class CMP_FACADE {
public:
    HDB_ACTION_POINT* add_action_point(HDB_ACTION_POINT action_point);
    const HDB_ACTION_POINT* find_action_point(const std::string& name) const;
    const HDB_ACTION_POINT* get_current_action_point() const { return m_current; }
    void set_current_action_point(const HDB_ACTION_POINT* action_point) { m_current = action_point; }

    // The family of the current device.
    DEV_FAMILY_ENUM get_family() const;

private:
    std::vector<std::unique_ptr<HDB_ACTION_POINT>> m_action_points;
    const HDB_ACTION_POINT* m_current = nullptr;
};

struct PJC_REVISION {
    std::string name;
};

struct PJC_PROJECT {
    static std::shared_ptr<PJC_PROJECT> get_current_project();
    static void set_current_project(std::shared_ptr<PJC_PROJECT> project);

    std::shared_ptr<PJC_REVISION> get_active_revision() const { return active_revision; }

    std::string name;
    std::shared_ptr<PJC_REVISION> active_revision;
    std::unique_ptr<CMP_FACADE> facade;
};

std::string dcu_get_project_db_path(const std::string& project_name);
// The facade belongs to the project. Null unless the arguments name the current project and its active revision.
CMP_FACADE* dcu_create_facade(const std::string& project_name, const std::string& db_path,
                              const std::string& revision_name);

class DCU_FACADE_UTIL {
public:
    static const DCU_FACADE_UTIL* get_instance();
    // That of the current project.
    CMP_FACADE* get_facade() const;
};

const CMP_FACADE* hdb_get_current_name_mgr();
