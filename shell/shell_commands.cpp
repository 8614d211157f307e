/*
 * Offers a script six Tcl commands that go through one handler, and keeps the state between them
 * in a single session. Each row of the table gives the handler the argument count to check and the
 * function to run. A design must be opened, then translated by postfit or load_chip, before
 * write_result or save_chip does its work. The session hears of postfit through a work observer,
 * which sets the flags that get_translated_design tests. A user's mistake leaves as an exception,
 * an internal error ends the process at once, and the ordinary exit closes the design first.
 */
#include "shell/shell_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "h/vrl_switch_sys.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/blocks/memory_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/catalog/db_enums.h"
#include "platform/project/chip_file.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/fio.h"
#include "platform/runtime/msg.h"
#include "platform/tcl/ztcl.h"
#include "shell/design_reader.h"
#include "shell/name_advice.h"
#include "shell/result_writer.h"

namespace {

struct COMMAND {
    const char* name;
    const char* usage;
    // Leaves out the command's own name: set_switch has 2 here, so handle expects an argc of 3.
    int argument_count;
    // Gets the arguments after the command's name and answers with a Tcl code; a user's mistake
    // may also leave it as an exception.
    int (*run)(Tcl_Interp* interp, const char** arguments);
};

// Tcl's strings are UTF-8; file names are in the system's encoding.
std::string to_native_path(const char* text) {
    // The conversion initialises the buffer itself and returns a pointer into it, so the text is
    // copied into a string before the buffer is freed.
    Tcl_DString native;
    std::string path = Tcl_UtfToExternalDString(nullptr, text, -1, &native);
    Tcl_DStringFree(&native);
    return path;
}

constexpr std::string_view POSTFIT_COMMAND = "::vandor::vrl::postfit";

bool is_named_switch(std::string_view name) {
    return std::ranges::find(VRL_SWITCHES, name) != std::end(VRL_SWITCHES);
}

// A name that nothing reads would be set, and the run would go on without what it was meant to change. One that may
// name an instance waits for postfit, which knows the design's.
void check_switch_name(std::string_view name) {
    if (is_named_switch(name)) {
        return;
    }
    // Comes after the test for named switches, so a dump switch from the list is not remembered as
    // an instance's.
    if (name.starts_with(VRL_SWITCH_DUMP_PREFIX)) {
        SHELL_SESSION::get().note_instance_switch(name);
        return;
    }
    const std::vector<std::string> names(std::begin(VRL_SWITCHES), std::end(VRL_SWITCHES));
    throw MSG_USER_ERROR(fmt::format("unknown switch \"{}\"; {}", name, advise_nearest_names(name, names)));
}

// The switches that may dump something of the design: the named dumps and, on the families whose translators read
// them, those of its DQS groups and of its memory interfaces, which jowellv names after their sites and diziror calls
// all hmcphy.
std::vector<std::string> list_dump_switches(const DESIGN& design) {
    std::vector<std::string> names;
    for (const std::string_view name : VRL_SWITCHES) {
        if (name.starts_with(VRL_SWITCH_DUMP_PREFIX)) {
            names.emplace_back(name);
        }
    }
    const DEV_FAMILY_ENUM family = design.get_family();
    // On the other families the named dumps are the whole answer.
    if (!dev_is_jw_family(family)) {
        return names;
    }
    const DYGR_PLACE_INFO& place_info = design.get_place_info();
    const auto add_sites = [&](DEV_ELEMENT_ENUM element) {
        for (int index = 0; index < place_info.get_num_element(element); ++index) {
            const DYGR_PLACE_BLOCK* block = place_info.get_place_block(place_info.get_global_id(element, index));
            names.push_back(fmt::format("{}{}", VRL_SWITCH_DUMP_PREFIX, block->icd_name));
        }
    };
    add_sites(DEV_ELEMENT_DQS_GROUP);
    // Diziror has one name for all its memory interfaces, so it is added once, and only if there
    // is an interface: three of them still give one name.
    if (family != DEV_FAMILY_DIZIROR) {
        add_sites(DEV_ELEMENT_MEMORY_INTERFACE);
    } else if (place_info.get_num_element(DEV_ELEMENT_MEMORY_INTERFACE) > 0) {
        names.push_back(fmt::format("{}{}", VRL_SWITCH_DUMP_PREFIX, VRL_DUMP_NAME_HMCPHY));
    }
    return names;
}

int run_set_switch(Tcl_Interp* interp, const char** arguments) {
    // Throws before the value is parsed, so an unknown name is what gets reported even when the
    // boolean is wrong too.
    check_switch_name(arguments[0]);
    int on = 0;
    // On a word that is no boolean Tcl leaves its message in the interpreter, so returning the
    // code is enough, and the switch keeps its value.
    const int code = Tcl_GetBoolean(interp, arguments[1], &on);
    if (code == TCL_OK) {
        cfg_set(arguments[0], on != 0);
    }
    return code;
}

int run_set_debug_level(Tcl_Interp* interp, const char** arguments) {
    int level = 0;
    const int code = Tcl_GetInt(interp, arguments[0], &level);
    if (code == TCL_OK) {
        msg_set_debug_level(level);
    }
    return code;
}

int run_open_design(Tcl_Interp* /*interp*/, const char** arguments) {
    SHELL_SESSION::get().open_design(to_native_path(arguments[0]));
    return TCL_OK;
}

int run_write_result(Tcl_Interp* interp, const char** arguments) {
    // Throws when no design is open or translated, before the file is touched.
    const DESIGN& design = SHELL_SESSION::get().get_translated_design();
    const RESULT_SUMMARY summary = write_result_file(design, to_native_path(arguments[0]));
    // The summary exists only once the file is written, so the warnings come after it. A skipped
    // block does not make the command fail.
    for (const auto& [block, types] : summary.skipped_blocks) {
        print_error(
            fmt::format("Warning: block \"{}\" is untranslated: family {} has no translator for such a block "
                        "(atom type{} {})",
                        block, CATALOG::get().families.get_name(design.get_family()), types.size() == 1 ? "" : "s",
                        fmt::join(types, ", ")));
    }
    // Alternating keys and values, which a script can read as a Tcl dict, for instance "blocks 12
    // untranslated_atoms 3".
    const std::string dictionary =
        fmt::format("blocks {} untranslated_atoms {}", summary.blocks, summary.untranslated_atoms);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(dictionary.c_str(), -1));
    return TCL_OK;
}

int run_save_chip(Tcl_Interp* /*interp*/, const char** arguments) {
    save_chip(SHELL_SESSION::get().get_translated_design(), to_native_path(arguments[0]));
    return TCL_OK;
}

int run_load_chip(Tcl_Interp* /*interp*/, const char** arguments) {
    SHELL_SESSION::get().load_chip(to_native_path(arguments[0]));
    return TCL_OK;
}

// clang-format off
constexpr COMMAND COMMANDS[] = {
    {"set_switch",      "NAME BOOLEAN", 2, run_set_switch},
    {"set_debug_level", "N",            1, run_set_debug_level},
    {"open_design",     "FILE",         1, run_open_design},
    {"write_result",    "FILE",         1, run_write_result},
    {"save_chip",       "FILE",         1, run_save_chip},
    {"load_chip",       "FILE",         1, run_load_chip},
};
// clang-format on

int handle(ClientData client_data, Tcl_Interp* interp, int argc, const char** argv) {
    // The table's row that install stored with the callback.
    const COMMAND& command = *static_cast<const COMMAND*>(client_data);
    if (argc != command.argument_count + 1) {
        throw MSG_USER_ERROR(fmt::format("wrong # args: should be \"{} {}\"", command.name, command.usage));
    }
    return command.run(interp, argv + 1);
}

// Tcl keeps its own buffer, ahead of what the platform prints.
void flush_script_output() {
    // There is no channel when the process has no standard output.
    if (Tcl_Channel output = Tcl_GetStdChannel(TCL_STDOUT)) {
        Tcl_Flush(output);
    }
}

// Every way out, a script's own exit included, comes here first: a netlist writes a dump as it is destroyed, and that
// dump's failure must still reach the exit status.
void exit_after_closing_design(ClientData status) {
    const bool dumps_whole = SHELL_SESSION::get().close_design();
    // Tcl_Exit calls the installed exit procedure instead of exiting, so without this line it
    // would come back here without end.
    Tcl_SetExitProc(nullptr);
    // Tcl passes the status in the pointer's own bits, not the address of one.
    const auto code = static_cast<int>(reinterpret_cast<intptr_t>(status));
    // Only a success is changed: 0 with a failed dump becomes 1, while a script's own exit 3 stays
    // 3.
    Tcl_Exit(code == EXIT_DONE && !dumps_whole ? EXIT_FAILED : code);
}

// Leaves at once: no script may catch this and go on, and no destructor may write a half-built netlist out.
[[noreturn]] void exit_on_internal_error(const MSG_INTERNAL_ERROR& error) {
    print_error(error.what());
    if (const std::string block = SHELL_SESSION::get().get_current_block_name(); !block.empty()) {
        print_error("Last block looked up: " + block);
    }
    // std::_Exit need not flush C's streams, and it runs no destructors or exit handlers.
    std::fflush(nullptr);
    std::_Exit(EXIT_INTERNAL_ERROR);
}

}  // namespace

void print_error(const std::string& line) {
    flush_script_output();
    std::fprintf(stderr, "%s\n", line.c_str());
}

SHELL_SESSION& SHELL_SESSION::get() {
    static SHELL_SESSION session;
    return session;
}

void SHELL_SESSION::install(Tcl_Interp* interp) {
    // One element more than there are commands: the transform leaves the last as static
    // initialisation made it. Being static, the table also outlasts this call.
    static ZTCL_CALLBACK callbacks[std::size(COMMANDS) + 1];
    std::ranges::transform(COMMANDS, callbacks, [](const COMMAND& command) {
        // Client data is a pointer to non-const; handle turns it back into a const row and does
        // not write to it.
        return ZTCL_CALLBACK{handle, command.name, const_cast<COMMAND*>(&command)};
    });
    ztcl_set_interpreter(interp);
    ztcl_set_internal_error_handler(exit_on_internal_error);
    // The observer may keep this pointer, since the session is the static one from get.
    ztcl_set_work_observer([this](std::string_view command, bool done) { note_work(command, done); });
    Tcl_SetExitProc(exit_after_closing_design);
    ztcl_begin_package_setup("");
    ztcl_register_callbacks(callbacks);
    ztcl_end_package_setup();
    // Only records how to load the package. The empty file name makes Tcl look for one that is
    // linked into the process.
    Tcl_Eval(interp, "package ifneeded ::vandor::vrl 1.0 {load {} Logical_to_physical}");
}

void SHELL_SESSION::open_design(const std::string& path) {
    // Read into a local first, so a file that cannot be read leaves the open design as it was.
    std::unique_ptr<DESIGN> design = read_design_file(path);
    if (m_design && design->get_family() != m_design->get_family()) {
        // The unary plus turns the families into the integers that the message shows.
        throw MSG_USER_ERROR(fmt::format("{}: family: this process serves family {}; family {} needs one of its own",
                                         path, +m_design->get_family(), +design->get_family()));
    }
    // Kept before the design that was open closes, since its netlist may write a dump as it is destroyed.
    auto kept_file = std::make_unique<FIO_KEPT_FILE>(path, "it is the open design's file");
    // Opened before anything is replaced: if this throws, the earlier design, its kept file and
    // its flags all stay.
    design->open();
    // Destroys the earlier design while m_kept_file still guards its file and the local one guards
    // the new file. With the two moves swapped, a dump written here could land on the earlier
    // design's file.
    m_design = std::move(design);
    m_kept_file = std::move(kept_file);
    // Both flags speak of the new design. The remembered instance switches stay, and the next
    // postfit checks them against this design.
    m_is_translated = false;
    m_postfit_failed = false;
}

DESIGN& SHELL_SESSION::get_design() const {
    if (!m_design) {
        throw MSG_USER_ERROR("no design is open: call open_design first");
    }
    return *m_design;
}

const DESIGN& SHELL_SESSION::get_translated_design() const {
    const DESIGN& design = get_design();
    // A failed postfit counts only while there is no translation: after a load_chip the design
    // still passes.
    if (!m_is_translated && m_postfit_failed) {
        throw MSG_USER_ERROR(fmt::format("nothing is translated yet: the last {} failed", POSTFIT_COMMAND));
    }
    if (!m_is_translated) {
        throw MSG_USER_ERROR(fmt::format("nothing is translated yet: call {} or load_chip first", POSTFIT_COMMAND));
    }
    return design;
}

void SHELL_SESSION::load_chip(const std::string& path) {
    ::load_chip(get_design(), path);
    // Reached only when the load did not throw, so a failed one does not make an untranslated
    // design count as translated.
    m_is_translated = true;
}

void SHELL_SESSION::note_instance_switch(std::string_view name) {
    m_instance_switches.emplace(name);
}

void SHELL_SESSION::note_work(std::string_view command, bool done) {
    if (command != POSTFIT_COMMAND || !m_design) {
        return;
    }
    // Set either way, so a postfit that succeeds clears an earlier failure.
    m_postfit_failed = !done;
    if (done) {
        m_is_translated = true;
        warn_of_dumps_for_nothing();
    }
}

void SHELL_SESSION::warn_of_dumps_for_nothing() const {
    const std::vector<std::string> names = list_dump_switches(*m_design);
    for (const std::string& name : m_instance_switches) {
        // A switch that was turned off again is passed over, and the lookup is against the names
        // of the design that is open now.
        if (cfg_is_on(name, false) && std::ranges::find(names, name) == names.end()) {
            print_error(
                fmt::format("Warning: switch \"{}\" dumps nothing: it names no dump, DQS group or memory "
                            "interface of the design; {}",
                            name, advise_nearest_names(name, names)));
        }
    }
}

std::string SHELL_SESSION::get_current_block_name() const {
    // An internal error may strike with no design open, so this must work without one.
    const VRL_CONFIG* config = m_design ? m_design->get_config_db().get_last_looked_up() : nullptr;
    return config ? config->get_name() : std::string();
}

bool SHELL_SESSION::close_design() {
    flush_script_output();  // the netlist's destructor may post debug messages
    // Has to come before the failures are collected, since the netlist writes its dump while it is
    // destroyed.
    m_design.reset();
    const std::vector<std::string> failures = fio_take_dump_failures(FIO_DUMP_OWNER::HOST);
    for (const std::string& failure : failures) {
        print_error("Error: " + failure);
    }
    return failures.empty();
}
