/*
 * Runs code under test and turns its outcome into plain strings, vectors and maps that a matcher
 * can compare. The scoped classes change state outside themselves in the constructor and undo it
 * in the destructor, so their lifetime marks the stretch of a test they affect. Translation has
 * two routes: a whole example design goes through the driver and can then be written out as text,
 * while a bare list of atoms goes straight to one translator, whose content can be read back by
 * setting.
 */
#include "tests/support/test_support.h"

#include <fstream>

#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "platform/runtime/cfg.h"
#include "shell/design_reader.h"
#include "shell/result_writer.h"

namespace {

constexpr const char* NO_ERROR_TEXT = "(no error)";

}  // namespace

// Only MSG_INTERNAL_ERROR becomes text; an exception of an unrelated type passes through to the
// test.
std::string get_internal_error(const std::function<void()>& action) {
    try {
        action();
    } catch (const MSG_INTERNAL_ERROR& error) {
        return error.get_condition();
    }
    return NO_ERROR_TEXT;
}

std::string get_user_error(const std::function<void()>& action) {
    try {
        action();
    } catch (const MSG_USER_ERROR& error) {
        return error.what();
    }
    return NO_ERROR_TEXT;
}

SCOPED_SWITCH::SCOPED_SWITCH(std::string name, bool on) : m_name(std::move(name)) {
    // Uses the member, since the parameter has already been moved from.
    cfg_set(m_name, on);
}

SCOPED_SWITCH::~SCOPED_SWITCH() {
    cfg_unset(m_name);
}

// The sink captures this, so the object must stay in place while installed. m_records is declared
// before m_outer_sink and so already exists when the first message can arrive.
MESSAGE_LOG::MESSAGE_LOG()
    : m_outer_sink(msg_set_sink([this](const MSG_RECORD& record) { m_records.push_back(record); })) {
    msg_set_debug_level(2);
}

MESSAGE_LOG::~MESSAGE_LOG() {
    // Lowered first, so that the outer sink does not come back while the level is still 2.
    msg_set_debug_level(0);
    msg_set_sink(std::move(m_outer_sink));
}

std::vector<std::string> MESSAGE_LOG::texts() const {
    // Sized up front because transform overwrites existing elements and does not append.
    std::vector<std::string> texts(m_records.size());
    std::ranges::transform(m_records, texts.begin(), &MSG_RECORD::text);
    return texts;
}

SCRATCH_FOLDER::SCRATCH_FOLDER() : m_outer(std::filesystem::current_path()) {
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel_XXXXXX";
    // mkdtemp replaces the X's in the buffer itself, so pattern holds the real folder name only
    // after this call.
    PLATFORM_ASSERT(mkdtemp(pattern.data()));
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

SCRATCH_FOLDER::~SCRATCH_FOLDER() {
    // Leave the folder before deleting it, or the process would be left in a directory that no
    // longer exists.
    std::filesystem::current_path(m_outer);
    std::filesystem::remove_all(m_path);
}

std::vector<std::string> SCRATCH_FOLDER::list_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename());
    }
    // directory_iterator gives entries in no specified order.
    std::ranges::sort(names);
    return names;
}

void write_file(const std::string& path, std::string_view bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes can be read back
    // as soon as the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string get_example_path(std::string_view name) {
    return fmt::format("{}/examples/{}.json", VANTREL_SOURCE_DIR, name);
}

std::unique_ptr<DESIGN> translate_example(std::string_view name) {
    std::unique_ptr<DESIGN> design = read_design_file(get_example_path(name));
    design->open();
    VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true);
    return design;
}

std::string get_result_text(const DESIGN& design) {
    std::string text;
    write_result(design, [&](std::string_view piece) { text += piece; });
    return text;
}

std::unique_ptr<VRL_BCM_CONTENT> convert_atoms(VRL_TRANSLATOR&& translator, const std::vector<CDB_ATOM_NODE*>& atoms,
                                               VRL_CONFIG* config) {
    // Lives only until this function returns, whereas the result goes on to the caller.
    VRL_ATOM_CONTENT content;
    content.m_atoms.assign(atoms.begin(), atoms.end());
    return std::unique_ptr<VRL_BCM_CONTENT>(translator.convert(&content, config));
}

// Unlike in convert_atoms, config must not be null: the atoms are taken from it.
std::unique_ptr<VRL_BCM_CONTENT> convert_block(VRL_TRANSLATOR&& translator, VRL_CONFIG* config) {
    return convert_atoms(std::move(translator), {config->get_atoms().begin(), config->get_atoms().end()}, config);
}

std::map<std::string, std::string> get_written(const CDB_ATOM_NODE* atom) {
    std::map<std::string, std::string> written;
    for (const CGA_SETTING& setting : atom->get_settings(CDB_SETTINGS::WRITTEN)) {
        // If two settings share a name, the later one wins.
        written[atom->get_setting_name(setting.key)] = atom->get_setting_text(setting);
    }
    return written;
}

ENUM_VALUES get_enums(const VRL_BCM_CONTENT& content) {
    ENUM_VALUES values;
    for (const auto& [key, value] : content.get_bcm_atom()->get_settings(CDB_SETTINGS::WRITTEN)) {
        // Settings of other kinds are skipped; an enum's value must be held as int64_t.
        if (key.kind == CGA_KIND_ENUM) {
            values[key.id] = static_cast<int>(std::get<int64_t>(value));
        }
    }
    return values;
}

// GoogleTest finds this by argument-dependent lookup when it prints a port in a failure. The unary
// plus promotes the meta type so that it prints as a number.
void PrintTo(const VRL_PORT& port, std::ostream* stream) {
    *stream << fmt::format("(atom {}, meta type {}, port {}{}[{}])", port.get_atom_id(), +port.get_port_meta_type(),
                           port.get_raw_port_type(), port.get_name(), port.get_bus_num());
}
