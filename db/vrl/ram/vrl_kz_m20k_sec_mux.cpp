// The secondary-signal multiplexers of the M20K. Each control input has a fixed side of the block: the even-numbered
// clocks, clears and clock enables enter on side A, the odd-numbered on side B.
#include <algorithm>

#include "db/vrl/ram/vrl_kz_m20k_param.h"
#include "platform/netlist/cdb_re_netlist.h"

namespace {

constexpr CDB_RAM_INPUT_PAIR CLEARS{DB_CLEAR0, DB_CLEAR1};

enum GLOBAL_CLEAR_SETTING { GLOBAL_CLEAR = 1, INVERTED_GLOBAL_CLEAR = 3 };
enum CLOCK_ENABLE_SETTING { ALWAYS_ENABLED = 0, BY_SECOND_ENABLE = 1, BY_FIRST_ENABLE = 2 };

struct CLOCK_ENABLE {
    DB_INPUT_PORT_TYPE input;
    CDB_RAM_PORT_ENUM side;
    CLOCK_ENABLE_SETTING setting;
};

// clang-format off
constexpr CLOCK_ENABLE CLOCK_ENABLES[] = {
    {DB_CLOCK_ENABLE0, CDB_RAM_PORT_A, BY_FIRST_ENABLE},
    {DB_CLOCK_ENABLE1, CDB_RAM_PORT_B, BY_FIRST_ENABLE},
    {DB_CLOCK_ENABLE2, CDB_RAM_PORT_A, BY_SECOND_ENABLE},
    {DB_CLOCK_ENABLE3, CDB_RAM_PORT_B, BY_SECOND_ENABLE},
};
// clang-format on

// An output takes the first enable of either side. The inputs and the core take either enable, those of port A from
// their own side only.
bool can_use(const CLOCK_ENABLE& enable, CDB_RAM_PORT_ENUM port, bool is_output) {
    return is_output ? enable.setting == BY_FIRST_ENABLE : port == CDB_RAM_PORT_B || enable.side == CDB_RAM_PORT_A;
}

const CDB_RE_NODE* get_driving_node(const CDB_RE_OBJECT* re_iterm) {
    return re_iterm ? re_iterm->get_driving_node() : nullptr;
}

}  // namespace

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_sec_mux_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    translate_sec_mux_s0_parameters(ram, physical);
    translate_sec_mux_s0_cken_parameters(ram, physical);
    translate_sec_mux_s1_clr_parameters(ram, physical);
    translate_sec_mux_s1_clk_parameters(ram, physical);
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_sec_mux_s0_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM side : CDB_RAM_PORTS) {
        const CDB_ATOM_ITERM* iterm = ram.atom->get_input_term_by_type(CLEARS[side], 0);
        if (is_clr_iterm_connected_to_global_network(iterm)) {
            write_bcm_attribute(physical, CGA_M20K_GLOBAL_CLEAR[side],
                                iterm->is_inverted() ? INVERTED_GLOBAL_CLEAR : GLOBAL_CLEAR);
        }
    }
}

bool VRL_KZ_M20K_PARAM_TRANSLATOR::is_clr_iterm_connected_to_global_network(const CDB_ATOM_ITERM* iterm) {
    if (!cdb_is_driven(iterm) || !iterm->get_my_node()->get_routing_element()) {
        return false;
    }
    const CDB_RE_OBJECT* re_iterm = iterm->get_equivalent_re_iterm();
    VRL_CHECK(re_iterm, "re_iterm != NULL");
    const CDB_RE_NODE* previous_node1 = get_driving_node(re_iterm);
    VRL_CHECK(previous_node1, "previous_node1 != NULL");
    const CDB_RE_NODE* previous_node2 = get_driving_node(previous_node1->get_single_iterm());
    VRL_CHECK(previous_node2, "previous_node2 != NULL");
    const CDB_RE_NODE* previous_node3 = get_driving_node(previous_node2->get_single_iterm());
    VRL_CHECK(previous_node3, "previous_node3 != NULL");

    const CDB_RE_TYPE previous_re_type1 = previous_node1->get_re_type();
    const CDB_RE_TYPE previous_re_type2 = previous_node2->get_re_type();
    const CDB_RE_TYPE previous_re_type3 = previous_node3->get_re_type();
    VRL_ASSERT(previous_re_type1 == CDB_RE_M20K_INPUT);

    // A local clear comes through a control input, either straight to the block or through the selector.
    if (previous_re_type2 == CDB_RE_CONTROL_INPUT && previous_re_type3 == CDB_RE_LEIM_ENUM) {
        return false;
    }
    VRL_ASSERT(previous_re_type2 == CDB_RE_GLOBAL_LOCAL_SEL);
    if (previous_re_type3 == CDB_RE_CONTROL_INPUT) {
        const CDB_RE_NODE* previous_node_final = get_driving_node(previous_node3->get_single_iterm());
        VRL_CHECK(previous_node_final, "previous_node_final != NULL");
        const CDB_RE_TYPE previous_re_type_final = previous_node_final->get_re_type();
        VRL_ASSERT(previous_re_type_final == CDB_RE_LEIM_ENUM);
    }
    return previous_re_type3 == CDB_RE_LAB_CLOCK;
}

// Port B comes second, so an enable that it takes from side A replaces port A's choice.
void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_sec_mux_s0_cken_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const auto gate = [&](CDB_RAM_ENUM_PAIR attribute, DB_INPUT_PORT_TYPE input, const char* register_group) {
            if (input == VRL_RAM_NO_CONTROL) {
                write_bcm_attribute(physical, attribute[port], ALWAYS_ENABLED);
                return;
            }
            const auto* enable = std::ranges::find(CLOCK_ENABLES, input, &CLOCK_ENABLE::input);
            VRL_CHECK(
                enable != std::end(CLOCK_ENABLES) && can_use(*enable, port, attribute == CGA_M20K_OUTPUT_CLOCK_ENABLE),
                vrl_invalid_ram_control_text("clock enable", port, register_group));
            write_bcm_attribute(physical, attribute[enable->side], enable->setting);
        };
        const DB_INPUT_PORT_TYPE output_enable = ram.get_enable(DB_RAM_DATA_OUT[port]);
        const bool is_left_to_port_a =
            output_enable == VRL_RAM_NO_CONTROL && ram.get_enable(DB_RAM_DATA_OUT.a) == DB_CLOCK_ENABLE1;
        if (!is_left_to_port_a) {
            gate(CGA_M20K_OUTPUT_CLOCK_ENABLE, output_enable, "OUTCLK");
        }
        gate(CGA_M20K_INPUT_CLOCK_ENABLE, ram.get_enable(DB_RAM_ADDRESS[port]), "INCLK");
        gate(CGA_M20K_CORE_CLOCK_ENABLE, ram.get_core_enable(port), "CORECLK");
    }
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_sec_mux_s1_clr_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const auto select = [&](CDB_RAM_ENUM_PAIR attribute, DB_INPUT_PORT_TYPE clear, bool reaches_side_b,
                                const char* register_group) {
            if (clear != VRL_RAM_NO_CONTROL) {
                VRL_CHECK(clear == CLEARS.a || (clear == CLEARS.b && reaches_side_b),
                          vrl_invalid_ram_control_text("clear", port, register_group));
                write_bcm_attribute(physical, attribute[port], clear == CLEARS.b);
            }
        };
        select(CGA_M20K_ADDRESS_CLEAR_SELECT, ram.get_clear(DB_RAM_ADDRESS[port]), port == CDB_RAM_PORT_B, "ADDCLR");
        select(CGA_M20K_OUTPUT_CLEAR_SELECT, ram.get_clear(DB_RAM_DATA_OUT[port]), true, "OUTCLR");
    }
}

std::array<VRL_KZ_M20K_PARAM_TRANSLATOR::CLOCK_NEED, 4> VRL_KZ_M20K_PARAM_TRANSLATOR::get_clock_needs(
    const VRL_RAM& ram, CDB_RAM_PORT_ENUM port) {
    DB_INPUT_PORT_TYPE outclk = ram.get_clock(DB_RAM_DATA_OUT[ram.get_reading_port(port)]);
    if (outclk == VRL_RAM_NO_CONTROL) {
        outclk = ram.get_clock(DB_RAM_DATA_OUT[port]);
    }
    const bool is_port_b = port == CDB_RAM_PORT_B;
    const bool is_output_optional = !ram.is_registered(port) || (is_port_b && ram.mode == CDB_RAM_SINGLE_PORT);
    // Port A needs even its data-in clock in a ROM.
    const bool is_input_optional = is_port_b && ram.has_one_port();
    return {{
        {CGA_M20K_OUTPUT_CLOCK_SELECT, outclk, is_output_optional, "OUTCLK"},
        {CGA_M20K_DATA_IN_CLOCK_SELECT, ram.get_clock(DB_RAM_DATA_IN[ram.is_wide ? CDB_RAM_PORT_A : port]),
         is_input_optional, "DINCLK"},
        {CGA_M20K_INPUT_CLOCK_SELECT, ram.get_clock(DB_RAM_ADDRESS[port]), is_input_optional, "INCLK"},
        {CGA_M20K_CORE_CLOCK_SELECT, ram.get_core_clock(port), is_input_optional, "CORECLK"},
    }};
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_sec_mux_s1_clk_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        for (const CLOCK_NEED& need : get_clock_needs(ram, port)) {
            if (vrl_is_ram_clock(need.clock)) {
                write_bcm_attribute(physical, need.select[port], need.clock == DB_CLOCK1);
            } else {
                VRL_CHECK(need.is_optional, vrl_invalid_ram_control_text("clock", port, need.register_group));
            }
        }
    }
}
