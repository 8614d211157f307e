#include "h/nuv_list_sys.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using LIST = NUV_DL_LIST<std::string>;

TEST(NuvList, WalksNewestFirstAndCopiesKeepTheOrder) {
    LIST list;
    for (const char* element : {"a", "b", "c"}) {
        list.push_front(element);
    }
    LIST copy = list;
    const LIST& itself = copy;
    copy = itself;
    list = LIST();
    list.push_front("d");

    EXPECT_THAT(copy, ElementsAre("c", "b", "a"));
    EXPECT_THAT(std::vector(copy.rbegin(), copy.rend()), ElementsAre("a", "b", "c"));
    EXPECT_THAT(std::vector(list.rbegin(), list.rend()), ElementsAre("d"));
}

// Long elements over many blocks of the pool, so that the sanitizers see a leak, an overlap or a misaligned node.
TEST(NuvList, AWalkDoesNotMeetWhatIsPushedMeanwhile) {
    LIST list;
    list.push_front(std::string(100, 'x'));
    for (int round = 0; round < 10; ++round) {
        for (const std::string& element : list) {
            list.push_front(element);
        }
    }
    EXPECT_EQ(list.size(), 1024);
    EXPECT_THAT(list, testing::Each(std::string(100, 'x')));
}

}  // namespace
