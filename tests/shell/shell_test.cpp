// These drive the real shell, as a process of its own.
#include <climits>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fmt/format.h>

#include "platform/runtime/fio.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// What one run left behind: its exit status, or -1 if the command did not exit normally, and the
// whole text of both streams.
struct RUN {
    int status;
    std::string output;
    std::string errors;
};

// Removes the file once it is read, so that the folder listings in the tests show what the shell
// wrote and not the helpers' own files.
std::string take_file(const std::string& path) {
    std::string text = fio_read_file(path);
    std::filesystem::remove(path);
    return text;
}

// `prefix` is run by the same command interpreter, before the shell.
RUN run_shell(const std::string& arguments, const std::string& prefix = "") {
    // The parentheses put the prefix and the shell into one subshell with both streams redirected,
    // and exec turns that subshell into the shell. A limit set by the prefix, such as "ulimit -f
    // 1;", therefore holds for the shell, and the prefix must bring its own semicolon. The
    // arguments go in unquoted, which lets "<script" act as a redirection.
    const int status =
        std::system(fmt::format("({} exec '{}' {}) >stdout 2>stderr", prefix, VANTREL_SHELL, arguments).c_str());
    // The two files lie in the working directory, so runs that share a directory must follow one
    // another.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, take_file("stdout"), take_file("stderr")};
}

// Through standard input, with the package loaded and the design open.
RUN run_on_design(const std::string& design, const std::string& script, const std::string& prefix = "") {
    // Doubled braces are fmt's escape for one brace: for a.json the line reads "open_design
    // {a.json}", and Tcl's braces keep a path with spaces one word. Since initialize has already
    // run, a test's script can begin with postfit.
    write_file("script", fmt::format("package require ::vandor::vrl\nnamespace path ::vandor::vrl\n"
                                     "open_design {{{}}}\ninitialize\n{}",
                                     design, script));
    // The script is deleted only after the run has ended, because the shell reads it as standard
    // input.
    RUN run = run_shell("<script", prefix);
    std::filesystem::remove("script");
    return run;
}

// Goes through translate.tcl, given as an argument, instead of commands on standard input. The
// quotes keep paths with spaces whole.
RUN translate(const std::string& design, const std::string& result) {
    return run_shell(fmt::format("'{}/scripts/translate.tcl' '{}' '{}'", VANTREL_SOURCE_DIR, design, result));
}

std::vector<std::string> list_examples() {
    std::vector<std::string> names;
    // The stem drops the extension. The names later become test name suffixes, for which
    // GoogleTest accepts only letters, digits and underscores, and they must differ from one
    // another.
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/examples")) {
        names.push_back(entry.path().stem());
    }
    return names;
}

// Every dump, with a design that writes it, and the status of a run in which it cannot be written: a translator's own
// stops the translation with an internal error.
struct DUMP {
    // Passed to get_example_path, so it is a bare name and not a path.
    const char* example;
    // One or more switch names with spaces between them, which get_dump_script places in a Tcl
    // list.
    const char* switches;
    // Relative to the working directory of the run. Tests put a design, a directory or a link
    // under this very name to get in the dump's way.
    const char* file;
    // It holds for a dump that is refused or cannot be opened. One that opens and then runs out of
    // room gives 1 for every row, as ADumpThatDoesNotFitFailsTheRunAndNamesTheFile expects.
    int failed_status;
};

// An example may stand in several rows, since each row is run by itself with its own switches. The
// second yr_dqs switch names a single DQS group and is set together with the general one.
const DUMP DUMPS[] = {
    {"jw_dqs", "vrl_dump_ioregdqs_files", "vrl_ioregdqs16.dump", 2},
    {"yr_dqs", "vrl_dump_ioregdqs_files vrl_dump_ioregdqs_g04_g05_g06_g07", "vrl_ioregdqs16_attributes.v", 2},
    {"jw_memory", "vrl_dump_hmc_port_mapping", "vrl_hmc_port_mapping.dump", 2},
    {"yr_memory", "vrl_dump_mem_phy_port_mapping", "vrl_port_mapping.dump", 2},
    {"jw_memory", "vrl_dump_HMC_b0", "HMC_b0_attributes.v", 2},
    {"yr_memory", "vrl_dump_hmcphy", "hmcphy_attributes.v", 2},
    {"jw_lab", "vrl2_use_auto_translator_flow", "DBCM_CHIP.debug.txt", 1},  // written as the shell ends
    {"jw_lab", "fkz_vrl_bcm_netlist_debug", "fkz_vrl_bcm_netlist.dump", 1},
    {"jw_lab", "bcm_netlist_debug", "vrl_bcm_netlist_0.atm", 1},
};

// For the switches "a b" this gives "foreach name {a b} { set_switch $name on }" and then postfit
// on a line of its own. It expects a design that is open and initialized, as run_on_design leaves
// it.
std::string get_dump_script(const DUMP& dump) {
    return fmt::format("foreach name {{{}}} {{ set_switch $name on }}\npostfit", dump.switches);
}

class Example : public testing::TestWithParam<std::string> {};

TEST_P(Example, GivesTheSameBytesAfterFirstBuildRegenerationAndReload) {
    const SCRATCH_FOLDER folder;
    const std::string design = get_example_path(GetParam());
    const RUN first = translate(design, "first");
    // Asserted and not merely expected, because every later comparison reads the file that this
    // run writes.
    ASSERT_EQ(first.status, 0) << first.errors;
    // The class [1-9] asks for a count that does not begin with 0, so a run that translated no
    // block fails here even though it exits with 0.
    EXPECT_THAT(first.output, testing::ContainsRegex("first: blocks translated [1-9]"));
    // The second postfit regenerates what the first one built, and the chip is saved from that
    // regenerated state. An empty error text also rules out warnings.
    ASSERT_EQ(run_on_design(design, "postfit; postfit; write_result again; save_chip chip").errors, "");
    // A new process has nothing but the chip file to go on: "loaded" is written before any
    // postfit, and "redone" after a postfit on top of the loaded state.
    ASSERT_EQ(run_on_design(design, "load_chip chip; write_result loaded; postfit; write_result redone").errors, "");

    for (const char* result : {"again", "loaded", "redone"}) {
        // Comparing inside EXPECT_TRUE keeps two whole result files out of a failure message,
        // which EXPECT_EQ would print.
        EXPECT_TRUE(fio_read_file(result) == fio_read_file("first")) << result;
    }
    // The full list also shows that no temporary file and no unrequested dump stays behind.
    EXPECT_THAT(folder.list_files(), ElementsAre("again", "chip", "first", "loaded", "redone"));
}

// The generator makes the example's name the suffix of its test, so a failure names the design and
// one example can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Each, Example, testing::ValuesIn(list_examples()),
                         [](const auto& info) { return info.param; });

class Shell : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so each test has a folder of its own.
    SCRATCH_FOLDER folder;
    const std::string pcie = get_example_path("jw_pcie");
};

TEST_F(Shell, ExplainsItselfAndItsCommands) {
    EXPECT_THAT(run_shell("--help").output, StartsWith("Usage: vantrel_sh"));
    EXPECT_THAT(run_on_design(pcie, "postfit -long_help").output,
                HasSubstr("Usage: vrl::postfit [-h | -help | -long_help]\n\nTranslates"));
    EXPECT_EQ(run_on_design(pcie, "save_chip").errors, "Error: wrong # args: should be \"save_chip FILE\"\n");
    // Standard input ends inside the open brace. The unfinished command has to count as a failure
    // and not be dropped silently.
    EXPECT_EQ(run_on_design(pcie, "if 1 {").status, 1);
    // This goes past run_on_design, which would open a design first.
    write_file("script", "save_chip chip");
    EXPECT_EQ(run_shell("<script").errors, "Error: no design is open: call open_design first\n");
}

TEST_F(Shell, SwitchesAndTheDebugLevelReachTheTranslator) {
    const RUN run = run_on_design(pcie, R"(
        foreach name {fkz_vrl_bcm_netlist_debug bcm_netlist_debug vrl2_use_auto_translator_flow} {
            set_switch $name on
        }
        set_debug_level 2
        postfit)");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.output, HasSubstr("Debug (VRL): Creating BCM netlist...\n"));
    // The order is by character code, in which the capital D comes before the small letters.
    EXPECT_THAT(folder.list_files(),
                ElementsAre("DBCM_CHIP.debug.txt", "fkz_vrl_bcm_netlist.dump", "vrl_bcm_netlist_0.atm"));
}

TEST_F(Shell, RefusesASwitchThatNothingReads) {
    // Turning a switch off is checked like turning it on, so one run can try all these names
    // without side effects. No design is open, so names that belong to a site or a DQS group, such
    // as vrl_dump_HMC_b0, must be accepted on their form alone.
    write_file("script", R"(
        foreach name {
            fkz_enable_vrl_bcm_netlist jw_m10k_vrl_invert_eram jw_enable_sp_read_before_write_modes
            jw_enable_tdp_read_before_write_modes jw_enable_all_read_before_write_modes vrl2_use_auto_translator_flow
            fkz_vrl_bcm_netlist_debug bcm_netlist_debug vrl_dump_ioregdqs_files vrl_dump_ioregdqs_g04_g05_g06_g07
            vrl_dump_hmc_port_mapping vrl_dump_mem_phy_port_mapping vrl_dump_HMC_b0 vrl_dump_hmcphy
        } { set_switch $name off })");
    const RUN known = run_shell("<script");
    EXPECT_EQ(known.status, 0) << known.errors;
    EXPECT_EQ(known.errors, "");

    // The three names lack a letter, lack the prefix and differ only in case. The last one shows
    // that case counts. Each expected text ends in a comma and a space, so at least one more
    // suggestion has to follow the nearest.
    const std::pair<const char*, const char*> cases[] = {
        {"fkz_enable_vrl_bcm_netlst", "fkz_enable_vrl_bcm_netlist, "},
        {"netlist_debug", "bcm_netlist_debug, fkz_vrl_bcm_netlist_debug, "},
        {"Vrl2_use_auto_translator_flow", "vrl2_use_auto_translator_flow, "},
    };
    for (const auto& [name, nearest] : cases) {
        write_file("script", fmt::format("set_switch {} on", name));
        const RUN run = run_shell("<script");
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors,
                    StartsWith(fmt::format("Error: unknown switch \"{}\"; the nearest names are {}", name, nearest)));
    }
}

// The shell knows a switch by its constant. One read by a spelling of its own would be refused.
TEST(Switches, AreReadByTheirConstantsAlone) {
    // The negative lookahead spares two forms: a VRL_SWITCH_ constant followed by a comma, and the
    // dump prefix joined to a name. So cfg_is_on("x", ...) matches and fails the test, while
    // cfg_is_on(VRL_SWITCH_X, ...) does not. A new way to build a switch name needs its own
    // alternative here.
    const std::regex read_by_spelling(R"(cfg_is_on\((?!VRL_SWITCH_\w+,|std::string\(VRL_SWITCH_DUMP_PREFIX\) \+))");
    for (const char* folder : {"h", "platform", "db"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(VANTREL_SOURCE_DIR "/" + std::string(folder))) {
            // Files with the stem cfg are passed over, whatever their extension.
            if (entry.is_regular_file() && entry.path().stem() != "cfg") {
                EXPECT_FALSE(std::regex_search(fio_read_file(entry.path()), read_by_spelling)) << entry.path();
            }
        }
    }
}

TEST_F(Shell, BadInputGivesOneErrorAndTouchesNoResult) {
    // An earlier result lies at the target, so that a run which emptied or removed it before
    // reading the design would be noticed.
    write_file("result", "earlier");
    // The JSON is well formed but its only atom has no type, so the message has to give the place,
    // atoms[0], as well as the key.
    write_file("bad.json", R"({"family": 8, "atoms": [{"id": 1}], "blocks": []})");
    const std::pair<const char*, const char*> cases[] = {
        {"none.json", "Error: none.json: cannot read: No such file or directory\n"},
        {"bad.json", "Error: bad.json: atoms[0]: the key \"type\" is missing\n"},
    };
    for (const auto& [design, error] : cases) {
        const RUN run = translate(design, "result");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, error);
    }
    EXPECT_EQ(fio_read_file("result"), "earlier");
}

// The types show the cause: KZ has a DPA translator, but not for a block that both receives and transmits.
TEST_F(Shell, WarnsOfABlockThatItsFamilyLacksAndNamesItsAtomTypes) {
    // Atom 2 belongs to no block and must not appear in a warning. Block lanes holds one dpa_tx
    // and two dpa_rx atoms, so its message must name each type once, in sorted order and not in
    // the order of the file, and use the plural.
    write_file("kz.json", R"({"family": 9, "atoms": [{"id": 1, "type": "pcie_hip"}, {"id": 2, "type": "ff"},
                                                    {"id": 3, "type": "dpa_tx"}, {"id": 4, "type": "dpa_rx"},
                                                    {"id": 5, "type": "dpa_rx"}],
                              "blocks": [{"name": "hip", "kind": "pcie", "atoms": [1]},
                                         {"name": "lanes", "kind": "dpa", "atoms": [3, 4, 5]}]})");
    const RUN run = translate("kz.json", "result");
    // An untranslated block is a warning only: the run still succeeds.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors,
              "Warning: block \"hip\" is untranslated: family kazmerv has no translator for such a block "
              "(atom type pcie_hip)\n"
              "Warning: block \"lanes\" is untranslated: family kazmerv has no translator for such a block "
              "(atom types dpa_rx, dpa_tx)\n");
    // The opposite case: a design whose block is translated gives no warning at all.
    EXPECT_EQ(run_on_design(pcie, "postfit; write_result result").errors, "");
}

// Writing the design's own file would destroy the design, whichever path leads to it.
TEST_F(Shell, RefusesToWriteOverTheOpenDesign) {
    const std::string design = fio_read_file(pcie);
    write_file("design.json", design);
    std::filesystem::create_directory("sub");
    std::filesystem::create_symlink("design.json", "link.json");
    // A hard link shares the file but no part of the path, so comparing resolved paths would not
    // find it. The symbolic link and the path through sub do resolve to the same name.
    std::filesystem::create_hard_link("design.json", "sub/hard.json");
    for (const char* command : {"write_result", "save_chip"}) {
        for (const char* path : {"design.json", "./sub/../design.json", "link.json", "sub/hard.json"}) {
            // The postfit makes sure that the refusal cannot come from having nothing translated
            // yet.
            const RUN run = run_on_design("design.json", fmt::format("postfit; {} {}", command, path));
            EXPECT_EQ(run.status, 1) << command << " " << path;
            EXPECT_EQ(run.errors, fmt::format("Error: {}: cannot write: it is the open design's file\n", path));
        }
    }
    EXPECT_EQ(fio_read_file("design.json"), design);
    // The design can still be read after all the refusals, and a new name beside it is accepted.
    EXPECT_EQ(translate("design.json", "result").status, 0);
    EXPECT_THAT(folder.list_files(), ElementsAre("design.json", "link.json", "result", "sub"));
}

// An editor may save by writing a new file and renaming it over the old one, which leaves another file at the path, or
// by moving the old one to a backup name first.
TEST_F(Shell, RefusesToWriteOverADesignThatWasReplacedAfterItWasOpened) {
    const std::string design = fio_read_file(pcie);
    // The copy gets a new inode, and mv puts it at the old path. Afterwards the path leads to a
    // file other than the one that was opened.
    constexpr const char* SAVE = "exec cp design.json edited.json; exec mv edited.json design.json";
    // One way for the design's file to change while it is open. Each case leaves the target tied
    // to the design in its own way, so a check by path alone or by file identity alone would let
    // some of them through.
    struct CASE {
        const char* opened;
        // Tcl commands that run after postfit and before the write. Some are built with fmt, hence
        // a string that owns its text.
        std::string then;
        const char* target;
        const char* kept;  // where the design's text is afterwards
        // Everything left in the folder afterwards, in sorted order. It also serves as the list of
        // files to delete before the next case.
        std::vector<std::string> files;
    };
    const CASE cases[] = {
        {"design.json", SAVE, "design.json", "design.json", {"design.json", "link.json"}},
        // Only the new file leads there.
        {"design.json",
         fmt::format("{}; file link -hard hard.json design.json", SAVE),
         "hard.json",
         "design.json",
         {"design.json", "hard.json", "link.json"}},
        // Nothing is there now: only the path that the link resolved to when it was opened leads there.
        {"link.json",
         fmt::format("{}; file rename design.json moved.json", SAVE),
         "./design.json",
         "moved.json",
         {"link.json", "moved.json"}},
        // Only the file that was opened leads there.
        {"design.json",
         "file rename design.json design.json~; file copy design.json~ design.json",
         "design.json~",
         "design.json~",
         {"design.json", "design.json~", "link.json"}},
        // Only the path as it was given leads there: the link has become a file of its own, as sed -i leaves it.
        {"link.json",
         "file delete link.json; file copy design.json link.json",
         "link.json",
         "link.json",
         {"design.json", "link.json"}},
    };
    for (const char* command : {"write_result", "save_chip"}) {
        for (const auto& [opened, then, target, kept, files] : cases) {
            SCOPED_TRACE(fmt::format("{} {} {}", opened, then, command));
            // The design and the link are made anew for each pass, since the commands of the last
            // one moved or replaced them.
            write_file("design.json", design);
            std::filesystem::create_symlink("design.json", "link.json");
            const RUN run = run_on_design(opened, fmt::format("postfit; {}; {} {}", then, command, target));
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.errors, fmt::format("Error: {}: cannot write: it is the open design's file\n", target));
            EXPECT_EQ(fio_read_file(kept), design);
            // An exact match also shows that the refused write left no temporary file.
            EXPECT_EQ(folder.list_files(), files);
            for (const std::string& file : files) {
                std::filesystem::remove(file);
            }
        }
    }
}

// A dump goes into the working directory under a name of its own, which a design may have too.
TEST_F(Shell, RefusesToDumpOverTheOpenDesign) {
    // What becomes of the design's file, {0}, once it is open, and where its text is then.
    const std::pair<const char*, const char*> fates[] = {
        {"", "{0}"},
        {"exec cp {0} edited.json; exec mv edited.json {0}", "{0}"},  // as an editor saves
        {"file rename {0} moved.json", "moved.json"},                 // only the path leads there
    };
    for (const DUMP& dump : DUMPS) {
        const std::string design = fio_read_file(get_example_path(dump.example));
        // The design is stored under the dump's own name, so the translator's output would land on
        // it. Each fate then decides whether the file, the path or both still lead to the design.
        for (const auto& [fate, where] : fates) {
            // fmt::runtime is needed because the pattern is not a compile-time constant. "{0}"
            // becomes the dump's name, while "moved.json" has no placeholder and comes out
            // unchanged.
            const std::string kept = fmt::format(fmt::runtime(where), dump.file);
            SCOPED_TRACE(fmt::format("{}: {}", dump.file, fate));
            write_file(dump.file, design);
            // The fate runs after the design is open and initialized but before postfit. For the
            // first row and the last fate that is "file rename vrl_ioregdqs16.dump moved.json",
            // then the switch loop, then postfit.
            const RUN run = run_on_design(
                dump.file, fmt::format("{}\n{}", fmt::format(fmt::runtime(fate), dump.file), get_dump_script(dump)));
            EXPECT_EQ(run.status, dump.failed_status);
            // A substring is all that the rows share, since an internal error puts its own text
            // around the message.
            EXPECT_THAT(run.errors,
                        HasSubstr(fmt::format("{}: cannot write: it is the open design's file\n", dump.file)));
            EXPECT_EQ(fio_read_file(kept), design);
            // The design is the only file left, so neither the dump nor part of it was written
            // elsewhere in the folder.
            EXPECT_THAT(folder.list_files(), ElementsAre(kept));
            std::filesystem::remove(kept);
        }
    }
}

// The netlist of the design that was open writes its dump as the next one opens.
TEST_F(Shell, RefusesToDumpOverEitherDesignAsOneGivesWayToTheOther) {
    const std::string design = fio_read_file(get_example_path("jw_lab"));
    // The dump's name belongs first to the design that is closing and then to the one that is
    // opening. Both must be protected at the moment when one replaces the other.
    for (const auto& [first, second] :
         {std::pair("DBCM_CHIP.debug.txt", "other.json"), std::pair("other.json", "DBCM_CHIP.debug.txt")}) {
        SCOPED_TRACE(first);
        write_file(first, design);
        write_file(second, design);
        const RUN run = run_on_design(
            first, fmt::format("set_switch vrl2_use_auto_translator_flow on; postfit; open_design {}", second));
        EXPECT_EQ(run.status, 1);
        // Equality, not a substring: the refusal must be reported once, although a second design
        // is involved.
        EXPECT_EQ(run.errors, "Error: DBCM_CHIP.debug.txt: cannot write: it is the open design's file\n");
        EXPECT_EQ(fio_read_file(first), design);
        EXPECT_EQ(fio_read_file(second), design);
        EXPECT_THAT(folder.list_files(), ElementsAre("DBCM_CHIP.debug.txt", "other.json"));
    }
}

// A script that forgot postfit would give a result in which nothing seemed translatable.
TEST_F(Shell, WritesNoTranslationBeforePostfitOrLoadChip) {
    // With no atoms and no blocks there is nothing to translate, yet the same rules must hold.
    // Whether a translation exists cannot be judged by counting translated blocks.
    write_file("empty.json", R"({"family": 8, "atoms": [], "blocks": []})");
    // The chip for the load_chip cases, saved from the pcie design.
    ASSERT_EQ(run_on_design(pcie, "postfit; save_chip chip").status, 0);
    const std::string chip = fio_read_file("chip");
    // Unlike run_on_design this template leaves out initialize, so each case decides for itself
    // whether and when it runs.
    const std::string script = "package require ::vandor::vrl\nnamespace path ::vandor::vrl\nopen_design {{{}}}\n{}\n";
    constexpr const char* CALL = "call ::vandor::vrl::postfit or load_chip first";
    constexpr const char* FAILED = "the last ::vandor::vrl::postfit failed";
    // A directory under the dump's name makes postfit fail, and catch lets the script go on.
    // Removing the directory and turning the switch off clears the cause, so a later postfit in
    // the same script can succeed.
    constexpr const char* REFUSED_DUMP =
        "file mkdir fkz_vrl_bcm_netlist.dump; set_switch fkz_vrl_bcm_netlist_debug on; initialize; catch postfit; "
        "file delete fkz_vrl_bcm_netlist.dump; set_switch fkz_vrl_bcm_netlist_debug off";
    // Each case has a label, the commands after open_design, and the reason expected in the
    // refusal. A null reason means that the write must succeed.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"just opened", "", CALL},
        {"initialized", "initialize", CALL},
        {"after postfit's help", "initialize; postfit -h", CALL},
        {"after a failed load", "catch {load_chip empty.json}", CALL},
        {"after postfit", "initialize; postfit", nullptr},
        {"after a postfit that built no netlist", "set_switch fkz_enable_vrl_bcm_netlist off; initialize; postfit",
         nullptr},
        {"after load_chip", "load_chip chip", nullptr},
        {"after postfit of the design opened before", fmt::format("initialize; postfit; open_design {{{}}}", pcie),
         CALL},
        {"after a postfit whose dump was refused", REFUSED_DUMP, FAILED},
        {"after a failed postfit and a second one", fmt::format("{}; postfit", REFUSED_DUMP), nullptr},
        {"after a failed postfit and load_chip", fmt::format("{}; load_chip chip", REFUSED_DUMP), nullptr},
        {"after a failed postfit and opening again", fmt::format("{}; open_design {{{}}}", REFUSED_DUMP, pcie), CALL},
    };
    for (const std::string& design : {pcie, std::string("empty.json")}) {
        for (const auto& [when, commands, error] : cases) {
            // The search also finds the word in load_chip, so the case of the failed load is run
            // for the pcie design alone as well.
            if (design != pcie && commands.find("chip") != std::string::npos) {
                continue;  // the chip is the other design's
            }
            for (const char* command : {"write_result out", "save_chip out"}) {
                SCOPED_TRACE(fmt::format("{} {} {}", design, when, command));
                // The write command is appended after formatting and is the last thing in the
                // script, so its outcome decides the exit status.
                write_file("script", fmt::format(fmt::runtime(script), design, commands) + command);
                const RUN run = run_shell("<script");
                EXPECT_EQ(run.status, error ? 1 : 0);
                // A refused command must not create its target, not even as an empty file.
                EXPECT_EQ(std::filesystem::exists("out"), !error);
                if (error) {
                    // Only the end is compared, which leaves room for whatever the earlier
                    // commands wrote to the error stream.
                    EXPECT_THAT(run.errors,
                                testing::EndsWith(fmt::format("Error: nothing is translated yet: {}\n", error)));
                }
                // Without this, a file from one pass would make the next one's existence check
                // meaningless. Removing a path that does not exist is not an error.
                std::filesystem::remove("out");
            }
        }
    }
    // Loading the chip again and again, and the refused writes, leave it unaltered.
    EXPECT_EQ(fio_read_file("chip"), chip);
    EXPECT_THAT(folder.list_files(), ElementsAre("chip", "empty.json", "script"));
}

TEST_F(Shell, AFailedOpenOrLoadChangesNothing) {
    write_file("kz.json", R"({"family": 9, "atoms": [], "blocks": []})");
    // Both failures are caught so that the script can go on to write_result. Its counts, one block
    // and no untranslated atoms, are those of the pcie design, so the first translation outlived
    // the failed open and the failed load.
    const RUN run = run_on_design(pcie, R"(
        postfit
        catch {open_design kz.json} error
        catch {load_chip kz.json}
        puts "$error / [write_result result]")");
    EXPECT_THAT(run.output, HasSubstr("family 9 needs one of its own / blocks 1 untranslated_atoms 0\n"));
}

TEST_F(Shell, RefusesAChipFileThatIsNotWhole) {
    ASSERT_EQ(run_on_design(pcie, "postfit; save_chip chip").status, 0);
    const std::string chip = fio_read_file("chip");
    // Works on a copy and leaves chip as it is. XOR with 2 flips one bit, so the new byte always
    // differs from the old one. At offset 8 it turns version 2 into 0, since 2 ^ 2 = 0, which is
    // the version that the last case expects to be reported.
    const auto with_byte_changed = [&](size_t at) { return std::string(chip).replace(at, 1, 1, chip[at] ^ 2); };
    // From nothing at all, through a stub of 10 bytes and a file short of just its last byte, to
    // files of full length with one altered byte. A check of the length alone would miss the last
    // two.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a chip file"},
        {chip.substr(0, 10), "cut short"},
        {chip.substr(0, chip.size() - 1), "cut short or altered"},
        {with_byte_changed(chip.size() / 2), "cut short or altered"},
        {with_byte_changed(8), "of version 0; only version 2"},
    };
    for (const auto& [bytes, complaint] : cases) {
        write_file("spoilt", bytes);
        const RUN run = run_on_design(pcie, "load_chip spoilt");
        EXPECT_EQ(run.status, 1);
        // The message must begin with the file's name, whichever check finds the damage.
        EXPECT_THAT(run.errors, testing::AllOf(StartsWith("Error: spoilt: "), HasSubstr(complaint)));
    }

    std::string other = fio_read_file(pcie);
    // Changes one character of text, X8 to X1, and leaves the length alone, so neither the size
    // nor the structure of the design tells the two apart. The design must contain X8, or replace
    // would throw.
    write_file("other.json", other.replace(other.find("X8"), 2, "X1"));
    EXPECT_EQ(run_on_design("other.json", "load_chip chip").errors,
              "Error: chip: the file was saved from another design\n");
}

TEST_F(Shell, AChipLoadsOntoItsDesignLaidOutAnewButOntoNoOther) {
    std::string design = fio_read_file(pcie);
    // Both spellings are 11 characters long. The spaces now stand inside a JSON string, where they
    // are part of the name and not of the layout.
    design.replace(design.find("pcie_x0_y40"), 11, "pcie x0 y40");
    write_file("spaced.json", design);
    ASSERT_EQ(run_on_design("spaced.json", "postfit; save_chip chip").status, 0);

    // Every line break and the indent after it becomes CR, LF and a tab. Only the white space
    // between tokens changes, so the chip must still load.
    write_file("laid_out.json", std::regex_replace(design, std::regex("\n *"), "\r\n\t"));
    EXPECT_EQ(run_on_design("laid_out.json", "load_chip chip").errors, "");
    // Here the spaces inside the name go. A comparison that dropped all white space would take
    // this for the same design.
    write_file("unspaced.json", design.replace(design.find("pcie x0 y40"), 11, "pciex0y40"));
    EXPECT_EQ(run_on_design("unspaced.json", "load_chip chip").errors,
              "Error: chip: the file was saved from another design\n");
}

TEST_F(Shell, AFailedWriteIsAnErrorAndLeavesTheEarlierFile) {
    // The folder "no" does not exist, and writing a result must not create it.
    EXPECT_EQ(translate(pcie, "no/result").errors, "Error: no/result: cannot write: No such file or directory\n");

    write_file("result", "earlier");
    // Going over this limit raises SIGXFSZ, which by default ends a process. The test expects an
    // ordinary error with status 1 instead, so the signal must not end the shell.
    const RUN full = run_on_design(pcie, "postfit; write_result result", "ulimit -f 1;");  // 512 bytes
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.errors, "Error: result: cannot write: File too large\n");
    EXPECT_EQ(fio_read_file("result"), "earlier");
    // The part that did fit must not be left lying beside the result.
    EXPECT_THAT(folder.list_files(), ElementsAre("result"));
}

// Writes to /dev/full fail as they would on a full disk.
TEST_F(Shell, ADumpThatDoesNotFitFailsTheRunAndNamesTheFile) {
    for (const DUMP& dump : DUMPS) {
        const std::string design = get_example_path(dump.example);
        // A run with room comes first. It proves that the row's switches really write a file with
        // something in it, without which the failing half would show nothing.
        const RUN fits = run_on_design(design, get_dump_script(dump));
        EXPECT_EQ(fits.errors, "") << dump.file;
        EXPECT_GT(std::filesystem::file_size(dump.file), 0) << dump.file;
        std::filesystem::remove(dump.file);

        // Opening the device succeeds and only writing fails, possibly not before buffered text is
        // flushed. A check made at opening alone would therefore miss it.
        std::filesystem::create_symlink("/dev/full", dump.file);
        const RUN full = run_on_design(design, get_dump_script(dump));
        // The status is 1 even for rows whose failed_status is 2, because here the file could be
        // opened.
        EXPECT_EQ(full.status, 1) << dump.file;
        EXPECT_THAT(full.errors, StartsWith(fmt::format("Error: {}: cannot write: ", dump.file)));
        // Removes the link and not the device behind it, as std::filesystem::remove does not
        // follow symbolic links.
        std::filesystem::remove(dump.file);
        EXPECT_THAT(folder.list_files(), ElementsAre()) << dump.file;
    }
}

// A dump that was asked for is written or fails by name, and a half-built netlist is not written out.
TEST_F(Shell, ADumpThatCannotBeOpenedFailsTheRunAndNamesTheFile) {
    for (const DUMP& dump : DUMPS) {
        // A directory cannot be opened for writing by any user, whereas a file without write
        // permission would not stop root.
        std::filesystem::create_directory(dump.file);
        const RUN run = run_on_design(get_example_path(dump.example), get_dump_script(dump));
        EXPECT_EQ(run.status, dump.failed_status) << dump.file;
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("{}: cannot write: ", dump.file)));
        // The directory must still be there, and nothing else beside it.
        EXPECT_THAT(folder.list_files(), ElementsAre(dump.file));
        std::filesystem::remove(dump.file);
    }
}

// Only the open design tells a switch named after one of its instances from a misspelling.
TEST_F(Shell, WarnsAtPostfitOfADumpSwitchThatNamesNothing) {
    // One design with the switches set on it. The warnings are listed in the order in which they
    // must be printed, which is sorted by switch name and not the order of setting.
    struct CASE {
        const char* example;
        const char* switches;
        std::vector<std::pair<const char*, const char*>> warnings;  // each switch, and the name nearest to it
        const char* family = nullptr;                               // in place of the example's own
    };
    // The first case sets vrl_dump_ioregdqs_file twice and expects a single warning for it. It
    // also sets two names that do dump something and must stay unmentioned.
    const CASE cases[] = {
        {"jw_dqs",
         "vrl_dump_ioregdqs_file vrl_dump_hmc_port_maping vrl_dump_mem_phy_portmapping vrl_dump_ioregdqs_g00_g01_g02 "
         "vrl_dump_ioregdqs_files vrl_dump_ioregdqs_g00_g01_g02_g03 vrl_dump_hmcphy vrl_dump_ioregdqs_file",
         {{"vrl_dump_hmc_port_maping", "vrl_dump_hmc_port_mapping"},
          {"vrl_dump_hmcphy", "vrl_dump_hmc_port_mapping"},  // diziror's, not jowellv's
          {"vrl_dump_ioregdqs_file", "vrl_dump_ioregdqs_files"},
          {"vrl_dump_ioregdqs_g00_g01_g02", "vrl_dump_ioregdqs_g00_g01_g02_g03"},
          {"vrl_dump_mem_phy_portmapping", "vrl_dump_mem_phy_port_mapping"}}},
        {"jw_memory",
         "vrl_dump_HMC_b0 vrl_dump_HMC_b vrl_dump_hmc_port_mapping vrl_dump_mem_phy_port_mapping",
         {{"vrl_dump_HMC_b", "vrl_dump_HMC_b0"}}},
        // A diziror memory interface's dump is named after no site.
        {"yr_memory", "vrl_dump_HMC_t vrl_dump_hmcphy", {{"vrl_dump_HMC_t", "vrl_dump_hmcphy"}}},
        {"kz_lab", "vrl_dump_hmcphy", {{"vrl_dump_hmcphy", "vrl_dump_hmc_port_mapping"}}},
        // Nothing reads hmcphy where there is no memory interface, nor a DQS group's name where no translator takes it.
        {"yr_dqs",
         "vrl_dump_hmcphy vrl_dump_ioregdqs_g04_g05_g06_g07",
         {{"vrl_dump_hmcphy", "vrl_dump_hmc_port_mapping"}}},
        {"jw_dqs",
         "vrl_dump_ioregdqs_g00_g01_g02_g03",
         {{"vrl_dump_ioregdqs_g00_g01_g02_g03", "vrl_dump_ioregdqs_files"}},
         "kazmerv"},
        {"jw_lab", "", {}},
    };
    for (const auto& [example, switches, warnings, family] : cases) {
        std::string design = get_example_path(example);
        if (family) {
            const std::string text = fio_read_file(design);
            design = "design.json";
            // Swaps the family in a copy of the example and keeps its blocks, so the same DQS
            // group meets a family that has no translator for it.
            write_file(design, std::regex_replace(text, std::regex(R"("family": "\w+")"),
                                                  fmt::format(R"("family": "{}")", family)));
        }
        // The name vrl_dump_off matches nothing either, but it is turned on and then off again
        // before postfit. A switch that is off must not be warned about.
        const std::string script = fmt::format(
            "foreach name {{{} vrl_dump_off}} {{ set_switch $name on }}; set_switch vrl_dump_off off; postfit",
            switches);
        const RUN run = run_on_design(design, script);
        // A switch that dumps nothing is no failure, so the run still exits with 0.
        EXPECT_EQ(run.status, 0) << example;
        std::istringstream errors(run.errors);
        std::string line;
        // Reads one line for each expected warning, so a warning out of order fails as well as an
        // absent one. The assertion stops here because without a line there is nothing to compare.
        for (const auto& [name, nearest] : warnings) {
            ASSERT_TRUE(std::getline(errors, line)) << example << ": no warning of " << name;
            EXPECT_THAT(line,
                        StartsWith(fmt::format("Warning: switch \"{}\" dumps nothing: it names no dump, DQS group "
                                               "or memory interface of the design; the nearest names are {}, ",
                                               name, nearest)));
        }
        // Any further line is a warning that no case asked for, and the failure message shows it.
        EXPECT_FALSE(std::getline(errors, line)) << example << ": " << line;
        // Dumps that were written, and the design with the swapped family, would otherwise still
        // lie there for the next case.
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            std::filesystem::remove_all(entry.path());
        }
    }
}

// What the command built stands, so a script that goes on uses the whole netlist.
TEST_F(Shell, ADumpThatDoesNotFitLeavesTheTranslationWhole) {
    const std::string design = get_example_path("jw_dqs");
    // The result of a run without dumps, against which the run with failing dumps is compared at
    // the end.
    ASSERT_EQ(translate(design, "plain").status, 0);
    for (const char* file : {"vrl_ioregdqs16.dump", "DBCM_CHIP.debug.txt"}) {
        std::filesystem::create_symlink("/dev/full", file);
    }
    // The first dump fails within postfit, where the script catches it. The other belongs to the
    // netlist and fails when the netlist is destroyed, which load_chip brings about by replacing
    // it.
    const RUN run = run_on_design(design, R"(
        set_switch vrl_dump_ioregdqs_files on
        set_switch vrl2_use_auto_translator_flow on
        puts "caught [catch postfit message]: $message"
        write_result result
        save_chip chip
        load_chip chip
        puts loaded)");
    EXPECT_THAT(run.output, HasSubstr("caught 1: vrl_ioregdqs16.dump: cannot write: No space left on device\n"));
    // Printed after load_chip, so it shows that the command returned normally and the script ran
    // to its end.
    EXPECT_THAT(run.output, HasSubstr("\nloaded\n"));
    EXPECT_EQ(fio_read_file("result"), fio_read_file("plain"));
    // Both netlists wrote the file as they went, the first within load_chip, which still succeeds.
    EXPECT_EQ(run.errors, "Error: DBCM_CHIP.debug.txt: cannot write: No space left on device\n");
    // The script itself succeeded. The status comes from the last netlist, whose dump fails as the
    // shell ends.
    EXPECT_EQ(run.status, 1);
}

TEST_F(Shell, WritesFilesWhoseNamesTakeTheWholeLimit) {
    // NAME_MAX is the longest name that one path component may have. A temporary name made by
    // adding a suffix to the target's would be too long, and the write would fail.
    const std::string chip(NAME_MAX, 'c');
    const std::string result(NAME_MAX, 'r');
    // Saving, loading and writing all get such a name, so reading is covered as well as both kinds
    // of writing.
    const RUN run =
        run_on_design(pcie, fmt::format("postfit; save_chip {0}; load_chip {0}; write_result {1}", chip, result));
    EXPECT_EQ(run.errors, "");
    EXPECT_THAT(fio_read_file(result), HasSubstr("pcie_x0_y40"));
    EXPECT_THAT(folder.list_files(), ElementsAre(chip, result));
}

// The netlist is destroyed on the way out, however the script leaves; a status that already tells of a failure stays.
TEST_F(Shell, ADumpCutShortAsTheShellEndsFailsAScriptThatExitsItself) {
    // One link serves all the runs, as the dump is written through it and does not replace it.
    std::filesystem::create_symlink("/dev/full", "DBCM_CHIP.debug.txt");
    // An empty ending means that standard input simply runs out. "exit 0" claims success and must
    // still give 1, while "exit 3" keeps its own status.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"exit", 1}, {"exit 0", 1}, {"exit 3", 3}};
    for (const auto& [ending, status] : cases) {
        const RUN run =
            run_on_design(pcie, fmt::format("set_switch vrl2_use_auto_translator_flow on\npostfit\n{}", ending));
        EXPECT_EQ(run.status, status) << ending;
        EXPECT_EQ(run.errors, "Error: DBCM_CHIP.debug.txt: cannot write: No space left on device\n") << ending;
    }
}

// Opening a pipe would wait for ever, and renaming onto it would replace it.
TEST_F(Shell, NeitherReadsNorWritesWhatIsNotARegularFile) {
    ASSERT_EQ(mkfifo("pipe", S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(translate("pipe", "result").errors, "Error: pipe: cannot read: not a regular file\n");
    EXPECT_EQ(translate(pcie, "pipe").errors, "Error: pipe: cannot write: not a regular file\n");
    // The pipe must survive as a pipe. A write that renames a finished file over its target would
    // have left a regular file here.
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
}

TEST_F(Shell, WritesThroughALinkInsteadOfReplacingIt) {
    // The link's target exists, so the new text must appear under the target's name and not only
    // under the link's.
    write_file("result", "earlier");
    std::filesystem::create_symlink("result", "link");
    EXPECT_EQ(translate(pcie, "link").status, 0);
    EXPECT_THAT(fio_read_file("result"), HasSubstr("pcie_x0_y40"));

    // The link now leads nowhere. Writing through it is an error and does not create the file that
    // it names.
    std::filesystem::remove("result");
    EXPECT_EQ(translate(pcie, "link").errors, "Error: link: cannot write: No such file or directory\n");
}

TEST_F(Shell, AnInternalErrorCannotBeCaught) {
    // If the error were an ordinary Tcl one, catch would take it and write_result would run next.
    // The empty folder further down shows that the script never got that far.
    const RUN run = run_on_design(get_example_path("kz_lab"),
                                  "set_switch vrl2_use_auto_translator_flow on; catch postfit; write_result result");
    EXPECT_EQ(run.status, 2);
    // MatchesRegex has to cover the whole text, so the optional group is what permits one more
    // line, such as the one that names the last block looked up.
    EXPECT_THAT(run.errors, testing::MatchesRegex("Internal Error: module VRL, .*: bcm->is_generic\\(\\)\n(.*\n)?"));
    EXPECT_THAT(folder.list_files(), ElementsAre());
}

// The package's state is what initialize found; a design opened since is not yet in it.
TEST_F(Shell, RefusesPostfitBeforeInitializeHasFoundTheOpenDesign) {
    const std::string refusal = "Error: No chip to translate: call ::vandor::vrl::initialize first\n";
    // No design at all, a design that was never initialized, and one opened again after
    // initialize. In the last script both openings use the same path, which shows that the opening
    // counts and not the file's name.
    const char* scripts[] = {
        "postfit; write_result result",
        "open_design {{{0}}}; postfit; write_result result",
        "open_design {{{0}}}; ::vandor::vrl::initialize; open_design {{{0}}}; postfit; write_result result",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        // Written by hand because run_on_design would call initialize and so remove the very
        // condition under test.
        write_file("script", "package require ::vandor::vrl\nnamespace path ::vandor::vrl\n" +
                                 fmt::format(fmt::runtime(script), pcie));
        const RUN run = run_shell("<script");
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, testing::EndsWith(refusal));
        // The failed postfit ends the script, so write_result leaves no file. The script itself
        // stays, as run_shell does not remove it.
        EXPECT_THAT(folder.list_files(), ElementsAre("script"));
    }
}

}  // namespace
