/*
 * Turns one logical memory PHY atom into a generic physical atom. The constructor builds name maps
 * and convert walks them: each mapped logical port is cut into equal slices over its physical
 * ports, each mapped boolean or enum attribute is written to a list of physical parameters, and
 * the two ROM contents are stored row by row. For CGA_BOOL_HPHY_USE_HPHY the value alone is not
 * enough, so is_enable_used also looks at which outputs are connected.
 */
#include "db/vrl/memory/vrl_translator_mem_phy.h"

#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "h/vrl_switch_sys.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "platform/netlist/cga_interface.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/gen_profile.h"

struct VRL_MEM_PHY_TRAITS {
    const char* bcm_type;
    const char* initialize_bin;
    const char* convert_bin;
};

namespace {

constexpr VRL_MEM_PHY_TRAITS JW_TRAITS{"jowellv_bcm_ir_mem_phy_32", "JowellV VRL Hard MemPHY <Initialize>",
                                       "JowellV VRL Hard MemPHY <Convert>"};
constexpr VRL_MEM_PHY_TRAITS YR_TRAITS{"diziror_bcm_ir_mem_phy_32", "DIZIROR VRL Hard MemPHY <Initialize>",
                                       "DIZIROR VRL Hard MemPHY <Convert>"};

// The logical atom has to match these sizes exactly: 30 by 40 makes 1200 bits and 20 by 128 makes
// 2560, and a content of another length fails an assertion.
constexpr int AC_ROM_EXPECTED_WIDTH = 30;
constexpr int AC_ROM_EXPECTED_DEPTH = 40;
constexpr int INST_ROM_EXPECTED_WIDTH = 20;
constexpr int INST_ROM_EXPECTED_DEPTH = 128;

// By the value of the attribute.
constexpr const char* DATAPATH_DELAY_CODES[] = {"00", "01", "10"};

// Physical port i takes the i-th of the logical port's equal slices.
template <typename PORT>
void map_slices(const VRL_MEMORY_PORT_MAPPER& mapper, PORT port, int logical_port_size,
                const VRL_MEMORY_NAME_MAP<int>& names) {
    // A port of 36 bits with 4 names gives slices of 9, so index 2 covers bits 18 to 26. The count
    // is the divisor and must not be zero, and the indexes have to run from 0 without gaps for the
    // slices to cover the port.
    const int num_physical_ports = names.size();
    VRL_ASSERT(logical_port_size % num_physical_ports == 0);
    const int width = logical_port_size / num_physical_ports;
    for (const auto& [index, name] : names) {
        mapper.map_slice(port, index * width, width, name);
    }
}

// Rows count from 1 and are cut from the content's text, so row 1 holds the highest bits. Each is stored twice.
void set_rom_rows(CDB_ATOM_GENERIC* physical_atom, const char* rom, std::string_view content, int width) {
    // The ROM's name appears twice and the row number follows directly, so the first AC_ROM row
    // ends in AC_ROM__AC_ROM_ALL_DATA_ROW1 and its second copy adds _DIRECT.
    const std::string prefix =
        fmt::format("{0}IR_RW_MANAGER_INST__RW_MGR_GENERIC_INST__RW_MGR_CORE_INST__RW_MANAGER_{1}__{1}_ALL_DATA_ROW",
                    VRL_BITVEC_ACCESSOR_PREFIX, rom);
    // Ends when the text is used up, so the length has to be a multiple of the width, which the
    // caller checks. An AC_ROM text of 1200 characters gives rows 1 to 40, and row 2 holds
    // characters 30 to 59, counted from 0.
    for (int row = 1; !content.empty(); ++row, content.remove_prefix(width)) {
        const std::string name = prefix + std::to_string(row);
        const DYN_ENUM dyn_enum(name);
        const DYN_ENUM dyn_enum_direct(name + "_DIRECT");
        VRL_ASSERT(dyn_enum.is_valid());
        VRL_ASSERT(dyn_enum_direct.is_valid());

        const NUV_BOOL_VECTOR bits(content.substr(0, width));
        vrl_debug_message("%s_ROW[%d]: %.*s", rom, row, width, content.data());
        VRL_CHECK(physical_atom->set_bitvec_data(dyn_enum, bits),
                  fmt::format("physical_atom->set_bitvec_data(dyn_enum, {}_row)", gen_tolower(rom)));
        VRL_CHECK(physical_atom->set_bitvec_data(dyn_enum_direct, bits),
                  fmt::format("physical_atom->set_bitvec_data(dyn_enum_direct, {}_row)", gen_tolower(rom)));
    }
}

}  // namespace

VRL_TRANSLATOR_JW_MEM_PHY::VRL_TRANSLATOR_JW_MEM_PHY() : VRL_TRANSLATOR_MEM_PHY(JW_TRAITS) {}

VRL_TRANSLATOR_YR_MEM_PHY::VRL_TRANSLATOR_YR_MEM_PHY() : VRL_TRANSLATOR_MEM_PHY(YR_TRAITS) {}

// The dump reads only the two port maps, so it can run before the parameter maps are set. The
// traits are kept by pointer and have to outlive the translator.
VRL_TRANSLATOR_MEM_PHY::VRL_TRANSLATOR_MEM_PHY(const VRL_MEM_PHY_TRAITS& traits) : m_traits(&traits) {
    const GEN_PROFILER profiler("VRL", traits.initialize_bin);
    set_in_port_to_index_to_string_map();
    set_out_port_to_index_to_string_map();
    if (cfg_is_on(VRL_SWITCH_DUMP_MEM_PHY_PORT_MAPPING, false)) {
        debug_dump_port_mapping();
    }
    set_logical_bool_param_to_physical_list_map();
    set_logical_enum_param_to_physical_list_map();
}

void VRL_TRANSLATOR_MEM_PHY::debug_dump_port_mapping() const {
    vrl_dump_port_names("vrl_port_mapping.dump", m_in_port_to_index_to_string_map, m_out_port_to_index_to_string_map);
}

// Takes exactly one atom. The content stays in a unique_ptr until release hands it to the caller,
// and the translation steps fill it through the borrowed physical_atom and m_mapping_data.
VRL_BCM_CONTENT* VRL_TRANSLATOR_MEM_PHY::convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* /*config*/) {
    const GEN_PROFILER profiler("VRL", m_traits->convert_bin);
    const CDB_ATOM_NODE* logical_atom = vrl_get_only_atom(atom_content);
    VRL_ASSERT(logical_atom);
    VRL_ASSERT(logical_atom->is_mem_phy());
    std::unique_ptr<VRL_BCM_CONTENT> bcm_content = vrl_make_memory_content(m_traits->bcm_type);
    CDB_ATOM_GENERIC* physical_atom = bcm_content->get_bcm_atom()->as_generic();

    translate_input_ports_generic(logical_atom, physical_atom, bcm_content->m_mapping_data);
    translate_output_ports_generic(logical_atom, physical_atom, bcm_content->m_mapping_data);
    translate_bool_params_generic(logical_atom, physical_atom);
    translate_enum_params_generic(logical_atom, physical_atom);
    translate_rom_params_generic(logical_atom, physical_atom);
    return bcm_content.release();
}

void VRL_TRANSLATOR_MEM_PHY::translate_input_ports_generic(const CDB_ATOM_NODE* logical_atom,
                                                           const CDB_ATOM_GENERIC* physical_atom,
                                                           VRL_MAPPING_DATA* io_mapping) const {
    const VRL_MEMORY_PORT_MAPPER mapper(logical_atom, physical_atom, io_mapping);
    // The size comes from the atom's type, not from its connections, so unconnected bits are
    // passed to the mapper too.
    for (const auto& [port, names] : m_in_port_to_index_to_string_map) {
        map_slices(mapper, port, get_input_port_size(logical_atom->get_type_info(), port), names);
    }
}

void VRL_TRANSLATOR_MEM_PHY::translate_output_ports_generic(const CDB_ATOM_NODE* logical_atom,
                                                            const CDB_ATOM_GENERIC* physical_atom,
                                                            VRL_MAPPING_DATA* io_mapping) const {
    const VRL_MEMORY_PORT_MAPPER mapper(logical_atom, physical_atom, io_mapping);
    for (const auto& [port, names] : m_out_port_to_index_to_string_map) {
        map_slices(mapper, port, get_output_port_size(logical_atom->get_type_info(), port), names);
    }
}

void VRL_TRANSLATOR_MEM_PHY::translate_bool_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                           CDB_ATOM_GENERIC* physical_atom) const {
    for (const auto& [attribute, names] : m_logical_bool_param_to_physical_list_map) {
        bool value = false;
        VRL_CHECK(cga_current_interface()->get_bool_data(logical_atom, attribute, &value), "cga_status");
        // The PHY takes over only the pins that it drives. The others stay with the core.
        const bool depends_on_connectivity = attribute == CGA_BOOL_HPHY_USE_HPHY && value;
        for (const std::string& name : names) {
            const DYN_ENUM dyn_enum(name);
            VRL_ASSERT(dyn_enum.is_valid());
            // With CGA_BOOL_HPHY_USE_HPHY off, every name gets 0; with it on, an enable gets 1
            // only if something in its slice is connected. Other attributes give their own value
            // to all their names.
            const NUV_BOOL_VECTOR bitvec(1, depends_on_connectivity ? is_enable_used(logical_atom, name) : value);
            VRL_ASSERT(physical_atom->set_bitvec_data(dyn_enum, bitvec));
        }
    }
}

// Whether anything is connected to the enable's slice of the outputs that it governs.
bool VRL_TRANSLATOR_MEM_PHY::is_enable_used(const CDB_ATOM_NODE* logical_atom, const std::string& name) const {
    // The number in the name is this enable's position. The name without it is the key to both the
    // governed ports and the count of enables that share them.
    const VRL_MEM_PHY_SPLIT_STRING split = split_max_index_string(name);
    const std::string key = split.valid_result ? split.prefix + split.suffix : name;
    const auto ports = get_dependent_ports(key);
    const auto count = m_num_of_enable_signals.find(key);
    // The count divides the port's size below, so a missing or zero entry has to stop here.
    VRL_CHECK(count != m_num_of_enable_signals.end() && count->second > 0, "num_of_enable_signals > 0");

    bool is_used = false;
    for (const DB_OUTPUT_PORT_TYPE port : ports) {
        const int width = get_output_port_size(logical_atom->get_type_info(), port) / static_cast<int>(count->second);
        // With 4 enables over a 36-bit output, each governs 9 bits, and the enable with max_index
        // 2 looks at bits 18 to 26.
        for (int bit = split.max_index * width; bit < (split.max_index + 1) * width; ++bit) {
            const CDB_ATOM_OTERM* logical_oterm = logical_atom->get_output_term_by_type(port, bit);
            VRL_CHECK(logical_oterm, "logical_oterm != NULL");
            // The loop does not stop at the first connected bit, so the terminal of every bit in
            // the slice is checked for presence.
            is_used |= cdb_is_connected(logical_oterm);
        }
    }
    return is_used;
}

void VRL_TRANSLATOR_MEM_PHY::translate_enum_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                           CDB_ATOM_GENERIC* physical_atom) const {
    const CGA_INTERFACE* m_cga_interface = cga_current_interface();
    for (const auto& [cga_enum, names] : m_logical_enum_param_to_physical_list_map) {
        NUV_ENUM_BASE enum_base;
        VRL_ASSERT(m_cga_interface->get_enum_data(logical_atom, cga_enum, &enum_base));
        // The code table fits this one attribute, so another attribute in the map would need an
        // encoding of its own.
        VRL_CHECK(cga_enum == CGA_ENUM_HPHY_DATAPATH_DELAY, "Undefined VRL enum to bitvec mapping");
        const int mode = enum_base.get_int_value();
        // Keeps the index inside the table: modes 0, 1 and 2 become 00, 01 and 10, while 3 or a
        // negative mode is refused.
        VRL_CHECK(mode >= 0 && mode < std::ssize(DATAPATH_DELAY_CODES),
                  "Illegal mode set for HPHY_DATAPATH_DELAY in Hard PHY logical atom");

        const NUV_BOOL_VECTOR bitvec(DATAPATH_DELAY_CODES[mode]);
        for (const std::string& name : names) {
            const DYN_ENUM dyn_enum(name);
            VRL_ASSERT(dyn_enum.is_valid());
            VRL_ASSERT(physical_atom->set_bitvec_data(dyn_enum, bitvec));
        }
    }
}

void VRL_TRANSLATOR_MEM_PHY::translate_rom_params_generic(const CDB_ATOM_NODE* logical_atom,
                                                          CDB_ATOM_GENERIC* physical_atom) {
    const CGA_INTERFACE* m_cga_interface = cga_current_interface();
    NUV_BOOL_VECTOR inst_rom_content;
    NUV_BOOL_VECTOR ac_rom_content;
    VRL_ASSERT(m_cga_interface->get_bitvec_data(logical_atom, ::CGA_BITVEC_HPHY_INST_ROM_CONTENT, &inst_rom_content));
    VRL_ASSERT(m_cga_interface->get_bitvec_data(logical_atom, ::CGA_BITVEC_HPHY_AC_ROM_CONTENT, &ac_rom_content));
    // Has to come before the slicing in set_rom_rows, which relies on an exact multiple of the row
    // width.
    VRL_ASSERT(ac_rom_content.size() == AC_ROM_EXPECTED_WIDTH * AC_ROM_EXPECTED_DEPTH);
    VRL_ASSERT(inst_rom_content.size() == INST_ROM_EXPECTED_WIDTH * INST_ROM_EXPECTED_DEPTH);

    // The texts are kept in named strings because set_rom_rows works on a view of them.
    const std::string inst_text = inst_rom_content.to_string();
    const std::string ac_text = ac_rom_content.to_string();
    vrl_debug_message("INST_ROM_CONTENT: %s", inst_text.c_str());
    vrl_debug_message("AC_ROM_CONTENT: %s", ac_text.c_str());
    set_rom_rows(physical_atom, "AC_ROM", ac_text, AC_ROM_EXPECTED_WIDTH);
    set_rom_rows(physical_atom, "INST_ROM", inst_text, INST_ROM_EXPECTED_WIDTH);
}
