/*
 * Carries out the steps that the harnesses share: choosing the family, keeping the seed designs,
 * running the driver and comparing results as text. The family and the seed designs are static
 * locals, computed at first use and kept for the whole process. Errors end in one of three ways:
 * run_tolerating_errors swallows the two known kinds, run_or_stop turns them into an abort, and a
 * failed set-up exits with code 1.
 */
#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>
#include <zlib.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "platform/catalog/catalog.h"
#include "platform/runtime/msg.h"
#include "shell/design_reader.h"
#include "shell/result_writer.h"

namespace {

constexpr const char* SEED_FOLDERS[] = {VANTREL_SOURCE_DIR "/examples", VANTREL_SOURCE_DIR "/fuzz/seeds/designs"};

[[noreturn]] void stop(std::string_view complaint) {
    fmt::print(stderr, "{}\n", complaint);
    std::exit(1);
}

std::vector<std::unique_ptr<DESIGN>> read_seed_designs() {
    std::vector<std::unique_ptr<DESIGN>> designs;
    try {
        std::vector<std::filesystem::path> paths;
        for (const char* folder : SEED_FOLDERS) {
            std::ranges::copy(std::filesystem::directory_iterator(folder), std::back_inserter(paths));
        }
        // Directory iteration has no specified order. Sorting makes the order repeatable, and with
        // it which design comes first.
        std::ranges::sort(paths);
        for (const std::filesystem::path& path : paths) {
            // The family is known only once a file has been read, so designs of other families are
            // read too and dropped here.
            if (auto design = read_design_file(path); design->get_family() == get_fuzzed_family()) {
                designs.push_back(std::move(design));
            }
        }
    } catch (const std::runtime_error& error) {  // a folder or a design that cannot be read
        stop(fmt::format("cannot read the seed designs: {}", error.what()));
    }
    if (designs.empty()) {
        stop(fmt::format("no seed design is of family {}: add one to fuzz/seeds/designs",
                         CATALOG::get().families.get_name(get_fuzzed_family())));
    }
    return designs;
}

}  // namespace

void run_tolerating_errors(const std::function<void()>& action) {
    // The sink discards messages and stays set after the call. Exceptions of other types pass
    // through to the caller.
    msg_set_sink([](const MSG_RECORD& /*unread*/) {});
    try {
        action();
    } catch (const MSG_USER_ERROR&) {
    } catch (const MSG_INTERNAL_ERROR&) {
    }
}

DEV_FAMILY_ENUM get_fuzzed_family() {
    static const DEV_FAMILY_ENUM family = [] {
        const char* name = std::getenv("VANTREL_FUZZ_FAMILY");
        // Without the variable the default fills the optional, so the complaint below is reached
        // only with a non-null name.
        const auto named = name ? CATALOG::get().families.find(name) : DEV_FAMILY_JOWELLV;
        if (!named) {
            stop(fmt::format("VANTREL_FUZZ_FAMILY names no family: \"{}\"", name));
        }
        return *named;
    }();
    return family;
}

const std::vector<std::unique_ptr<DESIGN>>& get_seed_designs() {
    static const std::vector<std::unique_ptr<DESIGN>> designs = read_seed_designs();
    return designs;
}

std::string with_checksum_mended(std::string_view bytes) {
    std::string mended(bytes);
    // The checksum is the last four bytes: of 100 bytes, the first 96 are summed and bytes 96 to
    // 99 overwritten. Input shorter than four bytes is returned unchanged.
    if (uint32_t checksum = 0; bytes.size() >= sizeof checksum) {
        const size_t checked_size = bytes.size() - sizeof checksum;
        checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), checked_size);
        std::memcpy(mended.data() + checked_size, &checksum, sizeof checksum);
    }
    return mended;
}

std::string get_result(const DESIGN& design) {
    std::string text;
    write_result(design, [&](std::string_view piece) { text += piece; });
    return text;
}

std::string translate(DESIGN& design, bool regenerate) {
    VRL_POSTFIT(&design.get_chip()).make_vrl_bcm_netlist(regenerate);
    return get_result(design);
}

std::string describe_difference(std::string_view before, std::string_view after) {
    const size_t at = std::ranges::mismatch(before, after).in1 - before.begin();
    const size_t start = at == 0 ? 0 : before.rfind('\n', at - 1) + 1;  // npos + 1 is the first line's 0
    // start lies within the common beginning, so it is valid in both texts. On a last line without
    // a newline the huge count is clipped by substr.
    const auto line = [&](std::string_view text) { return text.substr(start, text.find('\n', start) - start); };
    return fmt::format("line {} was {:?} and is {:?}", std::count(before.begin(), before.begin() + start, '\n') + 1,
                       line(before), line(after));
}

std::string compare_reloaded_chip(const DESIGN& design, std::string_view text) {
    return compare_reloaded_chip(design, [&] {
        std::unique_ptr<DESIGN> fresh = read_design(text);
        fresh->open();
        return fresh;
    });
}

void report_finding(std::string_view what, std::string_view details) {
    fmt::print(stderr, "{}: {}\n", what, details);
    std::abort();
}

// An abort is no exception, so a finding gets through even when this runs inside
// run_tolerating_errors.
void run_or_stop(std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const MSG_USER_ERROR& error) {
        report_finding(what, error.what());
    } catch (const MSG_INTERNAL_ERROR& error) {
        report_finding(what, error.what());
    }
}
