// The options of the package's commands: the three that ask for help, and their abbreviations.
#pragma once

enum VRL_AUTO_ARGUMENT_ENUM : int {
    VRL_ARGUMENT_UNKNOWN = 0,
    VRL_ARGUMENT_H = 1,
    VRL_ARGUMENT_HELP = 2,
    VRL_ARGUMENT_LONG_HELP = 3,
    VRL_ARGUMENT_EMPTY = 4,
};

// Both deal in VRL_AUTO_ARGUMENT_ENUM, as the plain numbers that the command framework knows.
const char* vrl_tcl_get_option_name(int option);
int vrl_tcl_find_option(const char* name);
