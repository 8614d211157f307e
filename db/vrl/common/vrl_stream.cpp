/*
 * Collects text in a buffer and hands it on at each newline or when the buffer is full. Every
 * other operator ends in the one for a single character, which alone handles indentation and
 * length.
 */
#include "db/vrl/common/vrl_stream.h"

#include <algorithm>

#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "h/vrl_assert_sys.h"

VRL_STREAM& VRL_STREAM::operator<<(char c) {
    constexpr int LONGEST_LINE = VRL_DEBUG_STREAM_BUFFER_SIZE - 1;
    constexpr int SPACES_PER_LEVEL = 2;

    // A full buffer holds 16383 characters. It is posted, and the character at hand then starts
    // the next piece.
    if (c == '\n' || m_current_size == LONGEST_LINE) {
        post_debug_message(m_buffer);
        reset_string();
        if (c == '\n') {
            return *this;
        }
    }
    // Indenting waits for a line's first character, so an empty line stays empty and a closing
    // brace gets the level already lowered.
    if (m_current_size == 0) {
        const int spaces = SPACES_PER_LEVEL * m_indent_level;
        VRL_CHECK(spaces < LONGEST_LINE, "m_current_size < VRL_DEBUG_STREAM_BUFFER_SIZE-1");
        std::fill_n(m_buffer, spaces, ' ');
        m_current_size = spaces;
    }
    m_buffer[m_current_size++] = c;
    m_buffer[m_current_size] = '\0';
    return *this;
}

VRL_STREAM& VRL_STREAM::operator<<(std::string_view text) {
    for (const char c : text) {
        *this << c;
    }
    return *this;
}

VRL_STREAM& VRL_STREAM::operator<<(int number) {
    return *this << fmt::format_int(number).c_str();
}

VRL_STREAM& VRL_STREAM::operator<<(unsigned number) {
    return *this << fmt::format_int(number).c_str();
}

void VRL_STREAM::unindent() {
    VRL_ASSERT(m_indent_level > 0);
    --m_indent_level;
}

void VRL_STREAM::reset_string() {
    m_buffer[0] = '\0';
    m_current_size = 0;
}

void VRL_STREAM_DEBUG::post_debug_message(const char* line) {
    if (m_enabled) {
        // Passed as an argument, so a percent sign in the line is not read as a format.
        vrl_debug_message("%s", line);
    }
}

VRL_STREAM_INDENT::VRL_STREAM_INDENT(VRL_STREAM& stream) : m_stream(stream) {
    m_stream << "{\n";
    m_stream.indent();
}

VRL_STREAM_INDENT::~VRL_STREAM_INDENT() noexcept(false) {
    m_stream.unindent();
    m_stream << "}\n";
}
