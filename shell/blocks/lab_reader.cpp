// A logic-array block: its site, its control block, and for each ALE its atoms, items, lines and chain signals.
#include <map>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_kz_lab.h"
#include "platform/device/dev_lab_site.h"
#include "shell/atom_reader.h"
#include "shell/block_reader.h"
#include "shell/blocks/lab_checks.h"
#include "shell/name_scope.h"

namespace {

// One location for each fragment of each ALE. The product bounds both the atoms a block may have
// and the "z" of a chain signal, which counts from 0 to one less.
constexpr int NUM_Z_LOCATIONS = LAB_NUM_ALES * KZ_CONFIG_BLOCKS_PER_ALM;
// Chain indices number the cells of a square grid from 0, so a grid of side 10 would end at 99.
constexpr int LAST_CHAIN_INDEX = DYGR_PLACE_INFO::GRID_SIZE * DYGR_PLACE_INFO::GRID_SIZE - 1;

// Each member of "items" lists an item's values by sub-index; null leaves one unset.
void read_items(const JSON_VALUE& json, VRL_CONFIG_LAB_ITEMS& config, NAME_PLACE place, DEV_FAMILY_ENUM family) {
    const JSON_VALUE* items = json.find("items");
    if (items) {
        refuse_out_of_scope(*items, place, family);
    }
    for (int number = 0; items && number < config.get_item_count(); ++number) {
        const VRL_LAB_ITEM& item = config.get_items()[number];
        // An item of size zero is passed over like one that the JSON leaves out, and the config
        // keeps what it had for it.
        const JSON_VALUE* values = item.size > 0 ? items->find(item.name) : nullptr;
        if (!values) {
            continue;
        }
        int sub_index = 0;
        for (const JSON_VALUE& value : values->elements(item.size)) {
            // A null still takes up its sub-index: [null, x] writes LAB_ITEM_UNSET at 0 and x at
            // 1.
            config.set_config_value(number, sub_index++,
                                    value.is_null() ? LAB_ITEM_UNSET : value.as_choice(item.values));
        }
    }
}

void read_lcb(const JSON_VALUE& json, VRL_CONFIG_KZ_LAB_LCB& lcb, DEV_FAMILY_ENUM family) {
    refuse_out_of_scope(json, NAME_PLACE::LCB_KEY, family);
    read_items(json, lcb, NAME_PLACE::LCB_ITEM, family);
    for (const JSON_VALUE& input : json.get_elements("used_inputs")) {
        lcb.set_lab_input_used(input.as_choice(LCB_PORT_NAMES));
    }
}

// A signal comes in three forms: left out, which gives a default record; a string, which is a
// constant level; or an object that names a place by LAB and "z".
VRL_CFG_LAB_CARRY_SIGNAL_INFO read_chain_signal(const JSON_VALUE* json, int own_chain_index) {
    if (!json) {
        return {};
    }
    if (json->is_string()) {
        const bool is_vcc = read_level(*json);
        return {.m_is_gnd = !is_vcc, .m_is_vcc = is_vcc};
    }
    // Only "lab" has a default, the block's own chain index. In a block whose index is 7, an
    // object with just "z" 3 means location 3 of LAB 7.
    return {json->get_int("lab", 0, LAST_CHAIN_INDEX, own_chain_index), json->at("z").as_int(0, NUM_Z_LOCATIONS - 1)};
}

void read_chains(const JSON_VALUE& json, int ale, VRL_CFG_LAB_CARRY_CHAIN_INFO& chains) {
    auto* signals = chains.m_signals[ale];
    for (const JSON_VALUE& half : json.elements(std::size(chains.m_signals[ale]))) {
        const auto read = [&](std::string_view key) { return read_chain_signal(half.find(key), chains.m_lab_index); };
        // A null half keeps its signals as they were, but the pointer below still moves on, so
        // [null, {...}] fills the second half and not the first. The four values go in by
        // position, so their order must stay that of the struct's members.
        if (!half.is_null()) {
            *signals = {read("carry_in"), read("carry_out"), read("share_in"), read("share_out")};
        }
        ++signals;
    }
}

uint64_t read_lut_mask(const JSON_VALUE& json) {
    // The mask goes through text because std::bitset takes the first character of a string as its
    // highest bit: a string ending in 01 has bit 0 set and bit 1 clear.
    return std::bitset<LAB_LUT_MASK_BITS>(json.as_bits(LAB_LUT_MASK_BITS, LAB_LUT_MASK_BITS).to_string()).to_ullong();
}

// Fills one LAB config from one block's JSON. It keeps references to both, so they must outlive
// it, and read() is meant to run once, since it adds a site and places the atoms on it.
class LAB_READER {
public:
    LAB_READER(const BLOCK_SOURCE& source, VRL_CONFIG_KZ_LAB& lab) : m_source(source), m_lab(lab) {}

    void read() {
        const JSON_VALUE& json = m_source.json;
        refuse_out_of_scope(json, NAME_PLACE::LAB_KEY, get_family());
        m_lab.m_is_mlab = json.get_bool("mlab", false);
        // This has to be known before the ALEs are read, since read_chains takes it as the LAB of
        // each signal that names none.
        m_lab.m_carry_chain_info.m_lab_index = json.get_int("chain_index", 0, LAST_CHAIN_INDEX, 0);
        m_site = dev_add_lab_site(m_source.design.get_place_info(), read_free_location(json, m_source.design),
                                  m_lab.m_is_mlab);

        // The control block comes before the ALEs because read_ale ends with checks that look at
        // the whole config, among them whether a register's control reaches a line marked as used.
        VRL_CONFIG_KZ_LAB_LCB& lcb = m_lab.get_or_add_config_for_lcb();
        if (const JSON_VALUE* lcb_json = json.find("lcb")) {
            read_lcb(*lcb_json, lcb, get_family());
        }
        for (const JSON_VALUE& ale : json.at("ales").elements(LAB_NUM_ALES)) {
            read_ale(ale);
        }
        // read_fragments gives m_site to each atom it places, so an atom with another location
        // here belongs to the block but was put in no ALE.
        for (const CDB_ATOM_NODE* atom : m_source.block.atoms) {
            if (atom->get_location_index() != m_site) {
                json.at("ales").fail(fmt::format("atom {} is in no fragment", atom->get_id()));
            }
        }
        for (const JSON_VALUE& member : json.get_members("overrides")) {
            read_override(member);
        }
    }

private:
    DEV_FAMILY_ENUM get_family() const { return m_source.design.get_family(); }
    bool is_kz() const { return dev_is_kz_family(get_family()); }

    void read_ale(const JSON_VALUE& json) {
        const int ale = json.at("index").as_int(0, LAB_NUM_ALES - 1);
        // The config itself marks an ALE as seen. This test must stay ahead of
        // get_or_add_config_for_ale, which would make every ALE look like a repeat.
        if (m_lab.get_config_for_ale(ale)) {
            json.at("index").fail(fmt::format("ALE {} is given twice", ale));
        }
        refuse_out_of_scope(json, NAME_PLACE::ALE_KEY, get_family());
        VRL_CONFIG_KZ_ALE& config = m_lab.get_or_add_config_for_ale(ale);
        // Fragments come before lines, since a pin may only name an atom that already sits in a
        // fragment of this ALE.
        read_fragments(json.at("fragments"), ale);
        read_items(json, config, NAME_PLACE::ALE_ITEM, get_family());
        read_lines(json, ale);
        if (const JSON_VALUE* chains = json.find("chains")) {
            read_chains(*chains, ale, m_lab.m_carry_chain_info);
        }
        if (const JSON_VALUE* mask = json.find("lut_mask")) {
            config.m_assembler_lutmask = read_lut_mask(*mask);
        }
        // The checks compare items, lines, chains and mask with one another, so they run once all
        // of these are in the config.
        check_lut_modes(json, m_lab, ale, is_kz());
        check_lut6_pins(json, m_lab, ale, is_kz());
        if (!is_kz()) {
            check_register_controls(json, m_lab, ale);
            check_sync_controls(json, m_lab, ale);
            check_chains(json, m_lab, ale);
        }
    }

    void read_fragments(const JSON_VALUE& json, int ale) {
        const auto ids = json.elements(KZ_CONFIG_BLOCKS_PER_ALM);
        for (int fragment = 0; fragment < std::ssize(ids); ++fragment) {
            const JSON_VALUE& id = ids[fragment];
            // A null is an empty fragment. It still counts, as the place in the list is the
            // fragment's number.
            if (id.is_null()) {
                continue;
            }
            CDB_ATOM_NODE* atom = m_source.find_atom(id);
            const bool holds_lut = fragment == ALE_TOP_LUT_FRAGMENT || fragment == ALE_BOTTOM_LUT_FRAGMENT;
            // Equal values mean a mismatch: a register in a LUT fragment gives true and true, a
            // LUT in a register fragment gives false and false.
            if (holds_lut == atom->is_ff()) {
                id.fail(fmt::format("fragment {} holds a {}", fragment, holds_lut ? "LUT" : "register"));
            }
            // The location doubles as the mark of a placed atom, so this catches a repeat within
            // one ALE as well as across two.
            if (atom->get_location_index() != DEV_ILLEGAL_GLOBAL_ID) {
                id.fail(fmt::format("atom {} is in another fragment already", atom->get_id()));
            }
            // Polarities are the control block's items and the LUT's mask; neither translator reads a terminal's.
            for (const std::unique_ptr<CDB_ATOM_ITERM>& iterm : atom->get_iterms()) {
                if (iterm->is_inverted()) {
                    id.fail(
                        fmt::format("\"{}\" of atom {} is inverted, which a LAB does not read: a polarity item of "
                                    "the control block, or the LUT's mask, says it instead",
                                    CATALOG::get().input_ports.get_name(iterm->get_any_usage_as()), atom->get_id()));
                }
            }
            atom->set_location_index(m_site);
            m_lab.set_atom_in_fragment(ale, fragment, atom);
        }
    }

    // A terminal is mapped to one line of its ALE, and a second would be lost without a word.
    void read_lines(const JSON_VALUE& json, int ale) const {
        VRL_CONFIG_KZ_ALE& config = *m_lab.get_config_for_ale(ale);
        const CATALOG& catalog = CATALOG::get();
        std::map<const void*, std::string_view> lines_of;
        // Runs as an argument of the setters below, so a repeated terminal fails before it is
        // stored. If one terminal is given under two names, the second emplace adds nothing and
        // the message names the first line.
        const auto take = [&](const JSON_VALUE& pin, const auto* term, std::string_view line) {
            if (const auto [taken, is_new] = lines_of.emplace(term, line); !is_new) {
                pin.fail(fmt::format("this terminal is on {} already, and a terminal has one line", taken->second));
            }
            return term;
        };
        const JSON_VALUE* inputs = json.find("inputs");
        for (const auto& [name, leim] : ALE_LEIM_NAMES) {
            if (const JSON_VALUE* pin = inputs ? inputs->find(name) : nullptr) {
                config.set_leim_iterm(
                    leim,
                    take(*pin, read_terminal(*pin, ale, catalog.input_ports, &CDB_ATOM_NODE::get_input_term_by_type),
                         name));
            }
        }
        const JSON_VALUE* outputs = json.find("outputs");
        for (const auto& [name, output] : LE_OUTPUT_NAMES) {
            if (const JSON_VALUE* pin = outputs ? outputs->find(name) : nullptr) {
                config.set_output_oterm(
                    output,
                    take(*pin, read_terminal(*pin, ale, catalog.output_ports, &CDB_ATOM_NODE::get_output_term_by_type),
                         name));
            }
        }
    }

    const CDB_ATOM_NODE* find_atom_of_ale(const JSON_VALUE& id, int ale) const {
        const CDB_ATOM_NODE* atom = m_source.find_atom(id);
        for (int fragment = 0; fragment < KZ_CONFIG_BLOCKS_PER_ALM; ++fragment) {
            if (m_lab.get_atom_in_fragment(ale, fragment) == atom) {
                return atom;
            }
        }
        // Nothing is returned after this, so fail must not come back to its caller.
        id.fail(fmt::format("atom {} is not in ALE {}", atom->get_id(), ale));
    }

    // One body serves inputs and outputs. PORT is deduced from both the name table and the member
    // function, so input names with an output getter do not compile.
    template <typename TERM, typename PORT>
    const TERM* read_terminal(const JSON_VALUE& json, int ale, const CATALOG_NAMES<PORT>& names,
                              TERM* (CDB_ATOM_NODE::*find_term)(PORT, int) const) const {
        const CDB_ATOM_NODE* atom = find_atom_of_ale(json.at("atom"), ale);
        const PORT port = read_port(*atom, json.at("port"), names);
        const TERM* term = (atom->*find_term)(port, 0);
        if (!term) {
            json.fail(fmt::format("atom {} does not use {} \"{}\"; list it among the atom's own", atom->get_id(),
                                  names.get_role(), names.get_name(port)));
        }
        return term;
    }

    void read_override(const JSON_VALUE& member) {
        // The key is looked up among the attributes of the KZ LAB atom type whatever the design's
        // family, and the value must be one of that attribute's own names.
        const CGA_ATTRIBUTE& attribute =
            read_attribute_key(member, *CATALOG::get().find_atom_type(CDB_ATOM_KZ_BCM_LAB), CGA_KIND_ENUM);
        m_lab.add_override(CGA_ENUM_DATA_ENUM{attribute.get_key().id}, member.as_choice(attribute.get_named_values()));
    }

    const BLOCK_SOURCE& m_source;
    VRL_CONFIG_KZ_LAB& m_lab;
    // Stays illegal until read() adds the site, which must happen before any fragment is read.
    int m_site = DEV_ILLEGAL_GLOBAL_ID;
};

std::unique_ptr<VRL_CONFIG> read_lab_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, NUM_Z_LOCATIONS);
    auto lab = std::make_unique<VRL_CONFIG_KZ_LAB>(source.block);
    LAB_READER(source, *lab).read();
    return lab;
}

const BLOCK_KIND LAB("lab", {CDB_BASIC_LCELL_COMB, CDB_BASIC_MLAB_LCELL_COMB, CDB_BASIC_FF}, read_lab_block);

}  // namespace
