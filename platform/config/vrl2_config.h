// Second-generation configurations: trees whose nodes hold properties and member atoms, and the database of their
// roots. Only the XML reader fills them; the driver does not use them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/device/dbcm_bundle.h"
#include "platform/runtime/gen_string.h"
#include "platform/runtime/wsym_property_table.h"

class VRL2_CONFIG {
public:
    VRL2_CONFIG(BCM_SYMBOL module_type, BCM_SYMBOL config_type)
        : m_module_type(module_type), m_config_type(config_type) {}
    VRL2_CONFIG(const VRL2_CONFIG&) = delete;
    VRL2_CONFIG& operator=(const VRL2_CONFIG&) = delete;

    BCM_SYMBOL get_module_type() const { return m_module_type; }
    BCM_SYMBOL get_config_type() const { return m_config_type; }
    const std::optional<BCM_HPATH>& get_hpath() const { return m_hpath; }
    void set_hpath(BCM_HPATH hpath) { m_hpath = hpath; }

    WSYM_PROPERTY_TABLE& get_property_table() { return m_properties; }
    const WSYM_PROPERTY_TABLE& get_property_table() const { return m_properties; }

    void add_atom(unsigned id) { m_atom_ids.push_back(id); }
    std::span<const unsigned> get_atom_ids() const { return m_atom_ids; }

    // Becomes the child's parent and owner.
    VRL2_CONFIG* add_child(BCM_SYMBOL config_type, std::unique_ptr<VRL2_CONFIG> child);
    // In the order of their adding.
    std::span<const std::unique_ptr<VRL2_CONFIG>> get_children(BCM_SYMBOL config_type) const;
    // Null for a root.
    const VRL2_CONFIG* get_parent() const { return m_parent; }

private:
    BCM_SYMBOL m_module_type;
    BCM_SYMBOL m_config_type;
    std::optional<BCM_HPATH> m_hpath;
    WSYM_PROPERTY_TABLE m_properties;
    std::vector<unsigned> m_atom_ids;
    const VRL2_CONFIG* m_parent = nullptr;
    std::map<BCM_SYMBOL, std::vector<std::unique_ptr<VRL2_CONFIG>>> m_children;
};

class VRL2_CFG_DB {
public:
    // A name that is used again finds the later configuration. The earlier one lives on for those who hold it.
    VRL2_CONFIG* add_config(BCM_SYMBOL name, std::unique_ptr<VRL2_CONFIG> config);
    // Null for an unknown name.
    const VRL2_CONFIG* find_config(BCM_SYMBOL name) const { return gen_find_or_null(m_configs_by_name, name); }
    size_t get_name_count() const { return m_configs_by_name.size(); }

private:
    std::vector<std::unique_ptr<VRL2_CONFIG>> m_configs;
    std::map<BCM_SYMBOL, VRL2_CONFIG*> m_configs_by_name;
};
