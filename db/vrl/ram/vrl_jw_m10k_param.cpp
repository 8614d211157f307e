/*
 * Turns the logical RAM atoms of one block configuration into a single physical M10K atom. The
 * conversion marks the attributes in the table below undecided, runs each logical atom through the
 * mode, output, input, multiplexer and content steps, and fills in defaults last. Those steps
 * share state only through the physical atom and the stored configuration: a setting goes in
 * through the check-and-set helper, so a second RAM that wants another value for the same
 * attribute trips an assertion. Ports are addressed by logical port when reading the RAM and by
 * physical port when writing the block.
 */
#include "db/vrl/ram/vrl_jw_m10k_param.h"

#include <algorithm>

#include "h/vrl_bcm_sys.h"
#include "h/vrl_switch_sys.h"
#include "platform/netlist/cdb_atom_factory.h"
#include "platform/runtime/cfg.h"

namespace {

// Fills whatever no RAM has decided, and is also the one value ever asked for CGA_M10K_RESERVED.
constexpr int DEFAULT_SETTING = 0;
// Used where the default would share a wire with the partner select. The default 0 clashes with a
// partner at 1 or 4, while 1 clashes with 0 or 3, so no partner setting can rule out both.
constexpr int ALTERNATE_SELECT_SETTING = 1;
// The limit itself is still narrow: 20 is narrow, 21 is wide.
constexpr unsigned WIDEST_NARROW_PORT = 20;

// These numbers are written unchanged into CGA_M10K_WRITE_MODE, so their values must not be
// reordered.
enum WRITE_MODE_SETTING { READ_BEFORE_WRITE = 0, WRITE_THROUGH = 1, DONT_CARE = 2 };

// clang-format off
constexpr CGA_ENUM_DATA_ENUM ATTRIBUTES[] = {
    CGA_M10K_RAM_MODE, CGA_M10K_PACKED, CGA_M10K_BIST, CGA_M10K_RESERVED,
    CGA_M10K_FLOW_THROUGH.a,        CGA_M10K_FLOW_THROUGH.b,
    CGA_M10K_WRITE_MODE.a,          CGA_M10K_WRITE_MODE.b,
    CGA_M10K_DATA_WIDTH.a,          CGA_M10K_DATA_WIDTH.b,
    CGA_M10K_OUTPUT_REGISTER.a,     CGA_M10K_OUTPUT_REGISTER.b,
    CGA_M10K_OUTPUT_CLEAR.a,        CGA_M10K_OUTPUT_CLEAR.b,
    CGA_M10K_ADDRESS_CLEAR.a,       CGA_M10K_ADDRESS_CLEAR.b,
    CGA_M10K_CLEAR_SELECT.a,        CGA_M10K_CLEAR_SELECT.b,
    CGA_M10K_RE_SELECT.a,           CGA_M10K_RE_SELECT.b,
    CGA_M10K_WE_SELECT.a,           CGA_M10K_WE_SELECT.b,
    CGA_M10K_CE0_SELECT.a,          CGA_M10K_CE0_SELECT.b,
    CGA_M10K_CE1_SELECT.a,          CGA_M10K_CE1_SELECT.b,
    CGA_M10K_CLK_SELECT.a,          CGA_M10K_CLK_SELECT.b,
    CGA_M10K_OUTPUT_CLOCK_ENABLE.a, CGA_M10K_OUTPUT_CLOCK_ENABLE.b,
    CGA_M10K_INPUT_CLOCK_ENABLE.a,  CGA_M10K_INPUT_CLOCK_ENABLE.b,
    CGA_M10K_CORE_CLOCK_ENABLE.a,   CGA_M10K_CORE_CLOCK_ENABLE.b,
    CGA_M10K_ADDRESS_CLEAR_SIDE.a,  CGA_M10K_ADDRESS_CLEAR_SIDE.b,
    CGA_M10K_OUTPUT_CLEAR_SIDE.a,   CGA_M10K_OUTPUT_CLEAR_SIDE.b,
    CGA_M10K_OUTPUT_CLOCK_SIDE.a,   CGA_M10K_OUTPUT_CLOCK_SIDE.b,
    CGA_M10K_DATA_IN_CLOCK_SIDE.a,  CGA_M10K_DATA_IN_CLOCK_SIDE.b,
    CGA_M10K_INPUT_CLOCK_SIDE.a,    CGA_M10K_INPUT_CLOCK_SIDE.b,
    CGA_M10K_CORE_CLOCK_SIDE.a,     CGA_M10K_CORE_CLOCK_SIDE.b,
};
// clang-format on

// By the setting of a read- or write-enable select: the settings of the other side's that take the same wire.
constexpr std::pair<int, int> CONFLICTING_SETTINGS[] = {{1, 4}, {0, 3}, {2, 5}};

// Guards the two public lookups, which would otherwise answer for an attribute of some other
// block. An attribute added to the M10K must be entered in the table, or it is rejected here and
// gets neither the undecided mark nor a default.
void check_is_m10k_attribute(CGA_ENUM_DATA_ENUM attribute) {
    VRL_CHECK(std::ranges::find(ATTRIBUTES, attribute) != std::end(ATTRIBUTES), "Invalid attribute setting for M10K");
}

// Of a read- or write-enable select: the same select of the other side.
std::optional<CGA_ENUM_DATA_ENUM> find_partner(CGA_ENUM_DATA_ENUM attribute) {
    for (const CDB_RAM_ENUM_PAIR& select : {CGA_M10K_RE_SELECT, CGA_M10K_WE_SELECT}) {
        if (attribute == select.a || attribute == select.b) {
            return attribute == select.a ? select.b : select.a;
        }
    }
    // Having no partner is an ordinary answer: it sends the attribute down the plain default path,
    // and makes the conflict check refuse it.
    return std::nullopt;
}

// Only the single-port and true dual-port modes need a switch of their own; other modes pass. The
// switch for all modes waives both checks.
void check_read_before_write_is_allowed(CDB_RAM_FLAG_ENUM ram_mode) {
    if (cfg_is_on(VRL_SWITCH_ALL_READ_BEFORE_WRITE, false)) {
        return;
    }
    VRL_CHECK(ram_mode != CDB_RAM_SINGLE_PORT || cfg_is_on(VRL_SWITCH_SP_READ_BEFORE_WRITE, false),
              "JW read before write mode in single port configuration is detected");
    VRL_CHECK(ram_mode != CDB_RAM_TRUE_DUAL_PORT || cfg_is_on(VRL_SWITCH_TDP_READ_BEFORE_WRITE, false),
              "JW read before write mode in true dual port configuration is detected");
}

// An unrecognised write mode gives none, and the caller decides whether that is acceptable, which
// it is for a ROM only.
std::optional<int> find_write_mode_setting(const VRL_RAM& ram, CDB_RAM_PORT_ENUM port) {
    switch (CUT_RAM_UTIL::get_write_mode(ram.atom, port)) {
        case CDB_RAM_WRITE_THROUGH: return WRITE_THROUGH;
        case CDB_RAM_WRITE_DONT_CARE: return DONT_CARE;
        // The check runs before the setting is handed out, so a disallowed mode never reaches the
        // physical atom.
        case CDB_RAM_READ_BEFORE_WRITE: check_read_before_write_is_allowed(ram.mode); return READ_BEFORE_WRITE;
        default: return std::nullopt;
    }
}

}  // namespace

// Static, so it is shared by all translators: constructing another one reads the switch again and
// replaces the value for those that already exist.
bool VRL_JW_M10K_PARAM_TRANSLATOR::m_invert_eram = true;

VRL_JW_M10K_PARAM_TRANSLATOR::VRL_JW_M10K_PARAM_TRANSLATOR() {
    m_invert_eram = cfg_is_on(VRL_SWITCH_INVERT_M10K_CONTENT, true);
}

// The caller owns the returned atom. The configuration is kept as a plain pointer, because the
// multiplexer step looks up port lines in it, so it must stay alive until this returns; reset()
// only forgets it.
std::unique_ptr<CDB_ATOM_NODE> VRL_JW_M10K_PARAM_TRANSLATOR::convert_config_to_physical_atom(
    VRL_CONFIG_JW_M10K* m10k_config) {
    m_m10k_config = m10k_config;
    VRL_ATOM_CONTENT content;
    m10k_config->fill_atom_content(&content);

    std::unique_ptr<CDB_ATOM_NODE> bcm_m10k = CDB_ATOM_FACTORY::create_node(CDB_ATOM_JW_M10K);
    VRL_ASSERT(bcm_m10k);
    CDB_ATOM_NODE* physical = bcm_m10k.get();
    // Must come before the first translation, since find_setting tells a free attribute from a
    // decided one by this mark.
    initialize_invalid_attribute_settings(physical);
    initialize_eram_bitvec(physical);

    for (const CDB_ATOM_NODE* logical_atom : content.m_atoms) {
        VRL_ASSERT(logical_atom);
        // The M10K's own notion of wide is handed over as a function, so the common RAM class can
        // apply it.
        const VRL_RAM ram(logical_atom, is_wide_width);
        translate_mode_parameters(ram, physical);
        translate_output_parameters(ram, physical);
        translate_input_parameters(ram, physical);
        translate_sec_mux_parameters(ram, physical);
        translate_eram_bitvec(ram, physical);
    }
    // Has to wait until the last RAM is done. A default written earlier would count as a decision,
    // and a later RAM with a different setting would fail the assertion.
    assign_default_attribute_settings(physical);
    return bcm_m10k;
}

int VRL_JW_M10K_PARAM_TRANSLATOR::get_invalid_setting_for_bcm_attribute(CGA_ENUM_DATA_ENUM attribute) {
    check_is_m10k_attribute(attribute);
    return CGA_ENUM_UNDECIDED;
}

int VRL_JW_M10K_PARAM_TRANSLATOR::get_default_setting_for_bcm_attribute(CGA_ENUM_DATA_ENUM attribute) {
    check_is_m10k_attribute(attribute);
    return DEFAULT_SETTING;
}

void VRL_JW_M10K_PARAM_TRANSLATOR::initialize_invalid_attribute_settings(CDB_ATOM_NODE* physical) {
    for (const CGA_ENUM_DATA_ENUM attribute : ATTRIBUTES) {
        write_bcm_attribute(physical, attribute, CGA_ENUM_UNDECIDED);
    }
}

void VRL_JW_M10K_PARAM_TRANSLATOR::assign_default_attribute_settings(CDB_ATOM_NODE* physical) {
    for (const CGA_ENUM_DATA_ENUM attribute : ATTRIBUTES) {
        // The read- and write-enable selects go in table order, side A first. With both undecided,
        // A takes 0 and B then sees a partner at 0, which does not clash, so B takes 0 too.
        if (const std::optional<CGA_ENUM_DATA_ENUM> partner = find_partner(attribute)) {
            check_for_invalid_or_taken_and_set_bcm_attribute(physical, attribute, *partner, DEFAULT_SETTING,
                                                             ALTERNATE_SELECT_SETTING);
        } else {
            // With the check off, a setting already made by a RAM is kept even if it differs from
            // the default.
            check_and_set_bcm_attribute(physical, attribute, DEFAULT_SETTING, false);
        }
    }
}

// None while the attribute is undecided.
std::optional<int> VRL_JW_M10K_PARAM_TRANSLATOR::find_setting(const CDB_ATOM_NODE* physical,
                                                              CGA_ENUM_DATA_ENUM attribute) {
    const NUV_ENUM_BASE invalid(get_invalid_setting_for_bcm_attribute(attribute));
    // Starting from the undecided value means that a read which leaves it untouched also counts as
    // undecided.
    NUV_ENUM_BASE setting = invalid;
    get_cga_interface().get_enum_data(physical, attribute, &setting);
    return setting == invalid ? std::nullopt : std::optional(setting.get_int_value());
}

// Writes only to an undecided attribute and never overwrites. Two packed RAMs asking for 1 and 1
// are fine; 1 and then 0 trips the assertion, unless the check is off.
void VRL_JW_M10K_PARAM_TRANSLATOR::check_and_set_bcm_attribute(CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute,
                                                               int setting, bool check) {
    const std::optional<int> orig_setting = find_setting(physical, attribute);
    if (!orig_setting) {
        write_bcm_attribute(physical, attribute, setting);
    } else if (check) {
        VRL_ASSERT(orig_setting == setting);
    }
}

// An unused select must not rest on the wire that its partner has taken.
void VRL_JW_M10K_PARAM_TRANSLATOR::check_for_invalid_or_taken_and_set_bcm_attribute(CDB_ATOM_NODE* physical,
                                                                                    CGA_ENUM_DATA_ENUM attribute,
                                                                                    CGA_ENUM_DATA_ENUM partner,
                                                                                    int default_setting,
                                                                                    int alternate_setting) {
    VRL_ASSERT(default_setting != alternate_setting);
    // A select that some RAM has decided is left alone, even if it shares a wire with its partner.
    if (find_setting(physical, attribute)) {
        return;
    }
    const std::optional<int> other = find_setting(physical, partner);
    // An undecided partner holds no wire. For example, with the partner at 4, setting 0 looks up
    // {1, 4}, finds a clash and the alternate 1 is written; with the partner at 3 the default 0
    // stays.
    const bool is_taken = other && lines_have_conflict(attribute, default_setting, NUV_ENUM_BASE(*other));
    write_bcm_attribute(physical, attribute, is_taken ? alternate_setting : default_setting);
}

bool VRL_JW_M10K_PARAM_TRANSLATOR::lines_have_conflict(CGA_ENUM_DATA_ENUM attribute, int setting, NUV_ENUM_BASE other) {
    // The table covers settings 0 to 2 only, so the range check must come before the lookup. A
    // setting of 3 or more is refused here rather than reported as free.
    VRL_CHECK(find_partner(attribute) && setting >= 0 && setting < std::ssize(CONFLICTING_SETTINGS),
              "Invalid settings being checked.");
    const auto [first, second] = CONFLICTING_SETTINGS[setting];
    return other.get_int_value() == first || other.get_int_value() == second;
}

bool VRL_JW_M10K_PARAM_TRANSLATOR::is_wide_width(unsigned width) {
    return width > WIDEST_NARROW_PORT;
}

// CDB_RAM_PORT_NONE for a port that the RAM does not use.
CDB_RAM_PORT_ENUM VRL_JW_M10K_PARAM_TRANSLATOR::logical_to_physical_ram_port_map(const VRL_RAM& ram,
                                                                                 CDB_RAM_PORT_ENUM logical_port) {
    // Only a real port may be asked for; the result can be CDB_RAM_PORT_NONE, which callers must
    // test before using it as an index.
    VRL_ASSERT(logical_port == CDB_RAM_PORT_A || logical_port == CDB_RAM_PORT_B);
    const CDB_RAM_FLAG_ENUM ram_mode = ram.mode;
    // A RAM with two ports fills both sides of the block, so the logical and physical ports
    // coincide.
    if (ram_mode == CDB_RAM_SIMPLE_DUAL_PORT || ram_mode == CDB_RAM_TRUE_DUAL_PORT) {
        return logical_port;
    }
    VRL_ASSERT(ram_mode == CDB_RAM_SINGLE_PORT || ram_mode == CDB_RAM_READ_ONLY);
    // A single-port RAM or ROM has nothing on port B, except that a wide ROM spreads its word over
    // both ports.
    if (logical_port == CDB_RAM_PORT_B && !ram.is_wide_rom()) {
        return CDB_RAM_PORT_NONE;
    }
    // A packed RAM shares the block, so its one port may sit on either side as the atom says.
    // Logical port A can thus land on physical port B.
    return ram.has(CDB_RAM_PACKED) ? CUT_RAM_UTIL::get_physical_port(ram.atom) : logical_port;
}

void VRL_JW_M10K_PARAM_TRANSLATOR::translate_mode_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    // Only in simple dual-port mode does the block read a wide word.
    check_and_set_bcm_attribute(physical, CGA_M10K_RAM_MODE,
                                ram.is_wide_rom() ? VRL_RAM_ONE_WAY_PORTS : ram.get_mode_setting());
    // The flag is stored as 0 or 1, so all RAMs on one block must agree on being packed.
    check_and_set_bcm_attribute(physical, CGA_M10K_PACKED, ram.has(CDB_RAM_PACKED));

    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = logical_to_physical_ram_port_map(ram, port);
        if (physical_port == CDB_RAM_PORT_NONE) {
            continue;
        }
        // A wide RAM has flow-through forced off, whatever the atom asks for.
        check_and_set_bcm_attribute(physical, CGA_M10K_FLOW_THROUGH[physical_port],
                                    CUT_RAM_UTIL::get_same_port_flow_thru(ram.atom, port) && !ram.is_wide);
        if (const std::optional<int> write_mode = find_write_mode_setting(ram, port)) {
            check_and_set_bcm_attribute(physical, CGA_M10K_WRITE_MODE[physical_port], *write_mode);
        } else {
            // A RAM that can be written must name its write mode. For a ROM the attribute stays
            // undecided and is settled later by the other RAM or by the default.
            VRL_CHECK(ram.is_rom(), vrl_unknown_ram_setting_text(physical_port, "Write Mode"));
        }
    }

    check_and_set_bcm_attribute(physical, CGA_M10K_BIST, CUT_RAM_UTIL::get_bist_ena(ram.atom) == CDB_RAM_FEATURE_ON);
    check_and_set_bcm_attribute(physical, CGA_M10K_RESERVED, DEFAULT_SETTING);
}

void VRL_JW_M10K_PARAM_TRANSLATOR::translate_output_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = logical_to_physical_ram_port_map(ram, port);
        if (physical_port == CDB_RAM_PORT_NONE) {
            continue;
        }
        const std::optional<int> width_code = vrl_get_ram_width_code(CUT_RAM_UTIL::get_data_width(ram.atom, port));
        // A width without a code stops here, before the empty optional would be read.
        VRL_CHECK(width_code, vrl_unknown_ram_setting_text(physical_port, "Data Width"));
        check_and_set_bcm_attribute(physical, CGA_M10K_DATA_WIDTH[physical_port], *width_code);

        // The registers that deliver a port's data may be those of another port, so the register
        // and clear settings come from the reading port but are stored under the physical port
        // being configured.
        const CDB_RAM_PORT_ENUM reading_port = ram.get_reading_port(port);
        const bool is_registered = ram.is_registered(reading_port);
        const DB_INPUT_PORT_TYPE clear = ram.get_clear(DB_RAM_DATA_OUT[reading_port]);
        check_and_set_bcm_attribute(physical, CGA_M10K_OUTPUT_REGISTER[physical_port], is_registered);
        check_and_set_bcm_attribute(physical, CGA_M10K_OUTPUT_CLEAR[physical_port],
                                    vrl_get_ram_output_clear_setting(clear, is_registered));
    }
}

void VRL_JW_M10K_PARAM_TRANSLATOR::translate_input_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = logical_to_physical_ram_port_map(ram, port);
        if (physical_port != CDB_RAM_PORT_NONE) {
            // Both halves of a wide ROM are addressed through port A, so B's half takes its clear
            // from there too. Only the presence of a clear is recorded here; the side it comes
            // from is chosen by translate_sec_mux_s1_clr_parameters.
            const DB_INPUT_PORT_TYPE clear = ram.get_clear(DB_RAM_ADDRESS[ram.is_wide_rom() ? CDB_RAM_PORT_A : port]);
            check_and_set_bcm_attribute(physical, CGA_M10K_ADDRESS_CLEAR[physical_port], clear != VRL_RAM_NO_CONTROL);
        }
    }
}
