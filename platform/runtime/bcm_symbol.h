// Interned names, which compare and copy as cheaply as a pointer.
#pragma once

#include <string>
#include <string_view>

class BCM_SYMBOL {
public:
    BCM_SYMBOL() = default;
    // The empty text gives the null symbol.
    explicit BCM_SYMBOL(std::string_view text);

    bool is_null() const { return m_text == nullptr; }
    std::string_view get_text() const { return m_text ? std::string_view(*m_text) : std::string_view(); }
    const char* c_str() const { return m_text ? m_text->c_str() : ""; }

    bool operator==(const BCM_SYMBOL&) const = default;
    // By text, so that ordered tables do not depend on addresses.
    bool operator<(const BCM_SYMBOL& other) const { return get_text() < other.get_text(); }

private:
    const std::string* m_text = nullptr;
};
