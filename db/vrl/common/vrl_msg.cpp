/*
 * Builds the library's numbered messages and forwards its debug text. The numbered ones are
 * returned unposted, and their ids are registered with a severity during static initialization.
 * Errors are always made in full, while a suppressed info message is replaced by a null one.
 */
#include "db/vrl/common/vrl_msg.h"

#include "platform/runtime/mem.h"

namespace {

constexpr const char* MODULE = "VRL";
constexpr int DEBUG_LEVEL = 2;

const MEM_INITIALIZER MEMORY_COMPONENT(MODULE);

const MSG_ID_REGISTRAR REGISTRAR{
    {VRL_VRL_ILLEGAL_ITERM_ERROR, MSG_POST_ERROR},
    {VRL_VRL_ILLEGAL_OTERM_ERROR, MSG_POST_ERROR},
    {VRL_TCL_INITIALIZE, MSG_POST_INFO},
    {VRL_TCL_UNINITIALIZE, MSG_POST_INFO},
    {VRL_TCL_POSTFIT, MSG_POST_INFO},
    // Reserved for this library; nothing posts them.
    {11187, MSG_POST_INFO},
    {11188, MSG_POST_INFO},
    {11189, MSG_POST_INFO},
    {11190, MSG_POST_INFO},
};

std::unique_ptr<MSG_E> make_error(int id, const char* text, std::initializer_list<MSG::ARGUMENT> arguments) {
    return std::make_unique<MSG_E>(id, text, arguments);
}

// Never returns null, so a caller can post the result without asking about suppression.
std::unique_ptr<MSG_I> make_info(int id, const char* text) {
    if (MSG_INDEX::get_default_index()->is_suppressed(id)) {
        return std::make_unique<MSG_I_NULL>();
    }
    return std::make_unique<MSG_I>(id, text);
}

}  // namespace

std::unique_ptr<MSG_E> vrl_msg_illegal_iterm_error(const char* node_name, const char* port_name, int bus_index) {
    return make_error(VRL_VRL_ILLEGAL_ITERM_ERROR,
                      "Node \"%1!s!\" uses input port %2!s![%3!d!], but this port is illegal for its mode"
                      "/EVRL_VRL_ILLEGAL_ITERM_ERROR",
                      {node_name, port_name, bus_index});
}

std::unique_ptr<MSG_E> vrl_msg_illegal_oterm_error(const char* node_name, const char* port_name, int bus_index) {
    return make_error(VRL_VRL_ILLEGAL_OTERM_ERROR,
                      "Node \"%1!s!\" uses output port %2!s![%3!d!], but this port is illegal for its mode"
                      "/EVRL_VRL_ILLEGAL_OTERM_ERROR",
                      {node_name, port_name, bus_index});
}

std::unique_ptr<MSG_I> vrl_msg_tcl_initialize() {
    return make_info(VRL_TCL_INITIALIZE, "Initializing Tcl package./IVRL_TCL_INITIALIZE");
}

std::unique_ptr<MSG_I> vrl_msg_tcl_uninitialize() {
    return make_info(VRL_TCL_UNINITIALIZE, "Uninitializing Tcl package./IVRL_TCL_UNINITIALIZE");
}

std::unique_ptr<MSG_I> vrl_msg_tcl_postfit() {
    return make_info(VRL_TCL_POSTFIT, "Running post-fit logical-to-physical operations./IVRL_TCL_POSTFIT");
}

// Asks about the same level that vrl_debug_message posts at, so the answer holds for it.
bool vrl_is_debug_on() {
    return msg_is_debug_on(DEBUG_LEVEL);
}

bool vrl_debug_message(const char* format, ...) {
    va_list values;
    va_start(values, format);
    // The result is kept in a variable because va_end has to run before the return.
    const bool posted = msg_local_vdebug(MODULE, DEBUG_LEVEL, format, values);
    va_end(values);
    return posted;
}
