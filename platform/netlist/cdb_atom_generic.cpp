/*
 * Stores parameter values and terminals for atoms that are described by a generic definition
 * instead of a typed catalogue entry. A key is first resolved to a parameter of the definition,
 * whose index then selects a slot and a written flag. Numbers live in the slot itself, while a bit
 * vector lives in a side table and its slot holds the position there. Reads fall back to the
 * definition's default as long as the flag is clear.
 */
#include "platform/netlist/cdb_atom_generic.h"

#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_factory.h"

namespace {

// Terminals are kept in the order of their making and searched one by one for a duplicate. The
// same bit number may occur under two port names, so both name and bit are compared.
template <typename TERM, typename PORT>
bool add_named_term(CDB_ATOM_NODE* node, std::vector<CDB_ATOM_GENERIC::NAMED_TERM<TERM>>& terms, PORT type,
                    const WYS_PORT_NAME& port, int bus, int width) {
    const auto is_same = [&](const auto& named) {
        return named.port == port && named.term->get_literal_index() == bus;
    };
    // A port of width 4 takes bits 0 to 3. A width of 0, by which the implements functions tell
    // that a port is absent, refuses every bit.
    if (bus < 0 || bus >= width || std::ranges::any_of(terms, is_same)) {
        return false;
    }
    terms.push_back({port, std::make_unique<TERM>(node, type, bus)});
    return true;
}

}  // namespace

std::unique_ptr<CDB_ATOM_GENERIC> CDB_ATOM_GENERIC::create_node(const WYS_TYPE_NAME& type_name) {
    const WYS_GENERIC_DEFINITION* definition = WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(type_name);
    return definition ? std::make_unique<CDB_ATOM_GENERIC>(*definition, CDB_ATOM_FACTORY::take_id()) : nullptr;
}

// All generic atoms share the one catalogue type CDB_ATOM_GENERIC_BCM, and the definition tells
// them apart. The atom keeps only a pointer to it, so the definition must outlive the atom.
CDB_ATOM_GENERIC::CDB_ATOM_GENERIC(const WYS_GENERIC_DEFINITION& definition, unsigned id)
    : CDB_ATOM_NODE(*CATALOG::get().find_atom_type(CDB_ATOM_GENERIC_BCM), id),
      m_definition(&definition),
      m_slots(definition.get_param_definitions()->get_num_params()),
      m_is_written(definition.get_param_definitions()->get_num_params(), false) {}

bool CDB_ATOM_GENERIC::set_enum_data(DYN_ENUM parameter, const DYN_ENUM& value) {
    const WYS_GENERIC_PARAM* param = find_param({CGA_KIND_ENUM, parameter.get_value()});
    // The key's kind is part of the lookup, so a parameter found here is an enumeration and has an
    // enum view.
    if (!param || !param->as_enum_param()->value_is_legal(value)) {
        return false;
    }
    write_slot(*param, value.get_value());
    return true;
}

bool CDB_ATOM_GENERIC::set_bitvec_data(DYN_ENUM parameter, const NUV_BOOL_VECTOR& value) {
    return apply_setting({{CGA_KIND_BITVEC, parameter.get_value()}, value});
}

bool CDB_ATOM_GENERIC::set_bool_data(DYN_ENUM parameter, bool value) {
    return apply_setting({{CGA_KIND_BOOL, parameter.get_value()}, value});
}

bool CDB_ATOM_GENERIC::set_uint_data(DYN_ENUM parameter, unsigned value) {
    return apply_setting({{CGA_KIND_UINT, parameter.get_value()}, value});
}

bool CDB_ATOM_GENERIC::get_enum_data(DYN_ENUM parameter, DYN_ENUM* value) const {
    const WYS_GENERIC_PARAM* param = find_param({CGA_KIND_ENUM, parameter.get_value()});
    if (!param) {
        return false;
    }
    const WYS_GENERIC_ENUM_PARAM& values = *param->as_enum_param();
    const int index = param->get_index();
    // An unwritten slot holds 0, which could pass for a real value, so the flag decides whether
    // the slot or the default counts. With neither a match nor a default, the result is invalid
    // and the caller's variable keeps its value.
    const DYN_ENUM found = m_is_written[index] ? values.find_value(m_slots[index]) : values.get_default_value();
    if (found.is_valid()) {
        *value = found;
    }
    return found.is_valid();
}

bool CDB_ATOM_GENERIC::get_bitvec_data(DYN_ENUM parameter, NUV_BOOL_VECTOR* value) const {
    std::optional<CGA_VALUE> found = read({CGA_KIND_BITVEC, parameter.get_value()});
    if (found) {
        *value = std::get<NUV_BOOL_VECTOR>(std::move(*found));
    }
    return found.has_value();
}

bool CDB_ATOM_GENERIC::get_bool_data(DYN_ENUM parameter, bool* value) const {
    return read_number({CGA_KIND_BOOL, parameter.get_value()}, value);
}

bool CDB_ATOM_GENERIC::get_uint_data(DYN_ENUM parameter, unsigned* value) const {
    return read_number({CGA_KIND_UINT, parameter.get_value()}, value);
}

bool CDB_ATOM_GENERIC::set_input_term_by_type(const WYS_PORT_NAME& port, int bus) {
    return add_named_term(this, m_named_iterms, DB_GENERIC_IN, port, bus, m_definition->get_input_width(port));
}

bool CDB_ATOM_GENERIC::set_output_term_by_type(const WYS_PORT_NAME& port, int bus) {
    return add_named_term(this, m_named_oterms, DB_GENERIC_OUT, port, bus, m_definition->get_output_width(port));
}

// The setters for bits, booleans and unsigned numbers end here, so this is where their values are
// checked against the definition. A refused setting changes nothing.
bool CDB_ATOM_GENERIC::apply_setting(CGA_SETTING setting) {
    const WYS_GENERIC_PARAM* param = find_param(setting.key);
    if (!param || !param->accepts(setting.value)) {
        return false;
    }
    if (const auto* number = std::get_if<int64_t>(&setting.value)) {
        write_slot(*param, static_cast<uint32_t>(*number));
        return true;
    }
    // The first write of a bit vector claims the next free position, and later writes replace the
    // bits there. If two vectors are stored, a new one gets position 2, and writing it again still
    // uses position 2. The slot must be written before the table grows, since the table's size is
    // the position.
    if (!m_is_written[param->get_index()]) {
        write_slot(*param, static_cast<uint32_t>(m_bit_vectors.size()));
        m_bit_vectors.emplace_back();
    }
    m_bit_vectors[m_slots[param->get_index()]] = std::get<NUV_BOOL_VECTOR>(std::move(setting.value));
    return true;
}

std::vector<CGA_SETTING> CDB_ATOM_GENERIC::get_settings(CDB_SETTINGS which) const {
    std::vector<CGA_SETTING> settings;
    settings.reserve(m_slots.size());
    for (const WYS_GENERIC_PARAM* param : *m_definition->get_param_definitions()) {
        // The condition admits just the parameters for which read() has a value, so its result can
        // be dereferenced without a test. The settings come out in the order of the definition.
        if (m_is_written[param->get_index()] || (which == CDB_SETTINGS::WRITTEN_OR_DEFAULT && param->get_default())) {
            settings.push_back({param->get_key(), *read(param->get_key())});
        }
    }
    return settings;
}

std::string CDB_ATOM_GENERIC::get_setting_name(CGA_KEY key) const {
    const WYS_GENERIC_PARAM* param = find_param(key);
    return param ? param->get_name() : std::string();
}

std::string CDB_ATOM_GENERIC::get_setting_text(const CGA_SETTING& setting) const {
    const WYS_GENERIC_PARAM* param = find_param(setting.key);
    // Names of enumeration values are known to the definition and not to the shared catalogue
    // type, so the base class handles only the other kinds.
    if (param && param->as_enum_param()) {
        return param->as_enum_param()->find_value(std::get<int64_t>(setting.value)).get_name();
    }
    return CDB_ATOM_NODE::get_setting_text(setting);
}

// Accessors are numbered above every value of every other enumeration, so the number alone identifies one.
const WYS_GENERIC_PARAM* CDB_ATOM_GENERIC::find_param(CGA_KEY key) const {
    const WYS_GENERIC_PARAM* param = m_definition->get_param_definitions()->find_param_by_id(key.id);
    // A key with the right id but another kind finds nothing. The callers depend on this when they
    // take the value as a number or as bits without asking again.
    return param && param->get_kind() == key.kind ? param : nullptr;
}

void CDB_ATOM_GENERIC::write_slot(const WYS_GENERIC_PARAM& param, uint32_t word) {
    m_slots[param.get_index()] = word;
    m_is_written.set(param.get_index(), true);
}

std::optional<CGA_VALUE> CDB_ATOM_GENERIC::read(CGA_KEY key) const {
    const WYS_GENERIC_PARAM* param = find_param(key);
    if (!param) {
        return std::nullopt;
    }
    if (!m_is_written[param->get_index()]) {
        return param->get_default();
    }
    const uint32_t slot = m_slots[param->get_index()];
    // The slot is unsigned and widens without a sign, so a written 4294967295 is read back as
    // 4294967295.
    return key.kind == CGA_KIND_BITVEC ? CGA_VALUE(m_bit_vectors[slot]) : CGA_VALUE(slot);
}

template <typename NUMBER>
bool CDB_ATOM_GENERIC::read_number(CGA_KEY key, NUMBER* value) const {
    // The caller's variable is assigned only on success, so it may hold a fallback beforehand.
    const std::optional<CGA_VALUE> found = read(key);
    if (found) {
        *value = static_cast<NUMBER>(std::get<int64_t>(*found));
    }
    return found.has_value();
}
