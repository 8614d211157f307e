// A file that users rely on appears whole or not at all, whatever its name and whatever was left before it.
#include "platform/runtime/fio.h"

#include <climits>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;

void write_atomically(const std::string& path, std::string_view bytes) {
    FIO_ATOMIC_FILE file(path);
    file.write(bytes);
    file.commit();
}

pid_t get_ended_process() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, IsNamelessUntilCompleteAndTakesTheLongestName) {
    const SCRATCH_FOLDER folder;
    const std::string name(NAME_MAX, 'n');
    write_file(name, "earlier");
    FIO_ATOMIC_FILE file(name);
    file.write("later");
    EXPECT_THAT(folder.list_files(), ElementsAre(name));
    file.commit();
    EXPECT_EQ(fio_read_file(name), "later");
    EXPECT_THAT(folder.list_files(), ElementsAre(name));
}

TEST(AtomicFile, AFailureLeavesTheEarlierFileAndNothingElse) {
    const SCRATCH_FOLDER folder;
    write_file("result", "earlier");
    {
        FIO_ATOMIC_FILE abandoned("result");
        abandoned.write("later");
    }
    EXPECT_EQ(fio_read_file("result"), "earlier");

    const auto write_onto_a_folder = [] {
        FIO_ATOMIC_FILE file("result");
        file.write("later");
        std::filesystem::remove("result");
        std::filesystem::create_directories("result/inside");  // a folder that is not empty cannot be replaced
        file.commit();
    };
    EXPECT_REFUSED(write_onto_a_folder(), "result: cannot write: Is a directory");
    EXPECT_THAT(folder.list_files(), ElementsAre("result"));
}

TEST(AtomicFile, RemovesTheNamesLeftByEndedProcessesForTheSameFile) {
    const SCRATCH_FOLDER folder;
    // By the published values of 32-bit FNV-1a: e40c292c for "a", bf9cf968 for "foobar".
    const pid_t ended = get_ended_process();
    const std::string running = fmt::format("vantrel-e40c292c-{}.tmp", getppid());
    const std::string of_another_file = fmt::format("vantrel-bf9cf968-{}.tmp", ended);
    for (const std::string& name : {fmt::format("vantrel-e40c292c-{}.tmp", ended), running, of_another_file,
                                    fmt::format("vantrel-e40c292c-{}.tmp", getpid())}) {
        write_file(name, "left over");
    }
    write_atomically("a", "whole");
    EXPECT_THAT(folder.list_files(), ElementsAre("a", of_another_file, running));
    EXPECT_EQ(fio_read_file("a"), "whole");
}

// As an editor saves: a new file takes the old one's place, which is gone at once, or is left under another name.
void save_as_editor(const std::string& path, const char* backup = nullptr) {
    std::filesystem::copy_file(path, "edited");
    if (backup) {
        std::filesystem::rename(path, backup);
    }
    std::filesystem::rename("edited", path);
}

void expect_refused(const std::string& path) {
    const std::string refusal = fmt::format("{}: cannot write: it is kept", path);
    EXPECT_REFUSED(write_atomically(path, "later"), refusal);
    const FIO_DUMP_FILE dump(path, "a");
    EXPECT_FALSE(dump);
    EXPECT_EQ(dump.describe_open_failure(), refusal);
}

// Each case leaves only one of the four ways to the kept file open.
TEST(KeptFile, RefusesEveryWriteThatWouldDestroyIt) {
    struct CASE {
        const char* kept;
        void (*then)();
        const char* target;
        const char* design;  // where the kept file's text is afterwards
    };
    const CASE cases[] = {
        // The path, as it resolved when the file was kept: nothing is there now.
        {"link", [] { std::filesystem::rename("design", "moved"); }, "./design", "moved"},
        // The file that was there then, now under a backup name.
        {"design", [] { save_as_editor("design", "design~"); }, "design~", "design~"},
        // The file that is at the resolved path now. The link has become a file of its own, as sed -i leaves it.
        {"link",
         [] {
             save_as_editor("link");
             save_as_editor("design");
             std::filesystem::create_hard_link("design", "hard");
         },
         "hard", "design"},
        // The file that is at the given path now.
        {"link", [] { save_as_editor("link"); }, "link", "link"},
    };
    for (const auto& [kept, then, target, design] : cases) {
        SCOPED_TRACE(target);
        const SCRATCH_FOLDER folder;
        write_file("design", "design");
        std::filesystem::create_symlink("design", "link");
        const FIO_KEPT_FILE keep(kept, "it is kept");
        then();
        expect_refused(target);
        EXPECT_EQ(fio_read_file(design), "design");
        EXPECT_FALSE(std::filesystem::exists("edited"));
    }
}

TEST(KeptFile, KeepsSeveralAtOnceAndLetsEachGoWithItsOwner) {
    const SCRATCH_FOLDER folder;
    write_file("old", "old");
    write_file("new", "new");
    auto old_file = std::make_unique<FIO_KEPT_FILE>("old", "it is kept");
    const FIO_KEPT_FILE new_file("new", "it is kept");
    expect_refused("old");
    expect_refused("new");
    old_file.reset();
    write_atomically("old", "later");
    EXPECT_EQ(fio_read_file("old"), "later");
    expect_refused("new");
}

}  // namespace
