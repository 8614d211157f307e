/*
 * Works out the clock, clear and enable settings of one IO from the atoms of its output,
 * output-enable and input register levels. configure() fetches those levels and then runs two
 * tables of steps. A step hands its atoms in turn to a helper, which may set the step's parameter,
 * and finishes with the default. The clock choices matter beyond this level: IO_PORTS compares the
 * texts of a_rb_hr_clk_sel, a_rb_fr_clk_sel and a_rb_fifo_wclk_sel to pick schematic ports, so the
 * spelling must match in both places.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_clk_reset.h"

#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_translator_jw_ioereg.h"

using namespace ioregdqs;

namespace {

using SELF = VRL_TRANSLATOR_JW_CLK_RESET;
using ATOM = const CDB_ATOM_NODE*;
using TEXT = std::string_view;

// Serves the error text of helper_a_rb_sclr_en. An element that is neither of the two tested is
// reported as MP_DDIO_OUT.
const char* get_site_name(DEV_ELEMENT_ENUM element) {
    if (element == DEV_ELEMENT_MP_DDIO_IN) {
        return "MP_DDIO_IN";
    }
    return element == DEV_ELEMENT_MP_DDIO_OE ? "MP_DDIO_OE" : "MP_DDIO_OUT";
}

// The name only feeds the message: "clock_iterm" gives "clock_iterm != NULL &&
// ::cdb_is_connected(clock_iterm)".
const CDB_ATOM_ITERM* get_connected(ATOM atom, DB_INPUT_PORT_TYPE port, const char* name) {
    const CDB_ATOM_ITERM* iterm = input_of(atom, port);
    VRL_CHECK(vrl_is_iterm_connected(iterm), fmt::format("{0} != NULL && ::cdb_is_connected({0})", name));
    return iterm;
}

// A FIFO's write clock stands in for the CLK of a register, which lets the write-clock helpers
// treat FIFO, DDIO cell and flip-flop alike. The input must be connected, but a constant passes
// here, and callers test for it themselves.
const CDB_ATOM_ITERM* get_clock(ATOM atom) {
    return atom->is_ir_fifo_userdes() ? get_connected(atom, DB_IPORT_WRITE_CLK, "writeclk_iterm")
                                      : get_connected(atom, DB_IPORT_CLK, "clock_iterm");
}

// The three inputs of a split clock are one wire in the hardware.
const CDB_ATOM_ITERM* get_used_ddio_out_clock(ATOM ddio) {
    const CDB_ATOM_ITERM* clock_high_iterm = input_of(ddio, DB_IPORT_CLOCK_HIGH);
    // Clock high decides the form. Without it the atom must use the plain CLK input; with it,
    // clock low and mux select must be connected too.
    if (!vrl_is_iterm_connected(clock_high_iterm)) {
        const CDB_ATOM_ITERM* clock_iterm = input_of(ddio, DB_IPORT_CLK);
        VRL_CHECK(vrl_is_iterm_connected(clock_iterm),
                  "Neither CLOCK nor CLOCK_HIGH connected properly on ddio_out atom");
        return clock_iterm;
    }
    const CDB_ATOM_ITERM* clock_low_iterm = get_connected(ddio, DB_IPORT_CLOCK_LOW, "clock_low_iterm");
    const CDB_ATOM_ITERM* mux_sel_iterm = get_connected(ddio, DB_IPORT_MUX_SEL, "mux_sel_iterm");
    // The three must be all VCC, all GND or all from one source, so that clock high can speak for
    // the trio. Clock high at VCC with clock low at GND, for example, stops at the assertion.
    if (clock_high_iterm->is_vcc()) {
        VRL_ASSERT(clock_low_iterm->is_vcc() && mux_sel_iterm->is_vcc());
    } else if (clock_high_iterm->is_gnd()) {
        VRL_ASSERT(clock_low_iterm->is_gnd() && mux_sel_iterm->is_gnd());
    } else {
        VRL_ASSERT(!clock_low_iterm->is_vcc_or_gnd() && !mux_sel_iterm->is_vcc_or_gnd());
        VRL_ASSERT(clock_high_iterm->get_source() == clock_low_iterm->get_source() &&
                   clock_low_iterm->get_source() == mux_sel_iterm->get_source());
    }
    return clock_high_iterm;
}

}  // namespace

void SELF::configure() {
    set_bcm_hier_type_name();
    // Must come before the two configure calls, which dereference the sibling pointers without a
    // test.
    init_sibling_translators();
    to_message_dump_file("//------CLK_RESET START");
    configure_output_side();
    configure_input_side();
    // No step decides these three parameters, so they depend on no atom of the IO.
    set_default("a_rb_dft_itg", "DFT_ITG_DS");
    set_default("a_rb_tsten_ovrd", "REGSCAN_OVRD_DS");
    set_default("a_rb_tst_tdf_en", "TDF_DS");
    to_message_dump_file("//------CLK_RESET END");
}

// The siblings must already hold their atoms at this point, because the configure methods read
// them straight afterwards.
void SELF::init_sibling_translators() {
    const auto& ioereg = get_ancestor<VRL_TRANSLATOR_JW_IOEREG>();
    m_oreg_translator = ioereg.get_oreg_translator();
    m_ereg_translator = ioereg.get_ereg_translator();
    m_ireg_translator = ioereg.get_ireg_translator();
}

void SELF::configure_output_side() {
    const LEVEL& oreg = *m_oreg_translator;
    const LEVEL& ereg = *m_ereg_translator;
    const ATOM out_ddio = oreg.get_atom(OUTPUT_DDIO);
    const ATOM out_ff = oreg.get_atom(OUTPUT_FF);
    const ATOM oe_ddio = ereg.get_atom(OE_DDIO);
    const ATOM oe_ff = ereg.get_atom(OE_FF);

    const ATOMS out(out_ddio, out_ff);
    const ATOMS oe(oe_ddio, oe_ff);
    // The asynchronous clear settings also cover the half-rate cells, so these lists are longer
    // than the ones used for synchronous clear and clock enable.
    const ATOMS out_and_hr(out_ddio, out_ff, oreg.get_atom(HR_DDIO_LOW), oreg.get_atom(HR_DDIO_HIGH));
    const ATOMS oe_and_hr(oe_ddio, oe_ff, ereg.get_atom(HR_DDIO_LOW), ereg.get_atom(HR_DDIO_HIGH));
    const ATOMS half_rate(ereg.get_atom(HR_DDIO), oreg.get_atom(OUTPUT_HR_DDIO_1), oreg.get_atom(OUTPUT_HR_DDIO_0));
    const ATOMS full_rate(oe_ddio, out_ddio, oe_ff, out_ff);
    // Has the same four atoms as full_rate in another order, which is the order in which the
    // helper sees them. The a_rb_fr_clk_en row that uses it must stay ahead of a_rb_fr_clk_sel,
    // whose helper looks at clock high alone and relies on the checks made here.
    const ATOMS oe_then_out(oe_ddio, oe_ff, out_ddio, out_ff);
    const ATOMS double_rate(ereg.get_atom(FF_2X), oreg.get_atom(FF_2X));
    // clang-format off
    run_steps({
        // parameter           atoms        decision                       on                off and default
        {"a_rb_sclr_en_oreg",  out,         &SELF::helper_a_rb_sclr_en,    "OR_SCLR_EN",     "OR_SCLR_DS"},
        {"a_rb_aclr_en_oreg",  out_and_hr,  &SELF::helper_a_rb_aclr_en,    "OR_ACLR_EN",     "OR_ACLR_DS"},
        {"a_rb_aclr_sel_oreg", out_and_hr,  &SELF::helper_a_rb_aclr_sel,   "OR_NPRE_EN",     "OR_NCLR_EN"},
        {"a_rb_ceout_en_oreg", out,         &SELF::helper_a_rb_ceout_en,   "OR_CEOUT_EN",    "OR_CEOUT_DS"},
        {"a_rb_aclr_en_ereg",  oe_and_hr,   &SELF::helper_a_rb_aclr_en,    "OE_ACLR_EN",     "OE_ACLR_DS"},
        {"a_rb_sclr_en_ereg",  oe,          &SELF::helper_a_rb_sclr_en,    "OE_SCLR_EN",     "OE_SCLR_DS"},
        {"a_rb_ceout_en_ereg", oe,          &SELF::helper_a_rb_ceout_en,   "OE_CEOUT_EN",    "OE_CEOUT_DS"},
        {"a_rb_aclr_sel_ereg", oe_and_hr,   &SELF::helper_a_rb_aclr_sel,   "OE_NPRE_EN",     "OE_NCLR_EN"},
        {"a_rb_hr_clk_inv",    half_rate,   &SELF::helper_clk_inv,         "HR_RCLK_INV",    "HR_RCLK"},
        {"a_rb_hr_clk_en",     half_rate,   &SELF::helper_is_present,      "HR_CLK_EN",      "HR_CLK_DS"},
        {"a_rb_fr_clk_inv",    full_rate,   &SELF::helper_clk_inv,         "FR_CLK_INV",     "FR_CLK"},
        {"a_rb_fr_clk_en",     oe_then_out, &SELF::helper_a_rb_fr_clk_en,  "FR_CLK_EN",      "FR_CLK_DS"},
        {"a_rb_2x_clk_inv",    double_rate, &SELF::helper_clk_inv,         "DQS_2X_CLK_INV", "DQS_2X_CLK"},
        {"a_rb_2x_clk_en",     double_rate, &SELF::helper_is_present,      "DQS_2X_CLK_EN",  "DQS_2X_CLK_DS"},
        {"a_rb_hr_clk_sel",    half_rate,   &SELF::helper_a_rb_hr_clk_sel, "SEL_HR_CLK",     "SEL_CLKOUT1"},
        {"a_rb_fr_clk_sel",    full_rate,   &SELF::helper_a_rb_fr_clk_sel, {},               "SEL_CLKOUT0"},
    });
    // clang-format on
}

void SELF::configure_input_side() {
    const ATOM ddio = m_ireg_translator->get_atom(INPUT_DDIO);
    const ATOM ff = m_ireg_translator->get_atom(INPUT_FF);
    const ATOM read_fifo = m_ireg_translator->get_atom(READ_FIFO);

    const ATOMS in(ddio, ff);
    const ATOMS fifo(read_fifo);
    const ATOMS in_then_fifo(ddio, ff, read_fifo);
    // The DDIO cell speaks for the input register if there is one, otherwise the flip-flop does.
    // The other write-clock steps ask both.
    const ATOMS fifo_then_in(read_fifo, ddio ? ddio : ff);
    // clang-format off
    run_steps({
        // parameter           atoms         decision                          on                off and default
        {"a_rb_aclr_en_ireg",  in,           &SELF::helper_a_rb_aclr_en,       "IR_ACLR_EN",     "IR_ACLR_DS"},
        {"a_rb_aclr_sel_ireg", in,           &SELF::helper_a_rb_aclr_sel,      "IR_NPRE_EN",     "IR_NCLR_EN"},
        {"a_rb_sclr_en_ireg",  in,           &SELF::helper_a_rb_sclr_en,       "IR_SCLR_EN",     "IR_SCLR_DS"},
        {"a_rb_cein_en_ireg",  in,           &SELF::helper_a_rb_ceout_en,      "IR_CEINT_EN",    "IR_CEIN_DS"},
        {"a_rb_fifo_rclk_inv", fifo,         &SELF::helper_a_rb_fifo_rclk_inv, "RFIFO_RCLK_INV", "RFIFO_RCLK"},
        {"a_rb_fifo_rclk_en",  fifo,         &SELF::helper_is_present,         "RFIFO_RCLK_EN",  "RFIFO_RCLK_DS"},
        // These two values do read the wrong way round: a clock that is not inverted takes the one named so.
        {"a_rb_fifo_wclk_inv", in_then_fifo, &SELF::helper_a_rb_fifo_wclk_inv, "IR_DQS_BUS",     "IR_DQS_BUS_INV"},
        {"a_rb_fifo_wclk_en",  in_then_fifo, &SELF::helper_a_rb_fifo_wclk_en,  "CLK_IN0_EN",     "CLK_IN0_DS"},
        {"a_rb_fifo_wclk_sel", fifo_then_in, &SELF::helper_a_rb_fifo_wclk_sel, "IR_SEL_DQS_BUS", "IR_SEL_CLKIN0"},
    });
    // clang-format on
}

void SELF::run_steps(std::initializer_list<STEP> steps) {
    // The helpers use their atom without a null test, so they count on ATOMS to yield only atoms
    // that exist.
    for (const STEP& step : steps) {
        for (const ATOM atom : step.atoms) {
            (this->*step.helper)(atom, step.param, step.on, step.off);
        }
        // Comes after the atoms, so that it settles a parameter on which none of them decided. An
        // IO without half-rate atoms thus ends with HR_CLK_DS and SEL_CLKOUT1, and
        // IO_PORTS::hr_clock() then gives the clk_out1_ port instead of CLOCK_HR.
        set_default(step.param, step.off);
    }
}

// The call itself is the answer: it happens only when the step has an atom.
void SELF::helper_is_present(ATOM /*atom*/, TEXT param, TEXT on, TEXT /*off*/) {
    set_param(param, on);
}

void SELF::helper_a_rb_sclr_en(ATOM atom, TEXT param, TEXT on, TEXT off) {
    // A DDIO cell states its synchronous reset in a parameter, while a flip-flop shows it by what
    // its clear and load inputs are tied to.
    if (!atom->is_ff()) {
        set_param(param, enum_parameter_is_set_to_value(atom, CGA_ENUM_DDIO_SYNC_MODE, CDB_DDIO_RESET_NONE) ? off : on);
        return;
    }
    for (const DB_INPUT_PORT_TYPE port : {DB_IPORT_FF_SCLR, DB_IPORT_FF_SLOAD}) {
        if (const CDB_ATOM_ITERM* iterm = input_of(atom, port); vrl_is_iterm_connected(iterm)) {
            VRL_CHECK(!iterm->is_vcc(), fmt::format("Found FF in {} with {} set to VCC, which is illegal",
                                                    get_site_name(get_element(get_gid(atom))),
                                                    port == DB_IPORT_FF_SCLR ? "synch_clear" : "synch_load"));
            // These inputs are active high, so GND means never used. A clear driven by a signal
            // gives OR_SCLR_EN for the output register; if neither input is connected, the
            // flip-flop has no say.
            set_param(param, iterm->is_gnd() ? off : on);
        }
    }
}

// A DDIO cell has only the first of these inputs, a flip-flop only the other two. All are active low.
void SELF::helper_a_rb_aclr_en(ATOM atom, TEXT param, TEXT on, TEXT off) {
    for (const DB_INPUT_PORT_TYPE port : {DB_IPORT_ARESET, DB_IPORT_ACLR, DB_IPORT_FF_PRESET}) {
        if (const CDB_ATOM_ITERM* iterm = input_of(atom, port); vrl_is_iterm_connected(iterm)) {
            // VCC holds an active-low input idle and so counts as off. GND or a signal counts as
            // on.
            set_param(param, iterm->is_vcc() ? off : on);
        }
    }
}

// "On" is a preset, "off" a clear.
void SELF::helper_a_rb_aclr_sel(ATOM atom, TEXT param, TEXT on, TEXT off) {
    // A DDIO cell has one asynchronous input, whose meaning lies in its mode parameter; a
    // flip-flop has separate inputs, so there the driven one tells. An output DDIO cell in preset
    // mode gives OR_NPRE_EN, and one with neither mode leaves the default, OR_NCLR_EN.
    const auto is_used = [&](DB_INPUT_PORT_TYPE ff_port, CDB_DDIO_RESET_MODE ddio_mode) {
        return atom->is_ff() ? cdb_is_driven(input_of(atom, ff_port))
                             : enum_parameter_is_set_to_value(atom, CGA_ENUM_DDIO_ASYNC_MODE, ddio_mode);
    };
    if (is_used(DB_IPORT_ACLR, CDB_DDIO_RESET_CLEAR)) {
        set_param(param, off);
    }
    if (is_used(DB_IPORT_FF_PRESET, CDB_DDIO_RESET_PRESET)) {
        set_param(param, on);
    }
}

void SELF::helper_a_rb_ceout_en(ATOM atom, TEXT param, TEXT on, TEXT off) {
    if (const CDB_ATOM_ITERM* enable = input_of(atom, DB_IPORT_ENA); vrl_is_iterm_connected(enable)) {
        // An enable at VCC is permanently active and needs no enable signal, hence off. Any other
        // connected enable, GND included, turns the parameter on.
        set_param(param, enable->is_vcc() ? off : on);
    }
}

void SELF::helper_clk_inv(ATOM atom, TEXT param, TEXT on, TEXT off) {
    if (atom->is_ff()) {
        helper_ff_clk_inv(atom, param, on, off);
    } else {
        helper_ddio_clk_inv(atom, param, on, off);
    }
}

void SELF::helper_ff_clk_inv(ATOM atom, TEXT param, TEXT on, TEXT off) {
    set_param(param, get_clock(atom)->is_vcc() ? on : off);
}

void SELF::helper_a_rb_fr_clk_en(ATOM atom, TEXT param, TEXT on, TEXT off) {
    const CDB_ATOM_ITERM* clock =
        atom->is_ddio_out() ? get_used_ddio_out_clock(atom) : get_connected(atom, DB_IPORT_CLK, "used_clock_iterm");
    // A constant never toggles, so the clock is switched on only for a real signal. An atom with
    // no connected clock fails the check above rather than counting as off.
    set_param(param, clock->is_vcc_or_gnd() ? off : on);
}

// The step before has seen to it that a driven clock high comes with its two twins.
void SELF::helper_a_rb_fr_clk_sel(ATOM atom, TEXT param, TEXT /*on*/, TEXT off) {
    // The split clock goes first, and plain CLK is tried only when clock high has no driver. With
    // no driver on either, the atom leaves the choice to the others or to the default.
    const ATOM split_clock_driver = find_driver(input_of(atom, DB_IPORT_CLOCK_HIGH));
    const ATOM driver = split_clock_driver ? split_clock_driver : find_driver(input_of(atom, DB_IPORT_CLK));
    if (!driver) {
        return;
    }
    // A clock that does not come from a phase select takes SEL_CLKOUT0, for which
    // IO_PORTS::fr_clock() gives the clk_out0_ port.
    if (!driver->is_clk_phase_select()) {
        return set_param(param, off);
    }
    // The step has no "on" value because there are three to choose from. ADDR_CMD and DQS stay
    // distinct here, although IO_PORTS::fr_clock() maps both to CLOCK_DQS; DQ leads to CLOCK_DQ.
    switch (get_enum_parameter_value(driver, CGA_ENUM_PHYSICAL_CLOCK_SOURCE)) {
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD: return set_param(param, "SEL_ADDR_CLK");
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS: return set_param(param, "SEL_DQS_CLK");
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQ: return set_param(param, "SEL_DQ_CLK");
        default:
            VRL_FAIL(
                "Clk phase select driving atoms in OREG/OE path has unexpected value of param PHYSICAL_CLOCK_SOURCE");
    }
}

void SELF::helper_a_rb_fifo_rclk_inv(ATOM atom, TEXT param, TEXT on, TEXT off) {
    // Unlike the write clock, the read clock may be missing: the parameter then keeps its default,
    // RFIFO_RCLK.
    if (const CDB_ATOM_ITERM* clock = input_of(atom, DB_IPORT_READ_CLK); cdb_is_driven(clock)) {
        set_param(param, clock->is_inverted() ? on : off);
    }
}

void SELF::helper_a_rb_fifo_wclk_inv(ATOM atom, TEXT param, TEXT on, TEXT off) {
    set_param(param, get_clock(atom)->is_inverted() ? on : off);
}

void SELF::helper_a_rb_fifo_wclk_en(ATOM atom, TEXT param, TEXT on, TEXT off) {
    set_param(param, get_clock(atom)->is_vcc_or_gnd() ? off : on);
    // A DDIO input that uses its second clock sets the parameter again from that one, so both
    // clocks must be constants or both signals for the two results to agree.
    if (atom->is_ddio_in() && get_bool_parameter_value(atom, CGA_BOOL_USE_CLK_N)) {
        set_param(param, get_connected(atom, DB_IPORT_CLK_N, "clock_n_iterm")->is_vcc_or_gnd() ? off : on);
    }
}

void SELF::helper_a_rb_fifo_wclk_sel(ATOM atom, TEXT param, TEXT on, TEXT off) {
    // A clock that arrives through a delay chain selects the DQS bus, and IO_PORTS::write_clock()
    // then gives DQS_IN. Any other driver selects the IO's own clk_in0_ port.
    set_param(param, is_any_delay_chain(find_driver(get_clock(atom))) ? on : off);
}
