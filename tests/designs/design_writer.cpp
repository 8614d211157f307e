/*
 * Turns a design into indented JSON with its family, its atoms and its blocks. One walk over the
 * atom list writes the atoms and collects the blocks they belong to; a second pass writes those
 * blocks, which refer to atoms by id. Connections are recorded at the receiving input, so outputs
 * get an entry of their own only when nothing reads them. Each block is written according to the
 * configuration class it turns out to have, and values that are unset are mostly left out rather
 * than spelled out.
 */
#include "tests/designs/design_writer.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/catalog/blocks/ram_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/config/vrl_config_jw_m10k.h"
#include "platform/config/vrl_config_kz_lab.h"
#include "platform/config/vrl_config_kz_lutram.h"
#include "platform/device/dev_dqs_group.h"

namespace {

using JSON = nlohmann::ordered_json;

// The inputs of a RAM that an M10K block brings in on its lines.
constexpr DB_INPUT_PORT_TYPE M10K_CONTROLS[] = {
    DB_CLOCK0,
    DB_CLOCK1,
    DB_CLEAR0,
    DB_CLEAR1,
    DB_CLOCK_ENABLE0,
    DB_CLOCK_ENABLE1,
    DB_CLOCK_ENABLE2,
    DB_CLOCK_ENABLE3,
    DB_RAM_READ_ENABLE.a,
    DB_RAM_READ_ENABLE.b,
    DB_RAM_WRITE_ENABLE.a,
    DB_RAM_WRITE_ENABLE.b,
};

template <typename ENUM>
std::string name_of(const CATALOG_NAMES<ENUM>& names, ENUM value) {
    return std::string(names.get_name(value));
}

// The line must be in the table, since the search result is dereferenced at once. Callers
// therefore filter out LE_OUTPUT_INVALID and NOT_CONNECTED before they ask for a name.
template <typename LINE, size_t COUNT>
std::string name_of(const LAB_LINE_NAME<LINE> (&names)[COUNT], LINE line) {
    return std::string(std::ranges::find(names, line, &LAB_LINE_NAME<LINE>::value)->name);
}

JSON write_location(const DEV_LOCATION& location) {
    JSON json{{"x", location.x}, {"y", location.y}};
    // Sub-location 0 is left out, so a missing "sub" means 0.
    if (location.sub_location > 0) {
        json["sub"] = location.sub_location;
    }
    return json;
}

// The id must name a real site, because the pointer is dereferenced unchecked. Callers with atoms
// that may be unplaced compare against DEV_ILLEGAL_GLOBAL_ID first.
const DYGR_PLACE_BLOCK& get_site(const DESIGN& design, int gid) {
    return *design.get_place_info().get_place_block(gid);
}

// The elements that feed an input, the farthest first. A walk ends at the atom whose output starts the route.
std::vector<CDB_RE_TYPE> get_route(const CDB_ATOM_ITERM& iterm) {
    std::vector<CDB_RE_TYPE> route;
    const CDB_RE_OBJECT* input = iterm.get_equivalent_re_iterm();
    const CDB_RE_NODE* element = input ? input->get_driving_node() : nullptr;
    // Walks from the input back towards the source, one single-input element at a time. It also
    // ends where an element has no input or an input has no driver, so a partial route yields the
    // elements found so far.
    while (element && !element->is_atom_end()) {
        route.push_back(element->get_re_type());
        input = element->get_single_iterm();
        element = input ? input->get_driving_node() : nullptr;
    }
    // The walk collected the nearest element first. Reversing gives the order that
    // ATOM_BUILDER::route takes.
    std::ranges::reverse(route);
    return route;
}

JSON write_input(const CDB_ATOM_ITERM& iterm) {
    const CATALOG& catalog = CATALOG::get();
    JSON input{{"port", name_of(catalog.input_ports, iterm.get_any_usage_as())}};
    if (iterm.get_literal_index() != 0) {
        input["bit"] = iterm.get_literal_index();
    }
    // A source is looked for before a tie. An input with neither gets no "from" and no "tie",
    // which is how a dangling input shows in the text.
    if (const CDB_ATOM_OTERM* source = iterm.get_source()) {
        input["from"] = {{"atom", source->get_my_node()->get_id()},
                         {"port", name_of(catalog.output_ports, source->get_any_usage_as())},
                         {"bit", source->get_literal_index()}};
    } else if (iterm.is_vcc_or_gnd()) {
        input["tie"] = iterm.is_vcc() ? "vcc" : "gnd";
    }
    if (iterm.is_inverted()) {
        input["inverted"] = true;
    }
    // An empty route is left out, so only inputs with routing elements carry the key.
    if (const std::vector<CDB_RE_TYPE> route = get_route(iterm); !route.empty()) {
        JSON& names = input["route"] = JSON::array();
        for (const CDB_RE_TYPE element : route) {
            names.push_back(name_of(catalog.routing_elements, element));
        }
    }
    return input;
}

// The outputs that drive nothing, which would not exist otherwise, as runs of consecutive bits.
JSON write_idle_outputs(const CDB_ATOM_NODE& atom) {
    JSON outputs = JSON::array();
    const CDB_ATOM_OTERM* last = nullptr;
    for (const auto& oterm : atom.get_oterms()) {
        // An output with fanout is already named by the "from" of the inputs it drives. Skipping
        // it leaves last unchanged, so it also breaks a run: with bits 3 and 5 idle and bit 4 in
        // use, 3 + 1 is not 5 and a new run starts.
        if (oterm->has_fanout()) {
            continue;
        }
        const bool continues = last && last->get_any_usage_as() == oterm->get_any_usage_as() &&
                               last->get_literal_index() + 1 == oterm->get_literal_index();
        if (continues) {
            // A missing width counts as 1, so a lone bit has no "width" and the second bit of a
            // run sets it to 2. Idle bits 3, 4 and 5 become bit 3 with width 3.
            outputs.back()["width"] = outputs.back().value("width", 1) + 1;
        } else {
            JSON output{{"port", name_of(CATALOG::get().output_ports, oterm->get_any_usage_as())}};
            if (oterm->get_literal_index() != 0) {
                output["bit"] = oterm->get_literal_index();
            }
            outputs.push_back(std::move(output));
        }
        last = oterm.get();
    }
    return outputs;
}

JSON write_value(const CGA_ATTRIBUTE& attribute, const CGA_VALUE& value) {
    // The value is either a bit vector or a 64-bit number. Bits become a string, while the
    // attribute's kind decides how a number is shown.
    if (const auto* bits = std::get_if<NUV_BOOL_VECTOR>(&value)) {
        return bits->to_string();
    }
    const int64_t number = std::get<int64_t>(value);
    if (attribute.get_key().kind == CGA_KIND_BOOL) {
        return number != 0;
    }
    // An attribute without named values is not asked for a name. In that case, or when the name
    // comes back empty, the plain number is written, so no value is lost.
    const std::string_view name = attribute.get_named_values().empty() ? "" : attribute.get_value_name(number);
    return name.empty() ? JSON(number) : JSON(std::string(name));
}

void write_attributes(const CDB_ATOM_NODE& atom, JSON& json) {
    const CDB_ATOM_TYPE_INFO& type = atom.get_type_info();
    // Each setting's key must be known to the atom's type, because the attribute is dereferenced
    // without a test.
    for (const CGA_SETTING& setting : atom.get_settings(CDB_SETTINGS::WRITTEN)) {
        const CGA_ATTRIBUTE& attribute = *type.find_attribute(setting.key);
        if (attribute.get_default() != setting.value) {
            // Attributes are grouped by kind and then keyed by short name. The group appears with
            // its first non-default value, so an atom with defaults only has no groups at all.
            json[cga_get_kind_name(setting.key.kind)][type.get_short_name(attribute)] =
                write_value(attribute, setting.value);
        }
    }
}

JSON write_atom(const DESIGN& design, const CDB_ATOM_NODE& atom) {
    const CATALOG& catalog = CATALOG::get();
    JSON json{{"id", atom.get_id()}, {"name", atom.get_name()}, {"type", name_of(catalog.atom_types, atom.get_type())}};
    // Inside a block, the block tells the site.
    if (atom.get_location_index() != DEV_ILLEGAL_GLOBAL_ID && !design.get_config_db().find_config(&atom)) {
        const DYGR_PLACE_BLOCK& site = get_site(design, atom.get_location_index());
        json["site"] = write_location(site.location);
        json["site"]["element"] = name_of(catalog.elements, site.element);
    }
    // Written only for an atom that stands for a routing element itself; the elements on the way
    // to an input are listed with that input.
    if (const CDB_RE_NODE* element = atom.get_routing_element()) {
        json["routing_element"] = name_of(catalog.routing_elements, element->get_re_type());
    }
    for (const auto& iterm : atom.get_iterms()) {
        // The array is created by the first push, so an atom without input terminals has no
        // "inputs" key.
        json["inputs"].push_back(write_input(*iterm));
    }
    if (JSON outputs = write_idle_outputs(atom); !outputs.empty()) {
        json["outputs"] = std::move(outputs);
    }
    write_attributes(atom, json);
    return json;
}

// Each item that is set, with null for its unset entries.
JSON write_items(const VRL_CONFIG_LAB_ITEMS& config) {
    JSON items = JSON::object();
    for (int number = 0; number < config.get_item_count(); ++number) {
        const VRL_LAB_ITEM& item = config.get_items()[number];
        JSON values = JSON::array();
        bool is_set = false;
        for (int sub_index = 0; sub_index < item.size; ++sub_index) {
            const int value = config.get_config_value(number, sub_index);
            // One set entry is enough to keep the whole item, since the entries' positions matter
            // to a reader.
            is_set |= value != LAB_ITEM_UNSET;
            const auto named = std::ranges::find(item.values, value, &VRL_LAB_ITEM_VALUE::value);
            // Three cases: unset gives null, a value without a name gives the number, and a named
            // value gives its name. An item of size 3 whose middle entry alone is set, to an
            // unnamed 5, is written as [null, 5, null].
            values.push_back(value == LAB_ITEM_UNSET ? JSON() : named == item.values.end() ? JSON(value) : named->name);
        }
        if (is_set) {
            items[item.name] = std::move(values);
        }
    }
    return items;
}

template <typename TERM, typename PORT>
JSON write_terminal(const TERM& term, const CATALOG_NAMES<PORT>& names) {
    return {{"atom", term.get_my_node()->get_id()}, {"port", name_of(names, term.get_any_usage_as())}};
}

JSON write_chain_signal(const VRL_CFG_LAB_CARRY_SIGNAL_INFO& signal) {
    // A constant takes precedence over a connection, and vcc over gnd if both flags are set. A
    // signal with neither a constant nor another LAB gives null, which the caller drops.
    if (signal.m_is_gnd || signal.m_is_vcc) {
        return signal.m_is_vcc ? "vcc" : "gnd";
    }
    return signal.is_connected_to_another_lab() ? JSON{{"lab", signal.m_lab_index}, {"z", signal.m_z_location}}
                                                : JSON();
}

// The result has one entry for each half of the ALE, with null for a half without signals, so that
// position tells the halves apart. If no half has signals the result is null and the caller writes
// no "chains".
JSON write_chains(const VRL_CFG_LAB_CARRY_CHAIN_INFO& info, int ale) {
    JSON halves = JSON::array();
    bool has_chain = false;
    for (const std::optional<VRL_CFG_LAB_CARRY_SIGNALS>& signals : info.m_signals[ale]) {
        JSON half = signals ? JSON::object() : JSON();
        if (signals) {
            // Set as soon as a half has signals, even if none of its four ends has anything to
            // write. Such a half stays in the text as an empty object, distinct from null.
            has_chain = true;
            const std::pair<const char*, const VRL_CFG_LAB_CARRY_SIGNAL_INFO*> ends[] = {
                {"carry_in", &signals->m_carry_in},
                {"carry_out", &signals->m_carry_out},
                {"share_in", &signals->m_share_in},
                {"share_out", &signals->m_share_out}};
            for (const auto& [key, signal] : ends) {
                if (JSON end = write_chain_signal(*signal); !end.is_null()) {
                    half[key] = std::move(end);
                }
            }
        }
        halves.push_back(std::move(half));
    }
    return has_chain ? halves : JSON();
}

JSON write_ale(const VRL_CONFIG_KZ_LAB& lab, int ale) {
    const CATALOG& catalog = CATALOG::get();
    // The ALE must have a configuration, as the pointer is dereferenced here; write_lab tests for
    // it before the call.
    const VRL_CONFIG_KZ_ALE& config = *lab.get_config_for_ale(ale);
    JSON json{{"index", ale}, {"fragments", JSON::array()}};
    for (int fragment = 0; fragment < KZ_CONFIG_BLOCKS_PER_ALM; ++fragment) {
        const CDB_ATOM_NODE* atom = lab.get_atom_in_fragment(ale, fragment);
        // Every fragment gets an entry, null when empty, because the position in the array is the
        // fragment's number.
        json["fragments"].push_back(atom ? JSON(atom->get_id()) : JSON());
    }
    if (JSON items = write_items(config); !items.empty()) {
        json["items"] = std::move(items);
    }
    for (const auto& [name, leim] : ALE_LEIM_NAMES) {
        // Only the inputs that have a terminal are written, each keyed by its table name and
        // pointing to the atom and port that use it. The outputs below work the same way.
        if (const CDB_ATOM_ITERM* iterm = config.get_leim_iterm(leim)) {
            json["inputs"][std::string(name)] = write_terminal(*iterm, catalog.input_ports);
        }
    }
    for (const auto& [name, output] : LE_OUTPUT_NAMES) {
        if (const CDB_ATOM_OTERM* oterm = config.get_output_oterm(output)) {
            json["outputs"][std::string(name)] = write_terminal(*oterm, catalog.output_ports);
        }
    }
    if (JSON chains = write_chains(lab.m_carry_chain_info, ale); !chains.is_null()) {
        json["chains"] = std::move(chains);
    }
    // The presence of a mask decides, not its value: a mask of all zeros is still written.
    if (config.m_assembler_lutmask) {
        json["lut_mask"] = NUV_BOOL_VECTOR::from_number(LAB_LUT_MASK_BITS, *config.m_assembler_lutmask).to_string();
    }
    return json;
}

void write_lab(const DESIGN& design, const VRL_CONFIG_KZ_LAB& lab, JSON& json) {
    // The LAB's place is read off its first atom, so the block needs at least one atom and that
    // atom must be placed. The update merges x and y straight into the block's object.
    json.update(write_location(get_site(design, lab.get_atoms().front()->get_location_index()).location));
    if (lab.m_is_mlab) {
        json["mlab"] = true;
    }
    if (lab.m_carry_chain_info.m_lab_index != 0) {
        json["chain_index"] = lab.m_carry_chain_info.m_lab_index;
    }
    if (const VRL_CONFIG_KZ_LAB_LCB* lcb = lab.get_config_for_lcb()) {
        JSON lcb_json = JSON::object();
        if (JSON items = write_items(*lcb); !items.empty()) {
            lcb_json["items"] = std::move(items);
        }
        // Lists the names of the inputs in use. Unused ones are simply missing, and with none in
        // use there is no "used_inputs" key.
        for (const auto& [name, line] : LCB_PORT_NAMES) {
            if (lcb->is_lab_input_used(line)) {
                lcb_json["used_inputs"].push_back(name);
            }
        }
        // An LCB configuration with no set items and no used inputs leaves no trace in the text.
        if (!lcb_json.empty()) {
            json["lcb"] = std::move(lcb_json);
        }
    }
    json["ales"] = JSON::array();
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // ALEs without a configuration are skipped, so an entry's place in the array is not its
        // number; the "index" that write_ale adds is.
        if (lab.get_config_for_ale(ale)) {
            json["ales"].push_back(write_ale(lab, ale));
        }
    }
    // Overrides carry attribute ids of the physical LAB atom, not of the logic atoms in the block,
    // so names and values are looked up in that type.
    const CDB_ATOM_TYPE_INFO& physical = *CATALOG::get().find_atom_type(CDB_ATOM_KZ_BCM_LAB);
    for (int index = 0; index < lab.get_num_overrides(); ++index) {
        CGA_ENUM_DATA_ENUM id{};
        int value = 0;
        lab.get_overrides(index, &id, &value);
        const CGA_ATTRIBUTE& attribute = *physical.find_attribute(id);
        // The int is widened to int64_t because write_value reads numbers from that alternative of
        // the value.
        json["overrides"][physical.get_short_name(attribute)] = write_value(attribute, int64_t{value});
    }
}

void write_lutram(const VRL_CONFIG_KZ_LUTRAM& lutram, JSON& json) {
    const CATALOG& catalog = CATALOG::get();
    json["slices"] = JSON::array();
    for (int slice = 0; slice < LUTRAM_SLICE_COUNT; ++slice) {
        // A slice without an atom is skipped, which is why each entry states its slice number.
        const CDB_ATOM_NODE* atom = lutram.get_atom_from_config(slice);
        if (!atom) {
            continue;
        }
        const VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO& info = lutram.get_slice_port_info(slice);
        // "outputs" is there from the start and may stay empty, whereas "lines" appears only with
        // the first connected control port.
        JSON entry{{"slice", slice}, {"atom", atom->get_id()}, {"outputs", JSON::array()}};
        for (int index = 0; index < VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::OUTPUT_COUNT; ++index) {
            if (const LE_OUTPUT_TYPE output = info.get_data_output_port(index); output != LE_OUTPUT_INVALID) {
                entry["outputs"].push_back(name_of(LE_OUTPUT_NAMES, output));
            }
        }
        for (const DB_INPUT_PORT_TYPE port : LUTRAM_CONTROL_PORTS) {
            if (const LCB_PORT_TYPE line = info.get_input_port(port); line != NOT_CONNECTED) {
                entry["lines"][name_of(catalog.input_ports, port)] = name_of(LCB_PORT_NAMES, line);
            }
        }
        json["slices"].push_back(std::move(entry));
    }
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // An ALE without a physical mask returns an empty vector and is skipped, so each mask is
        // stored with its ALE number.
        if (const NUV_BOOL_VECTOR& mask = lutram.get_physical_lutmask(ale); !mask.empty()) {
            json["lut_masks"].push_back({{"ale", ale}, {"bits", mask.to_string()}});
        }
    }
    if (lutram.m_final_setting) {
        json["final_setting"] = true;
    }
}

void write_m10k(const VRL_CONFIG_JW_M10K& m10k, JSON& json) {
    json["rams"] = JSON::array();
    for (const CDB_ATOM_NODE* ram : m10k.get_atoms()) {
        JSON entry{{"atom", ram->get_id()}, {"lines", JSON::object()}};
        // A RAM may have no port information. Its "lines" then stays an empty object, the same as
        // when no control is on a line.
        if (const VRL_CFG_JW_M10K_SLICE_PORT_INFO* lines = m10k.get_atom_port_info(ram)) {
            for (const DB_INPUT_PORT_TYPE input : M10K_CONTROLS) {
                if (const M10K_LINE line = lines->get_input_port(input); line != M10K_LINE::NO_LINE) {
                    // The line is written as the number behind the enum, unlike most enums in this
                    // file, which are written by name.
                    entry["lines"][name_of(CATALOG::get().input_ports, input)] = +line;
                }
            }
        }
        // Level 0 is left out, so a missing key stands for 0.
        if (const unsigned short level = m10k.get_unused_addr_polarity(ram); level != 0) {
            entry["unused_address_level"] = level;
        }
        json["rams"].push_back(std::move(entry));
    }
}

// A group's sites lie at the same distances from its first one in every design, so a group of the same name, stamped
// onto a device of its own, names them.
void write_dqs_group(const DESIGN& design, const VRL_CONFIG_JW_IOREGDQS& group, JSON& json) {
    const std::string& name = group.get_ioregdqs_icd_string();
    // The model lives on a fresh device of the same family, so looking up sites cannot disturb the
    // design being written.
    DEV_DEVICE model_device(dev_get_part_of_family(design.get_family()));
    const DEV_DQS_GROUP model(model_device, {name});
    const int model_first = model_device.get_place_info()->get_global_id(DEV_ELEMENT_DQS_GROUP, 0);
    std::map<int, std::string> site_names;  // by the distance from the first site
    for (const std::string& site : DEV_DQS_GROUP::get_site_names()) {
        // Stores each name under its distance from the model's first site. If that site has id 500
        // and another has 512, the other's key is 12.
        site_names[model.find_site(site)->gid - model_first] = site;
    }

    const DYGR_PLACE_INFO& place_info = design.get_place_info();
    // Finds the group of this name in the design. The name has to be on the device: without a
    // match, first keeps the illegal id and the distances computed from it mean nothing.
    int first = DEV_ILLEGAL_GLOBAL_ID;
    for (int index = 0; index < place_info.get_num_element(DEV_ELEMENT_DQS_GROUP); ++index) {
        const int gid = place_info.get_global_id(DEV_ELEMENT_DQS_GROUP, index);
        if (place_info.get_place_block(gid)->icd_name == name) {
            first = gid;
        }
    }
    json["group"] = name;
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        const std::string pad = DEV_DQS_GROUP::get_io_name(io) + ".pad";
        // Moves the pad's distance over to the real group: a model pad at 512 with model_first 500
        // lies at 912 when first is 900.
        const int gid = first + model.find_site(pad)->gid - model_first;
        const DEV_PAD* found = design.get_device().get_pad_info()->get_pad_by_global_id(gid);
        // IO 0 is never written as the strobe's IO, so a missing "dqs_io" means either IO 0 or no
        // pad with the flag.
        if (io != 0 && found && found->get_bool_data(DEV_PAD_BOOL_IS_DQS)) {
            json["dqs_io"] = DEV_DQS_GROUP::get_io_name(io);
        }
    }
    json["sites"] = JSON::object();
    for (const CDB_ATOM_NODE* atom : group.get_atoms()) {
        // The lookup throws if an atom is not on one of the group's sites, so no atom can drop out
        // of the text unnoticed.
        json["sites"][site_names.at(atom->get_location_index() - first)] = atom->get_id();
    }
}

void write_memory(const DESIGN& design, const VRL_CONFIG& memory, JSON& json) {
    const DYGR_PLACE_INFO& place_info = design.get_place_info();
    // The atoms sit on sites inside a larger one, and the block is described by that parent. The
    // first atom's parent is taken to be the parent of them all.
    const int site = place_info.get_hierarchy_info()->get_parent(memory.get_atoms().front()->get_location_index());
    json.update(write_location(place_info.get_place_block(site)->location));
    json["site_name"] = place_info.get_place_block(site)->icd_name;
}

// The kinds whose configuration says nothing but the atoms are told by their atoms' type.
std::string get_plain_kind(const VRL_CONFIG& config) {
    // The configuration kind is tested first because PCIe is the one plain block that is told by
    // it; the atoms are not consulted then.
    if (config.get_config_kind() == VRL_CONFIG_KIND_PCIE) {
        return "pcie";
    }
    // The first atom decides for the whole block. A further plain kind needs its own case here, or
    // it will be written as "dpa".
    switch (config.get_atoms().front()->get_basic_type()) {
        case CDB_BASIC_MAC: return "dsp";
        case CDB_BASIC_RAM: return "m20k";
        case CDB_BASIC_HMC:
        case CDB_BASIC_MEM_PHY: return "memory";
        default: return "dpa";
    }
}

JSON write_block(const DESIGN& design, VRL_CONFIG& config) {
    // "kind" is filled in later, but ordered JSON keeps keys in the order they were added, so the
    // empty value reserves its place before "atoms".
    JSON json{{"name", config.get_name()}, {"kind", ""}, {"atoms", JSON::array()}};
    for (const CDB_ATOM_NODE* atom : config.get_atoms()) {
        json["atoms"].push_back(atom->get_id());
    }
    if (const VRL_CONFIG_KZ_LAB* lab = config.as_kz_lab_config()) {
        json["kind"] = "lab";
        write_lab(design, *lab, json);
    } else if (const VRL_CONFIG_KZ_LUTRAM* lutram = config.as_kz_lutram_config()) {
        json["kind"] = "lutram";
        write_lutram(*lutram, json);
    } else if (const VRL_CONFIG_JW_M10K* m10k = config.as_jw_m10k_config()) {
        json["kind"] = "m10k";
        write_m10k(*m10k, json);
    } else if (const VRL_CONFIG_JW_IOREGDQS* group = config.as_jw_ioregdqs_config()) {
        json["kind"] = "dqs";
        write_dqs_group(design, *group, json);
    } else {
        json["kind"] = get_plain_kind(config);
        // A memory block has no configuration class of its own to branch on, so its site is added
        // after the kind is known from its atoms.
        if (json["kind"] == "memory") {
            write_memory(design, config, json);
        }
    }
    return json;
}

}  // namespace

std::string write_design_text(const DESIGN& design) {
    JSON json{{"family", name_of(CATALOG::get().families, design.get_family())},
              {"atoms", JSON::array()},
              {"blocks", JSON::array()}};
    // Kept as a list so that blocks come out in the order in which their first atoms appear. A
    // block with no atom in the netlist is not found by this walk.
    std::vector<VRL_CONFIG*> blocks;
    for (const CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
        // The node list may hold null entries, which are passed over.
        if (!atom) {
            continue;
        }
        json["atoms"].push_back(write_atom(design, *atom));
        VRL_CONFIG* block = design.get_config_db().find_config(atom);
        if (block && std::ranges::find(blocks, block) == blocks.end()) {
            blocks.push_back(block);
        }
    }
    for (VRL_CONFIG* block : blocks) {
        // Blocks are written after all atoms, so every atom id in a block has already appeared in
        // the text.
        json["blocks"].push_back(write_block(design, *block));
    }
    return json.dump(1);
}
