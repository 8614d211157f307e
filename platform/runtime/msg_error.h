// The two ways in which a run stops: a broken invariant (internal error) and input or a file that is at fault.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class MSG_INTERNAL_ERROR : public std::exception {
public:
    // Throws. Only the command framework and the tests catch it.
    [[noreturn]] static void report(std::string_view condition, const char* module, const char* file, int line);

    const std::string& get_condition() const { return m_condition; }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    MSG_INTERNAL_ERROR(std::string_view condition, const char* module, const char* file, int line);

    std::string m_condition;
    std::string m_text;
};

// Something that the user can mend. Its text says what and where.
class MSG_USER_ERROR : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text is built only when the condition fails.
#define MSG_CHECK(module, condition, text) \
    (__builtin_expect(!(condition), 0) ? MSG_INTERNAL_ERROR::report(text, module, __FILE__, __LINE__) : void())

#define PLATFORM_ASSERT(condition) MSG_CHECK("PLATFORM", condition, #condition)
#define PLATFORM_CHECK(condition, text) MSG_CHECK("PLATFORM", condition, text)
