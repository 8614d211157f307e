// The hard memory controller of an interface: one logical atom becomes one generic atom. Only the interface's
// translator runs it. The maps are built in vrl_translator_hmc_maps.cpp, and the parameters set in
// vrl_translator_hmc_params.cpp.
#pragma once

#include "db/vrl/memory/vrl_memory_common.h"
#include "platform/netlist/cga_interface.h"

struct VRL_HMC_TRAITS {
    VRL_MEMORY_FAMILY family;
    const char* bcm_type;
    bool converts_uint_to_enum;  // else such a parameter is left to its default
    bool appends_clock_suffix;   // to the self-refresh exit cycles
    bool upper_cases_values;
    // What the enum step reports for a value that does not exist, and for one that the parameter refuses.
    std::string (*describe_invalid_value)(const std::string& value_accessor);
    const char* refused_value_text;
};

class VRL_TRANSLATOR_HMC : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

protected:
    explicit VRL_TRANSLATOR_HMC(const VRL_HMC_TRAITS& traits);

private:
    VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> create_in_port_to_string_map() const;
    VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> create_out_port_to_string_map() const;
    VRL_MEMORY_NAME_MAP<CGA_ENUM_DATA_ENUM> create_enum_param_to_string_map() const;
    VRL_MEMORY_NAME_MAP<CGA_UINT_DATA_ENUM> create_uint_param_to_string_map() const;
    VRL_MEMORY_NAME_MAP<CGA_BITVEC_DATA_ENUM> create_bitvec_param_to_string_map() const;
    void debug_dump_port_mapping() const;

    void translate_input_ports_generic(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_GENERIC* physical_atom,
                                       VRL_MAPPING_DATA* io_mapping) const;
    void translate_output_ports_generic(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_GENERIC* physical_atom,
                                        VRL_MAPPING_DATA* io_mapping) const;
    void take_census(CDB_ATOM_GENERIC* physical_atom);

    void translate_enum_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom);
    // Despite its name, for the bit vectors. The controller has no Boolean attributes.
    void translate_bool_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom);
    void translate_uint_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom);
    void set_param_to_default_value(const std::string& param_name, CDB_ATOM_GENERIC* physical_atom);

    const WYS_GENERIC_PARAM& get_param(const std::string& param_name) const;
    std::string get_accessor_string_from_param_name(const std::string& param_name) const;
    std::string get_value_accessor(CGA_ENUM_DATA_ENUM id, const std::string& param_name,
                                   const std::string& value_name) const;
    void set_holder_param(const std::string& accessor, const NUV_BOOL_VECTOR& bits, CDB_ATOM_GENERIC* physical_atom);
    void update_attributes_set_table(const std::string& physical_parameter_name);

    const VRL_HMC_TRAITS* m_traits;
    const CGA_INTERFACE* m_cga_interface = cga_current_interface();
    const WYS_GENERIC_PARAM_DEFINITIONS* m_hmc_param_def = nullptr;
    VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> m_in_port_to_string_map;
    VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> m_out_port_to_string_map;
    // These three give accessor strings.
    VRL_MEMORY_NAME_MAP<CGA_ENUM_DATA_ENUM> m_enum_param_to_string_map;
    VRL_MEMORY_NAME_MAP<CGA_UINT_DATA_ENUM> m_uint_param_to_string_map;
    VRL_MEMORY_NAME_MAP<CGA_BITVEC_DATA_ENUM> m_bitvec_param_to_string_map;
    // By parameter name: whether this conversion has written it. A default does not count.
    NUV_HASH<std::string, bool, NUV_STL_STRING_OPS> m_hmc_attributes_set_table;
};

class VRL_TRANSLATOR_JW_HMC : public VRL_TRANSLATOR_HMC {
public:
    VRL_TRANSLATOR_JW_HMC();
};

class VRL_TRANSLATOR_YR_HMC : public VRL_TRANSLATOR_HMC {
public:
    VRL_TRANSLATOR_YR_HMC();
};
