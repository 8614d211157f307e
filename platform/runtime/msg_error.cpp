/*
 * Builds the whole text of an internal error at construction, so what() need only return a
 * pointer; report is the one way to raise it.
 */
#include "platform/runtime/msg_error.h"

#include <fmt/format.h>

MSG_INTERNAL_ERROR::MSG_INTERNAL_ERROR(std::string_view condition, const char* module, const char* file, int line)
    : m_condition(condition),
      m_text(fmt::format("Internal Error: module {}, {}:{}: {}", module, file, line, condition)) {}

void MSG_INTERNAL_ERROR::report(std::string_view condition, const char* module, const char* file, int line) {
    throw MSG_INTERNAL_ERROR(condition, module, file, line);
}
