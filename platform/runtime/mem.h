// The memory manager. It tracks by measuring the process heap, so every allocation counts, however it was made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

template <typename T>
using MEM_STL_ALLOCATOR = std::allocator<T>;

class MEM_MANAGER {
public:
    // Bytes of heap in use. It walks the free lists, so it is not for inner loops.
    static int64_t current_total_memory();
    static bool is_component_registered(std::string_view component);
};

// Registers a library with the manager for as long as it lives.
class MEM_INITIALIZER {
public:
    explicit MEM_INITIALIZER(const char* component);
    MEM_INITIALIZER(const MEM_INITIALIZER&) = delete;
    MEM_INITIALIZER& operator=(const MEM_INITIALIZER&) = delete;
    ~MEM_INITIALIZER();

private:
    const char* m_component;
};

// Room for some objects of a trivial type, which are left as they come.
template <typename T>
T* mem_new_wrapper(size_t count) {
    return new T[count];
}

template <typename T>
void mem_delete_wrapper(T* objects) {
    delete[] objects;
}

// The elements, of a trivial type, are zeroed.
template <typename T>
T* mem_new_array_wrapper(size_t count) {
    constexpr size_t TOO_MANY = size_t{1} << 30;
    if (count >= TOO_MANY) {
        throw std::bad_array_new_length();
    }
    // A large array comes zeroed from the system, and calloc knows when.
    void* const array = std::calloc(count, sizeof(T));  // NOLINT(bugprone-sizeof-expression): T may be a pointer
    if (!array) {
        throw std::bad_alloc();
    }
    return static_cast<T*>(array);
}

template <typename T>
void mem_delete_array_wrapper(T* array) {
    std::free(array);
}
