/*
 * Drives the conversion of a logical controller atom into a physical one, and holds the two trait
 * sets that let one class serve both families. The constructor finds the parameter definitions for
 * the atom type in the traits and builds the name maps once; convert then only reads them. A
 * conversion maps the ports, clears the table of written parameters, writes enumerations, bit
 * vectors and numbers in turn, and ends with a census that fills in defaults. That table is the
 * state these steps share, so clearing it must come before the writes and the census after them.
 */
#include "db/vrl/memory/vrl_translator_hmc.h"

#include "db/vrl/common/vrl_msg.h"
#include "h/vrl_switch_sys.h"
#include "platform/runtime/cfg.h"

namespace {

constexpr VRL_HMC_TRAITS JW_TRAITS{
    .family = VRL_MEMORY_FAMILY::JW,
    .bcm_type = "jowellv_bcm_hm_hmc_32",
    .converts_uint_to_enum = false,
    .appends_clock_suffix = false,
    .upper_cases_values = false,
    .describe_invalid_value = [](const std::string& /*accessor*/) { return std::string("valid"); },
    .refused_value_text = "success",
};

constexpr VRL_HMC_TRAITS YR_TRAITS{
    .family = VRL_MEMORY_FAMILY::YR,
    .bcm_type = "diziror_bcm_hm_hmc_32",
    .converts_uint_to_enum = true,
    .appends_clock_suffix = true,
    .upper_cases_values = true,
    .describe_invalid_value = [](const std::string& accessor) { return "Invalid Accessor String: " + accessor; },
    .refused_value_text = "physical_atom->set_enum_data(dyn_enum, value_accessor)",
};

}  // namespace

VRL_TRANSLATOR_JW_HMC::VRL_TRANSLATOR_JW_HMC() : VRL_TRANSLATOR_HMC(JW_TRAITS) {}

VRL_TRANSLATOR_YR_HMC::VRL_TRANSLATOR_YR_HMC() : VRL_TRANSLATOR_HMC(YR_TRAITS) {}

// The traits are kept by address, so they must outlive the translator; both sets above have static
// storage. m_traits is set before the body runs because the create functions read the family from
// it.
VRL_TRANSLATOR_HMC::VRL_TRANSLATOR_HMC(const VRL_HMC_TRAITS& traits) : m_traits(&traits) {
    const WYS_GENERIC_DEFINITION* hmc_bcm_def =
        WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(WYS_TYPE_NAME(traits.bcm_type));
    VRL_CHECK(hmc_bcm_def, "hmc_bcm_def != NULL");
    m_hmc_param_def = hmc_bcm_def->get_param_definitions();

    // Assigned, not initialised: the copy reverses each chain, and the dump and the messages show that order.
    m_in_port_to_string_map = create_in_port_to_string_map();
    m_out_port_to_string_map = create_out_port_to_string_map();
    if (cfg_is_on(VRL_SWITCH_DUMP_HMC_PORT_MAPPING, false)) {
        debug_dump_port_mapping();
    }
    m_enum_param_to_string_map = create_enum_param_to_string_map();
    m_uint_param_to_string_map = create_uint_param_to_string_map();
    m_bitvec_param_to_string_map = create_bitvec_param_to_string_map();
}

void VRL_TRANSLATOR_HMC::debug_dump_port_mapping() const {
    vrl_dump_port_names("vrl_hmc_port_mapping.dump", m_in_port_to_string_map, m_out_port_to_string_map);
}

VRL_BCM_CONTENT* VRL_TRANSLATOR_HMC::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* /*config*/) {
    const CDB_ATOM_NODE* logical_atom = vrl_get_only_atom(atom_content);
    VRL_ASSERT(logical_atom);
    // Owned here until release() hands it to the caller, so an exception in a later step would
    // free the half-built content.
    std::unique_ptr<VRL_BCM_CONTENT> bcm_content = vrl_make_memory_content(m_traits->bcm_type);
    CDB_ATOM_GENERIC* physical_atom = bcm_content->get_bcm_atom()->as_generic();

    translate_input_ports_generic(logical_atom, physical_atom, bcm_content->m_mapping_data);
    translate_output_ports_generic(logical_atom, physical_atom, bcm_content->m_mapping_data);

    // A translator can convert more than once, and a flag left true by an earlier atom would make
    // the census skip a default. The entries must also exist before the first write, because
    // update_attributes_set_table stops on a name it does not find.
    for (const WYS_GENERIC_PARAM* param : *m_hmc_param_def) {
        m_hmc_attributes_set_table[param->get_name()] = false;
    }
    translate_enum_params_generic(logical_atom, physical_atom);
    translate_bool_params_generic(logical_atom, physical_atom);
    translate_uint_params_generic(logical_atom, physical_atom);
    take_census(physical_atom);
    return bcm_content.release();
}

void VRL_TRANSLATOR_HMC::translate_input_ports_generic(const CDB_ATOM_NODE* logical_atom,
                                                       const CDB_ATOM_GENERIC* physical_atom,
                                                       VRL_MAPPING_DATA* io_mapping) const {
    const VRL_MEMORY_PORT_MAPPER mapper(logical_atom, physical_atom, io_mapping);
    for (const auto& [port, name] : m_in_port_to_string_map) {
        // Takes the whole port, from bit 0 and at the width that the logical atom's type gives: a
        // 4-bit port is passed as offset 0 and size 4.
        mapper.map_slice(port, 0, get_input_port_size(logical_atom->get_type_info(), port), name);
    }
}

void VRL_TRANSLATOR_HMC::translate_output_ports_generic(const CDB_ATOM_NODE* logical_atom,
                                                        const CDB_ATOM_GENERIC* physical_atom,
                                                        VRL_MAPPING_DATA* io_mapping) const {
    const VRL_MEMORY_PORT_MAPPER mapper(logical_atom, physical_atom, io_mapping);
    for (const auto& [port, name] : m_out_port_to_string_map) {
        mapper.map_slice(port, 0, get_output_port_size(logical_atom->get_type_info(), port), name);
    }
}

// Gives its default to every parameter that was not written. A holder only ever follows its parameter.
void VRL_TRANSLATOR_HMC::take_census(CDB_ATOM_GENERIC* physical_atom) {
    int set_count = 0;
    for (const auto& [name, is_set] : m_hmc_attributes_set_table) {
        if (is_set) {
            ++set_count;
            continue;
        }
        vrl_debug_message("VRL_HMC: Warning: Attribute \"%s\" has not been set", name.c_str());
        if (name.find("holder") == std::string::npos) {
            vrl_debug_message("This attribute will be set to its default value");
            // This may mark a holder in the very table being walked. It only changes the bool of
            // an existing entry and inserts nothing, so the loop stays valid.
            set_param_to_default_value(name, physical_atom);
        }
    }
    vrl_debug_message("VRL_HMC: Info: %d out of %d attributes have been set for HMC.", set_count,
                      m_hmc_param_def->get_num_params());
}
