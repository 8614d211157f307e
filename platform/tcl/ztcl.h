// The Tcl command framework. Commands made here may throw: nothing reaches Tcl's own frames. A command whose dumps were
// cut short fails as well.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <tcl.h>

#include "platform/runtime/msg_error.h"

// Gives a Tcl code. argv[0] is the command's name.
using ZTCL_HANDLER = int (*)(ClientData client_data, Tcl_Interp* interp, int argc, const char** argv);

struct ZTCL_CALLBACK {
    ZTCL_HANDLER handler;
    const char* name;
    ClientData client_data;
};

// Null until a host or a package's init function sets it, and again once it is deleted.
Tcl_Interp* ztcl_get_interpreter();
void ztcl_set_interpreter(Tcl_Interp* interp);
// A library that is loaded while an interpreter exists was loaded by a script, not linked into the host.
bool ztcl_is_dynamically_loading();

// Whether the host runs on after libraries are unloaded, so that they must take their commands away.
bool gen_get_is_yk();
void gen_set_is_yk(bool is_yk);

// Between these two, commands come and go in the namespace that has the package's name; the empty name is the global
// namespace.
void ztcl_begin_package_setup(const char* name);
void ztcl_end_package_setup();
// The table ends with a null handler and outlives the commands. Without an interpreter nothing is made.
void ztcl_register_callbacks(const ZTCL_CALLBACK* callbacks);
void ztcl_unregister_package(Tcl_Interp* interp);

// Adds a line to the text with which the running command will fail.
[[gnu::format(printf, 1, 2)]] void ztcl_error_msg(const char* format, ...);

// Called when a command stops with an internal error. If it returns, or there is none, the command fails with the
// error's text.
void ztcl_set_internal_error_handler(std::function<void(const MSG_INTERNAL_ERROR&)> handler);

// Called with a command's full name, such as "::vandor::vrl::postfit", once it has run, unless it only showed its
// help, and whether it did its work: it did unless it failed. A dump that was cut short fails the command afterwards,
// but the work stands.
void ztcl_set_work_observer(std::function<void(std::string_view command, bool done)> observer);

// A command's options are numbered from 1; these are the ones that all have.
enum ZTCL_OPTION { ZTCL_NOT_AN_OPTION = 0, ZTCL_OPTION_H = 1, ZTCL_OPTION_HELP = 2, ZTCL_OPTION_LONG_HELP = 3 };

struct ZTCL_CMD_DEFINITION {
    const char* namespace_word;
    const char* name;
    const char* description;
    const char* (*get_option_name)(int option);
    int (*find_option)(const char* name);
};

// A command that takes no arguments but the help options.
class ZTCL_CMD {
public:
    explicit ZTCL_CMD(const ZTCL_CMD_DEFINITION& definition) : m_definition(definition) {}

    int find_option(const char* argument) const;
    std::string get_help(int option) const;
    std::string get_usage() const;

private:
    ZTCL_CMD_DEFINITION m_definition;
};

class ZTCL_ARGS {
public:
    // Gives a Tcl code. Where an option asks for help, prints it and sets the flag.
    int process_tcl_command_arguments(const ZTCL_CMD& command, bool* help_shown, int argc, const char** argv) const;
};
