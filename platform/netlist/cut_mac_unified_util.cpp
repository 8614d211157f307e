/*
 * Reads a MAC atom's attributes and turns them into modes, operand sources and register clocks.
 * The numeric reads go through read(), which supplies a fallback for an absent value. Clocks of
 * input ports are found through a table, while the registered outputs share one attribute.
 */
#include "platform/netlist/cut_mac_unified_util.h"

namespace {

struct PORT_CLOCK {
    DB_INPUT_PORT_TYPE port;
    CGA_ENUM_DATA_ENUM clock;
};

// clang-format off
constexpr PORT_CLOCK INPUT_CLOCKS[] = {
    {DB_IPORT_AX,            CGA_MAC_AX_CLOCK},
    {DB_IPORT_AY,            CGA_MAC_AY_CLOCK},
    {DB_IPORT_SCAN_IN,       CGA_MAC_AY_CLOCK},  // it stands in for ay, and goes through the same register
    {DB_IPORT_AZ,            CGA_MAC_AZ_CLOCK},
    {DB_IPORT_BX,            CGA_MAC_BX_CLOCK},
    {DB_IPORT_BY,            CGA_MAC_BY_CLOCK},
    {DB_IPORT_BZ,            CGA_MAC_BZ_CLOCK},
    {DB_IPORT_COEF_SELECT_A, CGA_MAC_COEF_SELECT_A_CLOCK},
    {DB_IPORT_COEF_SELECT_B, CGA_MAC_COEF_SELECT_B_CLOCK},
    {DB_IPORT_ACCUMULATE,    CGA_MAC_ACCUMULATE_CLOCK},
    {DB_IPORT_LOAD_CONST,    CGA_MAC_LOAD_CONST_CLOCK},
    {DB_IPORT_NEGATE,        CGA_MAC_NEGATE_CLOCK},
    {DB_IPORT_SUBTRACT,      CGA_MAC_SUBTRACT_CLOCK},
    {DB_IPORT_SUBTRACT_ALT,  CGA_MAC_SUBTRACT_CLOCK},
};
// clang-format on

template <typename RESULT>
RESULT read(const CDB_ATOM_NODE* atom, CGA_KEY key, int otherwise = -1) {
    // The cast does not check the number against the enumeration, so an absent attribute comes out
    // as -1 unless the caller passes another fallback.
    return static_cast<RESULT>(atom->find_number(key).value_or(otherwise));
}

}  // namespace

// A mode that is not listed, the -1 of an atom without a mode included, counts as one block.
int CUT_MAC_UNIFIED_UTIL::get_usual_size(CDB_MAC_MODE_ENUM mode) {
    switch (mode) {
        case CDB_MAC_MODE_25X25_TRIPLE: return 3;
        case CDB_MAC_MODE_18X18_SPLIT:
        case CDB_MAC_MODE_18X18_DOUBLE_SUM:
        case CDB_MAC_MODE_27X27_DOUBLE:
        case CDB_MAC_MODE_18X18_DOUBLE:
        case CDB_MAC_MODE_18X18_DOUBLE_ALT: return 2;
        default: return 1;
    }
}

CDB_MAC_MODE_ENUM CUT_MAC_UNIFIED_UTIL::get_basic_mode(const CDB_ATOM_NODE* atom) const {
    return read<CDB_MAC_MODE_ENUM>(atom, CGA_MAC_MODE);
}

int CUT_MAC_UNIFIED_UTIL::get_mode_size(const CDB_ATOM_NODE* atom) const {
    // A size that the atom holds wins over the one derived from the mode. Without it,
    // CDB_MAC_MODE_25X25_TRIPLE gives 3.
    return read<int>(atom, CGA_MAC_MODE_SIZE, get_usual_size(get_basic_mode(atom)));
}

int CUT_MAC_UNIFIED_UTIL::get_mode_sub_location(const CDB_ATOM_NODE* atom) const {
    return read<int>(atom, CGA_MAC_MODE_SUB_LOCATION);
}

void CUT_MAC_UNIFIED_UTIL::get_operand_sources(const CDB_ATOM_NODE* atom, int operand, CDB_MAC_OP_SRC_ENUM* first,
                                               CDB_MAC_OP_SRC_ENUM* second) const {
    PLATFORM_ASSERT(operand == 0 || operand == 1);
    *first = read<CDB_MAC_OP_SRC_ENUM>(atom, operand == 0 ? CGA_MAC_AX_SOURCE : CGA_MAC_BX_SOURCE);
    *second = read<CDB_MAC_OP_SRC_ENUM>(atom, operand == 0 ? CGA_MAC_AY_SOURCE : CGA_MAC_BY_SOURCE);
}

CDB_MAC_CLK_ENUM CUT_MAC_UNIFIED_UTIL::get_input_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) const {
    // A port missing from the table gives CDB_MAC_CLK_NONE without a look at the atom; a listed
    // port whose attribute is absent gives -1. A new registered input therefore needs a row here.
    const auto* row = std::ranges::find(INPUT_CLOCKS, port, &PORT_CLOCK::port);
    return row == std::end(INPUT_CLOCKS) ? CDB_MAC_CLK_NONE : read<CDB_MAC_CLK_ENUM>(atom, row->clock);
}

CDB_MAC_CLK_ENUM CUT_MAC_UNIFIED_UTIL::get_output_port_clock(const CDB_ATOM_NODE* atom,
                                                             DB_OUTPUT_PORT_TYPE port) const {
    const bool has_register =
        port == DB_OPORT_RESULT_A || port == DB_OPORT_RESULT_B || port == DB_OPORT_ADDER_CHAIN_OUT;
    return has_register ? read<CDB_MAC_CLK_ENUM>(atom, CGA_MAC_OUTPUT_CLOCK) : CDB_MAC_CLK_NONE;
}
