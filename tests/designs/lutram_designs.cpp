/*
 * Fills a block with LUTRAM slices that share their addresses and controls. choose_inputs draws
 * the shared signals once, and add_lutram_block connects them to each slice, which also gets an
 * output and, unless the block is a ROM, a data input of its own. The depth decides both the
 * address width and whether an ALE holds one slice or two.
 */
#include "tests/designs/lutram_designs.h"

#include "platform/config/vrl_config_kz_lutram.h"
#include "tests/designs/random_choice.h"

namespace {

// A signal that every slice of the block takes.
struct SHARED_INPUT {
    IN_PIN pin;
    CDB_ATOM_OTERM* source;
    bool inverted = false;
    // Stays NOT_CONNECTED for address bits, which then get no entry in the slice's port
    // information.
    LCB_PORT_TYPE line = NOT_CONNECTED;
};

std::vector<SHARED_INPUT> choose_inputs(DESIGN_BUILDER& design, std::mt19937& random, bool is_rom, int address_width) {
    const bool is_kz = dev_is_kz_family(design.get_family());
    std::vector<SHARED_INPUT> inputs;
    const auto add_control = [&](DB_INPUT_PORT_TYPE port, const std::vector<LCB_PORT_TYPE>& lines) {
        inputs.push_back({port, &design.new_signal(), one_in(random, 2), pick_from(random, lines)});
    };
    const auto add_address = [&](DB_INPUT_PORT_TYPE port) {
        for (int bit = 0; bit < address_width; ++bit) {
            inputs.push_back({{port, bit}, &design.new_signal()});
        }
    };

    add_address(DB_IPORT_LUTRAM_RADDR);
    // A ROM has no write side, so it gets no write address, no clock 0 and no enable for that
    // clock.
    if (!is_rom) {
        add_address(DB_IPORT_LUTRAM_WADDR);
        add_control(DB_CLOCK0, {LCB_LABCLKA, LCB_LABCLKB});
        add_control(DB_CLOCK_ENABLE0, {is_kz ? LCB_LSIMC : LCB_LSIMA});
    }
    // Clock 1, its enable and the clear come together or not at all. In either family, none of the
    // lines offered to the clear is one that an enable takes.
    if (!one_in(random, 4)) {
        add_control(DB_CLOCK1, {LCB_LABCLKA, LCB_LABCLKB});
        add_control(DB_CLOCK_ENABLE1, {is_kz ? LCB_LSIME : LCB_LSIMC});
        add_control(DB_IPORT_ACLR, {LCB_LABCLKC, LCB_LABCLKD, LCB_LSIMB});
    }
    return inputs;
}

}  // namespace

void add_lutram_block(DESIGN_BUILDER& design, std::mt19937& random) {
    const bool is_64_deep = dev_is_kz_family(design.get_family()) && one_in(random, 4);
    const bool is_rom = one_in(random, 8);
    const int address_width = is_64_deep ? LUTRAM_64_DEEP_ADDRESS_WIDTH : LUTRAM_32_DEEP_ADDRESS_WIDTH;
    const std::vector<SHARED_INPUT> inputs = choose_inputs(design, random, is_rom, address_width);

    auto* config = design.add_block(std::make_unique<VRL_CONFIG_KZ_LUTRAM>(design.name_block({})));
    config->m_final_setting = one_in(random, 2);
    const auto add_slice = [&](int slice, LE_OUTPUT_TYPE output) {
        const ATOM_BUILDER atom =
            design.atom(CDB_ATOM_LUTRAM).set(CGA_LUTRAM_ADDRESS_WIDTH, address_width).load(DB_OPORT_LUTRAM_DATAOUT);
        if (!is_rom) {
            atom.drive(DB_IPORT_LUTRAM_DATAIN);
        }
        VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO info;
        info.set_data_output_port(0, output);
        for (const SHARED_INPUT& input : inputs) {
            // The inversion comes from the shared entry, so all slices take the signal with the
            // same polarity.
            atom.connect(input.pin, *input.source).input(input.pin).set_inverted(input.inverted);
            if (input.line != NOT_CONNECTED) {
                info.set_input_port(input.pin.port, input.line);
            }
        }
        design.get_config_db().add_atom(*config, atom);
        config->set_slice(slice, atom, info);
    };

    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // The two outputs must ask for the same mode.
        const bool is_crossed = one_in(random, 2);
        add_slice(ale * LUTRAM_SLICES_PER_ALE, is_crossed ? LE_OUTPUT_BLE0_LEOUT1 : LE_OUTPUT_BLE0_LEOUT0);
        if (!is_64_deep) {
            add_slice(ale * LUTRAM_SLICES_PER_ALE + 1, is_crossed ? LE_OUTPUT_BLE1_LEOUT0 : LE_OUTPUT_BLE1_LEOUT1);
        }
        // A 64-bit generator, seeded with one 32-bit draw, supplies a value for the full width of
        // the mask.
        config->set_physical_lutmask(ale, NUV_BOOL_VECTOR::from_number(LAB_LUT_MASK_BITS, std::mt19937_64(random())()));
    }
}
