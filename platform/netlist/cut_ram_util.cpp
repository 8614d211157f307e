/*
 * Answers questions about a RAM atom from its attributes, and lays out memory content. Reads go
 * through find(), which lets an attribute be absent, or get(), which insists on a value. Clocks
 * and widths that a port does not state are derived from port A, but for port B only if the mode
 * uses it. Ports are told apart by matching a port type against the A and B members of a pair.
 */
#include "platform/netlist/cut_ram_util.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// The limit itself still fits port A: a ROM 20 bits wide leaves port B unused, one of 21 bits uses
// it. A ROM without a width does not use it either, as an empty optional compares less than any
// number.
constexpr unsigned WIDEST_SINGLE_PORT_READ = 20;

// Keeps an absent attribute distinct from a stored 0, which the fallbacks below depend on.
template <typename T>
std::optional<T> find(const CDB_ATOM_NODE* atom, CGA_KEY key) {
    const std::optional<int64_t> value = atom->find_number(key);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

// For an attribute that has a default.
template <typename T>
T get(const CDB_ATOM_NODE* atom, CGA_KEY key) {
    const std::optional<T> value = find<T>(atom, key);
    // The dereference below relies on this check, so an attribute that may be absent has to be
    // read with find() instead.
    PLATFORM_CHECK(value, "The atom is not a RAM");
    return *value;
}

// A wide ROM reads half of each word through port B.
bool uses_port_b(const CDB_ATOM_NODE* atom) {
    switch (CUT_RAM_UTIL::get_ram_mode(atom)) {
        case CDB_RAM_SIMPLE_DUAL_PORT:
        case CDB_RAM_TRUE_DUAL_PORT: return true;
        case CDB_RAM_READ_ONLY: return find<unsigned>(atom, CGA_RAM_DATA_WIDTH.a) > WIDEST_SINGLE_PORT_READ;
        default: return false;
    }
}

// The clock of every register of the port that names none of its own.
DB_INPUT_PORT_TYPE get_port_clock(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    // The port's own clock comes first, then port A's, then DB_CLOCK0.
    if (const auto clock = find<DB_INPUT_PORT_TYPE>(atom, CGA_RAM_CLOCK[port])) {
        return *clock;
    }
    // This must come before the fallback to port A, or an unused port B would seem to be clocked.
    if (port == CDB_RAM_PORT_B && !uses_port_b(atom)) {
        return DB_MAX_INPUT_PORT_TYPE;
    }
    return find<DB_INPUT_PORT_TYPE>(atom, CGA_RAM_CLOCK.a).value_or(DB_CLOCK0);
}

template <typename TYPE>
CDB_RAM_PORT_ENUM find_port(CDB_RAM_PER_PORT<TYPE> types, TYPE type) {
    if (type == types.a) {
        return CDB_RAM_PORT_A;
    }
    return type == types.b ? CDB_RAM_PORT_B : CDB_RAM_PORT_NONE;
}

// A control that only the registers of these port types have.
template <typename TYPE>
DB_INPUT_PORT_TYPE get_control(const CDB_ATOM_NODE* atom, CDB_RAM_ENUM_PAIR attribute, CDB_RAM_PER_PORT<TYPE> types,
                               TYPE type) {
    // Types outside the pair have no such control, and the attribute is not read for them.
    const CDB_RAM_PORT_ENUM port = find_port(types, type);
    return port == CDB_RAM_PORT_NONE ? DB_MAX_INPUT_PORT_TYPE : get<DB_INPUT_PORT_TYPE>(atom, attribute[port]);
}

// clang-format off
constexpr std::pair<CDB_RAM_INPUT_PAIR, CDB_RAM_ENUM_PAIR> INPUT_CLOCKS[] = {
    {DB_RAM_ADDRESS,      CGA_RAM_ADDRESS_CLOCK},
    {DB_RAM_DATA_IN,      CGA_RAM_DATA_IN_CLOCK},
    {DB_RAM_READ_ENABLE,  CGA_RAM_READ_ENABLE_CLOCK},
    {DB_RAM_WRITE_ENABLE, CGA_RAM_WRITE_ENABLE_CLOCK},
};
// clang-format on

}  // namespace

CDB_RAM_FLAG_ENUM CUT_RAM_UTIL::get_ram_mode(const CDB_ATOM_NODE* atom) {
    return find<CDB_RAM_FLAG_ENUM>(atom, CGA_RAM_MODE).value_or(CDB_RAM_INVALID_FLAG);
}

// Content, output register, packing and ECC are properties beside the mode, so several flags can
// hold for one atom. Any other flag is compared with the mode itself.
bool CUT_RAM_UTIL::ram_mode_is(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port, CDB_RAM_FLAG_ENUM flag) {
    switch (flag) {
        case CDB_RAM_HAS_CONTENT: return !get_content(atom).empty();
        case CDB_RAM_OUTPUT_REGISTERED: return get<bool>(atom, CGA_RAM_OUTPUT_REGISTERED[port]);
        case CDB_RAM_PACKED: return get<bool>(atom, CGA_RAM_PACKED);
        case CDB_RAM_ECC: return get<bool>(atom, CGA_RAM_ECC);
        default: return get_ram_mode(atom) == flag;
    }
}

CDB_RAM_PORT_ENUM CUT_RAM_UTIL::get_physical_port(const CDB_ATOM_NODE* atom) {
    return get<CDB_RAM_PORT_ENUM>(atom, CGA_RAM_PHYSICAL_PORT);
}

CDB_RAM_FEATURE_ENUM CUT_RAM_UTIL::get_bist_ena(const CDB_ATOM_NODE* atom) {
    return get<CDB_RAM_FEATURE_ENUM>(atom, CGA_RAM_BIST);
}

CDB_RAM_FEATURE_ENUM CUT_RAM_UTIL::get_ecc_pipeline_stage_enabled(const CDB_ATOM_NODE* atom) {
    return get<CDB_RAM_FEATURE_ENUM>(atom, CGA_RAM_ECC_PIPELINE_STAGE);
}

// A port B in use without a width of its own takes that of port A: a ROM with only an A width of
// 40 gives 40 for port B, but with 10 it gives 0, as port B is then unused.
unsigned CUT_RAM_UTIL::get_data_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    if (const auto width = find<unsigned>(atom, CGA_RAM_DATA_WIDTH[port])) {
        return *width;
    }
    return uses_port_b(atom) ? find<unsigned>(atom, CGA_RAM_DATA_WIDTH.a).value_or(0) : 0;
}

unsigned CUT_RAM_UTIL::get_data_width_mode(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    // Falls back on the port's width, including the width that port B takes from port A.
    return find<unsigned>(atom, CGA_RAM_DATA_WIDTH_MODE[port]).value_or(get_data_width(atom, port));
}

unsigned CUT_RAM_UTIL::get_logical_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    return find<unsigned>(atom, CGA_RAM_LOGICAL_WIDTH[port]).value_or(get_data_width(atom, port));
}

unsigned CUT_RAM_UTIL::get_address_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    return get<unsigned>(atom, CGA_RAM_ADDRESS_WIDTH[port]);
}

bool CUT_RAM_UTIL::get_same_port_flow_thru(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    return get<bool>(atom, CGA_RAM_FLOW_THROUGH[port]);
}

CDB_RAM_WRITE_MODE_ENUM CUT_RAM_UTIL::get_write_mode(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port) {
    return get<CDB_RAM_WRITE_MODE_ENUM>(atom, CGA_RAM_WRITE_MODE[port]);
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type) {
    for (const auto& [types, attribute] : INPUT_CLOCKS) {
        if (const CDB_RAM_PORT_ENUM port = find_port(types, type); port != CDB_RAM_PORT_NONE) {
            // A clock named for this very register wins over that of the port. Types in no row of
            // the table end the loop and have no clock.
            const auto clock = find<DB_INPUT_PORT_TYPE>(atom, attribute[port]);
            return clock ? *clock : get_port_clock(atom, port);
        }
    }
    return DB_MAX_INPUT_PORT_TYPE;
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clock(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type) {
    const CDB_RAM_PORT_ENUM port = find_port(DB_RAM_DATA_OUT, type);
    if (port == CDB_RAM_PORT_NONE) {
        return DB_MAX_INPUT_PORT_TYPE;
    }
    // A named output clock is decisive, whatever the register flag says. The flag is asked only
    // without one, and an output that is not registered then has no clock.
    if (const auto clock = find<DB_INPUT_PORT_TYPE>(atom, CGA_RAM_OUTPUT_CLOCK[port])) {
        return *clock;
    }
    return ram_mode_is(atom, port, CDB_RAM_OUTPUT_REGISTERED) ? get_port_clock(atom, port) : DB_MAX_INPUT_PORT_TYPE;
}

// Only the address types of the two ports have an answer here; data and enable inputs give
// DB_MAX_INPUT_PORT_TYPE.
DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clock_enable(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type) {
    return get_control(atom, CGA_RAM_INPUT_CLOCK_ENABLE, DB_RAM_ADDRESS, type);
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clock_enable(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type) {
    return get_control(atom, CGA_RAM_OUTPUT_CLOCK_ENABLE, DB_RAM_DATA_OUT, type);
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type) {
    return get_control(atom, CGA_RAM_ADDRESS_CLEAR, DB_RAM_ADDRESS, type);
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_clear(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type) {
    return get_control(atom, CGA_RAM_OUTPUT_CLEAR, DB_RAM_DATA_OUT, type);
}

DB_INPUT_PORT_TYPE CUT_RAM_UTIL::get_physical_port_core_clock_enable(const CDB_ATOM_NODE* atom,
                                                                     CDB_RAM_PORT_ENUM port) {
    return get<DB_INPUT_PORT_TYPE>(atom, CGA_RAM_CORE_CLOCK_ENABLE[port]);
}

// Returns a reference to the bits that the atom's lookup points at, not a copy, so it must not
// outlive them.
const NUV_BOOL_VECTOR& CUT_RAM_UTIL::get_content(const CDB_ATOM_NODE* atom) {
    const NUV_BOOL_VECTOR* content = atom->find_bits(CGA_RAM_CONTENT);
    PLATFORM_CHECK(content, "The atom is not a RAM");
    return *content;
}

CDB_RAM_PORT_ENUM CUT_RAM_UTIL::get_content_view(const CDB_ATOM_NODE* atom) {
    return get<CDB_RAM_PORT_ENUM>(atom, CGA_RAM_CONTENT_VIEW);
}

// Both candidates are powers of two, so the larger is a whole number of repeats of the RAM. A row
// that holds 3 words counts as 2. A width beyond the row gives 0 there, and the RAM's own depth
// wins.
unsigned CUT_RAM_UTIL::get_content_depth(unsigned width, unsigned address_width) {
    PLATFORM_ASSERT(width > 0);
    return std::max(1U << address_width, std::bit_floor(M10K_ERAM_ROW_WIDTH / width));
}

// With width 2, address width 1, a depth of 4 and the words {1, 2}, the places hold 1, 2, 1, 2.
// Plane 0 is then 1010 and plane 1 is 0101 in order of place, so bits 0, 2, 5 and 7 are set.
NUV_BOOL_VECTOR CUT_RAM_UTIL::make_content(unsigned width, unsigned address_width, std::span<const uint64_t> words) {
    const unsigned depth = get_content_depth(width, address_width);
    NUV_BOOL_VECTOR content(static_cast<int>(width * depth), false);
    for (unsigned place = 0; place < depth; ++place) {
        const unsigned address = place % (1U << address_width);
        // Missing words read as 0, and words past the address range are never reached.
        const uint64_t word = address < words.size() ? words[address] : 0;
        for (unsigned bit = 0; bit < width; ++bit) {
            // The shift limits the width to the 64 bits of a word.
            content.set(bit * depth + place, (word >> bit & 1) != 0);
        }
    }
    return content;
}
