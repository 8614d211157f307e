// The clocks of one IO when they are constant, split, or chosen by a select.
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

namespace {

using GROUP = DQS_GROUP_BUILDER;

// clang-format off
TEST(DqsIoClock, AConstantClockIsSwitchedOffAndAHighOneInverted) {
    // Each row pairs a setup with the exact parameter changes it may cause. A clock tied high
    // yields FR_CLK_INV without FR_CLK_EN, and one tied low yields neither, so both count as
    // switched off. The input register differs: its constant clock changes nothing at all.
    expect_changes({
        {[](GROUP& g) { g.place("b2.oreg").tie_high(DB_IPORT_CLOCK_HIGH).tie_high(DB_IPORT_CLOCK_LOW).tie_high(DB_IPORT_MUX_SEL); },
         {"a_rb_dorsdr=OREG_DDR", "a_rb_dout_sel=OREG_SEL_SDR_DLY", "a_rb_fr_clk_inv=FR_CLK_INV"}},
        {[](GROUP& g) { g.place("b2.oreg").tie_low(DB_IPORT_CLOCK_HIGH).tie_low(DB_IPORT_CLOCK_LOW).tie_low(DB_IPORT_MUX_SEL); },
         {"a_rb_dorsdr=OREG_DDR", "a_rb_dout_sel=OREG_SEL_SDR_DLY"}},
        {[](GROUP& g) { g.place("b2.ereg").tie_high(DB_IPORT_CLK); },
         {"a_rb_ddr_en=OE_DDR_EN", "a_rb_dout_sel=OE_SEL_1X_DLY", "a_rb_fr_clk_inv=FR_CLK_INV"}},
        // A half-rate cell needs a plain clock that runs, even when its split clock is constant.
        {[](GROUP& g) { place_register(g, "b2.ereg_hr").tie_high(DB_IPORT_HR_BYPASS).tie_high(DB_IPORT_CLOCK_HIGH).tie_high(DB_IPORT_CLOCK_LOW).tie_high(DB_IPORT_MUX_SEL); },
         {"a_rb_dout_sel=OE_SEL_1X_DLY", "a_rb_hr_clk_en=HR_CLK_EN", "a_rb_hr_clk_inv=HR_RCLK_INV"}},
        {[](GROUP& g) { g.place("b2.ireg").tie_high(DB_IPORT_CLK); }, {}},
        {[](GROUP& g) { place_register(g, "b2.ireg").set(CGA_BOOL_USE_CLK_N, 1).drive(DB_IPORT_CLK_N); }, {"a_rb_fifo_wclk_en=CLK_IN0_EN"}},
    });
}

// Feeds the two select bits from two outputs of the same config atom. It serves both as a helper
// beside a FIFO and, in the last row below, as a whole setup of its own.
void place_dynamic_select(GROUP& g) {
    const ATOM_BUILDER config = g.place("b2.config");
    g.place("b2.fifo_clock").connect({DB_IPORT_CLOCK_SEL, 0}, config.output({DB_OPORT_SETTING_OUT, 0}))
                            .connect({DB_IPORT_CLOCK_SEL, 1}, config.output({DB_OPORT_SETTING_OUT, 1}));
}

TEST(DqsIoClock, TheReadClockSettingAndItsPortAgree) {
    // The source is where the setting comes from: CFF for a select that is constant or absent,
    // IP_SC for one that a config atom drives.
    const struct {
        DQS_SETUP setup;
        std::string source;
        std::string clock;
        // Only the FIFO's read clock port is listed. The last row places no FIFO, and its empty
        // list matches whatever the result holds.
        DQS_TEXTS some_fifo_ports;
    } cases[] = {
        {[](GROUP& g) { place_fifo(g, "b2", "HALF_RATE"), g.place("b2.fifo_clock").tie_low({DB_IPORT_CLOCK_SEL, 0}).tie_low({DB_IPORT_CLOCK_SEL, 1}); },
         "CFF", "DQS_CLK", {"in 6859 phyct_short_in_clk_1"}},
        {[](GROUP& g) { place_fifo(g, "b2", "HALF_RATE"), g.place("b2.fifo_clock").tie_low({DB_IPORT_CLOCK_SEL, 0}).tie_high({DB_IPORT_CLOCK_SEL, 1}); },
         "CFF", "VCC_CLK", {"in 6859 clk_in1_b_2"}},
        {[](GROUP& g) { place_fifo(g, "b2", "HALF_RATE").tie_high(DB_IPORT_READ_CLK); }, "CFF", "VCC_CLK", {"in 6859 clk_in1_b_2"}},
        {[](GROUP& g) { place_fifo(g, "b2", "FULL_RATE"), place_dynamic_select(g); }, "IP_SC", "DQS_CLK", {"in 6859 phyct_short_in_clk_1"}},
        {place_dynamic_select, "IP_SC", "VCC_CLK", {}},
    };
    // The ir number in the suffix counts four IOs to a letter, so b2 is 1 * 4 + 2 = 6.
    const std::string stem = "x0__x0__x5__xir_ip_scn_chn__a_rb_fifo_rclk_sel_";
    for (const auto& one : cases) {
        // The row's index labels a failure. This needs the loop variable to be a reference, since
        // the address of a copy would lie outside the array.
        SCOPED_TRACE(&one - cases);
        const DQS_RESULT result = translate_dqs(one.setup);
        EXPECT_EQ(result.params.at(stem + "ipen_ir6"), one.source);
        EXPECT_EQ(result.params.at(stem + "cff_ir6"), "RFIFO_RCLK_SEL_" + one.clock);
        EXPECT_THAT(result.get_ports("b2.fifo"), testing::IsSupersetOf(one.some_fifo_ports));
    }
}

TEST(DqsIoClock, StopsOnAClockThatTheIoCannotTake) {
    // The expected texts are fragments of the messages. The second row mixes a constant half of a
    // split clock with a running one; both halves must be constant together or run together.
    expect_stops({
        {[](GROUP& g) { g.place("b2.ereg_hr").tie_high(DB_IPORT_CLK); }, "Neither Clock high / Clock is properly connected on DDIO_OUT"},
        {[](GROUP& g) { g.place("b2.oreg").tie_high(DB_IPORT_CLOCK_HIGH).drive(DB_IPORT_CLOCK_LOW).tie_high(DB_IPORT_MUX_SEL); }, "clock_high_iterm->is_vcc() &&"},
        {[](GROUP& g) { place_fifo(g, "b2", "HALF_RATE").connect(DB_IPORT_READ_CLK, place_clock(g, "DQ")); }, "Read FIFO read clock path has unexpected value"},
    });
}
// clang-format on

}  // namespace
