// Named on/off switches, the only settings there are.
#pragma once

#include <string_view>

bool cfg_is_on(std::string_view name, bool default_value);
void cfg_set(std::string_view name, bool on);
void cfg_unset(std::string_view name);
