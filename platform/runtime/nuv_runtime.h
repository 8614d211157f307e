// The run-time part of the container templates: table sizes, node pools and the holder of an enumerated value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// The smallest prime at or above n.
unsigned nuv_hash_lite_get_next_prime(unsigned n);

// Both give the smallest prime at or above 1.5 n.
unsigned nuv_hash_50_percent_increase_size(unsigned n);
unsigned nuv_hash_lite_50_percent_increase_size(unsigned n);

struct NUV_INT_FACTOR {
    int numerator;
    int denominator;

    constexpr int apply_to(int n, bool round_up) const {
        return static_cast<int>((static_cast<long long>(n) * numerator + (round_up ? denominator - 1 : 0)) /
                                denominator);
    }
    constexpr int apply_to_reversely(int n, bool round_up) const {
        return NUV_INT_FACTOR{denominator, numerator}.apply_to(n, round_up);
    }
};

inline constexpr NUV_INT_FACTOR nuv_hash_load_factor_to_resize{3, 4};

struct NUV_MEM_POOL_SETUP_TABLE {
    unsigned first_block_size;
    unsigned block_size_limit;  // blocks stop growing here
    unsigned unit_size;         // everything is aligned at least as an object of this size is
    unsigned growth_factor;
};

// The set-up that the containers use: the first block holds ten nodes, and at least 512 bytes.
constexpr NUV_MEM_POOL_SETUP_TABLE nuv_pool_setup_for(unsigned node_size) {
    return {.first_block_size = std::max(10 * node_size, 512U),
            .block_size_limit = 4096,
            .unit_size = 4,
            .growth_factor = 3};
}

// Hands out memory from a few large blocks, and takes it all back at once when it is destroyed.
class NUV_MEM_POOL {
public:
    explicit NUV_MEM_POOL(const NUV_MEM_POOL_SETUP_TABLE& setup)
        : m_setup(setup), m_next_block_size(setup.first_block_size) {}

    // Aligned for any object of that size.
    void* allocate(unsigned size);

private:
    NUV_MEM_POOL_SETUP_TABLE m_setup;
    size_t m_next_block_size;
    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    void* m_free = nullptr;
    size_t m_free_size = 0;
};

class NUV_ENUM_BASE {
public:
    explicit NUV_ENUM_BASE(int value = -1) : m_value(value) {}

    int get_int_value() const { return m_value; }
    bool operator==(const NUV_ENUM_BASE&) const = default;

private:
    int m_value;
};

template <typename ENUM>
class NUV_ENUM_TYPE : public NUV_ENUM_BASE {
public:
    NUV_ENUM_TYPE() = default;
    explicit NUV_ENUM_TYPE(ENUM value) : NUV_ENUM_BASE(static_cast<int>(value)) {}

    ENUM get_value() const { return static_cast<ENUM>(get_int_value()); }
};
