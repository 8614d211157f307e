#include "platform/runtime/fio.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void write_dump(const std::string& path, FIO_DUMP_OWNER owner = FIO_DUMP_OWNER::COMMAND) {
    FIO_DUMP_FILE file(path, "a", owner);
    if (file) {
        file.write("a line\n");
    }
}

// A command's dump that cannot be opened is its writer's to report; nothing else can report the host's.
TEST(DumpFile, KeepsAFailureForItsOwnerOnceAndAFileThatFitsAsItIs) {
    const SCRATCH_FOLDER folder;
    std::filesystem::create_symlink("/dev/full", "full");
    write_file("design", "design");
    const FIO_KEPT_FILE kept("design", "it is kept");
    write_dump("fits");
    write_dump("fits");
    write_dump("no/such/folder");
    write_dump("design");
    write_dump("full");
    write_dump("full");  // an appending dump that fails again is told once
    write_dump("full", FIO_DUMP_OWNER::HOST);
    write_dump("no/such/folder", FIO_DUMP_OWNER::HOST);
    write_dump("design", FIO_DUMP_OWNER::HOST);

    EXPECT_EQ(fio_read_file("fits"), "a line\na line\n");
    EXPECT_EQ(fio_read_file("design"), "design");
    EXPECT_THAT(fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND),
                ElementsAre("full: cannot write: No space left on device"));
    EXPECT_THAT(fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND), IsEmpty());
    EXPECT_THAT(
        fio_take_dump_failures(FIO_DUMP_OWNER::HOST),
        ElementsAre("full: cannot write: No space left on device",
                    "no/such/folder: cannot write: No such file or directory", "design: cannot write: it is kept"));
}

// The failure is known only once the buffer goes out, and the file may be reopened for another dump.
TEST(DumpFile, TellsOfAFailureWhenClosedAndCanBeOpenedAgain) {
    const SCRATCH_FOLDER folder;
    std::filesystem::create_symlink("/dev/full", "full");
    FIO_DUMP_FILE file("full", "w");
    file.write("a line\n");
    EXPECT_THAT(fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND), IsEmpty());
    file.open("fits", "w");
    EXPECT_THAT(fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND), ElementsAre(testing::StartsWith("full: ")));
    file.write("a line\n");
    file.close();
    EXPECT_FALSE(file);
    EXPECT_EQ(fio_read_file("fits"), "a line\n");
    EXPECT_THAT(fio_take_dump_failures(FIO_DUMP_OWNER::COMMAND), IsEmpty());
}

}  // namespace
