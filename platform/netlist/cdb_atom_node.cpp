#include "platform/netlist/cdb_atom_node.h"

#include <algorithm>

#include "platform/catalog/blocks/lab_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"

namespace {

template <typename TERM, typename PORT>
auto term_position(const std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    return std::ranges::partition_point(terms, [&](const std::unique_ptr<TERM>& term) {
        return term->is_used_as(port) ? term->get_literal_index() < bus : term->get_any_usage_as() < port;
    });
}

template <typename TERM, typename PORT>
TERM* find_term(const std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    const auto at = term_position(terms, port, bus);
    return at != terms.end() && (*at)->is_used_as(port) && (*at)->get_literal_index() == bus ? at->get() : nullptr;
}

template <typename TERM, typename PORT>
TERM* find_or_add_term(CDB_ATOM_NODE* node, std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    if (bus < 0 || bus >= node->get_type_info().get_width(port)) {
        return nullptr;
    }
    TERM* const term = find_term(terms, port, bus);
    return term ? term : terms.insert(term_position(terms, port, bus), std::make_unique<TERM>(node, port, bus))->get();
}

// Only for declared keys, whose ids are below the limit.
uint32_t index_key(CGA_KEY key) {
    return key.kind * CGA_MAX_ENUM_DATA_ENUM + key.id;
}

CGA_KEY key_of(uint32_t index_key) {
    return {static_cast<CGA_KIND>(index_key / CGA_MAX_ENUM_DATA_ENUM),
            static_cast<int>(index_key % CGA_MAX_ENUM_DATA_ENUM)};
}

}  // namespace

CDB_ATOM_GENERIC* CDB_ATOM_NODE::as_generic() {
    return is_generic() ? static_cast<CDB_ATOM_GENERIC*>(this) : nullptr;
}

const CDB_ATOM_GENERIC* CDB_ATOM_NODE::as_generic() const {
    return is_generic() ? static_cast<const CDB_ATOM_GENERIC*>(this) : nullptr;
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_or_add_input_term(DB_INPUT_PORT_TYPE port, int bus) {
    return find_or_add_term(this, m_iterms, port, bus);
}

CDB_ATOM_OTERM* CDB_ATOM_NODE::get_or_add_output_term(DB_OUTPUT_PORT_TYPE port, int bus) {
    return find_or_add_term(this, m_oterms, port, bus);
}

CDB_ATOM_ITERM* CDB_ATOM_NODE::get_input_term_by_type(DB_INPUT_PORT_TYPE port, int bus) const {
    return find_term(m_iterms, port, bus);
}

CDB_ATOM_OTERM* CDB_ATOM_NODE::get_output_term_by_type(DB_OUTPUT_PORT_TYPE port, int bus) const {
    return find_term(m_oterms, port, bus);
}

bool CDB_ATOM_NODE::apply_setting(CGA_SETTING setting) {
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(setting.key);
    if (!attribute) {
        return false;
    }
    const auto is_undecided = [&] {
        return m_type->is_physical() && setting.key.kind == CGA_KIND_ENUM &&
               setting.value == CGA_VALUE(CGA_ENUM_UNDECIDED);
    };
    if (!attribute->accepts(setting.value) && !is_undecided()) {
        return false;
    }

    const uint32_t key = index_key(setting.key);
    const bool is_highest = m_value_index.empty() || m_value_index.back().key < key;  // as most writes are
    const auto at =
        is_highest ? m_value_index.end() : std::ranges::lower_bound(m_value_index, key, {}, &INDEX_ENTRY::key);
    if (at != m_value_index.end() && at->key == key) {
        m_values[at->position] = std::move(setting.value);
    } else {
        m_value_index.insert(at, {key, static_cast<uint32_t>(m_values.size())});
        m_values.push_back(std::move(setting.value));
    }
    return true;
}

const CGA_VALUE* CDB_ATOM_NODE::find_value(CGA_KEY key) const {
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(key);
    if (!attribute) {
        return nullptr;
    }
    const auto at = std::ranges::lower_bound(m_value_index, index_key(key), {}, &INDEX_ENTRY::key);
    if (at != m_value_index.end() && at->key == index_key(key)) {
        return &m_values[at->position];
    }
    return attribute->get_default() ? &*attribute->get_default() : nullptr;
}

void CDB_ATOM_NODE::reserve_settings() {
    m_values.reserve(m_type->get_attributes().size());
    m_value_index.reserve(m_type->get_attributes().size());
}

uint64_t CDB_ATOM_NODE::get_lut_mask() const {
    const CGA_VALUE* mask = find_value(CGA_BITVEC_LCELL_LUT_MASK);
    PLATFORM_CHECK(mask, "The atom is not a LUT");
    const auto words = std::get<NUV_BOOL_VECTOR>(*mask).get_words();
    return uint64_t{words[1]} << NUV_BOOL_VECTOR::WORD_BITS | words[0];
}

std::vector<CGA_SETTING> CDB_ATOM_NODE::get_settings(CDB_SETTINGS which) const {
    std::vector<CGA_SETTING> settings;
    if (which == CDB_SETTINGS::WRITTEN) {
        for (const auto& [key, position] : m_value_index) {
            settings.push_back({key_of(key), m_values[position]});
        }
        return settings;
    }
    for (const CGA_ATTRIBUTE* attribute : m_type->get_attributes()) {
        if (const CGA_VALUE* value = find_value(attribute->get_key())) {
            settings.push_back({attribute->get_key(), *value});
        }
    }
    return settings;
}

std::string CDB_ATOM_NODE::get_setting_name(CGA_KEY key) const {
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(key);
    return attribute ? m_type->get_short_name(*attribute) : std::string();
}

std::string CDB_ATOM_NODE::get_setting_text(const CGA_SETTING& setting) const {
    if (const auto* bits = std::get_if<NUV_BOOL_VECTOR>(&setting.value)) {
        return bits->to_string();
    }
    const int64_t number = std::get<int64_t>(setting.value);
    if (setting.key.kind == CGA_KIND_BOOL) {
        return number ? "true" : "false";
    }
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(setting.key);
    const std::string_view name = attribute ? attribute->get_value_name(number) : std::string_view();
    return name.empty() ? std::to_string(number) : std::string(name);
}
