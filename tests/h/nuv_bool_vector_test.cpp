/*
 * Holds a vector of bits kept in 32-bit words to its text form, in which the last character is bit
 * 0, through assignment, range setting and resizing.
 */
#include "tests/support/test_support.h"

namespace {

TEST(NuvBoolVector, TextHasTheHighestBitFirst) {
    NUV_BOOL_VECTOR bits(70, true);
    bits = "0011";
    EXPECT_TRUE(bits.size() == 4 && bits[0] && bits[1] && !bits[2] && !bits[3]);
    EXPECT_EQ(bits.to_string(), "0011");
    // Only the low four bits of 0xf3 count, which are 0011; the rest are dropped.
    EXPECT_EQ(bits, NUV_BOOL_VECTOR::from_number(4, 0xf3));

    EXPECT_TRUE((bits = "").empty());
    EXPECT_STOPS(bits = "012", "Invalid character seen in NUV_BOOL_VECTOR::operator =");
    EXPECT_STOPS(bits = static_cast<const char*>(nullptr), "bit_str != 0");
}

TEST(NuvBoolVector, SetsExactlyTheRangeAtEveryWordBoundary) {
    constexpr unsigned SIZE = 97;
    for (const unsigned first : {0, 1, 31, 32, 33, 63, 64, 96}) {
        for (unsigned last = first; last < SIZE; ++last) {
            std::string expected(SIZE, '0');
            // Bit b stands at character 96 - b: for bits 31 to 32, two ones go in from character
            // 64.
            expected.replace(SIZE - 1 - last, last - first + 1, last - first + 1, '1');
            NUV_BOOL_VECTOR ones(SIZE, false);
            NUV_BOOL_VECTOR zeros(SIZE, true);
            ones.set_range(first, last, true);
            zeros.set_range(first, last, false);
            ASSERT_EQ(ones.to_string(), expected);
            ASSERT_EQ(~zeros, ones);
        }
    }
}

TEST(NuvBoolVector, NeverKeepsBitsAboveItsSize) {
    NUV_BOOL_VECTOR bits(33, false);
    bits.set_all();
    EXPECT_EQ(bits.get_words()[1], 1U);
    EXPECT_EQ(~bits, NUV_BOOL_VECTOR(33, false));

    // Bits 10 to 32 were set before the cut to 10, so growing again must bring them back as zeros.
    bits.resize(10, false);
    bits.resize(40, false);
    bits.resize(42, true);
    EXPECT_EQ(bits.to_string(), "11" + std::string(30, '0') + std::string(10, '1'));
}

}  // namespace
