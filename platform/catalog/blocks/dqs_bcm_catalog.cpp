// The physical x16 DQS I/O group. One table of its sub-blocks gives the block database, the generic definitions of
// both families, and the enumerations of their values.
#include <fmt/format.h>

#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/catalog.h"

namespace {

constexpr const char* FAMILY = "jowellv";
constexpr const char* TOP_BLOCK = "ir_ioregdqs16_generic_test";
constexpr int DELAY_STEPS = 32;
constexpr int T3_DELAY_STEPS = 8;
constexpr int PHASES = 4;
constexpr int LONGEST_ROLLOVER = 11;
constexpr unsigned BITVEC_WIDTH = 32;

using VALUES = std::vector<std::string>;
const VALUES BITS;

struct PARAM_ROW {
    std::string name;
    VALUES values;  // the first is the default
};

struct BLOCK_ROW {
    std::string name;
    std::vector<B2B_BLOCK_INSTANCE> instances;
    std::vector<PARAM_ROW> params;
};

VALUES numbered(std::string_view stem, int count, int first = 0) {
    VALUES values(count);
    for (int index = 0; index < count; ++index) {
        values[index] = fmt::format("{}{}", stem, first + index);
    }
    return values;
}

// clang-format off
std::vector<BLOCK_ROW> group_blocks() {
    return {
        {TOP_BLOCK, {{"x0", "ir_dqs"},
                     {"x1", "ir_ioereg_x4"}, {"x17", "ir_ioereg_x4"}, {"x18", "ir_ioereg_x4"}, {"x19", "ir_ioereg_x4"},
                     {"x2", "ir_dfm_x4"},    {"x4", "ir_dfm_x4"},     {"x5", "ir_dfm_x4"},     {"x7", "ir_dfm_x4"}}},
        {"ir_dfm_x4", {{"xdfm_0_", "ir_dfm"}, {"xdfm_1_", "ir_dfm"}, {"xdfm_2_", "ir_dfm"}, {"xdfm_3_", "ir_dfm"}}},
        {"ir_dfm", {}, {{"a_rb_oreg_or_ireg_sel", {"BUFFER_INPUT"}}}},
        {"ir_dly_chn", {}, {{"a_pwr_svg_en", {"PWR_SVG_ENA"}}}},
    };
}

std::vector<BLOCK_ROW> io_blocks() {
    return {
        {"ir_ioereg_x4", {{"xioereg_top_0_", "ir_ioereg_top"}, {"xioereg_top_1_", "ir_ioereg_top"},
                          {"xioereg_top_2_", "ir_ioereg_top"}, {"xioereg_top_3_", "ir_ioereg_top"}}},
        {"ir_ioereg_top", {{"x0", "ir_io_dly_chns"}, {"x1", "ir_ioereg"}}, {
            {"a_rb_t1t3_byp", {"T1T3_BYP_DS", "T1T3_BYP_EN"}}}},
        {"ir_io_dly_chns", {{"x0", "ir_dly_chn"}, {"x1", "ir_dly_chn"}, {"x2", "ir_t3_dly_chn_group"}}},
        {"ir_t3_dly_chn_group", {{"x0", "ir_dly_chn"}, {"x2", "ir_t3_dly_chn"}}},
        {"ir_t3_dly_chn", {}, {
            {"a_t3_dly_chn_msel0", numbered("MXDIN_0_", T3_DELAY_STEPS)},
            {"a_t3_dly_chn_msel1", numbered("MXDIN_1_", T3_DELAY_STEPS)},
            {"a_pwr_svg_en",       {"PWR_SVG_ENA"}}}},
        {"ir_ioereg", {{"xir_oreg", "ir_oreg"}, {"xir_ireg", "ir_ireg"}, {"xir_ereg", "ir_ereg"},
                       {"xir_ioe_clk_rst_gen", "ir_ioe_clk_rst_gen"}}},
        {"ir_oreg", {}, {
            {"a_rb_sclr_cff_val", {"OREG_SCLR_VAL_0", "OREG_SCLR_VAL_1"}},
            {"a_rb_dorsdr",       {"OREG_SDR", "OREG_DDR"}},
            {"a_rb_dout_sel",     {"OREG_SEL_IODOUT0", "OREG_SEL_SDR", "OREG_SEL_SDR_DLY", "OREG_SEL_2XFF"}}}},
        {"ir_ereg", {}, {
            {"a_rb_sclr_cff_val", {"OE_SCLR_0", "OE_SCLR_1"}},
            {"a_rb_ddr_en",       {"OE_DDR_DS", "OE_DDR_EN"}},
            {"a_rb_dout_sel",     {"OE_SEL_OE0", "OE_SEL_1X_DLY", "OE_SEL_2X"}}}},
        {"ir_ireg", {{"xir_fifo_userdes", "ir_fifo_userdes"}}, {
            {"a_rb_data0_msel",      {"IR_CDATA0IN_SEL_BYP",       "IR_CDATA0IN_SEL_GROUP_FIFO0",
                                      "IR_CDATA0IN_SEL_CDATMXIN0", "IR_CDATA0IN_SEL_CDATMXIN5"}},
            {"a_rb_data1_msel",      {"IR_CDATA1IN_SEL_BYP",       "IR_CDATA1IN_SEL_GROUP_FIFO1",
                                      "IR_CDATA1IN_SEL_CDATMXIN1", "IR_CDATA1IN_SEL_CDATMXIN6"}},
            {"a_rb_data2_msel",      {"IR_CDATA2IN_SEL_CAPT",      "IR_CDATA2IN_SEL_GROUP_FIFO2",
                                      "IR_CDATA2IN_SEL_CDATMXIN2", "IR_CDATA2IN_SEL_CDATMXIN7"}},
            {"a_rb_data3_msel",      {"IR_CDATA3IN_SEL_CAPT",      "IR_CDATA3IN_SEL_GROUP_FIFO3",
                                      "IR_CDATA3IN_SEL_CDATMXIN3", "IR_CDATA3IN_SEL_CDATMXIN8"}},
            {"a_rb_data4_msel",      {"IR_CDATA4IN_SEL_VCC_1",     "IR_CDATA4IN_SEL_LOCKED_DPA",
                                      "IR_CDATA4IN_SEL_CDATMXIN4", "IR_CDATA4IN_SEL_CDATMXIN9"}},
            {"a_rb_sclr_vlu",        {"SCLR_VLU_0", "SCLR_VLU_1"}},
            {"a_rb_lvds_fclk_txout", {"SEL_SER_TXOUT", "SEL_FCLK"}},
            {"a_rb_test_dpa",        {"TEST_DPA_DIS"}}}},
        {"ir_fifo_userdes", {}, {{"a_rb_bslipcfg", numbered("BSLIP_RO_", LONGEST_ROLLOVER, 1)}}},
    };
}

std::vector<BLOCK_ROW> io_clock_blocks() {
    return {{"ir_ioe_clk_rst_gen", {}, {
        {"a_rb_sclr_en_oreg",  {"OR_SCLR_DS", "OR_SCLR_EN"}},
        {"a_rb_aclr_en_oreg",  {"OR_ACLR_DS", "OR_ACLR_EN"}},
        {"a_rb_aclr_sel_oreg", {"OR_NCLR_EN", "OR_NPRE_EN"}},
        {"a_rb_ceout_en_oreg", {"OR_CEOUT_DS", "OR_CEOUT_EN"}},
        {"a_rb_sclr_en_ereg",  {"OE_SCLR_DS", "OE_SCLR_EN"}},
        {"a_rb_aclr_en_ereg",  {"OE_ACLR_DS", "OE_ACLR_EN"}},
        {"a_rb_aclr_sel_ereg", {"OE_NCLR_EN", "OE_NPRE_EN"}},
        {"a_rb_ceout_en_ereg", {"OE_CEOUT_DS", "OE_CEOUT_EN"}},
        {"a_rb_sclr_en_ireg",  {"IR_SCLR_DS", "IR_SCLR_EN"}},
        {"a_rb_aclr_en_ireg",  {"IR_ACLR_DS", "IR_ACLR_EN"}},
        {"a_rb_aclr_sel_ireg", {"IR_NCLR_EN", "IR_NPRE_EN"}},
        {"a_rb_cein_en_ireg",  {"IR_CEIN_DS", "IR_CEINT_EN"}},
        {"a_rb_hr_clk_inv",    {"HR_RCLK", "HR_RCLK_INV"}},
        {"a_rb_hr_clk_en",     {"HR_CLK_DS", "HR_CLK_EN"}},
        {"a_rb_hr_clk_sel",    {"SEL_CLKOUT1", "SEL_HR_CLK"}},
        {"a_rb_fr_clk_inv",    {"FR_CLK", "FR_CLK_INV"}},
        {"a_rb_fr_clk_en",     {"FR_CLK_DS", "FR_CLK_EN"}},
        {"a_rb_fr_clk_sel",    {"SEL_CLKOUT0", "SEL_DQ_CLK", "SEL_DQS_CLK", "SEL_ADDR_CLK"}},
        {"a_rb_2x_clk_inv",    {"DQS_2X_CLK", "DQS_2X_CLK_INV"}},
        {"a_rb_2x_clk_en",     {"DQS_2X_CLK_DS", "DQS_2X_CLK_EN"}},
        {"a_rb_fifo_rclk_inv", {"RFIFO_RCLK", "RFIFO_RCLK_INV"}},
        {"a_rb_fifo_rclk_en",  {"RFIFO_RCLK_DS", "RFIFO_RCLK_EN"}},
        {"a_rb_fifo_wclk_inv", {"IR_DQS_BUS_INV", "IR_DQS_BUS"}},
        {"a_rb_fifo_wclk_en",  {"CLK_IN0_DS", "CLK_IN0_EN"}},
        {"a_rb_fifo_wclk_sel", {"IR_SEL_CLKIN0", "IR_SEL_DQS_BUS"}},
        {"a_rb_dft_itg",       {"DFT_ITG_DS"}},
        {"a_rb_tsten_ovrd",    {"REGSCAN_OVRD_DS"}},
        {"a_rb_tst_tdf_en",    {"TDF_DS"}}}}};
}

std::vector<BLOCK_ROW> dqs_blocks() {
    return {
        {"ir_dqs", {{"x0", "ir_dqs_logic_top"}, {"x2", "ir_dqs_bus"}, {"x3", "ir_rx_tx_clk"}}},
        {"ir_dqs_bus", {}, {{"a_rdqsbus_mode", {"GND_SUPPLY", "X8MODEA1", "X16MODEA1", "X32MODEA1"}}}},
        {"ir_rx_tx_clk", {}, {
            {"a_r_rxclk_a", numbered("SEL_PAIR_0001_", 2)}, {"a_r_txclk_a", numbered("SEL_PAIR_0203_", 2)},
            {"a_r_rxclk_b", numbered("SEL_PAIR_0405_", 2)}, {"a_r_txclk_b", numbered("SEL_PAIR_0607_", 2)},
            {"a_r_rxclk_c", numbered("SEL_PAIR_0809_", 2)}, {"a_r_txclk_c", numbered("SEL_PAIR_1011_", 2)},
            {"a_r_rxclk_d", numbered("SEL_PAIR_1213_", 2)}, {"a_r_txclk_d", numbered("SEL_PAIR_1415_", 2)}}},
        {"ir_dqs_logic_top", {{"x0", "ir_dly_chn_pair"}, {"x1", "ir_dqs_dly_chn"}, {"x2", "ir_dly_chn"},
                              {"x3", "ir_dqs_enable"},   {"x4", "ir_dly_chn"},     {"x5", "ir_dqs_logic"}}},
        {"ir_dly_chn_pair", {{"x4", "ir_dly_chn"}, {"x5", "ir_dly_chn"}}},
        {"ir_dqs_dly_chn", {}, {
            {"a_rb_addi", {"ADDI_DEFAULT"}},
            {"a_sel",     {"NO_DLY", "TWO_DLYSTG"}},
            {"a_rb_co",   {"CO_DEFAULT"}}}},
        {"ir_dqs_enable", {}, {
            {"a_rb_dqs_ena_dft", {"DFT_DS", "DFT_EN"}},
            {"a_rb_dqs_ena",     {"DQS_EN", "DQS_DS"}}}},
        {"ir_dqs_logic", {{"xir_ip_scn_chn", "ir_ip_scn_chn"}, {"xir_dqs_path", "ir_dqs_path"},
                          {"xir_oct_reg", "ir_oct_reg"},       {"xir_dqs_clk_gen", "ir_dqs_clk_gen"},
                          {"xir_fifo_ctrl", "ir_fifo_ctrl"},   {"xir_dqs_dft", "ir_dqs_dft"}}},
        {"ir_dqs_clk_gen", {}, {
            {"a_rb_ac_clk_ena",     {"DQS_AC_CLK_DS", "DQS_AC_CLK_EN"}},
            {"a_rb_ac_clk_sel",     numbered("DQS_AC_CLK_SEL_DQS_CLKX", PHASES)},
            {"a_rb_ac_clk_inv",     {"DQS_AC_CLK", "DQS_AC_CLK_INV"}},
            {"a_rb_pst_0p_clk_ena", {"DQS_PST_0PCLK_DS", "DQS_PST_0PCLK_EN"}},
            {"a_rb_pst_0p_clk_sel", {"DQS_PST_0PCLK_SEL_DQS_CLKX0", "DQS_PST_0PCLK_SEL_DLYDQS"}},
            {"a_rb_pst_clk_ena",    {"DQS_PST_CLK_DS", "DQS_PST_CLK_EN"}},
            {"a_rb_dqs_2x_clk_ena", {"DQS_2XCLK_DS", "DQS_2XCLK_EN"}},
            {"a_rb_dqs_clk_ena",    {"DQS_FR_CLK_DS", "DQS_FR_CLK_EN"}},
            {"a_rb_hr_clk_ena",     {"HR_CLK_DS", "HR_CLK_EN"}},
            {"a_rb_dq_clk_ena",     {"DQ_CLK_DS", "DQ_CLK_EN"}}}},
        {"ir_fifo_ctrl", {}, {
            {"a_rb_aclr_en_fifoctrl",     {"LFIFO_ACLR_DS", "LFIFO_ACLR_EN"}},
            {"a_rb_oct_lfifo",            BITS},
            {"a_rb_dqs_lfifo_byp",        {"LFIFO_BYP", "LFIFO"}},
            {"a_rb_oct_lfifo_direct",     BITS},
            {"a_rb_phy_clk_inv_fifoctrl", {"LFIFO_HR_CLK", "LFIFO_HR_CLK_INV"}},
            {"a_rb_phy_clk_sel_fifoctrl", {"LFIFO_HR_CLK_SEL_0", "LFIFO_HR_CLK_SEL_1"}}}},
        {"ir_dqs_dft", {}, {
            {"a_rb_dft_itg",    {"DFT_XOR_DS"}},
            {"a_rb_tsten_ovrd", {"DFTEN_REG_DS"}},
            {"a_rb_tst_tdf_en", {"DFT_TDF_DS"}}}},
    };
}

std::vector<BLOCK_ROW> postamble_and_oct_blocks() {
    return {
        {"ir_dqs_path", {{"xir_pstamble_reg", "ir_pstamble_reg"}, {"xir_dqs_sel", "ir_dqs_sel"}}},
        {"ir_pstamble_reg", {{"xir_pstamble_clk_rst_gen", "ir_pstamble_clk_rst_gen"}, {"xir_pst_reg", "ir_pst_reg"}}, {
            {"a_rb_fifo_wen_ena", {"VFIFO_WEN_EN", "VFIFO_WEN_DS"}},
            {"a_rb_vfifo_enable", {"DQS_VFIFO_DS", "DQS_VFIFO_EN"}}}},
        {"ir_pstamble_clk_rst_gen", {}, {
            {"a_rb_hr_clk_inv_pst", {"DQS_HR_CLK", "DQS_HR_CLK_INV"}},
            {"a_rb_hr_clk_sel_pst", {"DQS_SEL_CLKOUT", "DQS_SEL_SEQ_HR_CLK"}},
            {"a_rb_aclr_en_pst",    {"DQS_ACLR_DS", "DQS_ACLR_EN"}}}},
        {"ir_pst_reg", {}, {
            {"a_rb_pst_sel", {"DQS_PST_SEL_FRM_PST_ENA", "DQS_PST_SEL_FRM_PST", "DQS_PST_SEL_FRM_COMBI_PST",
                              "DQS_PST_SEL_FRM_HT_PST"}},
            {"a_rb_pst_ena", {"DQS_PST_EN", "DQS_PST_DS"}}}},
        {"ir_dqs_sel", {}, {
            {"a_rb_dqs_updten_sel", {"DQS_UPDTEN_SEL_0", "DQS_UPDTEN_SEL_1", "DQS_UPDTEN_SEL_2", "DQS_UPDTEN_SEL_CORE"}},
            {"a_rb_dqs_ctl_sel",    {"DQS_CTRL_SEL_0", "DQS_CTRL_SEL_DLL1IN", "DQS_CTRL_SEL_DLL2IN", "DQS_CTRL_SEL_CORE_IN"}},
            {"a_rb_dqs_updten_byp", {"DQS_UPDTEN_BYP", "DQS_UPDTEN"}}}},
        {"ir_oct_reg", {{"xir_oct", "ir_oct"}, {"xir_oct_clk_rst_gen", "ir_oct_clk_rst_gen"}}},
        {"ir_oct", {}, {
            {"a_rb_lfifo_en_oct",  {"OCT_LFIFO_DS", "OCT_LFIFO_EN"}},
            {"a_rb_halft_sel_oct", {"OCT_HALFT_EN", "OCT_HALFT_DS"}},
            {"a_rb_byp_sel_oct",   {"OCT_DOUT_SEL_COMBI", "OCT_DOUT_SEL_REG", "OCT_DOUT_SEL_2X_REG", "OCT_DOUT_SEL_BYP_VAL"}},
            {"a_rb_byp_val_oct",   {"OCT_BYP_VAL_0", "OCT_BYP_VAL_1"}}}},
        {"ir_oct_clk_rst_gen", {}, {
            {"a_rb_2x_clk_inv_oct", {"OCT_2XCLK", "OCT_2XCLK_INV"}},
            {"a_rb_2x_clk_ena_oct", {"OCT_2XCLK_DS", "OCT_2XCLK_EN"}},
            {"a_rb_hr_clk_sel_oct", {"OCT_HR_CLK_SEL_CLK_OUT1", "OCT_HR_CLK_SEL_SEQ_HR_CLK"}},
            {"a_rb_hr_clk_ena_oct", {"OCT_HR_CLK_DS", "OCT_HR_CLK_EN"}},
            {"a_rb_hr_clk_inv_oct", {"OCT_HR_CLK", "OCT_HR_CLK_INV"}},
            {"a_rb_fr_clk_sel_oct", {"OCT_FR_CLK_SEL_CLK_OUT0", "OCT_HR_CLK_SEL_DQS_CLK"}},
            {"a_rb_fr_clk_ena_oct", {"OCT_FR_CLK_DS", "OCT_FR_CLK_EN"}},
            {"a_rb_fr_clk_inv_oct", {"OCT_FR_CLK", "OCT_FR_CLK_INV"}}}},
    };
}

std::vector<BLOCK_ROW> scan_chain_blocks() {
    const VALUES source = {"CFF", "IP_SC"};
    const VALUES bypass = {"BYP_HR", "HR"};
    std::vector<PARAM_ROW> params = {
        {"a_rb_hr_byp_sel_ipen",       source}, {"a_rb_hr_byp_sel_cff",       bypass},
        {"a_rb_t11_gating_sel_ipen",   source}, {"a_rb_t11_gating_sel_cff",   numbered("GATING_T11_", DELAY_STEPS)},
        {"a_rb_t11_ungating_sel_ipen", source}, {"a_rb_t11_ungating_sel_cff", numbered("GATING_T11_", DELAY_STEPS)},
        {"a_rb_neg_ena_pst_ipen",      source}, {"a_rb_neg_ena_pst_cff",      {"DQS_PST_NEG_DS", "DQS_PST_NEG_EN"}},
        {"a_rb_t9_sel_oct_ipen",       source}, {"a_rb_t9_sel_oct_cff",       numbered("OCT_T9_", DELAY_STEPS)},
        {"a_rb_t7_sel_dqs_ipen",       source}, {"a_rb_t7_sel_dqs_cff",       numbered("DQS_T7_", DELAY_STEPS)},
        {"a_rb_pst_clk_sel_ipen",      source}, {"a_rb_pst_clk_sel_cff",      numbered("DQS_PST_CLK_SEL_DQS_CLKX", PHASES)},
        {"a_rb_pst_clk_inv_ipen",      source}, {"a_rb_pst_clk_inv_cff",      {"DQS_PST_CLK", "DQS_PST_CLK_INV"}},
        {"a_rb_ipsc_dft_test",         {"DFT_DS"}},
    };
    const PARAM_ROW of_each_io[] = {
        {"a_rb_t1_sel_ireg",    numbered("IREG_T1_DLY", DELAY_STEPS)},
        {"a_rb_t9_sel_oreg",    numbered("OREG_T9_DLY_", DELAY_STEPS)},
        {"a_rb_t9_sel_ereg",    numbered("EREG_T9_DLY_", DELAY_STEPS)},
        {"a_rb_fifo_mode_ireg", {"FIFO_HR_MODE", "FIFO_FR_MODE", "BITSLIP_MODE", "DES_BS_INPUT", "SER_OUTPUT"}},
        {"a_rb_fifo_rclk_sel",  {"RFIFO_RCLK_SEL_VCC_CLK", "RFIFO_RCLK_SEL_DQS_CLK", "RFIFO_RCLK_SEL_SEQ_HR_CLK",
                                 "RFIFO_RCLK_SEL_CLKIN1"}},
        {"a_rb_hr_byp_sel",     bypass},
    };
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        for (const auto& [setting, values] : of_each_io) {
            params.push_back({fmt::format("{}_ipen_ir{}", setting, io), source});
            params.push_back({fmt::format("{}_cff_ir{}", setting, io), values});
        }
    }
    return {{"ir_ip_scn_chn", {}, params}};
}
// clang-format on

void add_params(WYS_GENERIC_DEFINITION& definition, const GEN_NAME_MAP<BLOCK_ROW>& blocks, const BLOCK_ROW& block,
                const std::string& prefix) {
    for (const auto& [name, values] : block.params) {
        if (values == BITS) {
            definition.add_bitvec(prefix + name, BITVEC_WIDTH, NUV_BOOL_VECTOR::from_number(BITVEC_WIDTH, 0));
        } else {
            // By short name, so that parameters of one name in different sub-blocks share an enumeration.
            definition.add_enum(prefix + name, fmt::format("CDB_{}_ENUM", gen_toupper(name)), values, values.front());
        }
    }
    for (const B2B_BLOCK_INSTANCE& instance : block.instances) {
        add_params(definition, blocks, blocks.at(instance.block_name), prefix + instance.name + "__");
    }
}

void declare_dqs_bcm(CATALOG& catalog) {
    GEN_NAME_MAP<BLOCK_ROW> blocks;
    for (const auto table :
         {group_blocks, io_blocks, io_clock_blocks, dqs_blocks, postamble_and_oct_blocks, scan_chain_blocks}) {
        for (const BLOCK_ROW& row : table()) {
            std::vector<std::string> names(row.params.size());
            std::ranges::transform(row.params, names.begin(), &PARAM_ROW::name);
            catalog.blocks.add_block({row.name, FAMILY, row.instances, std::move(names)});
            blocks.emplace(row.name, row);
        }
    }
    WYS_GENERIC_DEFINITION& jw = catalog.add_definition("jowellv_bcm_ir_ioregdqs16_generic_test");
    add_params(jw, blocks, blocks.at(TOP_BLOCK), "");
    catalog.add_definition("diziror_bcm_ir_ioregdqs16_y5_generic").add_params_of(jw, "");
}

const CATALOG_SECTION SECTION("dqs_bcm", declare_dqs_bcm);

}  // namespace
