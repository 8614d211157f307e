#include "db/vrl/driver/vrl_db_util.h"

#include "db/vrl/driver/vrl_device_intent.h"
#include "db/vrl/driver/vrl_translator_factory.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/project/cdb_chip_db_entry.h"
#include "platform/runtime/gen_profile.h"

namespace {

// Marks an atom that is translated, or whose block has been tried in this build.
constexpr unsigned COVERED = 16;

// A translator that fails is run again so that it explains itself.
std::unique_ptr<VRL_BCM_CONTENT> convert(VRL_TRANSLATOR& translator, VRL_ATOM_CONTENT* content, VRL_CONFIG* config) {
    std::unique_ptr<VRL_BCM_CONTENT> bcm_content(translator.convert(content, config));
    if (!bcm_content) {
        translator.set_debug_mode(true);
        bcm_content.reset(translator.convert(content, config));
    }
    VRL_ASSERT(bcm_content);
    return bcm_content;
}

}  // namespace

class VRL_DB_UTIL_IMPL {
public:
    VRL_DB_UTIL_IMPL(CDB_CHIP_DB_ENTRY* chip, bool regenerate) : m_chip(chip), m_regenerate(regenerate) {
        VRL_ASSERT(m_chip);
    }

    bool generate_bcm_netlist();
    VRL_BCM_CONTENT* get_bcm(int atom_id) const;

private:
    void reset_covered_marks(const CDB_ATOM_NETLIST& atom_netlist, const VRL_BCM_NETLIST& bcm_netlist) const;
    VRL_BCM_CONTENT* translate_atom(CDB_ATOM_NODE* node);
    void cover_and_detach(const VRL_ATOM_CONTENT& content, VRL_BCM_NETLIST& bcm_netlist);
    void populate_unused_bcm_instances() const;

    CDB_CHIP_DB_ENTRY* m_chip;
    bool m_regenerate;
    bool m_has_detached = false;
};

bool VRL_DB_UTIL_IMPL::generate_bcm_netlist() {
    const GEN_PROFILER profiler("VRL", "Generate BCM Netlist");
    const CDB_ATOM_NETLIST* atom_netlist = m_chip->get_atom_netlist();
    VRL_ASSERT(atom_netlist);
    VRL_CONFIG_DB* config_db = m_chip->get_vrl_config_db();
    VRL_ASSERT(config_db);
    config_db->synch_database_to_atom_netlist(atom_netlist);

    if (!m_chip->get_bcm_netlist()) {
        m_chip->set_bcm_netlist(std::make_unique<VRL_BCM_NETLIST>());
    }
    VRL_BCM_NETLIST& bcm_netlist = *m_chip->get_bcm_netlist();

    reset_covered_marks(*atom_netlist, bcm_netlist);
    m_has_detached = false;
    for (CDB_ATOM_NODE* node : atom_netlist->get_node_list()) {
        if (node) {
            translate_atom(node);
        }
    }
    populate_unused_bcm_instances();

    if (m_regenerate || m_has_detached) {
        bcm_netlist.rebuild_atom_id_lookup();
    }
    return true;
}

VRL_BCM_CONTENT* VRL_DB_UTIL_IMPL::get_bcm(int atom_id) const {
    const VRL_BCM_NETLIST* bcm_netlist = m_chip->get_bcm_netlist();
    return bcm_netlist ? bcm_netlist->get_bcm(atom_id) : nullptr;
}

void VRL_DB_UTIL_IMPL::reset_covered_marks(const CDB_ATOM_NETLIST& atom_netlist,
                                           const VRL_BCM_NETLIST& bcm_netlist) const {
    for (CDB_ATOM_NODE* node : atom_netlist.get_node_list()) {
        if (!node) {
            continue;
        }
        node->clear_flags(COVERED);
        if (!m_regenerate && bcm_netlist.get_index(node->get_id()) != VRL_BCM_NETLIST::NOT_INDEXED) {
            node->set_flags(COVERED);
        }
    }
}

// Translates the atom's whole block. Null where there is nothing to do, or nothing that can be done.
VRL_BCM_CONTENT* VRL_DB_UTIL_IMPL::translate_atom(CDB_ATOM_NODE* node) {
    if (node->test_flags(COVERED)) {
        return nullptr;
    }
    VRL_CONFIG* config = m_chip->get_vrl_config_db()->lookup_config(node);
    if (!config) {
        return nullptr;
    }
    auto content = std::make_unique<VRL_ATOM_CONTENT>();
    if (!config->fill_atom_content(content.get())) {
        return nullptr;
    }
    config->after_fill_atom_content();

    VRL_BCM_NETLIST& bcm_netlist = *m_chip->get_bcm_netlist();
    cover_and_detach(*content, bcm_netlist);
    if (VRL_CONFIG_JW_IOREGDQS* ioregdqs_config = config->as_jw_ioregdqs_config()) {
        ioregdqs_config->set_dbcm_bundle(DBCM_BUNDLE_SINGLETON::get_bundle());
    }

    const std::unique_ptr<VRL_TRANSLATOR> translator(VRL_TRANSLATOR_FACTORY::get_translator(content.get(), config));
    if (!translator) {
        return nullptr;
    }
    const VRL_CONFIG_KIND kind = config->get_config_kind();
    auto converted = convert(*translator, content.get(), kind == VRL_CONFIG_KIND_NONE ? nullptr : config);
    VRL_BCM_CONTENT* bcm_content = converted.get();
    bcm_netlist.cache_logical_to_physical_translation(content.release(), converted.release());

    if (kind == VRL_CONFIG_KIND_LABSTYLE) {
        copy_intent_to_device(*node, *bcm_content);
    }
    return bcm_content;
}

// An incremental build detaches too: a new atom can join a block whose other atoms are indexed.
void VRL_DB_UTIL_IMPL::cover_and_detach(const VRL_ATOM_CONTENT& content, VRL_BCM_NETLIST& bcm_netlist) {
    for (CDB_ATOM_NODE* atom : content.m_atoms) {
        atom->set_flags(COVERED);
        if (bcm_netlist.get_index(atom->get_id()) != VRL_BCM_NETLIST::NOT_INDEXED) {
            bcm_netlist.detach_cdb_atom_node(atom, false);
            m_has_detached = true;
        }
    }
}

// Unused instances keep their defaults, so all there is to do is to see that the model is whole.
void VRL_DB_UTIL_IMPL::populate_unused_bcm_instances() const {
    const GEN_PROFILER profiler("VRL", "Populate unused BCM instances");
    if (const DBCM_BUNDLE* bundle = DBCM_BUNDLE_SINGLETON::get_bundle()) {
        VRL_CHECK(bundle->get_chip(), "chip != NULL");
        VRL_CHECK(bundle->get_device(), "device != NULL");
    }
}

VRL_DB_UTIL::VRL_DB_UTIL(CDB_CHIP_DB_ENTRY* chip, bool regenerate)
    : m_impl(std::make_unique<VRL_DB_UTIL_IMPL>(chip, regenerate)) {}

VRL_DB_UTIL::~VRL_DB_UTIL() = default;

bool VRL_DB_UTIL::generate_bcm_netlist() {
    return m_impl->generate_bcm_netlist();
}

VRL_BCM_CONTENT* VRL_DB_UTIL::get_bcm(int atom_id) const {
    return m_impl->get_bcm(atom_id);
}
