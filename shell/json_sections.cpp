/*
 * Reads the sections of a JSON object in a fixed order by running a streaming parser over the
 * text, again and again if need be. In each pass JSON_SECTION_PARSER builds a small JSON_VALUE
 * tree for one element or value of the section that is due, hands it to the section's callback and
 * then drops it. What is not due is parsed but not kept. Faults are thrown as MSG_USER_ERROR
 * straight from the parser's callbacks.
 */
#include "shell/json_sections.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/msg_error.h"
#include "shell/name_advice.h"

namespace {

// As the parser counts: lines from 1, and the column of the last character read, or 0 just after a line break.
std::string get_place(std::string_view text, size_t position) {
    const std::string_view read = text.substr(0, position);
    const size_t line_start = read.rfind('\n') + 1;  // 0 on the first line
    return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1, position - line_start);
}

// The position just after the first bracket that opens a list or an object more than `deepest` deep. The parser has
// read the text up to there, so it is JSON so far.
size_t find_nesting_past(std::string_view text, int deepest) {
    int depth = 0;
    bool is_in_string = false;
    bool is_escaped = false;
    for (size_t position = 0; position < text.size(); ++position) {
        const char c = text[position];
        if (is_in_string) {
            is_in_string = is_escaped || c != '"';
            is_escaped = !is_escaped && c == '\\';
        } else if (c == '"') {
            is_in_string = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > deepest) {
            return position + 1;
        }
    }
    return text.size();
}

}  // namespace

// One pass over the text. It reads the section that is due whenever it meets it, and steps over the others.
class JSON_SECTION_PARSER final : public nlohmann::json::json_sax_t {
public:
    // sections_done is what earlier passes have completed, and so also the index of the section
    // that is due first. The text and the sections are only viewed and have to outlive the parser.
    JSON_SECTION_PARSER(std::string_view text, std::span<const JSON_SECTION> sections, size_t sections_done)
        : m_text(text), m_sections(sections), m_sections_done(sections_done), m_was_seen(sections.size()) {}

    size_t get_sections_done() const { return m_sections_done; }

    bool null() override { return add_scalar(TYPE::NOTHING); }
    bool boolean(bool value) override { return add_scalar(TYPE::BOOLEAN, value); }
    bool number_integer(int64_t value) override { return add_scalar(TYPE::INTEGER, value); }
    bool number_unsigned(uint64_t value) override {
        // The library reports whole numbers without a minus sign here. Up to INT64_MAX they become
        // ordinary integers; 9223372036854775808 no longer fits and becomes OTHER_NUMBER, which
        // as_int64() refuses.
        return value <= INT64_MAX ? number_integer(static_cast<int64_t>(value)) : add_scalar(TYPE::OTHER_NUMBER);
    }
    bool number_float(double /*value*/, const std::string& /*text*/) override { return add_scalar(TYPE::OTHER_NUMBER); }
    bool string(std::string& text) override { return add_scalar(TYPE::STRING, 0, std::move(text)); }
    bool binary(binary_t& /*value*/) override { return false; }  // JSON text has none
    bool start_object(size_t /*size*/) override { return open(TYPE::OBJECT); }
    bool start_array(size_t /*size*/) override { return open(TYPE::ARRAY); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& key) override {
        // At depth 1 the key belongs to the document itself and so names a section. Deeper keys
        // are only kept for the value that follows.
        if (m_depth == 1) {
            enter_section(key);
        }
        m_key = std::move(key);
        return true;
    }

    bool parse_error(size_t position, const std::string& /*token*/, const nlohmann::json::exception& error) override {
        std::string_view complaint = error.what();  // "[json.exception.parse_error.101] parse error at line..."
        complaint.remove_prefix(complaint.find(' ') + 1);
        // A syntax error already names its line and column in the library's text, so only the
        // bracketed prefix is cut off.
        if (dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
            throw MSG_USER_ERROR(std::string(complaint));
        }
        // A number out of range is the one complaint that comes without its place.
        throw MSG_USER_ERROR(fmt::format("parse error at {}: {}", get_place(m_text, position), complaint));
    }

private:
    using TYPE = JSON_VALUE::TYPE;

    static constexpr int DEEPEST = 32;

    // Unknown and repeated keys are refused even for sections that are not due, so the first pass
    // finds them wherever they stand.
    void enter_section(const std::string& key) {
        const size_t index = std::ranges::find(m_sections, key, &JSON_SECTION::key) - m_sections.begin();
        if (index == m_sections.size()) {
            std::vector<std::string> keys;
            for (const JSON_SECTION& section : m_sections) {
                keys.emplace_back(section.key);
            }
            throw MSG_USER_ERROR(fmt::format("unknown key \"{}\"; {}", key, advise_names(key, keys)));
        }
        if (m_was_seen[index]) {
            throw MSG_USER_ERROR(fmt::format("the key \"{}\" is given twice", key));
        }
        m_was_seen[index] = true;
        // Null makes add_value() step over everything up to the next section key. The text is then
        // read in a later pass, when this section is due.
        m_section = index == m_sections_done ? &m_sections[index] : nullptr;
        m_element_count = 0;
    }

    void leave_section() {
        if (m_section->finish) {
            m_section->finish();
        }
        m_section = nullptr;
        // The next section becomes due at once, so sections that stand in the right order are all
        // read in a single pass.
        ++m_sections_done;
    }

    // Null for what is stepped over, and for the document and the lists themselves.
    JSON_VALUE* add_value(TYPE type) {
        if (m_depth == 0 && type != TYPE::OBJECT) {
            throw MSG_USER_ERROR("expected an object, {...}");
        }
        if (!m_section) {
            return nullptr;
        }
        // The list itself gets no JSON_VALUE, so each of its elements becomes a root of its own,
        // one after another.
        if (m_depth == 1 && m_section->is_list) {
            if (type != TYPE::ARRAY) {
                throw MSG_USER_ERROR(fmt::format("{}: expected a list, [...]", m_section->key));
            }
            return nullptr;
        }

        // A new root replaces the previous element, so memory does not grow with the list.
        // Otherwise the value joins the innermost open one. The pointers in m_open stay valid
        // because a list or object gets no new child while its last child is still open, so its
        // children are not moved.
        JSON_VALUE& value = m_open.empty() ? m_root = JSON_VALUE() : m_open.back()->m_children.emplace_back();
        value.m_type = type;
        if (m_open.empty()) {
            // The elements of a section "atoms" are called "atoms[0]", "atoms[1]" and so on, which
            // starts the path in their error messages. Elements of inner lists have no key; their
            // path uses their index.
            value.m_key = m_section->is_list ? fmt::format("{}[{}]", m_section->key, m_element_count++) : m_key;
        } else if (m_open.back()->m_type == TYPE::OBJECT) {
            value.m_key = std::move(m_key);
        }
        return &value;
    }

    bool add_scalar(TYPE type, int64_t number = 0, std::string text = {}) {
        if (JSON_VALUE* value = add_value(type)) {
            value->m_number = number;
            value->m_text = std::move(text);
            deliver_if_whole();
        }
        return true;
    }

    bool open(TYPE type) {
        if (JSON_VALUE* value = add_value(type)) {
            m_open.push_back(value);
        }
        // The document itself counts as 1, and what is stepped over counts too. The limit also
        // bounds the recursion of adopt_children() and check_all_keys_read(). The callbacks are
        // not told their position, so it is found by scanning the text again.
        if (++m_depth > DEEPEST) {
            throw MSG_USER_ERROR(fmt::format("parse error at {}: lists and objects are nested more than {} deep",
                                             get_place(m_text, find_nesting_past(m_text, DEEPEST)), DEEPEST));
        }
        return true;
    }

    bool close() {
        --m_depth;
        // With a value open, this bracket ends that value. With none open but a section being
        // read, it ends the section's list, even an empty one. Otherwise it ends something stepped
        // over or the document.
        if (!m_open.empty()) {
            m_open.pop_back();
            deliver_if_whole();
        } else if (m_section) {
            leave_section();
        }
        return true;
    }

    void deliver_if_whole() {
        if (!m_open.empty()) {
            return;
        }
        // The order matters: the parents have to be set before read() so that its errors can give
        // a full path, and the keys can be checked only after read() has marked those it used. The
        // next element overwrites m_root, so read() must not keep references into it.
        m_root.adopt_children();
        m_section->read(m_root);
        m_root.check_all_keys_read();
        if (!m_section->is_list) {
            leave_section();
        }
    }

    std::string_view m_text;
    std::span<const JSON_SECTION> m_sections;
    size_t m_sections_done;
    std::vector<bool> m_was_seen;
    const JSON_SECTION* m_section = nullptr;  // the one being read
    size_t m_element_count = 0;
    // Counts all open lists and objects, whereas m_open holds only those that are being kept.
    int m_depth = 0;
    std::string m_key;
    JSON_VALUE m_root;
    std::vector<JSON_VALUE*> m_open;  // the unfinished lists and objects within m_root
};

void json_read_sections(std::string_view text, std::span<const JSON_SECTION> sections) {
    // With sections A, B, C and the text in the order B, A, C, the first pass reads A and the
    // second B and C. Each pass completes at least one section or throws, so the loop ends.
    for (size_t done = 0; done < sections.size();) {
        JSON_SECTION_PARSER parser(text, sections, done);
        nlohmann::json::sax_parse(text, &parser);
        // No progress means that the section that was due did not turn up anywhere in the text.
        if (parser.get_sections_done() == done) {
            throw MSG_USER_ERROR(fmt::format("the key \"{}\" is missing", sections[done].key));
        }
        done = parser.get_sections_done();
    }
}
