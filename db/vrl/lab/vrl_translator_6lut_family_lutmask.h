// Turns the truth table of a logical six-input LUT into the mask of the ALM that implements it. The logical pins A to F
// arrive on eight lines (LEIMs) that the ALM's two LUT positions share, and each line reaches a fixed hardware input.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/netlist/cdb_lutmask.h"

// The hardware inputs are numbered the same way.
enum VRL_TRANSLATOR_6LUT_FAMILY_LOGICAL_PIN : int {
    VRL_TRANSLATOR_LUTMASK_PIN_UNDEFINED = -1,
    VRL_TRANSLATOR_LUTMASK_PIN_A,
    VRL_TRANSLATOR_LUTMASK_PIN_B,
    VRL_TRANSLATOR_LUTMASK_PIN_C,
    VRL_TRANSLATOR_LUTMASK_PIN_D,
    VRL_TRANSLATOR_LUTMASK_PIN_E,
    VRL_TRANSLATOR_LUTMASK_PIN_F,
};

enum VRL_TRANSLATOR_6LUT_FAMILY_LEIM : int {
    VRL_TRANSLATOR_LUTMASK_LEIM_UNDEFINED = -1,
    VRL_TRANSLATOR_LUTMASK_LEIM_F0,
    VRL_TRANSLATOR_LUTMASK_LEIM_E0,
    VRL_TRANSLATOR_LUTMASK_LEIM_DC0,
    VRL_TRANSLATOR_LUTMASK_LEIM_A,
    VRL_TRANSLATOR_LUTMASK_LEIM_B,
    VRL_TRANSLATOR_LUTMASK_LEIM_DC1,
    VRL_TRANSLATOR_LUTMASK_LEIM_E1,
    VRL_TRANSLATOR_LUTMASK_LEIM_F1,
};

enum VRL_TRANSLATOR_LUTMASK_ALM_MODES : int {
    VRL_TRANSLATOR_LUTMASK_ALM_MODE_UNDEFINED = -1,
    VRL_TRANSLATOR_LUTMASK_ALM_MODE_6LUT = 0,  // the only one that yields a mask
};

class VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK {
public:
    static constexpr int NUM_POSITIONS = 2;

    VRL_TRANSLATOR_6LUT_FAMILY_LUTMASK() { start_new_logical_to_physical_map(); }

    // Forgets the pins, the masks and the mode.
    void start_new_logical_to_physical_map();
    void map_logical_pin_to_leim(int lut_pos, VRL_TRANSLATOR_6LUT_FAMILY_LOGICAL_PIN logical_pin,
                                 VRL_TRANSLATOR_6LUT_FAMILY_LEIM leim);
    void set_logical_lutmask(int lut_pos, uint64_t mask);
    void set_alm_mode(VRL_TRANSLATOR_LUTMASK_ALM_MODES mode) { m_alm_mode = mode; }

    // 0 without a mask, and where a function depends on a pin that has no line. Of two masks, position 1's is used.
    uint64_t get_physical_lutmask() const;

private:
    std::optional<CDB_LUTMASK> move_pins_to_hardware_inputs(int lut_pos) const;

    std::array<VRL_TRANSLATOR_6LUT_FAMILY_LEIM, CDB_LUTMASK::NUM_INPUTS> m_pin_map[NUM_POSITIONS];
    std::optional<uint64_t> m_logical_masks[NUM_POSITIONS];
    VRL_TRANSLATOR_LUTMASK_ALM_MODES m_alm_mode;
};
