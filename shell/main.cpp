// vantrel_sh: a Tcl shell that offers the translator's package and stands in for the compiler around it.
#include <csignal>
#include <cstdio>
#include <string_view>
#include <unistd.h>

#include "shell/shell_commands.h"

namespace {

constexpr const char* HELP = R"(Usage: vantrel_sh [SCRIPT [ARG...]]

Runs a Tcl script, or standard input. After "package require ::vandor::vrl" it has
    ::vandor::vrl::initialize    find the open design's chip
    ::vandor::vrl::postfit       translate every block
    ::vandor::vrl::uninitialize
and, in the place of the compiler,
    open_design FILE             read a design file
    write_result FILE            write the translation as JSON
    save_chip FILE               store the translation
    load_chip FILE               bring it back, onto the open design
    set_switch NAME BOOLEAN
    set_debug_level N            2 shows the translator's debug messages

Example: vantrel_sh scripts/translate.tcl examples/jw_pcie.json result.json
Exit status: 0 done, 1 bad input or a failed command, 2 internal error.
)";

// Runs standard input command by command. At a terminal it shows results and goes on after an error.
constexpr const char* READ_LOOP = R"(
    apply {{} {
        set command ""
        while 1 {
            if {$::tcl_interactive && $command eq ""} { puts -nonewline "% "; flush stdout }
            if {[gets stdin line] < 0} { return [uplevel #0 $command] }
            if {![info complete [append command $line\n]]} { continue }
            if {!$::tcl_interactive} {
                uplevel #0 $command
            } elseif {[catch {uplevel #0 $command} result]} {
                puts stderr "Error: $result"
            } elseif {$result ne ""} {
                puts $result
            }
            set command ""
        }
    }})";

// Tcl keeps its strings in UTF-8, while the command line comes in the system encoding.
// Tcl_NewStringObj copies the bytes, so the buffer can be freed before the return. The new object
// has no references yet; each caller hands it straight to a list or a variable, which then holds
// it.
Tcl_Obj* to_tcl_string(const char* native) {
    Tcl_DString utf;
    Tcl_Obj* text = Tcl_NewStringObj(Tcl_ExternalToUtfDString(nullptr, native, -1, &utf), -1);
    Tcl_DStringFree(&utf);
    return text;
}

// For "vantrel_sh a.tcl x y" the script sees argv0 as "a.tcl", argv as the list "x y" and argc as
// 2, the same as under tclsh. Without a script argv0 is the program itself, argv is empty and argc
// is 0.
int run_script(Tcl_Interp* interp, int argc, char** argv) {
    const bool has_script = argc > 1;
    Tcl_Obj* arguments = Tcl_NewListObj(0, nullptr);
    for (int index = 2; index < argc; ++index) {
        Tcl_ListObjAppendElement(nullptr, arguments, to_tcl_string(argv[index]));
    }
    const auto set_global = [&](const char* name, Tcl_Obj* value) {
        Tcl_SetVar2Ex(interp, name, nullptr, value, TCL_GLOBAL_ONLY);
    };
    set_global("argv0", to_tcl_string(argv[has_script ? 1 : 0]));
    set_global("argv", arguments);
    set_global("argc", Tcl_NewIntObj(has_script ? argc - 2 : 0));
    // READ_LOOP tests this variable to choose between prompting and stopping at the first error,
    // so it must be set before the evaluation.
    set_global("tcl_interactive", Tcl_NewBooleanObj(!has_script && isatty(STDIN_FILENO)));
    // Tcl itself substitutes $argv0 here, as one word, so a path with spaces or brackets needs no
    // quoting. That is why the global has to be set first.
    return Tcl_Eval(interp, has_script ? "source $argv0" : READ_LOOP);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(HELP, stdout);
        return EXIT_DONE;
    }
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit then fails the write instead of killing the process

    // Tcl wants this call before the first interpreter, since it sets up the system encoding that
    // to_tcl_string relies on.
    Tcl_FindExecutable(argv[0]);
    Tcl_Interp* interp = Tcl_CreateInterp();
    int code = Tcl_Init(interp);
    if (code == TCL_OK) {
        SHELL_SESSION::get().install(interp);
        code = run_script(interp, argc, argv);
    }
    // A failed Tcl_Init ends up here as well, with its message in the interpreter's result.
    if (code != TCL_OK) {
        print_error(std::string("Error: ") + Tcl_GetStringResult(interp));
    }
    Tcl_Exit(code == TCL_OK ? EXIT_DONE : EXIT_FAILED);  // closes the design first, once the session is installed
}
