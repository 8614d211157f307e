/*
 * Builds a DESIGN in one go from the three sections of a design file: the family creates the
 * design, the atoms fill it through an ATOM_READER, and the blocks are read by the reader of their
 * kind. The callbacks share the local variables of read_design() and rely on json_read_sections()
 * to run them in the order of the table.
 */
#include "shell/design_reader.h"

#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/runtime/fio.h"
#include "shell/atom_reader.h"
#include "shell/block_reader.h"
#include "shell/json_sections.h"

namespace {

// Laying the text out anew does not make it another design, but a change inside a string does. The text has been
// read whole already, so it is valid JSON, and its only white space outside strings lies between tokens.
uint32_t get_fingerprint(std::string_view text) {
    uint32_t hash = GEN_FNV_OFFSET;
    bool is_in_string = false;
    bool is_escaped = false;
    for (const char& c : text) {
        if (is_in_string) {
            // Both flags look at the character before: a quote ends the string unless a backslash
            // escapes it, and a backslash that is itself escaped escapes nothing. So in "\\" the
            // last quote does end the string.
            is_in_string = is_escaped || c != '"';
            is_escaped = !is_escaped && c == '\\';
        } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            continue;
        } else {
            is_in_string = c == '"';
        }
        hash = gen_fnv_hash(hash, {&c, 1});
    }
    return hash;
}

}  // namespace

std::unique_ptr<DESIGN> read_design_file(const std::string& path) {
    // Outside the try block, so an error from reading the file itself is passed on without the
    // path being added here.
    const std::string text = fio_read_file(path);
    try {
        return read_design(text);
    } catch (const MSG_USER_ERROR& error) {
        throw MSG_USER_ERROR(fmt::format("{}: {}", path, error.what()));
    }
}

std::unique_ptr<DESIGN> read_design(std::string_view text) {
    std::unique_ptr<DESIGN> design;
    std::optional<ATOM_READER> atom_reader;
    std::unordered_set<std::string> block_names;

    const auto read_family = [&](const JSON_VALUE& json) {
        design = std::make_unique<DESIGN>(json.as_named(CATALOG::get().families));
        atom_reader.emplace(*design);
    };
    const auto read_block = [&](const JSON_VALUE& json) {
        if (const JSON_VALUE& name = json.at("name"); !block_names.insert(name.as_string()).second) {
            name.fail(fmt::format("there is a block \"{}\" already", name.as_string()));
        }
        BLOCK_KIND::find(json.at("kind")).read_block(*design, json);
    };
    // The family has to stay first, because the other two use the design and the atom reader that
    // it creates. A missing section throws, so the design is set once the sections are read.
    const JSON_SECTION sections[] = {
        {"family", false, read_family},
        {"atoms", true, [&](const JSON_VALUE& json) { atom_reader->read_atom(json); }, [&] { atom_reader->finish(); }},
        {"blocks", true, read_block},
    };
    json_read_sections(text, sections);

    design->set_fingerprint(get_fingerprint(text));
    return design;
}
