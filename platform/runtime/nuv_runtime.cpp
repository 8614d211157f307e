/*
 * Finds prime table sizes by trial division and carves pool memory from blocks that grow up to a
 * limit.
 */
#include "platform/runtime/nuv_runtime.h"

#include <algorithm>

namespace {

bool is_prime(unsigned n) {
    if (n % 2 == 0) {
        return n == 2;
    }
    // Dividing, rather than squaring the divisor, cannot overflow.
    for (unsigned divisor = 3; divisor <= n / divisor; divisor += 2) {
        if (n % divisor == 0) {
            return false;
        }
    }
    return n > 1;
}

}  // namespace

unsigned nuv_hash_lite_get_next_prime(unsigned n) {
    while (!is_prime(n)) {
        ++n;
    }
    return n;
}

unsigned nuv_hash_50_percent_increase_size(unsigned n) {
    // For 10 this is 10 + 5 = 15, and so 17.
    return nuv_hash_lite_get_next_prime(n + (n + 1) / 2);
}

unsigned nuv_hash_lite_50_percent_increase_size(unsigned n) {
    return nuv_hash_50_percent_increase_size(n);
}

void* NUV_MEM_POOL::allocate(unsigned size) {
    // An object's alignment divides its size.
    const unsigned unit = m_setup.unit_size;
    // The lowest set bit is the largest power of two that divides the size: 24 gives 8.
    const size_t alignment = std::min<size_t>(std::max(size & -size, unit & -unit), alignof(std::max_align_t));
    // On success this moves m_free past the padding; otherwise a new block starts and the old
    // one's remainder stays unused.
    if (!std::align(alignment, size, m_free, m_free_size)) {
        m_free_size = std::max<size_t>(m_next_block_size, size);
        m_free = m_blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(m_free_size)).get();
        if (m_next_block_size < m_setup.block_size_limit) {
            // With nuv_pool_setup_for and small nodes, blocks run 512, 1536, then 4096 bytes.
            m_next_block_size = std::min<size_t>(m_next_block_size * m_setup.growth_factor, m_setup.block_size_limit);
        }
    }
    void* const memory = m_free;
    m_free = static_cast<std::byte*>(m_free) + size;
    m_free_size -= size;
    return memory;
}
