// DSP blocks for tests and benchmarks, of the design's family.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/catalog/blocks/dsp_catalog.h"
#include "tests/designs/design_builder.h"

// What decides which bits a MAC atom has.
struct DSP_SHAPE {
    int mode;
    int sub_location = 0;
    bool coef = false;
    bool preadder = false;
};

struct DSP_OPERAND {
    DB_INPUT_PORT_TYPE port;
    int width;
};

// Every shape that the family translates.
std::vector<DSP_SHAPE> list_dsp_shapes(DEV_FAMILY_ENUM family);
// For a test's trace: "mode 4 sub-location 0 coef".
std::string describe_dsp_shape(const DSP_SHAPE& shape);
// All eight data ports, each with the number of its bits that the shape has.
std::vector<DSP_OPERAND> list_dsp_operands(DEV_FAMILY_ENUM family, const DSP_SHAPE& shape);

// An atom in no block: without terminals; with all its data and control inputs driven and its results loaded.
ATOM_BUILDER add_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape);
ATOM_BUILDER add_connected_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape);

// Such an atom with its scan and chain ports connected too.
ATOM_BUILDER add_full_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape);
// And with the highest bits that translate: in KZ bit 2 of both selects, and results as wide as the pins allow in JW
// and as the catalogue does in KZ.
ATOM_BUILDER add_widest_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape);

// A block of a random shape with every port connected, the chains included.
void add_dsp_block(DESIGN_BUILDER& design, std::mt19937& random);
