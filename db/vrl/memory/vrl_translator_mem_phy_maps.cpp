// The names of the PHY's physical ports and parameters, the same in both families. A name with a number stands for
// itself and for every lower number: "ioint_ba2_dout" is three ports.
#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "db/vrl/memory/vrl_translator_mem_phy.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"

namespace {

// Builds the lookup tables that tie the PHY's logical ports and attributes to the names of its
// physical ports and bit vectors. The constant tables hold a numbered family once, under its
// highest number; split_max_index_string takes such a name apart, and add_port_names and
// add_lower_names use the parts to produce the whole family. The set_ methods fill the
// translator's member maps this way, ports by index and parameters as lists. The one for boolean
// attributes also counts the signals of each multiplexer family under a name without its number,
// and get_dependent_ports expects a name of that form when it looks up the output ports behind an
// enable.
template <typename KEY>
using NAME_ROW = std::pair<KEY, const char*>;

// set_logical_bool_param_to_physical_list_map puts this text in front of each multiplexer enable
// and get_dependent_ports cuts it off again, so both must use the same constant. It must hold no
// digit: split_max_index_string looks at the whole joined name and would take a digit here for the
// start of the family's number.
constexpr std::string_view MUX_ENABLE_PREFIX = "CGA_BITVEC_DATA_ENUM::IR_IOINT_DDIO_MUX_INST__A_CSR_";

// The order of the rows shows in the dump.
// clang-format off
constexpr NAME_ROW<DB_INPUT_PORT_TYPE> INPUT_NAMES[] = {
    {PHY_IN_OVU_ADDR,               "ovu_addr"},
    {PHY_IN_OVU_BA,                 "ovu_ba"},
    {PHY_IN_OVU_CAS_N,              "ovu_cas_n"},
    {PHY_IN_OVU_CKE,                "ovu_cke"},
    {PHY_IN_OVU_CS_N,               "ovu_cs_n"},
    {PHY_IN_OVU_DM,                 "ovu_dm"},
    {PHY_IN_OVU_DQS_BURST,          "ovu_dqs_burst"},
    {PHY_IN_OVU_MEM_CLK_DISABLE,    "ovu_mem_clk_disable"},
    {PHY_IN_OVU_ODT,                "ovu_odt"},
    {PHY_IN_OVU_RAS_N,              "ovu_ras_n"},
    {PHY_IN_OVU_RDATA_EN,           "ovu_rdata_en"},
    {PHY_IN_OVU_RDATA_EN_FULL,      "ovu_rdata_en_full"},
    {PHY_IN_OVU_RST_N,              "ovu_rst_n"},
    {PHY_IN_OVU_WDATA,              "ovu_wdata"},
    {PHY_IN_OVU_WDATA_VALID,        "ovu_wdata_valid"},
    {PHY_IN_OVU_WE_N,               "ovu_we_n"},
    {PHY_IN_KOL_ADDRESS,            "kol_address"},
    {PHY_IN_KOL_READ,               "kol_read"},
    {PHY_IN_KOL_RESET_N,            "kol_reset_n"},
    {PHY_IN_KOL_WRITE,              "kol_write"},
    {PHY_IN_KOL_WRITEDATA,          "kol_writedata"},
    {PHY_IN_CFG_ADD_LAT,            "cfg_add_lat"},
    {PHY_IN_CFG_BANK_ADDR_WIDTH,    "cfg_bank_addr_width"},
    {PHY_IN_CFG_CAS_WR_LAT,         "cfg_cas_wr_lat"},
    {PHY_IN_CFG_COL_ADDR_WIDTH,     "cfg_col_addr_width"},
    {PHY_IN_CFG_CS_ADDR_WIDTH,      "cfg_cs_addr_width"},
    {PHY_IN_CFG_DEVICE_WIDTH,       "cfg_device_width"},
    {PHY_IN_CFG_DRAM_CONFIG,        "cfg_dram_config"},
    {PHY_IN_CFG_INTERFACE_WIDTH,    "cfg_interface_width"},
    {PHY_IN_CFG_ROW_ADDR_WIDTH,     "cfg_row_addr_width"},
    {PHY_IN_CFG_TCL,                "cfg_tcl"},
    {PHY_IN_CFG_TMRD,               "cfg_tmrd"},
    {PHY_IN_CFG_TREFI,              "cfg_trefi"},
    {PHY_IN_CFG_TRFC,               "cfg_trfc"},
    {PHY_IN_CFG_TWR,                "cfg_twr"},
    {PHY_DQ_DIN.in,                 "ddio_phy_dq44_din"},
    {PHY_DQSLOGIC_RDATA_VALID.in,   "ddio_phy_dqslogic4_rdata_valid"},
    {MEMORY_IN_GLOBAL_RESET_N,      "global_reset_n"},
    {PHY_ADDR_DOUT.in,              "ioint_addr15_dout"},
    {PHY_BA_DOUT.in,                "ioint_ba2_dout"},
    {PHY_CAS_N_DOUT.in,             "ioint_cas_n_dout"},
    {PHY_CK_DOUT.in,                "ioint_ck_dout"},
    {PHY_CKE_DOUT.in,               "ioint_cke1_dout"},
    {PHY_CK_N_DOUT.in,              "ioint_ck_n_dout"},
    {PHY_CS_N_DOUT.in,              "ioint_cs_n1_dout"},
    {PHY_DM_DOUT.in,                "ioint_dm4_dout"},
    {PHY_DQ_DOUT.in,                "ioint_dq44_dout"},
    {PHY_DQ_OE.in,                  "ioint_dq44_oe"},
    {PHY_DQSB_DOUT.in,              "ioint_dqsb4_dout"},
    {PHY_DQSB_OE.in,                "ioint_dqsb4_oe"},
    {PHY_DQS_DOUT.in,               "ioint_dqs4_dout"},
    {PHY_DQSLOGIC_DQS_ENA.in,       "ioint_dqslogic4_dqs_ena"},
    {PHY_DQSLOGIC_FIFO_RESET.in,    "ioint_dqslogic4_fifo_reset"},
    {PHY_DQSLOGIC_INC_RDATA_EN.in,  "ioint_dqslogic4_inc_rdata_en"},
    {PHY_DQSLOGIC_INC_WR_PTR.in,    "ioint_dqslogic4_inc_wr_ptr"},
    {PHY_DQSLOGIC_OCT.in,           "ioint_dqslogic4_oct"},
    {PHY_DQSLOGIC_READ_LATENCY.in,  "ioint_dqslogic4_read_latency"},
    {PHY_DQS_OE.in,                 "ioint_dqs4_oe"},
    {PHY_ODT_DOUT.in,               "ioint_odt1_dout"},
    {PHY_RAS_N_DOUT.in,             "ioint_ras_n_dout"},
    {PHY_RESET_N_DOUT.in,           "ioint_reset_n_dout"},
    {PHY_WE_N_DOUT.in,              "ioint_we_n_dout"},
    {PHY_IN_PLL_ADDR_CMD_CLK,       "pll_addr_cmd_clk"},
    {PHY_IN_PLL_OVU_CLK,            "pll_ovu_clk"},
    {PHY_IN_PLL_KOL_CLK,            "pll_kol_clk"},
    {PHY_IN_PLL_LOCKED,             "pll_locked"},
    {PHY_IN_SCAN_EN,                "scan_en"},
    {PHY_IN_SOFT_RESET_N,           "soft_reset_n"},
    {PHY_ADDR_ACLR.in,              "ioint_addr15_aclr"},
    {PHY_BA_ACLR.in,                "ioint_ba2_aclr"},
    {PHY_CAS_N_ACLR.in,             "ioint_cas_n_aclr"},
    {PHY_CKE_ACLR.in,               "ioint_cke1_aclr"},
    {PHY_CS_N_ACLR.in,              "ioint_cs_n1_aclr"},
    {PHY_DQSLOGIC_ACLR_FIFOCTRL.in, "ioint_dqslogic4_aclr_fifoctrl"},
    {PHY_DQSLOGIC_ACLR_PSTAMBLE.in, "ioint_dqslogic4_aclr_pstamble"},
    {PHY_ODT_ACLR.in,               "ioint_odt1_aclr"},
    {PHY_RAS_N_ACLR.in,             "ioint_ras_n_aclr"},
    {PHY_RESET_N_ACLR.in,           "ioint_reset_n_aclr"},
    {PHY_WE_N_ACLR.in,              "ioint_we_n_aclr"},
};

// A signal that passes through the PHY is one constant with two halves, the in half named in the
// table above and the out half here: PHY_DQ_DOUT enters as "ioint_dq44_dout" and leaves as
// "phy_ddio_dq44_dout". Both halves carry the same number, so an index means the same bit on
// either side; a change of width has to be made in both tables.
constexpr NAME_ROW<DB_OUTPUT_PORT_TYPE> OUTPUT_NAMES[] = {
    {PHY_OUT_OVU_CAL_FAIL,           "ovu_cal_fail"},
    {PHY_OUT_OVU_CAL_SUCCESS,        "ovu_cal_success"},
    {PHY_OUT_OVU_RDATA,              "ovu_rdata"},
    {PHY_OUT_OVU_RDATA_VALID,        "ovu_rdata_valid"},
    {PHY_OUT_OVU_RLAT,               "ovu_rlat"},
    {PHY_OUT_OVU_WLAT,               "ovu_wlat"},
    {PHY_OUT_KOL_READDATA,           "kol_readdata"},
    {PHY_OUT_KOL_WAITREQUEST,        "kol_waitrequest"},
    {PHY_OUT_CTL_RESET_N,            "ctl_reset_n"},
    {PHY_OUT_IOINT_OVU_CAL_FAIL,     "ioint_ovu_cal_fail"},
    {PHY_OUT_IOINT_OVU_CAL_SUCCESS,  "ioint_ovu_cal_success"},
    {PHY_OUT_IOINT_OVU_RLAT,         "ioint_ovu_rlat"},
    {PHY_OUT_IOINT_OVU_WLAT,         "ioint_ovu_wlat"},
    {PHY_DQ_DIN.out,                 "ioint_dq44_din"},
    {PHY_DQSLOGIC_RDATA_VALID.out,   "ioint_dqslogic4_rdata_valid"},
    {PHY_ADDR_DOUT.out,              "phy_ddio_addr15_dout"},
    {PHY_BA_DOUT.out,                "phy_ddio_ba2_dout"},
    {PHY_CAS_N_DOUT.out,             "phy_ddio_cas_n_dout"},
    {PHY_CK_DOUT.out,                "phy_ddio_ck_dout"},
    {PHY_CKE_DOUT.out,               "phy_ddio_cke1_dout"},
    {PHY_CK_N_DOUT.out,              "phy_ddio_ck_n_dout"},
    {PHY_CS_N_DOUT.out,              "phy_ddio_cs_n1_dout"},
    {PHY_DM_DOUT.out,                "phy_ddio_dm4_dout"},
    {PHY_DQ_DOUT.out,                "phy_ddio_dq44_dout"},
    {PHY_DQ_OE.out,                  "phy_ddio_dq44_oe"},
    {PHY_DQSB_DOUT.out,              "phy_ddio_dqsb4_dout"},
    {PHY_DQSB_OE.out,                "phy_ddio_dqsb4_oe"},
    {PHY_DQS_DOUT.out,               "phy_ddio_dqs4_dout"},
    {PHY_DQSLOGIC_DQS_ENA.out,       "phy_ddio_dqslogic4_dqs_ena"},
    {PHY_DQSLOGIC_FIFO_RESET.out,    "phy_ddio_dqslogic4_fifo_reset"},
    {PHY_DQSLOGIC_INC_RDATA_EN.out,  "phy_ddio_dqslogic4_inc_rdata_en"},
    {PHY_DQSLOGIC_INC_WR_PTR.out,    "phy_ddio_dqslogic4_inc_wr_ptr"},
    {PHY_DQSLOGIC_OCT.out,           "phy_ddio_dqslogic4_oct"},
    {PHY_DQSLOGIC_READ_LATENCY.out,  "phy_ddio_dqslogic4_read_latency"},
    {PHY_DQS_OE.out,                 "phy_ddio_dqs4_oe"},
    {PHY_ODT_DOUT.out,               "phy_ddio_odt1_dout"},
    {PHY_RAS_N_DOUT.out,             "phy_ddio_ras_n_dout"},
    {PHY_RESET_N_DOUT.out,           "phy_ddio_reset_n_dout"},
    {PHY_WE_N_DOUT.out,              "phy_ddio_we_n_dout"},
    {PHY_OUT_PHY_RESET_N,            "phy_reset_n"},
    {PHY_ADDR_ACLR.out,              "phy_ddio_addr15_aclr"},
    {PHY_BA_ACLR.out,                "phy_ddio_ba2_aclr"},
    {PHY_CAS_N_ACLR.out,             "phy_ddio_cas_n_aclr"},
    {PHY_CKE_ACLR.out,               "phy_ddio_cke1_aclr"},
    {PHY_CS_N_ACLR.out,              "phy_ddio_cs_n1_aclr"},
    {PHY_DQSLOGIC_ACLR_FIFOCTRL.out, "phy_ddio_dqslogic4_aclr_fifoctrl"},
    {PHY_DQSLOGIC_ACLR_PSTAMBLE.out, "phy_ddio_dqslogic4_aclr_pstamble"},
    {PHY_ODT_ACLR.out,               "phy_ddio_odt1_aclr"},
    {PHY_RAS_N_ACLR.out,             "phy_ddio_ras_n_aclr"},
    {PHY_RESET_N_ACLR.out,           "phy_ddio_reset_n_aclr"},
    {PHY_WE_N_ACLR.out,              "phy_ddio_we_n_aclr"},
};

// The multiplexers that hand each pin to the PHY or to the core.
constexpr const char* MUX_ENABLES[] = {
    "DQ44_EN",  "DQS4_EN",    "DQSB4_EN",     "DM4_EN",  "ADDR15_EN", "BA2_EN",     "CAS_N_EN", "CKE1_EN",
    "CS1_N_EN", "MEM_CLK_EN", "MEM_CLK_N_EN", "ODT1_EN", "RAS_N_EN",  "RESET_N_EN", "WE_N_EN",  "DQSLOGIC4_EN",
};

// The enables are spelled without prefix and number, which is the form that
// set_logical_bool_param_to_physical_list_map gives its counts: "DQ44_EN" becomes "DQ_EN" and
// "CS1_N_EN" becomes "CS_N_EN". Each entry of MUX_ENABLES has its row here, and a new one needs a
// row too, or get_dependent_ports fails for it. The port lists have static storage like the table
// itself, so a span over one stays valid after the lookup returns.
constexpr struct { std::string_view enable; std::initializer_list<DB_OUTPUT_PORT_TYPE> ports; } DEPENDENT_PORTS[] = {
    {"DQ_EN",        {PHY_DQ_DOUT.out, PHY_DQ_OE.out}},
    {"DQS_EN",       {PHY_DQS_DOUT.out, PHY_DQS_OE.out}},
    {"DQSB_EN",      {PHY_DQSB_DOUT.out, PHY_DQSB_OE.out}},
    {"DM_EN",        {PHY_DM_DOUT.out}},
    {"ADDR_EN",      {PHY_ADDR_DOUT.out, PHY_ADDR_ACLR.out}},
    {"BA_EN",        {PHY_BA_DOUT.out, PHY_BA_ACLR.out}},
    {"CAS_N_EN",     {PHY_CAS_N_DOUT.out, PHY_CAS_N_ACLR.out}},
    {"CKE_EN",       {PHY_CKE_DOUT.out, PHY_CKE_ACLR.out}},
    {"CS_N_EN",      {PHY_CS_N_DOUT.out, PHY_CS_N_ACLR.out}},
    {"MEM_CLK_EN",   {PHY_CK_DOUT.out}},
    {"MEM_CLK_N_EN", {PHY_CK_N_DOUT.out}},
    {"ODT_EN",       {PHY_ODT_DOUT.out, PHY_ODT_ACLR.out}},
    {"RAS_N_EN",     {PHY_RAS_N_DOUT.out, PHY_RAS_N_ACLR.out}},
    {"RESET_N_EN",   {PHY_RESET_N_DOUT.out, PHY_RESET_N_ACLR.out}},
    {"WE_N_EN",      {PHY_WE_N_DOUT.out, PHY_WE_N_ACLR.out}},
    {"DQSLOGIC_EN",  {PHY_DQSLOGIC_DQS_ENA.out, PHY_DQSLOGIC_INC_WR_PTR.out, PHY_DQSLOGIC_INC_RDATA_EN.out,
                      PHY_DQSLOGIC_OCT.out, PHY_DQSLOGIC_ACLR_PSTAMBLE.out, PHY_DQSLOGIC_ACLR_FIFOCTRL.out,
                      PHY_DQSLOGIC_FIFO_RESET.out, PHY_DQSLOGIC_READ_LATENCY.out}},
};

// Each of these attributes stands for a single bit vector. The names are never passed to
// add_lower_names, so a number in one of them would be kept as plain text and not expanded into a
// family.
constexpr NAME_ROW<CGA_BOOL_DATA_ENUM> ONE_BIT_PARAMS[] = {
    {CGA_BOOL_HPHY_PIPELINE_GLOBAL_EN, "A_CSR_PIPELINEGLOBALENABLE"},
    {CGA_BOOL_HPHY_WRAP_BACK_EN,       "A_CSR_WRAP_BC_EN"},
    {CGA_BOOL_HPHY_RESET_DELAY_EN,     "IR_RESET_INST__A_CSR_RESET_DELAY_EN"},
    {CGA_BOOL_HPHY_ATPG_EN,            "IR_RESET_INST__A_CSR_ATPG_EN"},
    {CGA_BOOL_HPHY_LPDDR_DIS,          "IR_AC_PHY_DATAPATH_INST__A_CSR_LPDDR_DIS"},
};

// All of these follow the one attribute CGA_ENUM_HPHY_DATAPATH_DELAY. The _H and _L names are
// families of their own: IR_AC_PHY_ADDR15_H covers ADDR0_H to ADDR15_H, and the _L row is needed
// for the other sixteen.
constexpr const char* DELAY_ENABLES[] = {
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_ADDR15_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_ADDR15_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_BA2_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_BA2_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CKE1_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CKE1_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CS1_N_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CS1_N_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_RAS_N_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_RAS_N_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_WE_N_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_WE_N_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CAS_N_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_CAS_N_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_ODT1_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_ODT1_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_RESET_N_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_RESET_N_L__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_MEM_CLK_H__A_CSR_AC_DELAY_EN",
    "IR_AC_PHY_DATAPATH_INST__IR_AC_PHY_MEM_CLK_N_H__A_CSR_AC_DELAY_EN",
    "IR_DQ_PHY_DATAPATH_INST__IR_WRDATA_MASK__A_CSR_DQ_DELAY_EN",
    "IR_DQ_PHY_DATAPATH_INST__IR_WRDATA_VALID__A_CSR_DQ_DELAY_EN",
    "IR_DQ_PHY_DATAPATH_INST__IR_WRDATA__A_CSR_DQ_DELAY_EN",
    "IR_DQS_PHY_DATAPATH_INST__A_CSR_DQS_DELAY_EN",
    "IR_PHY_DQSLOGIC_INST__A_CSR_DQSLOGIC_DELAY_EN",
};
// clang-format on

template <typename PORT>
VRL_MEMORY_NAME_MAP<PORT> create_name_map(std::span<const NAME_ROW<PORT>> rows) {
    VRL_MEMORY_NAME_MAP<PORT> names;
    for (const auto& [port, name] : rows) {
        // A port has one name, so a second row for the same port would replace the first instead
        // of adding to it.
        names[port] = name;
    }
    return names;
}

std::string join(std::string_view prefix, const char* name) {
    return std::string(prefix) + name;
}

}  // namespace

// Cuts a name at its number: "ioint_ba2_dout" gives the prefix "ioint_ba", the suffix "_dout" and
// the highest index 2. The name may hold only one group of digits, because the prefix ends at the
// first digit and the suffix starts after the last one; text between two groups would be in
// neither, and only the first group would be read as the number.
VRL_MEM_PHY_SPLIT_STRING VRL_TRANSLATOR_MEM_PHY::split_max_index_string(std::string_view name) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::find_if(name.begin(), name.end(), is_digit);
    if (first == name.end()) {
        // A name without a number gives an empty result with valid_result false and max_index 0.
        // Callers rely on both: the zero makes them treat the name as a family of one, and the
        // flag tells them to use the name itself, since prefix and suffix are empty.
        return {};
    }
    // The search from the back cannot fail, as a digit was found above. base() of a reverse
    // iterator points one past the character found, which is just where the suffix begins.
    const auto past_last = std::find_if(name.rbegin(), name.rend(), is_digit).base();
    VRL_MEM_PHY_SPLIT_STRING split{{name.begin(), first}, {past_last, name.end()}, 0, true};
    // from_chars works on pointers, hence the conversion of the iterators. Its result is not
    // needed to detect a missing number, since the range starts with a digit; a number too large
    // for max_index would leave the 0 set above.
    std::from_chars(std::to_address(first), std::to_address(past_last), split.max_index);
    return split;
}

VRL_MEMORY_NAME_MAP<DB_INPUT_PORT_TYPE> VRL_TRANSLATOR_MEM_PHY::create_in_port_to_string_map() {
    // The row type has to be given explicitly, because the compiler cannot deduce it through the
    // conversion from array to span.
    return create_name_map<DB_INPUT_PORT_TYPE>(INPUT_NAMES);
}

VRL_MEMORY_NAME_MAP<DB_OUTPUT_PORT_TYPE> VRL_TRANSLATOR_MEM_PHY::create_out_port_to_string_map() {
    return create_name_map<DB_OUTPUT_PORT_TYPE>(OUTPUT_NAMES);
}

// Takes the full name of a multiplexer enable without its number, prefix included. A name that
// still has its number, such as one ending in "DQ44_EN", matches no row and ends in the failure
// below.
std::span<const DB_OUTPUT_PORT_TYPE> VRL_TRANSLATOR_MEM_PHY::get_dependent_ports(std::string_view name) {
    // This test also guards the substr call, which throws when its start lies beyond the end of
    // the name.
    if (name.starts_with(MUX_ENABLE_PREFIX)) {
        for (const auto& [enable, ports] : DEPENDENT_PORTS) {
            // The rest must be equal as a whole; a comparison of beginnings would confuse families
            // such as "MEM_CLK" and "MEM_CLK_N".
            if (name.substr(MUX_ENABLE_PREFIX.size()) == enable) {
                return ports;
            }
        }
    }
    // Reached both for a foreign prefix and for an enable without a row. There is no value to
    // return here, so the function depends on VRL_FAIL not coming back.
    VRL_FAIL("Unkown enum accessor provided");
}

// Enters every name of a family under its index: "ioint_ba2_dout" fills the indices 0, 1 and 2.
void VRL_TRANSLATOR_MEM_PHY::add_port_names(INDEX_TABLE& names, const std::string& name_template) {
    const VRL_MEM_PHY_SPLIT_STRING split = split_max_index_string(name_template);
    // The bound is inclusive because the number in a template is the highest index, not the count.
    // A name without a number has max_index 0, so the loop runs once and enters it at index 0.
    for (int index = 0; index <= split.max_index; ++index) {
        // The flag decides, not the index: a template whose number is 0 also has max_index 0, but
        // must still go through with_index.
        names[index] = split.valid_result ? split.with_index(index) : name_template;
    }
}

// They go in front of the head, where a walk of the list that is under way does not meet them.
VRL_MEM_PHY_SPLIT_STRING VRL_TRANSLATOR_MEM_PHY::add_lower_names(NAME_LIST& names, const std::string& name) {
    // The name may be an element of the very list that grows, as it is in both callers, so
    // push_front must leave existing elements and iterators where they are.
    VRL_MEM_PHY_SPLIT_STRING split = split_max_index_string(name);
    // The highest index is left out because the list already holds that name. "DQ44_EN" adds 0 to
    // 43 and completes the family of 45.
    for (int index = 0; index < split.max_index; ++index) {
        names.push_front(split.with_index(index));
    }
    // The caller gets the parts back so that it can count the family without splitting the name a
    // second time.
    return split;
}

void VRL_TRANSLATOR_MEM_PHY::set_in_port_to_index_to_string_map() {
    for (const auto& [port, name_template] : create_in_port_to_string_map()) {
        add_port_names(m_in_port_to_index_to_string_map[port], name_template);
    }
}

void VRL_TRANSLATOR_MEM_PHY::set_out_port_to_index_to_string_map() {
    for (const auto& [port, name_template] : create_out_port_to_string_map()) {
        add_port_names(m_out_port_to_index_to_string_map[port], name_template);
    }
}

// Expects lists that are still empty. A second run would add all names again and would also expand
// the numbered names that the first run had generated.
void VRL_TRANSLATOR_MEM_PHY::set_logical_bool_param_to_physical_list_map() {
    // The reference is held while the second loop adds other attributes to the same map, so the
    // map must keep its elements in place when it grows.
    NAME_LIST& enables = m_logical_bool_param_to_physical_list_map[CGA_BOOL_HPHY_USE_HPHY];
    for (const char* enable : MUX_ENABLES) {
        enables.push_front(join(MUX_ENABLE_PREFIX, enable));
    }
    for (const auto& [attribute, name] : ONE_BIT_PARAMS) {
        m_logical_bool_param_to_physical_list_map[attribute].push_front(join(VRL_BITVEC_ACCESSOR_PREFIX, name));
    }
    // The expansion waits until all templates are in the list. Names that it adds land in front of
    // the current position and are not visited; if "DQ43_EN" were visited, it would add 0 to 42
    // once more.
    for (const std::string& name : enables) {
        const VRL_MEM_PHY_SPLIT_STRING split = add_lower_names(enables, name);
        // The key is the name with its number cut out, and the value is the size of the family:
        // "DQ44_EN" counts 45 under "DQ_EN", and "CAS_N_EN" counts 1 under its own name. Two
        // templates that differ only in their number would share a key, and the later count would
        // replace the earlier.
        m_num_of_enable_signals[split.valid_result ? split.prefix + split.suffix : name] = split.max_index + 1;
    }
}

// Works like the method for boolean attributes, and likewise expects an empty list, but keeps no
// counts, so the result of add_lower_names is dropped.
void VRL_TRANSLATOR_MEM_PHY::set_logical_enum_param_to_physical_list_map() {
    NAME_LIST& enables = m_logical_enum_param_to_physical_list_map[CGA_ENUM_HPHY_DATAPATH_DELAY];
    for (const char* enable : DELAY_ENABLES) {
        enables.push_front(join(VRL_BITVEC_ACCESSOR_PREFIX, enable));
    }
    for (const std::string& name : enables) {
        add_lower_names(enables, name);
    }
}
