// What the harnesses share. An input may end in a result, a clear error or a named internal error, and in nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/project/chip_file.h"
#include "platform/project/design.h"

inline std::string_view as_text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Lets only the two kinds of error pass in silence.
void run_tolerating_errors(const std::function<void()>& action);

// The factory serves one family per process: the one that VANTREL_FUZZ_FAMILY names, or else jowellv.
DEV_FAMILY_ENUM get_fuzzed_family();

// The designs of the fuzzed family among the examples and fuzz/seeds/designs, in the order of their paths, which
// scripts/fuzz.sh gives the harnesses as seeds. They are read at the first call. Where there is none, or one cannot be
// read, the process stops and says why: a harness should call this before its first input.
const std::vector<std::unique_ptr<DESIGN>>& get_seed_designs();

// A chip file's bytes with the checksum that fits them, so that what lies behind it is read.
std::string with_checksum_mended(std::string_view bytes);

std::string get_result(const DESIGN& design);
// Runs the driver on the open design, and gives the result's text.
std::string translate(DESIGN& design, bool regenerate);

// Where two texts, such as two results, first differ: the line, and what it holds in each.
std::string describe_difference(std::string_view before, std::string_view after);

// Saves the translated design's chip and loads it into the same design built again by make_fresh, which gives it open
// and so closes the first, as a new shell would. Gives where the loaded chip's result differs from the first one's, or
// nothing. What saving or loading refuses is thrown.
template <typename MAKE_FRESH>
std::string compare_reloaded_chip(const DESIGN& design, MAKE_FRESH make_fresh) {
    const std::string result = get_result(design);
    const std::string payload = save_chip_payload(design);
    const auto fresh = make_fresh();
    load_chip_payload(*fresh, payload);
    const std::string loaded = get_result(*fresh);
    return loaded == result ? std::string() : describe_difference(result, loaded);
}
// The same, with the design read again from its text.
std::string compare_reloaded_chip(const DESIGN& design, std::string_view text);

// A finding: it is shown, and the process aborts, so that the fuzzer keeps the input.
[[noreturn]] void report_finding(std::string_view what, std::string_view details);
// Where nothing may fail, any error is a finding.
void run_or_stop(std::string_view what, const std::function<void()>& action);
