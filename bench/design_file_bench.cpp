// Opening a design file and writing its result, at 100,000 atoms and at a tenth of that.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/stopwatch.h"
#include "db/vrl/driver/vrl_postfit.h"
#include "shell/design_reader.h"
#include "shell/result_writer.h"

namespace {

// The tenth is derived from this by integer division, so keep it a multiple of ten.
constexpr int ATOM_COUNT = 100000;

// A LUT and the register that it feeds and reads: {0} and {1} are their ids, {2} the LUT's mask.
constexpr const char* ATOMS = R"(,
  {{"id": {0}, "name": "next[{0}]", "type": "lcell_comb", "bits": {{"lut_mask": "{2:064b}"}},
   "inputs": [{{"port": "dataa", "from": {{"atom": {1}, "port": "q"}}}}]}},
  {{"id": {1}, "name": "state[{0}]", "type": "ff",
   "inputs": [{{"port": "d", "from": {{"atom": {0}, "port": "combout"}}}},
              {{"port": "clk", "from": {{"atom": 0, "port": "out"}}}}, {{"port": "ena", "tie": "vcc"}}]}})";

// {0} and {1} are the ids of the LUT and its register, {2} the index of the ALE within its LAB.
constexpr const char* ALE = R"(
    {{"index": {2}, "fragments": [{0}, {1}],
     "items": {{"lut_mode": ["lut6"], "register_use": ["used"], "sync_load": ["no_sload"], "clock": ["clock0"],
               "output": ["register"]}},
     "inputs": {{"leima": {{"atom": {0}, "port": "dataa"}}}}, "outputs": {{"ble0_leout0": {{"atom": {1}, "port": "q"}}}}}})";

// {0} numbers the LAB, {1} and {2} place it, {3} lists its atom ids and {4} its ALEs.
constexpr const char* LAB = R"(
  {{"name": "lab{0}", "kind": "lab", "x": {1}, "y": {2}, "atoms": [{3}],
   "lcb": {{"used_inputs": ["labclka"],
           "items": {{"clock_a_source": ["labclka"], "clock_source": ["clock_a"], "clock_polarity": ["plain"]}}}},
   "ales": [{4}]}})";

// LUTs get the odd ids from 1 and each register the even id after its LUT. Only whole LABs of 20
// atoms are made, so the count is rounded up: 100,000 gives 5,000 LABs with ids 1 to 100,000,
// besides atom 0. A count of 1 gives no LAB at all.
std::string make_design_text(int atom_count) {
    constexpr int ALES_PER_LAB = 10;
    constexpr int GRID_SIZE = DYGR_PLACE_INFO::GRID_SIZE;
    // Atom 0 drives the clock of every register. As it is already in the list, each pair can begin
    // with a comma.
    std::string atoms = R"({"id": 0, "type": "virtual_pins"})";
    std::vector<std::string> labs;
    for (int lut = 1; lut < atom_count;) {
        std::vector<int> ids;
        std::vector<std::string> ales;
        for (int ale = 0; ale < ALES_PER_LAB; ++ale, lut += 2) {
            // The unsigned product wraps at 64 bits. Its factor is odd, so no two LUTs share a
            // mask.
            atoms += fmt::format(ATOMS, lut, lut + 1, uint64_t{0x9e3779b97f4a7c15} * lut);
            ales.push_back(fmt::format(ALE, lut, lut + 1, ale));
            ids.insert(ids.end(), {lut, lut + 1});
        }
        const size_t lab = labs.size();
        // LABs fill the grid row by row: number GRID_SIZE lands at x = 0, y = 1.
        labs.push_back(
            fmt::format(LAB, lab, lab % GRID_SIZE, lab / GRID_SIZE, fmt::join(ids, ", "), fmt::join(ales, ",")));
    }
    return fmt::format(R"({{"family": "jowellv", "atoms": [{}], "blocks": [{}]}})", atoms, fmt::join(labs, ","));
}

struct TIMES {
    double open;
    double write;
};

// Times reading and writing only. Making the text, opening the design and translating it are
// needed in between but stay outside both measurements.
TIMES time_design_file(int atom_count) {
    const std::string text = make_design_text(atom_count);
    std::unique_ptr<DESIGN> design;
    const double open = measure_seconds([&] { design = read_design(text); });
    design->open();
    VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true);
    // Takes each piece without storing it, so no file output is counted, yet the compiler cannot
    // drop the work.
    const auto discard = [](std::string_view piece) { benchmark::DoNotOptimize(piece); };
    return {open, measure_seconds([&] { write_result(*design, discard); })};
}

void design_file(benchmark::State& state) {
    time_design_file(1);  // builds the catalogue
    const TIMES tenth = time_design_file(ATOM_COUNT / 10);
    for ([[maybe_unused]] auto iteration : state) {
        const TIMES full = time_design_file(ATOM_COUNT);
        state.SetIterationTime(full.open + full.write);
        state.counters["open_seconds"] = full.open;
        state.counters["write_seconds"] = full.write;
        // Ten times the atoms should take about ten times as long: 2 s against 0.2 s gives 10, and
        // much more than that means worse than linear growth.
        state.counters["open_to_tenth"] = full.open / tenth.open;
        state.counters["write_to_tenth"] = full.write / tenth.write;
    }
}

BENCHMARK(design_file)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
