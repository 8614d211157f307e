// A record of two members.
#pragma once

template <typename FIRST, typename SECOND>
struct NUV_PAIR {
    bool operator==(const NUV_PAIR&) const = default;

    FIRST m_first{};
    SECOND m_second{};
};
