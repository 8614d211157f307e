/*
 * Turns short descriptions into RAM atoms and M10K blocks for the translator tests. The form of
 * each word decides how it is stored: a bare name is a flag, a name containing "width" takes a
 * number, and the rest take their value as text.
 */
#include "tests/db/vrl/ram/ram_test_support.h"

#include <sstream>

#include "db/vrl/ram/vrl_translator_jw_m10k.h"

ATOM_BUILDER make_ram(DESIGN_BUILDER& design, const std::string& attributes) {
    const ATOM_BUILDER ram = design.atom(CDB_ATOM_RAM);
    const auto find_key = [&](CGA_KIND kind, const std::string& name) {
        const CGA_ATTRIBUTE* attribute = ram->get_type_info().find_attribute(kind, name);
        PLATFORM_CHECK(attribute, "No attribute " + name);
        return attribute->get_key();
    };
    std::istringstream words(attributes);
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        // Without a '=', equals is npos and this takes the whole word.
        const std::string name = word.substr(0, equals);
        if (equals == std::string::npos) {
            ram.set(find_key(CGA_KIND_BOOL, name), true);
        } else if (name.find("width") != std::string::npos) {
            ram.set(find_key(CGA_KIND_UINT, name), std::stoi(word.substr(equals + 1)));
        } else {
            ram.set(name, word.substr(equals + 1));
        }
    }
    return ram;
}

std::unique_ptr<VRL_BCM_CONTENT> convert_m10k(const std::vector<M10K_SLICE>& slices) {
    VRL_BLOCK block;
    for (const M10K_SLICE& slice : slices) {
        block.atoms.push_back(slice.ram);
    }
    // The configuration is built from the block, so the atoms have to be in it first.
    VRL_CONFIG_JW_M10K config(block);
    for (const M10K_SLICE& slice : slices) {
        VRL_CFG_JW_M10K_SLICE_PORT_INFO port_info;
        port_info.set_input_port(DB_CLOCK0, M10K_LINE::A_CLK);
        port_info.set_input_port(DB_CLOCK1, M10K_LINE::B_CLK);
        // Runs after the two default clock lines are set, so that a slice can replace them.
        for (const auto& [input, line] : slice.lines) {
            port_info.set_input_port(DB_INPUT_PORT_TYPE{input}, M10K_LINE{line});
        }
        config.set_slice(slice.ram, {port_info, slice.unused_addr_polarity});
    }
    return convert_block(VRL_TRANSLATOR_JW_M10K(), &config);
}
