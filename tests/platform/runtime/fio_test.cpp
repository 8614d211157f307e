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

}  // namespace
