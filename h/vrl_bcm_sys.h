// The data model of one translated block: its ports and their mapping, the logical atoms that went in, and the
// physical atoms that came out. Members are declared in their stored order.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "h/db_port_id_sys.h"
#include "h/nuv_hash_sys.h"
#include "platform/catalog/wys_definition.h"
#include "platform/netlist/cdb_atom_node.h"
#include "platform/runtime/bcm_symbol.h"

enum e_VRL_PORT_META_TYPE : int32_t {
    VRL_PORT_TYPE_INVALID = -1,
    VRL_PORT_TYPE_DB_INPUT_PORT = 0,
    VRL_PORT_TYPE_DB_OUTPUT_PORT = 1,
    VRL_PORT_TYPE_DB_GENERIC_IN = 2,
    VRL_PORT_TYPE_DB_GENERIC_OUT = 3,
    VRL_PORT_TYPE_B2B_FLATTENED = 4,
    VRL_PORT_TYPE_DB_BURIED_PORT = 5,
    VRL_PORT_TYPE_RE_PORT = 6,
};

// One bit of one port of an atom. The name of a generic port counts neither for equality nor for the hash.
class VRL_PORT : public PDB_OBJECT<VRL_PORT> {
public:
    VRL_PORT() = default;
    VRL_PORT(int atom_id, int bus_num) : VRL_PORT(VRL_PORT_TYPE_B2B_FLATTENED, atom_id, -1, bus_num) {}
    VRL_PORT(int atom_id, DB_INPUT_PORT_TYPE type, int bus_num)
        : VRL_PORT(VRL_PORT_TYPE_DB_INPUT_PORT, atom_id, type, bus_num) {}
    VRL_PORT(int atom_id, DB_OUTPUT_PORT_TYPE type, int bus_num)
        : VRL_PORT(VRL_PORT_TYPE_DB_OUTPUT_PORT, atom_id, type, bus_num) {}
    VRL_PORT(int atom_id, DB_BURIED_PORT_TYPE type, int bus_num)
        : VRL_PORT(VRL_PORT_TYPE_DB_BURIED_PORT, atom_id, type, bus_num) {}
    VRL_PORT(int atom_id, DEV_ELEMENT_ENUM element, int bus_num)
        : VRL_PORT(VRL_PORT_TYPE_RE_PORT, atom_id, element, bus_num) {}
    VRL_PORT(int atom_id, DB_INPUT_PORT_TYPE type, int bus_num, std::string_view name)
        : VRL_PORT(VRL_PORT_TYPE_DB_GENERIC_IN, atom_id, type, bus_num) {
        m_name = BCM_SYMBOL(name);
    }
    VRL_PORT(int atom_id, DB_OUTPUT_PORT_TYPE type, int bus_num, std::string_view name)
        : VRL_PORT(VRL_PORT_TYPE_DB_GENERIC_OUT, atom_id, type, bus_num) {
        m_name = BCM_SYMBOL(name);
    }
    // The logical port that a terminal is.
    template <typename PORT>
    explicit VRL_PORT(const CDB_TERM<PORT>& term)
        : VRL_PORT(term.get_my_node()->get_id(), term.get_any_usage_as(), term.get_literal_index()) {}

    int get_atom_id() const { return m_atom_id; }
    void set_atom_id(int atom_id) { m_atom_id = atom_id; }
    e_VRL_PORT_META_TYPE get_port_meta_type() const { return m_port_meta_type; }
    int get_bus_num() const { return m_bus_num; }
    bool is_valid() const { return m_port_meta_type != VRL_PORT_TYPE_INVALID; }
    // As they are stored, whatever the meta type.
    int get_raw_port_type() const { return m_port_type; }
    std::string get_name() const { return std::string(m_name.get_text()); }

    DB_INPUT_PORT_TYPE get_db_input_port_type() const {
        VRL_BCM_ASSERT(m_port_meta_type == VRL_PORT_TYPE_DB_INPUT_PORT ||
                       m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_IN);
        return DB_INPUT_PORT_TYPE{m_port_type};
    }

    DB_OUTPUT_PORT_TYPE get_db_output_port_type() const {
        VRL_BCM_ASSERT(m_port_meta_type == VRL_PORT_TYPE_DB_OUTPUT_PORT ||
                       m_port_meta_type == VRL_PORT_TYPE_DB_GENERIC_OUT);
        return DB_OUTPUT_PORT_TYPE{m_port_type};
    }

    DB_BURIED_PORT_TYPE get_db_buried_port_type() const {
        VRL_BCM_ASSERT(m_port_meta_type == VRL_PORT_TYPE_DB_BURIED_PORT);
        return DB_BURIED_PORT_TYPE{m_port_type};
    }

    DEV_ELEMENT_ENUM get_re_port_type() const {
        VRL_BCM_ASSERT(m_port_meta_type == VRL_PORT_TYPE_RE_PORT);
        return DEV_ELEMENT_ENUM{m_port_type};
    }

    WYS_PORT_NAME get_generic_port_type() const;
    DB_PORT_ID get_db_port() const;

    unsigned get_hash() const {
        return (static_cast<uint32_t>(m_atom_id) << 6 ^ static_cast<uint32_t>(m_port_type)) << 4 ^
               static_cast<uint32_t>(m_bus_num);
    }

    bool operator==(const VRL_PORT& other) const {
        return m_bus_num == other.m_bus_num && m_atom_id == other.m_atom_id && m_port_type == other.m_port_type &&
               m_port_meta_type == other.m_port_meta_type;
    }

    PDB_PERSISTENT_MEMBERS(VRL_PORT);

private:
    VRL_PORT(e_VRL_PORT_META_TYPE meta_type, int atom_id, int port_type, int bus_num)
        : m_atom_id(atom_id), m_port_meta_type(meta_type), m_port_type(port_type), m_bus_num(bus_num) {}

    int m_atom_id = -1;
    e_VRL_PORT_META_TYPE m_port_meta_type = VRL_PORT_TYPE_INVALID;
    int m_port_type = -1;
    int m_bus_num = -1;
    BCM_SYMBOL m_name;  // interned: a chip holds millions of ports, and hardly any has a name
};

struct VRL_PORT_COMPARE {
    static unsigned hash(const VRL_PORT& port) { return port.get_hash(); }
    static bool equal(const VRL_PORT& a, const VRL_PORT& b) { return a == b; }
};

class VRL_MAPPING_DATA : public PDB_OBJECT<VRL_MAPPING_DATA> {
public:
    using PORT_MAP = NUV_HASH<VRL_PORT, VRL_PORT, VRL_PORT_COMPARE>;
    using SCHEMATIC_MAP = NUV_HASH<VRL_PORT, std::string, VRL_PORT_COMPARE>;

    // Replaces the entry of each port in its own direction. An earlier partner keeps its entry in the other.
    // The ports are copies, since a caller's may live in the very entries that are replaced.
    void set_logical_to_physical_mapping(VRL_PORT logical, VRL_PORT physical);
    // The stored port, or null; *found becomes 1 or 0.
    VRL_PORT* get_logical_to_physical_mapping(const VRL_PORT& logical, int* found);
    VRL_PORT* get_physical_to_logical_mapping(const VRL_PORT& physical, int* found);

    // The first name given to a port stays.
    void set_logical_to_schematic_mapping(const VRL_PORT& logical, const std::string& name);
    void set_logical_to_schematic_mapping(const VRL_PORT& logical, const std::string& prefix, const std::string& name);
    // The port must have a name.
    const std::string& get_logical_to_schematic_mapping(const VRL_PORT& logical) const;

    const PORT_MAP* get_ptr_to_logical_to_physical_map() const { return &m_bcm_logical_to_physical_map; }
    const PORT_MAP* get_ptr_to_physical_to_logical_map() const { return &m_bcm_physical_to_logical_map; }
    const SCHEMATIC_MAP* get_ptr_to_logical_to_schematic_map() const { return &m_logical_to_schematic_map; }

    PDB_PERSISTENT_MEMBERS(VRL_MAPPING_DATA);

private:
    PORT_MAP m_bcm_logical_to_physical_map;
    PORT_MAP m_bcm_physical_to_logical_map;
    SCHEMATIC_MAP m_logical_to_schematic_map;
};

// The logical atoms of one block. They belong to the atom netlist.
class VRL_ATOM_CONTENT : public PDB_OBJECT<VRL_ATOM_CONTENT> {
public:
    std::vector<unsigned> get_sorted_ids() const;

    std::list<CDB_ATOM_NODE*> m_atoms;

    PDB_PERSISTENT_MEMBERS(VRL_ATOM_CONTENT);
};

class VRL_ATOM_CGA_ENUM_PAIR : public PDB_OBJECT<VRL_ATOM_CGA_ENUM_PAIR> {
public:
    VRL_ATOM_CGA_ENUM_PAIR() = default;
    VRL_ATOM_CGA_ENUM_PAIR(unsigned atom_id, unsigned cga_enum) : m_atom_id(atom_id), m_cga_enum(cga_enum) {}

    unsigned m_atom_id = 0;
    unsigned m_cga_enum = 0;

    PDB_PERSISTENT_MEMBERS(VRL_ATOM_CGA_ENUM_PAIR);
};

class VRL_ATOM_CGA_STATUS : public PDB_OBJECT<VRL_ATOM_CGA_STATUS> {
public:
    bool m_was_set_by_vrl = false;

    PDB_PERSISTENT_MEMBERS(VRL_ATOM_CGA_STATUS);
};

struct ATOM_CGA_ENUM_COMPARE {
    static unsigned hash(const VRL_ATOM_CGA_ENUM_PAIR& pair) { return pair.m_atom_id ^ pair.m_cga_enum; }
    static bool equal(const VRL_ATOM_CGA_ENUM_PAIR& a, const VRL_ATOM_CGA_ENUM_PAIR& b) {
        return a.m_atom_id == b.m_atom_id && a.m_cga_enum == b.m_cga_enum;
    }
};

// Which enumerated attribute of which physical atom the translation set.
using VRL_SET_BY_VRL_TABLE = NUV_HASH<VRL_ATOM_CGA_ENUM_PAIR, VRL_ATOM_CGA_STATUS, ATOM_CGA_ENUM_COMPARE>;

// What one block was translated into. It owns its physical atoms and its mapping data.
class VRL_BCM_CONTENT : public PDB_OBJECT<VRL_BCM_CONTENT> {
public:
    VRL_BCM_CONTENT() = default;
    VRL_BCM_CONTENT(const VRL_BCM_CONTENT&) = delete;
    VRL_BCM_CONTENT& operator=(const VRL_BCM_CONTENT&) = delete;
    ~VRL_BCM_CONTENT() noexcept(false);

    // Each takes its argument over and gives it back as a plain pointer.
    template <typename ATOM>
    ATOM* add_bcm_atom(std::unique_ptr<ATOM> atom) {
        m_bcms.push_back(atom.get());
        return atom.release();
    }
    VRL_MAPPING_DATA* set_mapping_data(std::unique_ptr<VRL_MAPPING_DATA> mapping_data);

    // There must be exactly one.
    CDB_ATOM_NODE* get_bcm_atom() const;

    std::list<CDB_ATOM_NODE*> m_bcms;
    VRL_MAPPING_DATA* m_mapping_data = nullptr;  // null where the translator records none
    VRL_SET_BY_VRL_TABLE m_attribute_was_set_by_vrl;

    PDB_PERSISTENT_MEMBERS(VRL_BCM_CONTENT);
};
