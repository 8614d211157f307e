/*
 * Looks up names in the catalogue, from id to text and from text to id, afresh at each call. The
 * user forms build on the debug forms and put their result in lower case.
 */
#include "platform/catalog/astr.h"

#include "platform/catalog/catalog.h"

namespace {

// The invalid id does two jobs: its kind selects which attributes are searched, and it is the
// answer when the name is not found.
template <typename ID>
ID find_id(ID invalid, std::string_view name) {
    const CGA_ATTRIBUTE* attribute = CATALOG::get().find_attribute(CGA_KEY(invalid).kind, name);
    return attribute ? ID{attribute->get_key().id} : invalid;
}

std::string port_string(const char* prefix, const CATALOG_NAME_TABLE& names, int port) {
    const std::string_view name = names.get_name(port);
    // With the prefix "I_", a port 7 without a name gives "I_7", and one named "clk" gives
    // "I_CLK".
    return prefix + (name.empty() ? std::to_string(port) : gen_toupper(name));
}

}  // namespace

const char* astr_get_debug_string(CGA_ENUM_DATA_ENUM id) {
    const CGA_ATTRIBUTE* attribute = CATALOG::get().find_attribute(id);
    // Empty text and not null, so that astr_get_user_string can convert the result unchecked.
    return attribute ? attribute->get_name().c_str() : "";
}

std::string astr_get_user_string(CGA_ENUM_DATA_ENUM id) {
    return gen_tolower(astr_get_debug_string(id));
}

void astr_get_enum_data_debug_string(CGA_ENUM_DATA_ENUM id, int value, std::string* text) {
    const CGA_ATTRIBUTE* attribute = CATALOG::get().find_attribute(id);
    *text = attribute ? attribute->get_value_name(value) : std::string_view();
}

std::string astr_get_enum_data_user_string(CGA_ENUM_DATA_ENUM id, int value) {
    std::string name;
    astr_get_enum_data_debug_string(id, value, &name);
    // An unknown id ends here too, so its value 3 reads "3".
    return name.empty() ? std::to_string(value) : gen_tolower(name);
}

CGA_ENUM_DATA_ENUM astr_get_cga_enum_data_enum_by_string(std::string_view name) {
    return find_id(CGA_ENUM_DATA_INVALID, name);
}

CGA_BITVEC_DATA_ENUM astr_get_cga_bitvec_data_enum_by_string(std::string_view name) {
    return find_id(CGA_BITVEC_DATA_INVALID, name);
}

std::string DB_INPUT_PORT_TYPE_STRING(DB_INPUT_PORT_TYPE port) {
    return port_string("I_", CATALOG::get().input_ports, port);
}

std::string DB_OUTPUT_PORT_TYPE_STRING(DB_OUTPUT_PORT_TYPE port) {
    return port_string("O_", CATALOG::get().output_ports, port);
}
