// String helpers. Letter case is that of ASCII, whatever the locale.
#pragma once

#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

std::string gen_toupper(std::string_view text);
std::string gen_tolower(std::string_view text);
bool gen_equal_ignoring_case(std::string_view a, std::string_view b);

[[gnu::format(printf, 1, 0)]] std::string gen_vformat(const char* format, va_list values);

// The decimal number that the whole text spells; none for any other text, or for a number that T cannot hold.
template <typename T>
std::optional<T> gen_parse_number(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// FNV-1a, for hashes that are stored and so must be the same on every machine.
inline constexpr uint32_t GEN_FNV_OFFSET = 2166136261;
inline constexpr uint32_t GEN_FNV_PRIME = 16777619;

constexpr uint32_t gen_fnv_hash(uint32_t seed, std::string_view text) {
    for (const char c : text) {
        seed = (seed ^ static_cast<uint8_t>(c)) * GEN_FNV_PRIME;
    }
    return seed;
}

struct GEN_STRING_HASH {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A table by name that is searched without copying the name.
template <typename V>
using GEN_NAME_MAP = std::unordered_map<std::string, V, GEN_STRING_HASH, std::equal_to<>>;

// What a map of pointers holds for the key, or null.
template <typename MAP, typename KEY>
typename MAP::mapped_type gen_find_or_null(const MAP& map, const KEY& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}
