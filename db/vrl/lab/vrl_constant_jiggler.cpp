#include "db/vrl/lab/vrl_constant_jiggler.h"

#include <cstring>

#include "db/vrl/common/vrl_translator.h"

namespace {

LCB_PORT_TYPE get_floating_input(std::string_view name) {
    for (const LCB_PORT_TYPE input : {LCB_LABCLKA, LCB_LABCLKB, LCB_LABCLKC, LCB_LABCLKD, LCB_LSIMC, LCB_LSIMD}) {
        if (LCB_PORT_NAMES[input].name == name) {
            return input;
        }
    }
    VRL_FAIL("unsupported input");
}

DYN_ENUM get_desired_value(const VRL_CONSTANT_JIGGLER_ATTRIB_VALUE_PAIR& pair) {
    const DYN_ENUM desired_attribute_val = pair.m_value.resolve();
    VRL_ASSERT(desired_attribute_val.is_valid());
    return desired_attribute_val;
}

}  // namespace

bool VRL_CONSTANT_JIGGLER_UTILITY::route_functional_constant_signals_for_atom(CDB_ATOM_GENERIC* bcm,
                                                                              VRL_BCM_CONTENT* bcm_content,
                                                                              const VRL_CONFIG_KZ_LAB_LCB* lcb_config,
                                                                              const CDB_ATOM_NODE* atom,
                                                                              int subloc) const {
    const auto route = [&](DB_INPUT_PORT_TYPE port) {
        return route_constant_signals_for_port(bcm, bcm_content, lcb_config, atom, subloc, port);
    };
    return !atom->is_ff() || (route(DB_IPORT_CLK) && route(DB_IPORT_ENA) && route(DB_IPORT_ACLR));
}

bool VRL_CONSTANT_JIGGLER_UTILITY::route_constant_signals_for_port(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                                                                   const VRL_CONFIG_KZ_LAB_LCB* lcb_config,
                                                                   const CDB_ATOM_NODE* atom, int subloc,
                                                                   DB_INPUT_PORT_TYPE port) const {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    VRL_CONSTANT_KIND kind = VRL_CONSTANT_UNCONNECTED;
    if (iterm && iterm->is_vcc_or_gnd()) {
        kind = iterm->is_vcc() ? VRL_CONSTANT_VCC : VRL_CONSTANT_GND;
    } else if (cdb_is_driven(iterm)) {
        return true;
    }
    return route_constant_signal(bcm, bcm_content, lcb_config, subloc, port, kind);
}

bool VRL_CONSTANT_JIGGLER_UTILITY::route_constant_signal(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                                                         const VRL_CONFIG_KZ_LAB_LCB* lcb_config, int subloc,
                                                         DB_INPUT_PORT_TYPE port, VRL_CONSTANT_KIND kind) const {
    const TARGET target{bcm, bcm_content, lcb_config, subloc / m_table->m_sublocs_per_alm};
    const int position = subloc % m_table->m_sublocs_per_alm;
    m_trace("Need to route a constant signal subloc ", subloc, " input port ", +port, "\n");

    for (int index = 0; index < m_table->m_num_entries; ++index) {
        m_trace("Testing ", index, "\n");
        const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE_ENTRY& entry = m_table->m_entries[index];
        if (entry.m_subloc_in_alm != position || entry.m_input_port != port || (entry.m_constant_mask & kind) == 0) {
            continue;
        }
        const auto scope = m_trace.open_scope();
        m_trace("Index ", index, " is a possible match\n");
        for (const PATH* path = entry.m_paths; path->m_pairs[0].m_attribute.get_text(); ++path) {
            if (test_constant_signal_path(*path, target)) {
                commit_constant_signal_path(*path, target);
                return true;
            }
        }
    }
    return false;
}

bool VRL_CONSTANT_JIGGLER_UTILITY::test_constant_signal_path(const PATH& path, const TARGET& target) const {
    return constant_signal_path_check_or_set(path, target, false);
}

void VRL_CONSTANT_JIGGLER_UTILITY::commit_constant_signal_path(const PATH& path, const TARGET& target) const {
    VRL_CHECK(constant_signal_path_check_or_set(path, target, true),
              "constant_signal_path_check_or_set( entry, bcm, bcm_content, lcb_config, alm_index, true )");
}

bool VRL_CONSTANT_JIGGLER_UTILITY::constant_signal_path_check_or_set(const PATH& path, const TARGET& target,
                                                                     bool set) const {
    for (const PAIR& pair : path.m_pairs) {
        const char* attribute = pair.m_attribute.get_text();
        const char* value = pair.m_value.get_text();
        if (!attribute) {
            return true;
        }
        VRL_CHECK(value, "pair_to_test.m_value != NULL");
        m_trace("Check ", attribute, " -> ", value, "\n");
        const bool passed = std::strcmp(attribute, "floating_input") == 0 ? check_floating_input(value, target)
                                                                          : check_or_set_attribute(pair, target, set);
        if (!passed) {
            return false;
        }
    }
    m_trace("PASS!\n");
    return true;
}

bool VRL_CONSTANT_JIGGLER_UTILITY::check_floating_input(const char* input_name, const TARGET& target) const {
    const bool is_used = target.lcb_config->is_lab_input_used(get_floating_input(input_name));
    if (is_used) {
        m_trace("input ", input_name, " has a routed signal and cannot be used for a constant tie off\n");
    }
    return !is_used;
}

// An attribute that the translation has not set is free, whatever its default.
bool VRL_CONSTANT_JIGGLER_UTILITY::check_or_set_attribute(const PAIR& pair, const TARGET& target, bool set) const {
    if (m_trace.is_on()) {
        m_trace("renamed attribute is ", do_variable_substitution(pair.m_attribute.get_text(), target.alm_index), "\n");
    }
    const DYN_ENUM attribute = pair.m_attribute.resolve(target.alm_index);
    VRL_ASSERT(attribute.is_valid());
    CDB_ATOM_GENERIC* bcm = target.bcm;
    VRL_SET_BY_VRL_TABLE& record = target.bcm_content->m_attribute_was_set_by_vrl;

    if (record.contains(VRL_ATOM_CGA_ENUM_PAIR(bcm->get_id(), attribute.get_value()))) {
        DYN_ENUM attribute_val;
        VRL_CHECK(bcm->get_enum_data(attribute, &attribute_val), "bcm->get_enum_data( attribute, &attribute_val )");
        VRL_ASSERT(attribute_val.is_valid());
        if (attribute_val == get_desired_value(pair)) {
            m_trace("attribute was set, but value is desired value\n");
            return true;
        }
        VRL_ASSERT(!set);
        m_trace("attribute was set, failing\n");
        return false;
    }
    if (set) {
        m_trace("attribute is dont care\n");
        VRL_CHECK(bcm->set_enum_data(attribute, get_desired_value(pair)),
                  "bcm->set_enum_data( attribute, desired_attribute_val )");
        vrl_mark_attribute_set_by_vrl(bcm, &record, CGA_ENUM_DATA_ENUM{attribute.get_value()});
    }
    return true;
}
