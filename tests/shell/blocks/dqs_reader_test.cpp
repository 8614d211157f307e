/*
 * Passes small JSON designs to read_design and looks for a phrase of the expected complaint, or
 * for "(no error)" where the design is fine. One test varies the second of two dqs blocks, the
 * other needs no block at all.
 */
#include <fmt/format.h>

#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// The first row is the accepted one, and the others each depart from it. Rows with empty sites
// still expect the complaint about the group, although atoms 2 and 3 have no site there.
TEST(DqsReader, RefusesABlockThatIsNotOneGroupWithEachAtomOnASiteOfItsOwn) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.oreg": 2, "dqs.sample": 3})", "(no error)"},
        {R"("group": "ioregdqs_p_q_r", "sites": {})",                                "blocks[1].group: expected \"ioregdqs\" and four"},
        {R"("group": "ioregdqs_p_q_r_p", "sites": {})",                              "four different names"},
        {R"("group": "ioregdqs_p_q_r_d", "sites": {})",                              "IO group d belongs to ioregdqs_a_b_c_d already"},
        {R"("group": "ioregdqs_p_q_r_s", "dqs_io": "e0", "sites": {})",              "dqs_io: expected an IO"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a4.oreg": 2})",                  "a DQS group has no such site"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.fifo": 2})",                  "atom 2 is of type ff, which this site cannot hold"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.oreg": 2, "a1.oreg": 2})",    "atom 2 has another site already"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.oreg": 2, "a0.oreg": 3})",    "given twice"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.oreg": 2})",                  "atom 3 has no site in this group"},
        {R"("group": "ioregdqs_p_q_r_s", "sites": {"a0.oreg": 1})",                  "atom 1 is not among this block's"},
    };
    // clang-format on
    for (const auto& [keys, complaint] : cases) {
        // Built as text because one row gives the key a0.oreg twice, which a JSON object in memory
        // could not hold. Doubled braces are literal ones to fmt; the single {} takes the row's
        // keys. The first block already owns atom 1 and the IO groups a to d, which is what the
        // row with ioregdqs_p_q_r_d runs into.
        const std::string text = fmt::format(
            R"({{"family": 8, "atoms": [{{"id": 1, "type": "ff", "inputs": [{{"port": "clk", "tie": "gnd"}}]}},
                                     {{"id": 2, "type": "ff", "inputs": [{{"port": "clk", "tie": "gnd"}}]}},
                                     {{"id": 3, "type": "ff"}}],
                 "blocks": [{{"name": "first", "kind": "dqs", "atoms": [1], "group": "ioregdqs_a_b_c_d",
                              "sites": {{"a0.oreg": 1}}}},
                            {{"name": "second", "kind": "dqs", "atoms": [2, 3], {}}}]}})",
            keys);
        EXPECT_REFUSED(read_design(text), testing::HasSubstr(complaint));
    }
}

// Only the attribute's name is looked for, so the wording of the complaint is left open.
TEST(DqsReader, RefusesAFifoWiderThanItsPairsLines) {
    EXPECT_REFUSED(read_design(R"({"family": 8, "blocks": [],
                       "atoms": [{"id": 1, "type": "ir_fifo_userdes", "uint": {"a_rb_data_width": 11}}]})"),
                   testing::HasSubstr("a_rb_data_width"));
}

}  // namespace
