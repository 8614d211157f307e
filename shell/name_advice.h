// What to tell a user who gave a name that does not exist.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The end of a complaint: all the names that would do or, if they are many, those nearest to the given one.
std::string advise_names(std::string_view given, std::span<const std::string> names);
// Only the nearest, where the names are not all that would do. Those that hold the given text come first, then those
// nearest in spelling.
std::string advise_nearest_names(std::string_view given, std::span<const std::string> names);
