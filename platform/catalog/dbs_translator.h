// From the texts that DB_INPUT_PORT_TYPE_STRING and DB_OUTPUT_PORT_TYPE_STRING give for named ports, such as "I_CLK",
// back to the port types. Letter case counts.
#pragma once

#include <string_view>

#include "platform/catalog/db_enums.h"

class DBS_TRANSLATOR {
public:
    // DB_MAX_INPUT_PORT_TYPE or DB_MAX_OUTPUT_PORT_TYPE for an unknown text.
    static DB_INPUT_PORT_TYPE get_input_port_type_by_string(std::string_view text);
    static DB_OUTPUT_PORT_TYPE get_output_port_type_by_string(std::string_view text);

    static bool exists_input_port_type_by_string(std::string_view text) {
        return get_input_port_type_by_string(text) != DB_MAX_INPUT_PORT_TYPE;
    }
    static bool exists_output_port_type_by_string(std::string_view text) {
        return get_output_port_type_by_string(text) != DB_MAX_OUTPUT_PORT_TYPE;
    }
};
