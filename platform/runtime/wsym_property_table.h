// Typed values by symbol. A later value replaces an earlier one, whatever their types.
#pragma once

#include <cstdint>
#include <map>
#include <variant>

#include "platform/runtime/bcm_symbol.h"

class WSYM_PROPERTY_TABLE {
public:
    using VALUE = std::variant<int64_t, int32_t, bool, BCM_SYMBOL>;

    void set_int64(BCM_SYMBOL key, int64_t value) { m_values[key] = value; }
    void set_int32(BCM_SYMBOL key, int32_t value) { m_values[key] = value; }
    void set_bool(BCM_SYMBOL key, bool value) { m_values[key] = value; }
    void set_symbol(BCM_SYMBOL key, BCM_SYMBOL value) { m_values[key] = value; }

    const std::map<BCM_SYMBOL, VALUE>& get_values() const { return m_values; }

private:
    std::map<BCM_SYMBOL, VALUE> m_values;
};
