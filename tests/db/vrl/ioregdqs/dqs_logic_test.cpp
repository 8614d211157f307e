// The levels that the sixteen IOs share: clocks, strobe delay, postamble, FIFO control and termination.
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

namespace {

using testing::IsSupersetOf;
using GROUP = DQS_GROUP_BUILDER;

// Passed to get_ports as the path to shorten:
// x0__x0__x5__xir_dqs_path__xir_pstamble_reg/fake_hr_clk is printed as ~/fake_hr_clk. Names
// outside this path, such as x0__x0/fake_net212, keep their full text, so the same path can be
// given for any site.
const std::string POSTAMBLE = "x0__x0__x5__xir_dqs_path__xir_pstamble_reg";

// The delay control is driven by something other than a DLL, so cases built on this helper get the
// CORE selects. A test that wants a DLL select has to connect DB_IPORT_DELAY_CTRL_IN itself, as
// ADllOnTheMiddleColumnCountsAsLeft does.
ATOM_BUILDER place_chain(GROUP& g) {
    return g.place("dqs.delay_chain").drive(DB_IPORT_DELAY_CTRL_IN);
}

// Takes the fixed site dqs.clock6, while place_clock defaults to dqs.clock0, so one of each can
// stand in the same group. Calling this twice in one setup would name the same site twice.
ATOM_BUILDER place_select(GROUP& g, const char* source) {
    return g.place("dqs.clock6").set("physical_clock_source", source);
}

// Returns the output terminal instead of the builder, ready to be passed to connect() as the
// source of another atom. DB_IPORT_HR_BYPASS is left out, so a port fed from here counts as going
// through a half-rate cell in use.
CDB_ATOM_OTERM& place_cell(GROUP& g, const char* site) {
    return place_register(g, site).output(DB_OPORT_DATA_OUT);
}

// With the bypass tied high, the port that the cell feeds is expected to carry the name of a
// signal ahead of the cell: an LFIFO fed by dqs.lfifo_hr0 shows rdata_en_0 on port 3407.
CDB_ATOM_OTERM& place_bypassed_cell(GROUP& g, const char* site) {
    return place_register(g, site).tie_high(DB_IPORT_HR_BYPASS).output(DB_OPORT_DATA_OUT);
}

// The DPA block through which a serializer is clocked.
ATOM_BUILDER place_dpa(GROUP& g) {
    // Returned without any clock input, because the caller's choice is what matters. With only a
    // receive clock the block is passed over and the FIFO on b3 decides the setting; with a
    // transmit clock but no load enable, translation stops on lden_iterm.
    const ATOM_BUILDER dpa = g.get_design().atom(CDB_ATOM_SERDES_DPA);
    place_fifo(g, "b2", "SERIALIZER").connect(DB_IPORT_WRITE_CLK, dpa.output(DB_OPORT_CLOCK_OUT));
    return dpa;
}

// clang-format off
TEST(DqsLogic, AtomsSetTheirSubBlocks) {
    // Whole sets are compared, so a case must list each parameter that leaves its unused value,
    // and an unexpected side effect fails it. ADDR_CMD with phase_setting 2 gives DQS_CLKX2,
    // POSTAMBLE with 1 gives DQS_CLKX1, and a network width of 36 gives X32MODEA1. Attribute 402
    // is written as 32 binary digits, so 5 becomes 29 zeros followed by 101. With -1,
    // a_rb_oct_lfifo equals its value in an unused group and is therefore not listed.
    expect_changes({
        {[](GROUP& g) { place_select(g, "ADDR_CMD").set(CGA_INT_PHASE_SETTING, 2).set(CGA_ENUM_DATA_ENUM{90}, 0); },
         {"a_rb_ac_clk_ena=DQS_AC_CLK_EN", "a_rb_ac_clk_sel=DQS_AC_CLK_SEL_DQS_CLKX2", "a_rb_ac_clk_inv=DQS_AC_CLK_INV"}},
        {[](GROUP& g) { place_select(g, "POSTAMBLE_0P").set(CGA_INT_PHASE_SETTING, 1).set(CGA_BOOL_DATA_ENUM{558}, 1), place_clock(g, "DQS_2X"); },
         {"a_rb_pst_0p_clk_ena=DQS_PST_0PCLK_EN", "a_rb_pst_0p_clk_sel=DQS_PST_0PCLK_SEL_DLYDQS", "a_rb_dqs_2x_clk_ena=DQS_2XCLK_EN"}},
        {[](GROUP& g) { place_select(g, "POSTAMBLE").set(CGA_INT_PHASE_SETTING, 1).set(CGA_ENUM_DATA_ENUM{90}, 0); },
         {"a_rb_pst_clk_ena=DQS_PST_CLK_EN", "a_rb_pst_clk_sel_cff=DQS_PST_CLK_SEL_DQS_CLKX1", "a_rb_pst_clk_inv_cff=DQS_PST_CLK_INV"}},
        {[](GROUP& g) { place_select(g, "POSTAMBLE").set(CGA_BOOL_USE_PHASECTRLIN, 1).set(CGA_ENUM_DATA_ENUM{90}, 4).connect(DB_IPORT_PHASE_CTRL_IN, g.place("dqs.config").output(DB_OPORT_SETTING_OUT)); },
         {"a_rb_pst_clk_ena=DQS_PST_CLK_EN", "a_rb_pst_clk_sel_ipen=IP_SC", "a_rb_pst_clk_inv_ipen=IP_SC"}},
        {[](GROUP& g) { place_chain(g).set(CGA_INT_DQS_NETWORK_WIDTH, 36).set(CGA_ENUM_DATA_ENUM{209}, 0).set(CGA_BOOL_DATA_ENUM{490}, 1).drive(DB_IPORT_UPDATE_ENABLE); },
         {"a_rdqsbus_mode=X32MODEA1", "a_sel=TWO_DLYSTG", "a_rb_dqs_ena_dft=DFT_EN", "a_rb_dqs_updten_sel=DQS_UPDTEN_SEL_CORE",
          "a_rb_dqs_ctl_sel=DQS_CTRL_SEL_CORE_IN", "a_rb_dqs_updten_byp=DQS_UPDTEN"}},
        {[](GROUP& g) { place_chain(g).set(CGA_BOOL_DATA_ENUM{492}, 1).set(CGA_ENUM_DATA_ENUM{209}, 2).tie_low(DB_IPORT_DQS_ENABLE).tie_low(DB_IPORT_DQS_DISABLE_N); },
         {"a_rdqsbus_mode=X8MODEA1", "a_rb_dqs_ena=DQS_DS", "a_rb_dqs_updten_sel=DQS_UPDTEN_SEL_CORE", "a_rb_dqs_ctl_sel=DQS_CTRL_SEL_CORE_IN", "a_rb_pst_ena=DQS_PST_DS"}},
        // Without a strobe the postamble select stays as it is.
        {[](GROUP& g) { g.place("dqs.enable_ctrl"); }, {"a_rb_neg_ena_pst_cff=DQS_PST_NEG_EN"}},
        {[](GROUP& g) { g.place("dqs.vfifo").tie_low(DB_IPORT_RST_N); }, {"a_rb_vfifo_enable=DQS_VFIFO_EN", "a_rb_aclr_en_pst=DQS_ACLR_EN"}},
        {[](GROUP& g) { place_register(g, "dqs.vfifo_hr1").set("async_mode", "CLEAR").connect(DB_IPORT_HR_BYPASS, g.place("dqs.config").output(DB_OPORT_SETTING_OUT))
                            .tie_high(DB_IPORT_CLOCK_HIGH).tie_high(DB_IPORT_CLOCK_LOW).tie_high(DB_IPORT_MUX_SEL); },
         {"a_rb_aclr_en_pst=DQS_ACLR_EN", "a_rb_hr_clk_inv_pst=DQS_HR_CLK_INV", "a_rb_hr_byp_sel_ipen=IP_SC"}},
        {[](GROUP& g) { g.place("dqs.lfifo").drive(DB_IPORT_LFIFO_RST_N).set(CGA_INT_DATA_ENUM{402}, 5); },
         {"a_rb_dqs_lfifo_byp=LFIFO", "a_rb_aclr_en_fifoctrl=LFIFO_ACLR_EN", "a_rb_oct_lfifo=" + std::string(29, '0') + "101"}},
        {[](GROUP& g) { g.place("dqs.lfifo").tie_high(DB_IPORT_LFIFO_RST_N).set(CGA_INT_DATA_ENUM{402}, -1); }, {"a_rb_dqs_lfifo_byp=LFIFO"}},
        {[](GROUP& g) { g.place("dqs.oct").connect(DB_IPORT_CLK, place_clock(g, "DQS")).invert(DB_IPORT_CLK).drive(DB_IPORT_OCT_LFIFO_IN), place_register(g, "dqs.oct_2x").invert(DB_IPORT_CLK); },
         {"a_rb_lfifo_en_oct=OCT_LFIFO_EN", "a_rb_byp_sel_oct=OCT_DOUT_SEL_2X_REG", "a_rb_2x_clk_inv_oct=OCT_2XCLK_INV", "a_rb_2x_clk_ena_oct=OCT_2XCLK_EN",
          "a_rb_fr_clk_sel_oct=OCT_HR_CLK_SEL_DQS_CLK", "a_rb_fr_clk_ena_oct=OCT_FR_CLK_EN", "a_rb_fr_clk_inv_oct=OCT_FR_CLK_INV", "a_rb_dqs_clk_ena=DQS_FR_CLK_EN"}},
        {[](GROUP& g) { place_ff(g, "dqs.oct"), place_register(g, "dqs.oct_hr").invert(DB_IPORT_CLK); },
         {"a_rb_halft_sel_oct=OCT_HALFT_DS", "a_rb_byp_sel_oct=OCT_DOUT_SEL_REG", "a_rb_fr_clk_ena_oct=OCT_FR_CLK_EN",
          "a_rb_hr_clk_ena_oct=OCT_HR_CLK_EN", "a_rb_hr_clk_inv_oct=OCT_HR_CLK_INV", "a_rb_hr_byp_sel_cff=HR"}},
        {[](GROUP& g) { g.place("d1.obuf").tie_high(DB_IPORT_TERMINATION_CONTROL); }, {"a_rb_byp_sel_oct=OCT_DOUT_SEL_BYP_VAL", "a_rb_byp_val_oct=OCT_BYP_VAL_1"}},
        // A buffer that does not sit in the output register goes unseen.
        {[](GROUP& g) {
             DYGR_PLACE_INFO& die = g.get_design().get_place_info();
             // The new buffer block is a direct child of the IO, not of its output register. Apart
             // from its site, the atom matches the d1.obuf case above, so the empty result shows
             // that the search depends on the parent block.
             const int site = die.add_block({.element = DEV_ELEMENT_IO_OBUF}, die.get_global_id(DEV_ELEMENT_IO, 0));
             // The index is overwritten after place() has put the atom on a0.obuf; the atom keeps
             // its name but now sits on the block added above.
             g.place("a0.obuf").tie_high(DB_IPORT_TERMINATION_CONTROL)->set_location_index(site);
         }, {}},
    });
}

// Here an atom of one level changes a parameter that belongs to another, for example a read FIFO's
// constant write enable that sets a_rb_fifo_wen_ena. The atoms also change parameters of their
// own, so only a subset is compared, and a case does not prove that nothing else changed.
TEST(DqsLogic, SharedSettingsFollowTheAtomsOfOtherLevels) {
    const DQS_CHANGE_CASE cases[] = {
        {[](GROUP& g) { place_chain(g), g.place("dqs.enable_ctrl").set(CGA_ENUM_DATA_ENUM{89}, 6); }, {"a_rb_pst_sel=DQS_PST_SEL_FRM_HT_PST"}},
        {[](GROUP& g) { place_fifo(g, "c1", "HALF_RATE").tie_high(DB_IPORT_WRITE_ENABLE); }, {"a_rb_fifo_wen_ena=VFIFO_WEN_DS"}},
        {[](GROUP& g) { g.place("d1.obuf").tie_low(DB_IPORT_TERMINATION_CONTROL); }, {"a_rb_byp_sel_oct=OCT_DOUT_SEL_BYP_VAL"}},
        // A DPA block without a transmit clock has no say, and its partner decides.
        {[](GROUP& g) { place_dpa(g).drive(DB_IPORT_SERDES_RX_CLK), place_lvds_fifo(g, "b3", "SERIALIZER", 1); }, {"a_r_rxclk_a=SEL_PAIR_0001_1"}},
    };
    // The loop variable must stay a reference: the distance from the start of the array gives the
    // case number printed on failure, which a copy could not provide.
    for (const DQS_CHANGE_CASE& one : cases) {
        EXPECT_THAT(translate_dqs(one.setup).get_changes(), IsSupersetOf(one.changes)) << &one - cases;
    }
}

TEST(DqsLogic, StopsOnWhatTheHardwareCannotDo) {
    // Each text is a fragment of the expected message, so a case that stops for another reason
    // fails. phase_setting may run from 0 to 3, hence -1 as the nearest value below. POSTAMBLE_0P
    // refuses phase 1 here, though AtomsSetTheirSubBlocks uses that phase with boolean 558 set.
    // The cases that use both a0 and d3 show that write enables and constant terminations are
    // checked across IOs: driven may not be mixed with tied high, nor high with low. Also, one
    // cell may not feed two inputs of the same FIFO control atom.
    expect_stops({
        {[](GROUP& g) { place_select(g, "ADDR_CMD").set(CGA_INT_PHASE_SETTING, -1); }, "phase_setting >= 0 && phase_setting <= 3"},
        {[](GROUP& g) { place_select(g, "ADDR_CMD").set("invert_phase", "DYNAMIC"); }, "with invert_phase set to dynamic"},
        {[](GROUP& g) { place_select(g, "POSTAMBLE_0P").set(CGA_INT_PHASE_SETTING, 1); }, "CGA_INT_PHASE_SETTING) == 0"},
        {[](GROUP& g) { place_chain(g).set(CGA_INT_DQS_NETWORK_WIDTH, 16); }, "Invalid setting on DQS_NETWORK_WIDTH"},
        {[](GROUP& g) { place_chain(g).input(DB_IPORT_DQS_DISABLE_N); }, "::cdb_is_connected(dqs_disable_n_iterm)"},
        {[](GROUP& g) { place_chain(g).tie_high(DB_IPORT_DQS_ENABLE), g.place("dqs.enable_ctrl").set(CGA_ENUM_DATA_ENUM{89}, 5); }, "DQS_PST_SEL_FRM_COMBI_PST and DQS_PST_SEL_FRM_PST_ENA"},
        {[](GROUP& g) { g.place("dqs.enable_ctrl").set(CGA_ENUM_DATA_ENUM{88}, 4).drive(DB_IPORT_ENABLE_PHASE_TRANSFER_REG); }, "driving_atom->is_dqs_config()"},
        {[](GROUP& g) { g.place("dqs.gating_delay").load(DB_OPORT_DATA_OUT); }, "destination_atom->is_ff()"},
        {[](GROUP& g) { g.place("dqs.ungating_delay").load(DB_OPORT_DATA_OUT); }, "destination_atom->is_dqs_delay_chain()"},
        {[](GROUP& g) { place_fifo(g, "a0", "HALF_RATE").tie_high(DB_IPORT_WRITE_ENABLE), place_fifo(g, "d3", "HALF_RATE").drive(DB_IPORT_WRITE_ENABLE); }, "!wen_is_"},
        {[](GROUP& g) { place_fifo(g, "a0", "HALF_RATE").tie_low(DB_IPORT_WRITE_ENABLE); }, "Found wen on read_fifo set to gnd"},
        {[](GROUP& g) { g.place("a0.obuf").tie_high(DB_IPORT_TERMINATION_CONTROL), g.place("d3.obuf").tie_low(DB_IPORT_TERMINATION_CONTROL); }, "!any_obuf_was_"},
        {[](GROUP& g) { place_register(g, "dqs.vfifo_hr1").set("async_mode", "PRESET"); }, "Found postamble ddio_out_atom with ASYNCH_MODE set to PRESET"},
        {[](GROUP& g) { place_register(g, "dqs.lfifo_hr0").set("async_mode", "CLEAR"); }, "LFIFO_ACLR_DS and LFIFO_ACLR_EN"},
        {[](GROUP& g) { g.place("dqs.lfifo_hr0").connect(DB_IPORT_CLK, place_clock(g, "HR")); }, "LFIFO_HR_CLK_SEL_1 and LFIFO_HR_CLK_SEL_0"},
        {[](GROUP& g) { CDB_ATOM_OTERM& low = place_cell(g, "dqs.lfifo_hr0"); g.place("dqs.lfifo").connect(DB_IPORT_RDATA_EN, low).connect(DB_IPORT_RDATA_EN_FULL, low); }, "!(is_low_hrddio_rdata_en &&"},
        {[](GROUP& g) { CDB_ATOM_OTERM& low = place_cell(g, "dqs.vfifo_hr0"); g.place("dqs.vfifo").connect(DB_IPORT_QVLD_IN, low).connect(DB_IPORT_INC_WR_PTR, low); }, "!(is_low_hrddio_inc_wr_ptr_hr &&"},
        {[](GROUP& g) { g.place("dqs.vfifo").output(DB_OPORT_QVLDREG); }, "iterm != NULL"},
        // The core feeds one input directly, the other through a half-rate cell in use.
        {[](GROUP& g) { g.place("dqs.lfifo").drive(DB_IPORT_RDATA_EN).connect(DB_IPORT_RDATA_EN_FULL, place_cell(g, "dqs.lfifo_hr0")); }, "BYP_HR and HR"},
        {[](GROUP& g) { place_dpa(g).drive(DB_IPORT_SERDES_TX_CLK); }, "::cdb_is_connected(lden_iterm)"},
        // Fed by a DDIO that is neither of its own two.
        {[](GROUP& g) { g.place("dqs.lfifo").connect(DB_IPORT_RDATA_EN, place_cell(g, "dqs.vfifo_hr0")); }, "hr_ddio_atom != NULL"},
        {[](GROUP& g) { g.place("dqs.vfifo").connect(DB_IPORT_QVLD_IN, place_cell(g, "dqs.lfifo_hr0")); }, "hr_ddio_atom != NULL"},
    });
}

TEST(DqsLogic, AMemoryInterfaceMapsItsControlPaths) {
    const DQS_RESULT result = translate_dqs([](GROUP& g) {
        // The fixed seed makes the generator produce the same sequence on every run, so the
        // literal expectations below can hold.
        std::mt19937 random(1);
        place_memory_interface(g, random);
    });
    EXPECT_THAT(result.get_changes(), IsSupersetOf({
        "a_rdqsbus_mode=X16MODEA1", "a_rb_pst_sel=DQS_PST_SEL_FRM_PST", "a_rb_hr_clk_sel_pst=DQS_SEL_SEQ_HR_CLK", "a_rb_hr_byp_sel_cff=HR",
        "a_rb_phy_clk_sel_fifoctrl=LFIFO_HR_CLK_SEL_1", "a_rb_hr_clk_sel_oct=OCT_HR_CLK_SEL_SEQ_HR_CLK", "a_rb_t11_gating_sel_ipen=IP_SC",
        "a_rb_t11_ungating_sel_ipen=IP_SC", "a_rb_t9_sel_oct_ipen=IP_SC", "a_rb_t7_sel_dqs_ipen=IP_SC", "a_rb_t1_sel_ireg_ipen_ir9=IP_SC",
        "a_rb_t9_sel_oreg_ipen_ir9=IP_SC", "a_rb_dout_sel=OREG_SEL_2XFF"}));
    // The full set is compared here, unlike most sites below, so an extra mapped port on the VFIFO
    // also fails. The texts form a std::set and their order here is free. "buried 17/1" is bus
    // number 1 of port 17; number 0 is printed without a slash.
    EXPECT_EQ(result.get_ports("dqs.vfifo", POSTAMBLE), (DQS_TEXTS{
        "in 7180 phyct_short_in_clk_1", "in 7179 phyct_short_in_clk_1", "in 5883 aclr_pstamble", "buried 17 ~/qvld_in_dff",
        "buried 17/1 ~/inc_wr_ptr_dff", "in 7178 ~/fake_hr_clk", "in 7177 ~/fake_hr_clk", "buried 21 ~/vfifo_core_out_dff", "out 8038 pst_vfifo_to_core"}));
    // The two VFIFO cells use the same port numbers for different signals: port 549 is dqs_ena_1
    // on this one, but inc_wr_ptr_1 on dqs.vfifo_hr1.
    EXPECT_THAT(result.get_ports("dqs.vfifo_hr0", POSTAMBLE), IsSupersetOf({"in 7 phyct_short_in_clk_6", "in 548 dqs_ena_0", "in 549 dqs_ena_1", "buried 158 ~/dqs_en_hr_high_dff"}));
    EXPECT_THAT(result.get_ports("dqs.vfifo_hr1", POSTAMBLE), IsSupersetOf({"in 71 aclr_pstamble", "in 549 inc_wr_ptr_1", "buried 159 ~/inc_wr_ptr_hr_low_dff"}));
    EXPECT_THAT(result.get_ports("dqs.enable_ctrl", POSTAMBLE), IsSupersetOf({"in 560 fake_input", "in 3051 phyct_short_in_clk_1", "buried 18 ~/input_dff", "buried 166 ~/neg_input_dff", "buried 165 ~/output_dff_1", "out 525 x0__x0/fake_net212"}));
    // No path is given, so names appear in full. The net fake_net212 ties three sites together: it
    // leaves the enable control on port 525 and arrives here on port 7 and at the delay chain on
    // port 3379.
    EXPECT_THAT(result.get_ports("dqs.sample"), IsSupersetOf({"in 7 x0__x0/fake_net212", "in 19 dqs_in", "in 31 frzreg", "out 10 core_track_sample", "buried 28 x0__x0/x3/sample_dff"}));
    EXPECT_THAT(result.get_ports("dqs.delay_chain"), IsSupersetOf({"in 556 dqs_in", "in 3379 x0__x0/fake_net212", "in 74 updten_core", "in 269/6 fake_input", "buried 28/1 x0__x0/x3/pos_postamble_dff"}));
    // Nets are checked at both ends. fake_net734 leaves on port 4652 and must reach port 6860 of
    // d3.fifo, and oct_lfifo leaves on port 4654 and must reach port 849 of dqs.oct. Bit 4 stands
    // for the latency bus and must keep its index from the input to its register.
    EXPECT_THAT(result.get_ports("dqs.lfifo", "x0__x0__x5__xir_fifo_ctrl"), IsSupersetOf({"in 3049 phyct_short_in_clk_1", "in 3407 ~/fake_seq_hr_clk", "in 3408/4 read_latency_4", "buried 203/4 ~/rd_latency_dff_4", "out 4653 rdata_valid", "out 4652 fake_net734", "out 4654 x0__x0__x5/oct_lfifo"}));
    EXPECT_THAT(result.get_ports("dqs.lfifo_hr0"), IsSupersetOf({"in 548 rdata_en_0", "in 549 rdata_en_1"}));
    EXPECT_THAT(result.get_ports("dqs.lfifo_hr1"), IsSupersetOf({"in 548 dqs_ena_0", "in 71 aclr_fifoctrl"}));
    EXPECT_EQ(result.get_ports("dqs.oct", "x0__x0__x5__xir_oct_reg__xir_oct"), (DQS_TEXTS{
        "in 8 fake_input", "in 71 frzreg", "in 72 fake_input", "in 7 phyct_short_in_clk_1", "in 849 x0__x0__x5/oct_lfifo",
        "buried 28 ~/pos_ff", "buried 28/1 ~/neg_ff", "in 21 ~/fake_oct_hr_clk", "out 3 ~/fake_frate_dout"}));
    EXPECT_THAT(result.get_ports("dqs.oct_hr"), IsSupersetOf({"in 548 oct_0", "in 549 oct_1", "in 579 phyct_short_in_clk_6"}));
    EXPECT_THAT(result.get_ports("dqs.oct_2x"), IsSupersetOf({"in 7 phyct_short_in_clk_0", "out 10 x0__x0/fake_net204"}));
    EXPECT_THAT(result.get_ports("d3.fifo"), IsSupersetOf({"in 6865 fake_net733", "in 6860 fake_net734", "in 6859 phyct_short_in_clk_6"}));
}

TEST(DqsLogic, PortsFollowWhatFeedsThemAndWhatTheyFeed) {
    struct CASE {
        DQS_SETUP setup;
        std::string site;
        DQS_TEXTS some_ports;
    };
    // The first three cases feed the same VFIFO output to different atoms, and the sink decides
    // both the buried register and the net. A read FIFO gives vfifo_rfifo_out_dff and fake_net733,
    // an output buffer gives fake_output for both, and a delay chain gives vfifo_dc_out_dff and
    // fake_net212. The later cases vary what feeds an input, or which neighbouring atoms exist:
    // port 558 of the chain changes from fake_input to dqs_ena_0 once a combinational enable
    // control is placed, and to fake_net212 once dqs.oct_hr joins it.
    const CASE cases[] = {
        {[](GROUP& g) { place_fifo(g, "a0", "HALF_RATE").connect(DB_IPORT_WRITE_ENABLE, g.place("dqs.vfifo").output(DB_OPORT_QVLDREG)); },
         "dqs.vfifo", {"buried 21 ~/vfifo_rfifo_out_dff", "out 8038 fake_net733", "in 7178 dqs_ena_0", "in 7177 inc_wr_ptr_0"}},
        {[](GROUP& g) { g.place("a0.obuf").connect(DB_IPORT_D, g.place("dqs.vfifo").output(DB_OPORT_QVLDREG)); },
         "dqs.vfifo", {"buried 21 fake_output", "out 8038 fake_output"}},
        {[](GROUP& g) { place_chain(g).connect(DB_IPORT_DQS_ENABLE, g.place("dqs.vfifo").output(DB_OPORT_QVLDREG)); },
         "dqs.vfifo", {"buried 21 ~/vfifo_dc_out_dff", "out 8038 x0__x0/fake_net212"}},
        // The increment goes by the other cell's bypass, and there is no other cell.
        {[](GROUP& g) { g.place("dqs.vfifo").connect(DB_IPORT_INC_WR_PTR, place_bypassed_cell(g, "dqs.vfifo_hr0")); },
         "dqs.vfifo", {"in 7177 ~/fake_clk_out1"}},
        {[](GROUP& g) { g.place("dqs.vfifo").connect(DB_IPORT_INC_WR_PTR, place_bypassed_cell(g, "dqs.vfifo_hr1")), place_bypassed_cell(g, "dqs.vfifo_hr0"); },
         "dqs.vfifo", {"in 7177 inc_wr_ptr_0"}},
        {[](GROUP& g) { g.place("dqs.lfifo").connect(DB_IPORT_RDATA_EN_FULL, place_bypassed_cell(g, "dqs.lfifo_hr0")); },
         "dqs.lfifo", {"in 3406 dqs_ena_0", "in 3407 rdata_en_0"}},
        {[](GROUP& g) { g.place("dqs.vfifo").connect(DB_IPORT_QVLD_IN, place_bypassed_cell(g, "dqs.vfifo_hr0")); },
         "dqs.vfifo_hr0", {"in 548 fake_input", "in 7 dqs_clk_out1"}},
        {[](GROUP& g) { g.place("dqs.enable_ctrl").connect(DB_IPORT_DQS_ENABLE_IN, place_cell(g, "dqs.vfifo_hr1")); }, "dqs.vfifo_hr1", {"in 548 dqs_ena_0"}},
        {[](GROUP& g) { g.place("dqs.enable_ctrl"), place_cell(g, "dqs.vfifo_hr1"); }, "dqs.enable_ctrl", {"in 560 ~/fake_hr_clk", "in 3052 phyct_short_in_clk_4"}},
        {[](GROUP& g) { g.place("dqs.enable_ctrl"), place_clock(g, "POSTAMBLE"), place_select(g, "POSTAMBLE_0P").set(CGA_BOOL_USE_DELAYED_DQS, 1); },
         "dqs.enable_ctrl", {"in 560 dqs_ena_0", "in 3052 phyct_short_in_clk_1", "in 3051 dqs_in"}},
        {[](GROUP& g) { place_chain(g); }, "dqs.delay_chain", {"in 558 fake_input"}},
        {[](GROUP& g) { place_chain(g), g.place("dqs.enable_ctrl").set("delay_dqs_enable", "COMBINATIONAL"); }, "dqs.delay_chain", {"in 558 dqs_ena_0"}},
        {[](GROUP& g) { place_chain(g), g.place("dqs.enable_ctrl").set("delay_dqs_enable", "COMBINATIONAL"), place_cell(g, "dqs.oct_hr"); },
         "dqs.delay_chain", {"in 558 x0__x0/fake_net212"}},
        // The termination's DDIO cell takes no notice of the bypass; a flip-flop does.
        {[](GROUP& g) { place_register(g, "dqs.oct"), place_bypassed_cell(g, "dqs.oct_hr"); }, "dqs.oct", {"in 21 x0__x0__x5__xir_oct_reg__xir_oct/fake_oct_hr_clk"}},
        {[](GROUP& g) { place_ff(g, "dqs.oct"), place_register(g, "dqs.oct_hr").tie_high(DB_IPORT_HR_BYPASS); }, "dqs.oct", {"in 19 oct_0", "in 7 dqs_clk_out0", "out 10 x0__x0/fake_net204"}},
    };
    for (const CASE& one : cases) {
        // POSTAMBLE is passed even for sites outside that path, which is why the termination's
        // clock is listed under its full name.
        EXPECT_THAT(translate_dqs(one.setup).get_ports(one.site, POSTAMBLE), IsSupersetOf(one.some_ports)) << &one - cases;
    }
}
// clang-format on

TEST(DqsLogic, CellsThatFeedNoRegisterStayUnmapped) {
    // The registers get a clock but no output, so nothing in the group reads them. The LFIFO is
    // there to be mapped, which shows that the conversion ran and that the missing sites are not
    // just the result of an empty map.
    const DQS_RESULT result = translate_dqs([](GROUP& g) {
        g.place("dqs.lfifo");
        for (const char* site : {"dqs.vfifo_hr0", "dqs.lfifo_hr1", "dqs.oct_hr", "dqs.oct_2x"}) {
            place_register(g, site);
        }
    });
    // translate_dqs creates a site's entry when it meets the first mapped port of its atom, so an
    // absent key means that none of the atom's ports was mapped.
    EXPECT_THAT(result.ports_by_site, testing::ElementsAre(testing::Key("dqs.lfifo")));
}

TEST(DqsLogic, ADllOnTheMiddleColumnCountsAsLeft) {
    // These columns lie on either side of the boundary: a DLL at 128 still counts as number 1, and
    // one at 129 is number 2.
    for (const int column : {128, 129}) {
        const DQS_RESULT result = translate_dqs([&](GROUP& g) {
            const ATOM_BUILDER dll = g.get_design().atom(CDB_ATOM_DLL);
            dll->set_location_index(
                g.get_design().get_place_info().add_block({.element = DEV_ELEMENT_DLL, .location = {column, 0, 0}}));
            // The delay control comes straight from the DLL, so the selects name that DLL instead
            // of the core. Column 129, for example, must give DQS_UPDTEN_SEL_2 and
            // DQS_CTRL_SEL_DLL2IN.
            g.place("dqs.delay_chain").connect(DB_IPORT_DELAY_CTRL_IN, dll.output(DB_OPORT_SETTING_OUT));
        });
        const int dll = column == 128 ? 1 : 2;
        EXPECT_THAT(result.get_changes(), IsSupersetOf({fmt::format("a_rb_dqs_updten_sel=DQS_UPDTEN_SEL_{}", dll),
                                                        fmt::format("a_rb_dqs_ctl_sel=DQS_CTRL_SEL_DLL{}IN", dll)}));
    }
}

}  // namespace
