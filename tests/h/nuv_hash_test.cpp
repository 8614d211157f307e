/*
 * Pins down two chained hash tables by the order in which they are walked, when they grow and what
 * growth does to iterators. keys_of turns a walk into a list of keys, so that a test can state
 * bucket and chain order exactly. Both tables put a new entry at the head of its chain, and a copy
 * reverses the chains. They differ on growth: an iterator of NUV_HASH walks on, while one of
 * NUV_HASH_LITE stops at its next step.
 */
#include <random>

#include "h/nuv_hash_lite_sys.h"
#include "h/nuv_hash_sys.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;

template <typename TABLE>
std::vector<int> keys_of(const TABLE& table) {
    std::vector<int> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    return keys;
}

TEST(NuvHash, IteratesBucketsUpwardAndChainsFromTheNewest) {
    NUV_HASH<int, int> table;
    // With 61 buckets, 0, 61 and 122 all fall into bucket 0, while 7 and 9 have their own.
    for (const int key : {9, 0, 61, 7, 122}) {
        table[key] = key;
    }
    EXPECT_THAT(keys_of(table), ElementsAre(122, 61, 0, 7, 9));

    const NUV_HASH<int, int> copy = table;
    EXPECT_THAT(keys_of(copy), ElementsAre(0, 61, 122, 7, 9));

    EXPECT_FALSE(table.insert(7, -1).second);
    EXPECT_EQ(table[7], 7);
    EXPECT_EQ(table.size(), 5);
}

TEST(NuvHash, GrowsAtTheFiftySecondEntryWithoutMovingValues) {
    NUV_HASH<int, int> table;
    for (int key = 0; key < 51; ++key) {
        table[key * 100] = key;
    }
    const int* value = &table[5000];
    auto walker = table.find(100);
    EXPECT_EQ(table.bucket_count(), 61);

    // Key 100 moves from bucket 39 (100 % 61) to bucket 100 of 101, and the old iterator must go
    // by the new count.
    table[1] = 0;
    EXPECT_EQ(table.bucket_count(), 101);  // the first prime from 1.5 x 65
    EXPECT_EQ(&table[5000], value);
    EXPECT_EQ(++walker, table.end()) << "key 100 now lies in the last bucket";
}

TEST(NuvHash, AgreesWithAStandardMapUnderRandomUse) {
    NUV_HASH<int, std::string> table;
    std::map<int, std::string> model;
    std::mt19937 random(1);
    for (int step = 0; step < 5000; ++step) {
        const int key = static_cast<int>(random() % 400) * 61 - 6100;  // long chains at first, and negative keys
        if (random() % 3 == 0) {
            table.erase(key);
            model.erase(key);
        } else {
            table[key] = model[key] = std::to_string(step);
        }
    }
    EXPECT_EQ((std::map<int, std::string>(table.begin(), table.end())), model);
    // Building the map above would fold a key that the walk met twice into one; comparing the
    // sizes shows it.
    EXPECT_EQ(table.size(), model.size());

    const unsigned buckets = table.bucket_count();
    table.clear();
    EXPECT_EQ(table.begin(), table.end());
    EXPECT_EQ(table.bucket_count(), buckets);
}

TEST(NuvHash, HashesTextAsSignedBytes) {
    EXPECT_EQ(NUV_STL_STRING_OPS::hash("ab"), 97U ^ (97 * 32 + 97 / 4 + 98));
    // As a signed char the byte is -1, which widens to 0xffffffff; unsigned it would give 255.
    EXPECT_EQ(NUV_STL_STRING_OPS::hash("\xff"), 0xffffffffU);

    NUV_HASH<const char*, int> table;
    table["help"] = 2;
    // The text is the same but its address is another, so keys must be compared by content.
    EXPECT_TRUE(table.contains(std::string("help").c_str()));
}

TEST(NuvHashLite, KeepsTheFirstValueAndReversesChainsInACopy) {
    NUV_HASH_LITE<int, std::string> table;
    EXPECT_EQ(table.find(0), table.end());
    ASSERT_EQ(table.bucket_count(), 67);  // the first prime that holds 48 entries at three quarters

    EXPECT_TRUE(table.insert(0, "first"));
    EXPECT_FALSE(table.insert(0, "second"));
    table[67];
    table[3];
    EXPECT_EQ(table[0], "first");
    EXPECT_THAT(keys_of(table), ElementsAre(67, 0, 3));

    NUV_HASH_LITE<int, std::string> copy = table;
    EXPECT_THAT(keys_of(copy), ElementsAre(0, 67, 3));
    table = copy;
    EXPECT_THAT(keys_of(table), ElementsAre(67, 0, 3));
}

TEST(NuvHashLite, StopsAnIteratorThatOutlivesAGrowth) {
    NUV_HASH_LITE<int, int> table;
    // Three quarters of 67 is 50.25, so 50 entries fit and the next one grows the table.
    for (int key = 0; key < 50; ++key) {
        table[key] = key;
    }
    auto walker = table.begin();
    ++walker;
    table[50] = 50;
    EXPECT_EQ(table.bucket_count(), 101);
    EXPECT_EQ(keys_of(table).size(), 51);
    EXPECT_STOPS(++walker, "(m_hash != 0) && (m_bucket_cnt == m_hash->bucket_count())");
}

TEST(NuvHashLite, IsUsableAfterEveryKindOfClear) {
    for (const bool keep_buckets : {false, true}) {
        for (const bool keep_nodes : {false, true}) {
            NUV_HASH_LITE<int, std::string> table;
            for (int round = 0; round < 3; ++round) {
                for (int key = 0; key < 60; ++key) {
                    // A node kept from the last round must not show its old text.
                    ASSERT_EQ(table[key], "");
                    table[key] = "a text too long to be stored within its string";
                }
                table.clear(keep_buckets, keep_nodes);
                EXPECT_TRUE(keys_of(table).empty());
                EXPECT_EQ(table.bucket_count(), keep_buckets ? 101 : 67);
            }
        }
    }
}

}  // namespace
