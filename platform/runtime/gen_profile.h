// Profiling bins: named totals of the time spent between opening and closing.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

struct GEN_PROFILE_BIN {
    std::string tag;
    int times_closed = 0;
    std::chrono::steady_clock::duration total{};
    std::chrono::steady_clock::time_point opened;
};

class GEN_PROFILE_BINS {
public:
    static void open_with_tag(std::string_view tag, std::string_view name);
    static void close(std::string_view name);
    // Null for a bin that was never opened.
    static const GEN_PROFILE_BIN* find(std::string_view name);
};

// Keeps a bin open to the end of the scope.
class GEN_PROFILER {
public:
    GEN_PROFILER(const char* tag, const char* name) : m_name(name) { GEN_PROFILE_BINS::open_with_tag(tag, name); }
    GEN_PROFILER(const GEN_PROFILER&) = delete;
    GEN_PROFILER& operator=(const GEN_PROFILER&) = delete;
    ~GEN_PROFILER() { GEN_PROFILE_BINS::close(m_name); }

private:
    const char* m_name;
};
