// The factory serves one family per process, so "make bench" runs each benchmark in a process of its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
