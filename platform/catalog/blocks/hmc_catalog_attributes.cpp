// The attributes of the logical memory controller, and the parameters of the same names on each family's block.
#include <sstream>

#include <fmt/format.h>

#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

// In a list of values, "FIFO_0..3" stands for FIFO_0 to FIFO_3. The first value is the default.
constexpr std::string_view FALSE_TRUE = "FALSE TRUE";
// This constant and FALSE_TRUE are also keys. VALUES compares a row's list with their text to
// decide whether the parameter takes a shared type, so changing the wording or the order changes
// types as well as values.
constexpr std::string_view DISABLE_ENABLE = "DISABLE ENABLE";
// Not one of the lists with a shared type. A block parameter that uses it gets a type made from
// its own name, although many rows have these same two values.
constexpr std::string_view DISABLED_ENABLED = "DISABLED ENABLED";

// One row declares a whole series of attributes, one for each id. All members of the series have
// the same values, and the same row also yields the parameters on the blocks.
struct ENUM_ROW {
    MEMORY_SERIES<CGA_ENUM_DATA_ENUM> ids;
    // A pattern, not always a finished name. It goes to memory_spell_name with an index, and the
    // rows of a series have a # in it.
    const char* name;
    std::string_view values;
};

// A number on the logical atom that is held as plain bits on a block.
struct UINT_ROW {
    MEMORY_SERIES<CGA_UINT_DATA_ENUM> ids;
    const char* name;
    // Sets the number of bits on the block and also the largest value on the atom. Width 8 allows
    // 0 to 255. The limit is computed by shifting an int, so a width has to stay below 31.
    unsigned width;
    // Applies to the logical atom alone, and must fit the width. The parameter on a block starts
    // with zero bits whatever stands here: mem_if_trfc is 44 on the atom and zero on the blocks.
    unsigned default_value = 0;
};

// A row whose values are spelled differently on YR. Both lists must name the same things in the
// same order: the third exit count is SELF_RFSH_EXIT_CYCLES_37 in the one and
// SELF_RFSH_EXIT_CYCLES_37_167MHZ in the other.
struct YR_SPELLING_ROW {
    ENUM_ROW row;
    std::string_view yr_values;
};

// clang-format off
// Enumerated on both families' blocks.
constexpr ENUM_ROW ENUM_ROWS[] = {
    {HMC_MMR_CFG_MEM_BL,        "mmr_cfg_mem_bl",         "BL_4 BL_2 BL_8 BL_16"},
    {HMC_CTRL_WIDTH,            "ctrl_width",             "WIDTH_32 WIDTH_16 WIDTH_48 WIDTH_64 WIDTH_80"},
    {HMC_PORT_WIDTH,            "port#_width",            "WIDTH_32 WIDTH_64 WIDTH_128 WIDTH_256"},
    {HMC_CPORT_TYPE,            "cport#_type",            "DISABLE WRITE READ BI_DIRECTION"},
    {HMC_CPORT_WFIFO_MAP,       "cport#_wfifo_map",       "FIFO_0..3"},
    {HMC_CPORT_RFIFO_MAP,       "cport#_rfifo_map",       "FIFO_0..3"},
    {HMC_RFIFO_CPORT_MAP,       "rfifo#_cport_map",       "CMD_PORT_0..5"},
    {HMC_WFIFO_CPORT_MAP,       "wfifo#_cport_map",       "CMD_PORT_0..5"},
    {HMC_CPORT_RDY_ALMOST_FULL, "cport#_rdy_almost_full", "NOT_FULL ALMOST_FULL"},
    {HMC_WFIFO_RDY_ALMOST_FULL, "wfifo#_rdy_almost_full", "NOT_FULL ALMOST_FULL"},
    {HMC_USE_ALMOST_EMPTY,      "use_almost_empty_#",     "EMPTY ALMOST_EMPTY"},
    {HMC_SINGLE_READY,          "single_ready_#",         "CONCATENATED SEPARATE"},
    {HMC_SYNC_MODE,             "sync_mode_#",            "ASYNCHRONOUS SYNCHRONOUS"},
    {HMC_INC_SYNC,              "inc_sync",               "STAGES_2..3"},
    {HMC_TEST_MODE,             "test_mode",              "NORMAL TEST"},
    {HMC_RCFG_USER_PRIORITY,    "rcfg_user_priority_#",   "PRIORITY_0..7"},
    {HMC_RCFG_STATIC_WEIGHT,    "rcfg_static_weight_#",   "WEIGHT_0..31"},
    {HMC_CFG_TYPE,              "cfg_type",               "DDR3 DDR2 LPDDR2"},
    {HMC_CFG_INTERFACE_WIDTH,   "cfg_interface_width",    "WIDTH_32 WIDTH_8 WIDTH_16 WIDTH_24 WIDTH_40"},
    {HMC_CFG_BURST_LENGTH,      "cfg_burst_length",       "BL_4 BL_2 BL_8 BL_16"},
    {HMC_MEM_IF_DQS_WIDTH,      "mem_if_dqs_width",       "WIDTH_1..5"},
    {HMC_CFG_STARVE_LIMIT,      "cfg_starve_limit",       "LIMIT_1..63"},
    {HMC_CTL_ADDR_ORDER,        "ctl_addr_order",         "CHIP_ROW_BANK_COL CHIP_BANK_ROW_COL ROW_CHIP_BANK_COL"},
    {HMC_MEM_IF_COLADDR_WIDTH,  "mem_if_coladdr_width",   "WIDTH_8..12"},
    {HMC_MEM_IF_ROWADDR_WIDTH,  "mem_if_rowaddr_width",   "WIDTH_12..16"},
    {HMC_MEM_IF_BANKADDR_WIDTH, "mem_if_bankaddr_width",  "WIDTH_2..3"},
    {HMC_LOCAL_IF_CS_WIDTH,     "local_if_cs_width",      "WIDTH_0..2"},
    {HMC_MEM_IF_TCWL,           "mem_if_tcwl",            "CYCLES_0..8"},
    {HMC_MEM_IF_AL,             "mem_if_al",              "CYCLES_0..10"},
    {HMC_MEM_IF_TCL,            "mem_if_tcl",             "CYCLES_3..11"},
    {HMC_MEM_IF_TRRD,           "mem_if_trrd",            "CYCLES_1..6"},
    {HMC_MEM_IF_TFAW,           "mem_if_tfaw",            "CYCLES_5..32"},
    {HMC_MEM_IF_TRCD,           "mem_if_trcd",            "CYCLES_2..11"},
    {HMC_MEM_IF_TRP,            "mem_if_trp",             "CYCLES_2..11"},
    {HMC_MEM_IF_TWR,            "mem_if_twr",             "CYCLES_2..12"},
    {HMC_MEM_IF_TWTR,           "mem_if_twtr",            "CYCLES_1..6"},
    {HMC_MEM_IF_TRTP,           "mem_if_trtp",            "CYCLES_1..8"},
    {HMC_MEM_IF_TRAS,           "mem_if_tras",            "CYCLES_4..29"},
    {HMC_MEM_IF_TRC,            "mem_if_trc",             "CYCLES_8..40"},
    {HMC_MEM_IF_TCCD,           "mem_if_tccd",            "CYCLES_2..4"},
    {HMC_PDN_EXIT_CYCLES,       "pdn_exit_cycles",        "SLOW_EXIT FAST_EXIT"},
    {HMC_MEM_IF_TMRD,           "mem_if_tmrd",            "CYCLES_2..4"},
    {HMC_RD_DWIDTH,             "rd_dwidth_#",            "WIDTH_0 WIDTH_32 WIDTH_64 WIDTH_128 WIDTH_256"},
    {HMC_WR_DWIDTH,             "wr_dwidth_#",            "WIDTH_0 WIDTH_32 WIDTH_64 WIDTH_128 WIDTH_256"},
    {HMC_RD_PORT_INFO,          "rd_port_info_#",         "UNUSED FIFO_0..3 FIFOS_0_1 FIFOS_2_3 ALL_FIFOS"},
    {HMC_WR_PORT_INFO,          "wr_port_info_#",         "UNUSED FIFO_0..3 FIFOS_0_1 FIFOS_2_3 ALL_FIFOS"},
    {HMC_USER_PRIORITY,         "user_priority_#",        "PRIORITY_0..7"},
    {HMC_STATIC_WEIGHT,         "static_weight_#",        "WEIGHT_0..31"},
    {HMC_PRIORITY_0,            "priority_0_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_1,            "priority_1_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_2,            "priority_2_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_3,            "priority_3_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_4,            "priority_4_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_5,            "priority_5_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_6,            "priority_6_#",           "WEIGHT_0..31"},
    {HMC_PRIORITY_7,            "priority_7_#",           "WEIGHT_0..31"},
    {HMC_MEM_IF_MEMTYPE,        "mem_if_memtype",         "DDR3 DDR2 LPDDR2"},
    {HMC_MEM_IF_CS_WIDTH,       "mem_if_cs_width",        "WIDTH_1..2"},
    {HMC_MEM_IF_DWIDTH,         "mem_if_dwidth",          "WIDTH_32 WIDTH_8 WIDTH_16 WIDTH_24 WIDTH_40"},
    {HMC_MEM_IF_DQ_PER_CHIP,    "mem_if_dq_per_chip",     "x8 x4 x16"},
    {HMC_MEM_IF_SPEEDBIN,       "mem_if_speedbin",        "RATE_800 RATE_400 RATE_533 RATE_667 RATE_1066"},
    {HMC_MEM_IF_CS_PER_RANK,    "mem_if_cs_per_rank",     "WIDTH_1..2"},
    {HMC_MEM_IF_BURSTLENGTH,    "mem_if_burstlength",     "BL_4 BL_2 BL_8 BL_16"},
    {HMC_ECC_DQ_WIDTH,          "ecc_dq_width",           "WIDTH_0 WIDTH_8"},
    {HMC_DELAY_BONDING,         "delay_bonding",          "CYCLES_0..3"},

    {HMC_USER_ECC_EN,                "user_ecc_en",                DISABLE_ENABLE},
    {HMC_OUTPUT_REGD,                "output_regd",                DISABLED_ENABLED},
    {HMC_REORDER_DATA,               "reorder_data",               DISABLED_ENABLED},
    {HMC_CTL_ECC_ENABLED,            "ctl_ecc_enabled",            DISABLED_ENABLED},
    {HMC_CTL_ECC_RMW_ENABLED,        "ctl_ecc_rmw_enabled",        DISABLED_ENABLED},
    {HMC_ENABLE_ECC_CODE_OVERWRITES, "enable_ecc_code_overwrites", DISABLED_ENABLED},
    {HMC_ENABLE_NO_DM,               "enable_no_dm",               DISABLED_ENABLED},
    {HMC_ENABLE_INTR,                "enable_intr",                DISABLED_ENABLED},
    {HMC_MASK_SBE_INTR,              "mask_sbe_intr",              DISABLED_ENABLED},
    {HMC_MASK_DBE_INTR,              "mask_dbe_intr",              DISABLED_ENABLED},
    {HMC_MASK_CORR_DROPPED_INTR,     "mask_corr_dropped_intr",     DISABLED_ENABLED},
    {HMC_CTL_USR_REFRESH,            "ctl_usr_refresh",            DISABLED_ENABLED},
    {HMC_ENABLE_FAST_EXIT_PPD,       "enable_fast_exit_ppd",       DISABLED_ENABLED},
    {HMC_ENABLE_DQS_TRACKING,        "enable_dqs_tracking",        DISABLED_ENABLED},
    {HMC_RD_FIFO_IN_USE,             "rd_fifo_in_use_#",           FALSE_TRUE},
    {HMC_WR_FIFO_IN_USE,             "wr_fifo_in_use_#",           FALSE_TRUE},
    {HMC_CMD_PORT_IN_USE,            "cmd_port_in_use_#",          FALSE_TRUE},
    {HMC_ENABLE_BONDING,             "enable_bonding_#",           DISABLED_ENABLED},
    {HMC_AUTO_PCH_ENABLE,            "auto_pch_enable_#",          DISABLE_ENABLE},
    {HMC_ENABLE_ATPG,                "enable_atpg",                DISABLED_ENABLED},
    {HMC_ENABLE_PIPELINEGLOBAL,      "enable_pipelineglobal",      DISABLED_ENABLED},
    {HMC_ENABLE_BONDING_WRAPBACK,    "enable_bonding_wrapback",    DISABLED_ENABLED},
    {HMC_CAL_REQ,                    "cal_req",                    DISABLED_ENABLED},
    {HMC_ATTR_STATIC_CONFIG_VALID,   "attr_static_config_valid",   DISABLED_ENABLED},
    {HMC_DISABLE_MERGING,            "disable_merging",            DISABLED_ENABLED},
    {HMC_DFX_BYPASS_ENABLE,          "dfx_bypass_enable",          DISABLE_ENABLE},
};

// Enumerated on the logical atom, bits on both blocks.
constexpr struct { ENUM_ROW row; unsigned width; } ENCODED_ROWS[] = {
    {{HMC_THLD_JAR1,               "thld_jar1_#",             "THRESHOLD_0..63"}, 6},
    {{HMC_THLD_JAR2,               "thld_jar2_#",             "THRESHOLD_0..63"}, 6},
    {{HMC_GEN_SBE,                 "gen_sbe",                 DISABLED_ENABLED},  1},
    {{HMC_GEN_DBE,                 "gen_dbe",                 DISABLED_ENABLED},  1},
    {{HMC_CLR_INTR,                "clr_intr",                "KEEP CLEAR"},      1},
    {{HMC_CTL_REGDIMM_ENABLED,     "ctl_regdimm_enabled",     DISABLED_ENABLED},  1},
    {{HMC_ATTR_COUNTER_ZERO_RESET, "attr_counter_zero_reset", DISABLED_ENABLED},  1},
    {{HMC_ATTR_COUNTER_ONE_RESET,  "attr_counter_one_reset",  DISABLED_ENABLED},  1},
};

// Enumerated on YR, bits on JW.
constexpr unsigned ODT_CHIP_WIDTH = 4;
// The sixteen masks, 0 to 15, are just what the four bits of ODT_CHIP_WIDTH can hold, so a longer
// list would need a wider parameter on JW.
constexpr ENUM_ROW ODT_ROWS[] = {
    {HMC_WRITE_ODT_CHIP, "write_odt_chip", "MASK_0..15"},
    {HMC_READ_ODT_CHIP,  "read_odt_chip",  "MASK_0..15"},
};

// Only on YR.
constexpr YR_SPELLING_ROW BURST_ROWS[] = {
    {{HMC_ENABLE_BURST_INTERRUPT, "enable_burst_interrupt", DISABLED_ENABLED},
     "BURST_INTERRUPT_DISABLED BURST_INTERRUPT_ENABLED"},
    {{HMC_ENABLE_BURST_TERMINATE, "enable_burst_terminate", DISABLED_ENABLED},
     "BURST_TERMINATE_DISABLED BURST_TERMINATE_ENABLED"},
};

// YR names the clock that a count of cycles is meant for.
constexpr YR_SPELLING_ROW EXIT_CYCLES = {
    {HMC_CFG_SELF_RFSH_EXIT_CYCLES, "cfg_self_rfsh_exit_cycles",
     "SELF_RFSH_EXIT_CYCLES_512 SELF_RFSH_EXIT_CYCLES_200 "
     "SELF_RFSH_EXIT_CYCLES_37 SELF_RFSH_EXIT_CYCLES_44 SELF_RFSH_EXIT_CYCLES_52 "
     "SELF_RFSH_EXIT_CYCLES_59 SELF_RFSH_EXIT_CYCLES_74 SELF_RFSH_EXIT_CYCLES_88"},
    "SELF_RFSH_EXIT_CYCLES_512 SELF_RFSH_EXIT_CYCLES_200 "
    "SELF_RFSH_EXIT_CYCLES_37_167MHZ SELF_RFSH_EXIT_CYCLES_44_200MHZ SELF_RFSH_EXIT_CYCLES_52_233MHZ "
    "SELF_RFSH_EXIT_CYCLES_59_267MHZ SELF_RFSH_EXIT_CYCLES_74_333MHZ SELF_RFSH_EXIT_CYCLES_88_400MHZ",
};

// Numbers on the logical atom, bits on both blocks.
constexpr UINT_ROW UINT_ROWS[] = {
    // attribute                     name                                  width default
    {HMC_RCFG_SUM_WT_PRIORITY,       "rcfg_sum_wt_priority_#",             8},
    {HMC_CYC_TO_RLD_JARS,            "cyc_to_rld_jars_#",                  8,    128},
    {HMC_MEM_IF_TRFC,                "mem_if_trfc",                        8,    44},
    {HMC_MEM_IF_TREFI,               "mem_if_trefi",                       13,   3120},
    {HMC_MEM_AUTO_PD_CYCLES,         "mem_auto_pd_cycles",                 16},
    {HMC_EXTRA_ACT_TO_RDWR,          "extra_ctl_clk_act_to_rdwr",          4},
    {HMC_EXTRA_ACT_TO_PCH,           "extra_ctl_clk_act_to_pch",           4},
    {HMC_EXTRA_ACT_TO_ACT,           "extra_ctl_clk_act_to_act",           4},
    {HMC_EXTRA_RD_TO_RD,             "extra_ctl_clk_rd_to_rd",             4},
    {HMC_EXTRA_RD_TO_RD_DIFF_CHIP,   "extra_ctl_clk_rd_to_rd_diff_chip",   4},
    {HMC_EXTRA_RD_AP_TO_VALID,       "extra_ctl_clk_rd_ap_to_valid",       4},
    {HMC_EXTRA_WR_TO_WR,             "extra_ctl_clk_wr_to_wr",             4},
    {HMC_EXTRA_WR_TO_WR_DIFF_CHIP,   "extra_ctl_clk_wr_to_wr_diff_chip",   4},
    {HMC_EXTRA_WR_TO_RD,             "extra_ctl_clk_wr_to_rd",             4},
    {HMC_EXTRA_WR_TO_RD_BC,          "extra_ctl_clk_wr_to_rd_bc",          4},
    {HMC_EXTRA_WR_TO_PCH,            "extra_ctl_clk_wr_to_pch",            4},
    {HMC_EXTRA_WR_AP_TO_VALID,       "extra_ctl_clk_wr_ap_to_valid",       4},
    {HMC_EXTRA_PCH_TO_VALID,         "extra_ctl_clk_pch_to_valid",         4},
    {HMC_EXTRA_PCH_ALL_TO_VALID,     "extra_ctl_clk_pch_all_to_valid",     4},
    {HMC_EXTRA_ACT_TO_ACT_DIFF_BANK, "extra_ctl_clk_act_to_act_diff_bank", 4},
    {HMC_EXTRA_FOUR_ACT_TO_ACT,      "extra_ctl_clk_four_act_to_act",      4},
    {HMC_EXTRA_ARF_TO_VALID,         "extra_ctl_clk_arf_to_valid",         4},
    {HMC_EXTRA_PDN_TO_VALID,         "extra_ctl_clk_pdn_to_valid",         4},
    {HMC_EXTRA_SRF_TO_VALID,         "extra_ctl_clk_srf_to_valid",         4},
    {HMC_EXTRA_SRF_TO_ZQ_CAL,        "extra_ctl_clk_srf_to_zq_cal",        4},
    {HMC_EXTRA_ARF_PERIOD,           "extra_ctl_clk_arf_period",           4},
    {HMC_EXTRA_PDN_PERIOD,           "extra_ctl_clk_pdn_period",           4},
    {HMC_SUM_WT_PRIORITY,            "sum_wt_priority_#",                  8},
};

// Numbers that YR enumerates. JW has bits for them, or nothing.
constexpr struct { UINT_ROW row; bool on_jw; const char* yr_stem; } YR_ENUMERATED_ROWS[] = {
    {{HMC_EXTRA_RD_TO_WR,           "extra_ctl_clk_rd_to_wr",           4}, true,  "EXTRA_CTL_CLK_RD_TO_WR"},
    {{HMC_EXTRA_RD_TO_WR_BC,        "extra_ctl_clk_rd_to_wr_bc",        4}, true,  "EXTRA_CTL_CLK_RD_TO_WR"},
    {{HMC_EXTRA_RD_TO_WR_DIFF_CHIP, "extra_ctl_clk_rd_to_wr_diff_chip", 4}, true,  "EXTRA_CTL_CLK_RD_TO_WR"},
    {{HMC_EXTRA_RD_TO_PCH,          "extra_ctl_clk_rd_to_pch",          4}, true,  "EXTRA_CTL_CLK_RD_TO_PCH"},
    {{HMC_EXTRA_WR_TO_RD_DIFF_CHIP, "extra_ctl_clk_wr_to_rd_diff_chip", 4}, true,  "EXTRA_CTL_CLK_WR_TO_RD_DIFF_CHIP"},
    {{HMC_POWER_SAVING_EXIT_CYCLES, "power_saving_exit_cycles",         4}, false, "POWER_SAVING_EXIT_CYCLES"},
    {{HMC_MEM_CLK_ENTRY_CYCLES,     "mem_clk_entry_cycles",             4}, false, "MEM_CLK_ENTRY_CYCLES"},
    {{HMC_PRIORITY_REMAP,           "priority_remap",                   3}, false, "PRIORITY"},
};

// Kept as vectors and not as numbers because of their size. The limit of a UINT_ROW is computed in
// an int, which a width of 64 would overflow.
constexpr struct { CGA_BITVEC_DATA_ENUM id; const char* name; unsigned width; } BITVEC_ROWS[] = {
    {HMC_ATTR_DEBUG_SELECT_BYTE,  "attr_debug_select_byte",  3},
    {HMC_ATTR_COUNTER_ZERO_MASK,  "attr_counter_zero_mask",  64},
    {HMC_ATTR_COUNTER_ONE_MASK,   "attr_counter_one_mask",   64},
    {HMC_ATTR_COUNTER_ZERO_MATCH, "attr_counter_zero_match", 64},
    {HMC_ATTR_COUNTER_ONE_MATCH,  "attr_counter_one_match",  64},
};

// Bits of both blocks that no attribute stands for. A holder keeps a copy of its parameter, if the value fits it.
constexpr struct { const char* name; const char* default_bits; } BLOCK_ONLY_ROWS[] = {
    {"attr_debug_select_byte_holder", "000"},
    {"clr_intr_holder",               "0"},
    {"mem_if_trefi_holder",           "0000000000000"},
    {"mem_auto_pd_cycles_holder",     "00000000"},
    {"spare_config",                  "0110"},
    {"spare_config_holder",           "0000"},
};
// clang-format on

std::vector<std::string> expand_values(std::string_view list) {
    // The values keep the order of the list, since the first one becomes the default. "UNUSED
    // FIFO_0..3 FIFOS_0_1" gives UNUSED, then FIFO_0, FIFO_1, FIFO_2 and FIFO_3, then FIFOS_0_1.
    // The last has no dots and is taken whole, in spite of its digits.
    std::vector<std::string> values;
    // The stream needs a string of its own, as it cannot read from a view. The braces matter: with
    // round brackets the line would declare a function.
    std::istringstream words{std::string(list)};
    // Reading by words skips any run of spaces, so joined literals with extra blanks do no harm.
    // An empty list gives an empty result, which add_enum_param cannot take.
    for (std::string word; words >> word;) {
        const size_t dots = word.find("..");
        if (dots == std::string::npos) {
            values.push_back(word);
            continue;
        }
        // Searches from the end, because the stem may contain underscores itself. In
        // "CMD_PORT_0..5" the last underscore is at 8, so the digits start at 9 and the stem is
        // "CMD_PORT_". Without an underscore the sum wraps to 0, and the word would have to begin
        // with its number.
        const size_t digits = word.rfind('_') + 1;
        // The upper end is the text after the two dots, and it belongs to the range.
        const int last = std::stoi(word.substr(dots + 2));
        // stoi stops at the first character that is not a digit, so "0..5" reads as 0 and need not
        // be cut at the dots. It throws if no number stands there. A range whose end is below its
        // start adds nothing.
        for (int number = std::stoi(word.substr(digits)); number <= last; ++number) {
            values.push_back(word.substr(0, digits) + std::to_string(number));
        }
    }
    return values;
}

// A list of values, expanded once for all that share it.
struct VALUES {
    // The comparison is by content, not by address, so a copy of a list, such as its upper-case
    // form, still finds the shared type. The name CDB_ENABLE_DISABLE_ENUM does not show the order
    // of the values: DISABLE comes first. The view is needed only during construction, since the
    // names are copied out of it.
    explicit VALUES(std::string_view list)
        : names(expand_values(list)),
          shared_type(list == FALSE_TRUE       ? "CDB_FALSE_TRUE_ENUM"
                      : list == DISABLE_ENABLE ? "CDB_ENABLE_DISABLE_ENUM"
                                               : nullptr) {}

    std::vector<std::string> names;
    const char* shared_type;  // null where each parameter has a type of its own
};

// Adds an enumerated parameter to a block, with the first value as its default. The list must hold
// at least one value, because front() of an empty vector is undefined.
void add_enum_param(WYS_GENERIC_DEFINITION& block, std::string_view name, const VALUES& values) {
    // Without a shared type, the type is made from the name of the parameter: cfg_type gets
    // CDB_CFG_TYPE_ENUM. Each member of a series therefore has its own type, while all rows of
    // FALSE_TRUE share CDB_FALSE_TRUE_ENUM.
    const std::string type = values.shared_type ? values.shared_type : fmt::format("CDB_{}_ENUM", gen_toupper(name));
    block.add_enum(name, type, values.names, values.names.front());
}

// Adds a parameter of plain bits. Its default is zero at the full width, even if the logical
// attribute of the same name has another default.
void add_bits_param(WYS_GENERIC_DEFINITION& block, std::string_view name, unsigned width) {
    block.add_bitvec(name, width, NUV_BOOL_VECTOR::from_number(width, 0));
}

// Each of these two gives the attribute's name.
std::string add_attribute(CDB_ATOM_TYPE_INFO& logical, const ENUM_ROW& row, const VALUES& values, int index = 0) {
    // The spelled name is returned so that the caller can give the same one to the block
    // parameters. That keeps the atom and the blocks in step without spelling the name twice.
    std::string name = memory_spell_name(row.name, index);
    // The default is the place 0, the first value of the list, which agrees with the default that
    // add_enum_param takes by name. The index must be below the count of the row's ids.
    logical.add_attribute(row.ids[index], name).with_values(values.names).with_default(0);
    return name;
}

std::string add_attribute(CDB_ATOM_TYPE_INFO& logical, const UINT_ROW& row, int index = 0) {
    std::string name = memory_spell_name(row.name, index);
    // The upper limit is the largest number that fits the bits on the block: 13 bits for
    // mem_if_trefi allow 0 to 8191, and its default of 3120 lies within that.
    logical.add_attribute(row.ids[index], name).with_range(0, (1 << row.width) - 1).with_default(row.default_value);
    return name;
}

// Goes through the tables of enumerated attributes, one loop for each way in which the blocks
// differ from the atom. In each loop the logical attribute comes first, and its name is used for
// the parameters. A row has to stand in the table that fits both families, because the table alone
// decides what the blocks get.
void declare_enums(const HMC_TYPES& types) {
    types.logical.set_attribute_prefix("ENUM_HM_HMC_32_");
    for (const ENUM_ROW& row : ENUM_ROWS) {
        // Expanded outside the inner loop, so that a list as long as WEIGHT_0..31 is built once
        // for the whole series.
        const VALUES values(row.values);
        // YR spells its values in upper case. In these rows that changes only mem_if_dq_per_chip,
        // where "x8 x4 x16" becomes "X8 X4 X16". The temporary string may go after this line, as
        // VALUES keeps copies.
        const VALUES yr_values(gen_toupper(row.values));
        for (int index = 0; index < row.ids.count; ++index) {
            const std::string name = add_attribute(types.logical, row, values, index);
            add_enum_param(types.jw, name, values);
            add_enum_param(types.yr, name, yr_values);
        }
    }
    // The atom has names for the values and the blocks have bits. The width in the row is not
    // derived from the list, so the two must be kept in agreement: THRESHOLD_0..63 has 64 values
    // and needs 6 bits, a list of two needs 1.
    for (const auto& [row, width] : ENCODED_ROWS) {
        const VALUES values(row.values);
        for (int index = 0; index < row.ids.count; ++index) {
            const std::string name = add_attribute(types.logical, row, values, index);
            add_bits_param(types.jw, name, width);
            add_bits_param(types.yr, name, width);
        }
    }
    // There is no loop over an index here, so only the first id of a row is declared. A series
    // would need one.
    for (const ENUM_ROW& row : ODT_ROWS) {
        const VALUES values(row.values);
        // The returned name is a temporary that the parameter receives as a view. It lives until
        // the whole call has ended, which is long enough.
        add_enum_param(types.yr, add_attribute(types.logical, row, values), values);
        // Uses the name as it stands in the row, without memory_spell_name. This works because
        // these rows have no # in their names.
        add_bits_param(types.jw, row.name, ODT_CHIP_WIDTH);
    }
    // The atom uses the plain DISABLED and ENABLED, while YR puts the name of the feature before
    // them. JW gets no parameter, so the attribute exists on the atom with nothing of the same
    // name on that block.
    for (const auto& [row, yr_values] : BURST_ROWS) {
        add_enum_param(types.yr, add_attribute(types.logical, row, VALUES(row.values)), VALUES(yr_values));
    }
    // The atom and JW share one spelling, so the list is expanded once for both. YR gets its own
    // list, which adds the clock rate to six of the eight counts.
    const VALUES exit_cycles(EXIT_CYCLES.row.values);
    add_enum_param(types.yr, add_attribute(types.logical, EXIT_CYCLES.row, exit_cycles), VALUES(EXIT_CYCLES.yr_values));
    add_enum_param(types.jw, EXIT_CYCLES.row.name, exit_cycles);
}

// Declares the attributes that are numbers or bit vectors on the logical atom. It uses the same
// pattern as declare_enums, taking the name from the logical attribute and giving it to the
// blocks.
void declare_numbers_and_bits(const HMC_TYPES& types) {
    for (const UINT_ROW& row : UINT_ROWS) {
        for (int index = 0; index < row.ids.count; ++index) {
            // The row's default goes to the atom here. The two calls that follow pass only the
            // width, so both blocks start from zero.
            const std::string name = add_attribute(types.logical, row, index);
            add_bits_param(types.jw, name, row.width);
            add_bits_param(types.yr, name, row.width);
        }
    }
    // On the atom these are ordinary numbers with a range. Only YR turns each possible number into
    // a named value.
    for (const auto& [row, on_jw, yr_stem] : YR_ENUMERATED_ROWS) {
        const std::string name = add_attribute(types.logical, row);
        // Builds a range in the notation of the tables and has it expanded. A width of 4 gives
        // "EXTRA_CTL_CLK_RD_TO_WR_0..15" and so sixteen names, and the 3 bits of priority_remap
        // give PRIORITY_0 to PRIORITY_7. Three rows share one stem, but their types still differ,
        // because a type is made from the parameter's name and not from the stem.
        add_enum_param(types.yr, name, VALUES(fmt::format("{}_0..{}", yr_stem, (1 << row.width) - 1)));
        // Where this is false, JW has no parameter for the attribute, though the atom still has
        // it. Code that copies attributes by name has to expect that.
        if (on_jw) {
            add_bits_param(types.jw, name, row.width);
        }
    }
    // Here the atom and the blocks have the same default, all zeros at the full width.
    for (const auto& [id, name, width] : BITVEC_ROWS) {
        types.logical.add_attribute(id, name).with_width(width).with_default(NUV_BOOL_VECTOR::from_number(width, 0));
        add_bits_param(types.jw, name, width);
        add_bits_param(types.yr, name, width);
    }
}

}  // namespace

// Fills three definitions together: the logical atom and the block of each family. The argument is
// const, but what it refers to is not, and the additions land in the caller's definitions. The
// attributes and their parameters come first, then the parameters that only the blocks have.
void declare_hmc_attributes(const HMC_TYPES& types) {
    declare_enums(types);
    declare_numbers_and_bits(types);
    // The loop goes over pointers because an initializer list cannot hold references, and a list
    // of values would add the parameters to copies.
    for (WYS_GENERIC_DEFINITION* block : {&types.jw, &types.yr}) {
        // Has no attribute on the logical atom. OFF is the default, being first, and the type
        // becomes CDB_SPARE_MODE_ENUM.
        add_enum_param(*block, "spare_mode", VALUES("OFF ON"));
        for (const auto& [name, default_bits] : BLOCK_ONLY_ROWS) {
            // The length of the string in the table is the width of the parameter, so its leading
            // zeros count. mem_auto_pd_cycles_holder has 8 bits against the 16 of
            // mem_auto_pd_cycles: a count of 255 fits it, and 256 does not.
            const NUV_BOOL_VECTOR bits(default_bits);
            block->add_bitvec(name, bits.size(), bits);
        }
    }
}
