// A level's place in the tree, its names, and its logical atoms.
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

#include "platform/catalog/b2b_block.h"
#include "platform/netlist/cga_interface.h"
#include "platform/project/cut_atom_dumper.h"

using namespace ioregdqs;

namespace {

constexpr std::string_view SEPARATOR = "__";

// Each attribute getter below calls this first, so a null atom stops with this message before the
// CGA interface is asked about it.
void check_atom_exists(const CDB_ATOM_NODE* atom) {
    VRL_CHECK(atom, "Attempting to check parameter on non-existant atom");
}

}  // namespace

// The key for every block lookup in this file, used unchanged when the current device is of the
// other accepted family.
const std::string VRL_DQS_LEVEL::s_family_name = "jowellv";

VRL_TRANSLATOR_JW_IOREGDQS_LEVEL::VRL_TRANSLATOR_JW_IOREGDQS_LEVEL(TRANSLATOR_TYPE type)
    : m_cga_interface(cga_current_interface()),
      m_block_manager(B2B_BLOCK_MANAGER::get_instance()),
      m_family(vrl_get_current_family()),
      m_translator_type(type) {
    // Everything below is read from the current device, so a device has to be current before any
    // level, even a default-constructed one, is made.
    VRL_ASSERT(m_family == DEV_FAMILY_JOWELLV || m_family == DEV_FAMILY_DIZIROR);
    DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    m_dev_die_info = device->get_die_info();
    m_place_info = m_dev_die_info->get_dygr_die_info()->get_place_info();
    m_block_hierarchy_info = m_place_info->get_hierarchy_info();
    m_dev_pad_info = device->get_pad_info();

    // Both lookups are function statics, so they run once, at the first construction, and later
    // levels reuse the pointers. Levels are built often, since place_child assigns a fresh one to
    // its slot each time.
    static const WYS_GENERIC_DEFINITION* const definition = WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(
        WYS_TYPE_NAME("jowellv_bcm_ir_ioregdqs16_generic_test"));
    static const B2B_BLOCK* const block = m_block_manager->get_block("ir_ioregdqs16_generic_test", s_family_name);
    m_ioregdqs_bcm_def = definition;
    m_b2b_block = block;
    VRL_CHECK(m_ioregdqs_bcm_def, "m_ioregdqs_bcm_def != NULL");
    VRL_CHECK(m_b2b_block, "m_b2b_block != 0");
}

// Linking also marks the atom list as initialized, even if it is empty. A linked level that was
// handed no atoms therefore gets null from get_atom instead of stopping there.
void VRL_DQS_LEVEL::set_parent_translator(LEVEL* parent) {
    m_parent_translator = parent;
    set_atoms_initialized();
}

VRL_DQS_LEVEL* VRL_DQS_LEVEL::get_parent_translator() const {
    VRL_ASSERT(m_translator_type != TRANSLATOR_INVALID);
    return m_parent_translator;
}

// The walk starts at the parent, so a level never finds itself, and asking for its own kind is
// refused outright.
VRL_DQS_LEVEL* VRL_DQS_LEVEL::get_parent_of_type(TRANSLATOR_TYPE type) const {
    VRL_ASSERT(is_legal_translator_type(type));
    VRL_ASSERT(type != m_translator_type);
    for (LEVEL* parent = m_parent_translator;; parent = parent->m_parent_translator) {
        VRL_CHECK(parent, "parent_translator != NULL");
        const TRANSLATOR_TYPE parent_type = parent->m_translator_type;
        VRL_ASSERT(is_legal_translator_type(parent_type));
        if (parent_type == type) {
            return parent;
        }
        // Tested after the match, so that the root itself can be requested. Past the root there is
        // nothing left to search.
        VRL_CHECK(parent_type != IOREGDQS, "Cannot find requested translator parent");
    }
}

void VRL_DQS_LEVEL::link_child(LEVEL& child, std::string_view name) {
    std::string hier_name;
    hier_name.reserve(m_bcm_hier_name.size() + SEPARATOR.size() + name.size());
    // The root's name is empty, so its children get no leading separator: "a" under the root stays
    // "a", and "b" under that becomes "a__b".
    hier_name.append(m_bcm_hier_name).append(m_bcm_hier_name.empty() ? "" : SEPARATOR).append(name);
    child.set_bcm_hier_name(std::move(hier_name));
    // The content pointer is copied at this moment. A parent must have its own content set before
    // it links children, or they keep the old pointer.
    child.set_bcm_content(m_bcm_content);
    child.set_parent_translator(this);
}

// Stops for the root as well, because is_initialized() requires a name that is not empty.
const std::string& VRL_DQS_LEVEL::get_bcm_hier_name() const {
    VRL_ASSERT(this->is_initialized());
    return m_bcm_hier_name;
}

// Splitting from the right lets a component keep the underscore that it ends in.
std::vector<std::string_view> VRL_DQS_LEVEL::get_bcm_hier_vector() const {
    // The views returned point into m_bcm_hier_name, so they hold only until the name is changed
    // or the level is destroyed.
    VRL_CHECK(!m_bcm_hier_name.empty(), "Called get_bcm_hier_vector() when m_bcm_hier_name is uninitialized");
    std::vector<std::string_view> components;
    for (std::string_view rest = m_bcm_hier_name; !rest.empty();) {
        // For "a___b" the last match is at index 2, which yields "b" and leaves "a_". A search
        // from the left would match at index 1 and yield "a" and "_b".
        const size_t at = rest.rfind(SEPARATOR);
        const bool is_last = at == std::string_view::npos;
        components.push_back(is_last ? rest : rest.substr(at + SEPARATOR.size()));
        rest = rest.substr(0, is_last ? 0 : at);
    }
    return components;
}

// The parts come innermost first and are walked backwards, so {"c", "b", "a"} with "__" gives
// "a__b__c". No parts give an empty string.
std::string VRL_DQS_LEVEL::get_delimited_string(std::span<const std::string_view> reversed_parts,
                                                std::string_view delimiter) {
    std::string text;
    for (auto part = reversed_parts.rbegin(); part != reversed_parts.rend(); ++part) {
        text.append(part == reversed_parts.rbegin() ? "" : delimiter).append(*part);
    }
    return text;
}

std::vector<std::string_view> VRL_DQS_LEVEL::get_bcm_hier_type_vector() const {
    std::vector<std::string_view> names = get_bcm_hier_vector();
    const B2B_BLOCK* block = m_b2b_block;
    // Goes from the outermost name inwards, because an instance name can be resolved only inside
    // the block that encloses it. Each name is replaced in place, so the result keeps the
    // innermost-first order.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const B2B_BLOCK_INSTANCE* instance = block->find_instance(*name);
        VRL_CHECK(instance, "Illegal bcm hierarchy name used");
        *name = instance->block_name;
        // The block just found becomes the scope in which the next name is looked up.
        block = m_block_manager->get_block(instance->block_name, s_family_name);
        VRL_CHECK(block, "Illegal block requested from B2B block manager");
    }
    return names;
}

void VRL_DQS_LEVEL::set_bcm_hier_type_name() {
    m_bcm_hier_type_name = gen_toupper(get_bcm_hier_type_name());
}

// Duplicates are not filtered. An atom added twice would match twice in get_atom and stop there.
void VRL_DQS_LEVEL::add_atom(CDB_ATOM_NODE* atom) {
    m_atoms.push_back(atom);
    set_atoms_initialized();
}

void VRL_DQS_LEVEL::share_atoms_with(LEVEL& child) const {
    for (CDB_ATOM_NODE* atom : m_atoms) {
        child.add_atom(atom);
    }
}

void VRL_DQS_LEVEL::distribute_atoms(std::initializer_list<std::pair<DEV_ELEMENT_ENUM, LEVEL*>> children) const {
    for (CDB_ATOM_NODE* atom : m_atoms) {
        const DEV_ELEMENT_ENUM parent_element = get_parent_element(atom);
        bool is_listed = false;
        for (const auto& [element, child] : children) {
            // Set before the child is looked at: an element listed with a null child is expected,
            // and its atoms are dropped on purpose. An element may also be listed several times,
            // and then each of its children receives the atom.
            is_listed |= element == parent_element;
            if (element == parent_element && child) {
                child->add_atom(atom);
            }
        }
        VRL_CHECK(is_listed, "Unexpected dev element parent");
    }
}

// The loop goes on after a match, so that a second one is caught instead of being hidden by the
// order of the atoms.
CDB_ATOM_NODE* VRL_DQS_LEVEL::get_atom(const ATOM_ROLE& role) const {
    VRL_CHECK(m_atoms_initialized, "Attempting to access atoms of a translator with uninitialized atom list");
    CDB_ATOM_NODE* atom = nullptr;
    for (CDB_ATOM_NODE* candidate : m_atoms) {
        // A site that has no relative index is a fault whatever is asked for.
        const int gid = get_gid(candidate);
        VRL_CHECK(m_block_hierarchy_info->get_parent(gid) != DEV_ILLEGAL_GLOBAL_ID, "relative_idx != -1");
        if (candidate->get_basic_type() != role.basic_type) {
            continue;
        }
        const DYGR_PLACE_BLOCK& site = *m_place_info->get_place_block(gid);
        if (site.element != role.element) {
            continue;
        }
        VRL_CHECK((role.flag & ~GET_ATOM_MATCH_PLACE_BLOCK_AND_RELATIVE_INDEX) == 0, "Unrecognized GET_ATOM_FLAG");
        // A criterion whose flag bit is clear counts as met. With no bits set, basic type and
        // element alone decide.
        if ((!(role.flag & GET_ATOM_MATCH_PLACE_BLOCK) || site.place_block_id == role.place_block_id) &&
            (!(role.flag & GET_ATOM_MATCH_RELATIVE_INDEX) ||
             get_index_relative_to_blocks_of_same_type(gid) == role.relative_index)) {
            VRL_CHECK(!atom, "atom == NULL");
            atom = candidate;
        }
    }
    return atom;
}

const CDB_ATOM_NODE* VRL_DQS_LEVEL::find_clk_phase_select(CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE source) const {
    for (int index = 0; index < DQS_CLK_PHASE_SELECT_COUNT; ++index) {
        const CDB_ATOM_NODE* atom = get_atom(CLK_PHASE_SELECT.at_index(index));
        // The null test has to come first, as an index without an atom is normal here while the
        // attribute getter stops on null. If several selects match, the lowest index wins.
        if (atom && enum_parameter_is_set_to_value(atom, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, source)) {
            return atom;
        }
    }
    return nullptr;
}

int VRL_DQS_LEVEL::get_index_relative_to_blocks_of_same_type(int gid) const {
    const int parent = m_block_hierarchy_info->get_parent(gid);
    VRL_CHECK(parent != DEV_ILLEGAL_GLOBAL_ID, "relative_idx != -1");
    const DYGR_PLACE_BLOCK& site = *m_place_info->get_place_block(gid);
    int index = 0;
    // Counts only the siblings before the site. If the children are X, Y, X, X, where the X sites
    // agree in element and place-block id, the last one gets index 2.
    for (int elder = m_block_hierarchy_info->get_first_child(parent); elder != gid;
         elder = m_block_hierarchy_info->get_next_sibling(elder)) {
        const DYGR_PLACE_BLOCK& other = *m_place_info->get_place_block(elder);
        index += other.element == site.element && other.place_block_id == site.place_block_id;
    }
    return index;
}

int VRL_DQS_LEVEL::get_dev_top_parent_gid(int gid) const {
    return m_block_hierarchy_info->get_top_level_parent(gid);
}

// Stops for an atom that has no location, so callers can use the result without testing it.
int VRL_DQS_LEVEL::get_gid(const CDB_ATOM_NODE* atom) {
    const int gid = atom->get_location_index();
    VRL_ASSERT(gid != DEV_ILLEGAL_GLOBAL_ID);
    return gid;
}

DEV_ELEMENT_ENUM VRL_DQS_LEVEL::get_parent_element(const CDB_ATOM_NODE* atom) const {
    const int parent_gid = m_block_hierarchy_info->get_parent(get_gid(atom));
    VRL_ASSERT(parent_gid != DEV_ILLEGAL_GLOBAL_ID);
    return get_element(parent_gid);
}

// A site without a description gives DEV_ELEMENT_INVALID instead of stopping. In distribute_atoms
// such a parent then fails as unexpected, unless that value is listed.
DEV_ELEMENT_ENUM VRL_DQS_LEVEL::get_element(int gid) const {
    const DEV_ELEMENT_DESC* description = m_dev_die_info->get_element_desc(gid);
    return description ? description->get_element_enum() : DEV_ELEMENT_INVALID;
}

void VRL_DQS_LEVEL::dump_atoms(const std::string& path) const {
    if (!s_do_vrl_dump) {
        return;
    }
    const CMP_FACADE* facade = DCU_FACADE_UTIL::get_instance()->get_facade();
    VRL_CHECK(facade, "facade != NULL");
    const CDB_DB_ENTRIES* db_entries = CDB_CMP_ENTRY::get_db_entries(facade->get_current_action_point());
    VRL_ASSERT(db_entries);
    const CDB_CHIP_DB_ENTRY* chip_entry = db_entries->get_chip_db_entry(0);
    VRL_ASSERT(chip_entry);
    CDB_ATOM_NETLIST netlist;
    for (CDB_ATOM_NODE* atom : m_atoms) {
        // The netlist is a local that ends with this call, while the levels go on using the nodes,
        // so it must not take them over.
        netlist.borrow_node(atom);
    }
    CUT_ATOM_DUMPER(*chip_entry).dump_atom_netlist(path, netlist);
}

// The results are discarded; the calls matter for their checks, which stop on an atom whose site
// has no location or no parent.
void VRL_DQS_LEVEL::explore_atoms() const {
    for (const CDB_ATOM_NODE* atom : m_atoms) {
        get_parent_element(atom);
        get_index_relative_to_blocks_of_same_type(get_gid(atom));
    }
}

// The value is a plain int, so the compiler cannot tell whether it belongs to the enumeration that
// the id selects.
bool VRL_DQS_LEVEL::enum_parameter_is_set_to_value(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id, int value) const {
    return get_enum_parameter_value(atom, id) == value;
}

int VRL_DQS_LEVEL::get_enum_parameter_value(const CDB_ATOM_NODE* atom, CGA_ENUM_DATA_ENUM id) const {
    check_atom_exists(atom);
    NUV_ENUM_BASE result;
    // The lookup itself is the condition, here and in the getters below, so VRL_CHECK must
    // evaluate its argument in every build.
    VRL_CHECK(m_cga_interface->get_enum_data(atom, id, &result),
              "m_cga_interface->get_enum_data(atom, static_cast<CGA_ENUM_DATA_ENUM>(cga_enum_type), &enum_base)");
    return result.get_int_value();
}

unsigned VRL_DQS_LEVEL::get_uint_parameter_value(const CDB_ATOM_NODE* atom, CGA_UINT_DATA_ENUM id) const {
    check_atom_exists(atom);
    // Only a starting value: a failed lookup stops at the check, so a returned 0 was really read
    // from the atom.
    unsigned result = 0;
    VRL_CHECK(m_cga_interface->get_uint_data(atom, id, &result),
              "m_cga_interface->get_uint_data(atom, static_cast<CGA_UINT_DATA_ENUM>(cga_enum_type), &result)");
    return result;
}

int VRL_DQS_LEVEL::get_int_parameter_value(const CDB_ATOM_NODE* atom, CGA_INT_DATA_ENUM id) const {
    check_atom_exists(atom);
    int result = 0;
    VRL_CHECK(m_cga_interface->get_int_data(atom, id, &result),
              "m_cga_interface->get_int_data(atom, static_cast<CGA_INT_DATA_ENUM>(cga_enum_type), &result)");
    return result;
}

bool VRL_DQS_LEVEL::get_bool_parameter_value(const CDB_ATOM_NODE* atom, CGA_BOOL_DATA_ENUM id) const {
    check_atom_exists(atom);
    bool result = false;
    VRL_CHECK(m_cga_interface->get_bool_data(atom, id, &result),
              "m_cga_interface->get_bool_data( atom, static_cast<CGA_BOOL_DATA_ENUM>(cga_enum_type), &result)");
    return result;
}

NUV_BOOL_VECTOR VRL_DQS_LEVEL::get_bitvec_parameter_value(const CDB_ATOM_NODE* atom, CGA_BITVEC_DATA_ENUM id) const {
    check_atom_exists(atom);
    NUV_BOOL_VECTOR result;
    VRL_CHECK(m_cga_interface->get_bitvec_data(atom, id, &result),
              "m_cga_interface->get_bitvec_data( atom, static_cast<CGA_BITVEC_DATA_ENUM>(cga_enum_type), &bitvec)");
    return result;
}
