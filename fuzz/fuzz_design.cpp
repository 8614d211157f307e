// The design reader, and the driver on whatever it lets through. Whatever translates must also come back whole from
// its chip, loaded into the same design opened afresh.
#include <algorithm>

#include "fuzz/design_mutator.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/msg.h"
#include "shell/design_reader.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
    const auto mutated = seed % 4 == 0 ? std::nullopt : mutate_design(as_text(data, size), seed);
    if (!mutated || mutated->size() > max_size) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    std::ranges::copy(*mutated, data);
    return mutated->size();
}

// Stops before the first input where no seed design is of the fuzzed family: only its designs reach the driver.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    get_seed_designs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The length picks the rarer paths, so that a run can be repeated from its input alone.
    cfg_set("vrl2_use_auto_translator_flow", size % 8 == 0);
    msg_set_debug_level(size % 8 == 1 ? 2 : 0);
    const std::string_view text = as_text(data, size);
    run_tolerating_errors([&] {
        const std::unique_ptr<DESIGN> design = read_design(text);
        if (design->get_family() == get_fuzzed_family()) {
            design->open();
            translate(*design, true);
            run_or_stop("saving and loading the chip", [&] {
                if (const std::string difference = compare_reloaded_chip(*design, text); !difference.empty()) {
                    report_finding("the loaded chip gives another result", difference);
                }
            });
        }
    });
    return 0;
}
