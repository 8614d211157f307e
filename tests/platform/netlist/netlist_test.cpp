/*
 * Exercises atoms, their connections and the routing graph, above all the requests that must be
 * refused, which show in the return value. Attributes are written through the interface for a
 * primitive atom or on the generic atom itself, and get_written then lists what was set. Removing
 * an atom takes two steps: the netlist drops it, and a separate call brings the configuration
 * database into line.
 */
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/netlist/cga_interface.h"
#include "tests/support/test_support.h"

namespace {

TEST(AtomAttributes, AreKeyedByKindAndFallBackToTheirDefault) {
    // The same number under two kinds must reach two different attributes.
    constexpr CGA_ENUM_DATA_ENUM MODE{150};
    constexpr CGA_BITVEC_DATA_ENUM MASK{150};
    CATALOG catalog;
    CDB_ATOM_TYPE_INFO& type = catalog.add_atom_type(CDB_ATOM_TYPE{999}, "physical", CDB_BASIC_BCM);
    type.add_attribute(MODE, "mode").with_values({"A", "B"});
    type.add_attribute(MASK, "mask").with_width(2).with_default(NUV_BOOL_VECTOR("10"));
    CDB_ATOM_NODE atom(type, CDB_FIRST_PHYSICAL_ID);
    const CGA_INTERFACE& cga = *cga_current_interface();

    NUV_ENUM_BASE mode(7);
    // The mode has neither a value nor a default yet, so there is nothing to read.
    EXPECT_FALSE(cga.get_enum_data(&atom, MODE, &mode));
    EXPECT_FALSE(cga.set_enum_data(&atom, MODE, 2));
    EXPECT_FALSE(cga.set_enum_data(&atom, CGA_ENUM_DATA_ENUM{151}, 0));
    EXPECT_FALSE(cga.set_bitvec_data(&atom, MASK, NUV_BOOL_VECTOR("1")));
    // Undecided is accepted although it is not among the listed values; 1 then replaces it and is
    // listed as B.
    for (const int value : {CGA_ENUM_UNDECIDED, 1}) {
        EXPECT_TRUE(cga.set_enum_data(&atom, MODE, value) && cga.get_enum_data(&atom, MODE, &mode));
        EXPECT_EQ(mode.get_int_value(), value);
    }

    NUV_BOOL_VECTOR mask;
    EXPECT_TRUE(cga.get_bitvec_data(&atom, MASK, &mask));
    EXPECT_EQ(mask.to_string(), "10");
    // The mask is readable through its default but was not written, so it is not listed.
    EXPECT_THAT(get_written(&atom), testing::ElementsAre(testing::Pair("mode", "B")));
}

TEST(GenericAtom, TakesOnlyWhatItsDefinitionDeclares) {
    EXPECT_FALSE(CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("no_such_type")));
    const auto atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_hd_vexpe2_hip_top"));
    const DYN_ENUM msi("CGA_ENUM_DATA_ENUM::MSI_SUPPORT");
    const DYN_ENUM revision("CGA_BITVEC_DATA_ENUM::REVISION_ID");

    // Both enumerations have a TRUE, but the value must come from the parameter's own enumeration.
    EXPECT_FALSE(atom->set_enum_data(msi, DYN_ENUM("CDB_BAR0_64BIT_ENUM::TRUE")));
    EXPECT_FALSE(atom->set_enum_data(DYN_ENUM(), DYN_ENUM("CDB_MSI_SUPPORT_ENUM::TRUE")));
    EXPECT_FALSE(atom->set_bitvec_data(msi, NUV_BOOL_VECTOR("1")));
    EXPECT_FALSE(atom->set_bitvec_data(revision, NUV_BOOL_VECTOR(9, true)));
    EXPECT_TRUE(get_written(atom.get()).empty());

    EXPECT_TRUE(atom->set_bitvec_data(revision, NUV_BOOL_VECTOR("11111111")));
    // A generic parameter takes fewer bits than its eight and keeps the shorter length, whereas
    // the primitive mask above refuses one bit for its two.
    EXPECT_TRUE(atom->set_bitvec_data(revision, NUV_BOOL_VECTOR("101")));
    EXPECT_THAT(get_written(atom.get()), testing::ElementsAre(testing::Pair("revision_id", "101")));
}

TEST(AtomNetlist, ARemovedAtomIsDisconnectedAndLosesItsBlock) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ATOM_BUILDER first = design.atom(CDB_ATOM_FF);
    const ATOM_BUILDER middle = design.atom(CDB_ATOM_FF).connect(DB_IPORT_D, first.output(DB_OPORT_Q));
    const ATOM_BUILDER last = design.atom(CDB_ATOM_FF).connect(DB_IPORT_D, middle.output(DB_OPORT_Q));
    design.block({first, middle});
    const VRL_CONFIG* untouched = design.block({last});

    design.get_atom_netlist().remove_node(middle);
    design.get_config_db().synch_database_to_atom_netlist(&design.get_atom_netlist());

    EXPECT_FALSE(first.output(DB_OPORT_Q).has_fanout());
    EXPECT_FALSE(last.input(DB_IPORT_D).is_connected());
    // The block goes as a whole, so the first atom loses its configuration too, though it stays in
    // the netlist.
    EXPECT_EQ(design.get_config_db().find_config(first), nullptr);
    EXPECT_EQ(design.get_config_db().find_config(last), untouched);
}

TEST(RoutingGraph, RefusesCyclesAndSecondDrivers) {
    CDB_RE_NETLIST graph;
    const CDB_RE_NODE* nodes[3];
    std::ranges::generate(nodes, [&] { return graph.add_element(CDB_RE_LEIM_ENUM); });
    const auto connect = [&](int from, int to) {
        return graph.connect(nodes[from]->get_single_oterm(), nodes[to]->get_single_iterm());
    };
    EXPECT_FALSE(connect(0, 0));
    EXPECT_TRUE(connect(0, 1) && connect(1, 2));
    EXPECT_FALSE(connect(2, 0));
    // There is no cycle here: node 2 already has node 1 as the driver of its one input.
    EXPECT_FALSE(connect(0, 2));
}

}  // namespace
