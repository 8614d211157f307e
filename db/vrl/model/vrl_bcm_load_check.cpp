// What a netlist must be before it is stored, and once read before anything uses it: whole, indexed, and made only of
// values that a translation could have written for this catalogue. Reading checks each value on its own as far as it
// can; what needs the rest of the block, such as whose port a port is, waits for the whole netlist and is checked here,
// where saving checks it too.
#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "h/vrl_bcm_netlist_sys.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/storage/pdb_segment.h"

namespace {

template <typename T>
[[noreturn]] void reject(const char* field, std::string_view reason) {
    PDB_SEGMENT::reject({T::pdb_class_info(), field}, reason);
}

// The atoms of one kind in one block, found by id.
class ATOMS_BY_ID {
public:
    explicit ATOMS_BY_ID(const std::list<CDB_ATOM_NODE*>& atoms)
        : ATOMS_BY_ID(std::vector<const CDB_ATOM_NODE*>(atoms.begin(), atoms.end())) {}
    explicit ATOMS_BY_ID(std::vector<const CDB_ATOM_NODE*> atoms) : m_atoms(std::move(atoms)) {
        std::ranges::sort(m_atoms, {}, &CDB_ATOM_NODE::get_id);
    }

    // Null where none has the id.
    const CDB_ATOM_NODE* find(int64_t id) const {
        const auto at = std::ranges::lower_bound(m_atoms, id, {},
                                                 [](const CDB_ATOM_NODE* atom) { return int64_t{atom->get_id()}; });
        return at != m_atoms.end() && (*at)->get_id() == id ? *at : nullptr;
    }

private:
    std::vector<const CDB_ATOM_NODE*> m_atoms;
};

// A DQS group's port passes also map half-rate cells that they find through the connections, inside the group or not,
// and map each as a DDIO output, whatever its type: the two that feed an atom's data_high and data_low when the first
// is a DDIO output, as an output register's DDIO cell has them at half rate, and a DDIO output that drives an atom's
// dqs_enable_in, as the postamble's DQS-enable control may have. No pass looks further. The block's atoms are the open
// design's, so each cell is an atom of the design.
std::vector<const CDB_ATOM_NODE*> find_half_rate_cells(const std::list<CDB_ATOM_NODE*>& atoms) {
    const auto find_driver = [](const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) -> const CDB_ATOM_NODE* {
        const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
        return cdb_is_driven(iterm) ? iterm->get_source()->get_my_node() : nullptr;
    };
    const auto is_ddio_out = [](const CDB_ATOM_NODE* atom) { return atom && atom->get_type() == CDB_ATOM_DDIO_OUT; };
    std::vector<const CDB_ATOM_NODE*> cells;
    for (const CDB_ATOM_NODE* atom : atoms) {
        if (const CDB_ATOM_NODE* high = find_driver(atom, DB_IPORT_DATA_HIGH); is_ddio_out(high)) {
            cells.push_back(high);
            if (const CDB_ATOM_NODE* low = find_driver(atom, DB_IPORT_DATA_LOW)) {
                cells.push_back(low);
            }
        }
        if (const CDB_ATOM_NODE* enable = find_driver(atom, DB_IPORT_DQS_ENABLE_IN); is_ddio_out(enable)) {
            cells.push_back(enable);
        }
    }
    return cells;
}

bool is_db_port(e_VRL_PORT_META_TYPE kind) {
    return kind == VRL_PORT_TYPE_DB_INPUT_PORT || kind == VRL_PORT_TYPE_DB_OUTPUT_PORT;
}

bool is_input(e_VRL_PORT_META_TYPE kind) {
    return kind == VRL_PORT_TYPE_DB_INPUT_PORT || kind == VRL_PORT_TYPE_DB_GENERIC_IN;
}

const char* get_direction(const VRL_PORT& port) {
    return is_input(port.get_port_meta_type()) ? "input" : "output";
}

// A port whose bits the catalogue does not count may have any bit that is not negative.
void check_bit(const VRL_PORT& port, int width) {
    if (port.get_bus_num() < 0 || port.get_bus_num() >= width) {
        reject<VRL_PORT>("m_bus_num", fmt::format("port {} of atom {} has no bit {}", port.get_raw_port_type(),
                                                  port.get_atom_id(), port.get_bus_num()));
    }
}

void check_no_name(const VRL_PORT& port) {
    if (!port.get_name().empty()) {
        reject<VRL_PORT>("m_name", fmt::format("a port of kind {} has a name", +port.get_port_meta_type()));
    }
}

// The bits of an input or output port that the primitive declares, 0 for one that it lacks.
int get_declared_width(const VRL_PORT& port, const CDB_ATOM_TYPE_INFO& type) {
    return is_input(port.get_port_meta_type()) ? type.get_width(DB_INPUT_PORT_TYPE{port.get_raw_port_type()})
                                               : type.get_width(DB_OUTPUT_PORT_TYPE{port.get_raw_port_type()});
}

// An input or output port of an atom, by type, as its primitive declares it.
void check_declared_port(const VRL_PORT& port, const CDB_ATOM_TYPE_INFO& type) {
    const int width = get_declared_width(port, type);
    if (width == 0) {
        reject<VRL_PORT>("m_port_type", fmt::format("atom {}, a {}, has no {} port {}", port.get_atom_id(),
                                                    type.get_name(), get_direction(port), port.get_raw_port_type()));
    }
    check_bit(port, width);
    check_no_name(port);
}

// A register inside a logical atom has the width that the catalogue gives it. A port of the block itself, which a
// logical atom reaches through the routing, has no width there, so any bit will do. 0 for a type without a name.
int get_width_of_type(const VRL_PORT& port) {
    const CATALOG& catalog = CATALOG::get();
    const int type = port.get_raw_port_type();
    const auto any_bit_if = [](std::string_view name) { return name.empty() ? 0 : INT_MAX; };
    switch (port.get_port_meta_type()) {
        case VRL_PORT_TYPE_DB_INPUT_PORT: return any_bit_if(catalog.input_ports.get_name(DB_INPUT_PORT_TYPE{type}));
        case VRL_PORT_TYPE_DB_OUTPUT_PORT: return any_bit_if(catalog.output_ports.get_name(DB_OUTPUT_PORT_TYPE{type}));
        case VRL_PORT_TYPE_DB_BURIED_PORT: {
            const auto found = catalog.buried_port_widths.find(DB_BURIED_PORT_TYPE{type});
            return found == catalog.buried_port_widths.end() ? 0 : found->second;
        }
        default: return 0;
    }
}

// A port that no primitive declares: a register inside a logical atom, or a port of the block itself.
void check_named_type(const VRL_PORT& port) {
    const int width = get_width_of_type(port);
    if (width == 0) {
        reject<VRL_PORT>("m_port_type", fmt::format("there is no port {} of kind {}", port.get_raw_port_type(),
                                                    +port.get_port_meta_type()));
    }
    check_bit(port, width);
    check_no_name(port);
}

// A port of a generic atom, by name.
void check_named_port(const VRL_PORT& port, const CDB_ATOM_GENERIC& atom) {
    const bool input = is_input(port.get_port_meta_type());
    if (port.get_raw_port_type() != (input ? int{DB_GENERIC_IN} : int{DB_GENERIC_OUT})) {
        reject<VRL_PORT>("m_port_type", fmt::format("a generic {} port has the type {}", get_direction(port),
                                                    port.get_raw_port_type()));
    }
    const WYS_PORT_NAME name(port.get_name());
    const WYS_GENERIC_DEFINITION& definition = atom.get_definition();
    const int width = input ? definition.get_input_width(name) : definition.get_output_width(name);
    if (width == 0) {
        reject<VRL_PORT>("m_name", fmt::format("atom {}, a {}, has no {} port {:?}", port.get_atom_id(),
                                               definition.get_name(), get_direction(port), name.get_text()));
    }
    check_bit(port, width);
}

// A port of a block whose ports are numbered as one range, such as a LAB.
void check_flattened_port(const VRL_PORT& port, const CDB_ATOM_NODE& atom) {
    const CDB_ATOM_GENERIC* generic = atom.as_generic();
    const int width =
        generic ? generic->get_definition().get_flattened_ports() : atom.get_type_info().get_flattened_ports();
    if (width == 0) {
        reject<VRL_PORT>("m_port_meta_type", fmt::format("atom {} has no flattened ports", port.get_atom_id()));
    }
    if (port.get_raw_port_type() != -1) {
        reject<VRL_PORT>("m_port_type", fmt::format("a flattened port has the type {}", port.get_raw_port_type()));
    }
    check_bit(port, width);
    check_no_name(port);
}

// Translators build a schematic name from the catalogue's instance names and their own tables, in printable ASCII.
// Any other byte would reach the result as it stands.
void check_schematic_name(const VRL_PORT& port, std::string_view name) {
    const auto stranger = std::ranges::find_if(name, [](char c) { return c < ' ' || c > '~'; });
    if (stranger != name.end()) {
        reject<VRL_MAPPING_DATA>("m_logical_to_schematic_map",
                                 fmt::format("the schematic name of atom {} holds the byte {:#04x}", port.get_atom_id(),
                                             static_cast<unsigned char>(*stranger)));
    }
}

bool declares(const CDB_ATOM_NODE& atom, CGA_KEY key) {
    if (const CDB_ATOM_GENERIC* generic = atom.as_generic()) {
        const WYS_GENERIC_PARAM* param = generic->get_definition().get_param_definitions()->find_param_by_id(key.id);
        return param && param->get_key() == key;
    }
    return atom.get_type_info().find_attribute(key) != nullptr;
}

// Each port of the block's mapping must be one that its translator could have mapped: a logical atom's port as its
// primitive declares it, and a physical port of a kind that translators make, on an atom that can have it.
class BLOCK_CHECK {
public:
    BLOCK_CHECK(const VRL_ATOM_CONTENT& atoms, const VRL_BCM_CONTENT& content, int index)
        : m_atoms(atoms), m_logical(atoms.m_atoms), m_physical(content.m_bcms), m_content(content), m_index(index) {}

    void check() const {
        if (const VRL_MAPPING_DATA* mapping = m_content.m_mapping_data) {
            for (const auto& [logical, physical] : *mapping->get_ptr_to_logical_to_physical_map()) {
                check_logical(logical);
                check_physical(physical);
            }
            for (const auto& [physical, logical] : *mapping->get_ptr_to_physical_to_logical_map()) {
                check_physical(physical);
                check_logical(logical);
            }
            const VRL_MAPPING_DATA::SCHEMATIC_MAP& schematic = *mapping->get_ptr_to_logical_to_schematic_map();
            if (!schematic.empty()) {
                const ATOMS_BY_ID half_rate_cells(find_half_rate_cells(m_atoms.m_atoms));
                for (const auto& [logical, name] : schematic) {
                    check_schematic_port(logical, half_rate_cells);
                    check_schematic_name(logical, name);
                }
            }
        }
        for (const auto& [pair, status] : m_content.m_attribute_was_set_by_vrl) {
            check_record(pair, status);
        }
    }

private:
    [[noreturn]] void reject_atom(int64_t id, std::string_view role) const {
        reject<VRL_PORT>("m_atom_id", fmt::format("block {} has no {} atom {}", m_index, role, id));
    }

    void check_logical(const VRL_PORT& port) const {
        const CDB_ATOM_NODE* atom = m_logical.find(port.get_atom_id());
        if (!atom) {
            reject_atom(port.get_atom_id(), "logical");
        }
        check_logical_port(port, atom->get_type_info());
    }

    // A port of one of the block's atoms, or of a half-rate cell as its own type or a DDIO output has it.
    void check_schematic_port(const VRL_PORT& port, const ATOMS_BY_ID& half_rate_cells) const {
        const CDB_ATOM_NODE* cell = half_rate_cells.find(port.get_atom_id());
        const CDB_ATOM_NODE* atom = cell ? cell : m_logical.find(port.get_atom_id());
        if (!atom) {
            reject_atom(port.get_atom_id(), "reachable logical");
        }
        const CDB_ATOM_TYPE_INFO& own = atom->get_type_info();
        const CDB_ATOM_TYPE_INFO& ddio_out = *CATALOG::get().find_atom_type(CDB_ATOM_DDIO_OUT);
        const bool is_ddio_port = is_db_port(port.get_port_meta_type()) && get_declared_width(port, own) == 0 &&
                                  get_declared_width(port, ddio_out) != 0;
        check_logical_port(port, cell && is_ddio_port ? ddio_out : own);
    }

    static void check_logical_port(const VRL_PORT& port, const CDB_ATOM_TYPE_INFO& type) {
        if (port.get_port_meta_type() == VRL_PORT_TYPE_DB_BURIED_PORT) {
            check_named_type(port);
        } else if (is_db_port(port.get_port_meta_type())) {
            check_declared_port(port, type);
        } else {
            reject<VRL_PORT>("m_port_meta_type",
                             fmt::format("a logical port is of kind {}", +port.get_port_meta_type()));
        }
    }

    void check_physical(const VRL_PORT& port) const {
        const CDB_ATOM_NODE* atom = m_physical.find(port.get_atom_id());
        switch (port.get_port_meta_type()) {
            case VRL_PORT_TYPE_DB_INPUT_PORT:
            case VRL_PORT_TYPE_DB_OUTPUT_PORT:
                if (atom) {
                    check_declared_port(port, atom->get_type_info());
                } else if (m_logical.find(port.get_atom_id())) {
                    check_named_type(port);
                } else {
                    reject_atom(port.get_atom_id(), "physical");
                }
                return;
            case VRL_PORT_TYPE_DB_GENERIC_IN:
            case VRL_PORT_TYPE_DB_GENERIC_OUT:
                if (!atom || !atom->is_generic()) {
                    reject_atom(port.get_atom_id(), "generic physical");
                }
                check_named_port(port, *atom->as_generic());
                return;
            case VRL_PORT_TYPE_B2B_FLATTENED:
                if (!atom) {
                    reject_atom(port.get_atom_id(), "physical");
                }
                check_flattened_port(port, *atom);
                return;
            default:
                // No translator maps a physical register or routing element.
                reject<VRL_PORT>("m_port_meta_type", fmt::format("no translation maps a physical port of kind {}",
                                                                 +port.get_port_meta_type()));
        }
    }

    void check_record(const VRL_ATOM_CGA_ENUM_PAIR& pair, const VRL_ATOM_CGA_STATUS& status) const {
        const CDB_ATOM_NODE* atom = m_physical.find(pair.m_atom_id);
        if (!atom) {
            reject<VRL_ATOM_CGA_ENUM_PAIR>("m_atom_id",
                                           fmt::format("block {} has no physical atom {}", m_index, pair.m_atom_id));
        }
        if (pair.m_cga_enum > INT_MAX || !declares(*atom, {CGA_KIND_ENUM, static_cast<int>(pair.m_cga_enum)})) {
            reject<VRL_ATOM_CGA_ENUM_PAIR>(
                "m_cga_enum", fmt::format("atom {} has no enumerated attribute {}", pair.m_atom_id, pair.m_cga_enum));
        }
        if (!status.m_was_set_by_vrl) {
            reject<VRL_ATOM_CGA_STATUS>("m_was_set_by_vrl", "an attribute is recorded as not set");
        }
    }

    const VRL_ATOM_CONTENT& m_atoms;
    ATOMS_BY_ID m_logical;
    ATOMS_BY_ID m_physical;
    const VRL_BCM_CONTENT& m_content;
    int m_index;
};

}  // namespace

// Every operation subscripts the vectors with what the index holds, so the two must agree entirely.
void VRL_BCM_NETLIST::check(int* block) const {
    const auto reject_index = [](std::string_view reason) { reject<VRL_BCM_NETLIST>("m_atom_id_to_index", reason); };
    if (m_atom_info.size() != m_bcm_info.size()) {
        reject<VRL_BCM_NETLIST>("m_atom_info", "the blocks' atom contents and BCM contents differ in number");
    }
    ptrdiff_t listed_atoms = 0;
    std::vector<unsigned> physical_ids;
    for (int index = 0; index < std::ssize(m_atom_info); ++index) {
        if (block) {
            *block = index;
        }
        if (!m_atom_info[index] != !m_bcm_info[index]) {
            reject<VRL_BCM_NETLIST>("m_atom_info", fmt::format("block {} has only one of its two contents", index));
        }
        if (!m_atom_info[index]) {
            continue;
        }
        const std::vector<unsigned> ids = m_atom_info[index]->get_sorted_ids();
        for (size_t at = 0; at < ids.size(); ++at) {
            const bool listed_twice = at + 1 < ids.size() && ids[at + 1] == ids[at];
            if (listed_twice || get_index(static_cast<int>(ids[at])) != index) {
                reject_index(fmt::format("atom {} is not indexed once, under its block", ids[at]));
            }
        }
        listed_atoms += std::ssize(ids);
        BLOCK_CHECK(*m_atom_info[index], *m_bcm_info[index], index).check();
        for (const CDB_ATOM_NODE* atom : m_bcm_info[index]->m_bcms) {
            physical_ids.push_back(atom->get_id());
        }
    }
    if (block) {
        *block = NOT_INDEXED;
    }
    // Each listed atom is indexed under its own block, and once, so the index holds no other if the counts agree.
    if (listed_atoms != m_atom_id_to_index.size()) {
        reject_index("the index holds atoms that are in no block");
    }
    std::ranges::sort(physical_ids);
    if (const auto twice = std::ranges::adjacent_find(physical_ids); twice != physical_ids.end()) {
        reject<VRL_BCM_CONTENT>("m_bcms", fmt::format("there are two physical atoms {}", *twice));
    }
}

// The table of nodes is not stored.
void VRL_BCM_NETLIST::check_and_finish_loading() {
    check();
    m_node_to_id.clear();
    m_node_to_id.resize(m_atom_id_to_index.size());
    for (const VRL_ATOM_CONTENT* atoms : m_atom_info) {
        if (atoms) {
            for (CDB_ATOM_NODE* node : atoms->m_atoms) {
                m_node_to_id.insert(node, node->get_id());
            }
        }
    }
}
