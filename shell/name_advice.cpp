/*
 * Turns a mistyped name into the end of an error message. A short list of valid names is given in
 * full; a longer one is ranked by whether a name contains the given text, then by edit distance,
 * and only the best few are shown.
 */
#include "shell/name_advice.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/runtime/gen_string.h"

namespace {

constexpr size_t MOST_LISTED = 20;
constexpr size_t NEAREST_LISTED = 3;
constexpr size_t LONGEST_COMPARED = 100;  // bounds the work on a hostile name

// The fewest characters to insert, remove or replace.
size_t get_edit_distance(std::string_view from, std::string_view to) {
    // After each character of `from`, row[n] is the distance from the part read so far to the
    // first n characters of `to`. It starts as 0, 1, 2 and so on, the cost of inserting n
    // characters into nothing.
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char c : from) {
        size_t diagonal = row[0]++;
        for (size_t column = 1; column < row.size(); ++column) {
            // The candidates are a removal, an insertion, and a replacement that is free where the
            // characters agree. `diagonal` keeps the value from the previous row that the exchange
            // is about to overwrite. From "mlab" to "lab" the result is 1.
            const size_t best = std::min({row[column] + 1, row[column - 1] + 1, diagonal + (c != to[column - 1])});
            diagonal = std::exchange(row[column], best);
        }
    }
    return row.back();
}

}  // namespace

std::string advise_names(std::string_view given, std::span<const std::string> names) {
    if (names.empty()) {
        return "it has none at all";
    }
    if (names.size() <= MOST_LISTED) {
        return fmt::format("expected {}{}", names.size() > 1 ? "one of " : "", fmt::join(names, ", "));
    }
    return advise_nearest_names(given, names);
}

std::string advise_nearest_names(std::string_view given, std::span<const std::string> names) {
    const std::string spelling = gen_tolower(given.substr(0, LONGEST_COMPARED));
    std::vector<std::tuple<bool, size_t, size_t>> ranking;  // lacks the given text, distance, index
    for (size_t index = 0; index < names.size(); ++index) {
        const std::string name = gen_tolower(names[index]);
        // False sorts before true, so names that contain the text lead, and the index settles ties
        // in the order of the list. An empty text is found in each name, which leaves the shortest
        // names in front.
        ranking.emplace_back(name.find(spelling) == std::string::npos, get_edit_distance(spelling, name), index);
    }
    std::ranges::sort(ranking);
    std::vector<std::string_view> nearest;
    for (size_t rank = 0; rank < std::min(NEAREST_LISTED, ranking.size()); ++rank) {
        nearest.push_back(names[std::get<2>(ranking[rank])]);
    }
    return fmt::format("the nearest names are {}", fmt::join(nearest, ", "));
}
