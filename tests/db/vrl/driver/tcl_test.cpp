/*
 * Drives the Tcl package through a real interpreter and compares the text that its commands give
 * back. The fixture loads the package for each test; `initialize` finds the chip of the current
 * project and `postfit` translates the chip that was found, so the tests vary the order of these
 * calls and the life of the design between them. Registration, unloading and the lookup of option
 * names are also called directly from C++.
 */
#include <fmt/format.h>

#include "db/vrl/driver/vrl_tcl.h"
#include "db/vrl/driver/vrl_tcl_options.h"
#include "platform/catalog/blocks/pcie_catalog.h"
#include "platform/project/pjc_project.h"
#include "platform/tcl/ztcl.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;

class TclPackage : public testing::Test {
protected:
    TclPackage() {
        // Tcl wants this call before the first interpreter is created.
        Tcl_FindExecutable(nullptr);
        interp = Tcl_CreateInterp();
        // With an empty file name, `load` takes a package that is linked into the program and runs
        // its Init function. `package present` gives the version only if the package is already
        // provided, so "1.0" proves that registration worked.
        EXPECT_EQ(eval("load {} Logical_to_physical; package present ::vandor::vrl"), "1.0");
    }
    ~TclPackage() override { Tcl_DeleteInterp(interp); }

    std::string eval(const std::string& script) const {
        const int code = Tcl_Eval(interp, script.c_str());
        // A failure shows in the text as a prefix, so one string comparison checks both the return
        // code and the result.
        return (code == TCL_OK ? "" : "error: ") + std::string(Tcl_GetStringResult(interp));
    }

    Tcl_Interp* interp;
};

TEST_F(TclPackage, EachCommandAnnouncesItselfAndGivesOne) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ATOM_BUILDER hip = design.atom(CDB_ATOM_PCIE_HIP);
    design.block({hip}, VRL_CONFIG_KIND_PCIE);
    const MESSAGE_LOG log;
    msg_set_debug_level(0);

    // Tcl runs the bracketed commands from left to right. The last one still gives 1, so
    // `uninitialize` does not make the package forget its chip.
    EXPECT_EQ(eval("list [::vandor::vrl::initialize] [::vandor::vrl::uninitialize] [::vandor::vrl::postfit]"), "1 1 1");
    EXPECT_THAT(log.texts(), ElementsAre("Initializing Tcl package.", "Uninitializing Tcl package.",
                                         "Running post-fit logical-to-physical operations."));
    EXPECT_TRUE(design.get_bcm(hip));
}

TEST_F(TclPackage, PostfitNeedsTheChipThatInitializeFound) {
    const std::string refusal = "error: No chip to translate: call ::vandor::vrl::initialize first";
    EXPECT_EQ(eval("::vandor::vrl::postfit"), refusal);
    {
        const DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
        EXPECT_EQ(eval("::vandor::vrl::initialize"), "1");
    }
    // The design that `initialize` found ended with its scope, so the package must no longer count
    // on that chip.
    EXPECT_EQ(eval("::vandor::vrl::postfit"), refusal);

    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ATOM_BUILDER hip = design.atom(CDB_ATOM_PCIE_HIP);
    design.block({hip}, VRL_CONFIG_KIND_PCIE);
    EXPECT_EQ(eval("::vandor::vrl::postfit"), refusal) << "initialize has not seen this project yet";
    EXPECT_FALSE(design.get_bcm(hip));
    EXPECT_EQ(eval("::vandor::vrl::initialize; ::vandor::vrl::postfit"), "1");
    EXPECT_TRUE(design.get_bcm(hip));
}

TEST_F(TclPackage, HelpAndBadArgumentsDoNoWork) {
    const MESSAGE_LOG log;
    // There is no design here, and without help `postfit` would refuse for want of a chip; the
    // empty result shows that the option is dealt with first.
    EXPECT_EQ(eval("::vandor::vrl::postfit -he"), "");
    for (const std::string argument : {"-x", "-", "help", "-help -long_helper"}) {
        EXPECT_THAT(eval("::vandor::vrl::postfit " + argument), testing::StartsWith("error: Unknown argument"));
    }
    EXPECT_THAT(log.texts(), ElementsAre());
}

TEST_F(TclPackage, InitializeNamesTheFirstThingThatIsMissing) {
    // These helpers look the project up at each call, so they reach the design of the current loop
    // turn.
    const auto project = [] { return PJC_PROJECT::get_current_project(); };
    const auto action_point = [&] {
        return const_cast<HDB_ACTION_POINT*>(project()->facade->get_current_action_point());
    };
    // The reference return type lets a case assign null to the entry itself and not to a copy.
    const auto chip = [&]() -> auto& {
        return action_point()->db_entries->chip;
    };
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { PJC_PROJECT::set_current_project(nullptr); }, "Could not get active project"},
        {[&] { project()->active_revision = nullptr; }, "Could not get active project revision"},
        {[&] { project()->facade = nullptr; }, "Could not create compiler facade"},
        {[&] { action_point()->name = "other"; }, "Could not get active project compiler action point"},
        {[&] { action_point()->db_entries.reset(); }, "Could not get database entries"},
        {[&] { chip() = nullptr; }, "Could not get database entry"},
        {[&] { chip()->set_atom_netlist(nullptr); }, "Could not get atom netlist"},
        {[&] { chip()->set_re_netlist(nullptr); }, "Could not get routing netlist"},
        {[&] { chip()->set_vrl_config_db(nullptr); }, "Could not get logical-to-physical configuration database"},
    };
    const std::string last_line = "Could not initialize the atom netlist";
    // Each case spoils its own design, so no damage carries over to the next one.
    for (const auto& [spoil, complaint] : cases) {
        const DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
        spoil();
        EXPECT_EQ(eval("::vandor::vrl::initialize"), fmt::format("error: {}\n{}", complaint, last_line));
    }

    const DESIGN_BUILDER no_part(DEV_FAMILY_INVALID);
    EXPECT_EQ(eval("::vandor::vrl::initialize"), "error: Could not create device PART_0\n" + last_line);

    const DESIGN_BUILDER not_ready(DEV_FAMILY_JOWELLV);
    // Everything that `initialize` looks up is present here, so only the general last line
    // appears, without a complaint before it.
    not_ready.get_place_info().unload(DYGR_PLACE_DATA_HIERARCHY);
    EXPECT_EQ(eval("::vandor::vrl::initialize"), "error: " + last_line);
    EXPECT_EQ(eval("::vandor::vrl::postfit"), "1") << "the chip that was found stays";
}

TEST_F(TclPackage, UnloadsAndReportsAFailedRegistration) {
    EXPECT_EQ(Logical_to_physical_Unload(interp, 0), TCL_OK);
    EXPECT_EQ(eval("list [info commands ::vandor::vrl::*] [package provide ::vandor::vrl]"), "{} {}");

    // Tcl refuses to provide a second version of a package, so the 1.0 that Init registers clashes
    // with this 2.0.
    eval("package provide ::vandor::vrl 2.0");
    EXPECT_EQ(Logical_to_physical_Init(interp), TCL_ERROR);
    EXPECT_STOPS(Logical_to_physical_Init(nullptr), "A Tcl interpreter must exist before registering ::vandor::vrl!");
}

TEST_F(TclPackage, TakesItsCommandsAwayAtUnloadOnlyIfTheHostRunsOn) {
    // The trace writes to stderr when the command is deleted, which makes the removal visible from
    // outside the process.
    eval("trace add command ::vandor::vrl::postfit delete {apply {args {puts stderr gone}}}");
    const auto unload = [](bool is_yk) {
        gen_set_is_yk(is_yk);
        // EXPECT_EXIT runs this in a child process. `std::exit` does not run the fixture's
        // destructor, so the interpreter still exists when the exit handlers run.
        std::exit(0);
    };
    EXPECT_EXIT(unload(true), testing::ExitedWithCode(0), "gone");
    EXPECT_EXIT(unload(false), testing::ExitedWithCode(0), "^$");
}

TEST(TclOptions, MayBeAbbreviated) {
    // "h" alone has its own number, 1, while "he" and "help" share 2. Unknown names give 0, and an
    // empty or null name gives 4.
    const std::pair<const char*, int> cases[] = {{"h", 1},     {"he", 2}, {"help", 2}, {"l", 3},    {"long_help", 3},
                                                 {"helps", 0}, {"H", 0},  {"", 4},     {nullptr, 4}};
    for (const auto& [name, option] : cases) {
        EXPECT_EQ(vrl_tcl_find_option(name), option) << (name ? name : "null");
    }
    // Neither 0 nor 4 is an option, so they have no name to give.
    for (const int option : {0, 4}) {
        EXPECT_STOPS(vrl_tcl_get_option_name(option),
                     "The calling function has passed an illegal VRL_AUTO_ARGUMENT_ENUM");
    }
}

}  // namespace
