/*
 * Writes enumerated settings to a physical atom and remembers which of them are locked. The first
 * set_and_lock writes and locks a setting, and later ones only compare their value with what the
 * atom holds. set_if_unlocked passes over locked settings, so a default may come before or after
 * the value that counts. The typed and the generic lock follow the same steps and end in the same
 * failure message.
 */
#include "db/vrl/common/vrl_bcm_param_lock.h"

#include <fmt/format.h>

#include "platform/catalog/astr.h"

namespace {

[[noreturn]] void fail_on_conflict(std::string_view name, std::string_view previous, std::string_view conflicting) {
    VRL_FAIL(fmt::format("Conflicting BCM parameter settings for {}: previous_setting={}, conflicting_setting={}", name,
                         previous, conflicting));
}

}  // namespace

void VRL_LOCKED_IDS::insert(int id) {
    // Grows just far enough, with the new bits false: id 7 in an empty table makes eight bits.
    if (id >= std::ssize(m_bits)) {
        m_bits.resize(id + 1);
    }
    m_bits[id] = true;
}

VRL_BCM_PARAM_LOCK::VRL_BCM_PARAM_LOCK(CDB_ATOM_NODE* atom) : m_atom(atom) {
    // Shared by all typed locks and fetched when the first one is made.
    if (!m_cga_interface) {
        m_cga_interface = cga_current_interface();
    }
}

int VRL_BCM_PARAM_LOCK::get_value(CGA_ENUM_DATA_ENUM attribute) const {
    NUV_ENUM_BASE value;
    VRL_CHECK(m_cga_interface->get_enum_data(m_atom, attribute, &value), "cga_status");
    return value.get_int_value();
}

void VRL_BCM_PARAM_LOCK::set_if_unlocked(CGA_ENUM_DATA_ENUM attribute, int value) {
    if (!m_locked.contains(attribute)) {
        VRL_CHECK(m_cga_interface->set_enum_data(m_atom, attribute, value), "cga_status");
    }
}

void VRL_BCM_PARAM_LOCK::set_and_lock(CGA_ENUM_DATA_ENUM attribute, int value) {
    if (!m_locked.contains(attribute)) {
        // The write must come before the insert, since set_if_unlocked skips a locked attribute.
        set_if_unlocked(attribute, value);
        m_locked.insert(attribute);
    } else if (get_value(attribute) != value) {
        // With 3 locked, another 3 passes silently and a 4 ends up here. The atom keeps the 3 even
        // if an override returns.
        report_conflict(attribute, value);
    }
}

void VRL_BCM_PARAM_LOCK::report_conflict(CGA_ENUM_DATA_ENUM attribute, int new_value) const {
    std::string previous;
    std::string conflicting;
    astr_get_enum_data_debug_string(attribute, get_value(attribute), &previous);
    astr_get_enum_data_debug_string(attribute, new_value, &conflicting);
    fail_on_conflict(astr_get_debug_string(attribute), previous, conflicting);
}

DYN_ENUM VRL_STRING_BCM_PARAM_LOCK::get_value(DYN_ENUM parameter) const {
    DYN_ENUM value;
    VRL_CHECK(m_atom->get_enum_data(parameter, &value), "found_parameter");
    return value;
}

void VRL_STRING_BCM_PARAM_LOCK::set_if_unlocked(DYN_ENUM parameter, DYN_ENUM value) {
    if (!is_locked(parameter)) {
        VRL_CHECK(m_atom->set_enum_data(parameter, value), "found_parameter");
    }
}

void VRL_STRING_BCM_PARAM_LOCK::set_and_lock(DYN_ENUM parameter, DYN_ENUM value) {
    if (!is_locked(parameter)) {
        set_if_unlocked(parameter, value);
        m_locked.insert(parameter.get_value());
    } else if (get_value(parameter) != value) {
        report_conflict(parameter, value);
    }
}

void VRL_STRING_BCM_PARAM_LOCK::report_conflict(DYN_ENUM parameter, DYN_ENUM new_value) const {
    fail_on_conflict(parameter.get_name(), get_value(parameter).get_name(), new_value.get_name());
}
