/*
 * Times named bins in one table for the whole process: opening stamps a start, closing adds the
 * time since then to the total, and the table itself takes no lock.
 */
#include "platform/runtime/gen_profile.h"

#include "platform/runtime/gen_string.h"
#include "platform/runtime/msg_error.h"

namespace {

GEN_NAME_MAP<GEN_PROFILE_BIN> s_bins;

}  // namespace

void GEN_PROFILE_BINS::open_with_tag(std::string_view tag, std::string_view name) {
    // Creates the bin at its first opening; a later one keeps the total and count.
    GEN_PROFILE_BIN& bin = s_bins[std::string(name)];
    bin.tag = tag;
    bin.opened = std::chrono::steady_clock::now();
}

void GEN_PROFILE_BINS::close(std::string_view name) {
    const auto found = s_bins.find(name);
    PLATFORM_ASSERT(found != s_bins.end());
    GEN_PROFILE_BIN& bin = found->second;
    bin.total += std::chrono::steady_clock::now() - bin.opened;
    ++bin.times_closed;
}

const GEN_PROFILE_BIN* GEN_PROFILE_BINS::find(std::string_view name) {
    const auto found = s_bins.find(name);
    return found == s_bins.end() ? nullptr : &found->second;
}
