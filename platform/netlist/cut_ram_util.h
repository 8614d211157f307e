// What there is to know about a logical RAM atom. The answers come from its attributes, never from which terminals
// it has: a block needs a clock for a port's registers whether or not anything drives their inputs.
#pragma once

#include <cstdint>
#include <span>

#include "platform/catalog/blocks/ram_catalog.h"
#include "platform/netlist/cdb_atom_node.h"

class CUT_RAM_UTIL {
public:
    // CDB_RAM_INVALID_FLAG for an atom that has none.
    static CDB_RAM_FLAG_ENUM get_ram_mode(const CDB_ATOM_NODE* atom);
    // The port counts only for the output register.
    static bool ram_mode_is(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port, CDB_RAM_FLAG_ENUM flag);
    // The port of the block that a packed RAM occupies.
    static CDB_RAM_PORT_ENUM get_physical_port(const CDB_ATOM_NODE* atom);
    static CDB_RAM_FEATURE_ENUM get_bist_ena(const CDB_ATOM_NODE* atom);
    static CDB_RAM_FEATURE_ENUM get_ecc_pipeline_stage_enabled(const CDB_ATOM_NODE* atom);

    // The width of the port; that of the content's words in the block; that of the user's whole memory.
    static unsigned get_data_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);
    static unsigned get_data_width_mode(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);
    static unsigned get_logical_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);
    static unsigned get_address_width(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);
    static bool get_same_port_flow_thru(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);
    static CDB_RAM_WRITE_MODE_ENUM get_write_mode(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);

    // The input that controls the registers of a port type, or DB_MAX_INPUT_PORT_TYPE.
    static DB_INPUT_PORT_TYPE get_physical_port_clock(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_clock(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_clock_enable(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_clock_enable(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_clear(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_clear(const CDB_ATOM_NODE* atom, DB_OUTPUT_PORT_TYPE type);
    static DB_INPUT_PORT_TYPE get_physical_port_core_clock_enable(const CDB_ATOM_NODE* atom, CDB_RAM_PORT_ENUM port);

    // One plane of all words for each data bit: bit k of word w is at k * words + w.
    static const NUV_BOOL_VECTOR& get_content(const CDB_ATOM_NODE* atom);
    // The port whose widths describe the content.
    static CDB_RAM_PORT_ENUM get_content_view(const CDB_ATOM_NODE* atom);

    // The words in each plane of a content: those of the RAM, but at least one row of the block. The width is not 0.
    static unsigned get_content_depth(unsigned width, unsigned address_width);
    // The content that holds these words, and 0 in the rest. A RAM smaller than a row is repeated along it, so that
    // it is found at whichever level its unused address bits are tied.
    static NUV_BOOL_VECTOR make_content(unsigned width, unsigned address_width, std::span<const uint64_t> words);
};
