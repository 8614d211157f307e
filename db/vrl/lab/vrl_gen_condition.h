// The conditions of a conversion rule. The JW and the KZ tables name their attributes differently, but test alike.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "h/vrl_assert_sys.h"
#include "platform/config/vrl_config_labstyle.h"

struct VRL_GEN_CONDITION {
    static constexpr int END = -1;  // 0 is a real item, so conditions that a rule leaves out default to this
    static constexpr int INTERNAL = 0x10000;
    static constexpr int MOST_IN_A_RULE = 4;

    int m_config_item = END;
    int m_config_sub_index = 0;
    int m_config_value = 0;  // the value required, or the index of the internal condition
};

using VRL_GEN_CONDITIONS = VRL_GEN_CONDITION[VRL_GEN_CONDITION::MOST_IN_A_RULE];

// What conditions are tested against.
class VRL_GEN_FACTS {
public:
    // The error is that for a rule which names an internal condition beyond those given.
    VRL_GEN_FACTS(VRL_CONFIG* config, std::span<const bool> internal_conditions, const char* bad_index_error)
        : m_config(config->as_labstyle_config()),
          m_internal_conditions(internal_conditions),
          m_bad_index_error(bad_index_error) {
        VRL_CHECK(m_config, "labstyle_cfg != NULL");
    }

    // Tests up to the first condition that fails.
    bool satisfy(const VRL_GEN_CONDITIONS& conditions) const {
        for (const VRL_GEN_CONDITION& condition : conditions) {
            if (condition.m_config_item == VRL_GEN_CONDITION::END) {
                break;
            }
            if (!holds(condition)) {
                return false;
            }
        }
        return true;
    }

    // The first rule of the list, up to the one that is_end() picks, whose conditions hold; null where none does.
    template <typename RULE>
    const RULE* find_rule(const RULE* rules) const {
        for (const RULE* rule = rules; !rule->is_end(); ++rule) {
            if (satisfy(rule->m_conditions)) {
                return rule;
            }
        }
        return nullptr;
    }

    // The same, with a line of text for each condition tested.
    bool explain(const VRL_GEN_CONDITIONS& conditions, const std::function<void(const std::string&)>& post) const;

private:
    bool holds(const VRL_GEN_CONDITION& condition) const {
        if (condition.m_config_item != VRL_GEN_CONDITION::INTERNAL) {
            return get_value(condition) == condition.m_config_value;
        }
        VRL_CHECK(static_cast<size_t>(condition.m_config_value) < m_internal_conditions.size(), m_bad_index_error);
        return m_internal_conditions[condition.m_config_value];
    }

    int get_value(const VRL_GEN_CONDITION& condition) const {
        return m_config->get_config_value(condition.m_config_item, condition.m_config_sub_index);
    }

    const VRL_CONFIG_LABSTYLE* m_config;
    std::span<const bool> m_internal_conditions;
    const char* m_bad_index_error;
};
