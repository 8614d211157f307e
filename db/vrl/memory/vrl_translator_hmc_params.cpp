// The controller's parameters, written from its attributes or their defaults. What decides how a value is written is
// the kind that the parameter's definition has, not the prefix of its accessor string.
#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/memory/vrl_hmc_values.h"
#include "db/vrl/memory/vrl_translator_hmc.h"
#include "platform/catalog/astr.h"

namespace {

// Strips whichever prefix the accessor has and lowers the rest, so the enum prefix followed by
// CAL_REQ gives cal_req. Parameter lookups and the table of written parameters use this form. An
// accessor with neither prefix stops the conversion.
std::string get_param_name_from_accessor(std::string_view accessor) {
    for (const std::string_view prefix : {VRL_ENUM_ACCESSOR_PREFIX, VRL_BITVEC_ACCESSOR_PREFIX}) {
        if (accessor.starts_with(prefix)) {
            return gen_tolower(accessor.substr(prefix.size()));
        }
    }
    VRL_FAIL("found != STL_STRING::npos");
}

}  // namespace

// Stops unless it is a bit vector or an enumeration.
const WYS_GENERIC_PARAM& VRL_TRANSLATOR_HMC::get_param(const std::string& param_name) const {
    const WYS_GENERIC_PARAM* param_ptr = m_hmc_param_def->find_param_by_name(param_name);
    VRL_CHECK(param_ptr, "param_ptr != NULL");
    VRL_CHECK(param_ptr->as_bitvec_param() || param_ptr->as_enum_param(), "Unsupported Target Enum Type:" + param_name);
    return *param_ptr;
}

// The way back from a parameter name to its accessor, needed for defaults, where the census has
// only the name. The kind in the definition picks the prefix: cal_req as an enumeration gives the
// enum prefix and CAL_REQ.
std::string VRL_TRANSLATOR_HMC::get_accessor_string_from_param_name(const std::string& param_name) const {
    const bool is_enum = get_param(param_name).get_kind() == CGA_KIND_ENUM;
    return std::string(is_enum ? VRL_ENUM_ACCESSOR_PREFIX : VRL_BITVEC_ACCESSOR_PREFIX) + gen_toupper(param_name);
}

void VRL_TRANSLATOR_HMC::update_attributes_set_table(const std::string& physical_parameter_name) {
    const auto entry = m_hmc_attributes_set_table.find(physical_parameter_name);
    // Inserting an unknown name instead would add an entry that the definition does not have and
    // distort the census.
    VRL_CHECK(entry != m_hmc_attributes_set_table.end(),
              "m_hmc_attributes_set_table.find(physical_parameter_name) != m_hmc_attributes_set_table.end()");
    entry->second = true;
}

// Most bit vectors have no holder, so neither a missing one nor one that refuses the bits is an error.
void VRL_TRANSLATOR_HMC::set_holder_param(const std::string& accessor, const NUV_BOOL_VECTOR& bits,
                                          CDB_ATOM_GENERIC* physical_atom) {
    const std::string holder_accessor = accessor + "_HOLDER";
    const DYN_ENUM holder(holder_accessor);
    if (!holder.is_valid()) {
        vrl_debug_message("Invalid Holder Accessor: %s", holder_accessor.c_str());
    } else if (physical_atom->set_bitvec_data(holder, bits)) {
        // The holder is marked under its own name, so the census counts it as written separately
        // from its parameter.
        update_attributes_set_table(get_param_name_from_accessor(holder_accessor));
    } else {
        vrl_debug_message("WARNING: BCM param %s is a bitvec and does not have a holder", accessor.c_str());
    }
}

std::string VRL_TRANSLATOR_HMC::get_value_accessor(CGA_ENUM_DATA_ENUM id, const std::string& param_name,
                                                   const std::string& value_name) const {
    std::string accessor;
    // An empty prefix means that the attribute has no burst form. Otherwise the string is put
    // together here: name cfg_burst_length, prefix P_ and value V would give
    // CDB_cfg_burst_length_ENUM::P_V, which YR then turns wholly into upper case.
    if (const std::string_view prefix = VRL_HMC_VALUES::get_burst_prefix(id); !prefix.empty()) {
        accessor = fmt::format("CDB_{}_ENUM::{}{}", param_name, prefix, value_name);
    } else {
        accessor = VRL_HMC_VALUES::create_dyn_enum_string_for_param_value(astr_get_debug_string(id), value_name,
                                                                          VRL_HMC_VALUES::is_boolean_style(id));
        // Added before the return, so that the upper-casing covers the suffix as well.
        if (m_traits->appends_clock_suffix) {
            accessor += VRL_HMC_VALUES::get_clock_suffix(value_name);
        }
    }
    return m_traits->upper_cases_values ? gen_toupper(accessor) : accessor;
}

void VRL_TRANSLATOR_HMC::translate_enum_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                       CDB_ATOM_GENERIC* physical_atom) {
    for (const auto& [cga_enum, accessor] : m_enum_param_to_string_map) {
        NUV_ENUM_BASE enum_base;
        // The read itself is the argument of VRL_ASSERT, here and in the steps below, so the code
        // relies on the macro evaluating it.
        VRL_ASSERT(m_cga_interface->get_enum_data(logical_atom, cga_enum, &enum_base));
        const DYN_ENUM dyn_enum(accessor);
        VRL_CHECK(dyn_enum.is_valid(), "Param Accessor Invalid: " + accessor);
        const std::string name = get_param_name_from_accessor(accessor);
        const int value = enum_base.get_int_value();
        std::string value_name;
        astr_get_enum_data_debug_string(cga_enum, value, &value_name);

        if (get_param(name).get_kind() == CGA_KIND_ENUM) {
            const std::string value_string = get_value_accessor(cga_enum, name, value_name);
            const DYN_ENUM value_accessor(value_string);
            // Checked before the write, so a value name without an accessor is reported apart from
            // a value that the parameter refuses.
            VRL_CHECK(value_accessor.is_valid(), m_traits->describe_invalid_value(value_string));
            VRL_CHECK(physical_atom->set_enum_data(dyn_enum, value_accessor), m_traits->refused_value_text);
        } else {
            const NUV_BOOL_VECTOR bin_value = VRL_HMC_VALUES::get_bits_of_enum(cga_enum, value, value_name);
            set_holder_param(accessor, bin_value, physical_atom);
            VRL_ASSERT(physical_atom->set_bitvec_data(dyn_enum, bin_value));
        }
        // Marked only after the write has succeeded; otherwise the census would pass over a
        // parameter that has no value.
        update_attributes_set_table(name);
    }
}

void VRL_TRANSLATOR_HMC::translate_bool_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                       CDB_ATOM_GENERIC* physical_atom) {
    for (const auto& [cga_enum, accessor] : m_bitvec_param_to_string_map) {
        NUV_BOOL_VECTOR enum_bitvec_value;
        VRL_ASSERT(m_cga_interface->get_bitvec_data(logical_atom, cga_enum, &enum_bitvec_value));
        const DYN_ENUM dyn_enum(accessor);
        VRL_ASSERT(dyn_enum.is_valid());
        set_holder_param(accessor, enum_bitvec_value, physical_atom);
        VRL_ASSERT(physical_atom->set_bitvec_data(dyn_enum, enum_bitvec_value));
        update_attributes_set_table(get_param_name_from_accessor(accessor));
    }
}

void VRL_TRANSLATOR_HMC::translate_uint_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                       CDB_ATOM_GENERIC* physical_atom) {
    for (const auto& [cga_enum, accessor] : m_uint_param_to_string_map) {
        unsigned enum_uint_value = 0;
        VRL_ASSERT(m_cga_interface->get_uint_data(logical_atom, cga_enum, &enum_uint_value));
        const DYN_ENUM dyn_enum(accessor);
        VRL_ASSERT(dyn_enum.is_valid());
        const std::string name = get_param_name_from_accessor(accessor);

        // The definition decides, so a key stored with the bit vector prefix still takes the other
        // branch if its parameter is an enumeration.
        if (get_param(name).get_kind() == CGA_KIND_BITVEC) {
            const NUV_BOOL_VECTOR bin_value = VRL_HMC_VALUES::get_bits_of_number(enum_uint_value);
            set_holder_param(accessor, bin_value, physical_atom);
            VRL_ASSERT(physical_atom->set_bitvec_data(dyn_enum, bin_value));
            update_attributes_set_table(name);
        } else if (m_traits->converts_uint_to_enum) {
            // Reached only when the traits allow the conversion. Without it nothing is written or
            // marked, and the census then gives the parameter its default.
            const DYN_ENUM attribute_value_accessor(
                VRL_HMC_VALUES::get_accessor_of_number(cga_enum, name, enum_uint_value));
            VRL_ASSERT(attribute_value_accessor.is_valid());
            VRL_ASSERT(physical_atom->set_enum_data(dyn_enum, attribute_value_accessor));
            update_attributes_set_table(name);
        }
    }
}

// Leaves the parameter itself unmarked, so the census does not count it as set. An accessor that
// is not valid stops the conversion.
void VRL_TRANSLATOR_HMC::set_param_to_default_value(const std::string& param_name, CDB_ATOM_GENERIC* physical_atom) {
    const WYS_GENERIC_PARAM& param = get_param(param_name);
    const std::string accessor = get_accessor_string_from_param_name(param_name);
    const DYN_ENUM physical_param_accessor(accessor);
    VRL_CHECK(physical_param_accessor.is_valid(), "Invalid Accessor String: " + accessor);

    if (const WYS_GENERIC_ENUM_PARAM* enum_param_ptr = param.as_enum_param()) {
        const DYN_ENUM default_value_accessor = enum_param_ptr->get_default_value();
        VRL_ASSERT(default_value_accessor.is_valid());
        VRL_ASSERT(physical_atom->set_enum_data(physical_param_accessor, default_value_accessor));
    } else {
        // as_bitvec_param() cannot be null here: get_param accepts only the two kinds, and the
        // enumeration was ruled out above.
        const NUV_BOOL_VECTOR bin_value = param.as_bitvec_param()->get_default_value();
        // The holder gets the same default bits as its parameter, which is why the census does not
        // give a holder a default of its own.
        set_holder_param(accessor, bin_value, physical_atom);
        VRL_ASSERT(physical_atom->set_bitvec_data(physical_param_accessor, bin_value));
    }
}
