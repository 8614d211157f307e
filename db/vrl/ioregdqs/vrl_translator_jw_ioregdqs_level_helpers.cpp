// The decisions and the port mappings that several levels share.
#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

using namespace ioregdqs;

// The inversion follows a tie to VCC, not the terminal's own inversion.
void VRL_DQS_LEVEL::helper_ddio_clk_inv(const CDB_ATOM_NODE* ddio_atom, std::string_view param,
                                        std::string_view inverted_value, std::string_view normal_value) {
    VRL_CHECK(ddio_atom, "ddio_atom != NULL");
    VRL_ASSERT(ddio_atom->is_ddio_out() || ddio_atom->is_ddio_oe());
    const CDB_ATOM_ITERM* clock_high_iterm = input_of(ddio_atom, DB_IPORT_CLOCK_HIGH);
    const CDB_ATOM_ITERM* clock_low_iterm = input_of(ddio_atom, DB_IPORT_CLOCK_LOW);
    const CDB_ATOM_ITERM* mux_sel_iterm = input_of(ddio_atom, DB_IPORT_MUX_SEL);
    const CDB_ATOM_ITERM* clock_iterm = input_of(ddio_atom, DB_IPORT_CLK);
    const CDB_ATOM_ITERM* const split_clock[] = {clock_high_iterm, clock_low_iterm, mux_sel_iterm};
    // Either clocking style will do: the three split pins all connected, or the single clock pin
    // connected. A split pin missing from the trio must be made up for by the single clock.
    VRL_CHECK(std::ranges::all_of(split_clock, vrl_is_iterm_connected) || vrl_is_iterm_connected(clock_iterm),
              "clock_high_iterm != NULL && ::cdb_is_connected(clock_high_iterm) && clock_low_iterm != NULL && "
              "::cdb_is_connected(clock_low_iterm) && mux_sel_iterm != NULL && ::cdb_is_connected(mux_sel_iterm) || "
              "clock_iterm != NULL && ::cdb_is_connected(clock_iterm)");

    // The null tests come first because the tie checks inside call members on each of the three
    // pins.
    if (clock_high_iterm && clock_low_iterm && mux_sel_iterm) {
        // A tie must be shared by the whole trio. With high at VCC and low at GND, the GND branch
        // is taken and its assertion fails because high is not at GND. Pins that carry a signal
        // enter neither branch.
        if (std::ranges::any_of(split_clock, &CDB_ATOM_ITERM::is_gnd)) {
            VRL_ASSERT(clock_high_iterm->is_gnd() && clock_low_iterm->is_gnd() && mux_sel_iterm->is_gnd());
        } else if (std::ranges::any_of(split_clock, &CDB_ATOM_ITERM::is_vcc)) {
            VRL_ASSERT(clock_high_iterm->is_vcc() && clock_low_iterm->is_vcc() && mux_sel_iterm->is_vcc());
        }
        // The trio agrees on its ties, so the high pin can stand for it and one test below serves
        // both clocking styles.
        clock_iterm = clock_high_iterm;
    }
    set_param(param, clock_iterm->is_vcc() ? inverted_value : normal_value);
}

// Follows the output DDIO's clock back to the atom that drives it and lets is_hr_leveling_clock
// choose between the two values. The clock must have a driving atom, since that method calls a
// member on it straight away.
void VRL_DQS_LEVEL::helper_a_rb_hr_clk_sel(const CDB_ATOM_NODE* ddio_atom, std::string_view param,
                                           std::string_view leveling_value, std::string_view other_value) {
    VRL_CHECK(ddio_atom, "ddio_atom != NULL");
    VRL_ASSERT(ddio_atom->is_ddio_out());
    const CDB_ATOM_ITERM* clock =
        get_ddio_out_clock(ddio_atom, "Neither Clock high / Clock is properly connected on DDIO_OUT");
    set_param(param, is_hr_leveling_clock(find_driver(clock)) ? leveling_value : other_value);
}

// Builds the value's name by putting the pad's delay after the stem: stem "OREG_T9_DLY_" and delay
// 5 give "OREG_T9_DLY_5". A null pad counts as delay 0, so the parameter still gets a value. The
// delay is unsigned, so the upper limit is the one bound to test; delay_name serves the error text
// alone.
void VRL_DQS_LEVEL::set_delay_from_pad(const CDB_ATOM_NODE* pad, CGA_UINT_DATA_ENUM attribute, unsigned longest,
                                       std::string_view delay_name, std::string_view param, std::string_view stem) {
    const unsigned delay = pad ? get_uint_parameter_value(pad, attribute) : 0;
    VRL_CHECK(delay <= longest, fmt::format("{0} >= 0 && {0} <= {1}", delay_name, longest));
    set_param(param, std::string(stem) + std::to_string(delay));
}

// A phase select fed by a source other than HR is not answered with false: it trips the assertion.
// False means that the clock does not come from a phase select.
bool VRL_DQS_LEVEL::is_hr_leveling_clock(const CDB_ATOM_NODE* driving_atom) const {
    if (!driving_atom->is_clk_phase_select()) {
        return false;
    }
    VRL_ASSERT(enum_parameter_is_set_to_value(driving_atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE,
                                              CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_HR));
    return true;
}

// The DDIO, when there is one, decides through its mode and ff is not looked at. For a plain
// register the answer is read from the wiring: the load pin must be connected and the clear pin
// must not, so a register with both connected gives false.
bool VRL_DQS_LEVEL::sync_clear_loads_one(const CDB_ATOM_NODE* ddio, const CDB_ATOM_NODE* ff) const {
    if (ddio) {
        return enum_parameter_is_set_to_value(ddio, CGA_ENUM_DDIO_SYNC_MODE, CDB_DDIO_RESET_PRESET);
    }
    return !vrl_is_iterm_connected(input_of(ff, DB_IPORT_FF_SCLR)) &&
           vrl_is_iterm_connected(input_of(ff, DB_IPORT_FF_SLOAD));
}

// Preset is refused here, so callers need to tell apart just two cases, clear and none. The owner
// is used in the error text alone.
bool VRL_DQS_LEVEL::uses_async_clear(const CDB_ATOM_NODE* ddio_atom, std::string_view owner) const {
    const int mode = get_enum_parameter_value(ddio_atom, CGA_ENUM_DDIO_ASYNC_MODE);
    VRL_CHECK(mode == CDB_DDIO_RESET_NONE || mode == CDB_DDIO_RESET_CLEAR,
              fmt::format("Found {} ddio_out_atom with ASYNCH_MODE set to PRESET", owner));
    return mode == CDB_DDIO_RESET_CLEAR;
}

CDB_A_RB_FIFO_MODE VRL_DQS_LEVEL::get_fifo_mode(const CDB_ATOM_NODE* read_fifo) const {
    const int mode = get_enum_parameter_value(read_fifo, CGA_ENUM_A_RB_FIFO_MODE);
    // The range is tested before the cast because the result is also used as an array index, as in
    // the scan chain's FIFO_MODES.
    VRL_CHECK(mode >= CDB_A_RB_FIFO_MODE_HALF_RATE_MODE && mode <= CDB_A_RB_FIFO_MODE_SERIALIZER_MODE,
              "Illegal mode set in read fifo atom");
    return CDB_A_RB_FIFO_MODE{mode};
}

// The same, once it is seen that the FIFO's own primitive knows the mode too.
CDB_A_RB_FIFO_MODE VRL_DQS_LEVEL::get_checked_fifo_mode(const CDB_ATOM_NODE* read_fifo) const {
    static const DYN_ENUM dyn_rb_fifo_mode("CGA_BITVEC_DATA_ENUM::A_RB_FIFO_MODE");
    VRL_ASSERT(dyn_rb_fifo_mode.is_valid());
    return get_fifo_mode(read_fifo);
}

// The scan chain appends this number to a value's name, so a phase outside the range would form a
// name for a phase that the check does not allow.
int VRL_DQS_LEVEL::get_phase_setting(const CDB_ATOM_NODE* clk_phase_select) const {
    const int phase_setting = get_int_parameter_value(clk_phase_select, CGA_INT_PHASE_SETTING);
    VRL_CHECK(phase_setting >= 0 && phase_setting <= LATEST_PHASE_SETTING, "phase_setting >= 0 && phase_setting <= 3");
    return phase_setting;
}

// Joins the fixed root, the optional path, the name and the suffix. Path "a/b" and name "x" with
// no suffix give "ir_ioregdqs16/a/b/x"; an empty path gives "ir_ioregdqs16/x", without a doubled
// slash.
void VRL_DQS_LEVEL::set_logical_to_schematic_mapping(const VRL_PORT& port, const SCHEMATIC_PORT& schematic) const {
    VRL_MAPPING_DATA* mapping_data = m_bcm_content->m_mapping_data;
    VRL_CHECK(mapping_data, "mapping_data != NULL");
    static std::string name;  // keeps its room from one port to the next
    // The buffer is shared by all calls, so it must be assigned afresh here; appending at once
    // would join this port's name to the last one.
    name = "ir_ioregdqs16/";
    if (!schematic.path.empty()) {
        name.append(schematic.path).push_back('/');
    }
    name.append(schematic.name).append(schematic.suffix);
    mapping_data->set_logical_to_schematic_mapping(port, name);
}

// Binds the logical port to this atom. The atom is dereferenced, so it must not be null, and the
// same holds for the mapping methods below that pass theirs on to this one.
void VRL_DQS_LEVEL::map_port(const CDB_ATOM_NODE* atom, const LOGICAL_PORT& port,
                             const SCHEMATIC_PORT& schematic) const {
    set_logical_to_schematic_mapping(port.of(*atom), schematic);
}

void VRL_DQS_LEVEL::map_rows(const CDB_ATOM_NODE* atom, std::initializer_list<PORT_ROW> rows) const {
    for (const PORT_ROW& row : rows) {
        map_port(atom, row.logical, row.schematic);
    }
}

// One description of a register serves eleven ports. Clear and preset share the async net, while
// synchronous clear, load and both load data ports share the sync net.
void VRL_DQS_LEVEL::map_ff(const CDB_ATOM_NODE* ff, const REGISTER_PORTS& ports) const {
    // clang-format off
    map_rows(ff, {
        {DB_IPORT_D,         ports.data},
        {DB_IPORT_CLK,       ports.clock},
        {DB_IPORT_ACLR,      ports.async},
        {DB_IPORT_FF_SCLR,   ports.sync},
        {DB_IPORT_ENA,       ports.enable},
        {DB_OPORT_Q,         ports.output},
        {DB_BPORT_DFF,       own(ports.cell)},
        {DB_IPORT_FF_PRESET, ports.async},
        {DB_IPORT_FF_SLOAD,  ports.sync},
        {DB_IPORT_FF_ADATA,  ports.sync},
        {DB_IPORT_FF_SDATA,  ports.sync},
    });
    // clang-format on
}

void VRL_DQS_LEVEL::map_2x_ff(const CDB_ATOM_NODE* ff, std::string_view input_net, const SCHEMATIC_PORT& async,
                              const SCHEMATIC_PORT& sync, const SCHEMATIC_PORT& output) const {
    // The values are matched to the fields of REGISTER_PORTS by position, so a change in the order
    // of those fields must be repeated here.
    map_ff(ff, {own(input_net), CLOCK_2X, FAKE_INPUT, async, sync, output, "2x_ff"});
}

// This atom has two register cells: index 0 takes the caller's cell name, and index 1 is fixed as
// "neg_ff". The data net goes to the OE pin, not to a D pin as in map_ff.
void VRL_DQS_LEVEL::map_oe_ddio(const CDB_ATOM_NODE* ddio, const REGISTER_PORTS& ports) const {
    // clang-format off
    map_rows(ddio, {
        {DB_IPORT_ENA,      ports.enable},
        {DB_IPORT_ARESET,   ports.async},
        {DB_IPORT_SRESET,   ports.sync},
        {DB_IPORT_CLK,      ports.clock},
        {{DB_BPORT_DFF, 0}, own(ports.cell)},
        {{DB_BPORT_DFF, 1}, own("neg_ff")},
        {DB_IPORT_OE,       ports.data},
        {DB_OPORT_DATA_OUT, ports.output},
    });
    // clang-format on
}

// Both clocking styles, the split trio and the single clock, are mapped to the same net, so
// callers need not know which one the atom uses.
void VRL_DQS_LEVEL::map_ddio_out_clocks(const CDB_ATOM_NODE* ddio, const SCHEMATIC_PORT& clock) const {
    for (const DB_INPUT_PORT_TYPE port : {DB_IPORT_CLOCK_HIGH, DB_IPORT_CLOCK_LOW, DB_IPORT_MUX_SEL, DB_IPORT_CLK}) {
        map_port(ddio, port, clock);
    }
}

void VRL_DQS_LEVEL::map_hr_ddio(const CDB_ATOM_NODE* ddio, bool is_bypassed, const HR_DDIO_PORTS& ports) const {
    map_ddio_out_clocks(ddio, ports.clock);
    // clang-format off
    map_rows(ddio, {
        {DB_IPORT_ARESET,    ports.async},
        {DB_IPORT_HR_BYPASS, FAKE_INPUT},
        {DB_IPORT_DATA_HIGH, is_bypassed ? FAKE_INPUT                   : ports.data_high},
        {DB_IPORT_DATA_LOW,  is_bypassed ? top("fake_connectivity_in")  : ports.data_low},
        {DB_OPORT_DATA_OUT,  is_bypassed ? top("fake_connectivity_out") : own("fake_hrate_dout")},
        {DB_BPORT_DFF_HIGH,  is_bypassed ? FAKE_INPUT                   : own(ports.high_cell)},
        {DB_BPORT_DFF_LOW,   is_bypassed ? FAKE_INPUT                   : own(ports.low_cell)},
    });
    // clang-format on
}

// Decides from settings already recorded for other levels, so those must be made before this is
// called. A setting not yet made reads as empty and matches no name; with none of them made, the
// result is CORE_DQS_ENABLE.
SCHEMATIC_PORT VRL_DQS_LEVEL::get_dqs_enable_port() const {
    const std::string_view select = get_enum_absolute_param_value(POSTAMBLE_REG_NAME, "a_rb_pst_sel");
    if (select == "DQS_PST_SEL_FRM_PST_ENA") {
        return FAKE_INPUT;
    }
    // One of these is enough: a registered postamble select, the VFIFO enabled, or the half-rate
    // path in use. The direct enable select was dealt with above and wins over all of them.
    const bool is_registered = select == "DQS_PST_SEL_FRM_PST" || select == "DQS_PST_SEL_FRM_HT_PST" ||
                               get_enum_absolute_param_value(POSTAMBLE_NAME, "a_rb_vfifo_enable") == "DQS_VFIFO_EN" ||
                               get_enum_absolute_param_value(IP_SCAN_CHAIN_NAME, "a_rb_hr_byp_sel_cff") == "HR";
    return is_registered ? within(DQS_LOGIC_TOP, "fake_net212") : CORE_DQS_ENABLE;
}
