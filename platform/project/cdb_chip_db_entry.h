// Everything that the compiler's database holds about one placed chip.
#pragma once

#include <memory>

#include "h/vrl_bcm_netlist_sys.h"
#include "platform/config/vrl_config_db.h"
#include "platform/device/dev_device.h"
#include "platform/netlist/cdb_atom_netlist.h"
#include "platform/netlist/cdb_re_netlist.h"

// The earlier stages of the compiler fill the entry one by one, so each getter may give null.
class CDB_CHIP_DB_ENTRY : public std::enable_shared_from_this<CDB_CHIP_DB_ENTRY> {
public:
    explicit CDB_CHIP_DB_ENTRY(DEV_PART_ENUM part) : m_part(part) {}

    DEV_PART_ENUM get_part_enum() const { return m_part; }
    // The family is looked up from the part on every call, not stored, so the two cannot disagree.
    DEV_FAMILY_ENUM get_user_family_enum() const { return DEV_BASIC_INFO(m_part).get_family_enum(); }

    // These pointers are borrowed: the entry keeps ownership, and a pointer dangles once the
    // matching setter replaces the object or the entry itself goes.
    CDB_ATOM_NETLIST* get_atom_netlist() const { return m_atom_netlist.get(); }
    CDB_RE_NETLIST* get_re_netlist() const { return m_re_netlist.get(); }
    VRL_CONFIG_DB* get_vrl_config_db() const { return m_config_db.get(); }
    VRL_BCM_NETLIST* get_bcm_netlist() const { return m_bcm_netlist.get(); }

    void set_atom_netlist(std::unique_ptr<CDB_ATOM_NETLIST> netlist) { m_atom_netlist = std::move(netlist); }
    void set_re_netlist(std::unique_ptr<CDB_RE_NETLIST> netlist) { m_re_netlist = std::move(netlist); }
    void set_vrl_config_db(std::unique_ptr<VRL_CONFIG_DB> config_db) { m_config_db = std::move(config_db); }
    // Null drops the netlist. The move assignment stores the new pointer before it deletes the old
    // object, so get_bcm_netlist already gives the new value while the old netlist's destructor
    // runs.
    void set_bcm_netlist(std::unique_ptr<VRL_BCM_NETLIST> netlist) { m_bcm_netlist = std::move(netlist); }

private:
    DEV_PART_ENUM m_part;
    // Members are destroyed from the last one up, so the BCM netlist goes while the configuration
    // database and the other two netlists still exist.
    std::unique_ptr<CDB_ATOM_NETLIST> m_atom_netlist;
    std::unique_ptr<CDB_RE_NETLIST> m_re_netlist;
    std::unique_ptr<VRL_CONFIG_DB> m_config_db;
    std::unique_ptr<VRL_BCM_NETLIST> m_bcm_netlist;
};
