/*
 * Checks where each bit of a RAM's content ends up in the 256 rows of 40 bits of a memory block.
 * The fixture builds atoms from lists of words, the translator converts them, and ERAM_DECODER
 * reads the rows back by its own account of the layout, so an error has to be made twice to go
 * unseen. The decoder also tracks which set bits were read, which lets a test finish by asking
 * whether anything lies outside the expected words. That question is meaningful only after all the
 * RAMs in the block have been read.
 */
#include <bitset>
#include <random>

#include <fmt/format.h>

#include "platform/netlist/cut_ram_util.h"
#include "tests/db/vrl/ram/ram_test_support.h"

namespace {

using WORDS = std::vector<uint64_t>;
using ERAM = std::bitset<10240>;

constexpr int WIDTHS[] = {1, 2, 4, 5, 8, 10, 16, 20, 32, 40};

int get_words_per_row(int width) {
    // Widths that are multiples of 5 use all 40 bits of a row and the others 32. Width 10 thus
    // gives 4 words, width 8 also 4, and width 1 gives 32.
    return (width % 5 == 0 ? 40 : 32) / width;
}

// The memory as the block reads it, address by address. It remembers which bits it has read.
class ERAM_DECODER {
public:
    ERAM_DECODER(const VRL_BCM_CONTENT& content, bool is_inverted) {
        for (int row = 0; row < 256; ++row) {
            // Rows 0 to 255 are held by the attributes 958 to 1213, one attribute of 40 bits each.
            const NUV_BOOL_VECTOR* value = content.get_bcm_atom()->find_bits(CGA_BITVEC_DATA_ENUM{958 + row});
            for (int bit = 0; bit < 40; ++bit) {
                // Comparing with the flag undoes the inversion, so the rest of the class works
                // with plain content.
                m_bits[row * 40 + bit] = (*value)[bit] != is_inverted;
            }
        }
        // Only the bits that are set need tracking. One that no read has cleared by the end is
        // content in a place where there should be none.
        m_unread = m_bits;
    }

    // With level 1 the unused upper address bits are all ones, which puts the words at the top of
    // their rows. For width 8 and 4 address bits in 256 rows there are 1024 places and 16 words,
    // so word 0 is at address 1008, in row 252. With level 0 it is at address 0.
    WORDS read(int width, int address_width, int level, int first_row = 0, int rows = 256) {
        const int per_row = get_words_per_row(width);
        const int depth = 1 << address_width;
        const int tied_bits = level == 1 ? rows * per_row - depth : 0;
        WORDS words(depth);
        for (int word = 0; word < depth; ++word) {
            const int address = tied_bits + word;
            for (int bit = 0; bit < width; ++bit) {
                const int place = (first_row + address / per_row) * 40 + locate(width, address % per_row * width + bit);
                // The bit is widened to 64 bits before the shift, as words have up to 40 bits and
                // an int would be too short.
                words[word] |= uint64_t{m_bits[place]} << bit;
                m_unread.reset(place);
            }
        }
        return words;
    }

    // True when all the places that were not read hold 0 once the inversion is undone.
    bool is_rest_filled() const { return m_unread.none(); }

private:
    // The words of a row, side by side, fall into quarters whose bits interleave as first, third, second, fourth. A
    // row of 32 bits skips four in its middle.
    static int locate(int width, int index) {
        // For width 8, bit 4 of the second word has index 12, which is step 4 of quarter 1: 16 +
        // 2, plus 4 for the gap, is place 22. For width 20 the same index is step 2 of quarter 1,
        // or place 10. With quarters of 8, places 16 to 19 and 36 to 39 are never used.
        const int quarter_size = width % 5 == 0 ? 10 : 8;
        const int step = index % quarter_size;
        constexpr int LANES[] = {0, 2, 1, 3};
        return 4 * step + LANES[index / quarter_size] + (quarter_size == 8 && step >= 4 ? 4 : 0);
    }

    ERAM m_bits;
    ERAM m_unread;
};

class M10kContent : public testing::Test {
protected:
    WORDS random_words(int width, int address_width) {
        WORDS words(1 << address_width);
        // Keeps the top bits of each random number. The widths run from 1 to 40, so the shift
        // stays below 64.
        std::ranges::generate(words, [&] { return m_random() >> (64 - width); });
        return words;
    }

    // With exactly these words, however few.
    ATOM_BUILDER ram(int width, const WORDS& words, const std::string& attributes = {}) {
        NUV_BOOL_VECTOR content(static_cast<int>(width * words.size()), false);
        for (unsigned index = 0; index < content.size(); ++index) {
            // Content is ordered by planes: bit 0 of all the words, then bit 1 of all the words,
            // and so on. With 16 words, index 35 is bit 2 of word 3.
            content.set(index, words[index % words.size()] >> (index / words.size()) & 1);
        }
        // Counting the trailing zeros gives the address width only if the number of words is a
        // power of two, as 16 gives 4. Callers have to keep to that.
        return make_ram(m_design, fmt::format("mode=single_port a_data_width={} a_address_width={} {}", width,
                                              std::countr_zero(words.size()), attributes))
            .set(CGA_RAM_CONTENT, content);
    }

    // Every width, with every depth from one row to that many.
    static std::vector<std::pair<int, int>> list_sizes(int rows) {
        std::vector<std::pair<int, int>> sizes;
        for (const int width : WIDTHS) {
            // For 256 rows this gives 9 depths for each width, such as 4 to 1024 words of 8 bits,
            // and for 128 rows it gives 8. The factor 1U keeps the comparison unsigned.
            for (unsigned depth = get_words_per_row(width); depth <= 1U * rows * get_words_per_row(width); depth *= 2) {
                sizes.emplace_back(width, std::countr_zero(depth));
            }
        }
        return sizes;
    }

    DESIGN_BUILDER m_design{DEV_FAMILY_JOWELLV};
    std::mt19937_64 m_random{1};
};

// By inversion and by the level of the unused address bits.
class M10kContentSweep : public M10kContent, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // Must be declared before the switch, which is initialised from it.
    bool m_is_inverted = std::get<0>(GetParam());
    unsigned short m_level = std::get<1>(GetParam());
    SCOPED_SWITCH m_inversion{"jw_m10k_vrl_invert_eram", m_is_inverted};
};

INSTANTIATE_TEST_SUITE_P(All, M10kContentSweep, testing::Combine(testing::Bool(), testing::Values(0, 1)));

TEST_P(M10kContentSweep, EverySizeReadsBackAndLeavesTheRestFilled) {
    for (const auto& [width, address_width] : list_sizes(256)) {
        SCOPED_TRACE(fmt::format("{} x {}", 1 << address_width, width));
        const WORDS words = random_words(width, address_width);
        ERAM_DECODER eram(*convert_m10k({{ram(width, words), {}, m_level}}), m_is_inverted);
        // The words are read first, since reading is what clears the marks that the next check
        // looks at.
        EXPECT_EQ(eram.read(width, address_width, m_level), words);
        EXPECT_TRUE(eram.is_rest_filled());
    }
}

TEST_P(M10kContentSweep, PackedRamsKeepToTheirHalves) {
    const auto sizes = list_sizes(128);
    const unsigned short other_level = 1 - m_level;
    for (size_t index = 0; index < sizes.size(); ++index) {
        SCOPED_TRACE(index);
        const auto [a_width, a_address_width] = sizes[index];
        // Sizes are paired from opposite ends of the list, so the narrowest goes with the widest
        // and each size has a turn on both ports. The levels differ as well, so one RAM's setting
        // cannot pass for the other's.
        const auto [b_width, b_address_width] = sizes[sizes.size() - 1 - index];
        const WORDS a_words = random_words(a_width, a_address_width);
        const WORDS b_words = random_words(b_width, b_address_width);
        ERAM_DECODER eram(*convert_m10k({{ram(a_width, a_words, "packed"), {}, m_level},
                                         {ram(b_width, b_words, "packed physical_port=b"), {}, other_level}}),
                          m_is_inverted);
        // Port A takes rows 128 to 255 and port B rows 0 to 127.
        EXPECT_EQ(eram.read(a_width, a_address_width, m_level, 128, 128), a_words);
        EXPECT_EQ(eram.read(b_width, b_address_width, other_level, 0, 128), b_words);
        EXPECT_TRUE(eram.is_rest_filled());
    }
}

TEST_P(M10kContentSweep, ARamSmallerThanARowReadsBackOncePadded) {
    for (const int width : WIDTHS) {
        // Widths 32 and 40 have one word in a row, so no smaller depth exists and this loop does
        // not run for them.
        for (int address_width = 0; 1 << address_width < get_words_per_row(width); ++address_width) {
            for (const int rows : {256, 128}) {
                const WORDS words = random_words(width, address_width);
                // ram() supplies just the given words, which is less than a row. The padded
                // content from make_content then takes its place, while the address width stays
                // that of the words.
                const ATOM_BUILDER atom =
                    ram(width, words, rows == 128 ? "packed physical_port=b" : "")
                        .set(CGA_RAM_CONTENT, CUT_RAM_UTIL::make_content(width, address_width, words));
                ERAM_DECODER eram(*convert_m10k({{atom, {}, m_level}}), m_is_inverted);
                EXPECT_EQ(eram.read(width, address_width, m_level, 0, rows), words) << width << " bits, " << rows;
            }
        }
    }
}

TEST_F(M10kContent, HalfARowAtTheTopTakesOnlyTheUpperBits) {
    // One word of 20 bits is half a row. Level 1 puts it at address 511, the second word of row
    // 255, so only the upper half is fetched. Level 0 asks for the lower half first, and the index
    // runs past the content.
    ERAM_DECODER eram(*convert_m10k({{ram(20, {0xabcde}), {}, 1}}), true);
    EXPECT_EQ(eram.read(20, 0, 1), WORDS{0xabcde});
    EXPECT_TRUE(eram.is_rest_filled());
    EXPECT_STOPS(convert_m10k({{ram(20, {0xabcde}), {}, 0}}), "ram_content_index < ram_content.size()");
}

TEST_F(M10kContent, FollowsTheViewAndItsModeWidth) {
    const WORDS words = random_words(20, 6);
    const std::string by_b = "mode=simple_dual_port content_view=b b_data_width=20 b_address_width=6 a_data_width=5";
    // Both ports describe the same 1280 bits, 64 words of 20 or 256 words of 5. Reading them back
    // as 20 bits wide shows that the view decides which shape is used.
    EXPECT_EQ(ERAM_DECODER(*convert_m10k({{ram(20, words, by_b + " a_address_width=8")}}), true).read(20, 6, 0), words);

    // Twenty planes in the room of forty.
    ERAM_DECODER eram(*convert_m10k({{ram(20, words, "packed a_data_width_mode=40")}}), true);
    // Each word has a row of its own, 64 of them from row 128. Reading all 40 bits and comparing
    // with 20-bit words also proves that the upper 20 are zero.
    EXPECT_EQ(eram.read(40, 6, 0, 128, 128), words);
    EXPECT_STOPS(convert_m10k({{ram(20, words, "a_data_width_mode=40")}}), "is_packed");
}

TEST_F(M10kContent, StopsOnARamThatDoesNotFit) {
    for (const int width : WIDTHS) {
        const size_t depth = 256 * get_words_per_row(width);
        // Twice the largest depth needs 14 address bits for width 1 only, and that check comes
        // before the one on size. Width 2 needs 13, as many as a full RAM of width 1, and so is
        // stopped by its size.
        EXPECT_STOPS(convert_m10k({{ram(width, WORDS(2 * depth))}}),
                     width == 1 ? "RAM address is too wide for M10K" : "RAM is too large for M10K");
        // This depth just fits a whole block, but a packed RAM has only half of one.
        EXPECT_STOPS(convert_m10k({{ram(width, WORDS(depth), "packed")}}), "RAM is too large for M10K");
    }
    EXPECT_STOPS(convert_m10k({{ram(8, WORDS(4), "a_data_width_mode=0")}}), "Unknown RAM Content Width");
}

TEST_F(M10kContent, LogsTheRowsThatHoldContent) {
    const MESSAGE_LOG log;
    EXPECT_TRUE(
        ERAM_DECODER(*convert_m10k({{make_ram(m_design, "mode=single_port a_data_width=8")}}), true).is_rest_filled());
    // With level 1, two words of 40 bits fill rows 254 and 255, which are the attributes 1212 and
    // 1213. The log shows the inverted bits, highest first, so bit 0 of the first word is the zero
    // at the right end. The RAM converted above holds nothing and logs no rows.
    convert_m10k({{ram(40, {1, uint64_t{1} << 39}), {}, 1}});
    EXPECT_THAT(log.texts(), testing::ElementsAre("Row 1212:  " + std::string(39, '1') + "0",
                                                  "Row 1213:  0" + std::string(39, '1')));
}

TEST(M10kExample, HoldsItsWords) {
    const auto design = translate_example("jw_m10k");
    const VRL_BCM_NETLIST& netlist = *design->get_chip().get_bcm_netlist();
    // The words are the squares of their addresses, the largest being 225, so a word that is moved
    // or has its bits swapped is easy to spot.
    EXPECT_EQ(ERAM_DECODER(*netlist.get_bcm(2), true).read(8, 4, 0),
              (WORDS{0, 1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225}));

    ERAM_DECODER pair(*netlist.get_bcm(4), true);
    EXPECT_EQ(pair.read(20, 3, 1, 128, 128), (WORDS{1024, 7168, 21504, 35840, 35840, 21504, 7168, 1024}));
    EXPECT_TRUE(pair.is_rest_filled());
    EXPECT_THAT(get_enums(*netlist.get_bcm(3)),
                testing::IsSupersetOf(ENUM_VALUES{{3466, 1}, {3467, 2}, {3464, 2}, {3485, 3}, {3484, 1}, {3483, 0}}));
}

}  // namespace
