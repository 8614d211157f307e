// The memory for the nodes of one container, taken from the heap in batches. A LAB alone fills some six hundred hash
// nodes, and an allocation for each would cost more than the rest of its translation. Nodes never move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "platform/runtime/mem.h"

template <typename NODE>
class NUV_NODE_STORE {
public:
    NUV_NODE_STORE() = default;
    NUV_NODE_STORE(const NUV_NODE_STORE&) = delete;
    NUV_NODE_STORE& operator=(const NUV_NODE_STORE&) = delete;
    ~NUV_NODE_STORE() { release(); }

    template <typename... MEMBERS>
    NODE* create(MEMBERS&&... members) {
        if (!m_free && m_unused == 0) {
            add_batch();
        }
        SLOT* const slot = m_free ? std::exchange(m_free, m_free->next) : m_batch + m_unused--;
        return new (slot->memory) NODE(std::forward<MEMBERS>(members)...);
    }

    void destroy(NODE* node) {
        std::destroy_at(node);
        m_free = new (node) SLOT{m_free};
    }

    // Gives the memory back. Every node must have been destroyed.
    void release() {
        while (m_batch) {
            mem_delete_wrapper(std::exchange(m_batch, m_batch->next));
        }
        m_free = nullptr;
        m_unused = 0;
        m_next_batch_size = FIRST_BATCH_SIZE;
    }

private:
    static constexpr unsigned FIRST_BATCH_SIZE = 6;
    static constexpr unsigned LARGEST_BATCH_SIZE = 48;

    union SLOT {
        SLOT* next;
        alignas(NODE) std::byte memory[sizeof(NODE)];
    };

    // A batch's first slot links it to the one before.
    void add_batch() {
        SLOT* const batch = mem_new_wrapper<SLOT>(1 + m_next_batch_size);
        batch->next = std::exchange(m_batch, batch);
        m_unused = m_next_batch_size;
        m_next_batch_size = std::min(2 * m_next_batch_size, LARGEST_BATCH_SIZE);
    }

    SLOT* m_batch = nullptr;
    SLOT* m_free = nullptr;  // the slots of destroyed nodes
    unsigned m_unused = 0;   // in the newest batch
    unsigned m_next_batch_size = FIRST_BATCH_SIZE;
};
