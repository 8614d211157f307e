// Changing single bytes seldom gets past the JSON parser, let alone the reader. This changes a design as a careless
// author would: it stays JSON, and mostly keeps to the catalogue's names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// None when the text is no JSON object.
std::optional<std::string> mutate_design(std::string_view text, unsigned seed);
