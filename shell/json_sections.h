// Reads a JSON object whose members may be very long lists, without ever holding more than one of their elements.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "shell/json_value.h"

struct JSON_SECTION {
    std::string_view key;
    bool is_list;
    std::function<void(const JSON_VALUE&)> read;  // gets each element of a list, or else the one value
    std::function<void()> finish;                 // may be empty
};

// The text holds exactly these sections. They are read in this order whatever theirs is in the text, which costs one
// more pass over it for each that comes too early. Throws MSG_USER_ERROR.
void json_read_sections(std::string_view text, std::span<const JSON_SECTION> sections);
