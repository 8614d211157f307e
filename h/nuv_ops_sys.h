// How the hash tables hash and compare their keys. The hashes decide the order of dumps and of stored tables.
#pragma once

#include <cstdint>
#include <string_view>

// Integers and enumerations.
template <typename K>
struct NUV_OPS {
    static unsigned hash(K key) { return static_cast<unsigned>(key); }
    static bool equal(K a, K b) { return a == b; }
};

template <typename T>
struct NUV_OPS<T*> {
    static unsigned hash(const T* key) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(key)); }
    static bool equal(const T* a, const T* b) { return a == b; }
};

struct NUV_STL_STRING_OPS {
    static unsigned hash(std::string_view text) {
        uint32_t h = 0;
        for (const char c : text) {
            // Bytes count as signed on every machine.
            h ^= (h << 5) + (h >> 2) + static_cast<uint32_t>(static_cast<int8_t>(c));
        }
        return h;
    }
    static bool equal(std::string_view a, std::string_view b) { return a == b; }
};

// C strings go by their text.
template <>
struct NUV_OPS<const char*> : NUV_STL_STRING_OPS {};
