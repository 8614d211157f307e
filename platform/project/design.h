// A placed design: what the stages before the translation leave behind. It is built first and opened afterwards, so
// that one which turns out to be faulty disturbs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/project/cdb_chip_db_entry.h"

class DESIGN {
public:
    explicit DESIGN(DEV_FAMILY_ENUM family);
    DESIGN(const DESIGN&) = delete;
    DESIGN& operator=(const DESIGN&) = delete;
    ~DESIGN();

    // The type must be a logical primitive, and the id free.
    CDB_ATOM_NODE* add_atom(CDB_ATOM_TYPE type, unsigned id, std::string name);

    template <typename CONFIG>
    CONFIG* add_block(std::unique_ptr<CONFIG> config) {
        return static_cast<CONFIG*>(get_config_db().add_config(std::move(config)));
    }

    // Makes this the current project and its device the current device. The design that was open is closed, and
    // loses its BCM netlist and its block-configuration bundle.
    void open();

    DEV_FAMILY_ENUM get_family() const { return m_chip->get_user_family_enum(); }
    CDB_CHIP_DB_ENTRY& get_chip() const { return *m_chip; }
    CDB_ATOM_NETLIST& get_atom_netlist() const { return *m_chip->get_atom_netlist(); }
    CDB_RE_NETLIST& get_re_netlist() const { return *m_chip->get_re_netlist(); }
    VRL_CONFIG_DB& get_config_db() const { return *m_chip->get_vrl_config_db(); }
    DEV_DEVICE& get_device() const { return *m_device; }
    DYGR_PLACE_INFO& get_place_info() const { return *m_device->get_place_info(); }

    // Ties a chip file to the design that it was saved from.
    uint32_t get_fingerprint() const { return m_fingerprint; }
    void set_fingerprint(uint32_t fingerprint) { m_fingerprint = fingerprint; }

private:
    void close();

    std::shared_ptr<DEV_DEVICE> m_device;
    std::shared_ptr<CDB_CHIP_DB_ENTRY> m_chip;
    uint32_t m_fingerprint = 0;
};
