// The ports of the hard memory controller. The logical atom and the physical blocks call them by the same names.
#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

template <typename PORT>
struct PORT_ROW {
    MEMORY_SERIES<PORT> ports;
    const char* name;
    int width = 1;  // also for the buses to the PHY, which never leave the interface block
};

// clang-format off
constexpr PORT_ROW<DB_INPUT_PORT_TYPE> INPUTS[] = {
    {HMC_IN_CSRDIN,                  "csrdin"},
    {HMC_IN_CSREN,                   "csren"},
    {HMC_IN_CSRCLK,                  "csrclk"},
    {HMC_IN_OVU_RDATA,               "ovu_rdata"},
    {HMC_IN_OVU_RDATA_VALID,         "ovu_rdata_valid"},
    {HMC_IN_OVU_SEQ_BUSY,            "ovu_seq_busy",            2},
    {HMC_IN_OVU_WLAT,                "ovu_wlat"},
    {HMC_IN_BONDING_IN_1,            "bonding_in_1",            4},
    {HMC_IN_BONDING_IN_2,            "bonding_in_2",            6},
    {HMC_IN_BONDING_IN_3,            "bonding_in_3",            6},
    {HMC_IN_CTL_CAL_FAIL,            "ctl_cal_fail"},
    {HMC_IN_CTL_CAL_SUCCESS,         "ctl_cal_success"},
    {HMC_IN_CTL_CLK,                 "ctl_clk"},
    {HMC_IN_CTL_RESET_N,             "ctl_reset_n"},
    {MEMORY_IN_GLOBAL_RESET_N,       "global_reset_n"},
    {HMC_IN_KOST_CMD_DATA,           "i_kost_cmd_data_#",       42},
    {HMC_IN_KOST_CMD_RESET_N,        "i_kost_cmd_reset_n_#"},
    {HMC_IN_KOST_RD_CLK,             "i_kost_rd_clk_#"},
    {HMC_IN_KOST_RD_READY,           "i_kost_rd_ready_#"},
    {HMC_IN_KOST_RD_RESET_N,         "i_kost_rd_reset_n_#"},
    {HMC_IN_KOST_WRACK_READY,        "i_kost_wrack_ready_#"},
    {HMC_IN_KOST_WR_CLK,             "i_kost_wr_clk_#"},
    {HMC_IN_KOST_WR_DATA,            "i_kost_wr_data_#",        90},
    {HMC_IN_KOST_WR_RESET_N,         "i_kost_wr_reset_n_#"},
    {HMC_IN_LOCAL_DEEP_POWERDN_CHIP, "local_deep_powerdn_chip", 2},
    {HMC_IN_LOCAL_DEEP_POWERDN_REQ,  "local_deep_powerdn_req"},
    {HMC_IN_LOCAL_REFRESH_CHIP,      "local_refresh_chip",      2},
    {HMC_IN_LOCAL_REFRESH_REQ,       "local_refresh_req"},
    {HMC_IN_LOCAL_SELF_RFSH_CHIP,    "local_self_rfsh_chip",    2},
    {HMC_IN_LOCAL_SELF_RFSH_REQ,     "local_self_rfsh_req"},
    {HMC_IN_MMR_ADDR,                "mmr_addr",                10},
    {HMC_IN_MMR_BE,                  "mmr_be"},
    {HMC_IN_MMR_BURST_BEGIN,         "mmr_burst_begin"},
    {HMC_IN_MMR_BURST_COUNT,         "mmr_burst_count",         2},
    {HMC_IN_MMR_CLK,                 "mmr_clk"},
    {HMC_IN_MMR_READ_REQ,            "mmr_read_req"},
    {HMC_IN_MMR_RESET_N,             "mmr_reset_n"},
    {HMC_IN_MMR_WDATA,               "mmr_wdata",               8},
    {HMC_IN_MMR_WRITE_REQ,           "mmr_write_req"},
    {HMC_IN_PORT_CLK,                "port_clk_#"},
    {HMC_IN_SC_ADDR,                 "sc_addr",                 10},
    {HMC_IN_SCANENABLE,              "scanenable"},
    {HMC_IN_SC_BE,                   "sc_be"},
    {HMC_IN_SC_BURST_BEGIN,          "sc_burst_begin"},
    {HMC_IN_SC_BURST_COUNT,          "sc_burst_count",          2},
    {HMC_IN_SC_CLK,                  "sc_clk"},
    {HMC_IN_SC_READ_REQ,             "sc_read_req"},
    {HMC_IN_SC_RESET_N,              "sc_reset_n"},
    {HMC_IN_SC_WDATA,                "sc_wdata",                8},
    {HMC_IN_SC_WRITE_REQ,            "sc_write_req"},
};

constexpr PORT_ROW<DB_OUTPUT_PORT_TYPE> OUTPUTS[] = {
    {HMC_OUT_CSRDOUT,                 "csrdout"},
    {HMC_OUT_OVU_ADDR,                "ovu_addr"},
    {HMC_OUT_OVU_BA,                  "ovu_ba"},
    {HMC_OUT_OVU_CAS_N,               "ovu_cas_n"},
    {HMC_OUT_OVU_CKE,                 "ovu_cke"},
    {HMC_OUT_OVU_CS_N,                "ovu_cs_n"},
    {HMC_OUT_OVU_CTL_LONG_IDLE,       "ovu_ctl_long_idle",    2},
    {HMC_OUT_OVU_CTL_REFRESH_DONE,    "ovu_ctl_refresh_done", 2},
    {HMC_OUT_OVU_DM,                  "ovu_dm"},
    {HMC_OUT_OVU_DQS_BURST,           "ovu_dqs_burst"},
    {HMC_OUT_OVU_ODT,                 "ovu_odt"},
    {HMC_OUT_OVU_RAS_N,               "ovu_ras_n"},
    {HMC_OUT_OVU_RDATA_EN,            "ovu_rdata_en"},
    {HMC_OUT_OVU_RDATA_EN_FULL,       "ovu_rdata_en_full"},
    {HMC_OUT_OVU_RST_N,               "ovu_rst_n"},
    {HMC_OUT_OVU_WDATA,               "ovu_wdata"},
    {HMC_OUT_OVU_WDATA_VALID,         "ovu_wdata_valid"},
    {HMC_OUT_OVU_WE_N,                "ovu_we_n"},
    {HMC_OUT_BONDING_OUT_1,           "bonding_out_1",        4},
    {HMC_OUT_BONDING_OUT_2,           "bonding_out_2",        6},
    {HMC_OUT_BONDING_OUT_3,           "bonding_out_3",        6},
    {HMC_OUT_CFG_ADD_LAT,             "cfg_add_lat"},
    {HMC_OUT_CFG_BANK_ADDR_WIDTH,     "cfg_bank_addr_width"},
    {HMC_OUT_CFG_CAS_WR_LAT,          "cfg_cas_wr_lat"},
    {HMC_OUT_CFG_COL_ADDR_WIDTH,      "cfg_col_addr_width"},
    {HMC_OUT_CFG_CS_ADDR_WIDTH,       "cfg_cs_addr_width"},
    {HMC_OUT_CFG_DEVICE_WIDTH,        "cfg_device_width"},
    {HMC_OUT_CFG_INTERFACE_WIDTH,     "cfg_interface_width"},
    {HMC_OUT_CFG_ROW_ADDR_WIDTH,      "cfg_row_addr_width"},
    {HMC_OUT_CFG_TCL,                 "cfg_tcl"},
    {HMC_OUT_CFG_TMRD,                "cfg_tmrd"},
    {HMC_OUT_CFG_TREFI,               "cfg_trefi"},
    {HMC_OUT_CFG_TRFC,                "cfg_trfc"},
    {HMC_OUT_CFG_TWR,                 "cfg_twr"},
    {HMC_OUT_CTL_CAL_BYTE_LANE_SEL_N, "ctl_cal_byte_lane_sel_n"},
    {HMC_OUT_CTL_CAL_REQ,             "ctl_cal_req"},
    {HMC_OUT_CTL_MEM_CLK_DISABLE,     "ctl_mem_clk_disable"},
    {HMC_OUT_DRAM_CONFIG,             "dram_config"},
    {HMC_OUT_LOCAL_DEEP_POWERDN_ACK,  "local_deep_powerdn_ack"},
    {HMC_OUT_LOCAL_INIT_DONE,         "local_init_done"},
    {HMC_OUT_LOCAL_POWER_DOWN_ACK,    "local_power_down_ack"},
    {HMC_OUT_LOCAL_REFRESH_ACK,       "local_refresh_ack"},
    {HMC_OUT_LOCAL_SELF_RFSH_ACK,     "local_self_rfsh_ack"},
    {HMC_OUT_MMR_RDATA,               "mmr_rdata",            8},
    {HMC_OUT_MMR_RDATA_VALID,         "mmr_rdata_valid"},
    {HMC_OUT_MMR_WAITREQUEST,         "mmr_waitrequest"},
    {HMC_OUT_A_MM_READY,              "o_a_mm_ready_#"},
    {HMC_OUT_RD_KOST_DATA,            "o_rd_kost_data_#",     80},
    {HMC_OUT_RD_KOST_VALID,           "o_rd_kost_valid_#"},
    {HMC_OUT_WRACK_KOST_DATA,         "o_wrack_kost_data_#"},
    {HMC_OUT_WRACK_KOST_VALID,        "o_wrack_kost_valid_#"},
    {HMC_OUT_SC_RDATA,                "sc_rdata",             8},
    {HMC_OUT_SC_RDATA_VALID,          "sc_rdata_valid"},
    {HMC_OUT_SC_WAITREQUEST,          "sc_waitrequest"},
};

constexpr PORT_ROW<DB_OUTPUT_PORT_TYPE> YR_OUTPUTS[] = {
    {HMC_OUT_CTL_INIT_REQ,        "ctl_init_req"},
    {HMC_OUT_LOCAL_STS_CTL_EMPTY, "local_sts_ctl_empty"},
};
// clang-format on

}  // namespace

void declare_hmc_ports(const HMC_TYPES& types) {
    for (const auto& [ports, pattern, width] : INPUTS) {
        for (int index = 0; index < ports.count; ++index) {
            const std::string name = memory_spell_name(pattern, index);
            types.logical.add_input(ports[index], name, width);
            types.jw.add_input(name, width);
            types.yr.add_input(name, width);
        }
    }
    for (const auto& [ports, pattern, width] : OUTPUTS) {
        for (int index = 0; index < ports.count; ++index) {
            const std::string name = memory_spell_name(pattern, index);
            types.logical.add_output(ports[index], name, width);
            types.jw.add_output(name, width);
            types.yr.add_output(name, width);
        }
    }
    for (const auto& [ports, name, width] : YR_OUTPUTS) {
        types.logical.add_output(ports[0], name, width);
        types.yr.add_output(name, width);
    }
}
