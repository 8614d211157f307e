#include "db/vrl/driver/vrl_tcl_options.h"

#include <string_view>

#include "h/vrl_assert_sys.h"

namespace {

struct OPTION {
    std::string_view name;
    std::string_view shortest_abbreviation;
};

// By number, from 1.
constexpr OPTION OPTIONS[] = {{"h", "h"}, {"help", "he"}, {"long_help", "l"}};

}  // namespace

const char* vrl_tcl_get_option_name(int option) {
    VRL_CHECK(option > VRL_ARGUMENT_UNKNOWN && option < VRL_ARGUMENT_EMPTY,
              "The calling function has passed an illegal VRL_AUTO_ARGUMENT_ENUM");
    return OPTIONS[option - 1].name.data();
}

int vrl_tcl_find_option(const char* name) {
    if (!name || !*name) {
        return VRL_ARGUMENT_EMPTY;
    }
    for (int option = VRL_ARGUMENT_H; option < VRL_ARGUMENT_EMPTY; ++option) {
        const OPTION& known = OPTIONS[option - 1];
        if (known.name.starts_with(name) && std::string_view(name).starts_with(known.shortest_abbreviation)) {
            return option;
        }
    }
    return VRL_ARGUMENT_UNKNOWN;
}
