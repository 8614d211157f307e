#include "db/vrl/xml/vrl_xml_config_handler.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <deque>

#include "h/vrl_assert_sys.h"
#include "platform/runtime/big_long64.h"

namespace {

constexpr const XMLCh* CONFIG_ELEMENT = u"CONFIG";

// The configurations whose elements are open, the outermost first.
std::deque<VRL2_CONFIG*> s_config_stack;
VRL2_CFG_DB* s_config_db = nullptr;
const DBCM_DEVICE* s_device = nullptr;

// Blanks and a plus sign may come before the number, and anything may follow it.
unsigned parse_atom_id(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\r"), text.size()));
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    unsigned id = 0;
    VRL_CHECK(std::from_chars(text.data(), text.data() + text.size(), id).ec == std::errc(),
              "invalid ATOM id. Id was not an unsigned 32-bit decimal number");
    return id;
}

}  // namespace

void VRL_XML_CONFIG_HANDLER::start_element(const XMLCh* name, const xercesc::Attributes& attributes) {
    if (is_element(name, CONFIG_ELEMENT)) {
        start_config(attributes);
    } else if (is_element(name, u"KVP")) {
        read_kvp(attributes);
    } else if (is_element(name, u"ATOM")) {
        read_atom(attributes);
    }
}

// The current configuration stays, so what follows the end of an inner configuration still goes to that one.
void VRL_XML_CONFIG_HANDLER::end_element(const XMLCh* name) {
    if (is_element(name, CONFIG_ELEMENT) && !s_config_stack.empty()) {
        s_config_stack.pop_back();
    }
}

void VRL_XML_CONFIG_HANDLER::start_config(const xercesc::Attributes& attributes) {
    const XML_BUFFER name = get_attribute_value(attributes, u"name");
    const BCM_SYMBOL config_type(get_attribute_value(attributes, u"config_type"));
    const BCM_SYMBOL module_type(get_attribute_value(attributes, u"module_type"));
    const XML_BUFFER hpath = get_attribute_value(attributes, u"hpath");

    auto config = std::make_unique<VRL2_CONFIG>(module_type, config_type);
    if (!hpath.empty()) {
        VRL_CHECK(s_device, "device != NULL");
        config->set_hpath(s_device->get_path(hpath));
    }
    if (s_config_stack.empty()) {
        VRL_CHECK(s_config_db, "config_db != NULL");
        m_current_config = s_config_db->add_config(BCM_SYMBOL(name), std::move(config));
    } else {
        m_current_config = s_config_stack.back()->add_child(config_type, std::move(config));
    }
    s_config_stack.push_back(m_current_config);
}

void VRL_XML_CONFIG_HANDLER::read_kvp(const xercesc::Attributes& attributes) const {
    const BCM_SYMBOL key(get_attribute_value(attributes, u"key"));
    const XML_BUFFER value = get_attribute_value(attributes, u"value");
    const XML_BUFFER data_type = get_attribute_value(attributes, u"data_type");

    WSYM_PROPERTY_TABLE& properties = get_current_config().get_property_table();
    if (data_type == "TYPE_INT64") {
        properties.set_int64(key, big_long64_from_string(value.c_str()));
    } else if (data_type == "TYPE_INT32") {
        properties.set_int32(key, std::atoi(value.c_str()));
    } else if (data_type == "TYPE_BOOL") {
        properties.set_bool(key, std::atoi(value.c_str()) != 0);
    } else if (data_type == "TYPE_SYMBOL") {
        properties.set_symbol(key, BCM_SYMBOL(value));
    } else {
        VRL_FAIL("invalid type. Type was not TYPE_INT64/TYPE_INT32/TYPE_BOOL/TYPE_SYMBOL");
    }
}

void VRL_XML_CONFIG_HANDLER::read_atom(const xercesc::Attributes& attributes) const {
    get_current_config().add_atom(parse_atom_id(get_attribute_value(attributes, u"id")));
}

VRL2_CONFIG& VRL_XML_CONFIG_HANDLER::get_current_config() const {
    VRL_CHECK(m_current_config, "m_current_config != NULL");
    return *m_current_config;
}

XML_CONTENT_HANDLER* vrl_xml_config_handler_factory(XML_CONTENT_HANDLER* parent) {
    auto handler = std::make_unique<VRL_XML_CONFIG_HANDLER>(parent);
    handler->set_parser(parent ? parent->get_parser() : nullptr);
    return handler.release();
}

const XML_HANDLER_ENTRY VRL_XML_HANDLER_TABLE[] = {{CONFIG_ELEMENT, vrl_xml_config_handler_factory}, {}};

void vrl_xml_set_targets(VRL2_CFG_DB* config_db, const DBCM_DEVICE* device) {
    s_config_db = config_db;
    s_device = device;
}

void vrl_xml_reset() {
    vrl_xml_set_targets(nullptr, nullptr);
    s_config_stack.clear();
}

void vrl_xml_read_configs(std::string_view text) {
    s_config_stack.clear();
    VRL_XML_CONFIG_HANDLER(nullptr).parse(text);
}
