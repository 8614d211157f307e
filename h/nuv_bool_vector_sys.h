// A packed vector of bits, the value of every bit-vector attribute. As text, the highest bit comes first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "h/vrl_assert_sys.h"

// Bit i sits in word i / 32 at position i % 32, so bit 37 is position 5 of word 1. m_words has
// exactly as many words as m_size needs, and methods that may write beyond the size clear the
// spare bits before they return.
class NUV_BOOL_VECTOR {
public:
    using WORD = uint32_t;
    static constexpr unsigned WORD_BITS = 32;

    NUV_BOOL_VECTOR() = default;
    NUV_BOOL_VECTOR(int size, bool value) { resize(size, value); }
    explicit NUV_BOOL_VECTOR(std::string_view text) { load(text); }

    // The lowest `size` bits of a number.
    static NUV_BOOL_VECTOR from_number(unsigned size, uint64_t number) {
        NUV_BOOL_VECTOR bits(static_cast<int>(size), false);
        // Past 64 bits the number has been shifted down to 0, so higher words stay 0. Size 4 with
        // the number 31 keeps 15.
        for (WORD& word : bits.m_words) {
            word = static_cast<WORD>(number);
            number >>= WORD_BITS;
        }
        bits.clear_spare_bits();
        return bits;
    }

    // The lowest `size` bits of the words; missing words count as 0.
    static NUV_BOOL_VECTOR from_words(unsigned size, std::vector<WORD> words) {
        NUV_BOOL_VECTOR bits;
        bits.m_words = std::move(words);
        // Drops surplus words as well as adding zero ones.
        bits.m_words.resize(words_for(size));
        bits.m_size = size;
        bits.clear_spare_bits();
        return bits;
    }

    NUV_BOOL_VECTOR& operator=(const char* bit_str) {
        // Checked first, because a string_view cannot be made from a null pointer.
        VRL_CHECK(bit_str, "bit_str != 0");
        load(bit_str);
        return *this;
    }

    unsigned size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::span<const WORD> get_words() const { return m_words; }
    bool operator==(const NUV_BOOL_VECTOR&) const = default;

    bool operator[](unsigned index) const {
        VRL_ASSERT(index < m_size);
        return (m_words[index / WORD_BITS] >> (index % WORD_BITS) & 1) != 0;
    }

    void set(unsigned index, bool value) {
        VRL_ASSERT(index < m_size);
        write_masked(index / WORD_BITS, WORD{1} << (index % WORD_BITS), value);
    }

    void reserve(unsigned size) { m_words.reserve(words_for(size)); }

    // Added bits take the value.
    void resize(unsigned size, bool value) {
        const unsigned old_size = m_size;
        m_words.resize(words_for(size));
        m_size = size;
        // After shrinking, the cut-off bits must go, or they would reappear at the next growth.
        // After growing, the added bits are already 0, so only true needs set_range: from 30 to 40
        // it sets bits 30 to 39.
        clear_spare_bits();
        if (value && size > old_size) {
            set_range(old_size, size - 1, true);
        }
    }

    void set_all() {
        std::fill(m_words.begin(), m_words.end(), ALL_ONES);
        clear_spare_bits();
    }

    // Both ends are included.
    void set_range(unsigned first, unsigned last, bool value) {
        VRL_ASSERT(first <= last && last < m_size);
        const unsigned first_word = first / WORD_BITS;
        const unsigned last_word = last / WORD_BITS;
        // For bits 30 to 40 the first word gets the mask 0xC0000000 and the last one 0x1FF; words
        // between them are filled whole.
        const WORD from_first = ALL_ONES << (first % WORD_BITS);
        if (first_word == last_word) {
            write_masked(first_word, from_first & mask_up_to(last), value);
            return;
        }
        write_masked(first_word, from_first, value);
        std::fill(m_words.begin() + first_word + 1, m_words.begin() + last_word, value ? ALL_ONES : 0);
        write_masked(last_word, mask_up_to(last), value);
    }

    NUV_BOOL_VECTOR operator~() const {
        NUV_BOOL_VECTOR inverse = *this;
        for (WORD& word : inverse.m_words) {
            word = ~word;
        }
        // The inversion has turned the spare zeros into ones.
        inverse.clear_spare_bits();
        return inverse;
    }

    std::string to_string() const {
        std::string text(m_size, '0');
        for (unsigned index = 0; index < m_size; ++index) {
            text[m_size - 1 - index] = (*this)[index] ? '1' : '0';
        }
        return text;
    }

private:
    static constexpr WORD ALL_ONES = ~WORD{0};

    // Rounds up: 0 bits need no word, 32 need one and 33 need two.
    static size_t words_for(size_t size) { return (size + WORD_BITS - 1) / WORD_BITS; }
    // Ones from position 0 up to and including the index's own. The shift stays within 0 to 31, so
    // it is defined for any index.
    static WORD mask_up_to(unsigned index) { return ALL_ONES >> (WORD_BITS - 1 - index % WORD_BITS); }

    void write_masked(unsigned word, WORD mask, bool value) {
        m_words[word] = value ? m_words[word] | mask : m_words[word] & ~mask;
    }

    // Bits at or above the size are always 0, so that whole words can be compared and stored.
    void clear_spare_bits() {
        // An empty vector has no last word to mask.
        if (m_size > 0) {
            m_words.back() &= mask_up_to(m_size - 1);
        }
    }

    void load(std::string_view text) {
        m_words.assign(words_for(text.size()), 0);
        m_size = static_cast<unsigned>(text.size());
        // The last character is bit 0, so "110" sets bits 1 and 2. set relies on the size and the
        // zeroed words assigned above.
        for (unsigned index = 0; index < m_size; ++index) {
            const char c = text[m_size - 1 - index];
            VRL_CHECK(c == '0' || c == '1', "Invalid character seen in NUV_BOOL_VECTOR::operator =");
            set(index, c == '1');
        }
    }

    std::vector<WORD> m_words;
    unsigned m_size = 0;
};
