// A chained hash map whose order of iteration is part of its contract: buckets upward, each chain from its newest
// node. Nodes never move, so a pointer to a value lasts as long as its entry.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "h/nuv_node_store_sys.h"
#include "h/nuv_ops_sys.h"
#include "platform/runtime/mem.h"
#include "platform/runtime/nuv_runtime.h"

// Hangs doubly linked chains of entries from an array of buckets, and picks the bucket by the
// key's hash modulo the number of buckets. Lookup, insertion and removal find the bucket first and
// then walk its chain. A new node goes to the front, after which the table may grow and relink its
// nodes into a longer array, so that buckets and order change but addresses do not. An iterator
// therefore keeps the bucket count it last saw, to notice when its bucket is out of date.
template <typename K, typename V>
struct NUV_HASH_NODE {
    template <typename VALUE>
    NUV_HASH_NODE(const K& key, VALUE&& value) : entry(key, std::forward<VALUE>(value)) {}

    // The key is const because it decides the bucket: changed in place, it would leave the entry
    // where lookups do not search.
    std::pair<const K, V> entry;
    NUV_HASH_NODE* next = nullptr;
    // Null for the first node of a chain, which tells erase to move the bucket's head instead of a
    // neighbour's link.
    NUV_HASH_NODE* previous = nullptr;
};

// Survives a growth of its table, but may then miss nodes or meet them again.
template <typename TABLE, typename ENTRY>
class NUV_HASH_ITERATOR {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<ENTRY>;
    using difference_type = std::ptrdiff_t;
    using pointer = ENTRY*;
    using reference = ENTRY&;

    // A null node marks the end, and equality looks at nothing else, so the result of a failed
    // find equals end().
    NUV_HASH_ITERATOR() = default;
    NUV_HASH_ITERATOR(const TABLE* table, unsigned bucket, typename TABLE::NODE* node)
        : m_table(table), m_bucket(bucket), m_bucket_count(table->m_bucket_count), m_node(node) {}

    ENTRY& operator*() const { return m_node->entry; }
    ENTRY* operator->() const { return &m_node->entry; }
    bool operator==(const NUV_HASH_ITERATOR& other) const { return m_node == other.m_node; }

    NUV_HASH_ITERATOR& operator++() {
        // Must precede the use of m_table, which is null in a default iterator.
        if (!m_node) {
            return *this;
        }
        // The table was rehashed since the last step, so the bucket is worked out again from the
        // key; the node itself is still good.
        if (m_bucket_count != m_table->m_bucket_count) {
            m_bucket_count = m_table->m_bucket_count;
            m_bucket = m_table->bucket_of(m_node->entry.first);
        }
        m_node = m_node->next;
        // From the last of 61 buckets, number 60, the increment gives 61 and the loop stops with a
        // null node, which is the end.
        while (!m_node && ++m_bucket < m_bucket_count) {
            m_node = m_table->m_buckets[m_bucket];
        }
        return *this;
    }

private:
    const TABLE* m_table = nullptr;
    unsigned m_bucket = 0;
    unsigned m_bucket_count = 0;
    typename TABLE::NODE* m_node = nullptr;
};

template <typename K, typename V, typename OPS = NUV_OPS<K>>
class NUV_HASH {
public:
    using NODE = NUV_HASH_NODE<K, V>;
    using value_type = std::pair<const K, V>;
    using iterator = NUV_HASH_ITERATOR<NUV_HASH, value_type>;
    using const_iterator = NUV_HASH_ITERATOR<NUV_HASH, const value_type>;

    static constexpr unsigned INITIAL_BUCKET_COUNT = 61;

    NUV_HASH() { rehash(INITIAL_BUCKET_COUNT); }
    NUV_HASH(const NUV_HASH& source) { *this = source; }

    ~NUV_HASH() {
        clear();
        mem_delete_array_wrapper(m_buckets);
    }

    // Each chain of the copy is the source's reversed.
    NUV_HASH& operator=(const NUV_HASH& source) {
        // Assigning a table to itself must stop here, since clear would destroy the entries about
        // to be copied.
        if (this != &source) {
            clear();
            // Taking the source's bucket count first, while there are no nodes to relink, puts
            // each key in the same bucket as in the source. This also gives a table under copy
            // construction its first array.
            if (m_bucket_count != source.m_bucket_count) {
                rehash(source.m_bucket_count);
            }
            for (const auto& [key, value] : source) {
                (*this)[key] = value;
            }
        }
        return *this;
    }

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    unsigned bucket_count() const { return m_bucket_count; }

    iterator begin() { return first<iterator>(); }
    const_iterator begin() const { return first<const_iterator>(); }
    iterator end() { return {}; }
    const_iterator end() const { return {}; }

    iterator find(const K& key) { return locate<iterator>(key); }
    const_iterator find(const K& key) const { return locate<const_iterator>(key); }
    bool contains(const K& key) const { return find_node(bucket_of(key), key) != nullptr; }

    V& operator[](const K& key) {
        // Even a mere read adds a missing key, with the value V(), and may so grow the table and
        // change its order.
        const unsigned bucket = bucket_of(key);
        NODE* const node = find_node(bucket, key);
        return (node ? node : add_node(bucket, key, V()))->entry.second;
    }

    // An entry that exists stays as it is. Gives the entry, and whether it is new.
    std::pair<iterator, bool> insert(const K& key, const V& value) {
        const unsigned bucket = bucket_of(key);
        if (NODE* const node = find_node(bucket, key)) {
            return {iterator(this, bucket, node), false};
        }
        NODE* const node = add_node(bucket, key, value);
        // The bucket is computed again because add_node may have grown the table. Hash 70 lies in
        // bucket 9 of 61, but would lie in bucket 70 of 101. The iterator could not notice a stale
        // bucket, as it records the new count.
        return {iterator(this, bucket_of(key), node), true};
    }

    void erase(const K& key) {
        const unsigned bucket = bucket_of(key);
        if (NODE* const node = find_node(bucket, key)) {
            (node->previous ? node->previous->next : m_buckets[bucket]) = node->next;
            if (node->next) {
                node->next->previous = node->previous;
            }
            // The key is not read after this, so it may be the erased entry's own. An iterator at
            // the entry must be advanced before the call.
            m_nodes.destroy(node);
            --m_size;
        }
    }

    // Keeps the buckets.
    void clear() {
        // Stops at the last entry and not at the last bucket, so m_size must be exact. An empty
        // table does not touch m_buckets, which may still be null.
        for (unsigned bucket = 0; m_size > 0; ++bucket) {
            while (NODE* const node = m_buckets[bucket]) {
                m_buckets[bucket] = node->next;
                m_nodes.destroy(node);
                --m_size;
            }
        }
        m_nodes.release();
    }

    // Grows the table if that many entries call for it.
    void resize(unsigned entry_count) {
        // Reserving room ahead also changes the order of iteration, since the bucket count decides
        // where keys go. The table does not shrink here.
        if (buckets_for(entry_count) > m_bucket_count) {
            rehash(nuv_hash_50_percent_increase_size(buckets_for(entry_count)));
        }
    }

private:
    friend iterator;
    friend const_iterator;

    // The division comes first and rounds down: 51 entries ask for 12 * 5 = 60 buckets and fit in
    // 61, while the 52nd asks for 65 and makes the table grow.
    static unsigned buckets_for(unsigned entry_count) { return entry_count / 4 * 5; }
    unsigned bucket_of(const K& key) const { return OPS::hash(key) % m_bucket_count; }

    NODE* find_node(unsigned bucket, const K& key) const {
        NODE* node = m_buckets[bucket];
        while (node && !OPS::equal(node->entry.first, key)) {
            node = node->next;
        }
        return node;
    }

    template <typename ITERATOR>
    ITERATOR locate(const K& key) const {
        const unsigned bucket = bucket_of(key);
        return ITERATOR(this, bucket, find_node(bucket, key));
    }

    template <typename ITERATOR>
    ITERATOR first() const {
        if (empty()) {
            return {};
        }
        // The loop has no bound of its own; the check for an empty table ensures that it meets a
        // node.
        unsigned bucket = 0;
        while (!m_buckets[bucket]) {
            ++bucket;
        }
        return ITERATOR(this, bucket, m_buckets[bucket]);
    }

    // The key must be absent, or the new node would hide the older one. The caller's bucket may be
    // stale on return, but the node is not.
    template <typename VALUE>
    NODE* add_node(unsigned bucket, const K& key, VALUE&& value) {
        NODE* const node = m_nodes.create(key, std::forward<VALUE>(value));
        push_front(bucket, node);
        resize(++m_size);
        return node;
    }

    void push_front(unsigned bucket, NODE* node) {
        node->previous = nullptr;
        node->next = std::exchange(m_buckets[bucket], node);
        if (node->next) {
            node->next->previous = node;
        }
    }

    void rehash(unsigned bucket_count) {
        // The count must change before the loop, because bucket_of divides by it, and the new
        // array must start out null, because push_front links to what it finds there.
        NODE** const old_buckets = std::exchange(m_buckets, mem_new_array_wrapper<NODE*>(bucket_count));
        const unsigned old_count = std::exchange(m_bucket_count, bucket_count);
        for (unsigned bucket = 0; bucket < old_count; ++bucket) {
            for (NODE* node = old_buckets[bucket]; node;) {
                // Read before push_front overwrites the link. Nodes that stay together come out
                // reversed: a chain C, B, A becomes A, B, C.
                NODE* const next = node->next;
                push_front(bucket_of(node->entry.first), node);
                node = next;
            }
        }
        mem_delete_array_wrapper(old_buckets);
    }

    unsigned m_bucket_count = 0;
    int m_size = 0;
    NODE** m_buckets = nullptr;
    NUV_NODE_STORE<NODE> m_nodes;
};
