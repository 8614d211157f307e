// The die: a forest of placement blocks, each known by its global id. A design does not spell the die out; each of
// its blocks stamps the sites that it needs onto an empty one.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/catalog/db_enums.h"
#include "platform/device/dygr_route_info.h"
#include "platform/netlist/cdb_atom_node.h"

class DBCM_INTENT;

enum DEV_LOCATION_ENUM {
    DEV_LOCATION_INDEX = 1,
    DEV_LOCATION_X = 13,
    DEV_LOCATION_Y = 14,
    DEV_LOCATION_SUB_LOCATION = 15,
};

struct DEV_LOCATION {
    static constexpr int NONE = -1;

    int operator[](DEV_LOCATION_ENUM axis) const;
    bool location_exists(DEV_LOCATION_ENUM axis) const { return (*this)[axis] != NONE; }

    int x = NONE;
    int y = NONE;
    int sub_location = NONE;
    int index = NONE;  // routing elements only
};

enum DEV_NAME_FORM { DEV_NAME_ICD = 1, DEV_NAME_IO_SUB_BLOCK = 12 };

struct DYGR_PLACE_BLOCK {
    DEV_ELEMENT_ENUM get_element_enum() const { return element; }

    DEV_ELEMENT_ENUM element{};
    int place_block_id = -1;  // tells apart blocks of one element that play different roles
    DEV_LOCATION location;
    std::string icd_name;
    std::string io_sub_block_name;
    const DBCM_INTENT* intent = nullptr;  // what the block-configuration instance at this site wants to be told
};

// Each answer is DEV_ILLEGAL_GLOBAL_ID where there is no such block.
class DYGR_PLACE_BLOCK_HIERARCHY_INFO {
public:
    int get_parent(int gid) const { return get_links(gid).parent; }
    int get_first_child(int gid) const { return get_links(gid).first_child; }
    int get_next_sibling(int gid) const { return get_links(gid).next_sibling; }
    // A block without a parent is its own.
    int get_top_level_parent(int gid) const;

private:
    friend class DYGR_PLACE_INFO;

    struct LINKS {
        int parent = DEV_ILLEGAL_GLOBAL_ID;
        int first_child = DEV_ILLEGAL_GLOBAL_ID;
        int last_child = DEV_ILLEGAL_GLOBAL_ID;
        int next_sibling = DEV_ILLEGAL_GLOBAL_ID;
    };

    bool contains(int gid) const { return static_cast<size_t>(gid) < m_links.size(); }
    LINKS get_links(int gid) const { return contains(gid) ? m_links[gid] : LINKS(); }
    void add(int parent);

    std::vector<LINKS> m_links;
};

enum DYGR_PLACE_DATA { DYGR_PLACE_DATA_BLOCKS = 1, DYGR_PLACE_DATA_HIERARCHY = 2, DYGR_PLACE_DATA_NAMES = 4 };

class DYGR_PLACE_INFO {
public:
    // Every die has this many columns and rows, and this many sites at one of their crossings.
    static constexpr int GRID_SIZE = 256;

    // Gives the global id. A top-level block that has coordinates needs ones that no other has.
    int add_block(DYGR_PLACE_BLOCK block, int parent = DEV_ILLEGAL_GLOBAL_ID);
    // Data can be dropped once placement is over, to save memory; the die is then not ready for translation.
    void unload(DYGR_PLACE_DATA data) { m_unloaded_data |= data; }

    bool is_ready(DYGR_PLACE_DATA data) const { return (m_unloaded_data & data) == 0; }
    int get_nx() const { return GRID_SIZE; }
    const DYGR_PLACE_BLOCK_HIERARCHY_INFO* get_hierarchy_info() const { return &m_hierarchy; }
    // Null for an unknown id.
    const DYGR_PLACE_BLOCK* get_place_block(int gid) const;

    // The blocks of one element, in the order of their adding.
    int get_num_element(DEV_ELEMENT_ENUM element) const;
    int get_global_id(DEV_ELEMENT_ENUM element, int index) const;
    int find_top_level_block(int x, int y, int sub_location) const;

private:
    std::vector<DYGR_PLACE_BLOCK> m_blocks;
    DYGR_PLACE_BLOCK_HIERARCHY_INFO m_hierarchy;
    std::map<DEV_ELEMENT_ENUM, std::vector<int>> m_blocks_by_element;
    std::map<std::array<int, 3>, int> m_top_level_blocks;
    unsigned m_unloaded_data = 0;
};

// Data of the die that is not there until somebody loads it.
enum DEV_DIE_INFO_TYPE : int { DEV_DIE_INFO_TYPE_ROUTE = 2 };

// The placement and routing view of the die.
class DYGR_DIE_INFO {
public:
    DYGR_PLACE_INFO* get_place_info() { return &m_place_info; }
    const DYGR_PLACE_INFO* get_place_info() const { return &m_place_info; }

    // Stamps a routing element onto the die, and gives its global id.
    int add_routing_element(DEV_ELEMENT_ENUM element, std::optional<DYGR_BLC_IDENTIFIERS> identifiers);

    bool is_data_loaded(DEV_DIE_INFO_TYPE type) const { return type == DEV_DIE_INFO_TYPE_ROUTE && m_is_route_loaded; }
    // Loading twice does no harm. Fails for a type of data that the die does not have.
    bool load_data(DEV_DIE_INFO_TYPE type);
    // Null until it is loaded.
    const DYGR_ROUTE_INFO* get_route_info() const { return m_is_route_loaded ? &m_route_info : nullptr; }

private:
    DYGR_PLACE_INFO m_place_info;
    DYGR_ROUTE_INFO m_route_info;
    bool m_is_route_loaded = false;
};

using DEV_ELEMENT_DESC = DYGR_PLACE_BLOCK;

class DEV_DIE_INFO {
public:
    DYGR_DIE_INFO* get_dygr_die_info() { return &m_dygr_die_info; }
    const DYGR_DIE_INFO* get_dygr_die_info() const { return &m_dygr_die_info; }

    bool is_data_loaded(DEV_DIE_INFO_TYPE type) const { return m_dygr_die_info.is_data_loaded(type); }
    bool load_data(DEV_DIE_INFO_TYPE type) { return m_dygr_die_info.load_data(type); }

    // For an unknown id: null, a location without axes, an empty name.
    const DEV_ELEMENT_DESC* get_element_desc(int gid) const;
    DEV_LOCATION get_location(int gid) const;
    std::string get_location_name(int gid, DEV_NAME_FORM form) const;

private:
    DYGR_DIE_INFO m_dygr_die_info;
};
