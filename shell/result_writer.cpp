/*
 * Renders the translated design as JSON text and hands it to a callback piece by piece.
 * list_blocks pairs the logical atoms of each block with its physical content, and describe_block
 * turns each pair into nested text from the inside out, passing a depth down so that the
 * indentation fits. Blocks, port mappings and atom ids are sorted, so their order does not depend
 * on the containers they come from. The summary returned beside the text also tells which blocks
 * were left untranslated.
 */
#include "shell/result_writer.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "platform/netlist/cdb_atom_generic.h"
#include "platform/runtime/fio.h"

namespace {

using LINES = std::vector<std::string>;

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        if (static_cast<unsigned char>(c) < ' ') {
            quoted += fmt::format("\\u{:04x}", int{c});
        } else {
            quoted += c;
        }
    }
    return quoted += '"';
}

// One entry to a line, for a list or object that opens at the given depth.
std::string enclose(const LINES& entries, int depth, char open, char close) {
    std::string text(1, open);
    for (const std::string& entry : entries) {
        // The address comparison finds the first entry, which gets no comma before it. At depth 1
        // the entries are indented by 4 spaces and the closing bracket by 2. Entries of several
        // lines must have been rendered for depth + 1 already, as only their first line is
        // indented here.
        text.append(&entry == entries.data() ? "\n" : ",\n").append(2 * (depth + 1), ' ').append(entry);
    }
    // An empty list stays on one line, as "[]".
    if (!entries.empty()) {
        text.append("\n").append(2 * depth, ' ');
    }
    return text += close;
}

std::string to_list(const LINES& entries, int depth) {
    return enclose(entries, depth, '[', ']');
}

std::string to_object(const LINES& members, int depth) {
    return enclose(members, depth, '{', '}');
}

// The key is quoted here, but the value is inserted as it stands and must already be JSON.
std::string to_member(std::string_view key, std::string_view value) {
    return quote(key).append(": ").append(value);
}

// A generic atom's attributes go by name, a typed atom's by id.
std::string get_attribute_key(const CDB_ATOM_NODE& atom, CGA_KEY key) {
    return atom.is_generic() ? gen_toupper(atom.get_setting_name(key)) : fmt::to_string(key.id);
}

std::string describe_value(const CDB_ATOM_NODE& atom, const CGA_SETTING& setting) {
    const CGA_KIND kind = setting.key.kind;
    // Enum values of a typed atom are written as bare numbers, those of a generic atom as quoted
    // text. Bit vectors are quoted for both, so that their digits are not read as a number.
    if (kind == CGA_KIND_ENUM && !atom.is_generic()) {
        return fmt::to_string(std::get<int64_t>(setting.value));
    }
    const std::string text = atom.get_setting_text(setting);
    return kind == CGA_KIND_ENUM || kind == CGA_KIND_BITVEC ? quote(text) : text;
}

LINES list_set_by_vrl(const CDB_ATOM_NODE& atom, const VRL_SET_BY_VRL_TABLE& set_by_vrl) {
    std::vector<unsigned> ids;
    for (const auto& [pair, status] : set_by_vrl) {
        // One table serves all atoms of the block, so entries are picked by atom id. An entry may
        // also exist with its flag unset, and then does not count.
        if (pair.m_atom_id == atom.get_id() && status.m_was_set_by_vrl) {
            ids.push_back(pair.m_cga_enum);
        }
    }
    // Sorting happens while the ids are still numbers; as text, "10" would come before "9".
    std::ranges::sort(ids);
    LINES keys;
    for (const unsigned id : ids) {
        keys.push_back(quote(get_attribute_key(atom, {CGA_KIND_ENUM, static_cast<int>(id)})));
    }
    return keys;
}

std::string describe_atom(const CDB_ATOM_NODE& atom, const VRL_SET_BY_VRL_TABLE& set_by_vrl, int depth) {
    const CDB_ATOM_GENERIC* generic = atom.as_generic();
    const auto sorted = [&](LINES lines) {
        // Generic keys are names and sort well as text. Typed keys are numbers in quotes, and
        // sorting them as text would undo their numeric order.
        if (generic) {  // a typed atom's attributes come in the order of their ids
            std::ranges::sort(lines);
        }
        return lines;
    };

    LINES members{
        to_member("type", generic ? quote(generic->get_definition().get_name()) : fmt::to_string(+atom.get_type()))};
    const std::vector<CGA_SETTING> settings = atom.get_settings(CDB_SETTINGS::WRITTEN);
    // Each of the four kinds gets its member even when the atom has no such setting; it is then an
    // empty object. Readers can count on the keys being there.
    for (const CGA_KIND kind : {CGA_KIND_ENUM, CGA_KIND_BITVEC, CGA_KIND_UINT, CGA_KIND_BOOL}) {
        LINES values;
        for (const CGA_SETTING& setting : settings) {
            if (setting.key.kind == kind) {
                values.push_back(to_member(get_attribute_key(atom, setting.key), describe_value(atom, setting)));
            }
        }
        members.push_back(to_member(cga_get_kind_name(kind), to_object(sorted(std::move(values)), depth + 1)));
    }
    members.push_back(to_member("set_by_vrl", to_list(sorted(list_set_by_vrl(atom, set_by_vrl)), depth + 1)));
    return to_object(members, depth);
}

// The members of a port's object, but for its atom.
std::string describe_port(const VRL_PORT& port) {
    constexpr const char* KINDS[] = {"invalid",        "input",     "output", "generic_input",
                                     "generic_output", "flattened", "buried", "routing"};
    const e_VRL_PORT_META_TYPE meta_type = port.get_port_meta_type();
    // KINDS is indexed by the distance from VRL_PORT_TYPE_INVALID, so its words must stay in the
    // order of the enum, and a new meta type needs a word here.
    std::string text = fmt::format(R"("kind": "{}", "type": {}, "bit": {})", KINDS[meta_type - VRL_PORT_TYPE_INVALID],
                                   port.get_raw_port_type(), port.get_bus_num());
    if (meta_type == VRL_PORT_TYPE_DB_GENERIC_IN || meta_type == VRL_PORT_TYPE_DB_GENERIC_OUT) {
        text += ", " + to_member("name", quote(port.get_name()));
    }
    return text;
}

// The two overloads let list_by_logical_port serve both maps: the type of the map's value selects
// a physical port or a schematic name.
std::string describe_partner(const VRL_PORT& physical) {
    return fmt::format(R"("physical": {{{}}})", describe_port(physical));
}

std::string describe_partner(const std::string& schematic_name) {
    return to_member("name", quote(schematic_name));
}

template <typename MAP>
LINES list_by_logical_port(const MAP& map) {
    // Pointers are sorted instead of copies of the entries. They stay good because the map is not
    // changed while the lines are built.
    std::vector<const typename MAP::value_type*> entries;
    for (const auto& entry : map) {
        entries.push_back(&entry);
    }
    // Orders by atom, then kind of port, then port type, then bit, so the bits of one bus stand
    // together in ascending order.
    std::ranges::sort(entries, {}, [](const auto* entry) {
        const VRL_PORT& port = entry->first;
        return std::tuple(port.get_atom_id(), port.get_port_meta_type(), port.get_raw_port_type(), port.get_bus_num());
    });
    LINES lines;
    for (const auto* entry : entries) {
        lines.push_back(fmt::format(R"({{"logical": {{"atom": {}, {}}}, {}}})", entry->first.get_atom_id(),
                                    describe_port(entry->first), describe_partner(entry->second)));
    }
    return lines;
}

// The pointers are borrowed from the design, which must outlive the block. `config` may be null,
// and describe_block then writes an empty name. `atom_ids` is never empty, since list_blocks skips
// slots without atoms.
struct BLOCK {
    std::vector<unsigned> atom_ids;  // ascending
    const VRL_CONFIG* config;
    const VRL_BCM_CONTENT* content;
};

std::string describe_block(const BLOCK& block, int depth) {
    LINES atoms;
    for (const CDB_ATOM_NODE* atom : block.content->m_bcms) {
        // An atom sits two levels below its block: the block's member list is at depth + 1 and the
        // atom inside it at depth + 2. For a block at depth 2 the atom's closing brace gets 8
        // spaces.
        atoms.push_back(describe_atom(*atom, block.content->m_attribute_was_set_by_vrl, depth + 2));
    }
    LINES ports;
    LINES schematic;
    // Without mapping data both port lists are written empty, not left out.
    if (const VRL_MAPPING_DATA* mapping = block.content->m_mapping_data) {
        ports = list_by_logical_port(*mapping->get_ptr_to_logical_to_physical_map());
        schematic = list_by_logical_port(*mapping->get_ptr_to_logical_to_schematic_map());
    }
    return to_object(
        {to_member("name", quote(block.config ? block.config->get_name() : "")),
         to_member("logical_atoms", fmt::format("[{}]", fmt::join(block.atom_ids, ", "))),
         to_member("physical_atoms", to_list(atoms, depth + 1)), to_member("ports", to_list(ports, depth + 1)),
         to_member("schematic", to_list(schematic, depth + 1))},
        depth);
}

// The logical and physical tables share their index, which is what pairs the two halves of a
// block. Slots that are null or hold no atoms are passed over. With no netlist the list is empty.
// The first atom alone decides which configuration the block gets.
std::vector<BLOCK> list_blocks(const DESIGN& design) {
    std::vector<BLOCK> blocks;
    VRL_BCM_NETLIST* netlist = design.get_chip().get_bcm_netlist();
    for (size_t index = 0; netlist && index < netlist->get_atom_info()->size(); ++index) {
        const VRL_ATOM_CONTENT* logical = (*netlist->get_atom_info())[index];
        if (logical && !logical->m_atoms.empty()) {
            blocks.push_back({logical->get_sorted_ids(), design.get_config_db().find_config(logical->m_atoms.front()),
                              (*netlist->get_bcm_info())[index]});
        }
    }
    std::ranges::sort(blocks, {}, [](const BLOCK& block) { return block.atom_ids.front(); });
    return blocks;
}

std::vector<unsigned> list_untranslated_atoms(const DESIGN& design) {
    std::vector<unsigned> ids;
    const VRL_BCM_NETLIST* netlist = design.get_chip().get_bcm_netlist();
    for (const CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
        // Without a netlist nothing has been translated, so each atom of the design is listed.
        if (atom && !(netlist && netlist->get_bcm(atom->get_id()))) {
            ids.push_back(atom->get_id());
        }
    }
    std::ranges::sort(ids);
    return ids;
}

// Maps the name of a block's configuration to the types of its untranslated atoms; three atoms of
// one type give one entry. Atoms without a configuration are left out, and with no netlist the map
// is empty, although the list of untranslated atoms is not.
std::map<std::string, std::set<std::string>> list_skipped_blocks(const DESIGN& design,
                                                                 const std::vector<unsigned>& untranslated_atoms) {
    std::map<std::string, std::set<std::string>> blocks;
    if (design.get_chip().get_bcm_netlist()) {
        for (const unsigned id : untranslated_atoms) {
            const CDB_ATOM_NODE* atom = design.get_atom_netlist().find_node(id);
            if (const VRL_CONFIG* config = design.get_config_db().find_config(atom)) {
                blocks[config->get_name()].insert(atom->get_type_info().get_name());
            }
        }
    }
    return blocks;
}

}  // namespace

RESULT_SUMMARY write_result(const DESIGN& design, const std::function<void(std::string_view)>& write) {
    const std::vector<BLOCK> blocks = list_blocks(design);
    const std::vector<unsigned> untranslated = list_untranslated_atoms(design);

    write(fmt::format("{{\n  \"family\": {},\n  \"blocks\": [", +design.get_family()));
    // Each block is written before the next is described, so only one block's text is held here at
    // a time. Depth 2 matches the 4 spaces written in front of it.
    for (const BLOCK& block : blocks) {
        write(&block == blocks.data() ? "\n    " : ",\n    ");
        write(describe_block(block, 2));
    }
    write(fmt::format("\n  ],\n  \"untranslated_atoms\": [{}]\n}}\n", fmt::join(untranslated, ", ")));
    return {blocks.size(), untranslated.size(), list_skipped_blocks(design, untranslated)};
}

RESULT_SUMMARY write_result_file(const DESIGN& design, const std::string& path) {
    FIO_ATOMIC_FILE file(path);
    RESULT_SUMMARY summary = write_result(design, [&](std::string_view text) { file.write(text); });
    // The commit comes last, so an exception during the writing leaves the function before the
    // file is committed.
    file.commit();
    return summary;
}
