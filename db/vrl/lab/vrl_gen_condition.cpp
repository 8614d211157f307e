#include "db/vrl/lab/vrl_gen_condition.h"

#include <fmt/format.h>

bool VRL_GEN_FACTS::explain(const VRL_GEN_CONDITIONS& conditions,
                            const std::function<void(const std::string&)>& post) const {
    for (const VRL_GEN_CONDITION& condition : conditions) {
        if (condition.m_config_item == VRL_GEN_CONDITION::END) {
            break;
        }
        const bool passed = holds(condition);
        post(condition.m_config_item == VRL_GEN_CONDITION::INTERNAL
                 ? fmt::format("Internal {} {}", condition.m_config_value, passed ? "success" : "failed")
                 : fmt::format("config value {} need {}", get_value(condition), condition.m_config_value));
        if (!passed) {
            return false;
        }
    }
    return true;
}
