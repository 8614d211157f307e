// Indented debug text, built line by line and then posted or discarded.
#pragma once

#include <string_view>

class VRL_STREAM {
public:
    static constexpr int VRL_DEBUG_STREAM_BUFFER_SIZE = 16384;

    VRL_STREAM() { reset_string(); }
    virtual ~VRL_STREAM() = default;

    // Whoever has much to write asks this first.
    virtual bool is_a_null_sink() const { return false; }

    // A line is posted at its newline, or in pieces when it outgrows the buffer. An unfinished one is never posted.
    VRL_STREAM& operator<<(char c);
    VRL_STREAM& operator<<(std::string_view text);
    VRL_STREAM& operator<<(const char* text) { return *this << std::string_view(text); }
    VRL_STREAM& operator<<(int number);
    VRL_STREAM& operator<<(unsigned number);

    void indent() { ++m_indent_level; }
    void unindent();

protected:
    // Gets each line without its newline.
    virtual void post_debug_message(const char* line) = 0;

private:
    void reset_string();

    int m_indent_level = 0;
    char m_buffer[VRL_DEBUG_STREAM_BUFFER_SIZE];
    int m_current_size = 0;
};

class VRL_STREAM_DEBUG : public VRL_STREAM {
public:
    explicit VRL_STREAM_DEBUG(bool enabled) : m_enabled(enabled) {}

    bool is_a_null_sink() const override { return !m_enabled; }

protected:
    void post_debug_message(const char* line) override;

private:
    bool m_enabled;
};

class VRL_STREAM_DEV_NULL : public VRL_STREAM {
public:
    VRL_STREAM_DEV_NULL() {}  // not defaulted, which would let an initialisation zero the whole buffer

    bool is_a_null_sink() const override { return true; }

protected:
    void post_debug_message(const char* /*line*/) override {}
};

// Braces around, and one more level for, whatever is written while it lives.
class VRL_STREAM_INDENT {
public:
    explicit VRL_STREAM_INDENT(VRL_STREAM& stream);
    VRL_STREAM_INDENT(const VRL_STREAM_INDENT&) = delete;
    VRL_STREAM_INDENT& operator=(const VRL_STREAM_INDENT&) = delete;
    ~VRL_STREAM_INDENT() noexcept(false);

private:
    VRL_STREAM& m_stream;
};
