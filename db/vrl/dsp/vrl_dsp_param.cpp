/*
 * Builds the physical DSP atom for a logical MAC atom, turning its mode, signs, coefficients,
 * register use and connections into physical attributes. The translation creates the node, bundles
 * it with the logical atom and its mode, and passes that bundle through one step after another.
 * What differs between families comes from the tables given at construction. The steps read and
 * write attributes through small helpers at the end, which stop the run when an access fails. Some
 * of the attributes are also noted in a table that the caller may supply.
 */
#include "db/vrl/dsp/vrl_dsp_param.h"

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/dsp/vrl_dsp_input_map.h"
#include "db/vrl/dsp/vrl_dsp_routing_info.h"
#include "platform/netlist/cdb_atom_factory.h"

namespace {

using TRANSLATOR = VRL_DSP_PARAM_TRANSLATOR;
using TABLES = VRL_DSP_FAMILY_TABLES;

constexpr int COEF_BITS = 18;
constexpr int HIGH_COEF_MASK = 0x1FF;  // bits 18 to 26 of a wide coefficient
// A bank holds its coefficients end to end, 18 bits for each.
constexpr int COEF_BANK_BITS = COEF_BITS * std::size(CGA_MAC_COEFS);
constexpr int NO_CLK_INDEX = -1;

struct CLK_MUX {
    DB_INPUT_PORT_TYPE port;
    int bus;
    CGA_ENUM_DATA_ENUM attribute;
};

// clang-format off
constexpr TABLES::CONTROL_INVERTER SHARED_CONTROL_INVERTERS[] = {
    {DB_IPORT_LOAD_CONST, 0, TABLES::INVERT,        DS_DSP_LOAD_CONST_INV},
    {DB_IPORT_ACCUMULATE, 0, TABLES::INVERT,        DS_DSP_ACCUMULATE_INV},
    {DB_IPORT_NEGATE,     0, TABLES::INVERT,        DS_DSP_NEGATE_INV},
    {DB_IPORT_ENA,        0, TABLES::DO_NOT_INVERT, DS_DSP_ENA0_INV},
    {DB_IPORT_ENA,        1, TABLES::DO_NOT_INVERT, DS_DSP_ENA1_INV},
    {DB_IPORT_ENA,        2, TABLES::DO_NOT_INVERT, DS_DSP_ENA2_INV},
    {DB_IPORT_CLK,        0, TABLES::LEAVE_UNSET,   DS_DSP_CLK0_INV},
    {DB_IPORT_CLK,        1, TABLES::LEAVE_UNSET,   DS_DSP_CLK1_INV},
    {DB_IPORT_CLK,        2, TABLES::LEAVE_UNSET,   DS_DSP_CLK2_INV},
    {DB_IPORT_ACLR,       0, TABLES::INVERT,        DS_DSP_ACLR0_INV},
    {DB_IPORT_ACLR,       1, TABLES::INVERT,        DS_DSP_ACLR1_INV},
};

constexpr CLK_MUX CLK_MUXES[] = {
    {DB_IPORT_CLK,  0, DS_DSP_CLK0_MUX},
    {DB_IPORT_CLK,  1, DS_DSP_CLK1_MUX},
    {DB_IPORT_CLK,  2, DS_DSP_CLK2_MUX},
    {DB_IPORT_ACLR, 0, DS_DSP_ACLR0_MUX},
    {DB_IPORT_ACLR, 1, DS_DSP_ACLR1_MUX},
};

// clang-format on

void store_coef(NUV_BOOL_VECTOR& bank, unsigned index, int coef) {
    // The lowest bit goes first, so coefficient 2 fills bits 36 to 53. Bits above the 18th are
    // dropped; for a wide coefficient the caller stores them separately.
    for (int bit = 0; bit < COEF_BITS; ++bit) {
        bank.set(COEF_BITS * index + bit, (coef >> bit & 1) != 0);
    }
}

// Which of the three clock inputs it is; none for a bank that is bypassed or unused.
int get_clk_index(CDB_MAC_CLK_ENUM clock) {
    // This relies on INVALID and NONE being ordered below CLK_0: both give -1, while CLK_2 gives
    // 2.
    VRL_CHECK(clock >= CDB_MAC_CLK_INVALID && clock <= CDB_MAC_CLK_2, "Unexpected CDB_MAC_CLK_ENUM enum");
    return clock >= CDB_MAC_CLK_0 ? clock - CDB_MAC_CLK_0 : NO_CLK_INDEX;
}

// Returns the lowest clock input that no bank uses: with banks on CLK_0 and CLK_2 it is 1. The
// banks considered are those of the analysis, whether or not the family has a clock select for
// them.
int find_unused_clk_index(const VRL_ATOM_DSP_REGISTER_INFO_BODY& registers) {
    const auto clocks = registers.get_bank_clocks();
    for (int index = 0; index < VRL_DSP_ROUTING_INFO::NUM_CLK_PORTS; ++index) {
        if (std::ranges::find(clocks, index, get_clk_index) == clocks.end()) {
            return index;
        }
    }
    return NO_CLK_INDEX;
}

}  // namespace

bool vrl_dsp_is_port_inverted(const CDB_ATOM_NODE* logical, const CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE type) {
    return vrl_is_iterm_inverted(logical, iterm, type);
}

// False here does not imply the 27x27 style: the reserved modes, among others, have neither.
int TRANSLATOR::is_18X18_style(CDB_MAC_MODE_ENUM mode) {
    return vrl_dsp_get_mode_class(mode).style == VRL_DSP_SIZE::M18X18;
}

int TRANSLATOR::is_27X27_style(CDB_MAC_MODE_ENUM mode) {
    return vrl_dsp_get_mode_class(mode).style == VRL_DSP_SIZE::M27X27;
}

TRANSLATOR::VRL_DSP_PARAM_TRANSLATOR(const TABLES& tables) : m_tables(tables) {
    if (!m_cga_interface) {
        m_cga_interface = cga_current_interface();
    }
}

// The caller owns the result. The table may be null; it is kept in a member for record(), so one
// translator must not run two translations at the same time.
std::unique_ptr<CDB_ATOM_NODE> TRANSLATOR::translate(const CDB_ATOM_NODE* logical,
                                                     VRL_SET_BY_VRL_TABLE* set_by_vrl_table) {
    std::unique_ptr<CDB_ATOM_NODE> physical = CDB_ATOM_FACTORY::create_node(m_tables.atom_type);
    VRL_CHECK(physical, "physical != NULL");
    m_set_by_vrl_table = set_by_vrl_table;
    const BLOCK block{logical, physical.get(), {logical, m_mac_util}};

    translate_mode_parameter(block);
    translate_signed_parameters(block);
    translate_coef_parameters(block);
    translate_inverter_parameters(block);
    translate_preadder_parameters(block);
    translate_systolic_register_parameter(block);

    // One analysis serves both register steps, so the bypasses and the clock selects come from the
    // same scan. Building it already stops the run if the atom asks a bank for two clocks, or a
    // set for two bypass values.
    const REGISTERS registers(logical, m_tables.family);
    translate_register_bypass_parameters(block, registers);
    translate_register_clk_select_parameters(block, registers);

    translate_clkmux_parameters(block);
    translate_clkena_mux_parameters(block);
    translate_accumulator_parameters(block);
    translate_chaining_parameters(block);
    translate_cascade_delay_parameters(block);
    return physical;
}

// The values read first are not used; the reads are there for their checks.
void TRANSLATOR::translate_mode_parameter(const BLOCK& block) {
    // The mode was built from these without a complaint; an atom that cannot report them goes no further.
    read_uint(block.logical, CGA_MAC_MODE_SUB_LOCATION);
    read_source(block.logical, CGA_MAC_AX_SOURCE);
    read_source(block.logical, CGA_MAC_AY_SOURCE);
    set_and_record(block, DS_DSP_MODE, get_mode_value(block.mode));
}

// In the 27x27 style multiplier A takes both sides. Every mode that gets this far has one style or the other.
void TRANSLATOR::translate_signed_parameters(const BLOCK& block) {
    const bool bx = read_bool(block.logical, CGA_MAC_BX_SIGNED);
    const bool by = read_bool(block.logical, CGA_MAC_BY_SIGNED);
    const bool ax = read_bool(block.logical, CGA_MAC_AX_SIGNED);
    const bool ay = read_bool(block.logical, CGA_MAC_AY_SIGNED);
    // Side 1 takes A's signs in either style, so only side 0 has a choice to make.
    const bool side0_holds_b = is_18X18_style(block.mode.basic_mode);
    set(block, DS_DSP_X0_SIGNED, side0_holds_b ? bx : ax);
    set(block, DS_DSP_Y0_SIGNED, side0_holds_b ? by : ay);
    set(block, DS_DSP_X1_SIGNED, ax);
    set(block, DS_DSP_Y1_SIGNED, ay);
}

// Without a multiplier B, the second bank holds the upper bits of A's coefficients.
void TRANSLATOR::translate_coef_parameters(const BLOCK& block) {
    const bool has_multiplier_b = is_18X18_style(block.mode.basic_mode);
    NUV_BOOL_VECTOR bank_x(COEF_BANK_BITS, false);
    NUV_BOOL_VECTOR bank_y(COEF_BANK_BITS, false);
    for (unsigned index = 0; index < std::size(CGA_MAC_COEFS); ++index) {
        const int a = read_int(block.logical, CGA_MAC_COEFS[index].a);
        const int b = read_int(block.logical, CGA_MAC_COEFS[index].b);
        store_coef(bank_x, index, a);
        // With a = 0x5000003 in a mode without multiplier B, the first bank gets the low 18 bits,
        // 0x3, and the second gets a >> 18, 0x140. The mask also cuts off the copies of the sign
        // bit that the shift brings in for a negative a.
        store_coef(bank_y, index, has_multiplier_b ? b : a >> COEF_BITS & HIGH_COEF_MASK);
    }
    // The banks are stored complemented, so a coefficient of 0 becomes 18 ones in the attribute.
    set_complement(block, DS_DSP_COEF_BANK_X, bank_x);
    set_complement(block, DS_DSP_COEF_BANK_Y, bank_y);
    set_and_record(block, DS_DSP_USE_COEF, block.mode.is_coef_mode);
}

// Data inverters share one bit vector and are written together, while each control inverter has an
// attribute of its own.
void TRANSLATOR::translate_inverter_parameters(const BLOCK& block) {
    translate_data_port_inverter_parameters(block);
    translate_lsim_port_inverter_parameters(block);
}

// A pin without a terminal is inverted, like one that is tied to ground.
void TRANSLATOR::translate_data_port_inverter_parameters(const BLOCK& block) {
    NUV_BOOL_VECTOR dsp_proginv(m_tables.data_inverter_count, true);
    NUV_BOOL_VECTOR dsp_proginv_set(m_tables.data_inverter_count, false);
    for (const auto& [port, width] : m_tables.data_ports) {
        for (int bus = 0; bus < width; ++bus) {
            const CDB_ATOM_ITERM* iterm = block.logical->get_input_term_by_type(port, bus);
            // A port bit may have no terminal, or a terminal that has no inverter in this mode.
            // Both are passed over, and no bit of the vector is touched for them.
            const int prog_inv_index = iterm ? m_tables.get_data_leim_index(*iterm, block.mode) : VRL_DSP_NO_PIN;
            if (prog_inv_index != VRL_DSP_NO_PIN) {
                const bool is_inverted = vrl_dsp_is_port_inverted(block.logical, iterm, port);
                VRL_ASSERT(!dsp_proginv_set[prog_inv_index]);
                dsp_proginv.set(prog_inv_index, is_inverted);
                dsp_proginv_set.set(prog_inv_index, is_inverted);
            }
        }
    }
    // Because of the complement, a 1 in the attribute means a pin that is not inverted, and an
    // untouched pin ends up as 0.
    set_complement(block, DS_DSP_DATA_PROGINV, dsp_proginv);
}

void TRANSLATOR::translate_lsim_port_inverter_parameters(const BLOCK& block) {
    using ROWS = std::span<const TABLES::CONTROL_INVERTER>;
    for (const ROWS rows : {m_tables.own_control_inverters, ROWS(SHARED_CONTROL_INVERTERS)}) {
        for (const auto& [usual_port, bus, when_absent, attribute] : rows) {
            // The row's attribute belongs to the pin, but the port that uses the pin depends on
            // the mode. The terminal and its inversion must both be looked up under the translated
            // port: in the 18X18_DOUBLE_ALT mode, a row for DB_IPORT_SUBTRACT reads
            // DB_IPORT_SUBTRACT_ALT.
            const DB_INPUT_PORT_TYPE port = block.mode.get_control_port(usual_port);
            if (const CDB_ATOM_ITERM* iterm = block.logical->get_input_term_by_type(port, bus)) {
                set_and_record(block, attribute, vrl_dsp_is_port_inverted(block.logical, iterm, port));
            } else if (when_absent != TABLES::LEAVE_UNSET) {
                // Among the shared rows, a missing clear, load, accumulate or negate input is
                // inverted and a missing enable is not. A missing clock has nothing written or
                // recorded for it.
                set_and_record(block, attribute, when_absent == TABLES::INVERT);
            }
        }
    }
}

// One setting serves the pre-adders of both multipliers.
void TRANSLATOR::translate_preadder_parameters(const BLOCK& block) {
    const auto is_from_preadder = [&](CGA_ENUM_DATA_ENUM source) {
        return read_source(block.logical, source) == CDB_MAC_OP_SRC_PREADDER;
    };
    const bool ax = is_from_preadder(CGA_MAC_AX_SOURCE);
    const bool ay = is_from_preadder(CGA_MAC_AY_SOURCE);
    const bool bx = is_from_preadder(CGA_MAC_BX_SOURCE);
    const bool by = is_from_preadder(CGA_MAC_BY_SOURCE);
    const bool preadder_subtract_a = read_bool(block.logical, CGA_MAC_PREADDER_SUBTRACT_A);
    const bool preadder_subtract_b = read_bool(block.logical, CGA_MAC_PREADDER_SUBTRACT_B);

    const bool is_preadder_used = block.mode.is_preadder_mode;
    // The test goes one way only, since the 25x25 mode is a pre-adder mode even when no operand
    // names the pre-adder as its source.
    if (ax || ay || bx || by) {
        VRL_ASSERT(is_preadder_used);
    }
    // Only A's flag goes into the setting, so B's must equal it whenever B uses a pre-adder.
    // Otherwise B's flag is ignored.
    if (bx || by) {
        VRL_ASSERT(preadder_subtract_b == preadder_subtract_a);
    }
    const DS_DSP_PREADDER_ENUM operation = preadder_subtract_a ? DS_DSP_PREADDER_SUBTRACT : DS_DSP_PREADDER_ADD;
    set_and_record(block, DS_DSP_PREADDER, is_preadder_used ? operation : DS_DSP_PREADDER_OFF);
}

void TRANSLATOR::translate_systolic_register_parameter(const BLOCK& block) {
    set_and_record(block, DS_DSP_SYSTOLIC, block.mode.basic_mode == CDB_MAC_MODE_18X18_SYSTOLIC);
}

// A set that nothing uses is written as 0, just like a bypassed one; only KZ_DSP_USE_REG gives 1.
void TRANSLATOR::translate_register_bypass_parameters(const BLOCK& block, const REGISTERS& registers) {
    for (const auto& [bypass, attribute] : m_tables.bypasses) {
        set(block, attribute, registers.get_bypass_value(bypass) == KZ_DSP_USE_REG);
    }
}

// A bank that needs no clock is parked on one that no other bank uses, where there is such a one.
void TRANSLATOR::translate_register_clk_select_parameters(const BLOCK& block, const REGISTERS& registers) {
    const int unused_index = find_unused_clk_index(registers);
    // With banks on CLK_0 and CLK_1, the idle ones are parked on input 2. When all three inputs
    // are taken, they share input 0 with a bank that is clocked.
    const int parking_index = unused_index == NO_CLK_INDEX ? 0 : unused_index;
    for (const auto& [bank, attribute] : m_tables.clk_selects) {
        const CDB_MAC_CLK_ENUM clock = registers.get_bank_clocks()[bank];
        const int index = get_clk_index(clock);
        // This write does not go through set(), so that a failure can be explained with the bank's
        // clock before the run stops. The index is written, not the enum value.
        if (!m_cga_interface->set_enum_data(block.physical, attribute, index == NO_CLK_INDEX ? parking_index : index)) {
            explain_failed_clk_select(clock);
            VRL_FAIL(FAILED_ACCESS);
        }
        record(block, attribute);
    }
}

// Clocks and clears take their mux setting from the routing of the logical atom; the enables, in
// the next step, have a fixed one.
void TRANSLATOR::translate_clkmux_parameters(const BLOCK& block) {
    const VRL_DSP_ROUTING_INFO routing(block.logical);
    for (const auto& [port, bus, attribute] : CLK_MUXES) {
        set_and_record(block, attribute, routing.is_routed(port, bus));
    }
}

// An enable always comes through its LEIM.
void TRANSLATOR::translate_clkena_mux_parameters(const BLOCK& block) {
    for (const CGA_ENUM_DATA_ENUM attribute : {DS_DSP_ENA0_MUX, DS_DSP_ENA1_MUX, DS_DSP_ENA2_MUX}) {
        set_and_record(block, attribute, 0);
    }
}

void TRANSLATOR::translate_accumulator_parameters(const BLOCK& block) {
    const unsigned load_const_value = read_uint(block.logical, CGA_MAC_LOAD_CONST_VALUE);
    // The check comes before the conversion, so a value out of range stops the run and does not
    // reach the bit vector. Both attributes then get the same complemented bits, with 0 stored as
    // all ones.
    VRL_CHECK(load_const_value <= GREATEST_LOAD_CONST_VALUE, "load_const_value <= 63");
    const auto bits = NUV_BOOL_VECTOR::from_number(LOAD_CONST_BITS, load_const_value);
    set_complement(block, DS_DSP_LOAD_CONST0, bits);
    set_complement(block, DS_DSP_LOAD_CONST1, bits);
}

// The logical attribute is on the atom that takes the chain, the physical one on the block that drives it.
void TRANSLATOR::translate_chaining_parameters(const BLOCK& block) {
    // Stays false when the chain output is unconnected, and also in the 25x25 mode, even if the
    // output is connected there.
    bool drives_chainadder = false;
    const CDB_ATOM_OTERM* oterm = block.logical->get_output_term_by_type(DB_OPORT_ADDER_CHAIN_OUT, 0);
    if (block.mode.basic_mode != CDB_MAC_MODE_25X25_TRIPLE && cdb_is_connected(oterm)) {
        // Only the first destination of bit 0 is followed, so a second one would go unseen. The
        // destination must be a MAC because the attribute read from it is a MAC's.
        VRL_ASSERT(oterm->get_number_of_fanout() == 1);
        const CDB_ATOM_NODE* dest_mac = oterm->get_first_fanout()->get_my_node();
        VRL_ASSERT(dest_mac->is_mac());
        drives_chainadder = read_bool(dest_mac, CGA_MAC_USE_CHAINADDER);
    }
    do_chainadder_legality_check(block);
    set_and_record(block, DS_DSP_DRIVE_CHAINADDER, drives_chainadder);
}

// This looks at the chain coming into the block, whereas the caller has just looked at the one
// going out. A block that takes no chain has nothing to check.
void TRANSLATOR::do_chainadder_legality_check(const BLOCK& block) {
    if (!read_bool(block.logical, CGA_MAC_USE_CHAINADDER)) {
        return;
    }
    VRL_CHECK(std::ranges::count(VRL_DSP_CHAINADDER_MODES, block.mode.basic_mode) > 0,
              "invalid DSP mode for \"use_chainadder = true\"");

    const CDB_ATOM_NODE* driving_mac = nullptr;
    for (int bus = 0; bus < CDB_MAC_CHAIN_WIDTH; ++bus) {
        const CDB_ATOM_ITERM* iterm = block.logical->get_input_term_by_type(DB_IPORT_ADDER_CHAIN_IN, bus);
        VRL_CHECK(iterm, "iterm != NULL");
        // The connection has to be established before the source is asked for its atom, and a bit
        // tied to vcc or ground has no MAC behind it.
        VRL_CHECK(iterm->is_connected(), "::cdb_is_connected(iterm)");
        VRL_ASSERT(!iterm->is_vcc_or_gnd());
        const CDB_ATOM_NODE* tmp_atom = iterm->get_source()->get_my_node();
        VRL_ASSERT(tmp_atom->is_mac());
        // Bit 0 names the driver and each later bit is held against it, so a chain put together
        // from two MACs stops the run.
        driving_mac = driving_mac ? driving_mac : tmp_atom;
        VRL_ASSERT(driving_mac == tmp_atom);
    }
}

void TRANSLATOR::translate_cascade_delay_parameters(const BLOCK& block) {
    const auto copy = [&](CGA_BOOL_DATA_ENUM from, CGA_ENUM_DATA_ENUM to) {
        set_and_record(block, to, read_bool(block.logical, from, FAILED_ACCESS));
    };
    // As with the signs, side 0 belongs to A in the 27x27 style and to B otherwise. In that style
    // both y sides therefore get the same flag, in keeping with a wide scan input that is spread
    // over both y buses.
    copy(is_27X27_style(block.mode.basic_mode) ? CGA_MAC_AY_USE_SCAN_IN : CGA_MAC_BY_USE_SCAN_IN,
         DS_DSP_Y0_USE_SCAN_IN);
    copy(CGA_MAC_AY_USE_SCAN_IN, DS_DSP_Y1_USE_SCAN_IN);
    copy(CGA_MAC_CASCADE_DELAY_A, DS_DSP_CASCADE_DELAY_A);
    copy(CGA_MAC_CASCADE_DELAY_B, DS_DSP_CASCADE_DELAY_B);
}

// A failed read stops the run with the given text, so a caller does not mistake the initial false
// for the atom's own value.
bool TRANSLATOR::read_bool(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id, const char* failure) {
    bool value = false;
    VRL_CHECK(m_cga_interface->get_bool_data(atom, id, &value), failure);
    return value;
}

CDB_MAC_OP_SRC_ENUM TRANSLATOR::read_source(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id) {
    NUV_ENUM_TYPE<CDB_MAC_OP_SRC_ENUM> source;
    VRL_CHECK(m_cga_interface->get_enum_data(atom, id, &source), ILLEGAL_STATE);
    return source.get_value();
}

int TRANSLATOR::read_int(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id) {
    int value = 0;
    VRL_CHECK(m_cga_interface->get_int_data(atom, id, &value), ILLEGAL_STATE);
    return value;
}

unsigned TRANSLATOR::read_uint(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id) {
    unsigned value = 0;
    VRL_CHECK(m_cga_interface->get_uint_data(atom, id, &value), ILLEGAL_STATE);
    return value;
}

// Writes without recording, so an attribute set through this alone, such as a sign or a register
// bypass, is not entered in the caller's table.
void TRANSLATOR::set(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute, int value) {
    VRL_CHECK(m_cga_interface->set_enum_data(block.physical, attribute, value), FAILED_ACCESS);
}

// Callers pass the bits in their true sense; inverting them beforehand would cancel the complement
// made here. These attributes are not recorded either.
void TRANSLATOR::set_complement(const BLOCK& block, CGA_BITVEC_DATA_ENUM attribute, const NUV_BOOL_VECTOR& bits) {
    VRL_CHECK(m_cga_interface->set_bitvec_data(block.physical, attribute, ~bits), FAILED_ACCESS);
}

// Without a table from the caller there is nothing to note, and the attribute's value is
// unaffected.
void TRANSLATOR::record(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute) {
    if (m_set_by_vrl_table) {
        vrl_mark_attribute_set_by_vrl(block.physical, m_set_by_vrl_table, attribute);
    }
}

void TRANSLATOR::set_and_record(const BLOCK& block, CGA_ENUM_DATA_ENUM attribute, int value) {
    set(block, attribute, value);
    // Recording comes second, because a failed write stops the run and must not leave a mark for
    // an attribute that was not set.
    record(block, attribute);
}
