// Atom netlists as text, for debugging. A file that cannot be written throws MSG_USER_ERROR.
#pragma once

#include <string>

#include "platform/project/cdb_chip_db_entry.h"
#include "platform/project/pjc_project.h"

class CUT_ATOM_DUMPER {
public:
    explicit CUT_ATOM_DUMPER(const CDB_CHIP_DB_ENTRY& chip) : m_family(chip.get_user_family_enum()) {}

    // Every atom with its terminals and its parameters, defaults included.
    void dump_atom_netlist(const std::string& path, const CDB_ATOM_NETLIST& netlist) const;

private:
    DEV_FAMILY_ENUM m_family;
};

// The same text, under a heading that says where in the project the netlist comes from.
void cga_write_atm_file(const std::string& path, const HDB_ATOM_HIERARCHY_LIST& hierarchy, DEV_FAMILY_ENUM family,
                        const HDB_ACTION_POINT& action_point, const CDB_ATOM_NETLIST& netlist);
