// The tables of the KZ LAB translator. A row names its attribute by its place in the block's hierarchy, and a rule
// gives the value as a number.
#pragma once

#include <span>

#include "db/vrl/lab/vrl_gen_condition.h"
#include "platform/catalog/blocks/lab_catalog.h"

using VRL_CONV_KZ_LAB_CONDITION = VRL_GEN_CONDITION;

struct VRL_CONV_KZ_LAB_RULE {
    static constexpr int END = -1;
    static constexpr int LEAVE_ALONE = -2;

    const char* m_debug_name = nullptr;
    int m_value = END;
    VRL_CONV_KZ_LAB_CONDITION m_conditions[VRL_GEN_CONDITION::MOST_IN_A_RULE];

    bool is_end() const { return m_value == END; }
};

struct VRL_CONV_KZ_LAB_ATTRIBUTE {
    static constexpr int MOST_SUB_INSTANCES = 3;

    const char* m_debug_name;
    B2B_ATTRIBUTE_ENUM m_attribute;
    int m_num_sub_instances;
    B2B_SUB_INST_ENUM m_sub_instances[MOST_SUB_INSTANCES];  // the path from the ALE, or the LCB, down
    const VRL_CONV_KZ_LAB_RULE* m_rules;                    // up to one whose value is END
};

// Applied once for each ALE that has a configuration, and once for the LAB.
extern const std::span<const VRL_CONV_KZ_LAB_ATTRIBUTE> vrl_kz_lab_ale_conversion_table;
extern const std::span<const VRL_CONV_KZ_LAB_ATTRIBUTE> vrl_kz_lab_lcb_conversion_table;
