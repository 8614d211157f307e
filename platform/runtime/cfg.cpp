/*
 * Keeps the switches in one process-wide table, where unset differs from off: the caller's default
 * applies only to a name with no entry.
 */
#include "platform/runtime/cfg.h"

#include "platform/runtime/gen_string.h"

namespace {

GEN_NAME_MAP<bool> s_switches;

}  // namespace

bool cfg_is_on(std::string_view name, bool default_value) {
    const auto found = s_switches.find(name);
    return found == s_switches.end() ? default_value : found->second;
}

void cfg_set(std::string_view name, bool on) {
    s_switches[std::string(name)] = on;
}

void cfg_unset(std::string_view name) {
    s_switches.erase(std::string(name));
}
