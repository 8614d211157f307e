// The random choices of the builders. One seed always gives one design.
#pragma once

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "h/nuv_bool_vector_sys.h"

// From 0 to count - 1.
inline int64_t pick_below(std::mt19937& random, uint64_t count) {
    return static_cast<int64_t>(random() % count);
}

inline bool one_in(std::mt19937& random, uint64_t count) {
    return pick_below(random, count) == 0;
}

template <typename CHOICES>
auto pick_from(std::mt19937& random, const CHOICES& choices) {
    return choices[pick_below(random, std::size(choices))];
}

inline NUV_BOOL_VECTOR pick_bits(std::mt19937& random, unsigned size) {
    std::vector<NUV_BOOL_VECTOR::WORD> words((size + NUV_BOOL_VECTOR::WORD_BITS - 1) / NUV_BOOL_VECTOR::WORD_BITS);
    std::ranges::generate(words, std::ref(random));
    return NUV_BOOL_VECTOR::from_words(size, std::move(words));
}
