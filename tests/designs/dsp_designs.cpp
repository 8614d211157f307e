/*
 * Builds MAC atoms for the shapes that a family translates, each with the data and result bits of
 * its shape. Width tables give the operands, and the builders work in layers: add_mac sets the
 * mode and sources, add_connected_mac adds operands, controls and results, add_full_mac adds the
 * scan and chain ports, and add_widest_mac extends selects and results. add_dsp_block picks a
 * listed shape, builds the full atom, randomises its settings and makes a block of it.
 */
#include "tests/designs/dsp_designs.h"

#include <array>

#include <fmt/format.h>

#include "tests/designs/random_choice.h"

namespace {

constexpr int CLOCK_CHOICES = 4;  // none, or one of three
constexpr int LOAD_CONST_CHOICES = 64;
constexpr int KZ_DSP_EVERY_MODE_SELECT_BIT = 2;

// Of ax, ay, az, bx, by, bz and the two coefficient selects.
using WIDTHS = std::array<int, 8>;
// Plain, with coefficients, with the pre-adder, with both.
using WIDTHS_BY_SOURCE = std::array<WIDTHS, 4>;

// clang-format off
constexpr WIDTHS_BY_SOURCE JW_9X9 {{{27, 27, 0, 9, 10}}};
constexpr WIDTHS_BY_SOURCE JW_18X18 {{
    {18, 19, 0, 18, 19}, {0, 19, 0, 0, 19, 0, 3, 3}, {18, 18, 18, 18, 18, 18}, {0, 18, 18, 0, 18, 18, 3, 3}}};
constexpr WIDTHS_BY_SOURCE JW_27X27 {{
    {27, 27}, {0, 27, 0, 0, 0, 0, 3, 3}, {27, 26, 26}, {0, 26, 26, 0, 0, 0, 3, 3}}};
constexpr WIDTHS_BY_SOURCE KZ_9X9 {{
    {27, 27, 0, 9, 9}, {9, 27, 0, 9, 9}, {9, 9, 0, 9, 9}, {9, 9, 0, 9, 9}}};
constexpr WIDTHS_BY_SOURCE KZ_18X18 {{
    {18, 18, 0, 18, 18}, {0, 18, 0, 0, 18, 0, 3, 3}, {17, 17, 0, 17, 17, 0, 3, 3}, {17, 17, 0, 17, 17, 0, 3, 3}}};
// Widths that a row omits at its end are 0. Thus {25, 25, 4, 0, 0, 0, 3} has a select a but no
// select b, and its az has 4 bits where the row without coefficients has 22.
constexpr WIDTHS_BY_SOURCE KZ_27X27 {{
    {27, 27}, {9, 27, 0, 0, 0, 0, 3}, {25, 25, 22}, {25, 25, 4, 0, 0, 0, 3}}};
constexpr WIDTHS KZ_FIRST_OF_TRIPLE {25, 25, 18};
constexpr WIDTHS KZ_REST_OF_TRIPLE {18, 18, 25};

// By mode: the sub-locations that translate.
constexpr int JW_SUB_LOCATIONS[] = {1, 0, 1, 0, 1, 2, 0, 2, 0, 1};
// The index is the mode number, and a 0, as in the JW list, drops its mode. These counts sum to
// 21, which at four sources each makes 84 KZ shapes.
constexpr int KZ_SUB_LOCATIONS[] = {1, 2, 1, 1, 1, 1, 2, 1, 3, 1, 2, 2, 2, 1};
// clang-format on

bool is_27x27(const DSP_SHAPE& shape) {
    return shape.mode == CDB_MAC_MODE_27X27 || shape.mode == CDB_MAC_MODE_27X27_DOUBLE;
}

// The row is 2 for the pre-adder plus 1 for coefficients, so a shape with both takes row 3. The
// triple is tested first because its widths depend on the sub-location and not on the source.
// Modes without a case of their own use the 18x18 tables.
WIDTHS get_operand_widths(bool is_jw, const DSP_SHAPE& shape) {
    const int source = 2 * shape.preadder + shape.coef;
    if (shape.mode == CDB_MAC_MODE_25X25_TRIPLE) {
        return shape.sub_location == 0 ? KZ_FIRST_OF_TRIPLE : KZ_REST_OF_TRIPLE;
    }
    // JW_9X9 fills row 0 alone and leaves the rest zero, which is why list_dsp_shapes gives this
    // mode a single source in JW.
    if (shape.mode == CDB_MAC_MODE_9X9) {
        return (is_jw ? JW_9X9 : KZ_9X9)[source];
    }
    return (is_27x27(shape) ? (is_jw ? JW_27X27 : KZ_27X27) : (is_jw ? JW_18X18 : KZ_18X18))[source];
}

// A second width of 0 means that the shape has no result_b. In the split mode the sub-locations
// differ: 46 and 18 bits at the first, 18 and 37 at the other.
std::pair<int, int> get_result_widths(bool is_jw, const DSP_SHAPE& shape) {
    switch (shape.mode) {
        case CDB_MAC_MODE_9X9: return {is_jw ? 73 : 64, 0};
        case CDB_MAC_MODE_18X18_PAIR: return is_jw ? std::pair(37, 37) : std::pair(64, 0);
        case CDB_MAC_MODE_18X18_SHORT_PAIR: return {32, 32};
        case CDB_MAC_MODE_18X18_SPLIT: return shape.sub_location == 0 ? std::pair(46, 18) : std::pair(18, 37);
        case CDB_MAC_MODE_25X25_TRIPLE: return {54, 0};
        default: return {is_jw ? 74 : 64, 0};
    }
}

// The widest results that translate. JW stops past the last of its pins, which 9x9 reaches a bit early; KZ maps every
// bit that the catalogue gives a result, some beyond its last pin.
std::pair<int, int> get_widest_result_widths(const CDB_ATOM_TYPE_INFO& mac, bool is_jw, const DSP_SHAPE& shape) {
    const auto [result_a, result_b] = get_result_widths(is_jw, shape);
    const bool ends_at_last_pin = is_jw && shape.mode == CDB_MAC_MODE_9X9;
    return {ends_at_last_pin ? result_a : mac.get_width(DB_OPORT_RESULT_A),
            result_b == 0 ? 0 : mac.get_width(DB_OPORT_RESULT_B)};
}

// Inputs that share a register bank must share a clock, so all of them get the same.
void randomise_settings(const ATOM_BUILDER& mac, std::mt19937& random) {
    const int64_t input_clock = pick_below(random, CLOCK_CHOICES);
    for (const CGA_ATTRIBUTE* attribute : mac->get_type_info().get_attributes()) {
        if (attribute->get_name().ends_with("_CLOCK")) {
            mac.set(attribute->get_key(), input_clock);
        } else if (attribute->get_name().ends_with("_SIGNED")) {
            mac.set(attribute->get_key(), one_in(random, 2));
        } else if (attribute->get_key().kind == CGA_KIND_INT) {
            mac.set(attribute->get_key(), static_cast<int32_t>(random()));
        }
    }
    // These two follow the loop so that the output clock is drawn apart from the input clock, and
    // the load constant stays below 64, whatever the loop gave them.
    mac.set(CGA_MAC_OUTPUT_CLOCK, pick_below(random, CLOCK_CHOICES));
    mac.set(CGA_MAC_LOAD_CONST_VALUE, pick_below(random, LOAD_CONST_CHOICES));
    // Only terminals that exist can be inverted, so the atom must be connected before its settings
    // are randomised.
    for (const auto& iterm : mac->get_iterms()) {
        iterm->set_inverted(one_in(random, 8));
    }
}

}  // namespace

std::string describe_dsp_shape(const DSP_SHAPE& shape) {
    return fmt::format("mode {} sub-location {}{}{}", shape.mode, shape.sub_location, shape.coef ? " coef" : "",
                       shape.preadder ? " preadder" : "");
}

std::vector<DSP_SHAPE> list_dsp_shapes(DEV_FAMILY_ENUM family) {
    const bool is_jw = dev_is_jw_family(family);
    const auto sub_locations = is_jw ? std::span<const int>(JW_SUB_LOCATIONS) : KZ_SUB_LOCATIONS;
    std::vector<DSP_SHAPE> shapes;
    for (int mode = 0; mode < std::ssize(sub_locations); ++mode) {
        const int sources = is_jw && mode == CDB_MAC_MODE_9X9 ? 1 : 4;
        // The low bit of the index stands for coefficients and the next for the pre-adder, in the
        // order of the rows of the width tables. With four sources, index 6 is sub-location 1 with
        // the pre-adder alone: 6 / 4 is 1, 6 % 2 is 0 and 6 % 4 is 2.
        for (int index = 0; index < sub_locations[mode] * sources; ++index) {
            shapes.push_back({mode, index / sources, index % 2 == 1, index % 4 >= 2});
        }
    }
    return shapes;
}

std::vector<DSP_OPERAND> list_dsp_operands(DEV_FAMILY_ENUM family, const DSP_SHAPE& shape) {
    const auto [ax, ay, az, bx, by, bz, select_a, select_b] = get_operand_widths(dev_is_jw_family(family), shape);
    // clang-format off
    return {{DB_IPORT_AX, ax}, {DB_IPORT_AY, ay}, {DB_IPORT_AZ, az}, {DB_IPORT_COEF_SELECT_A, select_a},
            {DB_IPORT_BX, bx}, {DB_IPORT_BY, by}, {DB_IPORT_BZ, bz}, {DB_IPORT_COEF_SELECT_B, select_b}};
    // clang-format on
}

ATOM_BUILDER add_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
    return design.atom(CDB_ATOM_MAC)
        .set(CGA_MAC_MODE, shape.mode)
        .set(CGA_MAC_MODE_SUB_LOCATION, shape.sub_location)
        .set(CGA_MAC_AX_SOURCE, shape.coef ? CDB_MAC_OP_SRC_COEF : CDB_MAC_OP_SRC_INPUT)
        .set(CGA_MAC_AY_SOURCE, shape.preadder ? CDB_MAC_OP_SRC_PREADDER : CDB_MAC_OP_SRC_INPUT);
}

ATOM_BUILDER add_connected_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
    const ATOM_BUILDER mac = add_mac(design, shape);
    for (const auto& [port, width] : list_dsp_operands(design.get_family(), shape)) {
        mac.drive(port, width);
    }
    mac.drive(DB_IPORT_ACCUMULATE).drive(DB_IPORT_LOAD_CONST).drive(DB_IPORT_NEGATE).drive(DB_IPORT_ENA, 3);
    mac.drive(shape.mode == CDB_MAC_MODE_18X18_DOUBLE_ALT ? DB_IPORT_SUBTRACT_ALT : DB_IPORT_SUBTRACT);
    for (const IN_PIN pin : {IN_PIN(DB_IPORT_CLK, 1), {DB_IPORT_CLK, 2}, {DB_IPORT_ACLR, 0}, {DB_IPORT_ACLR, 1}}) {
        mac.drive(pin).route(pin, {CDB_RE_LEIM_ENUM});
    }
    // Clock 0 arrives over a LAB clock line, unlike clocks 1 and 2 and the clears, which come
    // through LEIMs.
    mac.drive(DB_IPORT_CLK).route(DB_IPORT_CLK, {CDB_RE_LAB_CLOCK, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_DSP_INPUT});

    const auto [result_a, result_b] = get_result_widths(dev_is_jw_family(design.get_family()), shape);
    return mac.load(DB_OPORT_RESULT_A, result_a).load(DB_OPORT_RESULT_B, result_b);
}

ATOM_BUILDER add_full_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
    const ATOM_BUILDER mac = add_connected_mac(design, shape);
    mac.drive(DB_IPORT_SCAN_IN, CDB_MAC_SCAN_WIDTH).load(DB_OPORT_SCAN_OUT, CDB_MAC_SCAN_WIDTH);
    if (dev_is_kz_family(design.get_family())) {
        mac.drive(DB_IPORT_CIN, CDB_MAC_CHAIN_WIDTH).load(DB_OPORT_MAC_COUT, CDB_MAC_CHAIN_WIDTH);
    }
    // The adder chain must end at a MAC atom, and to be a single block this one feeds itself.
    for (int bit = 0; bit < CDB_MAC_CHAIN_WIDTH; ++bit) {
        mac.connect({DB_IPORT_ADDER_CHAIN_IN, bit}, mac.output({DB_OPORT_ADDER_CHAIN_OUT, bit}));
    }
    // The chain is wired in every shape, but the chain adder is switched on in these two modes
    // only.
    return mac.set(CGA_MAC_USE_CHAINADDER, shape.mode == CDB_MAC_MODE_18X18_SUM || shape.mode == CDB_MAC_MODE_27X27);
}

ATOM_BUILDER add_widest_mac(DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
    const ATOM_BUILDER mac = add_full_mac(design, shape);
    const bool is_jw = dev_is_jw_family(design.get_family());
    if (!is_jw) {
        for (const DB_INPUT_PORT_TYPE select : {DB_IPORT_COEF_SELECT_A, DB_IPORT_COEF_SELECT_B}) {
            // A select that is 3 bits wide already has bit 2 and is not driven twice. In a KZ
            // 27x27 with coefficients that holds for select a, while select b gets its bit here.
            if (!mac->get_input_term_by_type(select, KZ_DSP_EVERY_MODE_SELECT_BIT)) {
                mac.drive({select, KZ_DSP_EVERY_MODE_SELECT_BIT});
            }
        }
    }
    const auto [loaded_a, loaded_b] = get_result_widths(is_jw, shape);
    const auto [widest_a, widest_b] = get_widest_result_widths(mac->get_type_info(), is_jw, shape);
    // Loading resumes at the first bit that add_connected_mac left free. For a JW 9x9 that is bit
    // 73, and the count is 73 - 73 = 0, so nothing is added.
    return mac.load({DB_OPORT_RESULT_A, loaded_a}, widest_a - loaded_a)
        .load({DB_OPORT_RESULT_B, loaded_b}, widest_b - loaded_b);
}

void add_dsp_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const std::vector<DSP_SHAPE> shapes = list_dsp_shapes(design.get_family());
    const ATOM_BUILDER mac = add_full_mac(design, pick_from(random, shapes));
    randomise_settings(mac, random);
    design.block({mac});
}
