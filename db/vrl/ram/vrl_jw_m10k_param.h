// Builds the physical atom of an M10K block. Its attributes start out undecided; the first RAM of the block to set
// one fixes it and any other must agree; what is left takes its default.
#pragma once

#include <memory>
#include <vector>

#include "db/vrl/ram/vrl_ram_common.h"
#include "platform/config/vrl_config_jw_m10k.h"

class VRL_JW_M10K_PARAM_TRANSLATOR : public VRL_RAM_PARAM_TRANSLATOR {
public:
    VRL_JW_M10K_PARAM_TRANSLATOR();

    std::unique_ptr<CDB_ATOM_NODE> convert_config_to_physical_atom(VRL_CONFIG_JW_M10K* m10k_config);
    void reset() { m_m10k_config = nullptr; }

    // Each stops for an attribute that is not the M10K's.
    static int get_invalid_setting_for_bcm_attribute(CGA_ENUM_DATA_ENUM attribute);
    static int get_default_setting_for_bcm_attribute(CGA_ENUM_DATA_ENUM attribute);

    // What the M10K calls wide, and the physical port that a logical port of the RAM takes, if any.
    static bool is_wide_width(unsigned width);
    static CDB_RAM_PORT_ENUM logical_to_physical_ram_port_map(const VRL_RAM& ram, CDB_RAM_PORT_ENUM logical_port);
    // The side of the block that a line enters on, or CDB_RAM_PORT_NONE. Its number is also the setting that selects
    // it in the second stage.
    static CDB_RAM_PORT_ENUM get_side(M10K_LINE line);

    // The enable that the first stage of a side gives a register group of a port, whose clock enters on that side. The
    // design reader asks for these too.
    struct CLOCK_ENABLE_GATE {
        CDB_RAM_PORT_ENUM port;       // whose registers they are
        CDB_RAM_ENUM_PAIR attribute;  // by side
        DB_INPUT_PORT_TYPE clock;
        DB_INPUT_PORT_TYPE enable;
        const char* register_group;
        const char* clock_condition;
    };
    // Of each port with a place on the block, in the order that they are set.
    static std::vector<CLOCK_ENABLE_GATE> list_clock_enable_gates(const VRL_RAM& ram);
    // None for an enable that the group cannot take. A side's group takes its ce0 or its ce1 line, never one input.
    static std::optional<int> find_clock_enable_setting(const CLOCK_ENABLE_GATE& gate);

private:
    using PORT_INFO = VRL_CFG_JW_M10K_SLICE_PORT_INFO;

    // The bookkeeping.
    static void initialize_invalid_attribute_settings(CDB_ATOM_NODE* physical);
    static void assign_default_attribute_settings(CDB_ATOM_NODE* physical);
    static std::optional<int> find_setting(const CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute);
    static void check_and_set_bcm_attribute(CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute, int setting,
                                            bool check = true);
    static void check_for_invalid_or_taken_and_set_bcm_attribute(CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute,
                                                                 CGA_ENUM_DATA_ENUM partner, int default_setting,
                                                                 int alternate_setting);
    static bool lines_have_conflict(CGA_ENUM_DATA_ENUM attribute, int setting, NUV_ENUM_BASE other);

    // The mode and the two ports.
    static void translate_mode_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_output_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_input_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);

    // The secondary-signal multiplexers, in vrl_jw_m10k_sec_mux.cpp.
    void translate_sec_mux_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) const;
    static void translate_sec_mux_s0_parameters(const VRL_RAM& ram, const PORT_INFO& lines, CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s0_cken_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                     CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s1_clk_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                    CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s1_clr_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                    CDB_ATOM_NODE* physical);
    static void disable_writes(const VRL_RAM& ram, const PORT_INFO& lines, CDB_RAM_PORT_ENUM port,
                               CDB_ATOM_NODE* physical);
    static bool is_m10k_input_on_port_a(M10K_LINE line);
    static bool is_m10k_input_on_port_b(M10K_LINE line);

    // The content, in vrl_jw_m10k_eram.cpp.
    struct ERAM_LAYOUT;
    struct ERAM_TAP;
    static void initialize_eram_bitvec(CDB_ATOM_NODE* physical);
    void translate_eram_bitvec(const VRL_RAM& ram, CDB_ATOM_NODE* physical) const;
    static std::vector<ERAM_TAP> list_eram_taps(const ERAM_LAYOUT& layout);
    static void setup_eram_row_dir_mapping_arrays(int width, std::vector<int>* eram_row_dir_to_col_addr_map,
                                                  std::vector<int>* eram_row_dir_to_data_bit_map);
    static NUV_BOOL_VECTOR make_eram_row(uint64_t bits);
    static void write_eram_row(CDB_ATOM_NODE* physical, int row_id, NUV_BOOL_VECTOR row);

    VRL_CONFIG_JW_M10K* m_m10k_config = nullptr;
    static bool m_invert_eram;
};
