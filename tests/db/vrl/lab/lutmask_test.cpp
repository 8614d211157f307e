/*
 * Checks the LUT mask mapper by simulating the hardware that reads its masks. A logical function
 * and an assignment of its pins to lines go in through add_lut; the physical mask that comes out
 * is evaluated for all 64 input rows and compared with the function. The same simulation then
 * checks the masks stored by a converted KZ LAB. The remaining tests fix the choice of unused
 * rows, the cases that yield 0 and the inputs that stop.
 */
#include <algorithm>

#include "db/vrl/lab/vrl_translator_6lut_family_lutmask.h"
#include "db/vrl/lab/vrl_translator_kz_lab.h"
#include "tests/designs/lab_designs.h"
#include "tests/support/test_support.h"

namespace {

using MAPPER = VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK;
using PIN_LINES = std::array<int, 6>;  // by logical pin

enum { F0, E0, DC0, A, B, DC1, E1, F1 };
// Each half reaches six of the eight lines; DC0, A, B and DC1 are common to both. The order must
// stay ascending, because std::next_permutation visits all 720 orders only when it starts from the
// lowest.
constexpr PIN_LINES LINES_OF_HALF[] = {{F0, E0, DC0, A, B, DC1}, {DC0, A, B, DC1, E1, F1}};

// The hardware: two five-input tables, one on dc0 and dc1 and one on the same lines crossed, between which E chooses.
bool evaluate_physical_lut(uint64_t mask, int half, const std::array<bool, 8>& line) {
    const bool e = line[half == 0 ? E0 : E1];
    const bool f = line[half == 0 ? F0 : F1];
    // E both selects the table and swaps the two dc lines. In half 0, DC0 alone reads row 4, while
    // DC0 together with E0 reads row 8 + 32 = 40.
    const int row = line[A] + 2 * line[B] + 4 * line[e ? DC1 : DC0] + 8 * line[e ? DC0 : DC1] + 16 * f + 32 * e;
    return (mask >> row & 1) != 0;
}

// A function of the pins in `pins_used` only.
uint64_t make_function(std::mt19937_64& random, unsigned pins_used) {
    const uint64_t table = random();
    uint64_t function = 0;
    for (unsigned row = 0; row < 64; ++row) {
        // Rows that differ only in unused pins read the same table bit. With pins_used = 5, rows 0
        // and 2 both read bit 0, so pin 1 has no influence.
        function |= (table >> (row & pins_used) & 1) << row;
    }
    return function;
}

unsigned get_pins_that_matter(uint64_t function) {
    unsigned pins = 0;
    for (unsigned row = 0; row < 64; ++row) {
        for (unsigned pin = 1; pin < 64; pin *= 2) {
            // A pin matters if flipping it changes the result in at least one row. This is worked
            // out from the function itself, as a random table can ignore a pin that it was allowed
            // to use.
            pins |= (function >> row ^ function >> (row ^ pin)) & 1 ? pin : 0;
        }
    }
    return pins;
}

// Lines that the function does not need rest at 0.
bool implements(uint64_t physical_mask, int half, const PIN_LINES& lines, uint64_t function) {
    const unsigned pins = get_pins_that_matter(function);
    for (unsigned row = 0; row < 64; ++row) {
        std::array<bool, 8> line{};
        for (int pin = 0; pin < 6; ++pin) {
            line[lines[pin]] = ((row & pins) >> pin & 1) != 0;
        }
        if (evaluate_physical_lut(physical_mask, half, line) != (function >> row & 1)) {
            return false;
        }
    }
    return true;
}

// Adds to what the mapper already holds and does not start a new map. Pins beyond the end of
// `lines` are left unmapped, and the mode is set to six-input each time.
void add_lut(MAPPER& mapper, int half, uint64_t function, const std::vector<int>& lines) {
    for (int pin = 0; pin < std::ssize(lines); ++pin) {
        mapper.map_logical_pin_to_leim(half, VRL_TRANSLATOR_6LUT_FAMILY_LOGICAL_PIN{pin},
                                       VRL_TRANSLATOR_6LUT_FAMILY_LEIM{lines[pin]});
    }
    mapper.set_logical_lutmask(half, function);
    mapper.set_alm_mode(VRL_TRANSLATOR_LUTMASK_ALM_MODE_6LUT);
}

TEST(LabLutMask, GivesTheLogicalFunctionForEveryAssignmentOfPinsToLines) {
    std::mt19937_64 random(1);
    MAPPER mapper;
    for (const int half : {0, 1}) {
        PIN_LINES lines = LINES_OF_HALF[half];
        do {
            for (const unsigned pins_used : {63U, static_cast<unsigned>(random() % 64)}) {
                const uint64_t function = make_function(random, pins_used);
                // One mapper serves all cases, so the previous pins have to go before the next LUT
                // is added.
                mapper.start_new_logical_to_physical_map();
                add_lut(mapper, half, function, {lines.begin(), lines.end()});
                ASSERT_TRUE(implements(mapper.get_physical_lutmask(), half, lines, function))
                    << "half " << half << ", lines " << testing::PrintToString(lines) << ", function " << function;
            }
        } while (std::next_permutation(lines.begin(), lines.end()));
    }
}

TEST(LabLutMask, AKzLabStoresTheComplementOfThatMaskForEachAle) {
    std::mt19937_64 random(2);
    DESIGN_BUILDER design(DEV_FAMILY_KAZMERV);
    const LAB_BUILDER lab(design);
    PIN_LINES lines[LAB_NUM_ALES];
    uint64_t functions[LAB_NUM_ALES];
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        lines[ale] = LINES_OF_HALF[ale % 2];
        std::shuffle(lines[ale].begin(), lines[ale].end(), random);
        // Even ALEs use half 0 and odd ones half 1, so both sets of lines are covered in one LAB.
        const ATOM_BUILDER lut = lab.lut(ale, ale % 2, functions[ale] = random());
        lab.ale(ale).set_config_value(ALE_LUT_MODE, ale % 2, ALE_LUT6);
        for (int pin = 0; pin < 6; ++pin) {
            lab.ale(ale).set_leim_iterm(lines[ale][pin], &lut.input(DB_INPUT_PORT_TYPE{12 + pin}));
        }
    }
    const auto content = convert_block(VRL_TRANSLATOR_KZ_LAB(), lab.config());
    ASSERT_TRUE(content);
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        NUV_BOOL_VECTOR bits;
        ASSERT_TRUE(cga_current_interface()->get_bitvec_data(content->get_bcm_atom(),
                                                             CGA_BITVEC_DATA_ENUM{3033 + 2 * ale}, &bits));
        // The stored bits are inverted before the comparison, since implements expects the mask as
        // the LUT evaluates it.
        EXPECT_TRUE(implements(~std::stoull(bits.to_string(), nullptr, 2), ale % 2, lines[ale], functions[ale])) << ale;
    }
}

// Bit n of the mask is 1 for each odd n, so the function simply repeats logical pin 0.
constexpr uint64_t PIN_A = 0xaaaaaaaaaaaaaaaa;

TEST(LabLutMask, FillsDontCareRowsAndPrefersPositionOne) {
    MAPPER mapper;
    add_lut(mapper, 0, PIN_A, {A});
    // Line A alone reads row 1, which must be 1, and row 0 must be 0. The rows that need other
    // lines are filled with 1.
    EXPECT_EQ(mapper.get_physical_lutmask(), ~uint64_t{1});
    add_lut(mapper, 1, ~PIN_A, {B});
    // Half 1 now holds the inverse of line B, so row 2 must be 0 and row 0 must be 1. Row 0 was 0
    // for half 0, which shows that half 1 decides when both are present.
    EXPECT_EQ(mapper.get_physical_lutmask(), ~uint64_t{4});
}

TEST(LabLutMask, IsZeroWithoutAMaskALineOrTheMode) {
    MAPPER mapper;
    mapper.set_alm_mode(VRL_TRANSLATOR_LUTMASK_ALM_MODE_6LUT);
    EXPECT_EQ(mapper.get_physical_lutmask(), 0);
    add_lut(mapper, 0, PIN_A, {});  // a new mapper has no pin mapped
    // Half 1 is complete, yet the result is still 0, because half 0 has a mask and no line.
    add_lut(mapper, 1, PIN_A, {A});
    EXPECT_EQ(mapper.get_physical_lutmask(), 0);
    add_lut(mapper, 0, PIN_A, {A});
    // The mode is changed last, since add_lut would set it back.
    mapper.set_alm_mode(VRL_TRANSLATOR_LUTMASK_ALM_MODES{1});
    EXPECT_EQ(mapper.get_physical_lutmask(), 0);
}

TEST(LabLutMask, StopsOnALineThatCannotReachTheLut) {
    MAPPER mapper;
    // The empty line list makes setting the mask the first call that sees the bad half.
    EXPECT_STOPS(add_lut(mapper, 2, 0, {}), "lut_pos >= 0 && lut_pos < 2");
    EXPECT_STOPS(add_lut(mapper, 0, 0, {8}), testing::StartsWith("leim >="));
    // E1 is a valid line number, so mapping it succeeds. Half 0 does not reach it, which only
    // shows when the mask is computed.
    add_lut(mapper, 0, PIN_A, {E1});
    EXPECT_STOPS(mapper.get_physical_lutmask(), "hardware_pin_for_leim != VRL_TRANSLATOR_LUTMASK_PIN_UNDEFINED");
}

}  // namespace
