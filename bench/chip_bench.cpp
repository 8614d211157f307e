// Whole chips through the real driver. Most counters are ratios to the first build of the same run.
#include <filesystem>
#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/block_bench.h"
#include "bench/stopwatch.h"
#include "platform/project/chip_file.h"
#include "tests/designs/chip_designs.h"

namespace {

constexpr int SMALL_CHIP_DIVISOR = 20;
constexpr int REGENERATIONS = 10;

// Each first build gets its memory from the system, as in a fresh process.
double time_first_build(DESIGN_BUILDER& design) {
    // The trim stays outside the stopwatch, so the result holds the build alone.
    malloc_trim(0);
    return measure_seconds([&] { design.postfit(false); });
}

double count_atoms(const DESIGN& design) {
    return static_cast<double>(design.get_atom_netlist().get_node_list().size());
}

// The median of a few builds, since one is over too soon to be timed well.
double time_per_atom_of_small_chip(DEV_FAMILY_ENUM family) {
    // Each of the five rounds makes a new design, so each postfit is a first build. After sorting,
    // index 5 / 2 = 2 holds the third smallest time.
    double times[5];
    for (double& time : times) {
        DESIGN_BUILDER design(family);
        add_chip(design, SMALL_CHIP_DIVISOR);
        time = time_first_build(design) / count_atoms(design);
    }
    std::ranges::sort(times);
    return times[std::size(times) / 2];
}

void compare_storage(benchmark::State& state, DESIGN& design, double first_build) {
    // The process id keeps benchmarks that run side by side from sharing a file.
    const std::string path = std::filesystem::temp_directory_path() / fmt::format("vantrel_bench_{}.chip", getpid());
    state.counters["save"] = measure_seconds([&] { save_chip(design, path); }) / first_build;
    // Loading has to start without the netlist that was just saved. The trim then makes it ask the
    // system for memory again, as the first build does.
    design.get_chip().set_bcm_netlist(nullptr);
    malloc_trim(0);
    state.counters["load"] = measure_seconds([&] { load_chip(design, path); }) / first_build;
    std::filesystem::remove(path);
}

// Rebuilds everything ten times over. The heap baseline is read after the first regeneration, so
// heap_after_ten shows only what the other nine add: 1.0 means no growth, 1.5 means half as much
// again.
void compare_regenerations(benchmark::State& state, DESIGN_BUILDER& design, double first_build) {
    double seconds = 0;
    double heap_after_first = 0;
    for (int count = 0; count < REGENERATIONS; ++count) {
        seconds += measure_seconds([&] { design.postfit(true); });
        if (count == 0) {
            heap_after_first = static_cast<double>(MEM_MANAGER::current_total_memory());
        }
    }
    state.counters["regeneration"] = seconds / REGENERATIONS / first_build;
    state.counters["heap_after_ten"] = static_cast<double>(MEM_MANAGER::current_total_memory()) / heap_after_first;
}

void whole_chip(benchmark::State& state, DEV_FAMILY_ENUM family) {
    // Measured before the full design exists, so that its memory does not weigh on the small
    // builds.
    const double small_time_per_atom = time_per_atom_of_small_chip(family);
    DESIGN_BUILDER design(family);
    add_chip(design, 1);

    // Outlives the loop because it is the divisor of the ratios below.
    double first_build = 0;
    for ([[maybe_unused]] auto iteration : state) {
        first_build = time_first_build(design);
        state.SetIterationTime(first_build);
    }
    state.counters["atoms"] = count_atoms(design);
    state.counters["microseconds_per_atom"] = first_build * 1e6 / count_atoms(design);
    // About 1 when the cost grows in line with the atoms. At 3 microseconds per atom against 2 on
    // the small chip, it is 1.5.
    state.counters["per_atom_to_small_chip"] = first_build / count_atoms(design) / small_time_per_atom;
    state.counters["idle_incremental"] = measure_seconds([&] { design.postfit(false); }) / first_build;
    compare_regenerations(state, design, first_build);
    // Comes last, since it takes away the netlist that the builds above work on.
    compare_storage(state, design, first_build);
}

// The first build alone, which is short enough for callgrind.
void chip_build(benchmark::State& state, DEV_FAMILY_ENUM family) {
    DESIGN_BUILDER design(family);
    add_chip(design, 1);
    measure_first_build(state, design);
}

BENCHMARK_CAPTURE(chip_build, jw, DEV_FAMILY_JOWELLV)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chip_build, kz, DEV_FAMILY_KAZMERV)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_chip, jw, DEV_FAMILY_JOWELLV)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(whole_chip, kz, DEV_FAMILY_KAZMERV)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
