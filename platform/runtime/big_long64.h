// 64-bit numbers in text.
#pragma once

#include <cstdint>
#include <cstdlib>

// The decimal number that the text begins with, 0 where there is none, and the nearest limit for one out of range.
inline int64_t big_long64_from_string(const char* text) {
    return std::strtoll(text, nullptr, 10);
}
