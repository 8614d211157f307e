/*
 * Chooses the settings that say, for each IO and for the shared DQS side, whether a delay, mode,
 * clock or bypass is worked at run time or held fixed, and at which fixed value. Much of this
 * comes in pairs: an ipen parameter names the source of control and a cff parameter gives the
 * fixed value. configure first collects the sibling translators, then walks the IOs, then handles
 * the DQS side. The atoms found there are checked and turned into value names, with empty text
 * meaning that the netlist has nothing to say. Defaults are applied after the values drawn from
 * atoms, so they fill just what is left.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_ip_scan_chain.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "platform/device/dev_pad_info.h"

using namespace ioregdqs;

namespace {

using SELF = VRL_TRANSLATOR_JW_IP_SCAN_CHAIN;

using DELAY_ROW = SELF::DELAY_ROW;

// clang-format off
// An IO's output and its enable have the same delay.
constexpr DELAY_ROW IO_DELAYS[] = {
    {"a_rb_t9_sel_oreg_cff_ir", "OREG_T9_DLY_", CGA_UINT_T9_DELAY, "T9_delay_chain_value"},
    {"a_rb_t9_sel_ereg_cff_ir", "EREG_T9_DLY_", CGA_UINT_T9_DELAY, "T9_delay_chain_value"},
    {"a_rb_t1_sel_ireg_cff_ir", "IREG_T1_DLY",  CGA_UINT_T1_DELAY, "T1_delay_chain_value"},
};
// clang-format on

constexpr std::string_view FIFO_MODES[] = {"FIFO_HR_MODE", "FIFO_FR_MODE", "BITSLIP_MODE", "DES_BS_INPUT",
                                           "SER_OUTPUT"};

// The two values of an ipen parameter. The first hands control to the scan chain, and the second
// holds the setting at its cff value.
constexpr std::string_view FROM_SCAN_CHAIN = "IP_SC";
constexpr std::string_view FIXED = "CFF";

constexpr std::string_view get_ipen_value(bool is_dynamic) {
    return is_dynamic ? FROM_SCAN_CHAIN : FIXED;
}

// Both ways of finding the read clock, through a select atom or from the FIFO's own wiring, answer
// with one of these names or with empty text.
constexpr std::string_view READ_CLOCK_DQS = "RFIFO_RCLK_SEL_DQS_CLK";
constexpr std::string_view READ_CLOCK_HR = "RFIFO_RCLK_SEL_SEQ_HR_CLK";
constexpr std::string_view READ_CLOCK_CORE = "RFIFO_RCLK_SEL_CLKIN1";
constexpr std::string_view READ_CLOCK_NONE = "RFIFO_RCLK_SEL_VCC_CLK";

// The two bits are tied, or else both come from one IO configuration atom.
bool is_read_clock_dynamic(const CDB_ATOM_NODE* select) {
    const CDB_ATOM_ITERM* clock_sel_iterm_0 = input_of(select, DB_IPORT_CLOCK_SEL, 0);
    const CDB_ATOM_ITERM* clock_sel_iterm_1 = input_of(select, DB_IPORT_CLOCK_SEL, 1);
    VRL_CHECK(vrl_is_iterm_connected(clock_sel_iterm_0),
              "clock_sel_iterm_0 != NULL && ::cdb_is_connected(clock_sel_iterm_0)");
    VRL_CHECK(vrl_is_iterm_connected(clock_sel_iterm_1),
              "clock_sel_iterm_1 != NULL && ::cdb_is_connected(clock_sel_iterm_1)");
    // One tied bit requires the other to be tied too; a mix of a tied and a driven bit trips the
    // assertion. Two tied bits make the select fixed.
    if (clock_sel_iterm_0->is_vcc_or_gnd() || clock_sel_iterm_1->is_vcc_or_gnd()) {
        VRL_ASSERT(clock_sel_iterm_0->is_vcc_or_gnd() && clock_sel_iterm_1->is_vcc_or_gnd());
        return false;
    }
    const CDB_ATOM_NODE* driving_atom = find_driver(clock_sel_iterm_0);
    // Both bits must be driven by the same atom, and that atom must pass the check for an IO
    // configuration atom.
    VRL_CHECK(driving_atom == find_driver(clock_sel_iterm_1), "driving_atom == driving_oterm_1->get_my_node()");
    check_config_driver(driving_atom, SIDE::IO);
    return true;
}

// Of an output-enable or OCT register, whichever kind it is.
const CDB_ATOM_ITERM* get_enable_register_input(const VRL_DQS_LEVEL& level) {
    // The data enters a DDIO at its OE pin but a plain register at its D pin, so the pin is chosen
    // along with the atom. The DDIO is preferred when it exists.
    const CDB_ATOM_NODE* ddio = level.get_atom(OE_DDIO);
    return ddio ? input_of(ddio, DB_IPORT_OE) : input_of(level.get_atom(OE_FF), DB_IPORT_D);
}

const CDB_ATOM_OTERM* get_data_out(const CDB_ATOM_NODE* delay_chain) {
    const CDB_ATOM_OTERM* data_out_oterm = delay_chain->get_output_term_by_type(DB_OPORT_DATA_OUT, 0);
    VRL_CHECK(data_out_oterm, "data_out_oterm != NULL");
    return data_out_oterm;
}

}  // namespace

// Gives the index of the first IO in an x4 group. With four IOs to a group, location 2 gives 8,
// and places 0 to 3 become indexes 8 to 11. A name with no location is refused, since its value
// would otherwise be multiplied into a meaningless index.
int SELF::get_io_index_base(std::string_view x4_bcm_hier_name) {
    const e_VRL_X4_LOCATION location = vrl_find_x4_location(x4_bcm_hier_name);
    VRL_CHECK(location != VRL_X4_LOCATION_NONE, "Unexpected x4 BCM Hier Name");
    return location * DQS_IOS_PER_X4_GROUP;
}

void SELF::configure() {
    // Must come before the DQS-side steps: the bypass, gating, negative-edge and delay settings
    // below reach their atoms through the pointers stored here.
    init_sibling_translators();
    configure_io_parameters();
    configure_dqs_hr_bypass();
    configure_a_rb_t11_gating_sel_ipen();
    configure_a_rb_t11_ungating_sel_ipen();
    configure_negative_edge_enable();
    set_ipen_from_delay_chain(m_dyn_oct_path_translator->get_atom(T9_DELAY), "a_rb_t9_sel_oct_ipen", SIDE::DQS);
    set_ipen_from_delay_chain(m_dqs_delay_chain_translator->get_atom(T7_DELAY), "a_rb_t7_sel_dqs_ipen", SIDE::DQS);
    configure_postamble_clock();
    set_default("a_rb_ipsc_dft_test", "DFT_DS");
}

void SELF::init_sibling_translators() {
    const auto& dqs_logic = get_ancestor<VRL_TRANSLATOR_JW_DQS_LOGIC>();
    m_dqs_delay_chain_translator = get_ancestor<VRL_TRANSLATOR_JW_DQS_LOGIC_TOP>().get_dqs_delay_chain_translator();
    m_dyn_oct_path_translator = dqs_logic.get_dyn_oct_path_translator();
    m_fifo_ctrl_translator = dqs_logic.get_fifo_ctrl_translator();
    m_postamble_translator = dqs_logic.get_dqs_path_translator()->get_postamble_translator();
}

// The fixed delays of the DQS side are kept on the pad atom of the IO that carries the strobe.
void SELF::configure_io_parameters() {
    bool has_dqs_pad = false;
    for (const auto& [name, x4] : *get_ancestor<VRL_TRANSLATOR_JW_IOREGDQS>().get_x4_translator_map()) {
        const int base = get_io_index_base(x4.get_bcm_hier_name());
        for (int place = 0; place < DQS_IOS_PER_X4_GROUP; ++place) {
            const VRL_TRANSLATOR_JW_IOEREG& ioereg = *x4.get_x1_translator(place)->get_ioereg_translator();
            // This index ends the names of the IO's parameters, so it must be unique across the x4
            // groups.
            const std::string index = std::to_string(base + place);
            configure_ireg_io_parameters(*ioereg.get_ireg_translator(), index);
            if (const CDB_ATOM_NODE* pad = ioereg.get_atom(PAD); pad && is_dqs_pad(pad)) {
                configure_dqs_delays(pad);
                has_dqs_pad = true;
            }
            configure_ioereg_io_parameters(ioereg, index);
            configure_ereg_io_parameters(*ioereg.get_ereg_translator(), index);
            configure_io_hr_bypass(*ioereg.get_ereg_translator(), *ioereg.get_oreg_translator(), index);
        }
    }
    // The zero delays of a missing strobe pad are written after the whole walk. Written earlier,
    // they could clash with the delays of a strobe pad found later.
    if (!has_dqs_pad) {
        configure_dqs_delays(nullptr);
    }
}

void SELF::configure_ireg_io_parameters(const LEVEL& ireg, const std::string& index) {
    set_ipen_from_delay_chain(ireg.get_atom(T1_DELAY), "a_rb_t1_sel_ireg_ipen_ir" + index, SIDE::IO);
    const CDB_ATOM_NODE* fifo = ireg.get_atom(READ_FIFO);
    // Without a FIFO the text is empty and the default applies; with one, its own flag says
    // whether the mode is worked at run time.
    set_with_default("a_rb_fifo_mode_ireg_ipen_ir" + index,
                     fifo ? get_ipen_value(get_bool_parameter_value(fifo, CGA_BOOL_USE_DYNAMIC_FIFO_MODE)) : "", FIXED);
    // FIFO_MODES must list its names in the order of the mode enumerators, because the mode is
    // used directly as the index. The range check in get_fifo_mode keeps that index within bounds.
    set_with_default("a_rb_fifo_mode_ireg_cff_ir" + index, fifo ? FIFO_MODES[get_fifo_mode(fifo)] : "",
                     FIFO_MODES[CDB_A_RB_FIFO_MODE_HALF_RATE_MODE]);
    configure_read_clock(ireg, index);
}

void SELF::configure_ioereg_io_parameters(const VRL_TRANSLATOR_JW_IOEREG& ioereg, const std::string& index) {
    set_ipen_from_delay_chain(ioereg.get_oreg_translator()->get_atom(T9_DELAY), "a_rb_t9_sel_oreg_ipen_ir" + index,
                              SIDE::IO);
    const CDB_ATOM_NODE* pad = ioereg.get_atom(PAD);
    // Each row yields one parameter. For index 5 and a delay of 3, the first row sets
    // a_rb_t9_sel_oreg_cff_ir5 to "OREG_T9_DLY_3". The stem of the T1 row has no closing
    // underscore, so that value reads "IREG_T1_DLY3". An IO without a pad gets delay 0 in each
    // row.
    for (const DELAY_ROW& row : IO_DELAYS) {
        set_delay_from_pad(pad, row.attribute, LONGEST_DELAY, row.name_in_errors, std::string(row.param) + index,
                           row.stem);
    }
}

// Settles just the source of control for the enable's delay. Its fixed value is read from the pad
// in configure_ioereg_io_parameters.
void SELF::configure_ereg_io_parameters(const LEVEL& ereg, const std::string& index) {
    set_ipen_from_delay_chain(ereg.get_atom(T9_DELAY), "a_rb_t9_sel_ereg_ipen_ir" + index, SIDE::IO);
}

// An IO has one bypass for its output and its enable, so all their cells must agree.
void SELF::configure_io_hr_bypass(const LEVEL& ereg, const LEVEL& oreg, const std::string& index) {
    const CDB_ATOM_NODE* enable_cell = ereg.get_atom(HR_DDIO);
    const CDB_ATOM_NODE* data_cell_1 = oreg.get_atom(OUTPUT_HR_DDIO_1);
    const CDB_ATOM_NODE* data_cell_0 = oreg.get_atom(OUTPUT_HR_DDIO_0);
    set_ipen_from_ddio_out(ATOMS(enable_cell, data_cell_1, data_cell_0), "a_rb_hr_byp_sel_ipen_ir" + index, SIDE::IO);

    const std::string param = "a_rb_hr_byp_sel_cff_ir" + index;
    // The same parameter is offered a value from each register input and each half-rate cell in
    // turn. Inputs without a driver offer none, and the default at the end serves an IO where
    // nothing spoke.
    set_cff_from_register_input(get_enable_register_input(ereg), param);
    set_cff_from_ddio_out(ATOMS(enable_cell), param);
    // An output DDIO has two data inputs, and both are traced, since each may have its own
    // half-rate cell behind it. A plain register has just its D pin.
    if (const CDB_ATOM_NODE* ddio = oreg.get_atom(OUTPUT_DDIO)) {
        set_cff_from_register_input(input_of(ddio, DB_IPORT_DATA_HIGH), param);
        set_cff_from_register_input(input_of(ddio, DB_IPORT_DATA_LOW), param);
    } else {
        set_cff_from_register_input(input_of(oreg.get_atom(OUTPUT_FF), DB_IPORT_D), param);
    }
    set_cff_from_ddio_out(ATOMS(data_cell_1, data_cell_0), param);
    set_default(param, "BYP_HR");
}

void SELF::configure_read_clock(const LEVEL& ireg, const std::string& index) {
    const CDB_ATOM_NODE* select = ireg.get_atom(READ_CLOCK_SELECT);
    const CDB_ATOM_NODE* fifo = ireg.get_atom(READ_FIFO);
    // Without a select atom the clock cannot change at run time, so the ipen falls to its default
    // and the clock is read from the FIFO's wiring instead.
    set_with_default("a_rb_fifo_rclk_sel_ipen_ir" + index, select ? get_ipen_value(is_read_clock_dynamic(select)) : "",
                     FIXED);
    set_with_default("a_rb_fifo_rclk_sel_cff_ir" + index,
                     select ? get_selected_read_clock(select, fifo) : get_wired_read_clock(fifo), READ_CLOCK_NONE);
}

// A select that is worked at run time starts on the clock that suits the FIFO's mode.
std::string_view SELF::get_selected_read_clock(const CDB_ATOM_NODE* select, const CDB_ATOM_NODE* fifo) const {
    if (is_read_clock_dynamic(select)) {
        // With no FIFO there is no mode to choose by, so the caller's default, no clock, is used.
        if (!fifo) {
            return {};
        }
        return get_checked_fifo_mode(fifo) == CDB_A_RB_FIFO_MODE_HALF_RATE_MODE ? READ_CLOCK_HR : READ_CLOCK_DQS;
    }
    // Read as bit 1 then bit 0, the tied select gives: 00 the DQS clock, 01 the half-rate clock,
    // 10 no clock. 11 is refused.
    const bool bit_0 = input_of(select, DB_IPORT_CLOCK_SEL, 0)->is_vcc();
    const bool bit_1 = input_of(select, DB_IPORT_CLOCK_SEL, 1)->is_vcc();
    VRL_CHECK(!(bit_0 && bit_1), "Illegal connection on read_fifo_read_clk_select_atom : clock_sel");
    if (bit_1) {
        return READ_CLOCK_NONE;
    }
    return bit_0 ? READ_CLOCK_HR : READ_CLOCK_DQS;
}

// Works back from the FIFO's read clock pin when there is no select atom. A missing pin gives
// empty text and so the default, while a pin tied to VCC names the absence of a clock outright.
std::string_view SELF::get_wired_read_clock(const CDB_ATOM_NODE* fifo) const {
    const CDB_ATOM_ITERM* read_clk_iterm = input_of(fifo, DB_IPORT_READ_CLK);
    if (!read_clk_iterm) {
        return {};
    }
    if (read_clk_iterm->is_vcc()) {
        return READ_CLOCK_NONE;
    }
    VRL_CHECK(read_clk_iterm->is_connected(), "::cdb_is_connected(read_clk_iterm)");
    const CDB_ATOM_NODE* driver = get_driver(read_clk_iterm, "driving_oterm != NULL");
    // A driver that is not a phase select is taken to be a clock from the core. A phase select
    // must be fed by the DQS or the half-rate source; another source is an error, not a default.
    if (!driver->is_clk_phase_select()) {
        return READ_CLOCK_CORE;
    }
    switch (get_enum_parameter_value(driver, CGA_ENUM_PHYSICAL_CLOCK_SOURCE)) {
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS: return READ_CLOCK_DQS;
        case CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_HR: return READ_CLOCK_HR;
        default:
            VRL_FAIL(
                "Clk phase select driving atoms in Read FIFO read clock path has unexpected value of param "
                "PHYSICAL_CLOCK_SOURCE");
    }
}

bool SELF::is_dqs_pad(const CDB_ATOM_NODE* pad) const {
    const DEV_PAD* io_pad = m_dev_pad_info->get_pad_by_global_id(get_gid(pad));
    VRL_CHECK(io_pad, "io_pad != NULL");
    // The flag is read only if it is valid for this pad, so the order of the two tests matters. A
    // pad without a valid flag counts as not being a strobe pad.
    return io_pad->is_valid_bool_enum(DEV_PAD_BOOL_IS_DQS) && io_pad->get_bool_data(DEV_PAD_BOOL_IS_DQS);
}

// These parameter names carry no index, as the strobe's delays are set once for the whole block. A
// null pad makes them zero.
void SELF::configure_dqs_delays(const CDB_ATOM_NODE* pad) {
    for (const DELAY_ROW& row : STROBE_DELAYS) {
        set_delay_from_pad(pad, row.attribute, LONGEST_DELAY, row.name_in_errors, row.param, row.stem);
    }
}

// The VFIFO, the LFIFO and the OCT register have one bypass between them.
void SELF::configure_dqs_hr_bypass() {
    // The five cells are gathered once and used twice, first for the source of control and then
    // for the fixed value, so both settings rest on the same atoms.
    const ATOMS hr_ddios(m_postamble_translator->get_atom(HR_DDIO_LOW), m_postamble_translator->get_atom(HR_DDIO_HIGH),
                         m_fifo_ctrl_translator->get_atom(HR_DDIO_LOW), m_fifo_ctrl_translator->get_atom(HR_DDIO_HIGH),
                         m_dyn_oct_path_translator->get_atom(HR_DDIO));
    set_ipen_from_ddio_out(hr_ddios, "a_rb_hr_byp_sel_ipen", SIDE::DQS);

    constexpr std::string_view PARAM = "a_rb_hr_byp_sel_cff";
    const CDB_ATOM_NODE* vfifo = m_postamble_translator->get_atom(VFIFO);
    const CDB_ATOM_NODE* lfifo = m_fifo_ctrl_translator->get_atom(LFIFO);
    // These are the data inputs that a half-rate cell may feed. Tracing them also covers registers
    // fed directly, where no such cell exists and the answer is a bypass.
    for (const CDB_ATOM_ITERM* input :
         {input_of(vfifo, DB_IPORT_QVLD_IN), input_of(vfifo, DB_IPORT_INC_WR_PTR), input_of(lfifo, DB_IPORT_RDATA_EN),
          input_of(lfifo, DB_IPORT_RDATA_EN_FULL), get_enable_register_input(*m_dyn_oct_path_translator)}) {
        set_cff_from_register_input(input, PARAM);
    }
    set_cff_from_ddio_out(hr_ddios, PARAM);
    set_default(PARAM, "BYP_HR");
}

void SELF::configure_a_rb_t11_gating_sel_ipen() {
    const CDB_ATOM_NODE* delay_chain = m_postamble_translator->get_atom(T11_GATING_DELAY);
    if (delay_chain) {
        // The chain's output may go to several places, but each must be the enable pin of a DQS
        // delay chain or a register.
        for (const CDB_ATOM_ITERM* destination_iterm : get_data_out(delay_chain)->get_fanouts()) {
            const CDB_ATOM_NODE* destination_atom = destination_iterm->get_my_node();
            if (destination_atom->is_dqs_delay_chain()) {
                VRL_ASSERT(destination_iterm->is_used_as(DB_IPORT_DQS_ENABLE));
            } else {
                VRL_ASSERT(destination_atom->is_ff());
            }
        }
    }
    // Called even when there is no chain, because the parameter then still needs its default.
    set_ipen_from_delay_chain(delay_chain, "a_rb_t11_gating_sel_ipen", SIDE::DQS);
}

void SELF::configure_a_rb_t11_ungating_sel_ipen() {
    const CDB_ATOM_NODE* delay_chain = m_postamble_translator->get_atom(T11_UNGATING_DELAY);
    if (delay_chain) {
        const CDB_ATOM_OTERM* data_out_oterm = get_data_out(delay_chain);
        // Unlike the gating chain, this one must have a single destination, the active-low disable
        // pin of a DQS delay chain. The count is checked before the first fan-out is taken.
        VRL_ASSERT(data_out_oterm->has_fanout_exactly(1));
        const CDB_ATOM_ITERM* destination_iterm = data_out_oterm->get_first_fanout();
        const CDB_ATOM_NODE* destination_atom = destination_iterm->get_my_node();
        VRL_ASSERT(destination_atom->is_dqs_delay_chain());
        VRL_ASSERT(destination_iterm->is_used_as(DB_IPORT_DQS_DISABLE_N));
    }
    set_ipen_from_delay_chain(delay_chain, "a_rb_t11_ungating_sel_ipen", SIDE::DQS);
}

void SELF::configure_negative_edge_enable() {
    constexpr std::string_view DISABLED = "DQS_PST_NEG_DS";
    const CDB_ATOM_NODE* control = m_postamble_translator->get_atom(DQS_ENABLE_CTRL);
    // A missing control atom is treated as switched off, which lets the mode check and the tests
    // below run without it.
    const int mode = control ? get_enum_parameter_value(control, CGA_ENUM_PHASE_TRANSFER_REG) : CDB_DQS_SWITCH_OFF;
    VRL_CHECK(mode == CDB_DQS_SWITCH_ON || mode == CDB_DQS_SWITCH_OFF || mode == CDB_DQS_SWITCH_DYNAMIC,
              "Illegal mode set in read fifo atom");
    set_with_default("a_rb_neg_ena_pst_ipen", control ? get_ipen_value(mode == CDB_DQS_SWITCH_DYNAMIC) : "", FIXED);
    // On gives CFF with DQS_PST_NEG_EN and off gives CFF with DQS_PST_NEG_DS. Dynamic gives IP_SC,
    // and its fixed value stays at DQS_PST_NEG_DS.
    const std::string_view enable = mode == CDB_DQS_SWITCH_ON ? "DQS_PST_NEG_EN" : DISABLED;
    set_with_default("a_rb_neg_ena_pst_cff", control ? enable : "", DISABLED);
    // The dynamic mode can only have come from an existing control atom, so the pin is looked up
    // here without another null test.
    if (mode == CDB_DQS_SWITCH_DYNAMIC) {
        check_config_driver(
            get_driver(input_of(control, DB_IPORT_ENABLE_PHASE_TRANSFER_REG),
                       "enable_phase_transfer_reg_iterm != NULL && !enable_phase_transfer_reg_iterm->is_vcc_or_gnd() "
                       "&& ::cdb_is_connected(enable_phase_transfer_reg_iterm)"),
            SIDE::DQS);
    }
}

// Phase and inversion are settled separately, so either can be worked at run time while the other
// stays fixed. Without a select atom, all four parameters take their defaults.
void SELF::configure_postamble_clock() {
    constexpr int DEFAULT_PHASE = 3;
    const CDB_ATOM_NODE* select =
        get_parent_translator()->find_clk_phase_select(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE);
    const bool is_phase_dynamic = select && get_bool_parameter_value(select, CGA_BOOL_USE_PHASECTRLIN);
    if (is_phase_dynamic) {
        check_config_driver(get_driver(input_of(select, DB_IPORT_PHASE_CTRL_IN),
                                       "phase_ctrl_in_iterm != NULL && ::cdb_is_connected(phase_ctrl_in_iterm) && "
                                       "!phase_ctrl_in_iterm->is_vcc_or_gnd()"),
                            SIDE::DQS);
    }
    const int invert = select ? get_enum_parameter_value(select, CGA_ENUM_INVERT_PHASE) : CDB_DQS_SWITCH_OFF;
    set_with_default("a_rb_pst_clk_sel_ipen", select ? get_ipen_value(is_phase_dynamic) : "", FIXED);
    set_with_default("a_rb_pst_clk_inv_ipen", select ? get_ipen_value(invert == CDB_DQS_SWITCH_DYNAMIC) : "", FIXED);
    // A phase that the scan chain works has no fixed value, nor has an inversion that is neither on nor off.
    const std::string phase =
        select && !is_phase_dynamic ? "DQS_PST_CLK_SEL_DQS_CLKX" + std::to_string(get_phase_setting(select)) : "";
    // A fixed phase of 2 gives DQS_PST_CLK_SEL_DQS_CLKX2. A missing select or a phase worked at
    // run time leaves the text empty, and DEFAULT_PHASE gives DQS_PST_CLK_SEL_DQS_CLKX3.
    set_with_default("a_rb_pst_clk_sel_cff", phase, "DQS_PST_CLK_SEL_DQS_CLKX" + std::to_string(DEFAULT_PHASE));
    const std::string_view inversion = invert == CDB_DQS_SWITCH_ON    ? "DQS_PST_CLK_INV"
                                       : invert == CDB_DQS_SWITCH_OFF ? "DQS_PST_CLK"
                                                                      : "";
    set_with_default("a_rb_pst_clk_inv_cff", select ? inversion : "", "DQS_PST_CLK");
}

// Empty text means that no atom had a say, so it is never passed to set_param. The default is
// offered in either case, which relies on set_default leaving an earlier setting alone.
void SELF::set_with_default(std::string_view param, std::string_view value, std::string_view default_value) {
    if (!value.empty()) {
        set_param(param, value);
    }
    set_default(param, default_value);
}

// The presence of a delay chain atom is what puts the delay under the scan chain; its control is
// checked against the given side first.
void SELF::set_ipen_from_delay_chain(const CDB_ATOM_NODE* delay_chain, std::string_view param, SIDE side) {
    if (delay_chain) {
        check_delay_control(delay_chain, side);
    }
    set_with_default(param, delay_chain ? FROM_SCAN_CHAIN : "", FIXED);
}

void SELF::set_ipen_from_ddio_out(const ATOMS& hr_ddios, std::string_view param, SIDE side) {
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        const CDB_ATOM_ITERM* bypass = input_of(ddio, DB_IPORT_HR_BYPASS);
        // A driven bypass gives IP_SC, after its driver is checked against the side; a tied one
        // gives CFF. An unconnected one sets nothing, so another cell or the default decides.
        if (cdb_is_driven(bypass)) {
            check_config_driver(find_driver(bypass), side);
        }
        if (vrl_is_iterm_connected(bypass)) {
            set_param(param, get_ipen_value(cdb_is_driven(bypass)));
        }
    }
    set_default(param, FIXED);
}

// A bypass that is worked at run time starts out active.
void SELF::set_cff_from_ddio_out(const ATOMS& hr_ddios, std::string_view param) {
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        const CDB_ATOM_ITERM* bypass = input_of(ddio, DB_IPORT_HR_BYPASS);
        if (const CDB_ATOM_NODE* source_atom = find_driver(bypass)) {
            // Either kind of configuration atom is accepted because this method is not told the
            // side; set_ipen_from_ddio_out makes the stricter check.
            VRL_ASSERT(source_atom->is_dqs_config() || source_atom->is_io_config());
        }
        // A bypass that is unconnected or tied to GND gives HR. One tied to VCC or driven gives
        // BYP_HR.
        set_param(param, vrl_is_iterm_connected(bypass) && !bypass->is_gnd() ? "BYP_HR" : "HR");
    }
}

// Looks one atom back from a register's input. If a DDIO output drives it, that cell's bypass
// decides; another driver means the data arrives without a half-rate cell, hence BYP_HR. Without a
// driver the parameter is left untouched for other inputs or the default.
void SELF::set_cff_from_register_input(const CDB_ATOM_ITERM* input, std::string_view param) {
    const CDB_ATOM_NODE* driver = find_driver(input);
    if (driver && driver->is_ddio_out()) {
        set_cff_from_ddio_out(ATOMS(driver), param);
    } else if (driver) {
        set_param(param, "BYP_HR");
    }
}
