/*
 * Looks up the current device and family for the translators and checks the atoms they are given,
 * stopping at the first thing that does not hold.
 */
#include "db/vrl/common/vrl_translator.h"

#include "platform/device/dev_device.h"

const DEV_DEVICE* vrl_get_current_device() {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    VRL_CHECK(device, "device != NULL");
    return device;
}

DEV_FAMILY_ENUM vrl_get_current_family() {
    const DEV_BASIC_INFO* info = vrl_get_current_device()->get_basic_info();
    VRL_CHECK(info, "info != NULL");
    return info->get_family_enum();
}

void check_atom_content_vrl_config_match(const VRL_ATOM_CONTENT* atom_content, const VRL_CONFIG* arg_config) {
    VRL_CHECK(arg_config, "arg_config != NULL");
    VRL_CHECK(atom_content, "atom_content != NULL");
    // The configuration lists its atoms into a content of its own, so that both sides can be
    // compared as sorted ids. Atoms 1, 2 match 2, 1, while 1, 3 have the right count but stop at
    // the second check.
    VRL_ATOM_CONTENT config_content;
    arg_config->fill_atom_content(&config_content);
    VRL_CHECK(atom_content->m_atoms.size() == config_content.m_atoms.size(),
              "content_atoms.size() == config_atoms.size()");
    VRL_CHECK(config_content.get_sorted_ids() == atom_content->get_sorted_ids(),
              "config_atom_id_vector[i] == content_atom_id_vector[i]");
}

CDB_ATOM_NODE* vrl_get_only_atom(const VRL_ATOM_CONTENT* atom_content) {
    VRL_CHECK(atom_content, "atom_content != NULL");
    VRL_ASSERT(atom_content->m_atoms.size() == 1);
    return atom_content->m_atoms.front();
}
