// The names of attribute ids, attribute values and port types, as messages and dumps show them.
#pragma once

#include <string>
#include <string_view>

#include "platform/catalog/db_enums.h"

// The attribute's full name; empty for an unknown id.
const char* astr_get_debug_string(CGA_ENUM_DATA_ENUM id);
// The same in lower case.
std::string astr_get_user_string(CGA_ENUM_DATA_ENUM id);

// The value's name; the text is cleared for an unknown id or value.
void astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM id, int value, std::string* text);
// The same in lower case, or the number where the value has no name.
std::string astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM id, int value);

// The invalid id for an unknown name.
CGA_ENUM_DATA_ENUM astr_get_cga_enum_data_enum_by_string(std::string_view name);
CGA_BITVEC_DATA_ENUM astr_get_cga_bitvec_data_enum_by_string(std::string_view name);

// "I_" or "O_" and the port's name in upper case, or its number where it has no name.
std::string DB_INPUT_PORT_TYPE_STRING(DB_INPUT_PORT_TYPE port);
std::string DB_OUTPUT_PORT_TYPE_STRING(DB_OUTPUT_PORT_TYPE port);
