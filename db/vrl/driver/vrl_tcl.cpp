#include "db/vrl/driver/vrl_tcl.h"

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/driver/vrl_postfit.h"
#include "db/vrl/driver/vrl_tcl_impl.h"
#include "db/vrl/driver/vrl_tcl_options.h"
#include "platform/tcl/ztcl.h"

namespace {

constexpr const char* PACKAGE_NAME = "::vandor::vrl";
constexpr const char* PACKAGE_VERSION = "1.0";

struct COMMAND {
    const char* name;
    const char* description;
    std::unique_ptr<MSG_I> (*make_message)();
    bool (*do_work)();
};

bool initialize() {
    const bool is_ready = VRL_TCL_IMPL::get().initialize();
    if (!is_ready) {
        ztcl_error_msg("Could not initialize the atom netlist");
    }
    return is_ready;
}

bool uninitialize() {
    return true;
}

// Without a chip the driver could only stop the run, and calling the commands out of order is the script's mistake.
bool postfit() {
    CDB_CHIP_DB_ENTRY* chip = VRL_TCL_IMPL::get().get_chip();
    if (!chip) {
        ztcl_error_msg("No chip to translate: call ::vandor::vrl::initialize first");
        return false;
    }
    VRL_POSTFIT(chip).make_vrl_bcm_netlist(true);
    return true;
}

constexpr COMMAND INITIALIZE{"initialize", "Finds the chip of the active project and prepares its device.",
                             vrl_msg_tcl_initialize, initialize};
constexpr COMMAND UNINITIALIZE{"uninitialize", "Ends the use of the package.", vrl_msg_tcl_uninitialize, uninitialize};
constexpr COMMAND POSTFIT{"postfit", "Translates every placed block of the chip that initialize found.",
                          vrl_msg_tcl_postfit, postfit};

template <const COMMAND& command>
int handle(ClientData /*unused*/, Tcl_Interp* interp, int argc, const char** argv) {
    const ZTCL_CMD definition({"vrl", command.name, command.description, vrl_tcl_get_option_name, vrl_tcl_find_option});
    bool help_shown = false;
    const int code = ZTCL_ARGS().process_tcl_command_arguments(definition, &help_shown, argc, argv);
    if (code != TCL_OK || help_shown) {
        return code;
    }

    command.make_message()->post();
    if (!command.do_work()) {
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(1));
    return TCL_OK;
}

constexpr ZTCL_CALLBACK CALLBACKS[] = {
    {handle<INITIALIZE>, INITIALIZE.name},
    {handle<UNINITIALIZE>, UNINITIALIZE.name},
    {handle<POSTFIT>, POSTFIT.name},
    {},
};

class STATIC_PACKAGE {
public:
    STATIC_PACKAGE() {
        if (!ztcl_is_dynamically_loading()) {
            Tcl_StaticPackage(nullptr, "Logical_to_physical", Logical_to_physical_Init, nullptr);
        }
    }

    ~STATIC_PACKAGE() {
        if (gen_get_is_yk()) {
            vrl_logical_to_physical_unregister_tcl();
        }
    }
};

const STATIC_PACKAGE LOGICAL_TO_PHYSICAL;

}  // namespace

int Logical_to_physical_Init(Tcl_Interp* interp) {
    ztcl_set_interpreter(interp);
    return vrl_logical_to_physical_register_tcl();
}

int Logical_to_physical_Unload(Tcl_Interp* interp, int /*flags*/) {
    ztcl_set_interpreter(interp);
    vrl_logical_to_physical_unregister_tcl();
    return TCL_OK;
}

int vrl_logical_to_physical_register_tcl() {
    ztcl_begin_package_setup(PACKAGE_NAME);
    ztcl_register_callbacks(CALLBACKS);
    ztcl_end_package_setup();

    Tcl_Interp* interp = ztcl_get_interpreter();
    VRL_CHECK(interp, "A Tcl interpreter must exist before registering ::vandor::vrl!");
    return Tcl_PkgProvide(interp, PACKAGE_NAME, PACKAGE_VERSION);
}

void vrl_logical_to_physical_unregister_tcl() {
    Tcl_Interp* interp = ztcl_get_interpreter();
    VRL_CHECK(interp, "A Tcl interpreter must exist before unregistering ::vandor::vrl!");
    ztcl_begin_package_setup(PACKAGE_NAME);
    ztcl_unregister_package(interp);
    ztcl_end_package_setup();
}
