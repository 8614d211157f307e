/*
 * Measures the heap through mallinfo2 and keeps a set of registered component names.
 */
#include "platform/runtime/mem.h"

#include <malloc.h>
#include <set>

namespace {

std::set<std::string_view>& components() {
    // Holds views, not copies, so a name's characters must outlive its registration.
    static std::set<std::string_view> names;
    return names;
}

}  // namespace

int64_t MEM_MANAGER::current_total_memory() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps separately are counted only in hblkhd.
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

bool MEM_MANAGER::is_component_registered(std::string_view component) {
    return components().contains(component);
}

MEM_INITIALIZER::MEM_INITIALIZER(const char* component) : m_component(component) {
    components().insert(m_component);
}

MEM_INITIALIZER::~MEM_INITIALIZER() {
    components().erase(m_component);
}
