// The truth table of a LUT. Bit r is the output for the combination r of the inputs, input i being bit i of r.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/runtime/msg_error.h"

class CDB_LUTMASK {
public:
    static constexpr int NUM_INPUTS = 6;

    // The rows in which an input is 1.
    static constexpr uint64_t get_rows_with(int input) {
        constexpr uint64_t ROWS[NUM_INPUTS] = {0xaaaaaaaaaaaaaaaa, 0xcccccccccccccccc, 0xf0f0f0f0f0f0f0f0,
                                               0xff00ff00ff00ff00, 0xffff0000ffff0000, 0xffffffff00000000};
        return ROWS[input];
    }

    uint64_t get_value() const { return m_rows; }
    void set_value(int num_inputs, uint64_t rows) {
        PLATFORM_ASSERT(num_inputs == NUM_INPUTS);
        m_rows = rows;
    }

    bool is_independent_of(int input) const { return ((m_rows ^ m_rows << (1 << input)) & get_rows_with(input)) == 0; }

    // Exchanges the roles of two inputs: the rows in which they differ change places.
    void switch_inputs(int a, int b) {
        const int low = std::min(a, b);
        const int high = std::max(a, b);
        const int distance = (1 << high) - (1 << low);
        const uint64_t changing = (m_rows ^ m_rows >> distance) & get_rows_with(low) & ~get_rows_with(high);
        m_rows ^= changing | changing << distance;
    }

private:
    uint64_t m_rows = 0;
};
