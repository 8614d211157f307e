// The six commands with which the shell stands in for the compiler around the translator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include <tcl.h>

#include "platform/project/design.h"

enum EXIT_STATUS { EXIT_DONE = 0, EXIT_FAILED = 1, EXIT_INTERNAL_ERROR = 2 };

// One line on standard error, after whatever the script has printed.
void print_error(const std::string& line);

// A file, whatever path or link leads to it.
struct FILE_ID {
    dev_t device;
    ino_t inode;

    bool operator==(const FILE_ID&) const = default;
};

// There is one for a process, and it outlives the interpreter.
class SHELL_SESSION {
public:
    static SHELL_SESSION& get();

    // Creates the commands, and tells `package require` where ::vandor::vrl is. From then on an internal error ends
    // the process, and any other way out closes the design first.
    void install(Tcl_Interp* interp);

    // Refuses a design of another family than the first: the factory reads the family only once.
    void open_design(const std::string& path);
    // Throws MSG_USER_ERROR when none is open.
    DESIGN& get_design() const;
    // The same, for a command that writes the file at the path: it throws MSG_USER_ERROR, too, when that file is the
    // one that the design was read from, which writing would destroy.
    DESIGN& get_design_to_write(const std::string& path) const;
    // The name of the block that was last looked up, or an empty one.
    std::string get_current_block_name() const;
    // Closes the open design, if any, and reports every dump that a netlist could not write whole as it was destroyed,
    // this one's or an earlier one's. Answers whether there was none.
    bool close_design();

private:
    std::unique_ptr<DESIGN> m_design;
    std::optional<FILE_ID> m_design_file;  // the file that it was read from
};
