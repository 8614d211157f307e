// The six commands with which the shell stands in for the compiler around the translator.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <tcl.h>

#include "platform/project/design.h"
#include "platform/runtime/fio.h"

enum EXIT_STATUS { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_INTERNAL_ERROR = 2 };

// One line on standard error, after whatever the script has printed.
void print_error(const std::string& line);

// There is one for a process, and it outlives the interpreter.
class SHELL_SESSION {
public:
    static SHELL_SESSION& get();

    // Creates the commands, and tells `package require` where ::vandor::vrl is. From then on an internal error ends
    // the process, and any other way out closes the design first.
    void install(Tcl_Interp* interp);

    // Refuses a design of another family than the first: the factory reads the family only once. From then on no
    // file that the shell writes may replace the design's own.
    void open_design(const std::string& path);
    // Throws MSG_USER_ERROR when none is open.
    DESIGN& get_design() const;
    // The same, for a command that writes the translation out: it throws MSG_USER_ERROR, too, before postfit or
    // load_chip has given the open design one, since every atom would seem untranslatable.
    const DESIGN& get_translated_design() const;
    // Replaces the open design's translation. A failure changes nothing.
    void load_chip(const std::string& path);
    // Remembers a switch that names a dump after an instance, which only an open design can tell apart from a
    // misspelling.
    void note_instance_switch(std::string_view name);
    // The name of the block that was last looked up, or an empty one.
    std::string get_current_block_name() const;
    // Closes the open design, if any, and reports every dump that a netlist could not write whole as it was destroyed,
    // this one's or an earlier one's. Answers whether there was none.
    bool close_design();

private:
    // Called when a command of the package or of the shell has run, with whether it did its work.
    void note_work(std::string_view command, bool done);
    // Warns of each instance's switch that is on but names nothing that the open design could dump.
    void warn_of_dumps_for_nothing() const;

    std::unique_ptr<FIO_KEPT_FILE> m_kept_file;  // the design's; it outlives the design, whose netlist may write a dump
    std::unique_ptr<DESIGN> m_design;
    bool m_is_translated = false;   // by postfit or load_chip, since the design was opened
    bool m_postfit_failed = false;  // the last postfit on the design
    std::set<std::string> m_instance_switches;
};
