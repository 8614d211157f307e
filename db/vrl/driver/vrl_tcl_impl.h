// The state of the Tcl package: what `initialize` found in the active project. It owns none of it.
#pragma once

#include <memory>

#include "platform/project/cdb_chip_db_entry.h"
#include "platform/project/pjc_project.h"

class VRL_TCL_IMPL {
public:
    static VRL_TCL_IMPL& get();

    // Names what is missing to the command framework. What was found before it stays.
    bool initialize();
    // Null before the first initialize, and once that project's chip is gone.
    CDB_CHIP_DB_ENTRY* get_chip() const { return m_chip.lock().get(); }

private:
    const CDB_DB_ENTRIES* find_db_entries();
    bool take_chip(CDB_CHIP_DB_ENTRY* chip);

    CMP_FACADE* m_facade = nullptr;
    std::weak_ptr<CDB_CHIP_DB_ENTRY> m_chip;
    CDB_ATOM_NETLIST* m_atom_netlist = nullptr;
    CDB_RE_NETLIST* m_re_netlist = nullptr;
    VRL_CONFIG_DB* m_config_db = nullptr;
};
