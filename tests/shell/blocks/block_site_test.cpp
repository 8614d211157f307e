/*
 * Takes each block of the example designs in turn, gives its last atom a site, and expects
 * read_design to refuse the design by naming that block and atom.
 */
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/fio.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A block places its atoms itself, so a site of one of them would say something that no translator reads.
TEST(BlockSite, AnAtomInABlockOfAnyKindHasNoSite) {
    int blocks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/examples")) {
        const nlohmann::json example = nlohmann::json::parse(fio_read_file(entry.path()));
        for (size_t block = 0; block < example["blocks"].size(); ++block) {
            // Copied afresh, so each refusal concerns one added site and not those of earlier
            // rounds.
            nlohmann::json design = example;
            const nlohmann::json& member = example["blocks"][block]["atoms"].back();
            for (nlohmann::json& atom : design["atoms"]) {
                if (atom["id"] == member) {
                    atom["site"] = {{"element", "dll"}, {"x", 255}, {"y", 255}};
                }
            }
            // The index is a position, not an id: the last of three atoms is atoms[2].
            const std::string where = fmt::format("blocks[{}].atoms[{}]: atom {} has a \"site\"", block,
                                                  example["blocks"][block]["atoms"].size() - 1, member.get<int>());
            EXPECT_REFUSED(read_design(design.dump()), testing::HasSubstr(where)) << entry.path();
            ++blocks;
        }
    }
    // Without this the test would pass with no examples found, having checked nothing.
    EXPECT_GT(blocks, 14);
}

}  // namespace
