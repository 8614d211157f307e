#include "platform/project/chip_file.h"

#include <csignal>
#include <sys/resource.h>

#include "tests/designs/pcie_designs.h"
#include "tests/support/test_support.h"

namespace {

// The write that would pass the limit kills the process, so no destructor tidies up.
void save_until_killed(const DESIGN& design, const std::string& path, rlim_t bytes) {
    const rlimit no_core{0, 0};
    const rlimit file_size{bytes, bytes};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &file_size);
    std::signal(SIGXFSZ, SIG_DFL);
    save_chip(design, path);
}

TEST(ChipFileDeathTest, AProcessKilledWhileSavingLeavesTheEarlierFileLoadable) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    std::mt19937 random(1);
    add_pcie_block(design, random);
    design.postfit();
    add_pcie_block(design, random);  // only the later netlist has this one
    const std::string earlier = get_result_text(design);
    save_chip(design, "chip");

    design.postfit();
    ASSERT_NE(get_result_text(design), earlier);
    save_chip(design, "later");
    const rlim_t size = std::filesystem::file_size("later");

    for (const rlim_t bytes : {rlim_t{0}, size / 2, size - 1}) {
        EXPECT_EXIT(save_until_killed(design, "chip", bytes), testing::KilledBySignal(SIGXFSZ), "") << bytes;
        load_chip(design, "chip");
        EXPECT_EQ(get_result_text(design), earlier) << bytes;
        design.postfit();
    }
}

}  // namespace
