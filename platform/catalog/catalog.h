// The closed catalogue: a name, value, port or parameter exists only if a section of it declares it. Each kind of
// block has a section under blocks/. None reads a translator's tables: being a second opinion is what makes a
// misspelt name fail.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/catalog/b2b_block.h"
#include "platform/catalog/catalog_names.h"
#include "platform/catalog/cdb_atom_type.h"
#include "platform/catalog/wys_definition.h"

class CATALOG {
public:
    // Built on first use from every section; constant from then on.
    static const CATALOG& get();

    // Holds only what every kind of block shares.
    CATALOG();
    CATALOG(const CATALOG&) = delete;
    CATALOG& operator=(const CATALOG&) = delete;

    // A section adds to a shared primitive by declaring it again.
    CDB_ATOM_TYPE_INFO& add_atom_type(CDB_ATOM_TYPE type, std::string_view name, CDB_ATOM_BASIC_TYPE basic_type);
    WYS_GENERIC_DEFINITION& add_definition(std::string_view type_name);

    const CDB_ATOM_TYPE_INFO* find_atom_type(CDB_ATOM_TYPE type) const;
    // In the order of their numbers.
    std::vector<const CDB_ATOM_TYPE_INFO*> get_atom_types() const;
    const CGA_ATTRIBUTE* find_attribute(CGA_KEY key) const;
    const CGA_ATTRIBUTE* find_attribute(CGA_KIND kind, std::string_view full_name) const;
    const DYN_ENUM_TYPE* find_enum_type(std::string_view name) const;
    const WYS_GENERIC_DEFINITIONS& get_definitions() const { return m_definitions; }

    // Changes with the numbering of the run-time enumerations, which stored files depend on.
    uint32_t get_fingerprint() const { return m_fingerprint; }

    CATALOG_NAMES<DEV_FAMILY_ENUM> families{"family"};
    CATALOG_NAMES<CDB_ATOM_TYPE> atom_types{"atom type"};
    CATALOG_NAMES<DB_INPUT_PORT_TYPE> input_ports{"input port"};
    CATALOG_NAMES<DB_OUTPUT_PORT_TYPE> output_ports{"output port"};
    // The registers inside primitives. Each has the same bits wherever it is.
    CATALOG_NAMES<DB_BURIED_PORT_TYPE> buried_ports{"buried port"};
    std::map<DB_BURIED_PORT_TYPE, int> buried_port_widths;
    CATALOG_NAMES<DEV_ELEMENT_ENUM> elements{"element"};
    CATALOG_NAMES<CDB_RE_TYPE> routing_elements{"routing element"};
    B2B_BLOCK_MANAGER blocks;

private:
    friend class CDB_ATOM_TYPE_INFO;
    friend class WYS_GENERIC_DEFINITION;

    // Each gives what an earlier declaration of the same name gave.
    CGA_ATTRIBUTE& add_attribute(CGA_KEY key, const std::string& full_name);
    DYN_ENUM add_enum_value(DYN_ENUM_TYPE& type, std::string_view name);
    DYN_ENUM add_accessor(CGA_KIND kind, std::string_view param_name);

    DYN_ENUM_TYPE& get_or_add_enum_type(std::string_view name);
    DYN_ENUM add_element(DYN_ENUM_TYPE& type, std::string_view name, int value);

    std::string_view m_section;  // the one that is declaring, while the catalogue is built
    std::unordered_map<CDB_ATOM_TYPE, CDB_ATOM_TYPE_INFO> m_atom_types;
    std::unordered_map<uint64_t, CGA_ATTRIBUTE> m_attributes;
    std::map<CGA_KIND, CATALOG_NAME_TABLE> m_attribute_names;
    GEN_NAME_MAP<DYN_ENUM_TYPE> m_enum_types;
    WYS_GENERIC_DEFINITIONS m_definitions;
    int m_next_accessor_value = CGA_MAX_ENUM_DATA_ENUM;
    uint32_t m_fingerprint = GEN_FNV_OFFSET;
};

// A static object of this class enters a section. Sections are declared in the order of their names, so that the
// numbering does not depend on the linker.
class CATALOG_SECTION {
public:
    CATALOG_SECTION(std::string_view name, void (*declare)(CATALOG&));
};
