// How the model is stored: each class's fields in their fixed order, its schema hash, and its registration.
//
// A hash starts from the class's seed. A field of enumeration or class type folds in its type, a plain one its size;
// leading plain fields are part of the seed. Whoever changes a class's fields changes its hash.
#include "h/vrl_bcm_netlist_sys.h"
#include "platform/storage/pdb_transfer.h"

namespace {

// Moves the model's objects to and from a database segment and registers their classes with it.
// Each serialize method serves both directions through one PDB_OBJECT_TRANSFER, and is_reading()
// marks the steps that only loading needs. VRL_BCM_NETLIST is the top of the structure: it hands
// on the contents of its blocks, which carry atoms, port mappings and attribute records, and once
// its own index is read it has the whole checked. A hash lists the fields in the order in which
// serialize transfers them, so the two must be changed together.
constexpr const char* MODULE = "VRL_BCM";
const MEM_INITIALIZER MEMORY_COMPONENT(MODULE);

// Folds one field after another into a 32-bit value. Each step returns a new object, so a class's
// hash is a single chain, and the order of the steps counts.
class SCHEMA_HASH {
public:
    constexpr explicit SCHEMA_HASH(uint32_t seed) : m_hash(seed) {}

    constexpr SCHEMA_HASH type(std::string_view name) const { return SCHEMA_HASH(pdb_type_id_hash(m_hash, name)); }
    // Only the size enters the hash. Renaming a plain field, or exchanging two of equal size,
    // therefore leaves it unchanged, and such a change needs a new seed.
    constexpr SCHEMA_HASH plain(uint32_t size) const { return SCHEMA_HASH((m_hash ^ size) * GEN_FNV_PRIME); }
    // The extra step with 0 tells a pointer from a member held by value; no real field can give
    // it, as sizeof is never 0.
    constexpr SCHEMA_HASH pointer_to(std::string_view name) const { return type(name).plain(0); }
    constexpr operator uint32_t() const { return m_hash; }

private:
    uint32_t m_hash;
};

// These names are hash input, not types that the compiler checks, so even a change of spacing
// changes the hash of each class that uses them.
constexpr std::string_view ATOM_LIST = "std::list<CDB_ATOM_NODE*>";
constexpr std::string_view PORT_TABLE = "NUV_HASH<VRL_PORT, VRL_PORT, VRL_PORT_COMPARE>";

}  // namespace

#define REGISTER_CLASS(T, segment_info) \
    const PDB_BASE_CLASS_THUNK<T> T::s_base_thunk = pdb_register_class<T>(MODULE, #T, segment_info)

REGISTER_CLASS(DB_PORT_ID, PDB_ANY_SEGMENT);
REGISTER_CLASS(VRL_PORT, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_ATOM_CGA_ENUM_PAIR, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_ATOM_CGA_STATUS, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_MAPPING_DATA, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_ATOM_CONTENT, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_BCM_CONTENT, PDB_CHIP_DB_SEGMENT);
REGISTER_CLASS(VRL_BCM_NETLIST, PDB_CHIP_DB_SEGMENT);

uint32_t DB_PORT_ID::pdb_class_body_hash() {
    return SCHEMA_HASH(0xc0b1a401).type("DB_PORT_DIRECTION").plain(sizeof m_port_enum).plain(sizeof m_index);
}

void DB_PORT_ID::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    transfer.field("m_port_type", m_port_type);
    transfer.field("m_port_enum", m_port_enum);
    transfer.field("m_index", m_index);
}

uint32_t VRL_PORT::pdb_class_body_hash() {
    // m_atom_id is the leading plain field and has no step here; changing its type calls for a new
    // seed.
    return SCHEMA_HASH(0x8d3277b7)
        .type("e_VRL_PORT_META_TYPE")
        .plain(sizeof m_port_type)
        .plain(sizeof m_bus_num)
        .type("std::string");
}

void VRL_PORT::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    transfer.field("m_atom_id", m_atom_id);
    transfer.field("m_port_meta_type", m_port_meta_type);
    transfer.field("m_port_type", m_port_type);
    transfer.field("m_bus_num", m_bus_num);
    // The name is stored as text, not as the symbol that m_name holds. When reading, the transfer
    // overwrites this copy and the symbol is made anew from it.
    std::string name = get_name();
    transfer.field("m_name", name);
    if (segment.is_reading()) {
        m_name = BCM_SYMBOL(name);
    }
}

uint32_t VRL_ATOM_CGA_ENUM_PAIR::pdb_class_body_hash() {
    // Both fields are plain and leading, so the seed is the entire hash.
    return 0xd4a67571;
}

void VRL_ATOM_CGA_ENUM_PAIR::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    transfer.field("m_atom_id", m_atom_id);
    transfer.field("m_cga_enum", m_cga_enum);
}

uint32_t VRL_ATOM_CGA_STATUS::pdb_class_body_hash() {
    return 0x83bb2b22;
}

void VRL_ATOM_CGA_STATUS::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    transfer.field("m_was_set_by_vrl", m_was_set_by_vrl);
}

uint32_t VRL_MAPPING_DATA::pdb_class_body_hash() {
    return SCHEMA_HASH(0x7b09e67f)
        .type(PORT_TABLE)
        .type(PORT_TABLE)
        .type("NUV_HASH<VRL_PORT, std::string, VRL_PORT_COMPARE>");
}

void VRL_MAPPING_DATA::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    transfer.field("m_bcm_logical_to_physical_map", m_bcm_logical_to_physical_map);
    transfer.field("m_bcm_physical_to_logical_map", m_bcm_physical_to_logical_map);
    transfer.field("m_logical_to_schematic_map", m_logical_to_schematic_map);
}

uint32_t VRL_ATOM_CONTENT::pdb_class_body_hash() {
    return SCHEMA_HASH(0x6f082b51).type(ATOM_LIST);
}

void VRL_ATOM_CONTENT::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    // These atoms are stored as references only, unlike those of m_bcms, although both lists have
    // the same type name in their hashes.
    transfer.sequence("m_atoms", m_atoms, [&](CDB_ATOM_NODE*& atom) { segment.transfer_atom_reference(atom); });
}

uint32_t VRL_BCM_CONTENT::pdb_class_body_hash() {
    return SCHEMA_HASH(0xf4be5004)
        .type(ATOM_LIST)
        .pointer_to("VRL_MAPPING_DATA")
        .type("NUV_HASH<VRL_ATOM_CGA_ENUM_PAIR, VRL_ATOM_CGA_STATUS, ATOM_CGA_ENUM_COMPARE>");
}

void VRL_BCM_CONTENT::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    // Physical atoms are in no netlist that would store them, so they go by value.
    transfer.sequence("m_bcms", m_bcms, [&](CDB_ATOM_NODE*& atom) { segment.transfer_owned_atom(atom); });
    transfer.field("m_mapping_data", m_mapping_data);
    transfer.field("m_attribute_was_set_by_vrl", m_attribute_was_set_by_vrl);
}

uint32_t VRL_BCM_NETLIST::pdb_class_body_hash() {
    return SCHEMA_HASH(0xac18012b)
        .type("std::vector<VRL_BCM_CONTENT*>")
        .type("std::vector<VRL_ATOM_CONTENT*>")
        .type("NUV_HASH<int, int, NUV_OPS<int>>");
}

void VRL_BCM_NETLIST::serialize(PDB_SEGMENT& segment) {
    PDB_OBJECT_TRANSFER transfer(segment, this);
    // Takes the pointer by reference so that reading can set it; one generic lambda serves both
    // vectors.
    const auto transfer_content = [&](auto*& content) { pdb_transfer(segment, content); };
    transfer.sequence("m_bcm_info", m_bcm_info, transfer_content);
    transfer.sequence("m_atom_info", m_atom_info, transfer_content);
    transfer.field("m_atom_id_to_index", m_atom_id_to_index);
    // This must come last, because the check looks up each atom in the index read just above.
    if (segment.is_reading()) {
        check_and_finish_loading();
    }
}
