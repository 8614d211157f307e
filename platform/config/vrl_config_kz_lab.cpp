/*
 * Stores item values for ALEs and the control block, and creates the configuration of each when it
 * is first asked for. The item list given to the constructor supplies names and sizes, while the
 * values sit in a fixed table that starts out as LAB_ITEM_UNSET.
 */
#include "platform/config/vrl_config_kz_lab.h"

#include <tuple>

#include "platform/runtime/msg.h"

namespace {

[[gnu::format(printf, 1, 2)]] void post_debug_message(const char* format, ...) {
    constexpr int DEBUG_LEVEL = 2;
    va_list values;
    va_start(values, format);
    msg_local_vdebug("VRL_CFG", DEBUG_LEVEL, format, values);
    va_end(values);
}

template <typename CONFIG>
CONFIG& get_or_add(std::unique_ptr<CONFIG>& config) {
    // Until this has run for an ALE or the control block, the plain getter returns null for it.
    if (!config) {
        config = std::make_unique<CONFIG>();
    }
    return *config;
}

}  // namespace

VRL_CONFIG_LAB_ITEMS::VRL_CONFIG_LAB_ITEMS(std::span<const VRL_LAB_ITEM> items) : m_items(items) {
    for (auto& values : m_values) {
        values.fill(LAB_ITEM_UNSET);
    }
}

void VRL_CONFIG_LAB_ITEMS::set_config_value(int item, int sub_index, int value) {
    // Stricter than the at() calls below, which know only the table's 16 by 4: an item of size 2
    // refuses sub-index 3, and a reserved item of size 0 refuses every one.
    PLATFORM_ASSERT(item >= 0 && item < get_item_count() && sub_index >= 0 && sub_index < get_item_size(item));
    m_values.at(item).at(sub_index) = static_cast<int16_t>(value);
}

const char* VRL_CONFIG_LAB_ITEMS::get_value_name(int value) const {
    // Searches all items, so a number used by several must have the same name in each: 28 is
    // "register" under both output and local_output.
    for (const VRL_LAB_ITEM& item : m_items) {
        for (const VRL_LAB_ITEM_VALUE& named : item.values) {
            if (named.value == value) {
                return named.name;
            }
        }
    }
    return value == LAB_ITEM_UNSET ? "unset" : "unknown";
}

void VRL_CONFIG_LAB_ITEMS::debug_dump() const {
    for (int item = 0; item < get_item_count(); ++item) {
        for (int sub_index = 0; sub_index < get_item_size(item); ++sub_index) {
            if (const int value = get_config_value(item, sub_index); value != LAB_ITEM_UNSET) {
                post_debug_message("%s[%d] = %s (%d)", get_item_name(item), sub_index, get_value_name(value), value);
            }
        }
    }
}

void VRL_CONFIG_KZ_LAB::set_atom_in_fragment(int ale, int fragment, const CDB_ATOM_NODE* atom) {
    m_fragments.at(ale).at(fragment) = atom;
}

VRL_CONFIG_KZ_ALE& VRL_CONFIG_KZ_LAB::get_or_add_config_for_ale(int ale) {
    return get_or_add(m_ales.at(ale));
}

VRL_CONFIG_KZ_LAB_LCB& VRL_CONFIG_KZ_LAB::get_or_add_config_for_lcb() {
    return get_or_add(m_lcb);
}

void VRL_CONFIG_KZ_LAB::get_overrides(int index, CGA_ENUM_DATA_ENUM* attribute, int* value) const {
    std::tie(*attribute, *value) = m_overrides.at(index);
}
