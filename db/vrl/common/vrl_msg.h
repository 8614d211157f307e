// The library's messages: the numbered ones, which the caller posts, and debug text.
#pragma once

#include <memory>

#include "platform/runtime/msg.h"

enum e_VRL_MESSAGE_ID {
    VRL_VRL_ILLEGAL_ITERM_ERROR = 145000,
    VRL_VRL_ILLEGAL_OTERM_ERROR = 145001,
    VRL_TCL_INITIALIZE = 145002,
    VRL_TCL_UNINITIALIZE = 145003,
    VRL_TCL_POSTFIT = 145004,
};

std::unique_ptr<MSG_E> vrl_msg_illegal_iterm_error(const char* node_name, const char* port_name, int bus_index);
std::unique_ptr<MSG_E> vrl_msg_illegal_oterm_error(const char* node_name, const char* port_name, int bus_index);

// A suppressed message is still made, but posts nothing.
std::unique_ptr<MSG_I> vrl_msg_tcl_initialize();
std::unique_ptr<MSG_I> vrl_msg_tcl_uninitialize();
std::unique_ptr<MSG_I> vrl_msg_tcl_postfit();

// Whether anybody reads debug messages. Ask before building one's text.
bool vrl_is_debug_on();
[[gnu::format(printf, 1, 2)]] bool vrl_debug_message(const char* format, ...);
