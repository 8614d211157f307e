/*
 * Builds the ALM's mask by rearranging a logical truth table in steps: pins move to the inputs
 * that their lines reach, rows of ignored inputs are filled, E and F trade places, and C and D are
 * crossed in part of the table. Pins, masks and mode can be given in any order, since nothing is
 * computed until get_physical_lutmask.
 */
#include "db/vrl/lab/vrl_translator_6lut_family_lutmask.h"

#include <algorithm>

#include "h/vrl_assert_sys.h"

namespace {

using PIN = VRL_TRANSLATOR_6LUT_FAMILY_LOGICAL_PIN;

constexpr int NUM_INPUTS = CDB_LUTMASK::NUM_INPUTS;
constexpr PIN A = VRL_TRANSLATOR_LUTMASK_PIN_A;
constexpr PIN B = VRL_TRANSLATOR_LUTMASK_PIN_B;
constexpr PIN C = VRL_TRANSLATOR_LUTMASK_PIN_C;
constexpr PIN D = VRL_TRANSLATOR_LUTMASK_PIN_D;
constexpr PIN E = VRL_TRANSLATOR_LUTMASK_PIN_E;
constexpr PIN F = VRL_TRANSLATOR_LUTMASK_PIN_F;
constexpr PIN NONE = VRL_TRANSLATOR_LUTMASK_PIN_UNDEFINED;

// clang-format off
constexpr PIN HARDWARE_PINS[][VRL_TRANSLATOR_LUTMASK_LEIM_F1 + 1] = {
    // f0  e0    dc0 a  b  dc1 e1    f1
    {F,    E,    C,  A, B, D,  NONE, NONE},  // position 0
    {NONE, NONE, D,  A, B, C,  E,    F},     // position 1
};
// clang-format on

void fill_dont_care_rows(CDB_LUTMASK& table) {
    for (int input = 0; input < NUM_INPUTS; ++input) {
        // A AND B, for example, becomes (A AND B) OR C OR D OR E OR F: the function is kept where
        // the ignored inputs are 0, and the other rows are ones.
        if (table.is_independent_of(input)) {
            table.set_value(NUM_INPUTS, table.get_value() | CDB_LUTMASK::get_rows_with(input));
        }
    }
}

// The half of the table that belongs to the other position's LUT sees C and D crossed.
void cross_c_and_d(CDB_LUTMASK& table, int lut_pos) {
    // For position 0, where F is 1, the row with C = 1 and D = 0 takes the value of the one with C
    // = 0 and D = 1.
    const uint64_t rows = lut_pos == 0 ? CDB_LUTMASK::get_rows_with(F) : ~CDB_LUTMASK::get_rows_with(F);
    CDB_LUTMASK crossed = table;
    crossed.switch_inputs(C, D);
    table.set_value(NUM_INPUTS, (crossed.get_value() & rows) | (table.get_value() & ~rows));
}

}  // namespace

void VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK::start_new_logical_to_physical_map() {
    for (int lut_pos = 0; lut_pos < NUM_POSITIONS; ++lut_pos) {
        m_pin_map[lut_pos].fill(VRL_TRANSLATOR_LUTMASK_LEIM_UNDEFINED);
        // Unset differs from 0, which is the valid mask of a constant function.
        m_logical_masks[lut_pos].reset();
    }
    m_alm_mode = VRL_TRANSLATOR_LUTMASK_ALM_MODE_UNDEFINED;
}

void VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK::map_logical_pin_to_leim(int lut_pos, PIN logical_pin,
                                                                 VRL_TRANSLATOR_6LUT_FAMILY_LEIM leim) {
    VRL_ASSERT(lut_pos >= 0 && lut_pos < 2);
    VRL_ASSERT(logical_pin >= VRL_TRANSLATOR_LUTMASK_PIN_A && logical_pin <= VRL_TRANSLATOR_LUTMASK_PIN_F);
    VRL_ASSERT(leim >= VRL_TRANSLATOR_LUTMASK_LEIM_F0 && leim <= VRL_TRANSLATOR_LUTMASK_LEIM_F1);
    m_pin_map[lut_pos][logical_pin] = leim;
}

void VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK::set_logical_lutmask(int lut_pos, uint64_t mask) {
    VRL_ASSERT(lut_pos >= 0 && lut_pos < 2);
    m_logical_masks[lut_pos] = mask;
}

uint64_t VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK::get_physical_lutmask() const {
    if (m_alm_mode != VRL_TRANSLATOR_LUTMASK_ALM_MODE_6LUT) {
        return 0;
    }
    std::optional<CDB_LUTMASK> table;
    for (int lut_pos = 0; lut_pos < NUM_POSITIONS; ++lut_pos) {
        if (m_logical_masks[lut_pos]) {
            // Position 0 is moved even when position 1's table will replace it, so a line missing
            // there still makes the result 0.
            table = move_pins_to_hardware_inputs(lut_pos);
            if (!table) {
                return 0;
            }
        }
    }
    if (!table) {
        return 0;
    }

    // Has to precede the crossing, which can turn a function of C alone into one of C, D and F, so
    // that D would no longer count as ignored.
    fill_dont_care_rows(*table);
    table->switch_inputs(E, F);  // E chooses between the halves of the stored table
    for (int lut_pos = 0; lut_pos < NUM_POSITIONS; ++lut_pos) {
        if (m_logical_masks[lut_pos]) {
            cross_c_and_d(*table, lut_pos);
        }
    }
    return table->get_value();
}

// None where the function depends on a pin that has no line.
std::optional<CDB_LUTMASK> VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK::move_pins_to_hardware_inputs(int lut_pos) const {
    CDB_LUTMASK table;
    table.set_value(NUM_INPUTS, *m_logical_masks[lut_pos]);
    // A switch also displaces the pin that was at the target, so later pins are looked up where
    // they are now. In position 1, C on dc0 moves to input D; D is then found at input C, which is
    // where dc1 leads.
    std::array pin_at_input{A, B, C, D, E, F};

    for (const PIN pin : {A, B, C, D, E, F}) {
        const int input = static_cast<int>(std::ranges::find(pin_at_input, pin) - pin_at_input.begin());
        if (table.is_independent_of(input)) {
            continue;
        }
        const VRL_TRANSLATOR_6LUT_FAMILY_LEIM leim = m_pin_map[lut_pos][pin];
        if (leim == VRL_TRANSLATOR_LUTMASK_LEIM_UNDEFINED) {
            return std::nullopt;
        }
        const PIN hardware_pin_for_leim = HARDWARE_PINS[lut_pos][leim];
        // Lines e1 and f1 do not reach position 0, nor f0 and e0 position 1.
        VRL_ASSERT(hardware_pin_for_leim != VRL_TRANSLATOR_LUTMASK_PIN_UNDEFINED);
        table.switch_inputs(input, hardware_pin_for_leim);
        std::swap(pin_at_input[input], pin_at_input[hardware_pin_for_leim]);
    }
    return table;
}
