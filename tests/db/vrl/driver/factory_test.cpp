/*
 * Checks which translator class number the factory gives for a set of atom basic types and a
 * configuration kind. `select` builds the atoms and the configuration and asks the factory; the
 * parameterized test compares the answers with a table that has one class column for each entry of
 * FAMILIES. The last test covers the internal errors for a missing family and for numbers out of
 * range.
 */
#include "db/vrl/driver/vrl_translator_factory.h"
#include "platform/catalog/catalog.h"
#include "tests/support/test_support.h"

namespace {

constexpr int NONE = VRL_TRANSLATOR_FACTORY_NO_CLASS_FOUND;

int select(const std::vector<int>& basic_types, int kind) {
    CATALOG catalog;
    // A list keeps its elements in place as it grows, so the pointers that content collects stay
    // valid; a vector could move the atoms.
    std::list<CDB_ATOM_TYPE_INFO> types;
    std::list<CDB_ATOM_NODE> atoms;
    VRL_ATOM_CONTENT content;
    for (const int basic_type : basic_types) {
        types.emplace_back(catalog, CDB_ATOM_TYPE{}, "", static_cast<CDB_ATOM_BASIC_TYPE>(basic_type));
        content.m_atoms.push_back(&atoms.emplace_back(types.back(), 0));
    }
    const VRL_CONFIG config(static_cast<VRL_CONFIG_KIND>(kind), {});
    // Kind 0 means no configuration at all: the factory gets null.
    return VRL_TRANSLATOR_FACTORY::select_class(&content, kind == 0 ? nullptr : &config);
}

// The order is that of the class columns below. A new entry needs a value in every row, since a
// missing one would become 0, which is a class number too.
constexpr int FAMILIES[] = {8, 17, 9, 48, 41};

class Factory : public testing::TestWithParam<size_t> {};

TEST_P(Factory, ChoosesByTypesKindAndTheFirstFamilyItSaw) {
    struct CASE {
        std::vector<int> basic_types;
        int kind;
        int classes[std::size(FAMILIES)];
    };
    // clang-format off
    const CASE cases[] = {
        // basic types  kind  8     17    9     48    41
        {{232},          0,  {7,    7,    1,    1,    NONE}},
        {{221, 221},     3,  {3,    3,    2,    2,    NONE}},
        {{274},          2,  {8,    8,    4,    4,    NONE}},
        {{229},          0,  {NONE, NONE, 5,    5,    NONE}},
        {{230},          0,  {NONE, NONE, 5,    5,    NONE}},
        {{52},           5,  {10,   10,   NONE, NONE, NONE}},
        {{214, 215, 45}, 2,  {6,    6,    0,    0,    NONE}},
        {{45},           2,  {6,    6,    0,    0,    NONE}},
        {{},             2,  {6,    6,    0,    0,    NONE}},
        {{45},           7,  {13,   13,   NONE, NONE, NONE}},
        {{28, 25, 27, 192, 37, 19, 318, 220, 29, 193, 194, 41, 38, 276, 202, 199, 45, 273},
                         7,  {13,   13,   NONE, NONE, NONE}},
        {{236, 61},      2,  {12,   14,   NONE, NONE, NONE}},
        {{},             0,  {12,   14,   NONE, NONE, NONE}},
        {{236},          0,  {NONE, NONE, NONE, NONE, NONE}},
        {{45},           0,  {NONE, NONE, NONE, NONE, NONE}},
        {{214, 28},      7,  {NONE, NONE, NONE, NONE, NONE}},
        {{229, 230},     0,  {NONE, NONE, NONE, NONE, NONE}},
        {{232, 221},     0,  {NONE, NONE, NONE, NONE, NONE}},
    };
    // clang-format on
    const DESIGN_BUILDER first(static_cast<DEV_FAMILY_ENUM>(FAMILIES[GetParam()]));
    // The answer is dropped; the call lets the factory meet the first family before the later
    // design exists.
    select({}, 0);
    // Two steps on is a family with a different column: entry 0 is followed by 9, yet {232} must
    // still give 7, not 1.
    const DESIGN_BUILDER later(static_cast<DEV_FAMILY_ENUM>(FAMILIES[(GetParam() + 2) % std::size(FAMILIES)]));
    for (const CASE& c : cases) {
        EXPECT_EQ(select(c.basic_types, c.kind), c.classes[GetParam()]) << "row " << &c - cases;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, Factory, testing::Range<size_t>(0, std::size(FAMILIES)));

TEST(FactoryChecks, StopWithoutAFamilyAndOnNumbersOutOfRange) {
    // This comes before the test's first design, while there is no device.
    EXPECT_STOPS(select({}, 0), "device != NULL");
    const DESIGN_BUILDER invalid(DEV_FAMILY_INVALID);
    EXPECT_STOPS(select({}, 0), "user_family != DEV_FAMILY_INVALID");

    const DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    for (const int basic_type : {-1, 323}) {
        EXPECT_STOPS(select({basic_type}, 0), "atom_type >= 0 && atom_type < CDB_MAX_ATOM_BASIC_TYPE_ENUM");
    }
    EXPECT_STOPS(VRL_TRANSLATOR_FACTORY::create_translator(e_VRL_TRANSLATOR_FACTORY_CLASS{16}), "translator != NULL");
}

}  // namespace
