// The secondary-signal multiplexers of the M10K. On each side of the block, the first stage (s0) picks one line of
// each group and gates the side's clock; the second (s1) gives each register the clock and clear of either side.
#include "db/vrl/ram/vrl_jw_m10k_param.h"

namespace {

// Ties the RAM's input for a kind of signal to the run of block lines that can carry it and to the
// select that picks one. Adding a kind of signal needs only a new table row.
struct LINE_GROUP {
    CDB_RAM_INPUT_PAIR input;                // by logical port
    // The lines of a group must be numbered consecutively from here, because the select setting is
    // the distance from this line.
    CDB_RAM_PER_PORT<M10K_LINE> first_line;  // by side
    // Valid positions run from 0 to size - 1.
    int size;
    CDB_RAM_ENUM_PAIR select;  // by side
    const char* error;
};

// clang-format off
constexpr LINE_GROUP LINE_GROUPS[] = {
    {{DB_CLEAR0, DB_CLEAR1},               {M10K_LINE::A_CLEAR, M10K_LINE::B_CLEAR}, 4, CGA_M10K_CLEAR_SELECT,
     "Invalid clear found"},
    {DB_RAM_READ_ENABLE,                   {M10K_LINE::A_RE,    M10K_LINE::B_RE},    6, CGA_M10K_RE_SELECT,
     "Invalid RE found"},
    {DB_RAM_WRITE_ENABLE,                  {M10K_LINE::A_WE,    M10K_LINE::B_WE},    6, CGA_M10K_WE_SELECT,
     "Invalid WE found"},
    {{DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE1}, {M10K_LINE::A_CE0,   M10K_LINE::B_CE0},   4, CGA_M10K_CE0_SELECT,
     "Invalid CE0 found"},
    {{DB_CLOCK_ENABLE2, DB_CLOCK_ENABLE3}, {M10K_LINE::A_CE1,   M10K_LINE::B_CE1},   4, CGA_M10K_CE1_SELECT,
     "Invalid CE1 found"},
    {{DB_CLOCK0, DB_CLOCK1},               {M10K_LINE::A_CLK,   M10K_LINE::B_CLK},   4, CGA_M10K_CLK_SELECT,
     "Invalid CLK found"},
};
// clang-format on

// By the position of a read-enable line: the position from which the other side reaches the same wire, if it does.
constexpr std::optional<int> SHARED_RE_POSITIONS[] = {1, 0, std::nullopt, 4, 3, std::nullopt};

// The write-enable select of a port that never writes.
constexpr int WRITES_OFF = 3;
// The same for port B beside a single-port RAM, by the position of port A's line, whose wire it must stay off.
constexpr int WRITES_OFF_BESIDE[] = {3, 4, 3, 3, 4, 3};

// Stored as the clock-enable attribute of a side. The numbers are the settings themselves, so 0
// also matches what an undecided gate gets as its default.
enum CLOCK_ENABLE_SETTING { ALWAYS_ENABLED = 0, ENABLED_BY_CE0 = 1, ENABLED_BY_CE1 = 2 };

}  // namespace

// Relies on the order of M10K_LINE: side A's lines come first, from A_CLEAR up to but not
// including B_CLEAR, and side B's follow up to END_OF_LINES. A line added outside these runs would
// belong to no side.
bool VRL_JW_M10K_PARAM_TRANSLATOR::is_m10k_input_on_port_a(M10K_LINE line) {
    return line >= M10K_LINE::A_CLEAR && line < M10K_LINE::B_CLEAR;
}

bool VRL_JW_M10K_PARAM_TRANSLATOR::is_m10k_input_on_port_b(M10K_LINE line) {
    return line >= M10K_LINE::B_CLEAR && line < M10K_LINE::END_OF_LINES;
}

// A line in neither range, such as one for an unconnected input, gives CDB_RAM_PORT_NONE, which
// callers must handle before using the result as a setting.
CDB_RAM_PORT_ENUM VRL_JW_M10K_PARAM_TRANSLATOR::get_side(M10K_LINE line) {
    if (is_m10k_input_on_port_a(line)) {
        return CDB_RAM_PORT_A;
    }
    return is_m10k_input_on_port_b(line) ? CDB_RAM_PORT_B : CDB_RAM_PORT_NONE;
}

// The lines are looked up by logical atom, so a RAM that the configuration does not know stops
// here. The four steps read the same line assignment and meet only in the physical atom, where
// each setting must agree with any made before.
void VRL_JW_M10K_PARAM_TRANSLATOR::translate_sec_mux_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) const {
    const PORT_INFO* port_info = m_m10k_config->get_atom_port_info(ram.atom);
    VRL_CHECK(port_info, "port_info != NULL");
    translate_sec_mux_s0_parameters(ram, *port_info, physical);
    translate_sec_mux_s0_cken_parameters(ram, *port_info, physical);
    translate_sec_mux_s1_clk_parameters(ram, *port_info, physical);
    translate_sec_mux_s1_clr_parameters(ram, *port_info, physical);
}

// Turns the line that each input was routed to into the setting of the select on the side where
// that line enters. The side follows from the line and not from the logical port, so port A's
// signal may set a select of side B.
void VRL_JW_M10K_PARAM_TRANSLATOR::translate_sec_mux_s0_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                                   CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        for (const LINE_GROUP& group : LINE_GROUPS) {
            const M10K_LINE line = lines.get_input_port(group.input[port]);
            // An input without a line leaves its select undecided, free for another RAM or the
            // default. A write enable is the exception: its select may have to hold the writes
            // off.
            if (line == M10K_LINE::NO_LINE) {
                if (group.input == DB_RAM_WRITE_ENABLE) {
                    disable_writes(ram, lines, port, physical);
                }
                continue;
            }
            const CDB_RAM_PORT_ENUM side = get_side(line);
            // The distance from the group's first line is the setting itself: a line two after
            // A_WE gives position 2 on side A.
            const int position = line - group.first_line[side];
            // A line of the right side but the wrong group falls outside the range and stops with
            // the group's own message.
            VRL_CHECK(side != CDB_RAM_PORT_NONE && position >= 0 && position < group.size, group.error);

            // Both halves of a wide ROM read at once. Where the two sides share a wire, side A decides for both.
            const bool serves_both = group.input == DB_RAM_READ_ENABLE && ram.is_wide_rom();
            // Positions 2 and 5 have no counterpart on the other side, so even for a wide ROM such
            // a line sets only the select of its own side.
            const std::optional<int> shared = serves_both ? SHARED_RE_POSITIONS[position] : std::nullopt;
            if (!shared) {
                check_and_set_bcm_attribute(physical, group.select[side], position);
            } else if (side == CDB_RAM_PORT_A) {
                check_and_set_bcm_attribute(physical, group.select.a, position);
                check_and_set_bcm_attribute(physical, group.select.b, *shared);
            }
        }
    }
}

// For a logical port whose write enable has no line.
void VRL_JW_M10K_PARAM_TRANSLATOR::disable_writes(const VRL_RAM& ram, const PORT_INFO& lines, CDB_RAM_PORT_ENUM port,
                                                  CDB_ATOM_NODE* physical) {
    const bool is_packed = ram.has(CDB_RAM_PACKED);
    // A ROM alone on its block turns off both sides, and repeating that for the second port is
    // harmless because the values agree. A packed ROM touches only the side its port occupies, as
    // the other side may belong to a RAM that writes.
    if (ram.is_rom()) {
        for (const CDB_RAM_PORT_ENUM side : CDB_RAM_PORTS) {
            if (!is_packed || side == logical_to_physical_ram_port_map(ram, port)) {
                check_and_set_bcm_attribute(physical, CGA_M10K_WE_SELECT[side], WRITES_OFF);
            }
        }
    } else if (ram.mode == CDB_RAM_SINGLE_PORT && !is_packed && port == CDB_RAM_PORT_B) {
        int setting = WRITES_OFF;
        if (const M10K_LINE line = lines.get_input_port(DB_RAM_WRITE_ENABLE.a); line != M10K_LINE::NO_LINE) {
            const int position = line - M10K_LINE::A_WE;
            VRL_CHECK(position >= 0 && position < std::ssize(WRITES_OFF_BESIDE), "Invalid WE for port A found");
            // With port A's line at position 1, the usual 3 would rest on A's wire, so B takes 4.
            // At position 0 the usual 3 stands.
            setting = WRITES_OFF_BESIDE[position];
        }
        check_and_set_bcm_attribute(physical, CGA_M10K_WE_SELECT.b, setting);
    }
}

void VRL_JW_M10K_PARAM_TRANSLATOR::translate_sec_mux_s0_cken_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                                        CDB_ATOM_NODE* physical) {
    // An enable gates its clock on the side where that enters the block, whichever port the registers belong to.
    for (const CLOCK_ENABLE_GATE& gate : list_clock_enable_gates(ram)) {
        // Checked first, so that the line lookup below is only made for a real clock.
        VRL_CHECK(vrl_is_ram_clock(gate.clock), gate.clock_condition);
        const CDB_RAM_PORT_ENUM side = get_side(lines.get_input_port(gate.clock));
        // A clock with no line on the block has no side to gate, so its enable is not examined at
        // all.
        if (side != CDB_RAM_PORT_NONE) {
            const std::optional<int> setting = find_clock_enable_setting(gate);
            VRL_CHECK(setting, vrl_invalid_ram_control_text("clock enable", side, gate.register_group));
            // Indexed by the clock's side, so groups of both ports can meet on one attribute. If
            // the input registers of A and B are both clocked from side A, one with ce0 and the
            // other without an enable, the settings 1 and 0 disagree and the assertion fires.
            check_and_set_bcm_attribute(physical, gate.attribute[side], *setting);
        }
    }
}

// Goes through the ports in order and lists output, input and core registers for each. Clocks and
// enables are given as the RAM names them, unchecked, since the reader may want them before any
// lines are assigned.
auto VRL_JW_M10K_PARAM_TRANSLATOR::list_clock_enable_gates(const VRL_RAM& ram) -> std::vector<CLOCK_ENABLE_GATE> {
    // This step alone looks at the width of one port rather than of both.
    const auto is_wide = [&](CDB_RAM_PORT_ENUM port) {
        return is_wide_width(CUT_RAM_UTIL::get_data_width(ram.atom, port));
    };
    std::vector<CLOCK_ENABLE_GATE> gates;
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        // The second half of a ROM whose port A is wide reads with the registers of the first.
        const bool is_second_half = port == CDB_RAM_PORT_B && ram.is_rom() && is_wide(CDB_RAM_PORT_A);
        if (is_second_half || logical_to_physical_ram_port_map(ram, port) == CDB_RAM_PORT_NONE) {
            continue;
        }
        // A wide simple dual-port RAM reads through port B on both halves. Both rounds then list
        // B's output registers, and the two entries set the same attribute to the same value.
        const bool reads_wide = ram.mode == CDB_RAM_SIMPLE_DUAL_PORT && is_wide(CDB_RAM_PORT_B);
        const CDB_RAM_PORT_ENUM reading_port = reads_wide ? CDB_RAM_PORT_B : port;
        // An unregistered output has no clock to gate. Its attribute is left to another RAM or to
        // the default.
        if (ram.is_registered(reading_port)) {
            gates.push_back({reading_port, CGA_M10K_OUTPUT_CLOCK_ENABLE, ram.get_clock(DB_RAM_DATA_OUT[reading_port]),
                             ram.get_enable(DB_RAM_DATA_OUT[reading_port]), "OUTCLK",
                             "outclk == DB_CLOCK0 || outclk == DB_CLOCK1"});
        }
        gates.push_back({port, CGA_M10K_INPUT_CLOCK_ENABLE, ram.get_clock(DB_RAM_ADDRESS[port]),
                         ram.get_enable(DB_RAM_ADDRESS[port]), "INCLK", "inclk == DB_CLOCK0 || inclk == DB_CLOCK1"});
        gates.push_back({port, CGA_M10K_CORE_CLOCK_ENABLE, ram.get_core_clock(port), ram.get_core_enable(port),
                         "CORECLK", "coreclk == DB_CLOCK0 || coreclk == DB_CLOCK1"});
    }
    return gates;
}

std::optional<int> VRL_JW_M10K_PARAM_TRANSLATOR::find_clock_enable_setting(const CLOCK_ENABLE_GATE& gate) {
    const DB_INPUT_PORT_TYPE enable = gate.enable;
    // The two inputs are ce0 of logical port A and of port B. Both give the same setting, because
    // the setting names the line of the side and not the input behind it.
    if (enable == DB_CLOCK_ENABLE0 || enable == DB_CLOCK_ENABLE1) {
        return ENABLED_BY_CE0;
    }
    // The output registers cannot use ce1: DB_CLOCK_ENABLE2 gives 2 for the input or core group
    // but none for the output group.
    const bool may_use_ce1 = gate.attribute != CGA_M10K_OUTPUT_CLOCK_ENABLE;
    if (may_use_ce1 && (enable == DB_CLOCK_ENABLE2 || enable == DB_CLOCK_ENABLE3)) {
        return ENABLED_BY_CE1;
    }
    // Having no enable is valid and leaves the clock running; anything else unrecognised gives
    // none, so that the caller can report it.
    return enable == VRL_RAM_NO_CONTROL ? std::optional<int>(ALWAYS_ENABLED) : std::nullopt;
}

// Chooses, for the output, data-in, address and core registers of each physical port, which side's
// clock they take. It works from the same lines as the first stage, so a register follows its
// clock to whichever side that enters on.
void VRL_JW_M10K_PARAM_TRANSLATOR::translate_sec_mux_s1_clk_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                                       CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM reading_port = ram.get_reading_port(port);
        const bool is_registered = ram.is_registered(reading_port);
        const DB_INPUT_PORT_TYPE coreclk = ram.get_core_clock(port);
        DB_INPUT_PORT_TYPE outclk = ram.get_clock(DB_RAM_DATA_OUT[reading_port]);
        // An unregistered output must not name a clock of its own. It borrows the core clock, so
        // the output select points to the same side as the core. This is checked even for a port
        // that has no place on the block.
        if (!is_registered) {
            VRL_ASSERT(outclk != DB_CLOCK0 && outclk != DB_CLOCK1);
            outclk = coreclk;
        }
        const CDB_RAM_PORT_ENUM physical_port = logical_to_physical_ram_port_map(ram, port);
        if (physical_port == CDB_RAM_PORT_NONE) {
            continue;
        }

        // Stores the side of the clock as the setting. A missing clock is accepted only where the
        // caller calls it optional.
        const auto select = [&](CDB_RAM_ENUM_PAIR attribute, DB_INPUT_PORT_TYPE clock, bool is_optional,
                                const char* register_group) {
            if (vrl_is_ram_clock(clock)) {
                const CDB_RAM_PORT_ENUM side = get_side(lines.get_input_port(clock));
                // A RAM clock that is in use must have a line. Without this check
                // CDB_RAM_PORT_NONE would be written as a setting.
                VRL_CHECK(side != CDB_RAM_PORT_NONE, "is_m10k_input_on_port_b(vrl_port)");
                check_and_set_bcm_attribute(physical, attribute[physical_port], side);
                return;
            }
            VRL_CHECK(is_optional, vrl_invalid_ram_control_text("clock", physical_port, register_group));
            // Without a clock the output select is fixed to side A at once, so another RAM has to
            // agree with it. The other selects stay undecided and can still be set by a later RAM.
            if (attribute == CGA_M10K_OUTPUT_CLOCK_SIDE) {
                check_and_set_bcm_attribute(physical, attribute[physical_port], CDB_RAM_PORT_A);
            }
        };
        const bool is_on_a = physical_port == CDB_RAM_PORT_A;
        // On physical port A an output clock may be missing only if the output is unregistered. On
        // physical port B it may also be missing for a single-port RAM.
        const bool is_output_optional =
            is_on_a ? !is_registered : ram.mode == CDB_RAM_SINGLE_PORT || !ram.is_registered(CDB_RAM_PORT_B);
        // Goes by the physical port: a one-port RAM placed on side B may lack these clocks, but
        // one placed on side A may not.
        const bool is_input_optional = !is_on_a && ram.has_one_port();
        // A wide word is written through the inputs of both ports.
        const CDB_RAM_PORT_ENUM writing_port = ram.is_wide && !ram.is_rom() ? CDB_RAM_PORT_A : port;

        select(CGA_M10K_OUTPUT_CLOCK_SIDE, outclk, is_output_optional, "OUTCLK");
        // A ROM has no data to clock in, so this clock may be missing on either side.
        select(CGA_M10K_DATA_IN_CLOCK_SIDE, ram.get_clock(DB_RAM_DATA_IN[writing_port]),
               is_input_optional || ram.is_rom(), "DINCLK");
        select(CGA_M10K_INPUT_CLOCK_SIDE, ram.get_clock(DB_RAM_ADDRESS[port]), is_input_optional, "INCLK");
        select(CGA_M10K_CORE_CLOCK_SIDE, coreclk, is_input_optional, "CORECLK");
    }
}

// Chooses the side whose clear reaches the address and output registers. Whether a register is
// cleared at all is recorded separately, in the input and output steps.
void VRL_JW_M10K_PARAM_TRANSLATOR::translate_sec_mux_s1_clr_parameters(const VRL_RAM& ram, const PORT_INFO& lines,
                                                                       CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = logical_to_physical_ram_port_map(ram, port);
        if (physical_port == CDB_RAM_PORT_NONE) {
            continue;
        }
        const auto select = [&](CDB_RAM_ENUM_PAIR attribute, DB_INPUT_PORT_TYPE clear, bool reaches_side_b,
                                const char* register_group, const char* not_a_clear) {
            // Registers without a clear still get a definite setting, side A. A packed RAM that
            // shares the attribute must agree with it.
            CDB_RAM_PORT_ENUM side = CDB_RAM_PORT_A;
            if (clear != VRL_RAM_NO_CONTROL) {
                VRL_CHECK(clear == DB_CLEAR0 || clear == DB_CLEAR1, not_a_clear);
                side = get_side(lines.get_input_port(clear));
            }
            // A clear without a line has side CDB_RAM_PORT_NONE and fails both tests, so it stops
            // here just like one that enters on a side the registers cannot reach.
            VRL_CHECK(side == CDB_RAM_PORT_A || (side == CDB_RAM_PORT_B && reaches_side_b),
                      vrl_invalid_ram_control_text("clear", physical_port, register_group));
            check_and_set_bcm_attribute(physical, attribute[physical_port], side);
        };
        // The address registers of port A are wired to their own side's clear only.
        select(CGA_M10K_ADDRESS_CLEAR_SIDE, ram.get_clear(DB_RAM_ADDRESS[port]), physical_port == CDB_RAM_PORT_B,
               "ADDCLR", "addclr == DB_CLEAR0 || addclr == DB_CLEAR1");
        // The clear comes from the port that does the reading, as in the output step, so that this
        // side belongs to the same clear as the setting stored there.
        select(CGA_M10K_OUTPUT_CLEAR_SIDE, ram.get_clear(DB_RAM_DATA_OUT[ram.get_reading_port(port)]), true, "OUTCLR",
               "outclr == DB_CLEAR0 || outclr == DB_CLEAR1");
    }
}
