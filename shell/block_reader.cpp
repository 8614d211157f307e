/*
 * Keeps a table of block kinds by name and reads a block of a given kind from its JSON entry. Each
 * BLOCK_KIND enters itself on construction, and find looks it up. read_block gathers and checks
 * the atoms, which must be in the netlist by then, and hands them to the kind's own reader as a
 * BLOCK_SOURCE; the result goes into the design.
 */
#include "shell/block_reader.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "shell/atom_reader.h"

namespace {

// By name.
std::vector<JSON_CHOICE<const BLOCK_KIND*>>& kinds() {
    // A local static is built on first use, so kinds that are static objects in other files can
    // enter themselves in any order of initialisation.
    static std::vector<JSON_CHOICE<const BLOCK_KIND*>> entered;
    return entered;
}

}  // namespace

CDB_ATOM_NODE* BLOCK_SOURCE::find_atom(const JSON_VALUE& id) const {
    // Searches the block's own atoms, not the design, so a block cannot refer to an atom that it
    // does not list.
    const auto atom = std::ranges::find(block.atoms, read_atom_id(id), &CDB_ATOM_NODE::get_id);
    if (atom == block.atoms.end()) {
        id.fail(fmt::format("atom {} is not among this block's \"atoms\"", read_atom_id(id)));
    }
    return *atom;
}

void BLOCK_SOURCE::require_atom_count(size_t least, size_t most) const {
    if (block.atoms.size() < least || block.atoms.size() > most) {
        // Limits of 1 and 4 read "1 to 4 atoms", and equal limits of 1 read "1 atom".
        const std::string count = least == most ? fmt::to_string(most) : fmt::format("{} to {}", least, most);
        json.at("atoms").fail(fmt::format("this kind of block holds {} atom{}", count, most == 1 ? "" : "s"));
    }
}

std::string get_type_name(CDB_ATOM_BASIC_TYPE basic_type) {
    const CATALOG& catalog = CATALOG::get();
    for (const std::string& name : catalog.atom_types.get_names()) {
        if (catalog.find_atom_type(*catalog.atom_types.find(name))->get_basic_type() == basic_type) {
            return name;
        }
    }
    // No type in the catalogue has this basic type, so its number stands in for the name.
    return fmt::to_string(+basic_type);
}

BLOCK_KIND::BLOCK_KIND(std::string_view name, std::vector<CDB_ATOM_BASIC_TYPE> basic_types, READER read)
    : m_name(name), m_basic_types(std::move(basic_types)), m_read(read) {
    // Inserting at the upper bound keeps the table sorted whatever the order of construction. The
    // table holds this object's address, so the object must stay where it is for as long as kinds
    // are looked up.
    kinds().insert(std::ranges::upper_bound(kinds(), name, {}, &JSON_CHOICE<const BLOCK_KIND*>::name), {name, this});
}

const BLOCK_KIND& BLOCK_KIND::find(const JSON_VALUE& name) {
    return *name.as_choice(kinds());
}

void BLOCK_KIND::read_block(DESIGN& design, const JSON_VALUE& json) const {
    BLOCK_SOURCE source{design, json, {json.at("name").as_string(), {}}};
    std::unordered_set<const CDB_ATOM_NODE*> members;
    for (const JSON_VALUE& id : json.at("atoms").elements()) {
        CDB_ATOM_NODE* atom = read_member(design, id);
        // read_member cannot notice a repeat within this block, because the block joins the design
        // only at the end.
        if (!members.insert(atom).second) {
            id.fail(fmt::format("atom {} is listed twice", atom->get_id()));
        }
        source.block.atoms.push_back(atom);
    }
    if (members.empty()) {
        json.at("atoms").fail("a block needs an atom");
    }
    // The reader runs once all atoms are in, as find_atom and require_atom_count look through
    // them. If it throws, the design has not received the block.
    design.add_block(m_read(source));
}

CDB_ATOM_NODE* BLOCK_KIND::read_member(const DESIGN& design, const JSON_VALUE& id) const {
    CDB_ATOM_NODE* atom = design.get_atom_netlist().find_node(read_atom_id(id));
    if (!atom) {
        id.fail(fmt::format("no atom {}", read_atom_id(id)));
    }
    if (const VRL_CONFIG* other = design.get_config_db().find_config(atom)) {
        id.fail(fmt::format("atom {} is in block \"{}\" already", atom->get_id(), other->get_name()));
    }
    // A block puts its atoms where it lies itself.
    if (atom->get_location_index() != DEV_ILLEGAL_GLOBAL_ID) {
        id.fail(fmt::format("atom {} has a \"site\", which is only for an atom outside every block", atom->get_id()));
    }
    if (std::ranges::find(m_basic_types, atom->get_basic_type()) == m_basic_types.end()) {
        std::vector<std::string> names(m_basic_types.size());
        std::ranges::transform(m_basic_types, names.begin(), get_type_name);
        id.fail(fmt::format("atom {} is of type {}, which a block of kind {} cannot hold; it takes {}", atom->get_id(),
                            atom->get_type_info().get_name(), m_name, fmt::join(names, ", ")));
    }
    return atom;
}
