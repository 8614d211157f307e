/*
 * Runs the platform's commands inside Tcl and turns their exceptions and error lines into Tcl
 * results. Packages register their tables between the begin and end of a setup, and each entry
 * becomes a Tcl command that enters through run_command. While a handler runs, error texts gather
 * in one shared list, which run_command empties and joins into the result if the command failed.
 * This state is global and has no lock.
 */
#include "platform/tcl/ztcl.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/runtime/fio.h"
#include "platform/runtime/gen_string.h"

namespace {

Tcl_Interp* s_interp = nullptr;
bool s_is_yk = false;
const char* s_package_in_setup = nullptr;
std::vector<std::string> s_error_lines;
std::function<void(const MSG_INTERNAL_ERROR&)> s_internal_error_handler;
std::function<void(std::string_view, bool)> s_work_observer;
bool s_help_shown = false;  // by the running command

// What Tcl hands back to run_command.
struct COMMAND {
    // Borrowed from the package's table, unlike the name, which this object owns.
    const ZTCL_CALLBACK* callback;
    std::string name;  // in full, from the global namespace
};

// Tcl calls this when the command is deleted, be it singly, with its namespace or with the
// interpreter.
void forget_command(ClientData command) {
    delete static_cast<COMMAND*>(command);
}

void forget_interpreter(ClientData /*unused*/, Tcl_Interp* interp) {
    // Another interpreter may have been set since this one was registered, and its pointer must
    // survive the deletion of the old one.
    if (s_interp == interp) {
        s_interp = nullptr;
    }
}

// Lets only our own two errors out. What a library throws, as a failed at() does, is a broken invariant too.
int call_handler(const ZTCL_CALLBACK& callback, Tcl_Interp* interp, int argc, const char** argv) {
    // The order of the handlers matters: bad_alloc is itself a std::exception and would otherwise
    // be reported as an internal error. As a user error it fails the command without reaching the
    // internal error handler.
    try {
        return callback.handler(callback.client_data, interp, argc, argv);
    } catch (const MSG_INTERNAL_ERROR&) {
        throw;
    } catch (const MSG_USER_ERROR&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw MSG_USER_ERROR("out of memory");
    } catch (const std::exception& error) {
        MSG_INTERNAL_ERROR::report(error.what(), "PLATFORM", __FILE__, __LINE__);
    }
}

// Tcl's frames are C and must not be unwound, hence noexcept. The internal error handler runs
// inside it too, so an exception that it lets out ends the process.
int run_handler(const ZTCL_CALLBACK& callback, Tcl_Interp* interp, int argc, const char** argv) noexcept {
    try {
        return call_handler(callback, interp, argc, argv);
    } catch (const MSG_INTERNAL_ERROR& error) {
        if (s_internal_error_handler) {
            s_internal_error_handler(error);
        }
        ztcl_error_msg("%s", error.what());
    } catch (const MSG_USER_ERROR& error) {
        ztcl_error_msg("%s", error.what());
    }
    return TCL_ERROR;
}

int run_command(ClientData client_data, Tcl_Interp* interp, int argc, const char** argv) {
    const COMMAND& command = *static_cast<const COMMAND*>(client_data);
    s_help_shown = false;
    int code = run_handler(*command.callback, interp, argc, argv);
    // Told before the dump failures are looked at, so a command can be reported as done and still
    // return TCL_ERROR.
    if (!s_help_shown && s_work_observer) {
        s_work_observer(command.name, code == TCL_OK);
    }
    // A dump that was cut short fails its command once the work is done, so what the command built stands whole.
    for (const std::string& failure : fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND)) {
        ztcl_error_msg("%s", failure.c_str());
        code = TCL_ERROR;
    }
    // Emptied even on success, so that lines left by this command cannot show up in the failure of
    // a later one. Without lines, whatever result the handler set itself stands.
    const std::vector<std::string> lines = std::exchange(s_error_lines, {});
    if (code == TCL_ERROR && !lines.empty()) {
        const std::string text = fmt::to_string(fmt::join(lines, "\n"));
        Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    }
    return code;
}

}  // namespace

Tcl_Interp* ztcl_get_interpreter() {
    return s_interp;
}

void ztcl_set_interpreter(Tcl_Interp* interp) {
    // Setting the same interpreter again adds no second deletion callback.
    if (interp && interp != s_interp) {
        Tcl_CallWhenDeleted(interp, forget_interpreter, nullptr);
    }
    s_interp = interp;
}

bool ztcl_is_dynamically_loading() {
    return s_interp != nullptr;
}

bool gen_get_is_yk() {
    return s_is_yk;
}

void gen_set_is_yk(bool is_yk) {
    s_is_yk = is_yk;
}

void ztcl_begin_package_setup(const char* name) {
    PLATFORM_ASSERT(!s_package_in_setup);
    // Only the pointer is kept, so the name must stay valid until the setup ends.
    s_package_in_setup = name;
}

void ztcl_end_package_setup() {
    s_package_in_setup = nullptr;
}

void ztcl_register_callbacks(const ZTCL_CALLBACK* callbacks) {
    PLATFORM_ASSERT(s_package_in_setup);
    for (const ZTCL_CALLBACK* callback = callbacks; s_interp && callback->handler; ++callback) {
        // A setup named "::a::b" with an entry "c" makes "::a::b::c"; the empty name makes "::c",
        // in the global namespace.
        auto command =
            std::make_unique<COMMAND>(COMMAND{callback, fmt::format("{}::{}", s_package_in_setup, callback->name)});
        // Taken before release(), since the order in which arguments are evaluated is not fixed.
        // It stays valid because the COMMAND itself does not move; from then on forget_command
        // frees it.
        const char* name = command->name.c_str();
        Tcl_CreateCommand(s_interp, name, run_command, command.release(), forget_command);
    }
}

void ztcl_unregister_package(Tcl_Interp* interp) {
    PLATFORM_ASSERT(s_package_in_setup);
    // Deleting the namespace deletes its commands, which frees each COMMAND. If the namespace is
    // missing, the package is still forgotten.
    if (Tcl_Namespace* commands = Tcl_FindNamespace(interp, s_package_in_setup, nullptr, 0)) {
        Tcl_DeleteNamespace(commands);
    }
    Tcl_Obj* forget = Tcl_NewStringObj("package forget", -1);
    // Appended as a list element, so that a name with spaces, or an empty one, stays a single
    // argument.
    Tcl_ListObjAppendElement(nullptr, forget, Tcl_NewStringObj(s_package_in_setup, -1));
    Tcl_EvalObjEx(interp, forget, TCL_EVAL_GLOBAL);
}

void ztcl_error_msg(const char* format, ...) {
    va_list values;
    va_start(values, format);
    s_error_lines.push_back(gen_vformat(format, values));
    va_end(values);
}

void ztcl_set_internal_error_handler(std::function<void(const MSG_INTERNAL_ERROR&)> handler) {
    s_internal_error_handler = std::move(handler);
}

void ztcl_set_work_observer(std::function<void(std::string_view command, bool done)> observer) {
    s_work_observer = std::move(observer);
}

int ZTCL_CMD::find_option(const char* argument) const {
    const int option = argument[0] == '-' ? m_definition.find_option(argument + 1) : ZTCL_NOT_AN_OPTION;
    // Options numbered above the help ones count as unknown here, even if the definition knows
    // them.
    return option <= ZTCL_OPTION_LONG_HELP ? option : ZTCL_NOT_AN_OPTION;
}

std::string ZTCL_CMD::get_usage() const {
    const auto name_of = m_definition.get_option_name;
    return fmt::format("Usage: {}::{} [-{} | -{} | -{}]", m_definition.namespace_word, m_definition.name,
                       name_of(ZTCL_OPTION_H), name_of(ZTCL_OPTION_HELP), name_of(ZTCL_OPTION_LONG_HELP));
}

std::string ZTCL_CMD::get_help(int option) const {
    const bool is_long = option == ZTCL_OPTION_LONG_HELP;
    return is_long ? fmt::format("{}\n\n{}\n", get_usage(), m_definition.description) : get_usage() + "\n";
}

int ZTCL_ARGS::process_tcl_command_arguments(const ZTCL_CMD& command, bool* help_shown, int argc,
                                             const char** argv) const {
    int help_option = ZTCL_NOT_AN_OPTION;
    for (int index = 1; index < argc; ++index) {
        const int option = command.find_option(argv[index]);
        if (option == ZTCL_NOT_AN_OPTION) {
            // Leaves before anything is printed and without setting *help_shown, so a caller must
            // look at the code first.
            ztcl_error_msg("Unknown argument \"%s\"\n%s", argv[index], command.get_usage().c_str());
            return TCL_ERROR;
        }
        // The highest number wins, whatever the order: options 3 and 1 together give the long
        // help.
        help_option = std::max(help_option, option);
    }

    *help_shown = help_option != ZTCL_NOT_AN_OPTION;
    // Keeps run_command from telling the work observer about a command that only showed its help.
    // The flag is set even if there is no standard output to print to.
    s_help_shown = *help_shown;
    if (Tcl_Channel output = Tcl_GetStdChannel(TCL_STDOUT); output && *help_shown) {
        Tcl_WriteChars(output, command.get_help(help_option).c_str(), -1);
        Tcl_Flush(output);
    }
    return TCL_OK;
}
