// What the value of a controller attribute becomes on the physical block: bits, or the qualified name of an enumerated
// value (a value accessor).
#pragma once

#include <string>
#include <string_view>

#include "h/nuv_bool_vector_sys.h"
#include "platform/catalog/db_enums.h"

struct VRL_HMC_VALUES {
    // No wider than the number needs; 0 is one bit.
    static NUV_BOOL_VECTOR get_bits_of_number(unsigned number);
    static NUV_BOOL_VECTOR get_bits_of_enum(CGA_ENUM_DATA_ENUM id, int value, std::string_view value_name);

    // Whether the attribute has no values but FALSE, TRUE, ENABLE and DISABLE. ENABLED is not one of them.
    static bool is_boolean_style(CGA_ENUM_DATA_ENUM id);
    static std::string create_dyn_enum_string_for_param_value(std::string attribute_name, std::string_view value_name,
                                                              bool is_boolean_style);

    // The spellings that only YR has. The first two are empty where there is nothing to add.
    static std::string_view get_clock_suffix(std::string_view value_name);
    static std::string_view get_burst_prefix(CGA_ENUM_DATA_ENUM id);
    static std::string get_accessor_of_number(CGA_UINT_DATA_ENUM id, std::string_view param_name, unsigned number);
};
