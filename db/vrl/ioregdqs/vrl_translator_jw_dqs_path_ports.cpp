// The port mapping of the postamble.
#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_path.h"

using namespace ioregdqs;

namespace {

// One clear line serves the enable control, the VFIFO and both half-rate cells of the postamble.
constexpr SCHEMATIC_PORT CLEAR = top("aclr_pstamble");
// Goes straight to the VFIFO's increment input when no half-rate cell is in use there. Otherwise
// it becomes a data input of that cell, paired with inc_wr_ptr_1.
constexpr SCHEMATIC_PORT CORE_INCREMENT = top("inc_wr_ptr_0");

// A level that another reads from, and what the reader's error calls it.
struct SOURCE_LEVEL {
    // Only hier_name takes part in the lookup; role does no more than fill the error text.
    std::string_view hier_name;
    std::string_view role;
};

// Reads back what another level chose while parameters were set, so port mapping must come after
// configuration. An empty value means that the choice was never made and fails the check. For the
// role "clk_reset_gen" the message names "clk_reset_gen_hier_name" and the parameter asked for.
std::string_view get_required_setting(const VRL_DQS_LEVEL& level, const SOURCE_LEVEL& source, std::string_view param) {
    const std::string_view value = level.get_enum_absolute_param_value(source.hier_name, param);
    VRL_CHECK(!value.empty(),
              fmt::format("get_enum_absolute_param_value({}_hier_name,\"{}\", value_name)", source.role, param));
    return value;
}

struct CLOCK_CHOICE {
    std::string_view setting;
    SCHEMATIC_PORT port;
};

// A setting that is not in the list fails the check instead of falling back to some clock. The
// port is returned by value, so nothing refers to the caller's temporary list after the call.
SCHEMATIC_PORT choose_clock(std::string_view setting, std::initializer_list<CLOCK_CHOICE> choices) {
    const auto* const choice = std::ranges::find(choices, setting, &CLOCK_CHOICE::setting);
    VRL_CHECK(choice != choices.end(), "Unexpected enum absolute param value.");
    return choice->port;
}

// Both the VFIFO's read clock and the enable control's zero-phase clock come from here, which
// keeps the two on the same port. With DQS_PST_0PCLK_SEL_DLYDQS, for example, both get DQS_IN.
SCHEMATIC_PORT get_zero_phase_clock(const VRL_DQS_LEVEL& level) {
    return choose_clock(get_required_setting(level, {DQS_CLK_GEN_NAME, "dqs_clk_gen"}, "a_rb_pst_0p_clk_sel"),
                        {{"DQS_PST_0PCLK_SEL_DQS_CLKX0", CLOCK_DQS}, {"DQS_PST_0PCLK_SEL_DLYDQS", DQS_IN}});
}

// The port's number is one above the setting's: CLKX2 gives phyct_short_in_clk_3. CLKX0 breaks the
// pattern and takes CLOCK_DQS.
SCHEMATIC_PORT get_postamble_clock(const VRL_DQS_LEVEL& level) {
    return choose_clock(get_required_setting(level, {IP_SCAN_CHAIN_NAME, "ip_scan_chain"}, "a_rb_pst_clk_sel_cff"),
                        {{"DQS_PST_CLK_SEL_DQS_CLKX0", CLOCK_DQS},
                         {"DQS_PST_CLK_SEL_DQS_CLKX1", top("phyct_short_in_clk_2")},
                         {"DQS_PST_CLK_SEL_DQS_CLKX2", top("phyct_short_in_clk_3")},
                         {"DQS_PST_CLK_SEL_DQS_CLKX3", top("phyct_short_in_clk_4")}});
}

}  // namespace

void VRL_TRANSLATOR_JW_POSTAMBLE_REG::configure_ports() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------POSTAMBLE_REG START PORTS");
    map_ports();
    to_message_dump_file("//------POSTAMBLE_REG END PORTS");
}

void VRL_TRANSLATOR_JW_POSTAMBLE_REG::map_ports() const {
    if (const CDB_ATOM_NODE* control = get_atom(DQS_ENABLE_CTRL)) {
        map_enable_control(control);
    }
    if (const CDB_ATOM_NODE* ff = get_atom(FF_2X)) {
        map_sample_ff(ff);
    }
}

// Three sources can feed the control's input, tried in the order VFIFO, half-rate cell, core. The
// other rows do not depend on that choice.
void VRL_TRANSLATOR_JW_POSTAMBLE_REG::map_enable_control(const CDB_ATOM_NODE* control) const {
    SCHEMATIC_PORT input = CORE_DQS_ENABLE;
    // The VFIFO has to be tested first, because half-rate cells may be present along with it and
    // then feed the VFIFO, not the control.
    if (get_atom(VFIFO)) {
        input = FAKE_INPUT;
    } else if (get_atom(HR_DDIO_LOW) || get_atom(HR_DDIO_HIGH)) {
        input = within(POSTAMBLE, "fake_hr_clk");
    }
    // clang-format off
    map_rows(control, {
        {DB_IPORT_ENABLE_PHASE_TRANSFER_REG, FAKE_INPUT},
        {DB_IPORT_POSTAMBLE_CLK,             get_postamble_clock(*this)},
        {DB_IPORT_ZERO_PHASE_CLK,            get_zero_phase_clock(*this)},
        {DB_IPORT_RST_N,                     CLEAR},
        {DB_BPORT_ENABLE_INPUT_REG,          within(POSTAMBLE, "input_dff")},
        {DB_BPORT_ENABLE_NEG_INPUT_REG,      within(POSTAMBLE, "neg_input_dff")},
        {DB_BPORT_ENABLE_OUTPUT_REG_0,       within(POSTAMBLE, "output_dff_0")},
        {DB_BPORT_ENABLE_OUTPUT_REG_1,       within(POSTAMBLE, "output_dff_1")},
        {DB_IPORT_DQS_ENABLE_IN,             input},
        {DB_OPORT_DQS_ENABLE_OUT,            within(DQS_LOGIC_TOP, "fake_net212")},
    });
    // clang-format on
}

// The enable samples the strobe, so that the core can track how the two lie.
void VRL_TRANSLATOR_JW_POSTAMBLE_REG::map_sample_ff(const CDB_ATOM_NODE* ff) const {
    // clang-format off
    map_rows(ff, {
        {DB_BPORT_DFF,       within(DQS_LOGIC_TOP, "x3/sample_dff")},
        {DB_IPORT_D,         DQS_IN},
        {DB_IPORT_CLK,       get_dqs_enable_port()},
        {DB_IPORT_ACLR,      FREEZE},
        {DB_OPORT_Q,         top("core_track_sample")},
        {DB_IPORT_ENA,       FAKE_INPUT},
        {DB_IPORT_FF_PRESET, FREEZE},
        {DB_IPORT_FF_SLOAD,  FREEZE},
        {DB_IPORT_FF_ADATA,  DQS_IN},
        {DB_IPORT_FF_SDATA,  DQS_IN},
        {DB_IPORT_FF_SCLR,   FAKE_INPUT},
    });
    // clang-format on
}

// The enable control and the sampling flip-flop are mapped first, then the VFIFO and the half-rate
// cells at this level.
void VRL_TRANSLATOR_JW_POSTAMBLE::configure_ports() {
    m_postamble_reg.configure_ports();
    set_bcm_hier_type_name();
    to_message_dump_file("//------POSTAMBLE START PORTS");
    map_ports();
    to_message_dump_file("//------POSTAMBLE END PORTS");
}

// A half-rate cell that feeds neither the VFIFO nor the enable control stays unmapped.
void VRL_TRANSLATOR_JW_POSTAMBLE::map_ports() const {
    const CDB_ATOM_NODE* vfifo = get_atom(VFIFO);
    const CDB_ATOM_NODE* low = get_atom(HR_DDIO_LOW);
    const CDB_ATOM_NODE* high = get_atom(HR_DDIO_HIGH);
    // Leaving here also skips the clock lookup below, which fails when the clock generator's
    // setting is empty.
    if (!vfifo && !low && !high) {
        return;
    }
    // Decides two things that must agree: the clock of the half-rate cells and the net by which
    // they reach the VFIFO. DQS_SEL_SEQ_HR_CLK gives CLOCK_HR with fake_hr_clk; any other value
    // gives CORE_HR_CLOCK with fake_clk_out1.
    const bool is_leveled = get_required_setting(*this, {POSTAMBLE_CLK_RESET_NAME, "clk_reset_gen"},
                                                 "a_rb_hr_clk_sel_pst") == "DQS_SEL_SEQ_HR_CLK";
    const SCHEMATIC_PORT hr_clock = is_leveled ? CLOCK_HR : CORE_HR_CLOCK;
    const SCHEMATIC_PORT from_hr_ddio = own(is_leveled ? "fake_hr_clk" : "fake_clk_out1");

    // Each feed works out which of the two half-rate cells, if any, stands before one input of the
    // VFIFO.
    HR_FEED enable(input_of(vfifo, DB_IPORT_QVLD_IN), low, high);
    HR_FEED increment(input_of(vfifo, DB_IPORT_INC_WR_PTR), low, high);
    // The increment goes by the bypass of the cell that does not feed it.
    increment.is_bypassed = is_hr_ddio_bypassed(increment.is_low ? high : low);
    // The rows go by is_in_use(), whereas the cells further down are mapped whenever ddio is set.
    // A cell can therefore be mapped although the VFIFO's input is tied to the core line.
    if (vfifo) {
        // clang-format off
        map_rows(vfifo, {
            {DB_IPORT_WR_CLK,              CLOCK_DQS},
            {DB_IPORT_RD_CLK,              get_zero_phase_clock(*this)},
            {DB_IPORT_RST_N,               CLEAR},
            {{DB_BPORT_FIFO_INPUT_REG, 0}, own("qvld_in_dff")},
            {{DB_BPORT_FIFO_INPUT_REG, 1}, own("inc_wr_ptr_dff")},
            {DB_IPORT_QVLD_IN,             enable.is_in_use()    ? from_hr_ddio : CORE_DQS_ENABLE},
            {DB_IPORT_INC_WR_PTR,          increment.is_in_use() ? from_hr_ddio : CORE_INCREMENT},
        });
        // clang-format on
        map_vfifo_output(vfifo);
    }
    // If both feeds were low, one cell would be driving both inputs and would be mapped twice with
    // different data.
    VRL_CHECK(!(increment.is_low && enable.is_low), "!(is_low_hrddio_inc_wr_ptr_hr && is_low_hrddio_dqs_ena_hr)");
    // No half-rate cell was found at the VFIFO, so the one for the enable may drive the enable
    // control directly. A driver that is not a DDIO output cell counts as none and stays unmapped.
    if (!enable.ddio) {
        const CDB_ATOM_NODE* driver = find_driver(input_of(get_atom(DQS_ENABLE_CTRL), DB_IPORT_DQS_ENABLE_IN));
        enable.ddio = is_of_type(driver, CDB_ATOM_DDIO_OUT) ? driver : nullptr;
    }

    // The two core lines are the cell's data for its two halves, and the last two names are the
    // registers for the high and the low half.
    if (increment.ddio) {
        map_hr_ddio(
            increment.ddio, increment.is_bypassed,
            {hr_clock, CLEAR, CORE_INCREMENT, top("inc_wr_ptr_1"), "inc_wr_ptr_hr_high_dff", "inc_wr_ptr_hr_low_dff"});
    }
    if (enable.ddio) {
        map_hr_ddio(enable.ddio, enable.is_bypassed,
                    {hr_clock, CLEAR, CORE_DQS_ENABLE, top("dqs_ena_1"), "dqs_en_hr_high_dff", "dqs_en_hr_low_dff"});
    }
}

// The VFIFO has an output register for each place that its output can go to. The first destination decides.
void VRL_TRANSLATOR_JW_POSTAMBLE::map_vfifo_output(const CDB_ATOM_NODE* vfifo) const {
    // Register and output port are mapped together so that they cannot get out of step.
    const auto map_as = [&](const SCHEMATIC_PORT& cell, const SCHEMATIC_PORT& output) {
        map_rows(vfifo, {{DB_BPORT_FIFO_OUTPUT_REG, cell}, {DB_OPORT_QVLDREG, output}});
    };
    // Outputs are tried in turn, and only the first fanout of each is looked at. The first output
    // that leads to a known kind of destination ends the search; one that leads elsewhere passes
    // the question to the next. An output without fanout fails the check instead of being skipped.
    for (const auto& oterm : vfifo->get_oterms()) {
        VRL_CHECK(oterm->has_fanout(), "iterm != NULL");
        const CDB_ATOM_NODE* destination = oterm->get_first_fanout()->get_my_node();
        if (destination->is_ir_fifo_userdes()) {
            return map_as(own("vfifo_rfifo_out_dff"), FAKE_WRITE_ENABLE);
        }
        if (destination->get_basic_type() == CDB_BASIC_IO_OBUF) {
            return map_as(FAKE_OUTPUT, FAKE_OUTPUT);
        }
        if (is_any_delay_chain(destination)) {
            return map_as(own("vfifo_dc_out_dff"), within(DQS_LOGIC_TOP, "fake_net212"));
        }
    }
    // Reached when no output led to a read FIFO, an output buffer or a delay chain; the
    // destination is then taken to be the core.
    map_as(own("vfifo_core_out_dff"), top("pst_vfifo_to_core"));
}
