#include "db/vrl/lab/vrl_table_name.h"

#include "h/vrl_assert_sys.h"

std::string do_variable_substitution(std::string_view name, int ale_arg) {
    constexpr std::string_view VARIABLE = "$ale";
    std::string result(name);
    for (size_t at = result.find(VARIABLE); at != std::string::npos; at = result.find(VARIABLE, at)) {
        VRL_CHECK(ale_arg >= 0 && ale_arg < LAB_NUM_ALES, "ale_arg >=0 && ale_arg <10");
        result.replace(at, VARIABLE.size(), std::to_string(ale_arg));
    }
    return result;
}
