// The logical primitives of an x16 DQS I/O group, and of the clock sources around it.
#include "platform/catalog/blocks/dqs_catalog.h"

#include "platform/catalog/catalog.h"

namespace {

constexpr int SETTING_WIDTH = 64;

std::vector<CGA_NAMED_VALUE> switch_values() {
    return {{CDB_DQS_SWITCH_ON, "ON"}, {CDB_DQS_SWITCH_OFF, "OFF"}, {CDB_DQS_SWITCH_DYNAMIC, "DYNAMIC"}};
}

CDB_ATOM_TYPE_INFO& add_ddio(CATALOG& catalog, CDB_ATOM_TYPE type, const char* name, CDB_ATOM_BASIC_TYPE basic_type) {
    CDB_ATOM_TYPE_INFO& ddio = catalog.add_atom_type(type, name, basic_type);
    ddio.add_input(DB_IPORT_CLK)
        .add_input(DB_IPORT_ENA)
        .add_input(DB_IPORT_ARESET, "areset")
        .add_input(DB_IPORT_SRESET, "sreset");
    const std::vector<std::string> modes = {"NONE", "CLEAR", "PRESET"};
    ddio.add_attribute(CGA_ENUM_DDIO_SYNC_MODE, "sync_mode").with_values(modes).with_default(0);
    ddio.add_attribute(CGA_ENUM_DDIO_ASYNC_MODE, "async_mode").with_values(modes).with_default(0);
    return ddio;
}

void declare_registers(CATALOG& catalog) {
    catalog.add_atom_type(CDB_ATOM_FF, "ff", CDB_BASIC_FF)
        .add_input(DB_IPORT_FF_ADATA, "adata")
        .add_input(DB_IPORT_FF_PRESET, "preset");

    CDB_ATOM_TYPE_INFO& in = add_ddio(catalog, CDB_ATOM_DDIO_IN, "ddio_in", CDB_BASIC_DDIO_IN);
    in.add_input(DB_IPORT_D)
        .add_input(DB_IPORT_CLK_N, "clk_n")
        .add_output(DB_OPORT_REG_OUT_LOW, "reg_out_low")
        .add_output(DB_OPORT_REG_OUT_HIGH, "reg_out_high");
    in.add_attribute(CGA_BOOL_USE_CLK_N, "use_clk_n").with_default(0);

    add_ddio(catalog, CDB_ATOM_DDIO_OUT, "ddio_out", CDB_BASIC_DDIO_OUT)
        .add_input(DB_IPORT_DATA_HIGH, "data_high")
        .add_input(DB_IPORT_DATA_LOW, "data_low")
        .add_input(DB_IPORT_CLOCK_HIGH, "clock_high")
        .add_input(DB_IPORT_CLOCK_LOW, "clock_low")
        .add_input(DB_IPORT_MUX_SEL, "mux_sel")
        .add_input(DB_IPORT_HR_BYPASS, "hr_bypass")
        .add_output(DB_OPORT_DATA_OUT, "data_out");

    CDB_ATOM_TYPE_INFO& oe = add_ddio(catalog, CDB_ATOM_DDIO_OE, "ddio_oe", CDB_BASIC_DDIO_OE);
    oe.add_input(DB_IPORT_OE, "oe").add_input(DB_IPORT_OCT_LFIFO_IN, "oct_lfifo_in").add_output(DB_OPORT_DATA_OUT);
    oe.add_attribute(CGA_BOOL_DISABLE_HALF_CYCLE_DELAY, "disable_half_cycle_delay").with_default(0);
}

void declare_pad_and_buffers(CATALOG& catalog) {
    // clang-format off
    constexpr std::pair<CGA_UINT_DATA_ENUM, const char*> DELAYS[] = {
        {CGA_UINT_T1_DELAY, "t1_delay"},                 {CGA_UINT_T3_0_DELAY, "t3_0_delay"},
        {CGA_UINT_T3_1_DELAY, "t3_1_delay"},             {CGA_UINT_T7_DELAY, "t7_delay"},
        {CGA_UINT_T9_DELAY, "t9_delay"},                 {CGA_UINT_T9_OCT_DELAY, "t9_oct_delay"},
        {CGA_UINT_T11_GATING_DELAY, "t11_gating_delay"}, {CGA_UINT_T11_UNGATING_DELAY, "t11_ungating_delay"},
    };
    // clang-format on
    CDB_ATOM_TYPE_INFO& pad = catalog.add_atom_type(CDB_ATOM_IO_PAD, "io_pad", CDB_BASIC_IO_PAD);
    pad.add_input(DB_IPORT_D).add_output(DB_OPORT_DATA_OUT);
    for (const auto& [id, name] : DELAYS) {
        pad.add_attribute(id, name).with_default(0);
    }

    catalog.add_atom_type(CDB_ATOM_IO_IBUF, "io_ibuf", CDB_BASIC_IO_IBUF)
        .add_input(DB_IPORT_D)
        .add_output(DB_OPORT_DATA_OUT);
    catalog.add_atom_type(CDB_ATOM_IO_OBUF, "io_obuf", CDB_BASIC_IO_OBUF)
        .add_input(DB_IPORT_D)
        .add_input(DB_IPORT_OE)
        .add_input(DB_IPORT_TERMINATION_CONTROL, "termination_control")
        .add_output(DB_OPORT_DATA_OUT);
}

void declare_delays(CATALOG& catalog) {
    catalog.add_atom_type(CDB_ATOM_IO_CONFIG, "io_config", CDB_BASIC_IO_CONFIG)
        .add_input(DB_IPORT_D)
        .add_input(DB_IPORT_CLK)
        .add_output(DB_OPORT_SETTING_OUT, "setting_out", SETTING_WIDTH);
    catalog.add_atom_type(CDB_ATOM_DQS_CONFIG, "dqs_config", CDB_BASIC_DQS_CONFIG)
        .add_input(DB_IPORT_D)
        .add_input(DB_IPORT_CLK)
        .add_output(DB_OPORT_SETTING_OUT, SETTING_WIDTH);
    catalog.add_atom_type(CDB_ATOM_DELAY_CHAIN, "delay_chain", CDB_BASIC_DELAY_CHAIN)
        .add_input(DB_IPORT_D)
        .add_input(DB_IPORT_DELAY_CTRL_IN, "delay_ctrl_in", DQS_DELAY_CTRL_WIDTH)
        .add_output(DB_OPORT_DATA_OUT);

    CDB_ATOM_TYPE_INFO& chain =
        catalog.add_atom_type(CDB_ATOM_DQS_DELAY_CHAIN, "dqs_delay_chain", CDB_BASIC_DQS_DELAY_CHAIN);
    chain.add_input(DB_IPORT_DQS_IN, "dqs_in")
        .add_input(DB_IPORT_DQS_ENABLE, "dqs_enable")
        .add_input(DB_IPORT_DQS_DISABLE_N, "dqs_disable_n")
        .add_input(DB_IPORT_UPDATE_ENABLE, "update_enable")
        .add_input(DB_IPORT_DELAY_CTRL_IN, DQS_DELAY_CTRL_WIDTH)
        .add_output(DB_OPORT_DQS_BUS_OUT, "dqs_bus_out");
    chain.add_attribute(CGA_INT_DQS_NETWORK_WIDTH, "dqs_network_width").with_default(9);
    chain.add_attribute(CGA_ENUM_DQS_GATING, "dqs_gating")
        .with_values({"TEST", "ENABLED", "DISABLED"})
        .with_default(CDB_DQS_GATING_ENABLED);
    chain.add_attribute(CGA_BOOL_USE_UPDATE_ENABLE, "use_update_enable").with_default(0);
    chain.add_attribute(CGA_BOOL_BYPASS_DQS_DELAY, "bypass_dqs_delay").with_default(0);
}

void declare_read_fifo(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& fifo =
        catalog.add_atom_type(CDB_ATOM_IR_FIFO_USERDES, "ir_fifo_userdes", CDB_BASIC_IR_FIFO_USERDES);
    fifo.add_input(DB_IPORT_BSLIPCTL, "bslipctl")
        .add_input(DB_IPORT_BSLIPIN, "bslipin")
        .add_input(DB_IPORT_DIN_FIFO_RX, "din_fifo_rx", DQS_FIFO_IN_WIDTH)
        .add_input(DB_IPORT_DYNAMIC_FIFO_MODE, "dynamic_fifo_mode", DQS_DYNAMIC_FIFO_MODE_WIDTH)
        .add_input(DB_IPORT_LOADEN, "loaden")
        .add_input(DB_IPORT_READ_CLK, "read_clk")
        .add_input(DB_IPORT_READ_ENABLE, "read_enable")
        .add_input(DB_IPORT_REGSCAN, "regscan")
        .add_input(DB_IPORT_REGSCAN_OVERRIDE, "regscan_override")
        .add_input(DB_IPORT_FIFO_TEST_CLK, "fifo_test_clk")
        .add_input(DB_IPORT_RST_N, "rst_n")
        .add_input(DB_IPORT_SCANIN, "scanin")
        .add_input(DB_IPORT_TXIN, "txin", DQS_SERDES_WIDTH)
        .add_input(DB_IPORT_WRITE_CLK, "write_clk")
        .add_input(DB_IPORT_WRITE_ENABLE, "write_enable")
        .add_output(DB_OPORT_BSLIPMAX, "bslipmax")
        .add_output(DB_OPORT_BSLIPOUT, "bslipout")
        .add_output(DB_OPORT_FIFO_DOUT, "dout", DQS_FIFO_OUT_WIDTH)
        .add_output(DB_OPORT_LVDS_MODE_EN, "lvds_mode_en")
        .add_output(DB_OPORT_LVDS_TX_SEL, "lvds_tx_sel")
        .add_output(DB_OPORT_RXOUT, "rxout", DQS_SERDES_WIDTH)
        .add_output(DB_OPORT_SCANOUT, "scanout")
        .add_output(DB_OPORT_TXOUT, "txout");
    fifo.add_attribute(CGA_ENUM_A_RB_FIFO_MODE, "a_rb_fifo_mode")
        .with_numbered_values({{CDB_A_RB_FIFO_MODE_HALF_RATE_MODE, "HALF_RATE"},
                               {CDB_A_RB_FIFO_MODE_FULL_RATE_MODE, "FULL_RATE"},
                               {CDB_A_RB_FIFO_MODE_BITSLIP_MODE, "BITSLIP"},
                               {CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE, "DESERIALIZER"},
                               {CDB_A_RB_FIFO_MODE_SERIALIZER_MODE, "SERIALIZER"},
                               {CDB_A_RB_FIFO_MODE_RESERVED, "RESERVED"},
                               {CDB_A_RB_FIFO_MODE_INVALID, "INVALID"}})
        .with_default(0);
    fifo.add_attribute(CGA_BOOL_USE_DYNAMIC_FIFO_MODE, "use_dynamic_fifo_mode").with_default(0);
    fifo.add_attribute(CGA_BOOL_FORWARD_FAST_CLOCK, "forward_fast_clock").with_default(0);
    fifo.set_attribute_prefix("IR_FIFO_USERDES_");
    fifo.add_attribute(CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, "a_rb_bslipcfg").with_default(1);
    fifo.add_attribute(CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, "a_rb_data_width")
        .with_range(0, DQS_SERDES_WIDTH)
        .with_default(0);

    catalog
        .add_atom_type(CDB_ATOM_READ_FIFO_READ_CLOCK_SELECT, "read_clock_select", CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT)
        .add_input(DB_IPORT_CLOCK_SEL, "clock_sel", 2)
        .add_output(DB_OPORT_CLOCK_OUT, "clock_out");
}

void declare_read_control(CATALOG& catalog) {
    catalog.add_atom_type(CDB_ATOM_VFIFO, "vfifo", CDB_BASIC_VFIFO)
        .add_input(DB_IPORT_INC_WR_PTR, "inc_wr_ptr")
        .add_input(DB_IPORT_QVLD_IN, "qvld_in")
        .add_input(DB_IPORT_RD_CLK, "rd_clk")
        .add_input(DB_IPORT_WR_CLK, "wr_clk")
        .add_input(DB_IPORT_RST_N)
        .add_output(DB_OPORT_QVLDREG, "qvldreg");

    CDB_ATOM_TYPE_INFO& lfifo = catalog.add_atom_type(CDB_ATOM_LFIFO, "lfifo", CDB_BASIC_LFIFO);
    lfifo.add_input(DB_IPORT_LFIFO_CLK, "lfifo_clk")
        .add_input(DB_IPORT_LFIFO_RST_N, "lfifo_rst_n")
        .add_input(DB_IPORT_RDATA_EN, "rdata_en")
        .add_input(DB_IPORT_RDATA_EN_FULL, "rdata_en_full")
        .add_input(DB_IPORT_READ_LATENCY, "read_latency", DQS_READ_LATENCY_WIDTH)
        .add_output(DB_OPORT_LFIFO_RDEN, "lfifo_rden")
        .add_output(DB_OPORT_RDATA_VALID, "rdata_valid")
        .add_output(DB_OPORT_OCT_LFIFO, "oct_lfifo");
    lfifo.add_attribute(CGA_INT_OCT_LFIFO_DELAY, "oct_lfifo_delay").with_default(0);

    CDB_ATOM_TYPE_INFO& control =
        catalog.add_atom_type(CDB_ATOM_DQS_ENABLE_CTRL, "dqs_enable_ctrl", CDB_BASIC_DQS_ENABLE_CTRL);
    control.add_input(DB_IPORT_DQS_ENABLE_IN, "dqs_enable_in")
        .add_input(DB_IPORT_ENABLE_PHASE_TRANSFER_REG, "enable_phase_transfer_reg")
        .add_input(DB_IPORT_ZERO_PHASE_CLK, "zero_phase_clk")
        .add_input(DB_IPORT_POSTAMBLE_CLK, "postamble_clk")
        .add_input(DB_IPORT_RST_N)
        .add_output(DB_OPORT_DQS_ENABLE_OUT, "dqs_enable_out");
    control.add_attribute(CGA_ENUM_PHASE_TRANSFER_REG, "phase_transfer_reg")
        .with_numbered_values(switch_values())
        .with_default(0);
    control.add_attribute(CGA_ENUM_DELAY_DQS_ENABLE, "delay_dqs_enable")
        .with_numbered_values({{CDB_DELAY_DQS_ENABLE_REGISTERED, "REGISTERED"},
                               {CDB_DELAY_DQS_ENABLE_COMBINATIONAL, "COMBINATIONAL"},
                               {CDB_DELAY_DQS_ENABLE_HALF_CYCLE, "HALF_CYCLE"}})
        .with_default(0);
}

void declare_clock_sources(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& select =
        catalog.add_atom_type(CDB_ATOM_CLK_PHASE_SELECT, "clk_phase_select", CDB_BASIC_CLK_PHASE_SELECT);
    select.add_input(DB_IPORT_CLK).add_input(DB_IPORT_PHASE_CTRL_IN, "phase_ctrl_in", 2).add_output(DB_OPORT_CLOCK_OUT);
    select.add_attribute(CGA_ENUM_PHYSICAL_CLOCK_SOURCE, "physical_clock_source")
        .with_values({"DQS", "UNUSED", "DQ", "HR", "DQS_2X", "ADDR_CMD", "POSTAMBLE_0P", "POSTAMBLE"})
        .with_default(0);
    select.add_attribute(CGA_ENUM_INVERT_PHASE, "invert_phase")
        .with_numbered_values(switch_values())
        .with_default(CDB_DQS_SWITCH_OFF);
    select.add_attribute(CGA_INT_PHASE_SETTING, "phase_setting").with_default(0);
    select.add_attribute(CGA_BOOL_USE_PHASECTRLIN, "use_phasectrlin").with_default(0);
    select.add_attribute(CGA_BOOL_USE_DELAYED_DQS, "use_delayed_dqs").with_default(0);

    catalog.elements.add(DEV_ELEMENT_DLL, "dll");
    catalog.elements.add(DEV_ELEMENT_PLL_OUTPUT_COUNTER, "pll_output_counter");
    catalog.add_atom_type(CDB_ATOM_DLL, "dll", CDB_BASIC_DLL)
        .add_input(DB_IPORT_CLK)
        .add_output(DB_OPORT_SETTING_OUT, DQS_DELAY_CTRL_WIDTH);
    catalog.add_atom_type(CDB_ATOM_PLL_OUTPUT_COUNTER, "pll_output_counter", CDB_BASIC_PLL_OUTPUT_COUNTER)
        .add_output(DB_OPORT_CLOCK_OUT);
    catalog.add_atom_type(CDB_ATOM_PLL_LVDS_OUTPUT, "pll_lvds_output", CDB_BASIC_PLL_LVDS_OUTPUT)
        .add_input(DB_IPORT_CCOUT, "ccout")
        .add_output(DB_OPORT_CLOCK_OUT)
        .add_output(DB_OPORT_LOADEN_OUT, "loaden_out");
    catalog.add_atom_type(CDB_ATOM_SERDES_DPA, "serdes_dpa", CDB_BASIC_SERDES_DPA)
        .add_input(DB_IPORT_SERDES_RX_CLK, "serdes_rx_clk")
        .add_input(DB_IPORT_SERDES_RX_LOADEN, "serdes_rx_loaden")
        .add_input(DB_IPORT_SERDES_TX_CLK, "serdes_tx_clk")
        .add_input(DB_IPORT_SERDES_TX_LOADEN, "serdes_tx_loaden")
        .add_output(DB_OPORT_CLOCK_OUT)
        .add_output(DB_OPORT_LOADEN_OUT);
}

// A group's schematic names the registers inside its primitives too.
void declare_buried_ports(CATALOG& catalog) {
    struct BURIED_PORT {
        DB_BURIED_PORT_TYPE port;
        const char* name;
        int width;
    };
    // clang-format off
    constexpr BURIED_PORT PORTS[] = {
        {DB_BPORT_RESET_REG,            "reset_reg",            1},
        {DB_BPORT_FIFO_INPUT_REG,       "fifo_input_reg",       DQS_SERDES_WIDTH},
        {DB_BPORT_ENABLE_INPUT_REG,     "enable_input_reg",     1},
        {DB_BPORT_FIFO_OUTPUT_REG,      "fifo_output_reg",      DQS_SERDES_WIDTH},
        {DB_BPORT_DFF,                  "dff",                  2},
        {DB_BPORT_LOAD_REG,             "load_reg",             1},
        {DB_BPORT_BITSLIP_REG,          "bitslip_reg",          4},
        {DB_BPORT_READ_ADDRESS_REG,     "read_address_reg",     1},
        {DB_BPORT_WRITE_ADDRESS_REG,    "write_address_reg",    1},
        {DB_BPORT_DFF_HIGH,             "dff_high",             1},
        {DB_BPORT_DFF_LOW,              "dff_low",              1},
        {DB_BPORT_ENABLE_OUTPUT_REG_0,  "enable_output_reg_0",  1},
        {DB_BPORT_ENABLE_OUTPUT_REG_1,  "enable_output_reg_1",  1},
        {DB_BPORT_ENABLE_NEG_INPUT_REG, "enable_neg_input_reg", 1},
        {DB_BPORT_READ_LATENCY_REG,     "read_latency_reg",     DQS_READ_LATENCY_WIDTH},
    };
    // clang-format on
    for (const auto& [port, name, width] : PORTS) {
        catalog.buried_ports.add(port, name);
        catalog.buried_port_widths.emplace(port, width);
    }
}

void declare_dqs(CATALOG& catalog) {
    declare_buried_ports(catalog);
    declare_registers(catalog);
    declare_pad_and_buffers(catalog);
    declare_delays(catalog);
    declare_read_fifo(catalog);
    declare_read_control(catalog);
    declare_clock_sources(catalog);
}

const CATALOG_SECTION SECTION("dqs", declare_dqs);

}  // namespace
