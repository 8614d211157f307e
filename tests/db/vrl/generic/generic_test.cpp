/*
 * Builds small routing graphs around flip-flops and checks which block port each atom terminal is
 * mapped to. A test strings wires and block boundaries together, joins them to the atom's
 * terminals, and has the port utility walk from each terminal to a boundary, whose direction and
 * port text give the physical port. The fixture's design, routing graph and die must agree: a
 * boundary is a graph node that points to an identified element of the die. Broken routes and
 * unreadable texts are checked by the text of the internal error they raise. The last test runs
 * the same mapping through the whole translator.
 */
#include "db/vrl/generic/vrl_translator_kz_generic.h"
#include "platform/catalog/blocks/generic_catalog.h"
#include "tests/support/test_support.h"

namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using GENERIC = VRL_TRANSLATOR_KZ_GENERIC;
using NODES = std::vector<CDB_RE_NODE*>;
using PORT_PAIRS = std::vector<std::pair<VRL_PORT, VRL_PORT>>;

// The routing type of an atom decides which boundary its walks look for: 1485 goes with
// CDB_RE_BLOCK_BOUNDARY_A, 1812 with CDB_RE_BLOCK_BOUNDARY_B.
constexpr CDB_RE_TYPE ATOM_BEHIND_A{1485};
constexpr CDB_RE_TYPE ATOM_BEHIND_B{1812};
constexpr DEV_ELEMENT_ENUM BOUNDARY_ELEMENT{9100};

// The pairs are copied, because the map belongs to a mapping object that may be gone when the
// matcher reads them.
PORT_PAIRS list_pairs(const VRL_MAPPING_DATA::PORT_MAP* map) {
    return {map->begin(), map->end()};
}

class RoutedPorts : public testing::Test {
protected:
    // Mapping stops on a device whose routing data is not loaded, so this comes before every test.
    RoutedPorts() { m_die.load_data(DEV_DIE_INFO_TYPE_ROUTE); }

    // A netlist atom alone is not enough: without its routing element of a supported type, the
    // mapping stops on it.
    ATOM_BUILDER atom(CDB_RE_TYPE type = ATOM_BEHIND_A) {
        const ATOM_BUILDER ff = m_design.atom(CDB_ATOM_FF);
        m_graph.add_routing_element(*static_cast<CDB_ATOM_NODE*>(ff), type);
        return ff;
    }

    CDB_RE_NODE* wire() { return m_graph.add_element(CDB_RE_LEIM_ENUM); }

    // The identifiers go into the die, and the graph node holds just the id that the die returns.
    // The mapping must look the element up by that id to learn direction and port.
    CDB_RE_NODE* boundary(const char* direction, const char* port, CDB_RE_TYPE type = CDB_RE_BLOCK_BOUNDARY_A) {
        const DYGR_BLC_IDENTIFIERS identifiers{.port_type = direction, .port = port};
        return m_graph.add_element(type, m_die.add_routing_element(BOUNDARY_ELEMENT, identifiers));
    }

    CDB_RE_NODE* boundary_without_identifiers() {
        return m_graph.add_element(CDB_RE_BLOCK_BOUNDARY_A, m_die.add_routing_element(BOUNDARY_ELEMENT, std::nullopt));
    }

    // Joins `from`, the nodes in their order, and `to`. Either end may be null.
    void link(CDB_RE_OBJECT* from, const NODES& nodes, CDB_RE_OBJECT* to) {
        // With a null `from`, the first node's input stays open and the later nodes are still
        // joined. With no nodes at all, the two ends are connected directly.
        for (const CDB_RE_NODE* node : nodes) {
            ASSERT_TRUE(!from || m_graph.connect(from, node->get_single_iterm()));
            from = node->get_single_oterm();
        }
        ASSERT_TRUE(!to || m_graph.connect(from, to));
    }

    // Each connects the pin to a virtual pin, and routes it through the nodes in the signal's direction.
    ATOM_BUILDER route_in(const ATOM_BUILDER& to, IN_PIN pin, const NODES& nodes) {
        // The pin must be driven first, since the route starts at the source that this gives it.
        CDB_ATOM_ITERM& iterm = to.drive(pin).input(pin);
        link(m_graph.get_or_add_object(*iterm.get_source()), nodes, m_graph.get_or_add_object(iterm));
        return to;
    }

    ATOM_BUILDER route_out(const ATOM_BUILDER& from, const NODES& nodes) {
        // Each call adds a load and routes to the last fanout, so repeated calls on one atom make
        // separate branches of the same output.
        CDB_ATOM_OTERM& oterm = from.load(DB_OPORT_Q).output(DB_OPORT_Q);
        link(m_graph.get_or_add_object(oterm), nodes, m_graph.get_or_add_object(*oterm.get_fanouts().back()));
        return from;
    }

    PORT_PAIRS map(const CDB_ATOM_NODE* logical_atom) const {
        // The caller owns the mapping data, which is freed on return.
        const std::unique_ptr<VRL_MAPPING_DATA> mapping(m_util.generate_mapping_data(logical_atom));
        return list_pairs(mapping->get_ptr_to_logical_to_physical_map());
    }

    // The two references below are taken from the design, so it must stay declared before them.
    DESIGN_BUILDER m_design{DEV_FAMILY_KAZMERV};
    CDB_RE_NETLIST& m_graph = m_design.get_re_netlist();
    DYGR_DIE_INFO& m_die = *m_design.get_device().get_die_info()->get_dygr_die_info();
    VRL_PORT_UTIL_SYS m_util;
};

TEST_F(RoutedPorts, AnInputTakesTheNearestInboundBoundaryOfItsAtomsType) {
    // Going back from D, the walk passes a wire, a boundary without identifiers, ENA[4] of the
    // other boundary type, ENA[3] and ENA[2] of other directions, and another wire. CLK0[5] is the
    // first that fits, giving DB_CLOCK0 bit 5. ENA[1] would fit too, but lies farther from the
    // atom.
    const ATOM_BUILDER ff =
        route_in(atom(), DB_IPORT_D,
                 {boundary("INPUT", "ENA[1]"), wire(), boundary("INPUT", "CLK0[5]"), wire(),
                  boundary("OUTPUT", "ENA[2]"), boundary("BIDIR", "ENA[3]"),
                  boundary("INPUT", "ENA[4]", CDB_RE_BLOCK_BOUNDARY_B), boundary_without_identifiers(), wire()});
    const int id = ff->get_id();
    EXPECT_THAT(map(ff), UnorderedElementsAre(Pair(VRL_PORT(id, DB_IPORT_D, 0), VRL_PORT(id, DB_CLOCK0, 5))));
}

TEST_F(RoutedPorts, AnOutputTakesTheOneBranchThatLeavesTheBlock) {
    const auto exit = [&](const char* port) { return boundary("OUTPUT", port, CDB_RE_BLOCK_BOUNDARY_B); };
    const ATOM_BUILDER ff = atom(ATOM_BEHIND_B);
    CDB_RE_NODE* fork = wire();
    // A branch that goes straight to its load crosses no boundary and must not count as a result.
    route_out(ff, {});
    // Neither boundary on this branch is an exit: Q[1] has the wrong type for this atom, Q[2] the
    // wrong direction.
    route_out(ff, {wire(), fork, boundary("OUTPUT", "Q[1]"), boundary("INPUT", "Q[2]", CDB_RE_BLOCK_BOUNDARY_B)});
    // OUT[12] ends the walk on this branch, so Q[3] behind it is not a second result.
    link(fork->get_single_oterm(), {wire(), exit("OUT[12]"), wire(), exit("Q[3]")}, nullptr);
    // What lies beyond another atom is that atom's.
    const ATOM_BUILDER next = route_out(atom(ATOM_BEHIND_B), {exit("Q[4]")});
    link(fork->get_single_oterm(), {}, m_graph.get_or_add_object(next.input(DB_IPORT_D)));

    const int id = ff->get_id();
    EXPECT_THAT(map(ff), UnorderedElementsAre(Pair(VRL_PORT(id, DB_OPORT_Q, 0), VRL_PORT(id, DB_OPORT_PIN_OUT, 12))));

    // A second exit on another branch makes the port ambiguous. It lies deeper than OUT[12], so a
    // walk that stopped at the nearest exit would miss it.
    link(fork->get_single_oterm(), {wire(), wire(), wire(), exit("Q[5]")}, nullptr);
    EXPECT_STOPS(map(ff), "1 == boundary_res.size()");
}

TEST_F(RoutedPorts, ATerminalWhoseSignalCrossesNoBoundaryMapsNothing) {
    const ATOM_BUILDER ff = route_in(atom(), DB_IPORT_D, {wire(), wire()});
    // The route to ENA stays in the graph, but the pin is now tied high in the netlist, and that
    // decides. The same holds for the disconnected clock and output below.
    route_in(ff, DB_IPORT_ENA, {boundary("INPUT", "ENA[0]")}).tie_high(DB_IPORT_ENA);
    route_in(ff, DB_IPORT_CLK, {boundary("INPUT", "CLK[0]")}).input(DB_IPORT_CLK).disconnect();
    route_out(ff, {boundary("OUTPUT", "Q[0]")}).output(DB_OPORT_Q).get_first_fanout()->disconnect();
    EXPECT_THAT(map(ff), IsEmpty());

    EXPECT_THAT(map(route_out(atom(), {})), IsEmpty());
    EXPECT_THAT(map(route_out(atom(), {wire(), wire()})), IsEmpty());
}

TEST_F(RoutedPorts, ABoundaryThatNamesNoPortMapsNothing) {
    const MESSAGE_LOG log;
    // Each text is tried on an input and an output, six terminals in all, yet two messages are
    // expected: a port may also map to nothing without a message.
    for (const char* port : {"CLK_RE[0]", "READ[0]", ""}) {
        const ATOM_BUILDER ff = route_in(atom(), DB_IPORT_D, {boundary("INPUT", port)});
        EXPECT_THAT(map(route_out(ff, {boundary("OUTPUT", port)})), IsEmpty()) << port;
    }
    EXPECT_THAT(log.texts(), testing::ElementsAre("No blc identifier found.", "No blc identifier found."));
}

TEST_F(RoutedPorts, StopsOnAPortTextThatItCannotRead) {
    // clang-format off
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"CLK",    "STL_STRING::npos != start_idx"},
        {"CLK[3",  "STL_STRING::npos != end_idx"},
        {"C]K[3]", "start_idx < end_idx"},
        {"Q[3]",   "Could not convert I_Q[3] into an input port type."},
        {"%s[x]",  "Could not convert I_%s[0] into an input port type."},
    };
    // clang-format on
    for (const auto& [port, error] : CASES) {
        // The first three texts fail on their brackets, the last two on their names. Q is refused
        // because an INPUT boundary is looked up with the prefix I_. The percent sign must reach
        // the message unchanged, and the bit "x" is read as 0.
        const ATOM_BUILDER ff = route_in(atom(), DB_IPORT_D, {boundary("INPUT", port)});
        EXPECT_STOPS(map(ff), error);
    }
    EXPECT_STOPS(map(route_out(atom(), {boundary("OUTPUT", "CLK[7]")})),
                 "Could not convert O_CLK[7] into an output port type.");
}

TEST_F(RoutedPorts, StopsOnABrokenRoute) {
    // The first node given here has no driver, so the walk back from D finds the route broken at
    // its far end.
    const auto fed_by = [&](const NODES& nodes) {
        const ATOM_BUILDER ff = atom().drive(DB_IPORT_D);
        link(nullptr, nodes, m_graph.get_or_add_object(ff.input(DB_IPORT_D)));
        return ff;
    };
    const auto boundary_at = [&](int gid) { return m_graph.add_element(CDB_RE_BLOCK_BOUNDARY_A, gid); };

    EXPECT_STOPS(map(nullptr), "NULL != logical_atom");
    EXPECT_STOPS(map(m_design.atom(CDB_ATOM_FF).drive(DB_IPORT_D)),
                 "Atom is not supported for generic port translation");
    // These two atoms are connected in the netlist but have no route in the graph.
    EXPECT_STOPS(map(atom().drive(DB_IPORT_D)), "NULL != iterm");
    EXPECT_STOPS(map(atom().load(DB_OPORT_Q)), "NULL != oterm");
    EXPECT_STOPS(map(fed_by({wire(), wire()})), "NULL != re_node");
    // A source node has no input terminal at all, unlike the open wire above, whose input is
    // merely unconnected.
    EXPECT_STOPS(map(fed_by({m_graph.add_source(CDB_RE_LEIM_ENUM), wire()})), "NULL != iterm");
    EXPECT_STOPS(map(fed_by({boundary_at(DEV_ILLEGAL_GLOBAL_ID)})), "DEV_ILLEGAL_GLOBAL_ID != gid");
    EXPECT_STOPS(map(fed_by({boundary_at(99)})), "NULL != element_desc");
    // The id of a placement block does have a descriptor, so this gets past the check above and
    // stops for want of a location.
    EXPECT_STOPS(map(fed_by({boundary_at(m_design.get_place_info().add_block({}))})),
                 "dev_loc.location_exists(DEV_LOCATION_INDEX)");
    EXPECT_STOPS(m_util.find_inbound_boundary_node(wire()->get_single_iterm(), CDB_RE_ILLEGAL_TYPE),
                 "CDB_RE_ILLEGAL_TYPE != boundary_re_type");
}

TEST_F(RoutedPorts, NeedsADeviceWithItsRoutingDataLoaded) {
    const ATOM_BUILDER ff = route_in(atom(), DB_IPORT_D, {boundary("INPUT", "D[0]")});
    // The mapping asks for the current device when it runs, so the fixture's loaded die does not
    // help once another device, or none, is current.
    DMGR_UTILITY::set_current_device(nullptr);
    EXPECT_STOPS(map(ff), "NULL != device");
    ASSERT_TRUE(DMGR_UTILITY::create_device(dev_get_part_of_family(DEV_FAMILY_KAZMERV)));
    EXPECT_STOPS(map(ff), "die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE)");
}

TEST_F(RoutedPorts, NoWalkCanMeetACycle) {
    const NODES ring = {wire(), wire(), wire()};
    // The graph refuses the edge that would close the ring, so a walk along its connections comes
    // to an end.
    link(nullptr, ring, nullptr);
    EXPECT_FALSE(m_graph.connect(ring.back()->get_single_oterm(), ring.front()->get_single_iterm()));
}

TEST_F(RoutedPorts, KnowsTheBoundaryOfExactlyTheSupportedAtoms) {
    std::map<int, std::vector<int>> atoms_by_boundary;
    for (int type = 0; type <= CDB_RE_ILLEGAL_TYPE; ++type) {
        // An unsupported type stops before push_back and so leaves no entry. Types are tried in
        // ascending order, which is why the expected lists must be sorted.
        get_internal_error([&] {
            const int boundary_type = m_util.get_boundary_re_type(CDB_RE_TYPE{type});
            atoms_by_boundary[boundary_type].push_back(type);
        });
    }
    const std::map<int, std::vector<int>> expected = {
        {795, {1485, 1486, 1659, 1660, 1761, 1952}},
        {635, {1762, 1812, 1813, 1814, 1815, 1816, 1817, 1818, 1869, 1871, 1873, 1874,
               1875, 1876, 1877, 1953, 1988, 1989, 1990, 1991, 1992, 1993, 1994}},
    };
    EXPECT_EQ(atoms_by_boundary, expected);
}

// Both atoms enter through IN[3]. The atom id is part of the port key, so the second entry does
// not replace the first.
TEST_F(RoutedPorts, TheGenericTranslatorKeepsTheMappingOfEveryAtom) {
    const ATOM_BUILDER first = route_in(atom(), DB_IPORT_D, {boundary("INPUT", "IN[3]")});
    const ATOM_BUILDER second = route_in(atom(), DB_IPORT_CLK, {boundary("INPUT", "IN[3]")});
    route_out(second, {boundary("OUTPUT", "OUT[4]")});
    const int a = first->get_id();
    const int b = second->get_id();

    const auto content = convert_atoms(GENERIC(), {first, second});
    EXPECT_THAT(content->m_bcms, IsEmpty());
    EXPECT_THAT(list_pairs(content->m_mapping_data->get_ptr_to_physical_to_logical_map()),
                UnorderedElementsAre(Pair(VRL_PORT(a, DB_IPORT_PIN_IN, 3), VRL_PORT(a, DB_IPORT_D, 0)),
                                     Pair(VRL_PORT(b, DB_IPORT_PIN_IN, 3), VRL_PORT(b, DB_IPORT_CLK, 0)),
                                     Pair(VRL_PORT(b, DB_OPORT_PIN_OUT, 4), VRL_PORT(b, DB_OPORT_Q, 0))));

    // Without atoms there is no mapping object at all, rather than an empty one.
    EXPECT_EQ(convert_atoms(GENERIC(), {})->m_mapping_data, nullptr);
    EXPECT_STOPS(convert_block(GENERIC(), m_design.block({first})), "config == NULL");
    EXPECT_STOPS((void)GENERIC().convert(nullptr, nullptr), "atom_content != NULL");
}

}  // namespace
