// What the translators of the memory controller, the PHY and their interface block share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "db/vrl/common/vrl_translator.h"
#include "platform/netlist/cdb_atom_generic.h"

// A translator serves one family; a row of a table holds for one or for both.
enum class VRL_MEMORY_FAMILY { JW, YR, BOTH };

// The tables' words for that. Only the files that hold tables use this namespace.
namespace vrl_memory_rows {

inline constexpr VRL_MEMORY_FAMILY JW_ONLY = VRL_MEMORY_FAMILY::JW;
inline constexpr VRL_MEMORY_FAMILY YR_ONLY = VRL_MEMORY_FAMILY::YR;
inline constexpr VRL_MEMORY_FAMILY BOTH = VRL_MEMORY_FAMILY::BOTH;

template <typename ROW>
constexpr bool holds_for(const ROW& row, VRL_MEMORY_FAMILY family) {
    return row.families == BOTH || row.families == family;
}

}  // namespace vrl_memory_rows

// An accessor string is one of these and a parameter's name in upper case.
inline constexpr std::string_view VRL_ENUM_ACCESSOR_PREFIX = "CGA_ENUM_DATA_ENUM::";
inline constexpr std::string_view VRL_BITVEC_ACCESSOR_PREFIX = "CGA_BITVEC_DATA_ENUM::";

template <typename KEY>
using VRL_MEMORY_NAME_MAP = NUV_HASH<KEY, std::string>;

// A content that holds one new generic atom of the type, and empty mapping data.
std::unique_ptr<VRL_BCM_CONTENT> vrl_make_memory_content(std::string_view bcm_type);

// Both stop for a port that the primitive lacks.
int get_input_port_size(const CDB_ATOM_TYPE_INFO& primitive, DB_INPUT_PORT_TYPE port);
int get_output_port_size(const CDB_ATOM_TYPE_INFO& primitive, DB_OUTPUT_PORT_TYPE port);

// Records which bits of a physical atom's named ports carry the ports of a logical atom.
class VRL_MEMORY_PORT_MAPPER {
public:
    VRL_MEMORY_PORT_MAPPER(const CDB_ATOM_NODE* logical_atom, const CDB_ATOM_GENERIC* physical_atom,
                           VRL_MAPPING_DATA* io_mapping)
        : m_logical_id(logical_atom->get_id()), m_physical_id(physical_atom->get_id()), m_io_mapping(io_mapping) {}

    template <typename PORT>
    void map_bit(PORT port, int bit, const std::string& name, int physical_bit) const {
        m_io_mapping->set_logical_to_physical_mapping(VRL_PORT(m_logical_id, port, bit),
                                                      VRL_PORT(m_physical_id, generic_type(port), physical_bit, name));
    }

    // `width` bits from `first_bit` up, onto the whole of the named port.
    template <typename PORT>
    void map_slice(PORT port, int first_bit, int width, const std::string& name) const {
        for (int bit = 0; bit < width; ++bit) {
            map_bit(port, first_bit + bit, name, bit);
        }
    }

private:
    static DB_INPUT_PORT_TYPE generic_type(DB_INPUT_PORT_TYPE /*port*/) { return DB_GENERIC_IN; }
    static DB_OUTPUT_PORT_TYPE generic_type(DB_OUTPUT_PORT_TYPE /*port*/) { return DB_GENERIC_OUT; }

    int m_logical_id;
    int m_physical_id;
    VRL_MAPPING_DATA* m_io_mapping;
};

// Lists the physical port or ports of each logical one. A file that cannot be opened stops the translation, with its
// name and the reason.
template <typename NAMES>
void vrl_dump_port_names(const std::string& file_name, const NUV_HASH<DB_INPUT_PORT_TYPE, NAMES>& inputs,
                         const NUV_HASH<DB_OUTPUT_PORT_TYPE, NAMES>& outputs);
