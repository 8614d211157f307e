// Writes to a debug stream only if somebody reads it. LABs are nearly all of a chip, and text that is built to be
// discarded would cost many times what their translation does.
#pragma once

#include <optional>

#include "db/vrl/common/vrl_printers.h"

class VRL_TRACE {
public:
    explicit VRL_TRACE(VRL_STREAM* stream) : m_stream(stream->is_a_null_sink() ? nullptr : stream) {}

    bool is_on() const { return m_stream != nullptr; }

    template <typename... PIECES>
    void operator()(const PIECES&... pieces) const {
        if (m_stream) [[unlikely]] {
            (*m_stream << ... << pieces);
        }
    }

    // Braces around whatever is traced while the result lives.
    [[nodiscard]] std::optional<VRL_STREAM_INDENT> open_scope() const {
        if (m_stream) [[unlikely]] {
            return std::optional<VRL_STREAM_INDENT>(std::in_place, *m_stream);
        }
        return std::nullopt;
    }

private:
    VRL_STREAM* m_stream;
};
