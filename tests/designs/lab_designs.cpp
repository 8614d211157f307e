/*
 * Assembles a LAB atom by atom and keeps its configuration in step with the connections.
 * LAB_BUILDER adds a block and a site to the design, then records each new LUT or register on that
 * site, in the block and in an ALE fragment. FULL_LAB uses it to set up the LCB, then fill the
 * ALEs, then link the carry chain through the leading arithmetic ones. One clock, one enable and
 * one clear signal serve the whole LAB.
 */
#include "tests/designs/lab_designs.h"

#include <algorithm>
#include <numeric>

#include "platform/device/dev_lab_site.h"
#include "tests/designs/random_choice.h"

namespace {

constexpr int NUM_LUT_PINS = 6;

class FULL_LAB {
public:
    FULL_LAB(DESIGN_BUILDER& design, std::mt19937& random)
        : m_random(random),
          m_lab(design, one_in(random, 4)),
          m_clock(design.new_signal()),
          m_enable(design.new_signal()),
          m_clear(design.new_signal()) {}

    void build() {
        set_up_lcb();
        // Less than LAB_NUM_ALES, so the last ALE is never arithmetic. At 0 the chain loop below
        // does not run and there is no chain.
        const int arithmetic_ales = static_cast<int>(pick_below(m_random, LAB_NUM_ALES));
        for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
            add_ale(ale, ale < arithmetic_ales);
        }
        for (int z = 0; z < arithmetic_ales * KZ_CONFIG_BLOCKS_PER_ALM; z += KZ_CONFIG_BLOCKS_PER_HALF_ALM) {
            if (z == 0) {
                m_lab.chain(z).m_carry_in.m_is_gnd = true;
                continue;
            }
            // Each link is recorded at both of its ends, which must agree. The last half ALM of
            // the chain gets no carry out, as nothing follows it.
            const int previous = z - KZ_CONFIG_BLOCKS_PER_HALF_ALM;
            m_lab.chain(previous).m_carry_out = {0, z};
            m_lab.chain(z).m_carry_in = {0, previous};
        }
    }

private:
    bool coin() { return one_in(m_random, 2); }
    // A draw from mt19937 has 32 bits, so the distribution is needed to fill all 64 bits of the
    // mask.
    uint64_t random_mask() { return std::uniform_int_distribution<uint64_t>()(m_random); }

    // Clocks 0 and 1 are the same clock, with and without an enable. Clear 0 is routed, and clear 1 free.
    void set_up_lcb() {
        VRL_CONFIG_KZ_LAB_LCB& lcb = m_lab.lcb();
        for (const int clock : {0, 1}) {
            lcb.set_config_value(LCB_CLOCK_SOURCE, clock, LCB_CLOCK_A);
            lcb.set_config_value(LCB_CLOCK_POLARITY, clock, LCB_PLAIN);
        }
        lcb.set_config_value(LCB_CLOCK_A_SOURCE, 0, LCB_A_FROM_LABCLKA);
        // Only clock 0 gets an enable. add_registers_and_outputs relies on this when it puts
        // registers without an enable on clock 1.
        lcb.set_config_value(LCB_ENABLE, 0, LCB_ENABLED);
        lcb.set_config_value(LCB_ENABLE_POLARITY, 0, coin() ? LCB_PLAIN : LCB_INVERTED);
        lcb.set_config_value(LCB_CLEAR_SOURCE, 0, LCB_CLEAR_FROM_LSIMB);
        lcb.set_config_value(LCB_CLEAR_POLARITY, 0, LCB_PLAIN);
        lcb.set_config_value(LCB_DELAY_CHAIN, 0, LCB_PULSE_WIDTH_0);
        for (const LCB_PORT_TYPE input : {LCB_LABCLKA, LCB_LSIMA, LCB_LSIMB}) {
            lcb.set_lab_input_used(input);
        }
    }

    void add_ale(int ale, bool is_arithmetic) {
        VRL_CONFIG_KZ_ALE& config = m_lab.ale(ale);
        const bool is_fractured = coin();
        config.set_config_value(ALE_LUT_MODE, 0, is_arithmetic ? ALE_ARITH : is_fractured ? ALE_FRACTURED : ALE_LUT6);
        config.set_config_value(ALE_LUT_MODE, 1, is_arithmetic ? ALE_ARITH : is_fractured ? ALE_FRACTURED : ALE_SLM);
        const ATOM_BUILDER luts[] = {m_lab.lut(ale, 0, random_mask()), m_lab.lut(ale, 1, random_mask())};

        // The top LUT takes the six lines that reach it, in any order, and the bottom one the other two.
        std::array<int, NUM_LUT_PINS> pins{};
        std::iota(pins.begin(), pins.end(), int{DB_IPORT_LCELL_DATAA});
        std::shuffle(pins.begin(), pins.end(), m_random);
        for (int leim = 0; leim < ALE_NUM_LEIMS; ++leim) {
            const DB_INPUT_PORT_TYPE pin{pins[leim % NUM_LUT_PINS]};
            config.set_leim_iterm(leim, &luts[leim / NUM_LUT_PINS].drive(pin).input(pin));
        }
        for (const int half : {0, 1}) {
            add_registers_and_outputs(ale, half, luts[half].output(DB_OPORT_LCELL_COMBOUT));
        }
    }

    void add_registers_and_outputs(int ale, int half, CDB_ATOM_OTERM& lut_output) {
        VRL_CONFIG_KZ_ALE& config = m_lab.ale(ale);
        const int first_output = half == 0 ? LE_OUTPUT_BLE0_LEOUT0 : LE_OUTPUT_BLE1_LEOUT0;
        // Drawn once for both registers, because the ALE selects its clock and clear for a half
        // and not for a single register.
        const bool has_enable = coin();
        const bool has_clear = coin();

        for (const int index : {0, 1}) {
            const ATOM_BUILDER ff = m_lab.ff(ale, ALE_REGISTER_FRAGMENTS[half][index]);
            ff.connect(DB_IPORT_D, lut_output).connect(DB_IPORT_CLK, m_clock);
            has_enable ? ff.connect(DB_IPORT_ENA, m_enable) : ff.tie_high(DB_IPORT_ENA);
            has_clear ? ff.connect(DB_IPORT_ACLR, m_clear) : ff.tie_high(DB_IPORT_ACLR);

            const int reg = 2 * half + index;
            config.set_config_value(ALE_REGISTER_SOURCE, reg, ALE_FROM_LUT);
            config.set_config_value(ALE_REGISTER_USE, reg, coin() ? ALE_USED : ALE_PACKED);
            config.set_config_value(ALE_SYNC_LOAD, reg, coin() ? ALE_SLOAD : ALE_NO_SLOAD);
            config.set_config_value(ALE_OUTPUT, reg, ALE_REGISTER_OUT);
            config.set_output_oterm(first_output + index, &ff.output(DB_OPORT_Q));
        }
        // LE_OUTPUT_BLE0_LOCAL serves as an offset from the first output of either half. This
        // needs the outputs of BLE0 to start at 0 and those of BLE1 to follow in the same order.
        config.set_output_oterm(first_output + LE_OUTPUT_BLE0_LOCAL, &lut_output);
        config.set_config_value(ALE_LOCAL_OUTPUT, half, ALE_LUT_OUT);
        config.set_config_value(ALE_SYNC_CLEAR, half, coin() ? ALE_SCLR : ALE_NO_SCLR);
        config.set_config_value(ALE_SYNC_DATA, half, coin() ? ALE_INPUT_E : ALE_INPUT_F);
        config.set_config_value(ALE_DELAY_CHAIN, half, coin() ? ALE_DELAYED : ALE_NOT_DELAYED);
        // The clock and clear selected here must match the connections made above: registers on
        // the enable signal need clock 0, and those with ENA tied high need clock 1.
        config.set_config_value(ALE_CLOCK, half, has_enable ? ALE_CLOCK0 : ALE_CLOCK1);
        config.set_config_value(ALE_CLEAR, half, has_clear ? int{ALE_CLEAR0} : LAB_ITEM_UNSET);
    }

    std::mt19937& m_random;
    LAB_BUILDER m_lab;
    CDB_ATOM_OTERM& m_clock;
    CDB_ATOM_OTERM& m_enable;
    CDB_ATOM_OTERM& m_clear;
};

}  // namespace

LAB_BUILDER::LAB_BUILDER(DESIGN_BUILDER& design, bool is_mlab)
    : m_design(design),
      m_config(design.add_block(std::make_unique<VRL_CONFIG_KZ_LAB>(design.name_block({})))),
      m_site(dev_add_lab_site(design.get_place_info(), design.new_location(), is_mlab)) {
    m_config->m_is_mlab = is_mlab;
    // The LCB accessor dereferences this configuration, so it has to exist from the start.
    m_config->get_or_add_config_for_lcb();
}

// The quotient of z picks the ALM and the remainder its half. The signals are created at the first
// request and the same ones are returned afterwards, so a position's carry in and carry out can be
// filled by separate calls.
VRL_CFG_LAB_CARRY_SIGNALS& LAB_BUILDER::chain(int z) const {
    auto& halves = m_config->m_carry_chain_info.m_signals[z / KZ_CONFIG_BLOCKS_PER_ALM];
    auto& signals = halves[z % KZ_CONFIG_BLOCKS_PER_ALM / KZ_CONFIG_BLOCKS_PER_HALF_ALM];
    return signals ? *signals : signals.emplace(VRL_CFG_LAB_CARRY_SIGNALS{});
}

ATOM_BUILDER LAB_BUILDER::lut(int ale, int half, uint64_t mask) const {
    return add_atom(m_config->m_is_mlab ? CDB_ATOM_MLAB_LCELL_COMB : CDB_ATOM_LCELL_COMB, ale, ALE_LUT_FRAGMENTS[half])
        .set(CGA_BITVEC_LCELL_LUT_MASK, NUV_BOOL_VECTOR::from_number(LAB_LUT_MASK_BITS, mask));
}

ATOM_BUILDER LAB_BUILDER::ff(int ale, int fragment) const {
    return add_atom(CDB_ATOM_FF, ale, fragment);
}

// The site, the block and the fragment are separate records of where an atom is. LUTs and
// registers both go through here so that none of the three is left out.
ATOM_BUILDER LAB_BUILDER::add_atom(CDB_ATOM_TYPE type, int ale, int fragment) const {
    const ATOM_BUILDER atom = m_design.atom(type);
    atom->set_location_index(m_site);
    m_design.get_config_db().add_atom(*m_config, atom);
    m_config->set_atom_in_fragment(ale, fragment, atom);
    return atom;
}

void add_lab_block(DESIGN_BUILDER& design, std::mt19937& random) {
    FULL_LAB(design, random).build();
}
