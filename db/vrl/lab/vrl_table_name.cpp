/*
 * Copies the name piece by piece, with the ALE's index in place of each variable.
 */
#include "db/vrl/lab/vrl_table_name.h"

#include "h/vrl_assert_sys.h"

std::string do_variable_substitution(std::string_view name, int ale_arg) {
    constexpr std::string_view VARIABLE = "$ale";
    std::string result;
    for (size_t at = name.find(VARIABLE); at != std::string_view::npos; at = name.find(VARIABLE)) {
        // Not reached for a name without the variable, which may come with any index.
        VRL_CHECK(ale_arg >= 0 && ale_arg < LAB_NUM_ALES, "ale_arg >=0 && ale_arg <10");
        result.append(name.substr(0, at)).append(std::to_string(ale_arg));
        name.remove_prefix(at + VARIABLE.size());
    }
    return result += name;
}
