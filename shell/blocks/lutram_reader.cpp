// The slices and the initial content of a LUTRAM block. What the translator would silently get wrong is refused here.
#include <array>
#include <bitset>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_kz_lutram.h"
#include "shell/block_reader.h"
#include "shell/name_scope.h"

namespace {

using PORT_INFO = VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO;
using ALE_OUTPUTS = std::bitset<std::size(LE_OUTPUT_NAMES)>;

void check_depth(const CDB_ATOM_NODE& atom, int index, const JSON_VALUE& slice, DEV_FAMILY_ENUM family) {
    const int64_t widest = dev_is_kz_family(family) ? LUTRAM_64_DEEP_ADDRESS_WIDTH : LUTRAM_32_DEEP_ADDRESS_WIDTH;
    const int64_t width = atom.find_number(CGA_LUTRAM_ADDRESS_WIDTH).value();
    if (width > widest) {
        slice.fail(fmt::format("atom {} has an address of {} bits; this family's LUTRAM takes at most {}",
                               atom.get_id(), width, widest));
    }
    // The mode of such an ALE follows its first slice alone.
    if (width == LUTRAM_64_DEEP_ADDRESS_WIDTH && index % LUTRAM_SLICES_PER_ALE != 0) {
        slice.fail(fmt::format("atom {} has 64 words and fills its ALE, so its slice must be even", atom.get_id()));
    }
}

void read_lines(PORT_INFO& info, const CDB_ATOM_NODE& atom, const JSON_VALUE& slice, DEV_FAMILY_ENUM family) {
    const JSON_VALUE* lines = slice.find("lines");
    if (lines) {
        refuse_out_of_scope(*lines, NAME_PLACE::LUTRAM_LINE, family);
    }
    for (const DB_INPUT_PORT_TYPE port : LUTRAM_CONTROL_PORTS) {
        const std::string_view name = CATALOG::get().input_ports.get_name(port);
        const CDB_ATOM_ITERM* iterm = atom.get_input_term_by_type(port, 0);
        if (const JSON_VALUE* line = lines ? lines->find(name) : nullptr) {
            info.set_input_port(port, line->as_choice(LCB_PORT_NAMES));
        } else if (cdb_is_driven(iterm)) {
            slice.fail(
                fmt::format("a signal drives \"{}\" of atom {}, so \"lines\" must give its line", name, atom.get_id()));
        }
    }
}

void read_outputs(PORT_INFO& info, ALE_OUTPUTS& taken, const JSON_VALUE& outputs) {
    int count = 0;
    for (const JSON_VALUE& json : outputs.elements(PORT_INFO::OUTPUT_COUNT)) {
        const LE_OUTPUT_TYPE output = json.as_choice(LE_OUTPUT_NAMES);
        if (taken[output]) {
            json.fail(fmt::format("output {} of this ALE is taken already", LE_OUTPUT_NAMES[output].name));
        }
        taken.set(output);
        info.set_data_output_port(count++, output);
    }
    if (count == 0) {
        outputs.fail("a slice needs an output");
    }
}

void read_slices(VRL_CONFIG_KZ_LUTRAM& config, const BLOCK_SOURCE& source) {
    const JSON_VALUE& slices = source.json.at("slices");
    std::unordered_set<const CDB_ATOM_NODE*> placed;
    std::array<ALE_OUTPUTS, LAB_NUM_ALES> taken_outputs;
    std::optional<LCB_PORT_TYPE> clear_line;
    for (const JSON_VALUE& json : slices.elements()) {
        const int slice = json.at("slice").as_int(0, LUTRAM_SLICE_COUNT - 1);
        if (config.get_atom_from_config(slice)) {
            json.fail(fmt::format("slice {} is given twice", slice));
        }
        CDB_ATOM_NODE* atom = source.find_atom(json.at("atom"));
        if (!placed.insert(atom).second) {
            json.fail(fmt::format("atom {} is in another slice already", atom->get_id()));
        }
        check_depth(*atom, slice, json, source.design.get_family());

        PORT_INFO info;
        read_lines(info, *atom, json, source.design.get_family());
        read_outputs(info, taken_outputs[slice / LUTRAM_SLICES_PER_ALE], json.at("outputs"));
        // An inverted clear from the clock network has the settings of no clear at all, so no lock would object.
        if (clear_line && *clear_line != info.get_input_port(DB_IPORT_ACLR)) {
            json.fail("all slices must give \"aclr\" the same line, or none");
        }
        clear_line = info.get_input_port(DB_IPORT_ACLR);
        config.set_slice(slice, atom, info);
    }
    for (const CDB_ATOM_NODE* atom : source.block.atoms) {
        if (!placed.contains(atom)) {
            slices.fail(fmt::format("atom {} is in no slice", atom->get_id()));
        }
    }
}

void read_lut_masks(VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& block) {
    std::bitset<LAB_NUM_ALES> given;
    for (const JSON_VALUE& json : block.get_elements("lut_masks")) {
        const int ale = json.at("ale").as_int(0, LAB_NUM_ALES - 1);
        if (given[ale]) {
            json.fail(fmt::format("the mask of ALE {} is given twice", ale));
        }
        given.set(ale);
        config.set_physical_lutmask(ale, json.at("bits").as_bits(LAB_LUT_MASK_BITS, LAB_LUT_MASK_BITS));
    }
}

std::unique_ptr<VRL_CONFIG> read_lutram_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, LUTRAM_SLICE_COUNT);
    auto config = std::make_unique<VRL_CONFIG_KZ_LUTRAM>(source.block);
    read_slices(*config, source);
    read_lut_masks(*config, source.json);
    config->m_final_setting = source.json.get_bool("final_setting", false);
    return config;
}

const BLOCK_KIND LUTRAM("lutram", {CDB_BASIC_LUTRAM}, read_lutram_block);

}  // namespace
