// For benchmarks that compare several steps within one run, and so time them by hand.
#pragma once

#include <chrono>

template <typename ACTION>
double measure_seconds(ACTION&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
