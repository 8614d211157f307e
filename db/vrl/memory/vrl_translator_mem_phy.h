// The hard memory PHY of an interface: one logical atom becomes one generic atom. Only the interface's translator runs
// it. The maps are built in vrl_translator_mem_phy_maps.cpp.
#pragma once

#include <span>

#include "db/vrl/memory/vrl_memory_common.h"
#include "h/nuv_list_sys.h"

struct VRL_MEM_PHY_TRAITS;

// A name that holds a number stands for a family of names: its own, and those with every lower number.
struct VRL_MEM_PHY_SPLIT_STRING {
    std::string with_index(int index) const { return prefix + std::to_string(index) + suffix; }

    std::string prefix;
    std::string suffix;
    int max_index = 0;
    bool valid_result = false;  // the name holds a number
};

class VRL_TRANSLATOR_MEM_PHY : public VRL_TRANSLATOR {
public:
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

protected:
    explicit VRL_TRANSLATOR_MEM_PHY(const VRL_MEM_PHY_TRAITS& traits);

private:
    using INDEX_TABLE = VRL_MEMORY_NAME_MAP<int>;
    using NAME_LIST = NUV_DL_LIST<std::string>;

    static VRL_MEM_PHY_SPLIT_STRING split_max_index_string(std::string_view name);
    static VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> create_in_port_to_string_map();
    static VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> create_out_port_to_string_map();
    // The outputs that a multiplexer enable governs. Its name is given without the number.
    static std::span<const DB_OUTPUT_PORT_TYPE> get_dependent_ports(std::string_view name);
    static void add_port_names(INDEX_TABLE& names, const std::string& name_template);
    static VRL_MEM_PHY_SPLIT_STRING add_lower_names(NAME_LIST& names, const std::string& name);

    void set_in_port_to_index_to_string_map();
    void set_out_port_to_index_to_string_map();
    void set_logical_bool_param_to_physical_list_map();
    void set_logical_enum_param_to_physical_list_map();
    void debug_dump_port_mapping() const;

    void translate_input_ports_generic(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_GENERIC* physical_atom,
                                       VRL_MAPPING_DATA* io_mapping) const;
    void translate_output_ports_generic(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_GENERIC* physical_atom,
                                        VRL_MAPPING_DATA* io_mapping) const;
    void translate_bool_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) const;
    void translate_enum_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom) const;
    static void translate_rom_params_generic(const CDB_ATOM_NODE* logical_atom, CDB_ATOM_GENERIC* physical_atom);
    bool is_enable_used(const CDB_ATOM_NODE* logical_atom, const std::string& name) const;

    const VRL_MEM_PHY_TRAITS* m_traits;
    NUV_HASH<DB_INPUT_PORT_TYPE, INDEX_TABLE> m_in_port_to_index_to_string_map;
    NUV_HASH<DB_OUTPUT_PORT_TYPE, INDEX_TABLE> m_out_port_to_index_to_string_map;
    NUV_HASH<std::string, unsigned, NUV_STL_STRING_OPS> m_num_of_enable_signals;  // by name without the number
    NUV_HASH<CGA_BOOL_DATA_ENUM, NAME_LIST> m_logical_bool_param_to_physical_list_map;
    NUV_HASH<CGA_ENUM_DATA_ENUM, NAME_LIST> m_logical_enum_param_to_physical_list_map;
};

class VRL_TRANSLATOR_JW_MEM_PHY : public VRL_TRANSLATOR_MEM_PHY {
public:
    VRL_TRANSLATOR_JW_MEM_PHY();
};

class VRL_TRANSLATOR_YR_MEM_PHY : public VRL_TRANSLATOR_MEM_PHY {
public:
    VRL_TRANSLATOR_YR_MEM_PHY();
};
