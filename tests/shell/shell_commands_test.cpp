/*
 * Opens a design in this process, adds a block that no design file could give, and runs postfit as
 * a script would. Each run happens in the child process of a death test, which must exit with
 * status 2 and name the block.
 */
#include "shell/shell_commands.h"

#include "platform/catalog/blocks/pcie_catalog.h"
#include "tests/support/test_support.h"

namespace {

class THROWING_CONFIG : public VRL_CONFIG {
public:
    using VRL_CONFIG::VRL_CONFIG;

    void after_fill_atom_content() override { throw std::out_of_range("no such row"); }
};

// No design file can describe these blocks, so they join a sound design once it is open.
template <typename CONFIG>
void translate_with_odd_block(VRL_CONFIG_KIND kind) {
    Tcl_FindExecutable(nullptr);
    Tcl_Interp* interp = Tcl_CreateInterp();
    SHELL_SESSION::get().install(interp);
    SHELL_SESSION::get().open_design(get_example_path("jw_pcie"));
    DESIGN& design = SHELL_SESSION::get().get_design();
    design.add_block(std::make_unique<CONFIG>(kind, VRL_BLOCK{"odd", {design.add_atom(CDB_ATOM_PCIE_HIP, 99, "hip")}}));
    // The Tcl catch would swallow an ordinary command error and let the function return, which
    // fails EXPECT_EXIT, so passing shows that an internal error gets past it.
    Tcl_Eval(interp, "package require ::vandor::vrl; ::vandor::vrl::initialize; catch ::vandor::vrl::postfit");
}

TEST(ShellDeathTest, AnInternalErrorExitsWithTwoAndNamesItsBlock) {
    EXPECT_EXIT(translate_with_odd_block<VRL_CONFIG>(VRL_CONFIG_KIND_NONE), testing::ExitedWithCode(2),
                "Internal Error: module VRL, .*: arg_config != NULL\nLast block looked up: odd\n");
    EXPECT_EXIT(translate_with_odd_block<THROWING_CONFIG>(VRL_CONFIG_KIND_PCIE), testing::ExitedWithCode(2),
                "Internal Error: .*: no such row\nLast block looked up: odd\n");
}

}  // namespace
