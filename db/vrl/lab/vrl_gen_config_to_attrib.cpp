#include "db/vrl/lab/vrl_gen_config_to_attrib.h"

#include <cstring>

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/lab/vrl_trace.h"

namespace {

void write_attribute(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content, DYN_ENUM attribute, DYN_ENUM attribute_val,
                     const VRL_TRACE& trace) {
    VRL_ASSERT(attribute.is_valid());
    VRL_ASSERT(attribute_val.is_valid());
    VRL_CHECK(bcm->set_enum_data(attribute, attribute_val), "set_parameter");
    trace(" attr ", attribute.get_value(), " val ", attribute_val.get_value(), "\n");
    vrl_mark_attribute_set_by_vrl(bcm, &bcm_content->m_attribute_was_set_by_vrl,
                                  CGA_ENUM_DATA_ENUM{attribute.get_value()});
}

}  // namespace

VRL_GEN_CONFIG_TO_ATTRIB::VRL_GEN_CONFIG_TO_ATTRIB(const VRL_GEN_CONFIG_ATTRIBUTE* attribute_array, int num_attributes,
                                                   int internal_condition_array_size, VRL_STREAM* stream)
    : m_attribute_array(attribute_array),
      m_num_attributes(num_attributes),
      m_stream(stream ? stream : &m_null_stream),
      m_internal_condition_array_size(internal_condition_array_size) {
    VRL_CHECK(attribute_array, "attribute_array != NULL");
}

bool VRL_GEN_CONFIG_TO_ATTRIB::convert(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content, VRL_CONFIG* config,
                                       const bool* internal_conditions, int ale) {
    const VRL_GEN_FACTS facts = get_facts(config, internal_conditions);
    const VRL_TRACE trace(m_stream);
    trace("Attributes {\n");
    const auto scope = trace.open_scope();

    for (const VRL_GEN_CONFIG_ATTRIBUTE& row : std::span(m_attribute_array, m_num_attributes)) {
        const DYN_ENUM attribute = row.m_attribute_name.resolve(ale);
        const VRL_GEN_CONFIG_RULE* rule = facts.find_rule(row.m_rules);
        if (!rule) {
            diagnose(row, config, internal_conditions);
            return false;
        }
        if (std::strcmp(rule->m_value.get_text(), "default") != 0) {
            write_attribute(bcm, bcm_content, attribute, rule->m_value.resolve(), trace);
        }
        if (trace.is_on()) {
            trace("Set Attribute ", do_variable_substitution(row.m_attribute_name.get_text(), ale), " to value ",
                  rule->m_value.get_text(), "\n");
        }
    }
    return true;
}

bool VRL_GEN_CONFIG_TO_ATTRIB::check_rule(const VRL_GEN_CONFIG_RULE& rule, VRL_CONFIG* config,
                                          const bool* internal_conditions, VRL_STREAM& stream) const {
    const VRL_STREAM_INDENT scope(stream << "Checking " << rule.m_value.get_text() << "\n");
    const auto post = [&](const std::string& line) { stream << line << "\n"; };
    const bool passed = get_facts(config, internal_conditions).explain(rule.m_conditions, post);
    if (passed) {
        stream << "Passed " << rule.m_value.get_text() << "\n";
    }
    return passed;
}

VRL_GEN_FACTS VRL_GEN_CONFIG_TO_ATTRIB::get_facts(VRL_CONFIG* config, const bool* internal_conditions) const {
    return {config, std::span(internal_conditions, m_internal_condition_array_size),
            "cond->m_config_value >=0 && cond->m_config_value < m_internal_condition_array_size"};
}

void VRL_GEN_CONFIG_TO_ATTRIB::diagnose(const VRL_GEN_CONFIG_ATTRIBUTE& row, VRL_CONFIG* config,
                                        const bool* internal_conditions) const {
    VRL_STREAM_DEBUG stream(true);
    stream << "Attribite " << row.m_attribute_name.get_text() << " was not found. Convert failed.\n";
    for (const VRL_GEN_CONFIG_RULE* rule = row.m_rules; !rule->is_end(); ++rule) {
        check_rule(*rule, config, internal_conditions, stream);
    }
}
