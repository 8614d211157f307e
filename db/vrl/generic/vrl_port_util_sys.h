// Derives the port mapping of a block whose physical ports are known only from the routing graph. From each terminal it
// walks to the routing element at the block's boundary, whose block-level connection (BLC) names the physical port.
#pragma once

#include <queue>
#include <string>
#include <vector>

#include "h/vrl_bcm_sys.h"
#include "platform/netlist/cdb_re_netlist.h"

// A BLC port text such as "DATAIN[5]", taken apart.
struct BLC_PORT_INFO {
    std::string m_port_name;
    int m_port_index = -1;
};

// The routing data of the current device must be loaded.
class VRL_PORT_UTIL_SYS {
public:
    using NODE_QUEUE = std::queue<CDB_RE_NODE*>;

    VRL_PORT_UTIL_SYS() = default;
    VRL_PORT_UTIL_SYS(const VRL_PORT_UTIL_SYS&) = delete;
    VRL_PORT_UTIL_SYS& operator=(const VRL_PORT_UTIL_SYS&) = delete;
    virtual ~VRL_PORT_UTIL_SYS() = default;

    // The mapping of the atom's inputs and outputs, which the caller owns.
    [[nodiscard]] VRL_MAPPING_DATA* generate_mapping_data(const CDB_ATOM_NODE* logical_atom) const;
    // Each adds to a mapping, and gives true.
    bool generate_input_mapping_data(const CDB_ATOM_NODE* logical_atom, VRL_MAPPING_DATA* mapping_data) const;
    bool generate_output_mapping_data(const CDB_ATOM_NODE* logical_atom, VRL_MAPPING_DATA* mapping_data) const;

    // The terminal's physical port, which the caller owns; null unless a signal crosses the boundary at a named port.
    [[nodiscard]] VRL_PORT* get_bcm_port(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_ITERM* iterm) const;
    [[nodiscard]] VRL_PORT* get_bcm_port(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_OTERM* oterm) const;

    CDB_RE_TYPE get_boundary_re_type(CDB_RE_TYPE atom_re_type) const;

    // Null where the route comes from an atom without crossing the boundary.
    CDB_RE_NODE* find_inbound_boundary_node(const CDB_RE_OBJECT* iterm, CDB_RE_TYPE boundary_re_type) const;
    bool is_inbound_node_found_or_atom_found(const CDB_RE_NODE* re_node, CDB_RE_TYPE boundary_re_type) const;

    // Null where no branch crosses the boundary. Two crossings stop the run.
    CDB_RE_NODE* find_outbound_boundary_node(const CDB_RE_OBJECT* oterm, CDB_RE_TYPE boundary_re_type) const;
    bool is_outbound_node_found(const CDB_RE_NODE* re_node, CDB_RE_TYPE boundary_re_type) const;
    // Empties the queue, and collects the first outbound boundary of each branch below its nodes.
    void bfs(NODE_QUEUE& nodes, CDB_RE_TYPE query_re_type, std::vector<CDB_RE_NODE*>& matching_nodes) const;
    void get_fanouts(const CDB_RE_OBJECT* oterm, NODE_QUEUE& nodes) const;

    // False for an element that is no block-level connection. Either text may be null.
    bool get_blc_info_from_re_node(const CDB_RE_NODE* re_node, DEV_ELEMENT_ENUM* element, std::string* blc_port,
                                   std::string* blc_port_type) const;
    BLC_PORT_INFO extract_blc_port_info(std::string blc_port) const;

    // Each leaves its outputs alone for an element that names no port.
    void map_re_node_to_iport(const CDB_RE_NODE* re_node, DB_INPUT_PORT_TYPE* iport_type, int* bus) const;
    void map_re_node_to_oport(const CDB_RE_NODE* re_node, DB_OUTPUT_PORT_TYPE* oport_type, int* bus) const;
};
