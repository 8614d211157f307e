// The definition of a generic atom type: its parameters, which go by run-time name, and its named ports.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalog/cga_attribute.h"
#include "platform/catalog/dyn_enum.h"

class CATALOG;

// A name with a type of its own, so that it cannot be passed in another name's place.
template <typename ROLE>
class WYS_NAME {
public:
    explicit WYS_NAME(std::string_view text) : m_text(text) {}

    const std::string& get_text() const { return m_text; }
    bool operator==(const WYS_NAME&) const = default;

private:
    std::string m_text;
};
using WYS_TYPE_NAME = WYS_NAME<struct WYS_TYPE_ROLE>;
using WYS_PORT_NAME = WYS_NAME<struct WYS_PORT_ROLE>;

// The enumeration whose elements name the parameters of a kind: "CGA_ENUM_DATA_ENUM" and so on.
std::string_view wys_get_accessor_type_name(CGA_KIND kind);
// Its element for a parameter, whose name may be in either case. Invalid for a name that no definition has.
DYN_ENUM wys_find_accessor(CGA_KIND kind, std::string_view param_name);

class WYS_GENERIC_ENUM_PARAM;
class WYS_GENERIC_BITVEC_PARAM;

class WYS_GENERIC_PARAM {
public:
    virtual ~WYS_GENERIC_PARAM() = default;

    // In lower case.
    const std::string& get_name() const { return m_name; }
    CGA_KIND get_kind() const { return m_kind; }
    // The element of the kind's accessor enumeration that has this name in upper case.
    DYN_ENUM get_accessor() const { return m_accessor; }
    CGA_KEY get_key() const { return {m_kind, m_accessor.get_value()}; }
    // The place in the definition's order.
    int get_index() const { return m_index; }
    // An enumerated value is held as its number within its type.
    const std::optional<CGA_VALUE>& get_default() const { return m_default; }

    virtual bool accepts(const CGA_VALUE& value) const;
    // Null for a parameter of another kind.
    const WYS_GENERIC_ENUM_PARAM* as_enum_param() const;
    const WYS_GENERIC_BITVEC_PARAM* as_bitvec_param() const;

private:
    friend class WYS_GENERIC_DEFINITION;

    std::string m_name;
    CGA_KIND m_kind = CGA_KIND_BITVEC;
    DYN_ENUM m_accessor;
    int m_index = 0;
    std::optional<CGA_VALUE> m_default;
};

class WYS_GENERIC_ENUM_PARAM : public WYS_GENERIC_PARAM {
public:
    explicit WYS_GENERIC_ENUM_PARAM(std::vector<DYN_ENUM> legal_values) : m_legal_values(std::move(legal_values)) {}

    std::span<const DYN_ENUM> get_legal_values() const { return m_legal_values; }
    bool value_is_legal(const DYN_ENUM& value) const;
    // Both are invalid where there is no such value.
    DYN_ENUM find_value(int64_t number) const;
    DYN_ENUM get_default_value() const;

    bool accepts(const CGA_VALUE& value) const override;

private:
    std::vector<DYN_ENUM> m_legal_values;
};

class WYS_GENERIC_BITVEC_PARAM : public WYS_GENERIC_PARAM {
public:
    explicit WYS_GENERIC_BITVEC_PARAM(unsigned width) : m_width(width) {}

    unsigned get_width() const { return m_width; }
    // Empty where there is no default.
    NUV_BOOL_VECTOR get_default_value() const;

    // A vector may be shorter than the parameter, and is then kept as it is.
    bool accepts(const CGA_VALUE& value) const override;

private:
    unsigned m_width;
};

// Iterates over `const WYS_GENERIC_PARAM*` in the order of declaration.
class WYS_GENERIC_PARAM_DEFINITIONS {
public:
    auto begin() const { return m_params.begin(); }
    auto end() const { return m_params.end(); }
    int get_num_params() const { return static_cast<int>(m_params.size()); }

    const WYS_GENERIC_PARAM* find_param_by_name(std::string_view name) const {
        return gen_find_or_null(m_params_by_name, name);
    }
    // By the value of the parameter's accessor.
    const WYS_GENERIC_PARAM* find_param_by_id(int id) const {
        const size_t offset = static_cast<size_t>(id) - CGA_MAX_ENUM_DATA_ENUM;
        return offset < m_params_by_id.size() ? m_params_by_id[offset] : nullptr;
    }

private:
    friend class WYS_GENERIC_DEFINITION;

    std::vector<const WYS_GENERIC_PARAM*> m_params;
    std::vector<const WYS_GENERIC_PARAM*> m_params_by_id;
    std::unordered_map<std::string_view, const WYS_GENERIC_PARAM*> m_params_by_name;  // the parameters own the keys
};

class WYS_GENERIC_DEFINITION {
public:
    WYS_GENERIC_DEFINITION(CATALOG& catalog, std::string_view type_name) : m_catalog(&catalog), m_name(type_name) {}

    // The values join the enumeration `value_type`, which parameters with other values may share. An empty default
    // means none.
    void add_enum(std::string_view name, std::string_view value_type, const std::vector<std::string>& values,
                  std::string_view default_value);
    void add_bitvec(std::string_view name, unsigned width, std::optional<NUV_BOOL_VECTOR> default_value);
    void add_bool(std::string_view name, std::optional<bool> default_value);
    void add_uint(std::string_view name, std::optional<unsigned> default_value);
    // Every parameter of another definition, under a prefix.
    void add_params_of(const WYS_GENERIC_DEFINITION& other, std::string_view prefix);
    void add_input(std::string_view name, int width = 1);
    void add_output(std::string_view name, int width = 1);
    // A block whose ports are also numbered as one flat range, from 0.
    void set_flattened_ports(int count) { m_flattened_ports = count; }

    const std::string& get_name() const { return m_name; }
    const WYS_GENERIC_PARAM_DEFINITIONS* get_param_definitions() const { return &m_definitions; }
    // 0 for a port that the type lacks.
    int get_input_width(const WYS_PORT_NAME& port) const;
    int get_output_width(const WYS_PORT_NAME& port) const;
    const GEN_NAME_MAP<int>& get_input_widths() const { return m_input_widths; }
    const GEN_NAME_MAP<int>& get_output_widths() const { return m_output_widths; }
    // 0 for a type that is not such a block.
    int get_flattened_ports() const { return m_flattened_ports; }

private:
    void add_param(std::unique_ptr<WYS_GENERIC_PARAM> param, std::string_view name, CGA_KIND kind,
                   std::optional<CGA_VALUE> default_value);

    CATALOG* m_catalog;
    std::string m_name;
    std::vector<std::unique_ptr<WYS_GENERIC_PARAM>> m_owned_params;
    WYS_GENERIC_PARAM_DEFINITIONS m_definitions;
    GEN_NAME_MAP<int> m_input_widths;
    GEN_NAME_MAP<int> m_output_widths;
    int m_flattened_ports = 0;
};

class WYS_GENERIC_DEFINITIONS {
public:
    static const WYS_GENERIC_DEFINITIONS* get_instance();

    // Null for a type without a definition.
    const WYS_GENERIC_DEFINITION* get_definition(const WYS_TYPE_NAME& type_name) const;

private:
    friend class CATALOG;

    GEN_NAME_MAP<WYS_GENERIC_DEFINITION> m_definitions;
};
