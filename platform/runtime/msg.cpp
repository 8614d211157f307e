/*
 * Turns numbered and debug messages into records and hands them to one replaceable sink. A
 * numbered message expands its text when constructed, and its post checks the id and severity
 * against the default index before the sink sees it. Registrars fill that index, so a message's
 * registrar must be alive when it is posted.
 */
#include "platform/runtime/msg.h"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "platform/runtime/gen_string.h"
#include "platform/runtime/msg_error.h"

namespace {

int s_debug_level = 0;

void print_record(const MSG_RECORD& record) {
    const bool is_error = record.type == MSG_POST_ERROR;
    const std::string label = record.type == MSG_POST_DEBUG
                                  ? fmt::format("Debug ({})", record.module)
                                  : fmt::format("{} ({})", is_error ? "Error" : "Info", record.id);
    std::FILE* stream = is_error ? stderr : stdout;
    std::fprintf(stream, "%s: %s\n", label.c_str(), record.text.c_str());
    std::fflush(stream);  // Tcl buffers its own output; flushing keeps the two in order
}

MSG_SINK& current_sink() {
    // Never destroyed: netlists that live to the end of the process still post from their destructors.
    static auto* sink = new MSG_SINK(print_record);
    return *sink;
}

// Puts the arguments into the text: "Net %1!s! has %2!d! pins/E_X" with "a" and 3 gives "Net a has
// 3 pins".
std::string expand(std::string_view text, std::initializer_list<MSG::ARGUMENT> arguments) {
    constexpr size_t PLACEHOLDER_LENGTH = std::string_view("%1!s!").size();
    // Cuts at the last slash only, so earlier ones stay; a text without any slash is kept whole.
    text = text.substr(0, text.rfind('/'));

    std::string result;
    for (size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%')) {
        PLATFORM_ASSERT(at + PLACEHOLDER_LENGTH <= text.size());
        // For "%0" the difference is -1, which becomes a huge size_t and fails the assertion
        // below, as an index past the arguments does.
        const size_t index = text[at + 1] - '1';
        PLATFORM_ASSERT(index < arguments.size());
        result += text.substr(0, at);
        result += std::visit([](auto value) { return fmt::to_string(value); }, arguments.begin()[index]);
        // Only the rest of the template is searched again, so a percent sign within an argument's
        // value is left alone.
        text.remove_prefix(at + PLACEHOLDER_LENGTH);
    }
    return result += text;
}

}  // namespace

MSG_SINK msg_set_sink(MSG_SINK sink) {
    return std::exchange(current_sink(), std::move(sink));
}

void msg_set_debug_level(int level) {
    s_debug_level = level;
}

bool msg_is_debug_on(int level) {
    return level <= s_debug_level;
}

bool msg_local_vdebug(const char* module, int level, const char* format, va_list values) {
    // Tested first, so a hidden message costs no formatting.
    if (!msg_is_debug_on(level)) {
        return false;
    }
    current_sink()({MSG_POST_DEBUG, 0, module, gen_vformat(format, values)});
    return true;
}

MSG_INDEX* MSG_INDEX::get_default_index() {
    // A static registrar with entries first calls this within its constructor, so the index is
    // complete before the registrar is and outlives it at exit.
    static MSG_INDEX index;
    return &index;
}

std::optional<MSG_POST_TYPE> MSG_INDEX::get_post_type(int id) const {
    const auto found = m_post_types.find(id);
    return found == m_post_types.end() ? std::nullopt : std::optional(found->second);
}

void MSG_INDEX::set_suppressed(int id, bool suppressed) {
    if (suppressed) {
        m_suppressed.insert(id);
    } else {
        m_suppressed.erase(id);
    }
}

MSG_ID_REGISTRAR::MSG_ID_REGISTRAR(std::initializer_list<ENTRY> entries) : m_entries(entries) {
    for (const ENTRY& entry : m_entries) {
        MSG_INDEX::get_default_index()->m_post_types[entry.id] = entry.post_type;
    }
}

MSG_ID_REGISTRAR::~MSG_ID_REGISTRAR() {
    for (const ENTRY& entry : m_entries) {
        MSG_INDEX::get_default_index()->m_post_types.erase(entry.id);
    }
}

MSG::MSG(MSG_POST_TYPE type, int id, std::string_view text, std::initializer_list<ARGUMENT> arguments)
    : m_record{type, id, {}, expand(text, arguments)} {}

void MSG::post() const {
    // An unregistered id gives an empty optional, which equals no severity, so it fails here too.
    PLATFORM_CHECK(MSG_INDEX::get_default_index()->get_post_type(m_record.id) == m_record.type,
                   fmt::format("Message {} is not registered with this severity", m_record.id));
    current_sink()(m_record);
}
