/*
 * Holds the data that goes with a translated block: typed ports, the port mappings between the
 * logical and physical sides, and the atoms of each side. The mappings are kept in one map per
 * direction, written together and read through a shared lookup. The physical content owns its
 * atoms and its mapping data and frees both.
 */
#include "h/vrl_bcm_sys.h"

#include <algorithm>

namespace {

// The result points into the map, so a caller can change the stored port, and it dangles once
// replace() erases that entry. The found flag is written on every call and must not be null.
VRL_PORT* look_up(VRL_MAPPING_DATA::PORT_MAP& map, const VRL_PORT& port, int* found) {
    const auto entry = map.find(port);
    *found = entry != map.end();
    return *found ? &entry->second : nullptr;
}

// Erasing an old entry makes the new port the stored key, name included.
void replace(VRL_MAPPING_DATA::PORT_MAP& map, const VRL_PORT& key, const VRL_PORT& value) {
    if (!map.insert(key, value).second) {
        map.erase(key);
        map.insert(key, value);
    }
}

}  // namespace

// For generic ports the type is carried by the port's name, so both the meta type and the port
// type must be generic.
WYS_PORT_NAME VRL_PORT::get_generic_port_type() const {
    VRL_BCM_ASSERT(m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_IN || m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_OUT);
    VRL_BCM_ASSERT(m_port_type == DB_GENERIC_IN || m_port_type == DB_GENERIC_OUT);
    return WYS_PORT_NAME(m_name.get_text());
}

// The meta type selects the direction, while type and bus number pass through unchanged. Generic
// ports have no such form and end in the failure.
DB_PORT_ID VRL_PORT::get_db_port() const {
    switch (m_port_meta_type) {
        case VRL_PORT_TYPE_DB_INPUT_PORT: return {DB_PORT_INPUT, m_port_type, m_bus_num};
        case VRL_PORT_TYPE_DB_OUTPUT_PORT: return {DB_PORT_OUTPUT, m_port_type, m_bus_num};
        case VRL_PORT_TYPE_DB_BURIED_PORT: return {DB_PORT_BURIED, m_port_type, m_bus_num};
        default: VRL_BCM_FAIL("VRL port is not a DB port type");
    }
}

// The ports come by value, so an entry obtained from the getters can be passed in even though
// replace() may erase it.
void VRL_MAPPING_DATA::set_logical_to_physical_mapping(VRL_PORT logical, VRL_PORT physical) {
    VRL_BCM_ASSERT(logical.get_port_meta_type() == VRL_PORT_TYPE_DB_INPUT_PORT ||
                   logical.get_port_meta_type() == VRL_PORT_TYPE_DB_OUTPUT_PORT);
    replace(m_bcm_logical_to_physical_map, logical, physical);
    replace(m_bcm_physical_to_logical_map, physical, logical);
}

VRL_PORT* VRL_MAPPING_DATA::get_logical_to_physical_mapping(const VRL_PORT& logical, int* found) {
    return look_up(m_bcm_logical_to_physical_map, logical, found);
}

VRL_PORT* VRL_MAPPING_DATA::get_physical_to_logical_mapping(const VRL_PORT& physical, int* found) {
    return look_up(m_bcm_physical_to_logical_map, physical, found);
}

// Unlike the port mappings, nothing is erased before the insert.
void VRL_MAPPING_DATA::set_logical_to_schematic_mapping(const VRL_PORT& logical, const std::string& name) {
    m_logical_to_schematic_map.insert(logical, name);
}

// A prefix "top" and a name "u1" are stored as "top/u1". The slash is added even when the prefix
// is empty.
void VRL_MAPPING_DATA::set_logical_to_schematic_mapping(const VRL_PORT& logical, const std::string& prefix,
                                                        const std::string& name) {
    set_logical_to_schematic_mapping(logical, prefix + "/" + name);
}

// The port must have been given a name before. The reference is to the string inside the map.
const std::string& VRL_MAPPING_DATA::get_logical_to_schematic_mapping(const VRL_PORT& logical) const {
    const auto iter = m_logical_to_schematic_map.find(logical);
    VRL_BCM_ASSERT(iter != m_logical_to_schematic_map.end());
    return iter->second;
}

// Sorting a copy makes the result independent of the order of the atoms, which itself stays
// unchanged: atoms 9 and 4 give {4, 9}.
std::vector<unsigned> VRL_ATOM_CONTENT::get_sorted_ids() const {
    std::vector<unsigned> ids(m_atoms.size());
    std::ranges::transform(m_atoms, ids.begin(), &CDB_ATOM_NODE::get_id);
    std::ranges::sort(ids);
    return ids;
}

// Destructors are noexcept by default, and an exception leaving one would end the program; this
// declaration lets it pass.
VRL_BCM_CONTENT::~VRL_BCM_CONTENT() noexcept(false) {
    set_mapping_data(nullptr);
    for (; !m_bcms.empty(); m_bcms.pop_back()) {
        const std::unique_ptr<CDB_ATOM_NODE> bcm_node(m_bcms.back());
        VRL_BCM_ASSERT(bcm_node);
    }
}

// Takes ownership and frees the previous data, so pointers returned earlier become invalid.
// Passing null just clears it.
VRL_MAPPING_DATA* VRL_BCM_CONTENT::set_mapping_data(std::unique_ptr<VRL_MAPPING_DATA> mapping_data) {
    delete std::exchange(m_mapping_data, mapping_data.release());
    return m_mapping_data;
}

// Fails for no atom as well as for several. The atom remains owned by this content.
CDB_ATOM_NODE* VRL_BCM_CONTENT::get_bcm_atom() const {
    VRL_BCM_CHECK(m_bcms.size() == 1, "Configuration does not have a single BCM atom");
    return m_bcms.front();
}
