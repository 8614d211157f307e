/*
 * Finds the physical ports of an atom's terminals by walking the routing graph. The atom's
 * routing-element type selects a boundary type, and the walk goes upstream from an input or
 * downstream from an output until an element of that type and direction turns up. The device's BLC
 * text for this element is split into name and index, and the prefixed name is translated into a
 * port type. Terminals that yield no port are left out of the mapping, while unsupported atom
 * types, malformed texts and unknown names stop the run. The class holds no state of its own
 * between calls.
 */
#include "db/vrl/generic/vrl_port_util_sys.h"

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "db/vrl/common/vrl_msg.h"
#include "platform/catalog/blocks/generic_catalog.h"
#include "platform/catalog/dbs_translator.h"
#include "platform/device/dev_device.h"

namespace {

constexpr int NO_BUS = -1;

// The values index BLC_PORT_TYPE_NAMES, so both lists must keep the same order: BLC_OUTPUT is 2
// and picks "OUTPUT".
enum BLC_PORT_TYPE { BLC_INVALID, BLC_INPUT, BLC_OUTPUT, BLC_BIDIR, BLC_RE };
constexpr std::string_view BLC_PORT_TYPE_NAMES[] = {"BLC_PORT_TYPE_INVALID", "INPUT", "OUTPUT", "BIDIR", "RE"};

// A run of the routing-element types that atoms have, and the type at the boundary of their blocks.
struct BOUNDARY_ROW {
    int first;
    int last;
    CDB_RE_TYPE boundary;
};

// clang-format off
constexpr BOUNDARY_ROW BOUNDARY_ROWS[] = {
    // first  last  boundary
    {1485,    1486, CDB_RE_BLOCK_BOUNDARY_A},
    {1659,    1660, CDB_RE_BLOCK_BOUNDARY_A},
    {1761,    1761, CDB_RE_BLOCK_BOUNDARY_A},
    {1952,    1952, CDB_RE_BLOCK_BOUNDARY_A},
    {1762,    1762, CDB_RE_BLOCK_BOUNDARY_B},
    {1812,    1818, CDB_RE_BLOCK_BOUNDARY_B},
    {1869,    1869, CDB_RE_BLOCK_BOUNDARY_B},
    {1871,    1871, CDB_RE_BLOCK_BOUNDARY_B},
    {1873,    1877, CDB_RE_BLOCK_BOUNDARY_B},
    {1953,    1953, CDB_RE_BLOCK_BOUNDARY_B},
    {1988,    1994, CDB_RE_BLOCK_BOUNDARY_B},
};
// clang-format on

CDB_RE_TYPE get_re_type(const CDB_ATOM_NODE* logical_atom) {
    VRL_CHECK(logical_atom, "NULL != logical_atom");
    const CDB_RE_NODE* re_node = logical_atom->get_routing_element();
    return re_node ? re_node->get_re_type() : CDB_RE_ILLEGAL_TYPE;
}

CDB_RE_NODE* get_driving_node(const CDB_RE_OBJECT* iterm) {
    VRL_CHECK(iterm, "NULL != iterm");
    return iterm->get_driving_node();
}

bool is_boundary(const VRL_PORT_UTIL_SYS& util, const CDB_RE_NODE* re_node, CDB_RE_TYPE type, BLC_PORT_TYPE direction) {
    DEV_ELEMENT_ENUM element{};
    std::string port_type;
    // The type test comes first, so the device is queried only for elements of the right type, and
    // port_type is read only if the query succeeded.
    return re_node->get_re_type() == type && util.get_blc_info_from_re_node(re_node, &element, nullptr, &port_type) &&
           port_type == BLC_PORT_TYPE_NAMES[direction];
}

// The node's BLC port, with its name in the form that the port-type translator knows.
std::optional<BLC_PORT_INFO> find_named_port(const VRL_PORT_UTIL_SYS& util, const CDB_RE_NODE* re_node,
                                             std::string_view prefix) {
    DEV_ELEMENT_ENUM element{};
    std::string text;
    if (!util.get_blc_info_from_re_node(re_node, &element, &text, nullptr) || text.empty()) {
        vrl_debug_message("No blc identifier found.");
        return std::nullopt;
    }
    // Stops on a text without brackets, even one that the "_RE" test below would have dropped.
    BLC_PORT_INFO port = util.extract_blc_port_info(std::move(text));
    // With the prefix "I_", the text "DATAIN[5]" becomes the name "I_DATAIN" with index 5.
    port.m_port_name.insert(0, prefix);
    // "_RE" marks a connection that belongs to the routing. The prefix counts, so "I_READ" is dropped as well.
    return port.m_port_name.find("_RE") == std::string::npos ? std::optional(std::move(port)) : std::nullopt;
}

template <typename PORT>
VRL_PORT* new_port(const CDB_ATOM_NODE& atom, PORT type, PORT no_type, int bus) {
    // Both values must be set for a port to exist. The caller gets ownership of the raw pointer.
    return type == no_type || bus == NO_BUS ? nullptr : std::make_unique<VRL_PORT>(atom.get_id(), type, bus).release();
}

void check_port_type(DB_INPUT_PORT_TYPE iport_type) {
    VRL_ASSERT(DB_MAX_INPUT_PORT_TYPE != iport_type);
}

void check_port_type(DB_OUTPUT_PORT_TYPE oport_type) {
    VRL_ASSERT(DB_MAX_OUTPUT_PORT_TYPE != oport_type);
}

// Serves inputs and outputs alike: get_terms picks the atom's list, and the type of its terminals
// picks the overloads of get_bcm_port and check_port_type.
template <typename GET_TERMS>
void map_terms(const VRL_PORT_UTIL_SYS& util, const CDB_ATOM_NODE* logical_atom, GET_TERMS get_terms,
               VRL_MAPPING_DATA* mapping_data) {
    VRL_CHECK(logical_atom, "NULL != logical_atom");
    VRL_CHECK(mapping_data, "NULL != mapping_data");
    for (const auto& term : (logical_atom->*get_terms)()) {
        // Takes ownership of the new port and frees it at the end of each round. A null port just
        // leaves the terminal without an entry.
        if (const std::unique_ptr<VRL_PORT> physical{util.get_bcm_port(logical_atom, term.get())}) {
            check_port_type(term->get_any_usage_as());
            mapping_data->set_logical_to_physical_mapping(VRL_PORT(*term), *physical);
        }
    }
}

}  // namespace

VRL_MAPPING_DATA* VRL_PORT_UTIL_SYS::generate_mapping_data(const CDB_ATOM_NODE* logical_atom) const {
    auto mapping_data = std::make_unique<VRL_MAPPING_DATA>();
    generate_input_mapping_data(logical_atom, mapping_data.get());
    generate_output_mapping_data(logical_atom, mapping_data.get());
    return mapping_data.release();
}

bool VRL_PORT_UTIL_SYS::generate_input_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                    VRL_MAPPING_DATA* mapping_data) const {
    map_terms(*this, logical_atom, &CDB_ATOM_NODE::get_iterms, mapping_data);
    return true;
}

bool VRL_PORT_UTIL_SYS::generate_output_mapping_data(const CDB_ATOM_NODE* logical_atom,
                                                     VRL_MAPPING_DATA* mapping_data) const {
    map_terms(*this, logical_atom, &CDB_ATOM_NODE::get_oterms, mapping_data);
    return true;
}

VRL_PORT* VRL_PORT_UTIL_SYS::get_bcm_port(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_ITERM* iterm) const {
    // Tested before the boundary lookup, so an atom of an unsupported type stops the run only if
    // one of its terminals gets past this test.
    if (!cdb_is_driven(iterm)) {
        return nullptr;
    }
    const CDB_RE_TYPE boundary_re_type = get_boundary_re_type(get_re_type(logical_atom));
    // Type and bus start out as "no port", and stay so if the walk finds no boundary or
    // map_re_node_to_iport finds no name. new_port then gives null.
    DB_INPUT_PORT_TYPE type = DB_MAX_INPUT_PORT_TYPE;
    int bus = NO_BUS;
    if (const CDB_RE_NODE* boundary = find_inbound_boundary_node(iterm->get_equivalent_re_iterm(), boundary_re_type)) {
        map_re_node_to_iport(boundary, &type, &bus);
    }
    return new_port(*logical_atom, type, DB_MAX_INPUT_PORT_TYPE, bus);
}

VRL_PORT* VRL_PORT_UTIL_SYS::get_bcm_port(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_OTERM* oterm) const {
    // An output is itself the source of its signal, so the test here is for a connection, not for
    // a driver.
    if (!cdb_is_connected(oterm)) {
        return nullptr;
    }
    const CDB_RE_TYPE boundary_re_type = get_boundary_re_type(get_re_type(logical_atom));
    DB_OUTPUT_PORT_TYPE type = DB_MAX_OUTPUT_PORT_TYPE;
    int bus = NO_BUS;
    if (const CDB_RE_NODE* boundary = find_outbound_boundary_node(oterm->get_equivalent_re_oterm(), boundary_re_type)) {
        map_re_node_to_oport(boundary, &type, &bus);
    }
    return new_port(*logical_atom, type, DB_MAX_OUTPUT_PORT_TYPE, bus);
}

CDB_RE_TYPE VRL_PORT_UTIL_SYS::get_boundary_re_type(CDB_RE_TYPE atom_re_type) const {
    // The runs do not overlap, so the order of the rows does not matter. Type 1815 lies in 1812 to
    // 1818 and gives CDB_RE_BLOCK_BOUNDARY_B; 1870 lies in no row and stops the run.
    for (const auto& [first, last, boundary] : BOUNDARY_ROWS) {
        if (atom_re_type >= first && atom_re_type <= last) {
            return boundary;
        }
    }
    VRL_FAIL("Atom is not supported for generic port translation");
}

// The routing graph holds no cycle, so both walks end.
CDB_RE_NODE* VRL_PORT_UTIL_SYS::find_inbound_boundary_node(const CDB_RE_OBJECT* iterm,
                                                           CDB_RE_TYPE boundary_re_type) const {
    VRL_ASSERT(CDB_RE_ILLEGAL_TYPE != boundary_re_type);
    CDB_RE_NODE* re_node = get_driving_node(iterm);
    // Climbs one driver at a time, through elements that have a single input. The test must come
    // before each step, because it stops on a null driver and keeps the walk from going on through
    // an atom.
    while (!is_inbound_node_found_or_atom_found(re_node, boundary_re_type)) {
        re_node = get_driving_node(re_node->get_single_iterm());
    }
    return re_node->is_atom_end() ? nullptr : re_node;
}

bool VRL_PORT_UTIL_SYS::is_inbound_node_found_or_atom_found(const CDB_RE_NODE* re_node,
                                                            CDB_RE_TYPE boundary_re_type) const {
    VRL_CHECK(re_node, "NULL != re_node");
    VRL_CHECK(CDB_RE_ILLEGAL_TYPE != boundary_re_type, "CDB_RE_ILLEGAL_TYPE!= boundary_re_type");
    return re_node->is_atom_end() || is_boundary(*this, re_node, boundary_re_type, BLC_INPUT);
}

CDB_RE_NODE* VRL_PORT_UTIL_SYS::find_outbound_boundary_node(const CDB_RE_OBJECT* oterm,
                                                            CDB_RE_TYPE boundary_re_type) const {
    VRL_ASSERT(CDB_RE_ILLEGAL_TYPE != boundary_re_type);
    NODE_QUEUE queue;
    get_fanouts(oterm, queue);
    // bfs requires at least one node, so a terminal without usable fanouts has to leave here.
    if (queue.empty()) {
        return nullptr;
    }
    std::vector<CDB_RE_NODE*> boundary_res;
    bfs(queue, boundary_re_type, boundary_res);
    if (boundary_res.empty()) {
        return nullptr;
    }
    VRL_ASSERT(1 == boundary_res.size());
    return boundary_res.front();
}

bool VRL_PORT_UTIL_SYS::is_outbound_node_found(const CDB_RE_NODE* re_node, CDB_RE_TYPE boundary_re_type) const {
    VRL_CHECK(re_node, "NULL != re_node");
    VRL_ASSERT(CDB_RE_ILLEGAL_TYPE != boundary_re_type);
    return is_boundary(*this, re_node, boundary_re_type, BLC_OUTPUT);
}

void VRL_PORT_UTIL_SYS::bfs(NODE_QUEUE& nodes, CDB_RE_TYPE query_re_type,
                            std::vector<CDB_RE_NODE*>& matching_nodes) const {
    VRL_ASSERT(!nodes.empty());
    VRL_CHECK(matching_nodes.empty(), "matching_nodes .empty()");
    VRL_ASSERT(CDB_RE_ILLEGAL_TYPE != query_re_type);
    // The node is popped after the body, while its fanouts join at the back, so nearer nodes are
    // handled first.
    for (; !nodes.empty(); nodes.pop()) {
        CDB_RE_NODE* re_node = nodes.front();
        if (is_outbound_node_found(re_node, query_re_type)) {
            // A match is not expanded, so the search does not go past the boundary on this branch.
            matching_nodes.push_back(re_node);
        } else if (!re_node->is_fanout_end()) {
            get_fanouts(re_node->get_single_oterm(), nodes);
        }
    }
}

void VRL_PORT_UTIL_SYS::get_fanouts(const CDB_RE_OBJECT* oterm, NODE_QUEUE& nodes) const {
    VRL_CHECK(oterm, "NULL != oterm");
    for (const CDB_RE_OBJECT* fanout : oterm->get_fanouts()) {
        // Leaves out elements where the routing ends, since they lead no further. If all fanouts
        // are such ends, the queue gains nothing, and the caller must allow for that.
        if (!fanout->get_node()->is_fanout_end()) {
            nodes.push(fanout->get_node());
        }
    }
}

bool VRL_PORT_UTIL_SYS::get_blc_info_from_re_node(const CDB_RE_NODE* re_node, DEV_ELEMENT_ENUM* element,
                                                  std::string* blc_port, std::string* blc_port_type) const {
    VRL_CHECK(re_node, "NULL != re_node");
    const int gid = re_node->get_global_id();
    VRL_ASSERT(DEV_ILLEGAL_GLOBAL_ID != gid);

    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    VRL_CHECK(device, "NULL != device");
    DEV_DIE_INFO* die_info = device->get_die_info();
    VRL_CHECK(die_info, "NULL != die_info");
    VRL_ASSERT(die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    VRL_CHECK(die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE), "Unable to load device data");
    const DYGR_DIE_INFO* dygr_die_info = die_info->get_dygr_die_info();
    VRL_CHECK(dygr_die_info, "NULL != dygr_die_info");
    const DYGR_ROUTE_INFO* route_info = dygr_die_info->get_route_info();
    VRL_CHECK(route_info, "NULL != route_info");

    const DEV_ELEMENT_DESC* element_desc = die_info->get_element_desc(gid);
    VRL_CHECK(element_desc, "NULL != element_desc");
    const DEV_LOCATION dev_loc = die_info->get_location(gid);
    // The index is the only part of the location that the lookup below uses, so it must be
    // present.
    VRL_ASSERT(dev_loc.location_exists(DEV_LOCATION_INDEX));
    // The device takes the two texts in the other order.
    return route_info->get_blc_identifiers(element_desc->get_element_enum(), dev_loc[DEV_LOCATION_INDEX], element,
                                           blc_port_type, blc_port);
}

BLC_PORT_INFO VRL_PORT_UTIL_SYS::extract_blc_port_info(std::string blc_port) const {
    const size_t start_idx = blc_port.find('[');
    VRL_CHECK(start_idx != std::string::npos, "STL_STRING::npos != start_idx");
    const size_t end_idx = blc_port.find(']');
    VRL_CHECK(end_idx != std::string::npos, "STL_STRING::npos != end_idx");
    VRL_ASSERT(start_idx < end_idx);

    // Reads from the character after the bracket and stops at the first non-digit, so "DATAIN[5]"
    // gives 5 and empty brackets give 0. It must run before the resize, which cuts off the digits.
    const int index = std::atoi(&blc_port[start_idx + 1]);
    blc_port.resize(start_idx);
    return {std::move(blc_port), index};
}

void VRL_PORT_UTIL_SYS::map_re_node_to_iport(const CDB_RE_NODE* re_node, DB_INPUT_PORT_TYPE* iport_type,
                                             int* bus) const {
    if (const std::optional<BLC_PORT_INFO> port = find_named_port(*this, re_node, "I_")) {
        const auto& [name, index] = *port;
        // Unlike a missing or "_RE" name, which leaves both outputs as they were, a name unknown
        // to the translator stops the run.
        VRL_CHECK(DBS_TRANSLATOR::exists_input_port_type_by_string(name),
                  fmt::format("Could not convert {}[{}] into an input port type.", name, index));
        *iport_type = DBS_TRANSLATOR::get_input_port_type_by_string(name);
        *bus = index;
    }
}

void VRL_PORT_UTIL_SYS::map_re_node_to_oport(const CDB_RE_NODE* re_node, DB_OUTPUT_PORT_TYPE* oport_type,
                                             int* bus) const {
    // The prefix "O_" selects the output names, so a text "DATAOUT[3]" is looked up as "O_DATAOUT"
    // and gives bus 3.
    if (const std::optional<BLC_PORT_INFO> port = find_named_port(*this, re_node, "O_")) {
        const auto& [name, index] = *port;
        VRL_CHECK(DBS_TRANSLATOR::exists_output_port_type_by_string(name),
                  fmt::format("Could not convert {}[{}] into an output port type.", name, index));
        *oport_type = DBS_TRANSLATOR::get_output_port_type_by_string(name);
        *bus = index;
    }
}
