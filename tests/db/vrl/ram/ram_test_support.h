// Short ways to describe a RAM and to read its block. Cases give ports, lines and physical attributes as bare numbers,
// so that they also check the catalogue's names for them.
#pragma once

#include "platform/config/vrl_config_jw_m10k.h"
#include "tests/support/test_support.h"

using M10K_LINES = std::map<int, int>;  // by input port type

// Attributes as in "mode=rom a_data_width=8 packed", where the name alone sets a flag. The last one given holds.
ATOM_BUILDER make_ram(DESIGN_BUILDER& design, const std::string& attributes);

struct M10K_SLICE {
    CDB_ATOM_NODE* ram;
    // clk0 is on line 24 and clk1 on line 52 unless these say otherwise.
    M10K_LINES lines;
    unsigned short unused_addr_polarity = 0;
};

std::unique_ptr<VRL_BCM_CONTENT> convert_m10k(const std::vector<M10K_SLICE>& slices);
