#include "tests/designs/ram_designs.h"

#include <algorithm>
#include <bit>

#include "platform/catalog/blocks/ram_catalog.h"
#include "platform/config/vrl_config_jw_m10k.h"
#include "tests/designs/random_choice.h"

namespace {

constexpr CDB_RAM_FLAG_ENUM MODES[] = {CDB_RAM_READ_ONLY, CDB_RAM_SINGLE_PORT, CDB_RAM_SIMPLE_DUAL_PORT,
                                       CDB_RAM_TRUE_DUAL_PORT};
constexpr int WIDTHS[] = {1, 2, 4, 5, 8, 10, 16, 20, 32, 40};
constexpr int NARROW_WIDTH_COUNT = 8;
constexpr int M20K_BITS = 2 * M10K_ERAM_BITS;

// Each port has control inputs of its own.
constexpr CDB_RAM_INPUT_PAIR CLOCK{DB_CLOCK0, DB_CLOCK1};
constexpr CDB_RAM_INPUT_PAIR CLEAR{DB_CLEAR0, DB_CLEAR1};
constexpr CDB_RAM_INPUT_PAIR FIRST_ENABLE{DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE1};
constexpr CDB_RAM_INPUT_PAIR SECOND_ENABLE{DB_CLOCK_ENABLE2, DB_CLOCK_ENABLE3};

struct LINE_GROUP {
    CDB_RAM_INPUT_PAIR input;
    CDB_RAM_PER_PORT<M10K_LINE> first_line;
    unsigned size;
};

// clang-format off
constexpr LINE_GROUP LINE_GROUPS[] = {
    {CLEAR,               {M10K_LINE::A_CLEAR, M10K_LINE::B_CLEAR}, 4},
    {DB_RAM_READ_ENABLE,  {M10K_LINE::A_RE,    M10K_LINE::B_RE},    6},
    {DB_RAM_WRITE_ENABLE, {M10K_LINE::A_WE,    M10K_LINE::B_WE},    6},
    {FIRST_ENABLE,        {M10K_LINE::A_CE0,   M10K_LINE::B_CE0},   4},
    {SECOND_ENABLE,       {M10K_LINE::A_CE1,   M10K_LINE::B_CE1},   4},
    {CLOCK,               {M10K_LINE::A_CLK,   M10K_LINE::B_CLK},   4},
};
// clang-format on

struct RAM_PLAN {
    CDB_RAM_FLAG_ENUM mode;
    int width;
    int address_width;
};

RAM_PLAN plan_ram(std::mt19937& random, CDB_RAM_FLAG_ENUM mode, int capacity, bool may_be_wide) {
    const int width = WIDTHS[pick_below(random, may_be_wide ? std::size(WIDTHS) : NARROW_WIDTH_COUNT)];
    return {mode, width, static_cast<int>(std::bit_width(static_cast<unsigned>(capacity / width))) - 1};
}

RAM_PLAN plan_whole_block(std::mt19937& random, int capacity) {
    const CDB_RAM_FLAG_ENUM mode = pick_from(random, MODES);
    return plan_ram(random, mode, capacity, mode == CDB_RAM_READ_ONLY || mode == CDB_RAM_SIMPLE_DUAL_PORT);
}

void use_port(const ATOM_BUILDER& ram, std::mt19937& random, const RAM_PLAN& plan, CDB_RAM_PORT_ENUM port) {
    ram.set(CGA_RAM_DATA_WIDTH[port], plan.width)
        .set(CGA_RAM_ADDRESS_WIDTH[port], plan.address_width)
        .set(CGA_RAM_CLOCK[port], CLOCK[port])
        .set(CGA_RAM_INPUT_CLOCK_ENABLE[port], FIRST_ENABLE[port])
        .set(CGA_RAM_CORE_CLOCK_ENABLE[port], SECOND_ENABLE[port])
        .set(CGA_RAM_ADDRESS_CLEAR[port], one_in(random, 2) ? DB_MAX_INPUT_PORT_TYPE : CLEAR[port])
        .drive(DB_RAM_ADDRESS[port], plan.address_width);
    for (const CDB_RAM_INPUT_PAIR& control : {CLOCK, CLEAR, FIRST_ENABLE, SECOND_ENABLE}) {
        ram.drive(control[port]);
    }

    const bool is_one_way = plan.mode == CDB_RAM_SIMPLE_DUAL_PORT;
    if (plan.mode != CDB_RAM_READ_ONLY && (!is_one_way || port == CDB_RAM_PORT_A)) {
        ram.set(CGA_RAM_WRITE_MODE[port], one_in(random, 2) ? CDB_RAM_WRITE_DONT_CARE : CDB_RAM_WRITE_THROUGH)
            .drive(DB_RAM_WRITE_ENABLE[port])
            .drive(DB_RAM_DATA_IN[port], plan.width);
    }
    if (!is_one_way || port == CDB_RAM_PORT_B) {
        const bool is_registered = !one_in(random, 2);
        ram.set(CGA_RAM_OUTPUT_REGISTERED[port], is_registered)
            .set(CGA_RAM_OUTPUT_CLOCK_ENABLE[port], is_registered ? FIRST_ENABLE[port] : DB_MAX_INPUT_PORT_TYPE)
            .set(CGA_RAM_OUTPUT_CLEAR[port], CLEAR[port])
            .drive(DB_RAM_READ_ENABLE[port])
            .load(DB_RAM_DATA_OUT[port], plan.width);
    }
}

ATOM_BUILDER add_ram(DESIGN_BUILDER& design, std::mt19937& random, const RAM_PLAN& plan) {
    const ATOM_BUILDER ram = design.atom(CDB_ATOM_RAM).set(CGA_RAM_MODE, plan.mode);
    use_port(ram, random, plan, CDB_RAM_PORT_A);
    if (plan.mode == CDB_RAM_SIMPLE_DUAL_PORT || plan.mode == CDB_RAM_TRUE_DUAL_PORT) {
        use_port(ram, random, plan, CDB_RAM_PORT_B);
    }
    return ram;
}

ATOM_BUILDER add_ram_with_content(DESIGN_BUILDER& design, std::mt19937& random, const RAM_PLAN& plan) {
    const unsigned size = plan.width << plan.address_width;
    const NUV_BOOL_VECTOR content = pick_bits(random, size);
    return add_ram(design, random, plan).set(CGA_RAM_CONTENT, content);
}

// The inputs of the RAM's port A enter on the given side, those of its port B on side B.
VRL_CONFIG_JW_M10K::SLICE assign_lines(const CDB_ATOM_NODE* ram, std::mt19937& random, CDB_RAM_PORT_ENUM side_of_a) {
    VRL_CONFIG_JW_M10K::SLICE slice;
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        for (const LINE_GROUP& group : LINE_GROUPS) {
            if (ram->get_input_term_by_type(group.input[port], 0)) {
                const M10K_LINE first = group.first_line[port == CDB_RAM_PORT_A ? side_of_a : port];
                slice.port_info.set_input_port(group.input[port],
                                               static_cast<M10K_LINE>(first + pick_below(random, group.size)));
            }
        }
    }
    return slice;
}

void add_m10k_config(DESIGN_BUILDER& design, std::mt19937& random, const std::vector<CDB_ATOM_NODE*>& rams_by_side) {
    auto* config = design.add_block(std::make_unique<VRL_CONFIG_JW_M10K>(design.name_block(rams_by_side)));
    for (size_t side = 0; side < rams_by_side.size(); ++side) {
        config->set_slice(rams_by_side[side], assign_lines(rams_by_side[side], random, CDB_RAM_PORTS[side]));
    }
}

}  // namespace

void add_m10k_block(DESIGN_BUILDER& design, std::mt19937& random) {
    if (one_in(random, std::size(MODES) + 1)) {
        add_packed_m10k_block(design, random);
    } else {
        add_m10k_config(design, random,
                        {add_ram_with_content(design, random, plan_whole_block(random, M10K_ERAM_BITS))});
    }
}

void add_packed_m10k_block(DESIGN_BUILDER& design, std::mt19937& random) {
    std::vector<CDB_ATOM_NODE*> rams;
    for (const CDB_RAM_PORT_ENUM side : CDB_RAM_PORTS) {
        const CDB_RAM_FLAG_ENUM mode = one_in(random, 2) ? CDB_RAM_SINGLE_PORT : CDB_RAM_READ_ONLY;
        rams.push_back(add_ram_with_content(design, random, plan_ram(random, mode, M10K_ERAM_BITS / 2, false))
                           .set(CGA_RAM_PACKED, true)
                           .set(CGA_RAM_PHYSICAL_PORT, side));
    }
    add_m10k_config(design, random, rams);
}

void add_m20k_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const ATOM_BUILDER ram = add_ram(design, random, plan_whole_block(random, M20K_BITS));
    design.get_re_netlist().add_routing_element(*static_cast<CDB_ATOM_NODE*>(ram), CDB_RE_ATOM);
    for (const DB_INPUT_PORT_TYPE clear : {CLEAR.a, CLEAR.b}) {
        if (ram->get_input_term_by_type(clear, 0)) {
            const CDB_RE_TYPE source = one_in(random, 2) ? CDB_RE_LEIM_ENUM : CDB_RE_LAB_CLOCK;
            ram.route(clear, {source, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_M20K_INPUT});
        }
    }
    design.block({ram});
}
