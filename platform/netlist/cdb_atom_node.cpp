/*
 * Holds an atom's terminals and attribute values in sorted vectors that contain only what was made
 * or written. Terminals are ordered by port and bit, and are checked against the primitive's port
 * widths before they are made. Attribute values are words ordered by a key that merges kind and
 * id; a bit vector's word is its position in a side table. Reads look for a written word first and
 * then for the catalogue's default.
 */
#include "platform/netlist/cdb_atom_node.h"

#include <algorithm>

#include "platform/catalog/blocks/lab_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"

namespace {

// Gives the place where the terminal is or would be inserted. The binary search works only while
// the terminals stay sorted by port and then by bit, so new ones must go in at this position.
template <typename TERM, typename PORT>
auto term_position(const std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    return std::ranges::partition_point(terms, [&](const std::unique_ptr<TERM>& term) {
        return term->is_used_as(port) ? term->get_literal_index() < bus : term->get_any_usage_as() < port;
    });
}

template <typename TERM, typename PORT>
TERM* find_term(const std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    const auto at = term_position(terms, port, bus);
    // The position alone proves nothing: it may be the end or belong to the next terminal in
    // order, so port and bit are compared again.
    return at != terms.end() && (*at)->is_used_as(port) && (*at)->get_literal_index() == bus ? at->get() : nullptr;
}

template <typename TERM, typename PORT>
TERM* find_or_add_term(CDB_ATOM_NODE* node, std::vector<std::unique_ptr<TERM>>& terms, PORT port, int bus) {
    if (bus < 0 || bus >= node->get_type_info().get_width(port)) {
        return nullptr;
    }
    TERM* const term = find_term(terms, port, bus);
    // The vector holds owning pointers, so an insertion moves those and not the terminals.
    // Terminal pointers given out earlier stay valid.
    return term ? term : terms.insert(term_position(terms, port, bus), std::make_unique<TERM>(node, port, bus))->get();
}

// Only for ids below the limit, as all declared ones are.
uint32_t index_key(CGA_KEY key) {
    // Each kind gets its own range of CGA_MAX_ENUM_DATA_ENUM keys. Kind 2 with id 5 becomes twice
    // the limit plus 5, from which key_of() regains 2 by division and 5 as the remainder.
    return key.kind * CGA_MAX_ENUM_DATA_ENUM + key.id;
}

CGA_KEY key_of(uint32_t index_key) {
    return {static_cast<CGA_KIND>(index_key / CGA_MAX_ENUM_DATA_ENUM),
            static_cast<int>(index_key % CGA_MAX_ENUM_DATA_ENUM)};
}

int64_t to_number(CGA_KIND kind, uint32_t word) {
    // Words are stored without their kind's sign. The word 0xFFFFFFFF is 4294967295 for an
    // unsigned attribute and -1 for the other kinds.
    return kind == CGA_KIND_UINT ? int64_t{word} : static_cast<int32_t>(word);
}

template <typename T>
const T* find_default(const CDB_ATOM_TYPE_INFO& type, CGA_KEY key) {
    const CGA_ATTRIBUTE* attribute = type.find_attribute(key);
    return attribute && attribute->get_default() ? &std::get<T>(*attribute->get_default()) : nullptr;
}

}  // namespace

CDB_ATOM_GENERIC* CDB_ATOM_NODE::as_generic() {
    // The cast relies on atoms of this type being made as CDB_ATOM_GENERIC. The factory's
    // create_node() refuses the type for that reason.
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
    if (const auto* number = std::get_if<int64_t>(&setting.value)) {
        return set_number(setting.key, *number);
    }
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(setting.key);
    if (!attribute || !attribute->accepts(setting.value)) {
        return false;
    }
    // A new attribute gets the current table size as its position, and one written before keeps
    // its old position. With two vectors stored, a new one gets position 2 and the table grows to
    // 3; a rewrite of position 0 leaves the size at 3.
    const uint32_t position = get_or_add_word(setting.key, m_bit_vectors.size());
    m_bit_vectors.resize(std::max<size_t>(m_bit_vectors.size(), position + 1));
    m_bit_vectors[position] = std::get<NUV_BOOL_VECTOR>(std::move(setting.value));
    return true;
}

bool CDB_ATOM_NODE::set_number(CGA_KEY key, int64_t number) {
    const CGA_ATTRIBUTE* attribute = m_type->find_attribute(key);
    const auto is_undecided = [&] {
        // A physical atom may hold an enumeration that is still undecided, although the attribute
        // does not list that as a legal value. Logical atoms and other kinds get no such
        // exception.
        return number == CGA_ENUM_UNDECIDED && key.kind == CGA_KIND_ENUM && m_type->is_physical();
    };
    if (!attribute || key.kind == CGA_KIND_BITVEC || !(attribute->is_legal(number) || is_undecided())) {
        return false;
    }
    get_or_add_word(key, 0) = static_cast<uint32_t>(number);
    return true;
}

std::optional<int64_t> CDB_ATOM_NODE::find_number(CGA_KEY key) const {
    // The word of a bit vector is a position in the table and must not be passed off as the
    // attribute's value.
    if (key.kind == CGA_KIND_BITVEC) {
        return std::nullopt;
    }
    if (const uint32_t* word = find_word(key)) {
        return to_number(key.kind, *word);
    }
    const auto* number = find_default<int64_t>(*m_type, key);
    return number ? std::optional(*number) : std::nullopt;
}

const NUV_BOOL_VECTOR* CDB_ATOM_NODE::find_bits(CGA_BITVEC_DATA_ENUM id) const {
    const uint32_t* position = find_word(id);
    // The result points into the atom's table or at the catalogue's default. Writing another bit
    // vector can move the table, so the pointer should not be kept across writes.
    return position ? &m_bit_vectors[*position] : find_default<NUV_BOOL_VECTOR>(*m_type, id);
}

uint64_t CDB_ATOM_NODE::get_lut_mask() const {
    const NUV_BOOL_VECTOR* mask = find_bits(CGA_BITVEC_LCELL_LUT_MASK);
    PLATFORM_CHECK(mask, "The atom is not a LUT");
    // Word 0 holds the low bits and word 1 the high ones. The widening comes before the shift, as
    // the high bits would otherwise be lost.
    return uint64_t{mask->get_words()[1]} << NUV_BOOL_VECTOR::WORD_BITS | mask->get_words()[0];
}

std::vector<CGA_SETTING> CDB_ATOM_NODE::get_settings(CDB_SETTINGS which) const {
    std::vector<CGA_SETTING> settings;
    const auto add_written = [&](CGA_KEY key, uint32_t word) {
        settings.push_back(
            {key, key.kind == CGA_KIND_BITVEC ? CGA_VALUE(m_bit_vectors[word]) : to_number(key.kind, word)});
    };
    // Written values come out in key order, thus grouped by kind. The other mode follows the
    // catalogue's order of attributes and leaves out those with neither a value nor a default.
    if (which == CDB_SETTINGS::WRITTEN) {
        settings.reserve(m_written.size());
        for (const auto& [key, word] : m_written) {
            add_written(key_of(key), word);
        }
        return settings;
    }
    for (const CGA_ATTRIBUTE* attribute : m_type->get_attributes()) {
        if (const uint32_t* word = find_word(attribute->get_key())) {
            add_written(attribute->get_key(), *word);
        } else if (attribute->get_default()) {
            settings.push_back({attribute->get_key(), *attribute->get_default()});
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
    // A number without a name, or of an attribute that the type lacks, is shown as digits.
    return name.empty() ? std::to_string(number) : std::string(name);
}

const uint32_t* CDB_ATOM_NODE::find_word(CGA_KEY key) const {
    // An id outside the range would run into the keys of another kind: kind 0 with the limit as
    // its id has the same key as kind 1 with id 0.
    if (key.id < 0 || key.id >= CGA_MAX_ENUM_DATA_ENUM) {
        return nullptr;
    }
    const auto at = std::ranges::lower_bound(m_written, index_key(key), {}, &WRITTEN_VALUE::key);
    return at != m_written.end() && at->key == index_key(key) ? &at->word : nullptr;
}

// The first value is used only when the key is new. The returned reference is good until the next
// word is added, so callers use it at once.
uint32_t& CDB_ATOM_NODE::get_or_add_word(CGA_KEY key, uint32_t first_value) {
    const WRITTEN_VALUE added{index_key(key), first_value};
    if (m_written.empty() || m_written.back().key < added.key) {  // as most writes are
        return m_written.emplace_back(added).word;
    }
    // The last key is not below the new one here, so the search cannot reach the end. With keys 3
    // and 8, adding 5 inserts between them, and adding 8 returns the existing word.
    const auto at = std::ranges::lower_bound(m_written, added.key, {}, &WRITTEN_VALUE::key);
    return (at->key == added.key ? at : m_written.insert(at, added))->word;
}
