// The pieces of a text between its delimiters. Empty pieces are skipped, and the text must outlive the tokens.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

class NUV_TOKENIZER {
public:
    NUV_TOKENIZER(std::string_view text, char delimiter) {
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find(delimiter, start), text.size());
            if (end > start) {
                m_tokens.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }

    auto begin() const { return m_tokens.begin(); }
    auto end() const { return m_tokens.end(); }
    bool contains(std::string_view token) const { return std::ranges::find(m_tokens, token) != m_tokens.end(); }

private:
    std::vector<std::string_view> m_tokens;
};
