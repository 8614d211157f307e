// A lighter hash map for tables that are built often and never erased from: singly linked nodes from a pool, and no
// memory at all until the first insertion. It iterates as NUV_HASH does, but not across a growth.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "h/nuv_ops_sys.h"
#include "h/vrl_assert_sys.h"
#include "platform/runtime/mem.h"
#include "platform/runtime/nuv_runtime.h"

template <typename K, typename V>
struct NUV_HASH_LITE_NODE {
    std::pair<K, V> entry;  // the key changes only when the node is reused
    NUV_HASH_LITE_NODE* next;
};

// Walks one bucket's chain, then moves on to the next bucket that has one. The end is simply a
// null node, so a failed find, a finished walk and a default iterator all compare equal.
template <typename TABLE, typename ENTRY = typename TABLE::value_type>
class NUV_HASH_LITE_ITERATOR {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<ENTRY>;
    using difference_type = std::ptrdiff_t;
    using pointer = ENTRY*;
    using reference = ENTRY&;

    NUV_HASH_LITE_ITERATOR() = default;
    NUV_HASH_LITE_ITERATOR(const TABLE* hash, unsigned bucket, typename TABLE::NODE* node)
        : m_hash(hash), m_node(node), m_bucket(bucket), m_bucket_cnt(hash->bucket_count()) {}

    ENTRY& operator*() const { return m_node->entry; }
    ENTRY* operator->() const { return &m_node->entry; }
    bool operator==(const NUV_HASH_LITE_ITERATOR& other) const { return m_node == other.m_node; }

    NUV_HASH_LITE_ITERATOR& operator++() {
        // A changed bucket count means that the table has grown or been reset, and m_bucket no
        // longer tells where the node hangs. A default iterator fails here too, as it has no
        // table.
        VRL_CHECK(m_hash && m_bucket_cnt == m_hash->bucket_count(),
                  "(m_hash != 0) && (m_bucket_cnt == m_hash->bucket_count())");
        if (m_node) {
            m_node = m_node->next;
            while (!m_node && ++m_bucket < m_bucket_cnt) {
                m_node = m_hash->m_buckets[m_bucket];
            }
        }
        return *this;
    }

private:
    const TABLE* m_hash = nullptr;
    typename TABLE::NODE* m_node = nullptr;
    unsigned m_bucket = 0;
    unsigned m_bucket_cnt = 0;
};

template <typename TABLE, typename ENTRY = typename TABLE::value_type>
using NUV_HASH_LITE_CONST_ITERATOR = NUV_HASH_LITE_ITERATOR<TABLE, const ENTRY>;

// Each bucket heads a chain of nodes that live in m_pool. A new entry passes through add_node,
// push_front and new_node, and add_node then grows the table if it has become too full. Growth
// relinks the nodes without moving them, so references to entries outlive it although iterators do
// not.
template <typename K, typename V, typename OPS = NUV_OPS<K>>
class NUV_HASH_LITE {
public:
    using NODE = NUV_HASH_LITE_NODE<K, V>;
    using value_type = std::pair<K, V>;
    using iterator = NUV_HASH_LITE_ITERATOR<NUV_HASH_LITE, value_type>;
    using const_iterator = NUV_HASH_LITE_CONST_ITERATOR<NUV_HASH_LITE, value_type>;

    // Only the count is set here; the array itself waits for allocate_storage.
    NUV_HASH_LITE() { set_bucket_count(initial_bucket_count()); }

    NUV_HASH_LITE(const NUV_HASH_LITE& source) {
        set_bucket_count(source.m_bucket_count);
        copy_entries(source);
    }

    ~NUV_HASH_LITE() { clear(false, false); }

    NUV_HASH_LITE& operator=(const NUV_HASH_LITE& source) {
        // Clearing first would empty the source of a self-assignment.
        if (this != &source) {
            clear(false, false);
            copy_entries(source);
        }
        return *this;
    }

    unsigned size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    unsigned bucket_count() const { return m_bucket_count; }

    iterator begin() { return first<iterator>(); }
    const_iterator begin() const { return first<const_iterator>(); }
    iterator end() { return {}; }
    const_iterator end() const { return {}; }

    iterator find(const K& key) { return iterator(this, bucket_of(key), find_node(key)); }
    const_iterator find(const K& key) const { return const_iterator(this, bucket_of(key), find_node(key)); }

    // An entry that exists stays as it is. Answers whether the entry is new.
    bool insert(const K& key, const V& value) {
        const bool is_new = !find_node(key);
        if (is_new) {
            add_node(key, value);
        }
        return is_new;
    }

    // A missing key is added with a default value. The reference stays good while the table grows,
    // until the entry is cleared.
    V& operator[](const K& key) {
        NODE* const node = find_node(key);
        return (node ? node : add_node(key, V()))->entry.second;
    }

    // Empties the table; the flags say whether the bucket array and the nodes stay for reuse. With
    // both false, no memory is held afterwards.
    void clear(bool keep_buckets, bool keep_nodes) {
        if (!m_pool) {
            return;
        }
        for (unsigned bucket = 0; bucket < m_bucket_count; ++bucket) {
            while (NODE* const node = m_buckets[bucket]) {
                if (keep_nodes) {
                    // Releases what the key and value hold, while the node itself stays
                    // constructed for new_node to assign to.
                    node->entry = value_type();
                }
                // Unhooks the first node: its successor becomes the head of the bucket, and the
                // node goes to the front of the free list.
                m_buckets[bucket] = std::exchange(node->next, m_free_list);
                m_free_list = node;
            }
        }
        m_size = 0;

        if (!keep_nodes) {
            // The free list now holds every node, including those freed earlier. Their destructors
            // must run before the pool gives up the memory beneath them.
            while (m_free_list) {
                std::destroy_at(std::exchange(m_free_list, m_free_list->next));
            }
            m_pool.reset();
        }
        // A table that had grown falls back to the initial count, so the old array no longer fits.
        if (!keep_buckets) {
            mem_delete_array_wrapper(std::exchange(m_buckets, nullptr));
            set_bucket_count(initial_bucket_count());
        }
        // If just one of array and pool was kept, the other is made anew, since they must exist
        // together.
        if (keep_buckets || keep_nodes) {
            allocate_storage();
        }
    }

private:
    friend iterator;
    friend const_iterator;

    static unsigned initial_bucket_count() {
        constexpr int INITIAL_ROOM = 48;
        // Computed once for each instantiation of the template.
        static const unsigned count =
            nuv_hash_lite_get_next_prime(nuv_hash_load_factor_to_resize.apply_to_reversely(INITIAL_ROOM, true));
        return count;
    }

    // Keeps the count and the threshold in step but leaves the array alone. The caller must see
    // that m_buckets has this many places before a bucket is used.
    void set_bucket_count(unsigned count) {
        m_bucket_count = count;
        m_growth_threshold = nuv_hash_load_factor_to_resize.apply_to(static_cast<int>(count), false);
    }

    // The buckets exist exactly when the pool does.
    void allocate_storage() {
        if (!m_buckets) {
            m_buckets = mem_new_array_wrapper<NODE*>(m_bucket_count);
        }
        if (!m_pool) {
            m_pool = std::make_unique<NUV_MEM_POOL>(nuv_pool_setup_for(sizeof(NODE)));
        }
    }

    unsigned bucket_of(const K& key) const { return OPS::hash(key) % m_bucket_count; }

    NODE* find_node(const K& key) const {
        // Testing for emptiness also covers the time before the first insertion, when m_buckets is
        // null.
        NODE* node = empty() ? nullptr : m_buckets[bucket_of(key)];
        while (node && !OPS::equal(node->entry.first, key)) {
            node = node->next;
        }
        return node;
    }

    template <typename ITERATOR>
    ITERATOR first() const {
        if (empty()) {
            return {};
        }
        unsigned bucket = 0;
        // Needs no bound, because a table that is not empty has a filled bucket.
        while (!m_buckets[bucket]) {
            ++bucket;
        }
        return ITERATOR(this, bucket, m_buckets[bucket]);
    }

    NODE* new_node(const K& key, const V& value, NODE* next) {
        // A node from the free list is already constructed, so its entry is assigned; only fresh
        // pool memory is constructed in place.
        NODE* node = m_free_list;
        if (node) {
            node->entry.first = key;
            node->entry.second = value;
            m_free_list = std::exchange(node->next, next);
        } else {
            node = new (m_pool->allocate(sizeof(NODE))) NODE{{key, value}, next};
        }
        ++m_size;
        return node;
    }

    // Checks neither for a duplicate nor for growth. The caller must know that the key is absent
    // and that storage exists.
    NODE* push_front(const K& key, const V& value) {
        NODE*& head = m_buckets[bucket_of(key)];
        return head = new_node(key, value, head);
    }

    NODE* add_node(const K& key, const V& value) {
        allocate_storage();
        NODE* const node = push_front(key, value);
        // The node just added may be relinked here, but it keeps its address, so it can still be
        // returned.
        if (m_size > m_growth_threshold) {
            grow();
        }
        return node;
    }

    void grow() {
        const unsigned old_count = m_bucket_count;
        const unsigned new_count = nuv_hash_lite_50_percent_increase_size(old_count);
        NODE** const old_buckets = std::exchange(m_buckets, mem_new_array_wrapper<NODE*>(new_count));
        // Must come before the loop, as bucket_of divides by the new count.
        set_bucket_count(new_count);
        for (unsigned bucket = 0; bucket < old_count; ++bucket) {
            while (NODE* const node = old_buckets[bucket]) {
                NODE*& head = m_buckets[bucket_of(node->entry.first)];
                // The old bucket moves on to the successor before the node is hooked in front of
                // its new chain.
                old_buckets[bucket] = std::exchange(node->next, head);
                head = node;
            }
        }
        mem_delete_array_wrapper(old_buckets);
    }

    // Expects this table to be empty and without an array. Taking over the source's count first
    // gives the array the right size and makes growth checks needless. Chains come out reversed,
    // so the order of iteration can differ from the source's.
    void copy_entries(const NUV_HASH_LITE& source) {
        if (source.empty()) {
            return;
        }
        set_bucket_count(source.m_bucket_count);
        allocate_storage();
        for (const auto& [key, value] : source) {
            push_front(key, value);
        }
    }

    unsigned m_size = 0;
    unsigned m_bucket_count = 0;
    // The table grows once m_size exceeds this.
    unsigned m_growth_threshold = 0;
    NODE** m_buckets = nullptr;
    // Constructed nodes awaiting reuse, linked through next; clear fills it when told to keep
    // them.
    NODE* m_free_list = nullptr;
    std::unique_ptr<NUV_MEM_POOL> m_pool;
};
