/*
 * Gives checked access to a tree of parsed JSON and turns each mismatch into an error that starts
 * with the path of the value. Looking up a member marks it as read, and looking for one that is
 * absent may note its key, even though these methods are const. check_all_keys_read() later uses
 * both to report members that nothing asked for. adopt_children() has to run on the finished tree
 * first, since paths are found through the parents.
 */
#include "shell/json_value.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/runtime/msg_error.h"
#include "shell/name_advice.h"

void JSON_VALUE::fail(std::string_view complaint) const {
    throw MSG_USER_ERROR(fmt::format("{}: {}", get_path(), complaint));
}

// The root's key is the start of the path: under a root "blocks[2]", the second element of its
// member "pins" is "blocks[2].pins[1]". The index is the distance from the parent's first child,
// so it holds only for a value in its place in the tree, not for a copy.
std::string JSON_VALUE::get_path() const {
    if (!m_parent) {
        return m_key;
    }
    return m_parent->m_type == TYPE::ARRAY
               ? fmt::format("{}[{}]", m_parent->get_path(), this - m_parent->m_children.data())
               : fmt::format("{}.{}", m_parent->get_path(), m_key);
}

bool JSON_VALUE::as_bool() const {
    expect(TYPE::BOOLEAN, "true or false");
    return m_number != 0;
}

int64_t JSON_VALUE::as_int64(int64_t least, int64_t greatest) const {
    // Both bounds are allowed values. A fraction or a number too large for 64 bits has another
    // type and gets the same message as one out of range.
    if (m_type != TYPE::INTEGER || m_number < least || m_number > greatest) {
        fail(fmt::format("expected a whole number from {} to {}", least, greatest));
    }
    return m_number;
}

const std::string& JSON_VALUE::as_string() const {
    expect(TYPE::STRING, "a text in quotes");
    return m_text;
}

NUV_BOOL_VECTOR JSON_VALUE::as_bits(int64_t least, int64_t greatest) const {
    const std::string& text = as_string();
    if (text.find_first_not_of("01") != std::string::npos) {
        fail("expected only the characters 0 and 1");
    }
    // The bounds are numbers of characters: "0101" where 8 are needed gives "expected 8 bits, not
    // 4". An empty text passes the check above and is judged here.
    if (std::ssize(text) < least || std::ssize(text) > greatest) {
        const std::string width = least == greatest ? fmt::to_string(least) : fmt::format("{} to {}", least, greatest);
        fail(fmt::format("expected {} bits, not {}", width, text.size()));
    }
    return NUV_BOOL_VECTOR(text);
}

const JSON_VALUE& JSON_VALUE::at(std::string_view key) const {
    const JSON_VALUE* member = find(key);
    if (!member) {
        fail(fmt::format("the key \"{}\" is missing", key));
    }
    return *member;
}

const JSON_VALUE* JSON_VALUE::find(std::string_view key) const {
    const JSON_VALUE* member = peek(key);
    if (!member) {
        // Absent keys only serve as advice when an unknown member is reported. Once all members
        // here are read, none can be unknown, so nothing needs to be noted.
        if (!std::ranges::all_of(m_children, &JSON_VALUE::m_was_read)) {
            m_absent_keys.emplace_back(key);
        }
        return nullptr;
    }
    member->m_was_read = true;
    return member;
}

// Leaves the member unmarked, so a key that is only peeked at is still reported as unknown unless
// something else reads it.
const JSON_VALUE* JSON_VALUE::peek(std::string_view key) const {
    expect(TYPE::OBJECT, "an object, {...}");
    const auto member = std::ranges::find(m_children, key, &JSON_VALUE::m_key);
    return member == m_children.end() ? nullptr : &*member;
}

std::span<const JSON_VALUE> JSON_VALUE::members() const {
    expect(TYPE::OBJECT, "an object, {...}");
    // The caller gets all members whatever their keys are, so none of them can count as unknown
    // afterwards.
    for (const JSON_VALUE& member : m_children) {
        member.m_was_read = true;
    }
    return m_children;
}

std::span<const JSON_VALUE> JSON_VALUE::elements() const {
    expect(TYPE::ARRAY, "a list, [...]");
    return m_children;
}

std::span<const JSON_VALUE> JSON_VALUE::elements(size_t most) const {
    if (elements().size() > most) {
        fail(fmt::format("expected at most {} entries", most));
    }
    return m_children;
}

bool JSON_VALUE::get_bool(std::string_view key, bool otherwise) const {
    const JSON_VALUE* member = find(key);
    return member ? member->as_bool() : otherwise;
}

int JSON_VALUE::get_int(std::string_view key, int least, int greatest, int otherwise) const {
    const JSON_VALUE* member = find(key);
    return member ? member->as_int(least, greatest) : otherwise;
}

// An absent key gives an empty span, but a member that is there and is not a list still fails.
std::span<const JSON_VALUE> JSON_VALUE::get_elements(std::string_view key) const {
    const JSON_VALUE* member = find(key);
    return member ? member->elements() : std::span<const JSON_VALUE>();
}

std::span<const JSON_VALUE> JSON_VALUE::get_members(std::string_view key) const {
    const JSON_VALUE* member = find(key);
    return member ? member->members() : std::span<const JSON_VALUE>();
}

void JSON_VALUE::expect(TYPE type, const char* description) const {
    if (m_type != type) {
        fail(fmt::format("expected {}", description));
    }
}

int JSON_VALUE::as_named_number(const CATALOG_NAME_TABLE& names) const {
    if (is_string()) {
        const std::optional<int> number = names.find(m_text);
        if (!number) {
            fail(fmt::format("unknown {} \"{}\"; {}", names.get_role(), m_text,
                             advise_names(m_text, names.get_names())));
        }
        return *number;
    }
    expect(TYPE::INTEGER, "a name or a whole number");
    // The first test refuses numbers that an int cannot hold before the table is asked: 4294967296
    // would turn into 0 with a 32-bit int and could pass for a valid number. An empty name marks a
    // number that the table does not know.
    if (m_number != static_cast<int>(m_number) || names.get_name(static_cast<int>(m_number)).empty()) {
        fail(fmt::format("unknown {} {}", names.get_role(), m_number));
    }
    return static_cast<int>(m_number);
}

void JSON_VALUE::fail_as_none_of(std::span<const std::string_view> names) const {
    const std::string unknown = is_string() ? fmt::format("unknown name \"{}\"; ", m_text) : "";
    fail(fmt::format("{}expected one of {}", unknown, fmt::join(names, ", ")));
}

// Children move while their parent grows, so they learn of it only when the whole tree stands.
void JSON_VALUE::adopt_children() {
    std::vector<std::string_view> keys;
    for (JSON_VALUE& child : m_children) {
        // Set before going deeper, so that a repeated key found further down can already be
        // reported with its full path.
        child.m_parent = this;
        child.adopt_children();
        if (m_type == TYPE::OBJECT) {
            keys.push_back(child.m_key);
        }
    }
    // Sorting brings equal keys together. Only the views are sorted; the children keep their
    // order.
    std::ranges::sort(keys);
    if (const auto twice = std::ranges::adjacent_find(keys); twice != keys.end()) {
        fail(fmt::format("the key \"{}\" is given twice", *twice));
    }
}

void JSON_VALUE::check_all_keys_read() const {
    for (const JSON_VALUE& child : m_children) {
        // Elements of a list have no keys and are only searched further. If a member was looked up
        // but is an object whose own members were not, the first of those is reported.
        if (m_type == TYPE::OBJECT && !child.m_was_read) {
            fail(fmt::format("unknown key \"{}\"; {}", child.m_key, advise_names(child.m_key, get_keys_asked_for())));
        }
        child.check_all_keys_read();
    }
}

// Joins the keys that were found with those asked for in vain. If a reader wants "width" and the
// text has "widht", "width" was noted as absent and is among the names offered.
std::vector<std::string> JSON_VALUE::get_keys_asked_for() const {
    std::set<std::string> keys(m_absent_keys.begin(), m_absent_keys.end());
    for (const JSON_VALUE& child : m_children) {
        if (child.m_was_read) {
            keys.insert(child.m_key);
        }
    }
    return {keys.begin(), keys.end()};
}
