// The levels of one IO. Ports are given by their numbers, which checks the catalogue's names for them too.
#include <regex>

#include "platform/catalog/catalog.h"
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

namespace {

using testing::IsSupersetOf;
using GROUP = DQS_GROUP_BUILDER;

// The path of b2 in parameter and net names: letters b, c and d become x17, x18 and x19, and the
// digit follows top_. Given to get_ports with a block name appended, it lets names below that
// block be written as ~/name.
const std::string B2 = "x17__xioereg_top_2___x1__";

// A DDIO output behind two half-rate cells, and a DDIO enable behind one.
DQS_RESULT translate_half_rate(const std::function<void(GROUP&, const ATOM_BUILDER&)>& wire_bypass) {
    // The callback decides only how the bypass is wired, and everything else stays the same
    // between calls. That is why the test below can compare whole results of different bypasses
    // with each other.
    return translate_dqs([&](GROUP& g) {
        // Two clocks in one group get different last arguments, 0 and 1. Setups with a single
        // clock leave the argument out.
        CDB_ATOM_OTERM& half = place_clock(g, "HR", 0);
        CDB_ATOM_OTERM& full = place_clock(g, "DQ", 1);
        // The return type is spelled out because a deduced one would drop the reference and yield
        // a copy of the output instead of the atom's own output.
        const auto cell = [&](const char* site) -> CDB_ATOM_OTERM& {
            const ATOM_BUILDER atom = g.place(site).connect(DB_IPORT_CLK, half);
            // Runs once for each of the three cells, so a callback that creates an atom creates
            // one for each cell.
            wire_bypass(g, atom);
            return atom.output(DB_OPORT_DATA_OUT);
        };
        g.place("b2.oreg")
            .connect(DB_IPORT_CLK, full)
            .connect(DB_IPORT_DATA_HIGH, cell("b2.oreg_hr0"))
            .connect(DB_IPORT_DATA_LOW, cell("b2.oreg_hr1"));
        // The enable has one half-rate cell, not two, and it feeds the OE port rather than the
        // high and low data ports.
        g.place("b2.ereg").connect(DB_IPORT_CLK, full).connect(DB_IPORT_OE, cell("b2.ereg_hr"));
    });
}

// clang-format off
TEST(DqsIo, RegistersSetTheirClearsClocksAndDelays) {
    // Rows to compare when changing the rules: a clear or enable tied high leaves no setting,
    // while an enable tied low still gives OE_CEOUT_EN. A synchronous load tied low still picks
    // the value 1 but does not enable the synchronous clear. One delay of 9 on c2's pad sets both
    // the output and the enable chain, and setting 149 changes nothing there, although on the
    // strobe's pad a0 it gives DQS_T7_31.
    expect_changes({
        {[](GROUP& g) { place_register(g, "b2.oreg").set("sync_mode", "PRESET").set("async_mode", "PRESET").drive(DB_IPORT_ARESET).drive(DB_IPORT_ENA); },
         {"a_rb_dorsdr=OREG_DDR", "a_rb_dout_sel=OREG_SEL_SDR_DLY", "a_rb_sclr_cff_val=OREG_SCLR_VAL_1", "a_rb_sclr_en_oreg=OR_SCLR_EN",
          "a_rb_aclr_en_oreg=OR_ACLR_EN", "a_rb_aclr_sel_oreg=OR_NPRE_EN", "a_rb_ceout_en_oreg=OR_CEOUT_EN", "a_rb_fr_clk_en=FR_CLK_EN"}},
        {[](GROUP& g) { place_ff(g, "b2.oreg").tie_high(DB_IPORT_CLK).tie_low(DB_IPORT_FF_SLOAD).tie_high(DB_IPORT_ACLR).tie_high(DB_IPORT_ENA); },
         {"a_rb_dout_sel=OREG_SEL_SDR", "a_rb_sclr_cff_val=OREG_SCLR_VAL_1", "a_rb_fr_clk_inv=FR_CLK_INV"}},
        {[](GROUP& g) { place_ff(g, "b2.ereg").connect(DB_IPORT_CLK, place_clock(g, "ADDR_CMD")).drive(DB_IPORT_FF_SLOAD).drive(DB_IPORT_FF_PRESET).tie_low(DB_IPORT_ENA); },
         {"a_rb_dout_sel=OE_SEL_1X_DLY", "a_rb_sclr_cff_val=OE_SCLR_1", "a_rb_sclr_en_ereg=OE_SCLR_EN", "a_rb_aclr_en_ereg=OE_ACLR_EN",
          "a_rb_aclr_sel_ereg=OE_NPRE_EN", "a_rb_ceout_en_ereg=OE_CEOUT_EN", "a_rb_fr_clk_en=FR_CLK_EN", "a_rb_fr_clk_sel=SEL_ADDR_CLK",
          "a_rb_ac_clk_ena=DQS_AC_CLK_EN"}},
        {[](GROUP& g) { place_register(g, "b2.ereg_2x").tie_high(DB_IPORT_CLK); },
         {"a_rb_dout_sel=OE_SEL_2X", "a_rb_2x_clk_en=DQS_2X_CLK_EN", "a_rb_2x_clk_inv=DQS_2X_CLK_INV"}},
        {[](GROUP& g) { place_register(g, "b2.ireg").invert(DB_IPORT_CLK).set("sync_mode", "PRESET").set("async_mode", "PRESET").drive(DB_IPORT_ARESET).drive(DB_IPORT_ENA); },
         {"a_rb_sclr_vlu=SCLR_VLU_1", "a_rb_sclr_en_ireg=IR_SCLR_EN", "a_rb_aclr_en_ireg=IR_ACLR_EN", "a_rb_aclr_sel_ireg=IR_NPRE_EN",
          "a_rb_cein_en_ireg=IR_CEINT_EN", "a_rb_fifo_wclk_inv=IR_DQS_BUS", "a_rb_fifo_wclk_en=CLK_IN0_EN"}},
        {[](GROUP& g) { g.place("c2.pad").set(CGA_UINT_DATA_ENUM{144}, 31).set(CGA_UINT_DATA_ENUM{152}, 9).set(CGA_UINT_DATA_ENUM{146}, 5).set(CGA_UINT_DATA_ENUM{147}, 7).set(CGA_UINT_DATA_ENUM{149}, 3); },
         {"a_rb_t1_sel_ireg_cff_ir10=IREG_T1_DLY31", "a_rb_t9_sel_oreg_cff_ir10=OREG_T9_DLY_9", "a_rb_t9_sel_ereg_cff_ir10=EREG_T9_DLY_9",
          "a_t3_dly_chn_msel0=MXDIN_0_5", "a_t3_dly_chn_msel1=MXDIN_1_7"}},
        // The strobe's pad.
        {[](GROUP& g) { g.place("a0.pad").set(CGA_UINT_DATA_ENUM{158}, 5).set(CGA_UINT_DATA_ENUM{157}, 7).set(CGA_UINT_DATA_ENUM{154}, 1).set(CGA_UINT_DATA_ENUM{149}, 31); },
         {"a_rb_t11_ungating_sel_cff=GATING_T11_5", "a_rb_t11_gating_sel_cff=GATING_T11_7", "a_rb_t9_sel_oct_cff=OCT_T9_1", "a_rb_t7_sel_dqs_cff=DQS_T7_31"}},
        {[](GROUP& g) { g.place("d3.ereg_delay").connect(DB_IPORT_DELAY_CTRL_IN, g.place("d3.config").output(DB_OPORT_SETTING_OUT)); },
         {"a_rb_t9_sel_ereg_ipen_ir15=IP_SC"}},
    });
}

// Each setup breaks one rule, and the text is a fragment of the message or of the failed
// condition. Some setups are refused for a value or connection that is illegal by itself, others
// because two atoms or ports ask for different values of the same parameter.
TEST(DqsIo, StopsOnWhatTheHardwareCannotDo) {
    // The range rows use the first value past the end: 8 where 0 to 7 is allowed, 32 where 0 to 31
    // is, and 12 where only 1 to 11 is. In the last row b2 and b3 share one clock select, so their
    // counters 2 and 0 demand SEL_PAIR_0001_1 and SEL_PAIR_0001_0 at once. Counter 5 is refused
    // even for a single FIFO.
    expect_stops({
        {[](GROUP& g) { place_ff(g, "b2.oreg").drive(DB_IPORT_ACLR).drive(DB_IPORT_FF_PRESET); },
         "Found conflicting settings for parameter: " + B2 + "xir_ioe_clk_rst_gen__a_rb_aclr_sel_oreg assigned to two different values OR_NCLR_EN and OR_NPRE_EN"},
        {[](GROUP& g) { place_ff(g, "b2.ireg").tie_high(DB_IPORT_FF_SLOAD); }, "Found FF in MP_DDIO_IN with synch_load set to VCC, which is illegal"},
        {[](GROUP& g) { place_ff(g, "b2.ereg").tie_high(DB_IPORT_FF_SCLR); }, "Found FF in MP_DDIO_OE with synch_clear set to VCC, which is illegal"},
        {[](GROUP& g) { g.place("b2.oreg").drive(DB_IPORT_CLOCK_HIGH).drive(DB_IPORT_CLOCK_LOW).drive(DB_IPORT_MUX_SEL); }, "clock_high_iterm->get_source() =="},
        {[](GROUP& g) { g.place("b2.oreg").tie_high(DB_IPORT_CLOCK_HIGH).tie_low(DB_IPORT_CLOCK_LOW).tie_high(DB_IPORT_MUX_SEL); }, "clock_high_iterm->is_gnd() &&"},
        {[](GROUP& g) { g.place("b2.oreg").connect(DB_IPORT_CLK, place_clock(g, "HR")); }, "in OREG/OE path has unexpected value"},
        {[](GROUP& g) { g.place("b2.oreg_hr0").connect(DB_IPORT_CLK, place_clock(g, "DQ")); }, "CLOCK_SOURCE_VALUE_HR)"},
        {[](GROUP& g) { place_register(g, "b2.oreg").connect(DB_IPORT_DATA_HIGH, place_register(g, "b2.oreg_hr0").output(DB_OPORT_DATA_OUT)); }, "Invalid connectivity"},
        {[](GROUP& g) { place_register(g, "b2.ireg").set(CGA_BOOL_USE_CLK_N, 1).tie_low(DB_IPORT_CLK_N); }, "CLK_IN0_EN and CLK_IN0_DS"},
        {[](GROUP& g) { g.place("b2.pad").set(CGA_UINT_T3_1_DELAY, 8); }, "T3_delay_chain_1_value >= 0 && T3_delay_chain_1_value <= 7"},
        {[](GROUP& g) { g.place("b2.pad").set(CGA_UINT_T1_DELAY, 32); }, "T1_delay_chain_value >= 0 && T1_delay_chain_value <= 31"},
        {[](GROUP& g) { g.place("b2.oreg_delay").tie_low(DB_IPORT_DELAY_CTRL_IN); }, "delay_ctrl_in_iterm != NULL"},
        {[](GROUP& g) { g.place("b2.ireg_delay").drive(DB_IPORT_DELAY_CTRL_IN); }, "driving_atom->is_io_config()"},
        {[](GROUP& g) { place_fifo(g, "b2", "INVALID"); }, "Illegal mode set in read fifo atom"},
        {[](GROUP& g) { place_fifo(g, "b2", "RESERVED"); }, "Illegal mode set in read fifo atom"},
        {[](GROUP& g) { place_fifo(g, "b2", "HALF_RATE").set(CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, 12); }, "bslipcfg_value > 0 && bslipcfg_value < 12"},
        {[](GROUP& g) { place_fifo(g, "b2", "BITSLIP"); }, "while the bslip port is disconnected"},
        {[](GROUP& g) { place_fifo(g, "b2", "BITSLIP").output(DB_OPORT_BSLIPOUT); }, "bslip_oterm->has_fanout_exactly(1)"},
        {[](GROUP& g) { place_fifo(g, "b2", "DESERIALIZER").connect(DB_IPORT_BSLIPCTL, place_fifo(g, "b3", "BITSLIP").output(DB_OPORT_BSLIPOUT)); }, "is_used_as(::DB_IPORT_BSLIPIN)"},
        {[](GROUP& g) { place_fifo(g, "b2", "SERIALIZER").connect(DB_IPORT_BSLIPIN, place_fifo(g, "b3", "BITSLIP").output(DB_OPORT_BSLIPOUT)); }, "== CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE"},
        {[](GROUP& g) { g.place("b2.fifo_clock").tie_high({DB_IPORT_CLOCK_SEL, 0}).tie_high({DB_IPORT_CLOCK_SEL, 1}); }, "Illegal connection on read_fifo_read_clk_select_atom"},
        {[](GROUP& g) { g.place("b2.fifo_clock").tie_high({DB_IPORT_CLOCK_SEL, 0}).drive({DB_IPORT_CLOCK_SEL, 1}); }, "clock_sel_iterm_0->is_vcc_or_gnd() &&"},
        {[](GROUP& g) { place_fifo(g, "b2", "SERIALIZER"); }, "serdes_dpa_atom->is_serdes_dpa()"},
        {[](GROUP& g) { place_lvds_fifo(g, "b2", "SERIALIZER", 5); }, "Unexpected PLL Counter index in LVDS design"},
        {[](GROUP& g) { place_lvds_fifo(g, "b2", "SERIALIZER", 2), place_lvds_fifo(g, "b3", "SERIALIZER", 0); }, "SEL_PAIR_0001_1 and SEL_PAIR_0001_0"},
    });
}

TEST(DqsIo, FullRateRegistersMapToTheIosOwnPorts) {
    // b2 holds DDR registers and a flip-flop enable, a1 mostly flip-flops, so that both kinds of
    // register appear on output and input. Only the output side of b2 has a 2x register behind it.
    const DQS_RESULT result = translate_dqs([](GROUP& g) {
        place_register(g, "b2.oreg"), place_register(g, "b2.oreg_2x"), place_ff(g, "b2.ereg"), place_register(g, "b2.ireg");
        place_ff(g, "a1.oreg"), place_register(g, "a1.oreg_2x"), place_ff(g, "a1.ireg"), place_register(g, "a1.ereg_2x");
    });
    // Equality, not a superset, so a port that newly appears or vanishes fails too. All four clock
    // ports carry the same net, clk_out0_b_2. The output stays on an inner net because the 2x
    // register, not this one, drives the buffer.
    EXPECT_EQ(result.get_ports("b2.oreg", B2 + "xir_oreg"), (DQS_TEXTS{
        "in 579 clk_out0_b_2", "in 580 clk_out0_b_2", "in 581 clk_out0_b_2", "in 7 clk_out0_b_2", "in 8 ceout_b_2", "in 71 aclr_b_2",
        "in 72 sclr_b_2", "in 73 fake_input", "in 548 iod0out_b_2", "in 549 iod1out_b_2", "buried 158 ~/high_dff",
        "buried 159 ~/low_dff", "out 3 ~/fake_frate_dout"}));
    // This register takes its data from an inner net and is the one that reaches ioreg_buf_b_2.
    // Its clear nets are those of the IO, aclr_b_2 and sclr_b_2, repeated over several ports.
    EXPECT_EQ(result.get_ports("b2.oreg_2x", B2 + "xir_oreg"), (DQS_TEXTS{
        "in 8 fake_input", "in 1 aclr_b_2", "in 6 aclr_b_2", "in 31 sclr_b_2", "in 0 sclr_b_2", "in 30 sclr_b_2", "in 29 sclr_b_2",
        "buried 28 ~/2x_ff", "in 19 ~/fake_oreg_frate_clk", "in 7 phyct_short_in_clk_0", "out 10 ioreg_buf_b_2"}));
    // Enable buffers are numbered four above the output buffers: the output of b2 is ioreg_buf_b_2
    // and its enable is 2 + 4 = 6. With no 2x enable register placed, the flip-flop drives that
    // buffer itself.
    EXPECT_THAT(result.get_ports("b2.ereg", B2 + "xir_ereg"), IsSupersetOf({"in 19 oe0_b_2", "in 8 ceout_b_2", "out 10 ioreg_buf_b_6", "buried 28 ~/pos_ff"}));
    // A DDR input yields two data lines, cdata3in and cdata2in. The flip-flop input of a1 below
    // yields only cdata2in, on port 10.
    EXPECT_EQ(result.get_ports("b2.ireg", B2 + "xir_ireg"), (DQS_TEXTS{
        "in 19 buf_ioreg_b_2", "in 8 cein_b_2", "in 71 aclr_b_2", "in 72 sclr_b_2", "in 7 clk_in0_b_2", "in 550 clk_in0_b_2",
        "buried 28 ~/ff", "buried 159 ~/low_dff", "buried 158 ~/high_dff", "out 509 cdata3in_b_2", "out 510 cdata2in_b_2"}));
    // A flip-flop takes its data on port 19 and gives it on port 10, where the DDR register of b2
    // uses 548, 549 and 3.
    EXPECT_THAT(result.get_ports("a1.oreg"), IsSupersetOf({"in 19 iod0out_a_1", "out 10 ioreg_buf_a_1"}));
    EXPECT_THAT(result.get_ports("a1.ireg"), IsSupersetOf({"in 19 buf_ioreg_a_1", "out 10 cdata2in_a_1"}));
    // The 2x registers of a1 map no ports, which is why a1.oreg above drives ioreg_buf_a_1
    // directly, unlike b2.oreg.
    EXPECT_EQ(result.get_ports("a1.oreg_2x"), DQS_TEXTS());
    EXPECT_EQ(result.get_ports("a1.ereg_2x"), DQS_TEXTS());
}

TEST(DqsIo, APortsNameDependsOnTheAtomsAroundIt) {
    // Each IO gets a different neighbourhood: a bypassed half-rate cell and a 2x register around
    // b2's enable, a lone clock at c0, a delay chain at c1, and read FIFOs next to the input
    // registers of d0 and d3.
    const DQS_RESULT result = translate_dqs([](GROUP& g) {
        place_ff(g, "b2.ereg").connect(DB_IPORT_CLK, place_clock(g, "DQS", 0));
        place_register(g, "b2.ereg_hr").tie_high(DB_IPORT_HR_BYPASS), place_register(g, "b2.ereg_2x");
        place_ff(g, "c0.oreg").connect(DB_IPORT_CLK, place_clock(g, "ADDR_CMD", 1));
        place_register(g, "c1.ereg_2x");
        g.place("c1.ereg_delay").connect(DB_IPORT_DELAY_CTRL_IN, g.place("c1.config").output(DB_OPORT_SETTING_OUT));
        // With a FIFO at the same IO, the input register's outputs become fake_output instead of
        // the cdata lines. This holds for the flip-flop here and for the DDR register of d3.
        place_ff(g, "d0.ireg"), place_fifo(g, "d0", "HALF_RATE");
        place_register(g, "d3.ireg"), place_fifo(g, "d3", "HALF_RATE").connect(DB_IPORT_WRITE_ENABLE, g.place("dqs.vfifo").output(DB_OPORT_QVLDREG));
    });
    // An enable flip-flop names the half-rate cell's net even when that cell is bypassed.
    EXPECT_THAT(result.get_ports("b2.ereg", B2 + "xir_ereg"), IsSupersetOf({"in 19 ~/fake_ereg_hrate_clk", "in 7 phyct_short_in_clk_1", "out 10 ~/fake_frate_dout"}));
    // The bypassed cell gets no data line: its high data port reads fake_input. Its clock is
    // clk_out1_b_2, since none is connected.
    EXPECT_THAT(result.get_ports("b2.ereg_hr"), IsSupersetOf({"in 7 clk_out1_b_2", "in 548 fake_input"}));
    EXPECT_THAT(result.get_ports("b2.ereg_2x", B2 + "xir_ereg"), IsSupersetOf({"in 19 ~/fake_ereg_frate_clk", "out 10 ioreg_buf_b_6"}));
    // A clock from place_clock arrives on a phyct_short_in_clk net; a register without one names
    // the IO's own clk_out0 net. The inner register's name also varies with position: low_dff for
    // this output flip-flop, pos_ff for an enable and high_dff for the input of d0.
    EXPECT_THAT(result.get_ports("c0.oreg", "x18__xioereg_top_0___x1__xir_oreg"), IsSupersetOf({"in 7 phyct_short_in_clk_1", "buried 28 ~/low_dff"}));
    // Again four above the IO's own digit: 1 + 4 = 5.
    EXPECT_THAT(result.get_ports("c1.ereg_2x"), IsSupersetOf({"out 10 ioreg_buf_c_5"}));
    EXPECT_THAT(result.get_ports("d0.ireg", "x19__xioereg_top_0___x1__xir_ireg"), IsSupersetOf({"out 10 fake_output", "buried 28 ~/high_dff"}));
    EXPECT_THAT(result.get_ports("d3.ireg"), IsSupersetOf({"out 509 fake_output", "out 510 fake_output"}));
    // The write enable from dqs.vfifo puts dqs_ena_0 on port 6860 and leaves a fake net on 6865.
    // The read FIFO test below connects the read enable instead, and the two ports swap roles.
    EXPECT_THAT(result.get_ports("d3.fifo"), IsSupersetOf({"in 6865 fake_net733", "in 6860 dqs_ena_0", "in 6862 iopclk0_d"}));
}

TEST(DqsIo, HalfRateCellsTakeTheDataLinesUnlessTheyAreBypassed) {
    // A bypass tied low is the plain case, with the cells in use. Its parameters and ports are the
    // reference for the other two wirings.
    const DQS_RESULT used = translate_half_rate([](GROUP&, const ATOM_BUILDER& cell) { cell.tie_low(DB_IPORT_HR_BYPASS); });
    // The changes carry no path, so a parameter can appear twice with different values:
    // a_rb_dout_sel comes once from the output register and once from the enable.
    EXPECT_EQ(used.get_changes(), (DQS_TEXTS{
        "a_rb_dorsdr=OREG_DDR", "a_rb_dout_sel=OREG_SEL_SDR_DLY", "a_rb_ddr_en=OE_DDR_EN", "a_rb_dout_sel=OE_SEL_1X_DLY",
        "a_rb_hr_clk_en=HR_CLK_EN", "a_rb_hr_clk_sel=SEL_HR_CLK", "a_rb_fr_clk_en=FR_CLK_EN", "a_rb_fr_clk_sel=SEL_DQ_CLK",
        "a_rb_hr_byp_sel_cff_ir6=HR", "a_rb_hr_clk_ena=HR_CLK_EN", "a_rb_dq_clk_ena=DQ_CLK_EN"}));
    // The two cells interleave the four data lines: cell 0 takes iod0out and iod2out, cell 1 takes
    // iod1out and iod3out. The cell's number also ends the names of its inner registers, as in
    // half_rate_high_dff_1. All four clock ports share the half-rate clock's net.
    EXPECT_EQ(used.get_ports("b2.oreg_hr1", B2 + "xir_oreg"), (DQS_TEXTS{
        "in 579 phyct_short_in_clk_6", "in 580 phyct_short_in_clk_6", "in 581 phyct_short_in_clk_6", "in 7 phyct_short_in_clk_6",
        "in 71 aclr_b_2", "in 72 sclr_b_2", "in 73 fake_input", "in 548 iod1out_b_2", "in 549 iod3out_b_2", "out 3 ~/fake_hrate_dout",
        "buried 158 ~/half_rate_high_dff_1", "buried 159 ~/half_rate_low_dff_1"}));
    EXPECT_THAT(used.get_ports("b2.oreg_hr0"), IsSupersetOf({"in 548 iod0out_b_2", "in 549 iod2out_b_2"}));
    // The full-rate register runs on another net, clock 5 instead of 6, and reads its data from
    // the cells' inner net rather than from iod lines.
    EXPECT_THAT(used.get_ports("b2.oreg", B2 + "xir_oreg"), IsSupersetOf({"in 7 phyct_short_in_clk_5", "in 548 ~/fake_oreg_hrate_clk", "buried 158 ~/low_dff"}));
    EXPECT_THAT(used.get_ports("b2.ereg_hr"), IsSupersetOf({"in 548 oe0_b_2", "in 549 oe1_b_2", "in 72 sclr_b_2"}));
    // The suffix /1 is a bit index, so neg_ff is bit 1 of register type 28. With no 2x register,
    // the enable drives its buffer, 2 + 4 = 6, directly.
    EXPECT_THAT(used.get_ports("b2.ereg", B2 + "xir_ereg"), IsSupersetOf({"in 21 ~/fake_ereg_hrate_clk", "buried 28/1 ~/neg_ff", "out 3 ioreg_buf_b_6"}));

    // A bypass driven by a config atom is not known in advance. The setting then takes its source
    // from IP_SC and stores BYP_HR, and the ports are named as if the cells were bypassed.
    const DQS_RESULT dynamic = translate_half_rate([](GROUP& g, const ATOM_BUILDER& cell) {
        cell.connect(DB_IPORT_HR_BYPASS, g.get_design().atom(CDB_ATOM_IO_CONFIG).output(DB_OPORT_SETTING_OUT));
    });
    EXPECT_EQ(dynamic.params.at("x0__x0__x5__xir_ip_scn_chn__a_rb_hr_byp_sel_ipen_ir6"), "IP_SC");
    EXPECT_EQ(dynamic.params.at("x0__x0__x5__xir_ip_scn_chn__a_rb_hr_byp_sel_cff_ir6"), "BYP_HR");
    // The cell's data ports and output get placeholder names, and the enable register below reads
    // oe0_b_2 directly instead of the cell's inner net.
    EXPECT_THAT(dynamic.get_ports("b2.oreg_hr0"), IsSupersetOf({"in 548 fake_input", "in 549 fake_connectivity_in", "out 3 fake_connectivity_out", "buried 159 fake_input"}));
    EXPECT_THAT(dynamic.get_ports("b2.ereg"), IsSupersetOf({"in 21 oe0_b_2"}));

    // A dangling bypass is off for the parameters and on for the ports.
    const DQS_RESULT dangling = translate_half_rate([](GROUP&, const ATOM_BUILDER& cell) { cell.input(DB_IPORT_HR_BYPASS); });
    // The same netlist matches a different reference for parameters than for ports, so the two
    // passes must not be made to share one reading of an unconnected bypass.
    EXPECT_EQ(dangling.params, used.params);
    EXPECT_EQ(dangling.ports_by_site, dynamic.ports_by_site);
}

TEST(DqsIo, AReadFifoTakesItsClocksAndWidthFromItsMode) {
    // Four IOs each settle the read clock differently: b2 by a connected strobe clock, a0 by a
    // select driven at run time, a1 by an ordinary signal, and a2 by a constant select with no
    // FIFO beside it.
    const DQS_RESULT result = translate_dqs([](GROUP& g) {
        CDB_ATOM_OTERM& strobe = g.place("dqs.delay_chain").drive(DB_IPORT_DELAY_CTRL_IN).output(DB_OPORT_DQS_BUS_OUT);
        place_fifo(g, "b2", "FULL_RATE").connect(DB_IPORT_WRITE_CLK, strobe).connect(DB_IPORT_READ_CLK, place_clock(g, "DQS")).invert(DB_IPORT_READ_CLK)
            .connect(DB_IPORT_READ_ENABLE, g.place("dqs.lfifo").output(DB_OPORT_LFIFO_RDEN));
        // Here both the mode and the read clock take their source from IP_SC, as the two ipen_ir0
        // entries below show. A half-rate FIFO with a driven select stores SEQ_HR_CLK.
        place_fifo(g, "a0", "HALF_RATE").set(CGA_BOOL_DATA_ENUM{615}, 1);
        const ATOM_BUILDER config = g.place("a0.config");
        g.place("a0.fifo_clock").connect({DB_IPORT_CLOCK_SEL, 0}, config.output(DB_OPORT_SETTING_OUT)).connect({DB_IPORT_CLOCK_SEL, 1}, config.output({DB_OPORT_SETTING_OUT, 1}));
        // A read clock that is an ordinary signal selects CLKIN1, and the port then names the IO's
        // own clk_in1 net.
        place_fifo(g, "a1", "HALF_RATE").drive(DB_IPORT_READ_CLK);
        // Select bit 0 high and bit 1 low gives SEQ_HR_CLK. The other constant pairs are covered
        // elsewhere: both low gives DQS_CLK, only bit 1 high gives VCC_CLK, and both high is
        // refused.
        g.place("a2.fifo_clock").tie_high({DB_IPORT_CLOCK_SEL, 0}).tie_low({DB_IPORT_CLOCK_SEL, 1});
    });
    EXPECT_THAT(result.get_changes(), IsSupersetOf({
        "a_rb_data0_msel=IR_CDATA0IN_SEL_GROUP_FIFO0", "a_rb_data4_msel=IR_CDATA4IN_SEL_LOCKED_DPA", "a_rb_fifo_wclk_sel=IR_SEL_DQS_BUS",
        "a_rb_fifo_rclk_inv=RFIFO_RCLK_INV", "a_rb_fifo_mode_ireg_cff_ir6=FIFO_FR_MODE", "a_rb_fifo_rclk_sel_cff_ir6=RFIFO_RCLK_SEL_DQS_CLK",
        "a_rb_fifo_mode_ireg_ipen_ir0=IP_SC", "a_rb_fifo_rclk_sel_ipen_ir0=IP_SC", "a_rb_fifo_rclk_sel_cff_ir0=RFIFO_RCLK_SEL_SEQ_HR_CLK",
        "a_rb_fifo_rclk_sel_cff_ir1=RFIFO_RCLK_SEL_CLKIN1", "a_rb_fifo_rclk_sel_cff_ir2=RFIFO_RCLK_SEL_SEQ_HR_CLK"}));
    // A full-rate FIFO puts out two data lines, cdata0in and cdata1in, and its two remaining
    // inputs, 6857 and 6856, read fake_input on every listed bit. The strobe appears as dqs_in on
    // 6864, and the connected read enable as dqs_ena_0 on 6865.
    EXPECT_EQ(result.get_ports("b2.fifo", B2 + "xir_ireg"), (DQS_TEXTS{
        "in 6862 iopclk0_b", "in 3756 regscan", "in 6861 regscan", "in 5883 fifo_core_reset", "in 6864 dqs_in", "in 6859 phyct_short_in_clk_1",
        "in 6857 fake_input", "in 6857/1 fake_input", "in 6857/2 fake_input", "out 7815 ~/lvds_mode_en", "in 6865 dqs_ena_0",
        "in 6860 fake_net734", "in 6856 fake_input", "in 6856/1 fake_input", "out 4195 cdata0in_b_2", "out 4195/1 cdata1in_b_2",
        "buried 21 ~/output_dff_0", "buried 21/1 ~/output_dff_1", "buried 17 fake_output", "buried 17/1 fake_output",
        "buried 147 ~/read_address_dff", "buried 148 ~/write_address_dff"}));
    // A half-rate FIFO is wider: bit 3 of its output exists and lands on cdata3in. With the driven
    // select its read clock is net 6, the one that the half-rate clock uses.
    EXPECT_THAT(result.get_ports("a0.fifo"), IsSupersetOf({"in 6859 phyct_short_in_clk_6", "out 4195/3 cdata3in_a_0"}));
    EXPECT_THAT(result.get_ports("a1.fifo"), IsSupersetOf({"in 6859 clk_in1_a_1", "in 6864 clk_in0_a_1"}));
}

TEST(DqsIo, AnLvdsPairSharesItsLinesAndItsClock) {
    // Two FIFOs make one receiver: b1 slips bits and controls b0 through the BSLIPOUT to BSLIPIN
    // link. That output must have exactly one load, and the load must be a deserializer's BSLIPIN.
    // Counters 16 and 1 agree on SEL_PAIR_0405_1, so the shared clock select raises no conflict.
    const auto receiver = [](GROUP& g) {
        place_lvds_fifo(g, "b0", "DESERIALIZER", 16).set(CGA_UINT_DATA_ENUM{504}, 3)
            .connect(DB_IPORT_BSLIPIN, place_lvds_fifo(g, "b1", "BITSLIP", 1).set(CGA_UINT_DATA_ENUM{503}, 11).output(DB_OPORT_BSLIPOUT));
    };
    // Both device families must give the same list, down to the last entry.
    for (const DEV_FAMILY_ENUM family : {DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR}) {
        EXPECT_EQ(translate_dqs(receiver, family).get_changes(), (DQS_TEXTS{
            "a_rb_data0_msel=IR_CDATA0IN_SEL_CDATMXIN0", "a_rb_data1_msel=IR_CDATA1IN_SEL_CDATMXIN1", "a_rb_data2_msel=IR_CDATA2IN_SEL_CDATMXIN2",
            "a_rb_data0_msel=IR_CDATA0IN_SEL_CDATMXIN5", "a_rb_data1_msel=IR_CDATA1IN_SEL_CDATMXIN6", "a_rb_data2_msel=IR_CDATA2IN_SEL_CDATMXIN7",
            "a_rb_data3_msel=IR_CDATA3IN_SEL_CDATMXIN8", "a_rb_data4_msel=IR_CDATA4IN_SEL_CDATMXIN9", "a_rb_bslipcfg=BSLIP_RO_11",
            "a_rb_t1t3_byp=T1T3_BYP_EN", "a_rb_fifo_rclk_en=RFIFO_RCLK_EN", "a_rb_fifo_wclk_en=CLK_IN0_EN",
            "a_rb_fifo_mode_ireg_cff_ir4=DES_BS_INPUT", "a_rb_fifo_mode_ireg_cff_ir5=BITSLIP_MODE", "a_r_rxclk_b=SEL_PAIR_0405_1"}));
    }
    // Adds a serializer at c2, in another pair, so its lines and clock cannot clash with those of
    // the receiver at b0 and b1.
    const DQS_RESULT result = translate_dqs([&](GROUP& g) {
        receiver(g);
        place_lvds_fifo(g, "c2", "SERIALIZER").set(CGA_UINT_DATA_ENUM{504}, 7).set(CGA_BOOL_DATA_ENUM{616}, 1);
    });
    // Port 7814 of b1 and port 6855 of b0 below both name x17/net161: that is the slip link
    // between the two. The fast clock net is likewise named for the pair's letters, ab here and cd
    // for the serializer.
    EXPECT_THAT(result.get_ports("b1.fifo", "x17__xioereg_top_1___x1__xir_ireg"), IsSupersetOf({
        "in 6864 lvds_fclk_in_ab_2", "in 6858 lvds_loaden_in_ab_2", "in 5883 aclr_b_1", "in 6855 x17/net163", "out 7814 x17/net161",
        "in 6854 cein_b_1", "in 6856 buf_ioreg_b_1", "out 4601 bslipmax_b_1", "buried 118/3 ~/bslipmax_dff", "buried 6 ~/lvds_reset_dff"}));
    // Output bits run on into the neighbour: bit 4 is the last line of b0, cdata4in_b_0, and bit 5
    // starts again at cdata0in_b_1.
    EXPECT_THAT(result.get_ports("b0.fifo", "x17__xioereg_top_0___x1__xir_ireg"), IsSupersetOf({
        "in 6855 x17/net161", "out 7824/4 cdata4in_b_0", "out 7824/5 cdata0in_b_1", "buried 21/2 ~/rx_output_dff_2", "buried 17 ~/rx_parallel_dffs"}));
    // The setting of 3 leaves bits 0 to 2, so bit 3 must be absent. A superset check cannot show
    // that something is missing.
    EXPECT_FALSE(result.ports_by_site.at("b0.fifo").contains("buried 21/3"));
    // The serializer borrows lines from its neighbour too: bit 3 is iod3out_c_2, but bit 9 is
    // oe1_c_3.
    EXPECT_THAT(result.get_ports("c2.fifo", "x18__xioereg_top_2___x1__xir_ireg"), IsSupersetOf({
        "in 6864 lvds_fclk_in_cd_1", "in 6855 x18/net140", "in 6863/3 iod3out_c_2", "in 6863/9 oe1_c_3", "out 7825 ioreg_buf_c_2",
        "buried 17/6 ~/tx_input_dff_6", "buried 21 ~/tx_output_dff", "buried 97 ~/load_dff"}));
    EXPECT_TRUE(result.get_changes().contains("a_rb_lvds_fclk_txout=SEL_FCLK"));
}
// clang-format on

TEST(DqsIo, EachPairHasItsOwnClockSelectIfItsIosHaveTheUsualNames) {
    // One IO stands for each pair, so the eight entries reach eight different parameters. The
    // letter after rxclk or txclk does not follow the IO's letter: the a sites use c and d, the b
    // sites a and b.
    const std::pair<const char*, const char*> cases[] = {{"a3", "rxclk_c"}, {"a0", "rxclk_d"}, {"b2", "rxclk_a"},
                                                         {"b1", "rxclk_b"}, {"c2", "txclk_c"}, {"c1", "txclk_d"},
                                                         {"d3", "txclk_a"}, {"d0", "txclk_b"}};
    for (const auto& one : cases) {
        // The FIFO and counter 17 are the same for both translations below, so the name prefix is
        // the only difference between the endings _1 and _0.
        const auto setup = [&](GROUP& g) { place_lvds_fifo(g, one.first, "SERIALIZER", 17); };
        const std::string param = fmt::format("x0__x3__a_r_{}", one.second);
        EXPECT_THAT(translate_dqs(setup).params.at(param), testing::EndsWith("_1")) << one.first;
        EXPECT_THAT(translate_dqs(setup, DEV_FAMILY_JOWELLV, {.io_name_prefix = "pin_"}).params.at(param),
                    testing::EndsWith("_0"));
    }
}

// One more than the highest bit that the group maps of each register inside a primitive.
void add_register_reach(std::map<DB_BURIED_PORT_TYPE, int>& reach, const DQS_RESULT& result) {
    // Compiled once for all calls. Group 1 is the register type and group 3 the bit, which is
    // absent for bit 0: "buried 28" means bit 0 of type 28. The in and out ports do not match and
    // are skipped.
    static const std::regex BURIED(R"(buried (\d+)(/(\d+))?)");
    for (const auto& [site, ports] : result.ports_by_site) {
        for (const auto& [port, name] : ports) {
            if (std::smatch match; std::regex_match(port, match, BURIED)) {
                // A type seen for the first time starts at width 0, so the maximum below is right
                // without a separate first case.
                int& width = reach[DB_BURIED_PORT_TYPE{std::stoi(match[1])}];
                // A bit index becomes a width by adding one: "buried 118/3" needs 4 bits, and
                // "buried 6" needs 1.
                width = std::max(width, match[3].matched ? std::stoi(match[3]) + 1 : 1);
            }
        }
    }
}

// A register with fewer bits than the port passes reach refuses a chip that a translation wrote; one with more, or one
// that no pass maps, admits what none can. A memory interface reaches the most of the FIFO control, widest serial
// words those of the read FIFO.
TEST(DqsIo, EachRegisterIsAsWideAsThePortPassesReach) {
    std::map<DB_BURIED_PORT_TYPE, int> reach;
    // The fixed seed makes the groups repeatable. The generator lives outside the loop, so each
    // group continues its sequence instead of repeating the first one.
    std::mt19937 random(5);
    for (int group = 0; group < 4; ++group) {
        add_register_reach(reach, translate_dqs([&](GROUP& g) { fill_dqs_group(g, random); }));
    }
    // Adds to the same map, so a width is the largest that either a random group or the LVDS setup
    // reaches.
    add_register_reach(
        reach, translate_dqs([](GROUP& g) {
            // All three LVDS modes are needed here, because receiver and serializer map
            // differently named inner registers.
            place_lvds_fifo(g, "b0", "DESERIALIZER", 16)
                .set(CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, DQS_SERDES_WIDTH)
                .connect(DB_IPORT_BSLIPIN, place_lvds_fifo(g, "b1", "BITSLIP", 1).output(DB_OPORT_BSLIPOUT));
            place_lvds_fifo(g, "c2", "SERIALIZER").set(CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, DQS_SERDES_WIDTH);
        }));
    // The maps must agree in both directions, including their sets of types. A mapping pass that
    // gains or loses a buried bit therefore needs the catalogue's width changed with it, and the
    // setups above must still reach the highest bit of each type.
    EXPECT_EQ(reach, CATALOG::get().buried_port_widths);
}

}  // namespace
