/*
 * Computes the ports of every ALE from those of ALE 0, by adding an offset to the physical port
 * number. vrl_map_ale_ports finds an ALE's entries by position alone, so the order of the loops
 * here and the fixed number of ports per ALE have to match its arithmetic.
 */
#include "db/vrl/lab/vrl_lab_ale_ports.h"

#include <fmt/format.h>

namespace {

struct PORT_OF_ALE0 {
    const char* name;
    int port_index;
    int physical_port;
};

// clang-format off
constexpr PORT_OF_ALE0 INPUTS[ALE_NUM_LEIMS] = {
    {"leimf0",  0, 895},
    {"leime0",  1, 847},
    {"leimdc0", 2, 799},
    {"leima",   3, 755},
    {"leimb",   4, 777},
    {"leimdc1", 5, 823},
    {"leime1",  6, 871},
    {"leimf1",  7, 919},
};

constexpr PORT_OF_ALE0 OUTPUTS[ALE_NUM_OUTPUTS] = {
    {"b0leout0", LE_OUTPUT_BLE0_LEOUT0, 724},
    {"b1leout0", LE_OUTPUT_BLE1_LEOUT0, 703},
    {"local0",   LE_OUTPUT_BLE0_LOCAL,  947},
    {"b0leout1", LE_OUTPUT_BLE0_LEOUT1, 725},
    {"b1leout1", LE_OUTPUT_BLE1_LEOUT1, 704},
    {"local1",   LE_OUTPUT_BLE1_LOCAL,  948},
};
// clang-format on

// Inputs are numbered by ALE. Outputs come two to an ALE, and those of ALEs 5 to 9 before those of 1 to 4.
constexpr int OUTPUT_OFFSETS[LAB_NUM_ALES] = {0, 12, 14, 16, 18, 2, 4, 6, 8, 10};

auto make_port_table() {
    std::array<VRL_LAB_ALE_PORT, LAB_NUM_ALES * ALE_NUM_PORTS> table;
    auto* entry = table.data();
    for (const bool is_input : {true, false}) {
        for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
            // For ALE 3, leima is 755 + 3 = 758 and b0leout0 is 724 + 16 = 740.
            const int offset = is_input ? ale : OUTPUT_OFFSETS[ale];
            // The two arrays differ in length and so in type; the explicit span gives both
            // branches a common one.
            for (const PORT_OF_ALE0& port : is_input ? std::span<const PORT_OF_ALE0>(INPUTS) : OUTPUTS) {
                *entry++ = {fmt::format("ale{} {}", ale, port.name), port.port_index, ale, is_input,
                            port.physical_port + offset};
            }
        }
    }
    return table;
}

}  // namespace

const std::array<VRL_LAB_ALE_PORT, LAB_NUM_ALES* ALE_NUM_PORTS> vrl_lab_ale_port_table = make_port_table();
