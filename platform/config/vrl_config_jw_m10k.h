// The configuration of an M10K block: for each RAM in it, the lines that carry its control inputs.
#pragma once

#include <map>

#include "platform/catalog/db_enums.h"
#include "platform/config/vrl_config.h"

class VRL_CFG_JW_M10K_SLICE_PORT_INFO {
public:
    // A secondary-signal line. Each side of the block has the same six groups; the first line of each is named.
    // clang-format off
    enum M10K_INPUT_PORT_TYPE : int {
        A_CLEAR = 0,  A_RE = 4,  A_WE = 10, A_CE0 = 16, A_CE1 = 20, A_CLK = 24,
        B_CLEAR = 28, B_RE = 32, B_WE = 38, B_CE0 = 44, B_CE1 = 48, B_CLK = 52,
        END_OF_LINES = 56,
        NO_LINE = 58,
    };
    // clang-format on

    M10K_INPUT_PORT_TYPE get_input_port(DB_INPUT_PORT_TYPE input) const;
    void set_input_port(DB_INPUT_PORT_TYPE input, M10K_INPUT_PORT_TYPE line) { m_lines[input] = line; }

private:
    std::map<DB_INPUT_PORT_TYPE, M10K_INPUT_PORT_TYPE> m_lines;
};

using M10K_LINE = VRL_CFG_JW_M10K_SLICE_PORT_INFO::M10K_INPUT_PORT_TYPE;

class VRL_CONFIG_JW_M10K : public VRL_CONFIG {
public:
    struct SLICE {
        VRL_CFG_JW_M10K_SLICE_PORT_INFO port_info;
        unsigned short unused_addr_polarity = 0;
    };

    explicit VRL_CONFIG_JW_M10K(VRL_BLOCK block) : VRL_CONFIG(VRL_CONFIG_KIND_M10K, std::move(block)) {}

    VRL_CONFIG_JW_M10K* as_jw_m10k_config() override { return this; }

    void set_slice(const CDB_ATOM_NODE* atom, SLICE slice) { m_slices[atom] = std::move(slice); }
    // Null for an atom without a slice.
    const VRL_CFG_JW_M10K_SLICE_PORT_INFO* get_atom_port_info(const CDB_ATOM_NODE* atom) const;
    // The level, 0 or 1, of the block's address bits that the RAM does not use.
    unsigned short get_unused_addr_polarity(const CDB_ATOM_NODE* atom) const;

private:
    std::map<const CDB_ATOM_NODE*, SLICE> m_slices;
};
