// The declaration of an attribute of a logical or typed physical atom: its id, name, legal values and default.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "h/nuv_bool_vector_sys.h"
#include "platform/catalog/db_enums.h"

// The kind of an attribute's value. Generic parameters have all but the last.
enum CGA_KIND : int { CGA_KIND_BITVEC = 0, CGA_KIND_ENUM = 1, CGA_KIND_BOOL = 2, CGA_KIND_UINT = 3, CGA_KIND_INT = 4 };
inline constexpr CGA_KIND CGA_KINDS[] = {CGA_KIND_ENUM, CGA_KIND_BITVEC, CGA_KIND_UINT, CGA_KIND_INT, CGA_KIND_BOOL};

// "bits", "enum", "bool", "uint" or "int".
const char* cga_get_kind_name(CGA_KIND kind);

// One number names different attributes in different kinds, so an id converts to a key that carries its kind.
struct CGA_KEY {
    constexpr CGA_KEY(CGA_KIND kind, int id) : kind(kind), id(id) {}
    constexpr CGA_KEY(CGA_BITVEC_DATA_ENUM id) : CGA_KEY(CGA_KIND_BITVEC, id) {}
    constexpr CGA_KEY(CGA_ENUM_DATA_ENUM id) : CGA_KEY(CGA_KIND_ENUM, id) {}
    constexpr CGA_KEY(CGA_BOOL_DATA_ENUM id) : CGA_KEY(CGA_KIND_BOOL, id) {}
    constexpr CGA_KEY(CGA_UINT_DATA_ENUM id) : CGA_KEY(CGA_KIND_UINT, id) {}
    constexpr CGA_KEY(CGA_INT_DATA_ENUM id) : CGA_KEY(CGA_KIND_INT, id) {}

    constexpr uint64_t pack() const { return static_cast<uint64_t>(kind) << 32 | static_cast<uint32_t>(id); }
    constexpr bool operator==(const CGA_KEY&) const = default;

    CGA_KIND kind;
    int id;
};

// Every kind but the bit vector is a number.
using CGA_VALUE = std::variant<int64_t, NUV_BOOL_VECTOR>;

struct CGA_SETTING {
    CGA_KEY key;
    CGA_VALUE value;

    bool operator==(const CGA_SETTING&) const = default;
};

// Every enumerated attribute of a physical atom can hold this, to say "not decided yet".
inline constexpr int CGA_ENUM_UNDECIDED = -1;

struct CGA_NAMED_VALUE {
    int value;
    std::string name;
};

class CGA_ATTRIBUTE {
public:
    CGA_ATTRIBUTE(CGA_KEY key, std::string name);

    // The values 0, 1, 2... by name.
    CGA_ATTRIBUTE& with_values(const std::vector<std::string>& names);
    CGA_ATTRIBUTE& with_numbered_values(std::vector<CGA_NAMED_VALUE> values);
    // The legal numbers of an attribute without named values, or the legal widths of a bit vector.
    CGA_ATTRIBUTE& with_range(int64_t least, int64_t greatest);
    CGA_ATTRIBUTE& with_width(unsigned width) { return with_range(width, width); }
    CGA_ATTRIBUTE& with_default(CGA_VALUE value);
    CGA_ATTRIBUTE& with_default_named(std::string_view value_name);

    CGA_KEY get_key() const { return m_key; }
    const std::string& get_name() const { return m_name; }
    const std::optional<CGA_VALUE>& get_default() const { return m_default; }
    std::span<const CGA_NAMED_VALUE> get_named_values() const { return m_named_values; }
    int64_t get_least() const { return m_least; }
    int64_t get_greatest() const { return m_greatest; }

    bool accepts(const CGA_VALUE& value) const;
    // The same for a number, or for the width of a bit vector.
    bool is_legal(int64_t number) const;
    // Empty for a value without a name.
    std::string_view get_value_name(int64_t value) const;
    // Letter case does not count.
    std::optional<int> find_value(std::string_view name) const;

private:
    CGA_KEY m_key;
    std::string m_name;
    std::vector<CGA_NAMED_VALUE> m_named_values;
    int64_t m_least;
    int64_t m_greatest;
    std::optional<CGA_VALUE> m_default;
};
