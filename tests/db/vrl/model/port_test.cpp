/*
 * Pins down the identity, hash and typed accessors of a single port, and then how the mapping data
 * uses ports as keys. The two belong together: names are left out of the comparison, so a lookup
 * or a remapping treats ports that differ only in their text as the same key.
 */
#include "tests/support/test_support.h"

namespace {

using testing::StartsWith;

// Two different names compare equal, yet a port with a name differs from one without, although
// both have the same hash. Code that finds equal hashes must therefore still compare the ports.
TEST(Port, HashAndEqualityIgnoreTheName) {
    const VRL_PORT named(5, DB_GENERIC_IN, 3, "a");
    const VRL_PORT plain(5, DB_GENERIC_IN, 3);
    EXPECT_EQ(named, VRL_PORT(5, DB_GENERIC_IN, 3, "b"));
    EXPECT_NE(named, plain);
    EXPECT_EQ(named.get_hash(), plain.get_hash());
    // Atom 1 contributes 64, the clock port 7 and the bit 2, which gives 71 * 16 + 2 = 1138.
    EXPECT_EQ(VRL_PORT(1, DB_IPORT_CLK, 2).get_hash(), (64 + 7) * 16 + 2);

    EXPECT_FALSE(VRL_PORT().is_valid());
    // An invalid port can still be hashed. Its value wraps round as an unsigned number and lies
    // 1009 below 2 to the power of 32.
    EXPECT_EQ(VRL_PORT().get_hash(), 0xfffffc0f);
}

TEST(Port, GivesItsTypeOnlyAsWhatItIs) {
    // Bit 32766 is the highest that converts to a DB port; 32767 stops in the last line of this
    // test, as the limit itself is excluded.
    const VRL_PORT buried(1, DB_BURIED_PORT_TYPE{28}, 32766);
    EXPECT_EQ(buried.get_db_buried_port_type(), 28);
    EXPECT_EQ(buried.get_db_port().get_direction(), DB_PORT_BURIED);
    EXPECT_EQ(buried.get_db_port().get_index(), 32766);
    EXPECT_EQ(VRL_PORT(1, DB_OPORT_Q, 0).get_db_port().get_port_enum(), DB_OPORT_Q);
    EXPECT_EQ(VRL_PORT(1, DEV_ELEMENT_ENUM{9}, 0).get_re_port_type(), 9);
    EXPECT_EQ(VRL_PORT(1, DB_GENERIC_OUT, 0, "dout").get_generic_port_type().get_text(), "dout");

    // The accessor for inputs also takes generic inputs, so the message names both kinds, and a
    // buried port is neither.
    EXPECT_STOPS(buried.get_db_input_port_type(),
                 "m_port_meta_type == VRL_PORT_TYPE_DB_INPUT_PORT || m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_IN");
    EXPECT_STOPS(buried.get_db_output_port_type(), StartsWith("m_port_meta_type == VRL_PORT_TYPE_DB_OUTPUT_PORT"));
    EXPECT_STOPS(buried.get_generic_port_type(), StartsWith("m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_IN"));
    // Giving a name makes the port generic whatever its type is. The check of the kind therefore
    // passes, and it is the second check, on the type, that stops.
    EXPECT_STOPS(VRL_PORT(1, DB_IPORT_CLK, 0, "clk").get_generic_port_type(),
                 "m_port_type == DB_GENERIC_IN || m_port_type == DB_GENERIC_OUT");
    EXPECT_STOPS(VRL_PORT(1, 0).get_db_port(), "VRL port is not a DB port type");
    EXPECT_STOPS(VRL_PORT(1, DB_IPORT_CLK, 32767).get_db_port(), "index < MAX_SHORT_VALUE");
}

TEST(MappingData, RemappingReplacesNamesButLeavesTheOldReverseEntry) {
    const VRL_PORT logical(1, DB_IPORT_CLK, 0);
    const VRL_PORT first(2, DB_GENERIC_IN, 0, "first");
    const VRL_PORT second(2, DB_GENERIC_IN, 1, "second");
    VRL_MAPPING_DATA mapping;
    // Starts at -1 so that the 0 expected below can only come from the lookup, which reports a
    // miss both by a null result and through this argument.
    int found = -1;
    EXPECT_EQ(mapping.get_logical_to_physical_mapping(logical, &found), nullptr);
    EXPECT_EQ(found, 0);

    mapping.set_logical_to_physical_mapping(logical, first);
    mapping.set_logical_to_physical_mapping(logical, second);
    EXPECT_EQ(*mapping.get_logical_to_physical_mapping(logical, &found), second);
    // Remapping replaced the forward entry only, so the port that was mapped first still leads
    // back to the logical one.
    EXPECT_EQ(*mapping.get_physical_to_logical_mapping(first, &found), logical);
    EXPECT_EQ(found, 1);

    mapping.set_logical_to_physical_mapping(logical, VRL_PORT(2, DB_GENERIC_IN, 1, "renamed"));
    // The renamed port equals the key that is already there, so a plain insertion would have kept
    // the text "second". The key itself has to be replaced for the new name to show.
    EXPECT_EQ(mapping.get_ptr_to_physical_to_logical_map()->find(second)->first.get_name(), "renamed");
    EXPECT_STOPS(mapping.set_logical_to_physical_mapping(first, second), StartsWith("logical.get_port_meta_type() =="));
}

TEST(MappingData, TheFirstSchematicNameStays) {
    const VRL_PORT port(1, DB_OPORT_Q, 0);
    VRL_MAPPING_DATA mapping;
    // Asking for a name that was not set stops, so a caller must know that the port has one.
    EXPECT_STOPS(mapping.get_logical_to_schematic_mapping(port), "iter != m_logical_to_schematic_map.end()");
    // The two parts are joined with a slash, giving "top/x0/q". The later call for the same port
    // changes nothing.
    mapping.set_logical_to_schematic_mapping(port, "top/x0", "q");
    mapping.set_logical_to_schematic_mapping(port, "other");
    EXPECT_EQ(mapping.get_logical_to_schematic_mapping(port), "top/x0/q");
}

}  // namespace
