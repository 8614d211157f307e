// Sets the attributes of a generic atom from a configuration, by a table: each row names an attribute and lists rules,
// and the first rule whose conditions hold gives the value.
#pragma once

#include "db/vrl/common/vrl_stream.h"
#include "db/vrl/lab/vrl_gen_condition.h"
#include "db/vrl/lab/vrl_table_name.h"
#include "h/vrl_bcm_sys.h"
#include "platform/netlist/cdb_atom_generic.h"

struct VRL_GEN_CONFIG_RULE {
    VRL_VALUE_NAME m_value;  // "default" leaves the attribute alone
    VRL_GEN_CONDITIONS m_conditions;

    bool is_end() const { return !m_value.get_text(); }
};

struct VRL_GEN_CONFIG_ATTRIBUTE {
    VRL_ATTRIBUTE_NAME m_attribute_name;
    const VRL_GEN_CONFIG_RULE* m_rules;  // up to one without a value
};

class VRL_GEN_CONFIG_TO_ATTRIB {
public:
    // The stream may be null.
    VRL_GEN_CONFIG_TO_ATTRIB(const VRL_GEN_CONFIG_ATTRIBUTE* attribute_array, int num_attributes,
                             int internal_condition_array_size, VRL_STREAM* stream);
    VRL_GEN_CONFIG_TO_ATTRIB(const VRL_GEN_CONFIG_TO_ATTRIB&) = delete;
    VRL_GEN_CONFIG_TO_ATTRIB& operator=(const VRL_GEN_CONFIG_TO_ATTRIB&) = delete;

    // False at the first row that no rule fits, whose reasons are then posted whatever the stream. Earlier rows stay
    // written.
    bool convert(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content, VRL_CONFIG* config,
                 const bool* internal_conditions, int ale);
    // Whether the rule's conditions hold, and on the stream why.
    bool check_rule(const VRL_GEN_CONFIG_RULE& rule, VRL_CONFIG* config, const bool* internal_conditions,
                    VRL_STREAM& stream) const;

private:
    VRL_GEN_FACTS get_facts(VRL_CONFIG* config, const bool* internal_conditions) const;
    void diagnose(const VRL_GEN_CONFIG_ATTRIBUTE& row, VRL_CONFIG* config, const bool* internal_conditions) const;

    const VRL_GEN_CONFIG_ATTRIBUTE* m_attribute_array;
    int m_num_attributes;
    VRL_STREAM_DEV_NULL m_null_stream;
    VRL_STREAM* m_stream;
    int m_internal_condition_array_size;
};
