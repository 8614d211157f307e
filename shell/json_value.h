// One piece of a JSON file, which knows its place in the file and complains with it. Each accessor fails for a value
// of another type. A member that nobody asked for is an unknown key.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "h/nuv_bool_vector_sys.h"
#include "platform/catalog/catalog_names.h"

template <typename T>
struct JSON_CHOICE {
    std::string_view name;
    T value;
};

class JSON_VALUE {
public:
    // Throws MSG_USER_ERROR with the place in front, as in "atoms[17].inputs[2]: no atom 99".
    [[noreturn]] void fail(std::string_view complaint) const;
    std::string get_path() const;
    // Of a member of an object.
    const std::string& get_key() const { return m_key; }

    bool is_null() const { return m_type == TYPE::NOTHING; }
    bool is_string() const { return m_type == TYPE::STRING; }

    bool as_bool() const;
    int64_t as_int64(int64_t least, int64_t greatest) const;
    int as_int(int least, int greatest) const { return static_cast<int>(as_int64(least, greatest)); }
    const std::string& as_string() const;
    // A text of 0 and 1, highest bit first, of `least` to `greatest` bits.
    NUV_BOOL_VECTOR as_bits(int64_t least, int64_t greatest) const;

    // A number of the catalogue, given as itself or by name.
    template <typename ENUM>
    ENUM as_named(const CATALOG_NAMES<ENUM>& names) const {
        return static_cast<ENUM>(as_named_number(names));
    }

    // One of a few words; letter case does not count. Where the words stand for numbers, those do as well.
    template <typename CHOICES>
    auto as_choice(const CHOICES& choices) const {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) {
            if (matches(choice.name, choice.value)) {
                return choice.value;
            }
            names.push_back(choice.name);
        }
        fail_as_none_of(names);
    }

    // Of an object: a member that must be there; one that may be (else null); all of them.
    const JSON_VALUE& at(std::string_view key) const;
    const JSON_VALUE* find(std::string_view key) const;
    // The same, for a check that comes before the reader asks: the member stays unread, and an absent key is no hint.
    const JSON_VALUE* peek(std::string_view key) const;
    std::span<const JSON_VALUE> members() const;
    // Of an array.
    std::span<const JSON_VALUE> elements() const;
    std::span<const JSON_VALUE> elements(size_t most) const;

    // Of an object whose member may be left out.
    bool get_bool(std::string_view key, bool otherwise) const;
    int get_int(std::string_view key, int least, int greatest, int otherwise) const;
    std::span<const JSON_VALUE> get_elements(std::string_view key) const;
    std::span<const JSON_VALUE> get_members(std::string_view key) const;

private:
    friend class JSON_SECTION_PARSER;

    enum class TYPE : char { NOTHING, BOOLEAN, INTEGER, OTHER_NUMBER, STRING, ARRAY, OBJECT };

    template <typename T>
    bool matches(std::string_view name, const T& value) const {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, int>) {
            if (m_type == TYPE::INTEGER) {
                return m_number == static_cast<int64_t>(value);
            }
        }
        return is_string() && gen_equal_ignoring_case(m_text, name);
    }

    void expect(TYPE type, const char* description) const;
    int as_named_number(const CATALOG_NAME_TABLE& names) const;
    [[noreturn]] void fail_as_none_of(std::span<const std::string_view> names) const;
    void adopt_children();
    void check_all_keys_read() const;
    std::vector<std::string> get_keys_asked_for() const;

    TYPE m_type = TYPE::NOTHING;
    mutable bool m_was_read = false;
    int64_t m_number = 0;
    std::string m_text;
    std::vector<JSON_VALUE> m_children;
    mutable std::vector<std::string> m_absent_keys;  // asked for in vain: an unknown key may be one of them, misspelt
    // The place: the parent and the key or index in it. A value without a parent has its whole path as its key.
    const JSON_VALUE* m_parent = nullptr;
    std::string m_key;
};
