// What a logical MAC atom's attributes mean, for every family alike.
#pragma once

#include "platform/catalog/blocks/dsp_catalog.h"
#include "platform/netlist/cdb_atom_node.h"

// An atom that lacks the attribute in question gives the enumeration's invalid value, or -1.
class CUT_MAC_UNIFIED_UTIL {
public:
    CDB_MAC_MODE_ENUM get_basic_mode(const CDB_ATOM_NODE* atom) const;
    // A large mode takes several blocks, with one atom in each: how many, and which of them this atom is.
    int get_mode_size(const CDB_ATOM_NODE* atom) const;
    int get_mode_sub_location(const CDB_ATOM_NODE* atom) const;
    // The blocks of a mode, which its atoms' `mode_size` gives unless it is written.
    static int get_usual_size(CDB_MAC_MODE_ENUM mode);

    // The sources of x and y of multiplier A (operand 0) or B (operand 1).
    void get_operand_sources(const CDB_ATOM_NODE* atom, int operand, CDB_MAC_OP_SRC_ENUM* first,
                             CDB_MAC_OP_SRC_ENUM* second) const;

    // The clock of the port's register; none for a port that has no register.
    CDB_MAC_CLK_ENUM get_input_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) const;
    CDB_MAC_CLK_ENUM get_output_port_clock(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE port) const;
};
