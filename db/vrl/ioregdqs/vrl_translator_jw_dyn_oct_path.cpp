/*
 * Sets the parameters of the group's termination path and maps the ports of its registers. The
 * path shares its atoms with two children: one describes the chain of registers and its bypass,
 * the other the three clocks of that chain. Sharing has to come before either child is configured.
 * Port mapping has to come last, since it reads back the half-rate and full-rate clock selects
 * that the clock child has set. The termination also depends on the IOs, whose output buffers are
 * searched for a constant control.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dyn_oct_path.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"

using namespace ioregdqs;

namespace {

// Null for an absent register.
const CDB_ATOM_ITERM* find_clock(const CDB_ATOM_NODE* atom) {
    // An existing register must have a driven clock, or the check fails. A null result therefore
    // means that there is no register, and the callers derive their clock-enable settings from
    // that.
    const CDB_ATOM_ITERM* clock = input_of(atom, DB_IPORT_CLK);
    VRL_CHECK(!atom || cdb_is_driven(clock),
              "clock_iterm != NULL && !clock_iterm->is_vcc_or_gnd() && ::cdb_is_connected(clock_iterm)");
    return clock;
}

}  // namespace

void VRL_TRANSLATOR_JW_DYN_OCT_PATH::configure() {
    init_translators();
    m_oct.configure();
    m_dyn_oct_clk_reset.configure();
}

void VRL_TRANSLATOR_JW_DYN_OCT_PATH::init_translators() {
    place_child(m_oct, "xir_oct");
    // VRL_TRANSLATOR_JW_OCT::configure_ports() spells this name out again to find the clock
    // settings, so the two must change together.
    place_child(m_dyn_oct_clk_reset, "xir_oct_clk_rst_gen");
    // Both children get the same atoms rather than a split of them: the clock generator looks at
    // the clocks of the very registers that the other child describes.
    share_atoms_with(m_oct);
    share_atoms_with(m_dyn_oct_clk_reset);
}

void VRL_TRANSLATOR_JW_OCT::configure() {
    configure_a_rb_lfifo_en_oct();
    configure_a_rb_halft_sel_oct();
    configure_a_rb_byp_sel_oct();
    configure_a_rb_byp_val_oct();
}

// The output buffers of all sixteen IOs share one termination control.
VRL_TRANSLATOR_JW_OCT::TIE VRL_TRANSLATOR_JW_OCT::find_termination_tie() const {
    // Absent buffers and controls that are not constant leave the result alone, so one IO tied to
    // GND among fifteen others without a tie gives GND. One tied to VCC and another tied to GND
    // fail the check, as a single bypass value could not serve both. The IOs must have received
    // their atoms before this runs.
    TIE tie = TIE::NONE;
    for (const VRL_TRANSLATOR_JW_IOEREG* ioereg : get_ancestor<VRL_TRANSLATOR_JW_IOREGDQS>().get_ioereg_translators()) {
        const CDB_ATOM_ITERM* control =
            input_of(ioereg->get_oreg_translator()->get_atom(OUTPUT_BUFFER), DB_IPORT_TERMINATION_CONTROL);
        if (control && control->is_vcc()) {
            VRL_CHECK(tie != TIE::GND, "!any_obuf_was_gnd");
            tie = TIE::VCC;
        } else if (control && control->is_gnd()) {
            VRL_CHECK(tie != TIE::VCC, "!any_obuf_was_vcc");
            tie = TIE::GND;
        }
    }
    return tie;
}

void VRL_TRANSLATOR_JW_OCT::configure_a_rb_lfifo_en_oct() {
    const bool is_fed = vrl_is_iterm_connected(input_of(get_atom(OE_DDIO), DB_IPORT_OCT_LFIFO_IN));
    set_param("a_rb_lfifo_en_oct", is_fed ? "OCT_LFIFO_EN" : "OCT_LFIFO_DS");
}

// The DDIO cell says for itself whether the half-cycle delay is off. A lone flip-flop counts as
// disabled, and with neither register the result is OCT_HALFT_EN.
void VRL_TRANSLATOR_JW_OCT::configure_a_rb_halft_sel_oct() {
    const CDB_ATOM_NODE* ddio = get_atom(OE_DDIO);
    const bool is_disabled =
        ddio ? get_bool_parameter_value(ddio, CGA_BOOL_DISABLE_HALF_CYCLE_DELAY) : get_atom(OE_FF) != nullptr;
    set_param("a_rb_halft_sel_oct", is_disabled ? "OCT_HALFT_DS" : "OCT_HALFT_EN");
}

// Only without a register of its own does the path look at the output buffers.
void VRL_TRANSLATOR_JW_OCT::configure_a_rb_byp_sel_oct() {
    if (get_atom(OE_DDIO) || get_atom(OE_FF)) {
        set_param("a_rb_byp_sel_oct", get_atom(FF_2X) ? "OCT_DOUT_SEL_2X_REG" : "OCT_DOUT_SEL_REG");
    } else if (find_termination_tie() != TIE::NONE) {
        set_param("a_rb_byp_sel_oct", "OCT_DOUT_SEL_BYP_VAL");
    }
    // Takes effect only when neither branch above chose a value: no register, and no output buffer
    // with a constant control.
    set_default("a_rb_byp_sel_oct", "OCT_DOUT_SEL_COMBI");
}

// Does not ask whether a register is present, so tied buffers set the bypass value even when
// a_rb_byp_sel_oct selects the register.
void VRL_TRANSLATOR_JW_OCT::configure_a_rb_byp_val_oct() {
    if (const TIE tie = find_termination_tie(); tie != TIE::NONE) {
        set_param("a_rb_byp_val_oct", tie == TIE::VCC ? "OCT_BYP_VAL_1" : "OCT_BYP_VAL_0");
    }
    set_default("a_rb_byp_val_oct", "OCT_BYP_VAL_0");
}

// Without a full-rate register nothing is mapped, not even the cells around it.
void VRL_TRANSLATOR_JW_OCT::configure_ports() const {
    const CDB_ATOM_NODE* ddio = get_atom(OE_DDIO);
    const CDB_ATOM_NODE* ff = get_atom(OE_FF);
    if (!ddio && !ff) {
        return;
    }
    const CDB_ATOM_NODE* hr_ddio = get_atom(HR_DDIO);
    const CDB_ATOM_NODE* ff_2x = get_atom(FF_2X);
    // The clock settings belong to the sibling, so its full name is put together from the parent's
    // name.
    const std::string clk_reset = get_parent_of_type(DYN_OCT_PATH)->get_bcm_hier_name() + "__xir_oct_clk_rst_gen";
    const bool is_hr_leveled =
        get_enum_absolute_param_value(clk_reset, "a_rb_hr_clk_sel_oct") == "OCT_HR_CLK_SEL_SEQ_HR_CLK";
    // The text begins with OCT_HR_CLK_SEL although this is the full-rate select. It has to match,
    // letter for letter, what configure_fr_clock() sets.
    const bool is_fr_leveled =
        get_enum_absolute_param_value(clk_reset, "a_rb_fr_clk_sel_oct") == "OCT_HR_CLK_SEL_DQS_CLK";
    const bool is_bypassed = is_hr_ddio_bypassed(hr_ddio);
    // Here it is the DDIO cell, not the flip-flop, that takes no notice of the bypass.
    const bool is_fed_at_half_rate = hr_ddio && (ddio || !is_bypassed);
    // The net at the end of the chain. With a 2x register the full-rate register stops at
    // fake_frate_dout and the 2x register drives this net; without one the full-rate register
    // drives it directly.
    const SCHEMATIC_PORT output = within(DQS_LOGIC_TOP, "fake_net204");

    const REGISTER_PORTS ports = {.data = is_fed_at_half_rate ? own("fake_oct_hr_clk") : top("oct_0"),
                                  .clock = is_fr_leveled ? CLOCK_DQS : top("dqs_clk_out0"),
                                  .enable = FAKE_INPUT,
                                  .async = FREEZE,
                                  .sync = FAKE_INPUT,
                                  .output = ff_2x ? own("fake_frate_dout") : output,
                                  .cell = "pos_ff"};
    if (ddio) {
        map_oe_ddio(ddio, ports);
        map_port(ddio, DB_IPORT_OCT_LFIFO_IN, within(DQS_LOGIC, "oct_lfifo"));
    } else {
        map_ff(ff, ports);
    }
    if (hr_ddio) {
        map_hr_ddio(hr_ddio, is_bypassed,
                    {is_hr_leveled ? CLOCK_HR : CORE_HR_CLOCK, FREEZE, top("oct_0"), top("oct_1")});
    }
    if (ff_2x) {
        map_2x_ff(ff_2x, "fake_oct_fr_clk", FREEZE, FAKE_INPUT, output);
    }
}

void VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET::configure() {
    to_message_dump_file("//------DYN_OCT_CLK_RESET START");
    configure_2x_clock();
    configure_hr_clock();
    configure_fr_clock();
    to_message_dump_file("//------DYN_OCT_CLK_RESET END");
}

// The inversion is set only from a real clock and otherwise left to the default, while the enable
// is set either way. An inverted clock gives OCT_2XCLK_INV with OCT_2XCLK_EN; no register gives
// OCT_2XCLK with OCT_2XCLK_DS.
void VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET::configure_2x_clock() {
    const CDB_ATOM_ITERM* clock = find_clock(get_atom(FF_2X));
    if (clock) {
        set_param("a_rb_2x_clk_inv_oct", clock->is_inverted() ? "OCT_2XCLK_INV" : "OCT_2XCLK");
    }
    set_default("a_rb_2x_clk_inv_oct", "OCT_2XCLK");
    set_param("a_rb_2x_clk_ena_oct", clock ? "OCT_2XCLK_EN" : "OCT_2XCLK_DS");
}

// All three parameters are set even without a half-rate cell, to CLK_OUT1, disabled and not
// inverted. configure_ports() uses the select to choose between CLOCK_HR and CORE_HR_CLOCK.
void VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET::configure_hr_clock() {
    const CDB_ATOM_NODE* ddio = get_atom(HR_DDIO);
    const CDB_ATOM_ITERM* clock =
        ddio ? get_ddio_out_clock(ddio, "Neither Clock_high nor Clock on OCT DDIO_OUT is properly connected") : nullptr;
    const bool is_leveled = clock && is_hr_leveling_clock(find_driver(clock));
    set_param("a_rb_hr_clk_sel_oct", is_leveled ? "OCT_HR_CLK_SEL_SEQ_HR_CLK" : "OCT_HR_CLK_SEL_CLK_OUT1");
    set_param("a_rb_hr_clk_ena_oct", clock ? "OCT_HR_CLK_EN" : "OCT_HR_CLK_DS");
    set_param("a_rb_hr_clk_inv_oct", clock && clock->is_inverted() ? "OCT_HR_CLK_INV" : "OCT_HR_CLK");
}

// The DDIO cell's clock is preferred to the flip-flop's. With neither register the clock and its
// driver are null, and the settings come out as CLK_OUT0, disabled and not inverted.
void VRL_TRANSLATOR_JW_DYN_OCT_CLK_RESET::configure_fr_clock() {
    const CDB_ATOM_NODE* ddio = get_atom(OE_DDIO);
    const CDB_ATOM_ITERM* clock = find_clock(ddio ? ddio : get_atom(OE_FF));
    const CDB_ATOM_NODE* driving_atom = find_driver(clock);
    // A clock phase select as driver means the strobe's leveled clock. The assertion holds that
    // its source is DQS, because the setting has no value for another one.
    const bool is_leveled = driving_atom && driving_atom->is_clk_phase_select();
    if (is_leveled) {
        VRL_ASSERT(enum_parameter_is_set_to_value(driving_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE,
                                                  CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS));
    }
    // The block does spell the first value with "HR".
    set_param("a_rb_fr_clk_sel_oct", is_leveled ? "OCT_HR_CLK_SEL_DQS_CLK" : "OCT_FR_CLK_SEL_CLK_OUT0");
    set_param("a_rb_fr_clk_ena_oct", clock ? "OCT_FR_CLK_EN" : "OCT_FR_CLK_DS");
    set_param("a_rb_fr_clk_inv_oct", clock && clock->is_inverted() ? "OCT_FR_CLK_INV" : "OCT_FR_CLK");
}
