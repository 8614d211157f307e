// The names of the controller's physical ports and parameters. A '#' stands for the index within a series. The order
// of insertion shows in the dump and in the order of the debug messages.
#include <algorithm>
#include <span>
#include <vector>

#include "db/vrl/memory/vrl_translator_hmc.h"
#include "platform/catalog/blocks/hmc_catalog.h"

namespace {

using namespace vrl_memory_rows;

// One line of a name table. A row with two columns holds for both families, and a third column
// limits it to one. KEY is the enumeration of the port or attribute; insert_rows needs the same
// KEY in the rows and in the map, so a row of one kind cannot end up in the map of another.
template <typename KEY>
struct NAME_ROW {
    // One key or an indexed run of them. The same index picks the key and replaces the '#' in the
    // name, so the keys of a series must follow the numbering of the physical names.
    MEMORY_SERIES<KEY> keys;
    // For a parameter this is the bare name, to which insert_rows adds the accessor prefix. A port
    // name goes to the port mapper as it is spelled here.
    const char* name;
    // A row that does not hold for the translator's family leaves no entry in the map, so the
    // translate steps never ask the logical atom for its key.
    VRL_MEMORY_FAMILY families = BOTH;
};

// clang-format off
constexpr NAME_ROW<DB_INPUT_PORT_TYPE> INPUT_NAMES[] = {
    {HMC_IN_OVU_RDATA,               "ovu_rdata"},
    {HMC_IN_OVU_RDATA_VALID,         "ovu_rdata_valid"},
    {HMC_IN_OVU_SEQ_BUSY,            "ovu_seq_busy"},
    {HMC_IN_OVU_WLAT,                "ovu_wlat"},
    {HMC_IN_BONDING_IN_1,            "bonding_in_1"},
    {HMC_IN_BONDING_IN_2,            "bonding_in_2"},
    {HMC_IN_BONDING_IN_3,            "bonding_in_3"},
    {HMC_IN_CSRCLK,                  "csrclk"},
    {HMC_IN_CSRDIN,                  "csrdin"},
    {HMC_IN_CSREN,                   "csren"},
    {HMC_IN_CTL_CAL_FAIL,            "ctl_cal_fail"},
    {HMC_IN_CTL_CAL_SUCCESS,         "ctl_cal_success"},
    {HMC_IN_CTL_CLK,                 "ctl_clk"},
    {HMC_IN_CTL_RESET_N,             "ctl_reset_n"},
    {MEMORY_IN_GLOBAL_RESET_N,       "global_reset_n"},
    {HMC_IN_KOST_CMD_DATA,           "i_kost_cmd_data_#"},
    {HMC_IN_KOST_CMD_RESET_N,        "i_kost_cmd_reset_n_#"},
    {HMC_IN_KOST_RD_CLK,             "i_kost_rd_clk_#"},
    {HMC_IN_KOST_RD_READY,           "i_kost_rd_ready_#"},
    {HMC_IN_KOST_RD_RESET_N,         "i_kost_rd_reset_n_#"},
    {HMC_IN_KOST_WRACK_READY,        "i_kost_wrack_ready_#"},
    {HMC_IN_KOST_WR_CLK,             "i_kost_wr_clk_#"},
    {HMC_IN_KOST_WR_DATA,            "i_kost_wr_data_#"},
    {HMC_IN_KOST_WR_RESET_N,         "i_kost_wr_reset_n_#"},
    {HMC_IN_LOCAL_DEEP_POWERDN_CHIP, "local_deep_powerdn_chip"},
    {HMC_IN_LOCAL_DEEP_POWERDN_REQ,  "local_deep_powerdn_req"},
    {HMC_IN_LOCAL_REFRESH_CHIP,      "local_refresh_chip"},
    {HMC_IN_LOCAL_REFRESH_REQ,       "local_refresh_req"},
    {HMC_IN_LOCAL_SELF_RFSH_CHIP,    "local_self_rfsh_chip"},
    {HMC_IN_LOCAL_SELF_RFSH_REQ,     "local_self_rfsh_req"},
    {HMC_IN_MMR_ADDR,                "mmr_addr"},
    {HMC_IN_MMR_BE,                  "mmr_be"},
    {HMC_IN_MMR_BURST_BEGIN,         "mmr_burst_begin"},
    {HMC_IN_MMR_BURST_COUNT,         "mmr_burst_count"},
    {HMC_IN_MMR_CLK,                 "mmr_clk"},
    {HMC_IN_MMR_READ_REQ,            "mmr_read_req"},
    {HMC_IN_MMR_RESET_N,             "mmr_reset_n"},
    {HMC_IN_MMR_WDATA,               "mmr_wdata"},
    {HMC_IN_MMR_WRITE_REQ,           "mmr_write_req"},
    {HMC_IN_PORT_CLK,                "port_clk_#"},
    {HMC_IN_SC_ADDR,                 "sc_addr"},
    {HMC_IN_SCANENABLE,              "scanenable"},
    {HMC_IN_SC_BE,                   "sc_be"},
    {HMC_IN_SC_BURST_BEGIN,          "sc_burst_begin"},
    {HMC_IN_SC_BURST_COUNT,          "sc_burst_count"},
    {HMC_IN_SC_CLK,                  "sc_clk"},
    {HMC_IN_SC_READ_REQ,             "sc_read_req"},
    {HMC_IN_SC_RESET_N,              "sc_reset_n"},
    {HMC_IN_SC_WDATA,                "sc_wdata"},
    {HMC_IN_SC_WRITE_REQ,            "sc_write_req"},
};

// Unlike the inputs, the outputs differ between the families: ctl_init_req and local_sts_ctl_empty
// are entered for YR alone. For JW their keys are missing from the map, so
// translate_output_ports_generic neither asks for their size nor maps them.
constexpr NAME_ROW<DB_OUTPUT_PORT_TYPE> OUTPUT_NAMES[] = {
    {HMC_OUT_OVU_ADDR,                "ovu_addr"},
    {HMC_OUT_OVU_BA,                  "ovu_ba"},
    {HMC_OUT_OVU_CAS_N,               "ovu_cas_n"},
    {HMC_OUT_OVU_CKE,                 "ovu_cke"},
    {HMC_OUT_OVU_CS_N,                "ovu_cs_n"},
    {HMC_OUT_OVU_CTL_LONG_IDLE,       "ovu_ctl_long_idle"},
    {HMC_OUT_OVU_CTL_REFRESH_DONE,    "ovu_ctl_refresh_done"},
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
    {HMC_OUT_BONDING_OUT_1,           "bonding_out_1"},
    {HMC_OUT_BONDING_OUT_2,           "bonding_out_2"},
    {HMC_OUT_BONDING_OUT_3,           "bonding_out_3"},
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
    {HMC_OUT_CSRDOUT,                 "csrdout"},
    {HMC_OUT_CTL_CAL_BYTE_LANE_SEL_N, "ctl_cal_byte_lane_sel_n"},
    {HMC_OUT_CTL_CAL_REQ,             "ctl_cal_req"},
    {HMC_OUT_CTL_INIT_REQ,            "ctl_init_req",        YR_ONLY},
    {HMC_OUT_CTL_MEM_CLK_DISABLE,     "ctl_mem_clk_disable"},
    {HMC_OUT_DRAM_CONFIG,             "dram_config"},
    {HMC_OUT_LOCAL_DEEP_POWERDN_ACK,  "local_deep_powerdn_ack"},
    {HMC_OUT_LOCAL_INIT_DONE,         "local_init_done"},
    {HMC_OUT_LOCAL_POWER_DOWN_ACK,    "local_power_down_ack"},
    {HMC_OUT_LOCAL_REFRESH_ACK,       "local_refresh_ack"},
    {HMC_OUT_LOCAL_SELF_RFSH_ACK,     "local_self_rfsh_ack"},
    {HMC_OUT_LOCAL_STS_CTL_EMPTY,     "local_sts_ctl_empty", YR_ONLY},
    {HMC_OUT_MMR_RDATA,               "mmr_rdata"},
    {HMC_OUT_MMR_RDATA_VALID,         "mmr_rdata_valid"},
    {HMC_OUT_MMR_WAITREQUEST,         "mmr_waitrequest"},
    {HMC_OUT_A_MM_READY,              "o_a_mm_ready_#"},
    {HMC_OUT_RD_KOST_DATA,            "o_rd_kost_data_#"},
    {HMC_OUT_RD_KOST_VALID,           "o_rd_kost_valid_#"},
    {HMC_OUT_WRACK_KOST_DATA,         "o_wrack_kost_data_#"},
    {HMC_OUT_WRACK_KOST_VALID,        "o_wrack_kost_valid_#"},
    {HMC_OUT_SC_RDATA,                "sc_rdata"},
    {HMC_OUT_SC_RDATA_VALID,          "sc_rdata_valid"},
    {HMC_OUT_SC_WAITREQUEST,          "sc_waitrequest"},
};

// From here on, each table is named after the kind of the attribute and that of the parameter.
constexpr NAME_ROW<CGA_ENUM_DATA_ENUM> ENUM_TO_ENUM[] = {
    {HMC_ATTR_STATIC_CONFIG_VALID,   "ATTR_STATIC_CONFIG_VALID"},
    {HMC_AUTO_PCH_ENABLE,            "AUTO_PCH_ENABLE_#"},
    {HMC_CAL_REQ,                    "CAL_REQ"},
    {HMC_CFG_BURST_LENGTH,           "CFG_BURST_LENGTH"},
    {HMC_CFG_INTERFACE_WIDTH,        "CFG_INTERFACE_WIDTH"},
    {HMC_CFG_SELF_RFSH_EXIT_CYCLES,  "CFG_SELF_RFSH_EXIT_CYCLES"},
    {HMC_CFG_STARVE_LIMIT,           "CFG_STARVE_LIMIT"},
    {HMC_CFG_TYPE,                   "CFG_TYPE"},
    {HMC_CMD_PORT_IN_USE,            "CMD_PORT_IN_USE_#"},
    {HMC_CPORT_RDY_ALMOST_FULL,      "CPORT#_RDY_ALMOST_FULL"},
    {HMC_CPORT_RFIFO_MAP,            "CPORT#_RFIFO_MAP"},
    {HMC_CPORT_TYPE,                 "CPORT#_TYPE"},
    {HMC_CPORT_WFIFO_MAP,            "CPORT#_WFIFO_MAP"},
    {HMC_CTL_ADDR_ORDER,             "CTL_ADDR_ORDER"},
    {HMC_CTL_ECC_ENABLED,            "CTL_ECC_ENABLED"},
    {HMC_CTL_ECC_RMW_ENABLED,        "CTL_ECC_RMW_ENABLED"},
    {HMC_CTL_USR_REFRESH,            "CTL_USR_REFRESH"},
    {HMC_CTRL_WIDTH,                 "CTRL_WIDTH"},
    {HMC_DELAY_BONDING,              "DELAY_BONDING"},
    {HMC_DFX_BYPASS_ENABLE,          "DFX_BYPASS_ENABLE"},
    {HMC_ECC_DQ_WIDTH,               "ECC_DQ_WIDTH"},
    {HMC_ENABLE_ATPG,                "ENABLE_ATPG"},
    {HMC_ENABLE_BONDING,             "ENABLE_BONDING_#"},
    {HMC_ENABLE_BONDING_WRAPBACK,    "ENABLE_BONDING_WRAPBACK"},
    {HMC_ENABLE_BURST_INTERRUPT,     "ENABLE_BURST_INTERRUPT", YR_ONLY},
    {HMC_ENABLE_BURST_TERMINATE,     "ENABLE_BURST_TERMINATE", YR_ONLY},
    {HMC_ENABLE_DQS_TRACKING,        "ENABLE_DQS_TRACKING"},
    {HMC_ENABLE_ECC_CODE_OVERWRITES, "ENABLE_ECC_CODE_OVERWRITES"},
    {HMC_ENABLE_FAST_EXIT_PPD,       "ENABLE_FAST_EXIT_PPD"},
    {HMC_ENABLE_INTR,                "ENABLE_INTR"},
    {HMC_ENABLE_NO_DM,               "ENABLE_NO_DM"},
    {HMC_ENABLE_PIPELINEGLOBAL,      "ENABLE_PIPELINEGLOBAL"},
    {HMC_INC_SYNC,                   "INC_SYNC"},
    {HMC_LOCAL_IF_CS_WIDTH,          "LOCAL_IF_CS_WIDTH"},
    {HMC_MASK_CORR_DROPPED_INTR,     "MASK_CORR_DROPPED_INTR"},
    {HMC_MASK_DBE_INTR,              "MASK_DBE_INTR"},
    {HMC_MASK_SBE_INTR,              "MASK_SBE_INTR"},
    {HMC_MEM_IF_AL,                  "MEM_IF_AL"},
    {HMC_MEM_IF_BANKADDR_WIDTH,      "MEM_IF_BANKADDR_WIDTH"},
    {HMC_MEM_IF_BURSTLENGTH,         "MEM_IF_BURSTLENGTH"},
    {HMC_MEM_IF_COLADDR_WIDTH,       "MEM_IF_COLADDR_WIDTH"},
    {HMC_MEM_IF_CS_PER_RANK,         "MEM_IF_CS_PER_RANK"},
    {HMC_MEM_IF_CS_WIDTH,            "MEM_IF_CS_WIDTH"},
    {HMC_MEM_IF_DQ_PER_CHIP,         "MEM_IF_DQ_PER_CHIP"},
    {HMC_MEM_IF_DQS_WIDTH,           "MEM_IF_DQS_WIDTH"},
    {HMC_MEM_IF_DWIDTH,              "MEM_IF_DWIDTH"},
    {HMC_MEM_IF_MEMTYPE,             "MEM_IF_MEMTYPE"},
    {HMC_MEM_IF_ROWADDR_WIDTH,       "MEM_IF_ROWADDR_WIDTH"},
    {HMC_MEM_IF_SPEEDBIN,            "MEM_IF_SPEEDBIN"},
    {HMC_MEM_IF_TCCD,                "MEM_IF_TCCD"},
    {HMC_MEM_IF_TCL,                 "MEM_IF_TCL"},
    {HMC_MEM_IF_TCWL,                "MEM_IF_TCWL"},
    {HMC_MEM_IF_TFAW,                "MEM_IF_TFAW"},
    {HMC_MEM_IF_TMRD,                "MEM_IF_TMRD"},
    {HMC_MEM_IF_TRAS,                "MEM_IF_TRAS"},
    {HMC_MEM_IF_TRC,                 "MEM_IF_TRC"},
    {HMC_MEM_IF_TRCD,                "MEM_IF_TRCD"},
    {HMC_MEM_IF_TRP,                 "MEM_IF_TRP"},
    {HMC_MEM_IF_TRRD,                "MEM_IF_TRRD"},
    {HMC_MEM_IF_TRTP,                "MEM_IF_TRTP"},
    {HMC_MEM_IF_TWR,                 "MEM_IF_TWR"},
    {HMC_MEM_IF_TWTR,                "MEM_IF_TWTR"},
    {HMC_MMR_CFG_MEM_BL,             "MMR_CFG_MEM_BL"},
    {HMC_OUTPUT_REGD,                "OUTPUT_REGD"},
    {HMC_PDN_EXIT_CYCLES,            "PDN_EXIT_CYCLES"},
    {HMC_PORT_WIDTH,                 "PORT#_WIDTH"},
    {HMC_PRIORITY_0,                 "PRIORITY_0_#"},
    {HMC_PRIORITY_1,                 "PRIORITY_1_#"},
    {HMC_PRIORITY_2,                 "PRIORITY_2_#"},
    {HMC_PRIORITY_3,                 "PRIORITY_3_#"},
    {HMC_PRIORITY_4,                 "PRIORITY_4_#"},
    {HMC_PRIORITY_5,                 "PRIORITY_5_#"},
    {HMC_PRIORITY_6,                 "PRIORITY_6_#"},
    {HMC_PRIORITY_7,                 "PRIORITY_7_#"},
    {HMC_RCFG_STATIC_WEIGHT,         "RCFG_STATIC_WEIGHT_#"},
    {HMC_RCFG_USER_PRIORITY,         "RCFG_USER_PRIORITY_#"},
    {HMC_RD_DWIDTH,                  "RD_DWIDTH_#"},
    {HMC_RD_FIFO_IN_USE,             "RD_FIFO_IN_USE_#"},
    {HMC_RD_PORT_INFO,               "RD_PORT_INFO_#"},
    {HMC_READ_ODT_CHIP,              "READ_ODT_CHIP",          YR_ONLY},
    {HMC_REORDER_DATA,               "REORDER_DATA"},
    {HMC_RFIFO_CPORT_MAP,            "RFIFO#_CPORT_MAP"},
    {HMC_SINGLE_READY,               "SINGLE_READY_#"},
    {HMC_STATIC_WEIGHT,              "STATIC_WEIGHT_#"},
    {HMC_SYNC_MODE,                  "SYNC_MODE_#"},
    {HMC_TEST_MODE,                  "TEST_MODE"},
    {HMC_USE_ALMOST_EMPTY,           "USE_ALMOST_EMPTY_#"},
    {HMC_USER_ECC_EN,                "USER_ECC_EN"},
    {HMC_USER_PRIORITY,              "USER_PRIORITY_#"},
    {HMC_WFIFO_CPORT_MAP,            "WFIFO#_CPORT_MAP"},
    {HMC_WFIFO_RDY_ALMOST_FULL,      "WFIFO#_RDY_ALMOST_FULL"},
    {HMC_WR_DWIDTH,                  "WR_DWIDTH_#"},
    {HMC_WR_FIFO_IN_USE,             "WR_FIFO_IN_USE_#"},
    {HMC_WR_PORT_INFO,               "WR_PORT_INFO_#"},
    {HMC_WRITE_ODT_CHIP,             "WRITE_ODT_CHIP",         YR_ONLY},
};

// Kept apart from ENUM_TO_ENUM because that table is sorted on insertion. Listed there,
// DISABLE_MERGING would land between DFX_BYPASS_ENABLE and ECC_DQ_WIDTH; from its own table it
// goes in after the whole sorted block.
constexpr NAME_ROW<CGA_ENUM_DATA_ENUM> LAST_ENUM_TO_ENUM[] = {{HMC_DISABLE_MERGING, "DISABLE_MERGING"}};

// Enumerated attributes whose parameter is a bit vector, so the enum step turns their value into
// bits and also tries a holder. READ_ODT_CHIP and WRITE_ODT_CHIP stand here for JW and in
// ENUM_TO_ENUM for YR. The two family columns must stay complementary: if both rows held for one
// family, the row inserted later would replace the accessor of the first, and if neither did, the
// attribute would not be translated.
constexpr NAME_ROW<CGA_ENUM_DATA_ENUM> ENUM_TO_BITS[] = {
    {HMC_ATTR_COUNTER_ONE_RESET,  "ATTR_COUNTER_ONE_RESET"},
    {HMC_ATTR_COUNTER_ZERO_RESET, "ATTR_COUNTER_ZERO_RESET"},
    {HMC_READ_ODT_CHIP,           "READ_ODT_CHIP",  JW_ONLY},
    {HMC_WRITE_ODT_CHIP,          "WRITE_ODT_CHIP", JW_ONLY},
    {HMC_THLD_JAR1,               "THLD_JAR1_#"},
    {HMC_THLD_JAR2,               "THLD_JAR2_#"},
    {HMC_GEN_DBE,                 "GEN_DBE"},
    {HMC_GEN_SBE,                 "GEN_SBE"},
    {HMC_CLR_INTR,                "CLR_INTR"},
    {HMC_CTL_REGDIMM_ENABLED,     "CTL_REGDIMM_ENABLED"},
};

// Numeric attributes whose parameter is a bit vector. The five JW_ONLY rows have their YR
// counterparts in UINT_TO_ENUM, so each of those keys gets one accessor in either family. The
// names cannot be derived from the keys: HMC_EXTRA_ACT_TO_ACT, for example, belongs to
// EXTRA_CTL_CLK_ACT_TO_ACT.
constexpr NAME_ROW<CGA_UINT_DATA_ENUM> UINT_TO_BITS[] = {
    {HMC_CYC_TO_RLD_JARS,            "CYC_TO_RLD_JARS_#"},
    {HMC_EXTRA_ACT_TO_ACT,           "EXTRA_CTL_CLK_ACT_TO_ACT"},
    {HMC_EXTRA_ACT_TO_ACT_DIFF_BANK, "EXTRA_CTL_CLK_ACT_TO_ACT_DIFF_BANK"},
    {HMC_EXTRA_ACT_TO_PCH,           "EXTRA_CTL_CLK_ACT_TO_PCH"},
    {HMC_EXTRA_ACT_TO_RDWR,          "EXTRA_CTL_CLK_ACT_TO_RDWR"},
    {HMC_EXTRA_ARF_PERIOD,           "EXTRA_CTL_CLK_ARF_PERIOD"},
    {HMC_EXTRA_ARF_TO_VALID,         "EXTRA_CTL_CLK_ARF_TO_VALID"},
    {HMC_EXTRA_FOUR_ACT_TO_ACT,      "EXTRA_CTL_CLK_FOUR_ACT_TO_ACT"},
    {HMC_EXTRA_PCH_ALL_TO_VALID,     "EXTRA_CTL_CLK_PCH_ALL_TO_VALID"},
    {HMC_EXTRA_PCH_TO_VALID,         "EXTRA_CTL_CLK_PCH_TO_VALID"},
    {HMC_EXTRA_PDN_PERIOD,           "EXTRA_CTL_CLK_PDN_PERIOD"},
    {HMC_EXTRA_PDN_TO_VALID,         "EXTRA_CTL_CLK_PDN_TO_VALID"},
    {HMC_EXTRA_RD_AP_TO_VALID,       "EXTRA_CTL_CLK_RD_AP_TO_VALID"},
    {HMC_EXTRA_RD_TO_PCH,            "EXTRA_CTL_CLK_RD_TO_PCH",          JW_ONLY},
    {HMC_EXTRA_RD_TO_RD,             "EXTRA_CTL_CLK_RD_TO_RD"},
    {HMC_EXTRA_RD_TO_RD_DIFF_CHIP,   "EXTRA_CTL_CLK_RD_TO_RD_DIFF_CHIP"},
    {HMC_EXTRA_RD_TO_WR,             "EXTRA_CTL_CLK_RD_TO_WR",           JW_ONLY},
    {HMC_EXTRA_RD_TO_WR_BC,          "EXTRA_CTL_CLK_RD_TO_WR_BC",        JW_ONLY},
    {HMC_EXTRA_RD_TO_WR_DIFF_CHIP,   "EXTRA_CTL_CLK_RD_TO_WR_DIFF_CHIP", JW_ONLY},
    {HMC_EXTRA_SRF_TO_VALID,         "EXTRA_CTL_CLK_SRF_TO_VALID"},
    {HMC_EXTRA_SRF_TO_ZQ_CAL,        "EXTRA_CTL_CLK_SRF_TO_ZQ_CAL"},
    {HMC_EXTRA_WR_AP_TO_VALID,       "EXTRA_CTL_CLK_WR_AP_TO_VALID"},
    {HMC_EXTRA_WR_TO_PCH,            "EXTRA_CTL_CLK_WR_TO_PCH"},
    {HMC_EXTRA_WR_TO_RD,             "EXTRA_CTL_CLK_WR_TO_RD"},
    {HMC_EXTRA_WR_TO_RD_BC,          "EXTRA_CTL_CLK_WR_TO_RD_BC"},
    {HMC_EXTRA_WR_TO_RD_DIFF_CHIP,   "EXTRA_CTL_CLK_WR_TO_RD_DIFF_CHIP", JW_ONLY},
    {HMC_EXTRA_WR_TO_WR,             "EXTRA_CTL_CLK_WR_TO_WR"},
    {HMC_EXTRA_WR_TO_WR_DIFF_CHIP,   "EXTRA_CTL_CLK_WR_TO_WR_DIFF_CHIP"},
    {HMC_MEM_AUTO_PD_CYCLES,         "MEM_AUTO_PD_CYCLES"},
    {HMC_MEM_IF_TREFI,               "MEM_IF_TREFI"},
    {HMC_MEM_IF_TRFC,                "MEM_IF_TRFC"},
    {HMC_RCFG_SUM_WT_PRIORITY,       "RCFG_SUM_WT_PRIORITY_#"},
    {HMC_SUM_WT_PRIORITY,            "SUM_WT_PRIORITY_#"},
};

// Numeric attributes whose parameter is an enumeration, which is why their values need a value
// accessor rather than bits. Every row is for YR, the family whose traits set
// converts_uint_to_enum; a row added for JW would be read but not written, and its parameter left
// to the census. The last three keys have no JW row in UINT_TO_BITS either, so for JW the number
// step does not read them at all.
constexpr NAME_ROW<CGA_UINT_DATA_ENUM> UINT_TO_ENUM[] = {
    {HMC_EXTRA_RD_TO_WR,           "EXTRA_CTL_CLK_RD_TO_WR",           YR_ONLY},
    {HMC_EXTRA_RD_TO_WR_BC,        "EXTRA_CTL_CLK_RD_TO_WR_BC",        YR_ONLY},
    {HMC_EXTRA_RD_TO_WR_DIFF_CHIP, "EXTRA_CTL_CLK_RD_TO_WR_DIFF_CHIP", YR_ONLY},
    {HMC_EXTRA_RD_TO_PCH,          "EXTRA_CTL_CLK_RD_TO_PCH",          YR_ONLY},
    {HMC_EXTRA_WR_TO_RD_DIFF_CHIP, "EXTRA_CTL_CLK_WR_TO_RD_DIFF_CHIP", YR_ONLY},
    {HMC_MEM_CLK_ENTRY_CYCLES,     "MEM_CLK_ENTRY_CYCLES",             YR_ONLY},
    {HMC_POWER_SAVING_EXIT_CYCLES, "POWER_SAVING_EXIT_CYCLES",         YR_ONLY},
    {HMC_PRIORITY_REMAP,           "PRIORITY_REMAP",                   YR_ONLY},
};

// The whole input of translate_bool_params_generic. The attribute already arrives as bits, so the
// value is passed on unchanged to the parameter and to its holder, if there is one.
constexpr NAME_ROW<CGA_BITVEC_DATA_ENUM> BITS_TO_BITS[] = {
    {HMC_ATTR_COUNTER_ONE_MASK,   "ATTR_COUNTER_ONE_MASK"},
    {HMC_ATTR_COUNTER_ONE_MATCH,  "ATTR_COUNTER_ONE_MATCH"},
    {HMC_ATTR_COUNTER_ZERO_MASK,  "ATTR_COUNTER_ZERO_MASK"},
    {HMC_ATTR_COUNTER_ZERO_MATCH, "ATTR_COUNTER_ZERO_MATCH"},
    {HMC_ATTR_DEBUG_SELECT_BYTE,  "ATTR_DEBUG_SELECT_BYTE"},
};
// clang-format on

// BY_NAME compares in lower case, where '_' comes before the letters, and so interleaves series.
enum ORDER { AS_LISTED, BY_NAME };

// Expands the rows that hold for the family and adds them to the map. It does not clear the map,
// so several calls can build one map from tables with different prefixes, and the order of the
// calls is part of the order of insertion. Without a prefix, as for ports, the names go in bare.
// The table is taken by reference to an array, so its length is deduced and a new row needs no
// count to be changed.
template <typename KEY, size_t ROW_COUNT>
void insert_rows(VRL_MEMORY_NAME_MAP<KEY>& map, const NAME_ROW<KEY> (&rows)[ROW_COUNT], VRL_MEMORY_FAMILY family,
                 std::string_view prefix = {}, ORDER order = AS_LISTED) {
    // The sort key is kept beside the name because the name carries the prefix and its original
    // case, while the order depends on the bare name in lower case.
    struct ENTRY {
        KEY key;
        std::string name;
        std::string sort_key;
    };
    // Gathered in full before the map is touched, since sorting has to place the members of one
    // series among those of other rows.
    std::vector<ENTRY> entries;
    for (const NAME_ROW<KEY>& row : rows) {
        // The family test sits in the loop condition, so a row of the other family makes no
        // rounds. Index 0 is the first of a series: with a count of 2, "CPORT#_TYPE" gives
        // CPORT0_TYPE and CPORT1_TYPE.
        for (int index = 0; holds_for(row, family) && index < row.keys.count; ++index) {
            const std::string name = memory_spell_name(row.name, index);
            // The prefix is made a std::string first because a string_view has no operator+ with a
            // string here. The sort key stays empty for AS_LISTED, where nothing reads it.
            entries.push_back({row.keys[index], std::string(prefix) + name, order == BY_NAME ? gen_tolower(name) : ""});
        }
    }
    if (order == BY_NAME) {
        // Sorting groups the series by index: cport0_rdy_almost_full, cport0_rfifo_map,
        // cport0_type and cport0_wfifo_map all come before cport1_rdy_almost_full, as '0' is less
        // than '1' at the sixth character. Lower case matters too: mem_if_dq_per_chip precedes
        // mem_if_dqs_width, while in upper case 'S' would come before '_' and swap them. Numbers
        // compare as text, so an index 10 would come before 2. The sort is not stable, so the
        // names must differ for the order to be fixed.
        std::ranges::sort(entries, {}, &ENTRY::sort_key);
    }
    for (ENTRY& entry : entries) {
        // The names are moved out, so entries must not be read after this loop. A key that is
        // already in the map silently takes the new name, which is why a key may hold only once
        // for each family across the tables that feed one map.
        map[entry.key] = std::move(entry.name);
    }
}

}  // namespace

// No input row names a family, so JW and YR get the same entries. The family is still passed, and
// a row limited to one of them would work without a change here.
VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> VRL_TRANSLATOR_HMC::create_in_port_to_string_map() const {
    VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> map;
    insert_rows(map, INPUT_NAMES, m_traits->family);
    return map;
}

// Built like the input map, but the result depends on the family, so m_traits must already be set
// when the constructor calls this.
VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> VRL_TRANSLATOR_HMC::create_out_port_to_string_map() const {
    VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> map;
    insert_rows(map, OUTPUT_NAMES, m_traits->family);
    return map;
}

// Joins three tables into the one map that the enum step walks. The prefix follows the kind of the
// parameter, not that of the attribute, because the finished string must name an existing
// accessor; the step stops on one that is not valid.
VRL_MEMORY_NAME_MAP<CGA_ENUM_DATA_ENUM> VRL_TRANSLATOR_HMC::create_enum_param_to_string_map() const {
    VRL_MEMORY_NAME_MAP<CGA_ENUM_DATA_ENUM> map;
    // Only this table is sorted. A row may therefore be added to it at any place, whereas in the
    // other tables its place decides when it is inserted.
    insert_rows(map, ENUM_TO_ENUM, m_traits->family, VRL_ENUM_ACCESSOR_PREFIX, BY_NAME);
    insert_rows(map, LAST_ENUM_TO_ENUM, m_traits->family, VRL_ENUM_ACCESSOR_PREFIX);
    // Goes in last and with the bit vector prefix. HMC_CLR_INTR, for example, is stored as that
    // prefix followed by CLR_INTR, from which the parameter name clr_intr is later recovered.
    insert_rows(map, ENUM_TO_BITS, m_traits->family, VRL_BITVEC_ACCESSOR_PREFIX);
    return map;
}

// For JW the second call adds nothing, and the five read and write timing keys come from the
// first. For YR the first call skips those five and the second supplies them with the enum prefix,
// together with three more.
VRL_MEMORY_NAME_MAP<CGA_UINT_DATA_ENUM> VRL_TRANSLATOR_HMC::create_uint_param_to_string_map() const {
    VRL_MEMORY_NAME_MAP<CGA_UINT_DATA_ENUM> map;
    insert_rows(map, UINT_TO_BITS, m_traits->family, VRL_BITVEC_ACCESSOR_PREFIX);
    insert_rows(map, UINT_TO_ENUM, m_traits->family, VRL_ENUM_ACCESSOR_PREFIX);
    return map;
}

// The accessors get the bit vector prefix, to which set_holder_param later appends "_HOLDER" to
// look for the companion parameter.
VRL_MEMORY_NAME_MAP<CGA_BITVEC_DATA_ENUM> VRL_TRANSLATOR_HMC::create_bitvec_param_to_string_map() const {
    VRL_MEMORY_NAME_MAP<CGA_BITVEC_DATA_ENUM> map;
    insert_rows(map, BITS_TO_BITS, m_traits->family, VRL_BITVEC_ACCESSOR_PREFIX);
    return map;
}
