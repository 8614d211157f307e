/*
 * Changes and compares ASCII letters without the locale, and formats printf-style arguments into a
 * string of exactly the needed length.
 */
#include "platform/runtime/gen_string.h"

#include <algorithm>
#include <cstdio>

namespace {

char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string gen_toupper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return to_upper(c); });
    return result;
}

std::string gen_tolower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return to_lower(c); });
    return result;
}

bool gen_equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return to_lower(x) == to_lower(y); });
}

std::string gen_vformat(const char* format, va_list values) {
    va_list copy;
    // Measuring uses up a va_list, so the first pass takes a copy and leaves values for the
    // second.
    va_copy(copy, values);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);

    // A negative length means that formatting failed, and gives an empty text.
    std::string text(length > 0 ? length : 0, '\0');
    // The extra byte is the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, values);
    return text;
}
