/*
 * Looks a port up by the part of the text after the first underscore, then requires the found
 * port's own text to equal the whole input.
 */
#include "platform/catalog/dbs_translator.h"

#include "platform/catalog/astr.h"
#include "platform/catalog/catalog.h"

namespace {

template <typename PORT>
PORT find_port(std::string_view text, const CATALOG_NAMES<PORT>& names, std::string (*to_string)(PORT), PORT none) {
    // Without an underscore, npos + 1 wraps to 0 and the whole text is looked up.
    const std::optional<PORT> port = names.find(text.substr(text.find('_') + 1));
    // This refuses a wrong prefix: "O_CLK" may find the input CLK, but that one's text is "I_CLK".
    return port && to_string(*port) == text ? *port : none;
}

}  // namespace

DB_INPUT_PORT_TYPE DBS_TRANSLATOR::get_input_port_type_by_string(std::string_view text) {
    return find_port(text, CATALOG::get().input_ports, DB_INPUT_PORT_TYPE_STRING, DB_MAX_INPUT_PORT_TYPE);
}

DB_OUTPUT_PORT_TYPE DBS_TRANSLATOR::get_output_port_type_by_string(std::string_view text) {
    return find_port(text, CATALOG::get().output_ports, DB_OUTPUT_PORT_TYPE_STRING, DB_MAX_OUTPUT_PORT_TYPE);
}
