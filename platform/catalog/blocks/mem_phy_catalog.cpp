// The hard memory PHY. The physical block has a port for each pin or lane; the logical atom joins them into one bus,
// which is named after the last of them.
#include "platform/catalog/blocks/mem_phy_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

// A row serves both sides. The physical block takes its name and width, and the logical atom takes
// the port id as well, so a row added to INPUTS or OUTPUTS appears in both. The template parameter
// keeps input ids and output ids as separate types while the layout stays the same.
template <typename PORT>
struct PORT_ROW {
    PORT port;
    const char* name;
    int width = 1;  // also for the buses to the controller, which never leave the interface block
};

// A signal that passes through the block. Each row yields inputs and outputs of equal width whose
// names differ only in their prefix. The "#" in the name marks where the number of the pin or lane
// goes.
struct SIGNAL_ROW {
    // Holds two ids, `in` and `out`, for the joined buses of the logical atom; the physical ports
    // are known by name alone.
    MEM_PHY_SIGNAL signal;
    const char* name;
    // Numbers run from 0 to port_count - 1. A count of 0 would give the logical atom a bus
    // numbered -1 with no bits, so it must be at least 1.
    int port_count;
    // Bits of one physical port. The logical bus has port_count times as many.
    int width;
};

// A parameter for each of `count` pins or lanes.
struct PARAM_ROW {
    const char* name;
    int count = 1;
};

// clang-format off
constexpr PORT_ROW<DB_INPUT_PORT_TYPE> INPUTS[] = {
    {PHY_IN_SCAN_EN,             "scan_en"},
    {MEMORY_IN_GLOBAL_RESET_N,   "global_reset_n"},
    {PHY_IN_OVU_ADDR,            "ovu_addr"},
    {PHY_IN_OVU_BA,              "ovu_ba"},
    {PHY_IN_OVU_CAS_N,           "ovu_cas_n"},
    {PHY_IN_OVU_CKE,             "ovu_cke"},
    {PHY_IN_OVU_CS_N,            "ovu_cs_n"},
    {PHY_IN_OVU_DM,              "ovu_dm"},
    {PHY_IN_OVU_DQS_BURST,       "ovu_dqs_burst"},
    {PHY_IN_OVU_MEM_CLK_DISABLE, "ovu_mem_clk_disable"},
    {PHY_IN_OVU_ODT,             "ovu_odt"},
    {PHY_IN_OVU_RAS_N,           "ovu_ras_n"},
    {PHY_IN_OVU_RDATA_EN,        "ovu_rdata_en"},
    {PHY_IN_OVU_RDATA_EN_FULL,   "ovu_rdata_en_full"},
    {PHY_IN_OVU_RST_N,           "ovu_rst_n"},
    {PHY_IN_OVU_WDATA,           "ovu_wdata"},
    {PHY_IN_OVU_WDATA_VALID,     "ovu_wdata_valid"},
    {PHY_IN_OVU_WE_N,            "ovu_we_n"},
    {PHY_IN_KOL_ADDRESS,         "kol_address",   16},
    {PHY_IN_KOL_READ,            "kol_read"},
    {PHY_IN_KOL_RESET_N,         "kol_reset_n"},
    {PHY_IN_KOL_WRITE,           "kol_write"},
    {PHY_IN_KOL_WRITEDATA,       "kol_writedata", 32},
    {PHY_IN_CFG_ADD_LAT,         "cfg_add_lat"},
    {PHY_IN_CFG_BANK_ADDR_WIDTH, "cfg_bank_addr_width"},
    {PHY_IN_CFG_CAS_WR_LAT,      "cfg_cas_wr_lat"},
    {PHY_IN_CFG_COL_ADDR_WIDTH,  "cfg_col_addr_width"},
    {PHY_IN_CFG_CS_ADDR_WIDTH,   "cfg_cs_addr_width"},
    {PHY_IN_CFG_DEVICE_WIDTH,    "cfg_device_width"},
    {PHY_IN_CFG_DRAM_CONFIG,     "cfg_dram_config"},
    {PHY_IN_CFG_INTERFACE_WIDTH, "cfg_interface_width"},
    {PHY_IN_CFG_ROW_ADDR_WIDTH,  "cfg_row_addr_width"},
    {PHY_IN_CFG_TCL,             "cfg_tcl"},
    {PHY_IN_CFG_TMRD,            "cfg_tmrd"},
    {PHY_IN_CFG_TREFI,           "cfg_trefi"},
    {PHY_IN_CFG_TRFC,            "cfg_trfc"},
    {PHY_IN_CFG_TWR,             "cfg_twr"},
    {PHY_IN_PLL_ADDR_CMD_CLK,    "pll_addr_cmd_clk"},
    {PHY_IN_PLL_OVU_CLK,         "pll_ovu_clk"},
    {PHY_IN_PLL_KOL_CLK,         "pll_kol_clk"},
    {PHY_IN_PLL_LOCKED,          "pll_locked"},
    {PHY_IN_SOFT_RESET_N,        "soft_reset_n"},
};

// Calibration results and latencies appear twice, with and without "ioint_", and the widths can
// differ: ovu_rlat keeps the default of 1, while ioint_ovu_rlat has 5 bits.
constexpr PORT_ROW<DB_OUTPUT_PORT_TYPE> OUTPUTS[] = {
    {PHY_OUT_OVU_CAL_FAIL,          "ovu_cal_fail"},
    {PHY_OUT_OVU_CAL_SUCCESS,       "ovu_cal_success"},
    {PHY_OUT_OVU_RDATA,             "ovu_rdata"},
    {PHY_OUT_OVU_RDATA_VALID,       "ovu_rdata_valid"},
    {PHY_OUT_OVU_RLAT,              "ovu_rlat"},
    {PHY_OUT_OVU_WLAT,              "ovu_wlat"},
    {PHY_OUT_KOL_READDATA,          "kol_readdata",   32},
    {PHY_OUT_KOL_WAITREQUEST,       "kol_waitrequest"},
    {PHY_OUT_CTL_RESET_N,           "ctl_reset_n"},
    {PHY_OUT_IOINT_OVU_CAL_FAIL,    "ioint_ovu_cal_fail"},
    {PHY_OUT_IOINT_OVU_CAL_SUCCESS, "ioint_ovu_cal_success"},
    {PHY_OUT_IOINT_OVU_RLAT,        "ioint_ovu_rlat", 5},
    {PHY_OUT_IOINT_OVU_WLAT,        "ioint_ovu_wlat", 4},
    {PHY_OUT_PHY_RESET_N,           "phy_reset_n"},
};

// Signals on their way in from the pins. dq#_din makes 45 physical inputs of 4 bits, and one
// logical bus of 180.
constexpr SIGNAL_ROW READ_SIGNALS[] = {
    // signal                  name                     ports bits each
    {PHY_DQ_DIN,               "dq#_din",               45,   4},
    {PHY_DQSLOGIC_RDATA_VALID, "dqslogic#_rdata_valid", 5,    1},
};

// Signals on their way out to the pins. Those with a single port have no "#" in their name and a
// count of 1, so they go through the same loops as the numbered ones.
constexpr SIGNAL_ROW WRITE_SIGNALS[] = {
    // signal                    name                       ports bits each
    {PHY_ADDR_ACLR,              "addr#_aclr",              16,   1},
    {PHY_ADDR_DOUT,              "addr#_dout",              16,   4},
    {PHY_BA_ACLR,                "ba#_aclr",                3,    1},
    {PHY_BA_DOUT,                "ba#_dout",                3,    4},
    {PHY_CAS_N_ACLR,             "cas_n_aclr",              1,    1},
    {PHY_CAS_N_DOUT,             "cas_n_dout",              1,    4},
    {PHY_CK_DOUT,                "ck_dout",                 1,    4},
    {PHY_CKE_ACLR,               "cke#_aclr",               2,    1},
    {PHY_CKE_DOUT,               "cke#_dout",               2,    4},
    {PHY_CK_N_DOUT,              "ck_n_dout",               1,    4},
    {PHY_CS_N_ACLR,              "cs_n#_aclr",              2,    1},
    {PHY_CS_N_DOUT,              "cs_n#_dout",              2,    4},
    {PHY_DM_DOUT,                "dm#_dout",                5,    4},
    {PHY_DQ_DOUT,                "dq#_dout",                45,   4},
    {PHY_DQ_OE,                  "dq#_oe",                  45,   2},
    {PHY_DQSB_DOUT,              "dqsb#_dout",              5,    4},
    {PHY_DQSB_OE,                "dqsb#_oe",                5,    2},
    {PHY_DQS_DOUT,               "dqs#_dout",               5,    4},
    {PHY_DQSLOGIC_ACLR_FIFOCTRL, "dqslogic#_aclr_fifoctrl", 5,    1},
    {PHY_DQSLOGIC_ACLR_PSTAMBLE, "dqslogic#_aclr_pstamble", 5,    1},
    {PHY_DQSLOGIC_DQS_ENA,       "dqslogic#_dqs_ena",       5,    2},
    {PHY_DQSLOGIC_FIFO_RESET,    "dqslogic#_fifo_reset",    5,    1},
    {PHY_DQSLOGIC_INC_RDATA_EN,  "dqslogic#_inc_rdata_en",  5,    2},
    {PHY_DQSLOGIC_INC_WR_PTR,    "dqslogic#_inc_wr_ptr",    5,    2},
    {PHY_DQSLOGIC_OCT,           "dqslogic#_oct",           5,    2},
    {PHY_DQSLOGIC_READ_LATENCY,  "dqslogic#_read_latency",  5,    5},
    {PHY_DQS_OE,                 "dqs#_oe",                 5,    2},
    {PHY_ODT_ACLR,               "odt#_aclr",               2,    1},
    {PHY_ODT_DOUT,               "odt#_dout",               2,    4},
    {PHY_RAS_N_ACLR,             "ras_n_aclr",              1,    1},
    {PHY_RAS_N_DOUT,             "ras_n_dout",              1,    4},
    {PHY_RESET_N_ACLR,           "reset_n_aclr",            1,    1},
    {PHY_RESET_N_DOUT,           "reset_n_dout",            1,    4},
    {PHY_WE_N_ACLR,              "we_n_aclr",               1,    1},
    {PHY_WE_N_DOUT,              "we_n_dout",               1,    4},
};

// The prefixes tell the two ends of a path apart. "ioint_" marks the outputs of the read path but
// the inputs of the write path: dq0_din enters as "ddio_phy_dq0_din" and leaves as
// "ioint_dq0_din", while dq0_dout enters as "ioint_dq0_dout" and leaves as "phy_ddio_dq0_dout".
constexpr struct { std::span<const SIGNAL_ROW> rows; std::string_view in_prefix, out_prefix; } SIGNAL_PATHS[] = {
    {READ_SIGNALS,  "ddio_phy_", "ioint_"},
    {WRITE_SIGNALS, "ioint_",    "phy_ddio_"},
};

// Boolean attributes of the logical atom only. The physical block has parameters under other
// names, listed separately below.
constexpr std::pair<CGA_BOOL_DATA_ENUM, const char*> SWITCHES[] = {
    {CGA_BOOL_HPHY_PIPELINE_GLOBAL_EN, "pipeline_global_en"},
    {CGA_BOOL_HPHY_WRAP_BACK_EN,       "wrap_back_en"},
    {CGA_BOOL_HPHY_RESET_DELAY_EN,     "reset_delay_en"},
    {CGA_BOOL_HPHY_ATPG_EN,            "atpg_en"},
    {CGA_BOOL_HPHY_LPDDR_DIS,          "lpddr_dis"},
    {CGA_BOOL_HPHY_USE_HPHY,           "use_hphy"},
};

// These names are complete, as declare_translated_params adds no prefix or suffix to them.
constexpr const char* ONE_BIT_PARAMS[] = {
    "a_csr_pipelineglobalenable",
    "a_csr_wrap_bc_en",
    "ir_reset_inst__a_csr_reset_delay_en",
    "ir_reset_inst__a_csr_atpg_en",
    "ir_ac_phy_datapath_inst__a_csr_lpddr_dis",
};

// With the numbers filled in, the table gives 96 parameters. The spelling is that of the
// parameters and not of the ports: chip select is "cs#_n" here but "cs_n#" among the signals, so
// names can't be shared between the tables.
constexpr PARAM_ROW DDIO_MUXES[] = {
    {"dq#", 45},   {"dqs#", 5}, {"dqsb#", 5}, {"dm#", 5},   {"dqslogic#", 5},
    {"addr#", 16}, {"ba#", 3},  {"cke#", 2},  {"cs#_n", 2}, {"odt#", 2},
    {"cas_n"},     {"ras_n"},   {"we_n"},     {"reset_n"},  {"mem_clk"},      {"mem_clk_n"},
};

// Both halves of the clock cycle have a delay, but for the clock pins.
constexpr PARAM_ROW COMMAND_DELAYS[] = {
    {"addr#_h", 16}, {"ba#_h", 3}, {"cke#_h", 2}, {"cs#_n_h", 2}, {"odt#_h", 2},
    {"addr#_l", 16}, {"ba#_l", 3}, {"cke#_l", 2}, {"cs#_n_l", 2}, {"odt#_l", 2},
    {"cas_n_h"},     {"ras_n_h"},  {"we_n_h"},    {"reset_n_h"},  {"mem_clk_h"}, {"mem_clk_n_h"},
    {"cas_n_l"},     {"ras_n_l"},  {"we_n_l"},    {"reset_n_l"},
};

// Each of these is declared once and not for every pin or lane, which is why they are plain names
// without a count.
constexpr const char* DATA_DELAYS[] = {
    "ir_dq_phy_datapath_inst__ir_wrdata__a_csr_dq_delay_en",
    "ir_dq_phy_datapath_inst__ir_wrdata_mask__a_csr_dq_delay_en",
    "ir_dq_phy_datapath_inst__ir_wrdata_valid__a_csr_dq_delay_en",
    "ir_dqs_phy_datapath_inst__a_csr_dqs_delay_en",
    "ir_phy_dqslogic_inst__a_csr_dqslogic_delay_en",
};

// One table describes two layouts: the logical atom holds a ROM as a single vector of width *
// depth bits, 30 * 40 = 1200 for ac_rom and 20 * 128 = 2560 for inst_rom, and the physical block
// has separate parameters for each row.
constexpr struct { CGA_BITVEC_DATA_ENUM id; const char* name; unsigned width, depth; } ROMS[] = {
    {CGA_BITVEC_HPHY_AC_ROM_CONTENT,   "ac_rom",   30, 40},
    {CGA_BITVEC_HPHY_INST_ROM_CONTENT, "inst_rom", 20, 128},
};
// clang-format on

constexpr unsigned DELAY_WIDTH = 2;
constexpr unsigned SIGNATURE = 0xa5000032;

// Both declarations spell signal names through this function, which keeps them in step. For
// "ioint_", the row of addr#_dout and index 15 it gives "ioint_addr15_dout".
std::string get_port_name(std::string_view prefix, const SIGNAL_ROW& row, int index) {
    return std::string(prefix) + memory_spell_name(row.name, index);
}

// Gives the physical block its ports. The port ids in the tables are not used here, because a
// definition's ports are added by name and width.
void declare_physical_ports(WYS_GENERIC_DEFINITION& physical) {
    for (const auto& row : INPUTS) {
        physical.add_input(row.name, row.width);
    }
    for (const auto& row : OUTPUTS) {
        physical.add_output(row.name, row.width);
    }
    for (const auto& path : SIGNAL_PATHS) {
        for (const SIGNAL_ROW& row : path.rows) {
            // Physical ports stay separate: dq#_dout adds 45 inputs and 45 outputs of 4 bits each,
            // where the logical atom has one bus each way.
            for (int index = 0; index < row.port_count; ++index) {
                physical.add_input(get_port_name(path.in_prefix, row, index), row.width);
                physical.add_output(get_port_name(path.out_prefix, row, index), row.width);
            }
        }
    }
}

// These have no defaults: a translation that misses one must fail.
void declare_translated_params(WYS_GENERIC_DEFINITION& physical) {
    // Expands each row into one parameter per number, counted from 0. With the arguments for
    // command delays, "addr#_h" at index 3 becomes
    // "ir_ac_phy_datapath_inst__ir_ac_phy_addr3_h__a_csr_ac_delay_en". The empty optional is what
    // leaves a parameter without a default.
    const auto add_each = [&](std::span<const PARAM_ROW> rows, const char* prefix, const char* suffix, unsigned width) {
        for (const PARAM_ROW& row : rows) {
            for (int index = 0; index < row.count; ++index) {
                physical.add_bitvec(prefix + memory_spell_name(row.name, index) + suffix, width, std::nullopt);
            }
        }
    };
    for (const char* name : ONE_BIT_PARAMS) {
        physical.add_bitvec(name, 1, std::nullopt);
    }
    add_each(DDIO_MUXES, "ir_ioint_ddio_mux_inst__a_csr_", "_en", 1);
    // A delay takes two bits, which is enough for the three values of the logical datapath_delay
    // attribute; the mux enables above take one.
    add_each(COMMAND_DELAYS, "ir_ac_phy_datapath_inst__ir_ac_phy_", "__a_csr_ac_delay_en", DELAY_WIDTH);
    for (const char* name : DATA_DELAYS) {
        physical.add_bitvec(name, DELAY_WIDTH, std::nullopt);
    }
    for (const auto& rom : ROMS) {
        // ROM rows count from 1 up to and including the depth, unlike pins and lanes, which count
        // from 0. The rows of ac_rom are 1 to 40.
        for (unsigned row = 1; row <= rom.depth; ++row) {
            // The ROM's name occurs twice in the parameter's name, hence the repeated {0}: the
            // first row of ac_rom ends in "rw_manager_ac_rom__ac_rom_all_data_row1".
            const std::string name = fmt::format(
                "ir_rw_manager_inst__rw_mgr_generic_inst__rw_mgr_core_inst__rw_manager_{0}__{0}_all_data_row{1}",
                rom.name, row);
            physical.add_bitvec(name, rom.width, std::nullopt);
            // Every row has a second parameter of the same width, so the two ROMs together need 2
            // * (40 + 128) = 336 parameters, each of which a translation has to set.
            physical.add_bitvec(name + "_direct", rom.width, std::nullopt);
        }
    }
}

}  // namespace

// Builds the logical atom from the same tables as the physical block, so that the ports
// correspond. It differs in three ways: ports carry ids, the ports of a signal are joined into one
// bus, and the attributes have defaults.
void declare_logical_mem_phy(CDB_ATOM_TYPE_INFO& logical) {
    for (const auto& [port, name, width] : INPUTS) {
        logical.add_input(port, name, width);
    }
    for (const auto& [port, name, width] : OUTPUTS) {
        logical.add_output(port, name, width);
    }
    for (const auto& path : SIGNAL_PATHS) {
        for (const SIGNAL_ROW& row : path.rows) {
            // The bus takes the name of its highest-numbered port. addr#_dout, with 16 ports of 4
            // bits, becomes the 64-bit input "ioint_addr15_dout"; a signal with one port gets
            // index 0 and keeps its own width. Code that looks up a logical bus by name must use
            // this last number.
            const int last = row.port_count - 1;
            logical.add_input(row.signal.in, get_port_name(path.in_prefix, row, last), row.port_count * row.width);
            logical.add_output(row.signal.out, get_port_name(path.out_prefix, row, last), row.port_count * row.width);
        }
    }

    logical.set_attribute_prefix("HPHY_");
    for (const auto& [id, name] : SWITCHES) {
        // The comparison is itself the default: true for use_hphy and false for the other
        // switches.
        logical.add_attribute(id, name).with_default(id == CGA_BOOL_HPHY_USE_HPHY);
    }
    // The default is given as a number, the position of NO_DELAY in the list.
    logical.add_attribute(CGA_ENUM_HPHY_DATAPATH_DELAY, "datapath_delay")
        .with_values({"NO_DELAY", "HALF_CYCLE", "ONE_CYCLE"})
        .with_default(0);
    for (const auto& [id, name, width, depth] : ROMS) {
        // The default vector must have exactly the width of the attribute, so both are computed
        // from the same product. An atom that doesn't set its ROM content thus reads as all zeros.
        logical.add_attribute(id, fmt::format("{}_content", name))
            .with_width(width * depth)
            .with_default(NUV_BOOL_VECTOR::from_number(width * depth, 0));
    }
}

// The JW and YR blocks both get their contents from this one function, so a change here affects
// both. The two parameters added last have fixed values, unlike the translated ones, which a
// translation must supply.
void declare_physical_mem_phy(WYS_GENERIC_DEFINITION& physical) {
    declare_physical_ports(physical);
    declare_translated_params(physical);
    physical.add_bool("a_csr_scan_bypass", true);
    physical.add_uint("a_csr_signature", SIGNATURE);
}
