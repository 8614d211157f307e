/*
 * Checks that names resolve only to what the catalogue declares, that values keep their
 * enumeration, and that contradictory declarations are stopped with a message naming the clash.
 */
#include "platform/catalog/catalog.h"

#include "platform/catalog/astr.h"
#include "tests/support/test_support.h"

namespace {

TEST(Catalog, ALookUpNeverCreatesAName) {
    EXPECT_TRUE(DYN_ENUM("CDB_LANE_MASK_ENUM::X8").is_valid());
    for (const char* name : {"CDB_LANE_MASK_ENUM::X3", "CDB_LANE_MASK_ENUM::x8", "NO_SUCH_ENUM::X8", "X8", ""}) {
        EXPECT_FALSE(DYN_ENUM(name).is_valid()) << name;
    }
    EXPECT_EQ(astr_get_cga_enum_data_enum_by_string("HD_VEXPE2_HIP_TOP_VENDOR_ID"), CGA_ENUM_DATA_INVALID);

    // The text starts filled, to show that a value without a name empties it rather than leaving
    // it as it was.
    std::string text = "stale";
    astr_get_enum_data_debug_string(astr_get_cga_enum_data_enum_by_string("HD_VEXPE2_HIP_TOP_LANE_MASK"), 4, &text);
    EXPECT_EQ(text, "");
}

TEST(Catalog, ValuesOfDifferentEnumerationsDiffer) {
    const DYN_ENUM msi("CDB_MSI_SUPPORT_ENUM::TRUE");
    const DYN_ENUM bar("CDB_BAR0_64BIT_ENUM", "TRUE");
    EXPECT_STREQ(msi.get_name(), "TRUE");
    EXPECT_EQ(msi.get_value(), bar.get_value());
    EXPECT_FALSE(msi == bar);
    // Exactly one must come before the other, or an ordered container would take them for the same
    // key.
    EXPECT_NE(msi < bar, bar < msi);
}

TEST(Catalog, RefusesDeclarationsThatContradictEachOther) {
    // A local catalogue keeps these clashing declarations out of the shared one.
    CATALOG catalog;
    CDB_ATOM_TYPE_INFO& ff = catalog.add_atom_type(CDB_ATOM_FF, "ff", CDB_BASIC_FF);
    EXPECT_STOPS(ff.add_input(DB_IPORT_CLK, "clock"), "input port 7 is both clk and clock");
    EXPECT_STOPS(ff.add_input(DB_INPUT_PORT_TYPE{1}, "CLK"), "input port CLK is both 7 and 1");
    EXPECT_STOPS(ff.add_attribute(CGA_UINT_DATA_ENUM{1}, "a").with_range(0, 3).with_default(4),
                 "The default of A is not one of its values");
    EXPECT_STOPS(catalog.add_definition("d").add_enum("p", "T", {"A"}, "B"), "p has no value B");
}

}  // namespace
