// Numbered user messages and debug messages, and the one sink that shows them.
#pragma once

#include <cstdarg>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

enum MSG_POST_TYPE { MSG_POST_ERROR = 0, MSG_POST_INFO = 1, MSG_POST_DEBUG = 2 };

struct MSG_RECORD {
    MSG_POST_TYPE type;
    int id;              // numbered messages only
    std::string module;  // debug messages only
    std::string text;
};

// Replaces the sink and gives the earlier one. The first prints errors to standard error, the rest to standard output.
using MSG_SINK = std::function<void(const MSG_RECORD&)>;
MSG_SINK msg_set_sink(MSG_SINK sink);

// Debug messages are shown up to this level, which starts at 0: none.
void msg_set_debug_level(int level);
bool msg_is_debug_on(int level);

// Answers whether the message was shown.
[[gnu::format(printf, 3, 0)]] bool msg_local_vdebug(const char* module, int level, const char* format, va_list values);

// Which ids exist, and which of them the user does not want to see.
class MSG_INDEX {
public:
    static MSG_INDEX* get_default_index();

    std::optional<MSG_POST_TYPE> get_post_type(int id) const;
    bool is_suppressed(int id) const { return m_suppressed.contains(id); }
    void set_suppressed(int id, bool suppressed);

private:
    friend class MSG_ID_REGISTRAR;
    std::map<int, MSG_POST_TYPE> m_post_types;
    std::set<int> m_suppressed;
};

// Keeps a library's ids in the default index for as long as it lives.
class MSG_ID_REGISTRAR {
public:
    struct ENTRY {
        int id;
        MSG_POST_TYPE post_type;
    };

    MSG_ID_REGISTRAR(std::initializer_list<ENTRY> entries);
    MSG_ID_REGISTRAR(const MSG_ID_REGISTRAR&) = delete;
    MSG_ID_REGISTRAR& operator=(const MSG_ID_REGISTRAR&) = delete;
    ~MSG_ID_REGISTRAR();

private:
    std::vector<ENTRY> m_entries;
};

// A numbered message. In its text "%1!s!" or "%1!d!" stands for the first argument; the text ends in a slash, the
// severity letter and the symbolic id, which are not shown.
class MSG {
public:
    using ARGUMENT = std::variant<std::string_view, int>;

    virtual ~MSG() = default;
    virtual void post() const;

protected:
    MSG(MSG_POST_TYPE type, int id, std::string_view text, std::initializer_list<ARGUMENT> arguments);

private:
    MSG_RECORD m_record;
};

class MSG_E : public MSG {
public:
    MSG_E(int id, std::string_view text, std::initializer_list<ARGUMENT> arguments = {})
        : MSG(MSG_POST_ERROR, id, text, arguments) {}
};

class MSG_I : public MSG {
public:
    MSG_I(int id, std::string_view text) : MSG(MSG_POST_INFO, id, text, {}) {}
};

// Stands in for a suppressed info message.
class MSG_I_NULL : public MSG_I {
public:
    MSG_I_NULL() : MSG_I(0, "") {}
    void post() const override {}
};
