// A doubly linked list whose nodes come from a pool of its own, and go back with it all at once.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>

#include "platform/runtime/nuv_runtime.h"

// Keeps copies of its elements in linked nodes, and creates the pool for them at the first
// push_front. Elements enter at the front and are read through constant iterators, where one
// template serves both directions by taking the link to follow as a parameter. Single elements are
// not removed: clear destroys them all and then drops the pool.
template <typename T>
class NUV_DL_LIST {
    struct NODE {
        T element;
        NODE* previous;
        NODE* next;
    };

    // Stays valid while the list grows.
    template <NODE* NODE::*STEP>
    class ITERATOR {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        // A null node is the end in both directions, and must be neither read nor advanced.
        explicit ITERATOR(const NODE* node = nullptr) : m_node(node) {}

        const T& operator*() const { return m_node->element; }
        bool operator==(const ITERATOR&) const = default;
        ITERATOR& operator++() {
            m_node = m_node->*STEP;
            return *this;
        }

    private:
        const NODE* m_node;
    };

public:
    using value_type = T;
    using const_iterator = ITERATOR<&NODE::next>;
    using const_reverse_iterator = ITERATOR<&NODE::previous>;

    NUV_DL_LIST() = default;
    // By way of the default constructor, so that the destructor runs if an element cannot be copied.
    NUV_DL_LIST(const NUV_DL_LIST& source) : NUV_DL_LIST() { *this = source; }
    ~NUV_DL_LIST() { clear(); }

    NUV_DL_LIST& operator=(const NUV_DL_LIST& source) {
        if (this != &source) {
            clear();
            // Going backward keeps the order: a source A, B, C is pushed as C, B, A and reads A,
            // B, C again.
            for (auto element = source.rbegin(); element != source.rend(); ++element) {
                push_front(*element);
            }
        }
        return *this;
    }

    int size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    const_iterator begin() const { return const_iterator(m_head); }
    const_iterator end() const { return const_iterator(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(m_tail); }
    const_reverse_iterator rend() const { return const_reverse_iterator(); }

    void push_front(const T& element) {
        if (!m_pool) {
            m_pool = std::make_unique<NUV_MEM_POOL>(POOL_SETUP);
        }
        // The node is linked only once it is built, so an element that fails to copy leaves links
        // and count alone. In an empty list it becomes the tail as well.
        NODE* const node = new (m_pool->allocate(sizeof(NODE))) NODE{element, nullptr, m_head};
        (m_head ? m_head->previous : m_tail) = node;
        // Has to follow the line above, which still needs the old head.
        m_head = node;
        ++m_count;
    }

private:
    static constexpr NUV_MEM_POOL_SETUP_TABLE POOL_SETUP{720, 8192, sizeof(NODE), 3};

    void clear() {
        while (NODE* const node = m_head) {
            // The link is read before the node is destroyed. The memory itself goes back with the
            // pool, so the pool must outlast this loop.
            m_head = node->next;
            std::destroy_at(node);
        }
        m_tail = nullptr;
        m_count = 0;
        m_pool.reset();
    }

    int m_count = 0;
    NODE* m_head = nullptr;
    // Set by the first push_front and then unchanged until clear, as later nodes go in front.
    NODE* m_tail = nullptr;
    std::unique_ptr<NUV_MEM_POOL> m_pool;  // none while the list is empty
};
