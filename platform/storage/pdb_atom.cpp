// How a physical atom is stored: id, type, written settings and, for a generic one, its named terminals.
#include <fmt/format.h>

#include "platform/netlist/cdb_atom_factory.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/storage/pdb_segment.h"

namespace {

// One byte of kind, four of id and four of value; a bit vector's size alone fills the last four.
constexpr size_t LEAST_SETTING_BYTES = 9;
constexpr size_t LEAST_TERMINAL_BYTES = 8;

// The type argument fixes the stored width, so the put and the take of one field must name the
// same type.
template <typename T>
void put(PDB_SEGMENT& segment, T value) {
    segment.transfer(value);
}

template <typename T>
T take(PDB_SEGMENT& segment) {
    T value{};
    segment.transfer(value);
    return value;
}

// Kind, id, then value. read_setting takes them in this order and learns from the kind alone how
// to read the value, so the two must change together.
void write_setting(PDB_SEGMENT& segment, const CGA_SETTING& setting) {
    put<uint8_t>(segment, setting.key.kind);
    put<int32_t>(segment, setting.key.id);
    if (const auto* bits = std::get_if<NUV_BOOL_VECTOR>(&setting.value)) {
        put<uint32_t>(segment, bits->size());
        segment.transfer_count(bits->get_words().size(), sizeof(NUV_BOOL_VECTOR::WORD));
        for (const NUV_BOOL_VECTOR::WORD word : bits->get_words()) {
            put(segment, word);
        }
    } else {
        // Only the low 32 bits are stored. A value of -1 becomes 4294967295, which read_setting
        // takes back as -1, or as 4294967295 when the kind is CGA_KIND_UINT.
        put(segment, static_cast<uint32_t>(std::get<int64_t>(setting.value)));
    }
}

NUV_BOOL_VECTOR read_bits(PDB_SEGMENT& segment) {
    const auto size = take<uint32_t>(segment);
    std::vector<NUV_BOOL_VECTOR::WORD> words(segment.transfer_count(0, sizeof(NUV_BOOL_VECTOR::WORD)));
    // The size counts bits and is stored apart from the word count, so the two may disagree in a
    // damaged segment. The product is a size_t, too wide here for a 32-bit size to slip under by
    // wrapping.
    if (size > words.size() * NUV_BOOL_VECTOR::WORD_BITS) {
        segment.reject("a bit vector is longer than its words");
    }
    for (NUV_BOOL_VECTOR::WORD& word : words) {
        segment.transfer(word);
    }
    return NUV_BOOL_VECTOR::from_words(size, std::move(words));
}

CGA_SETTING read_setting(PDB_SEGMENT& segment) {
    const auto kind = take<uint8_t>(segment);
    // Checked before the cast, so that only a kind listed in CGA_KINDS becomes a CGA_KIND.
    if (kind >= std::size(CGA_KINDS)) {
        segment.reject("an attribute is of no known kind");
    }
    const CGA_KEY key(static_cast<CGA_KIND>(kind), take<int32_t>(segment));
    switch (key.kind) {
        case CGA_KIND_BITVEC: return {key, read_bits(segment)};
        case CGA_KIND_UINT: return {key, take<uint32_t>(segment)};
        default: return {key, take<int32_t>(segment)};
    }
}

template <typename TERM>
void write_terminals(PDB_SEGMENT& segment, std::span<const CDB_ATOM_GENERIC::NAMED_TERM<TERM>> terminals) {
    segment.transfer_count(terminals.size(), LEAST_TERMINAL_BYTES);
    for (const auto& [port, term] : terminals) {
        put(segment, port.get_text());
        put<int32_t>(segment, term->get_literal_index());
    }
}

// The member pointer chooses inputs or outputs; it answers false for a terminal that the atom's
// type does not have.
void read_terminals(PDB_SEGMENT& segment, CDB_ATOM_GENERIC& atom,
                    bool (CDB_ATOM_GENERIC::*add)(const WYS_PORT_NAME&, int)) {
    for (uint32_t count = segment.transfer_count(0, LEAST_TERMINAL_BYTES); count > 0; --count) {
        // Taken in its own statement, because the order in which a call's arguments are evaluated
        // is not fixed and the name is stored before the index.
        const WYS_PORT_NAME port(take<std::string>(segment));
        if (!(atom.*add)(port, take<int32_t>(segment))) {
            segment.reject("a physical atom has a terminal that its type lacks");
        }
    }
}

// Stores id, type, the generic part if there is one, then the settings. read_atom relies on
// exactly this order.
void write_atom(PDB_SEGMENT& segment, const CDB_ATOM_NODE& atom) {
    PDB_CHECK(atom.get_iterms().empty() && atom.get_oterms().empty(), "A connected atom cannot be stored by value");
    put<uint32_t>(segment, atom.get_id());
    put<int32_t>(segment, atom.get_type());
    if (const CDB_ATOM_GENERIC* generic = atom.as_generic()) {
        // All generic atoms share one type number, so the definition's name is needed to find
        // their terminals again.
        put(segment, generic->get_definition().get_name());
        write_terminals(segment, generic->get_named_iterms());
        write_terminals(segment, generic->get_named_oterms());
    }
    const std::vector<CGA_SETTING> settings = atom.get_settings(CDB_SETTINGS::WRITTEN);
    segment.transfer_count(settings.size(), LEAST_SETTING_BYTES);
    for (const CGA_SETTING& setting : settings) {
        write_setting(segment, setting);
    }
}

// Null when no definition has the stored name; read_atom then rejects the atom. Inputs come before
// outputs, as write_atom stores them.
std::unique_ptr<CDB_ATOM_NODE> read_generic_atom(PDB_SEGMENT& segment, unsigned id) {
    const WYS_TYPE_NAME type_name(take<std::string>(segment));
    const WYS_GENERIC_DEFINITION* definition = WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(type_name);
    if (!definition) {
        return nullptr;
    }
    auto atom = std::make_unique<CDB_ATOM_GENERIC>(*definition, id);
    read_terminals(segment, *atom, &CDB_ATOM_GENERIC::set_input_term_by_type);
    read_terminals(segment, *atom, &CDB_ATOM_GENERIC::set_output_term_by_type);
    return atom;
}

std::unique_ptr<CDB_ATOM_NODE> read_atom(PDB_SEGMENT& segment) {
    const auto id = take<uint32_t>(segment);
    // The quotient is 1 only from CDB_FIRST_PHYSICAL_ID up to, but not including, twice that; a
    // lower id gives 0.
    if (id / CDB_FIRST_PHYSICAL_ID != 1) {
        segment.reject(fmt::format("{} is not the id of a physical atom", id));
    }
    const CDB_ATOM_TYPE type{take<int32_t>(segment)};
    auto atom = type == CDB_ATOM_GENERIC_BCM ? read_generic_atom(segment, id) : CDB_ATOM_FACTORY::create_node(type, id);
    // Covers both an unknown generic definition and a type for which the factory makes nothing.
    // The code below uses the atom at once, so it counts on reject not returning.
    if (!atom) {
        segment.reject("a physical atom is of no known type");
    }
    for (uint32_t count = segment.transfer_count(0, LEAST_SETTING_BYTES); count > 0; --count) {
        if (!atom->apply_setting(read_setting(segment))) {
            segment.reject("a physical atom has a setting that its type lacks");
        }
    }
    // Comes last, so an atom that was rejected on the way does not reserve its id.
    CDB_ATOM_FACTORY::reserve_id(id);
    return atom;
}

}  // namespace

void PDB_SEGMENT::transfer_owned_atom(CDB_ATOM_NODE*& atom) {
    if (m_is_reading) {
        // The new atom is read in full before the pointer changes, so a read that throws leaves
        // the earlier atom in place. Afterwards the earlier one is deleted, which does nothing for
        // null, and the caller's pointer owns the new one.
        delete std::exchange(atom, read_atom(*this).release());
    } else {
        PDB_CHECK(atom, "A null atom cannot be stored");
        write_atom(*this, *atom);
    }
}
