/*
 * Builds the typed atom of one LUTRAM block from its config. Settings for the whole block and for
 * each ALE come first, then those of each occupied slice, then a last group of fixed values. The
 * depth found while setting the LUT modes is kept in a member, and the common base reads it back
 * when it works out an ALE's mode, so that step must come before the register steps. Apart from
 * the LUT masks, attributes are written through one lock, which the LCB translator shares.
 */
#include "db/vrl/lutram/vrl_kz_lutram_param.h"

#include "db/vrl/lutram/vrl_kz_lutram_lcb_param.h"
#include "platform/netlist/cdb_atom_factory.h"

using namespace kz_lutram;

namespace {

struct FIXED_SETTING {
    CGA_ENUM_DATA_ENUM attribute;
    int value;
};

// clang-format off
constexpr FIXED_SETTING GLOBAL_DEFAULTS[] = {
    {SYNCLR_SLDORCLR, 4}, {SYNCLR_SOURCE, 2}, {SLDORCLR_SOURCE, 0},
    {TTO, 1},             {BTO, 0},           {BYPASS, 0},
    {DFT_MODE, 2},        {TDFDFT_ATTR, 0},
};
constexpr FIXED_SETTING FINAL_SETTINGS[] = {
    {WPULSE_WID_CTL, 0}, {FINAL_SETTING0, 3}, {FINAL_SETTING1, 3}, {FINAL_SETTING2, 0}, {FINAL_SETTING3, 1},
};
// clang-format on
constexpr int MEMORY_MODE_ON = 1;
constexpr int FINAL_SETTING4_PLAIN = 1;
constexpr int FINAL_SETTING4_FLAGGED = 3;

// How an ALE uses its four registers.
struct REGISTER_LAYOUT {
    REGISTER_MODE_VALUE ble0_dff0;
    REGISTER_MODE_VALUE ble0_dff1;
    REGISTER_MODE_VALUE ble1_dff0;
    REGISTER_MODE_VALUE ble1_dff1;
    int output_ble;  // whose clock and clear serve the output registers; the other's serve the write registers
};

// Rows are picked by distance from LUTRAM_64DEEP_LEOUT0, so they must stay in enum order, and a
// new mode needs its own row. LUTRAM_32DEEP_T0_B1 takes the third row: BLE 0 DFF1 and BLE 1 DFF0
// get REG_MODE_6, and BLE 1 serves the output.
const REGISTER_LAYOUT& get_register_layout(LUTRAM_ALE_MODE mode) {
    // clang-format off
    static constexpr REGISTER_LAYOUT LAYOUTS[] = {
        // BLE 0                 BLE 1                   output
        // DFF0      DFF1        DFF0        DFF1        BLE
        {REG_MODE_0, REG_MODE_0, REG_MODE_0, REG_MODE_6, 0},  // LUTRAM_64DEEP_LEOUT0
        {REG_MODE_0, REG_MODE_0, REG_MODE_6, REG_MODE_0, 1},  // LUTRAM_64DEEP_LEOUT1
        {REG_MODE_0, REG_MODE_6, REG_MODE_6, REG_MODE_0, 1},  // LUTRAM_32DEEP_T0_B1
        {REG_MODE_6, REG_MODE_0, REG_MODE_0, REG_MODE_6, 0},  // LUTRAM_32DEEP_T1_B0
    };
    // clang-format on
    return LAYOUTS[mode - LUTRAM_64DEEP_LEOUT0];
}

}  // namespace

// The object can be reused, since each call starts from a reset. The finished atom belongs to the
// caller.
std::unique_ptr<CDB_ATOM_NODE> VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate(VRL_CONFIG_KZ_LUTRAM* config) {
    reset();
    m_lutram_config = config;
    VRL_ASSERT(m_lutram_config);
    m_bcm_lutram = CDB_ATOM_FACTORY::create_node(BCM_TYPE);
    VRL_ASSERT(m_bcm_lutram);
    // The lock works on the raw atom, so it can only be made once the atom exists, and before the
    // first setting.
    m_lock = VRL_BCM_PARAM_LOCK(m_bcm_lutram.get());

    translate_global_defaults();
    translate_ef_input_sel();
    translate_lut_modes();
    translate_lut_masks();

    VRL_KZ_LUTRAM_LCB_PARAM_TRANSLATOR lcb_translator(m_lutram_config, &m_lock);
    for (int slice = 0; slice < LUTRAM_SLICE_COUNT; ++slice) {
        // An empty slice has no ports to read, and the LCB translator requires an atom. An ALE
        // with no atom therefore keeps only the ALE settings written above.
        if (m_lutram_config->get_atom_from_config(slice)) {
            lcb_translator.translate(slice);
            translate_register_modes(slice);
            translate_register_clock_clear(slice);
            translate_leout(slice);
        }
    }
    translate_final_settings();
    // A member is not moved implicitly on return, and a unique_ptr cannot be copied, so the move
    // must be spelled out.
    return std::move(m_bcm_lutram);
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::reset() {
    m_lutram_config = nullptr;
    m_bcm_lutram.reset();
    m_lock = VRL_BCM_PARAM_LOCK(nullptr);
    // translate_lut_modes does not touch the flag when all slices are empty. Without this line
    // such a block would inherit the depth of the block before it.
    m_64bit_mode_is_used = false;
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_global_defaults() {
    for (const auto& [attribute, value] : GLOBAL_DEFAULTS) {
        m_lock.set_and_lock(attribute, value);
    }
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_ef_input_sel() {
    for (const ALE_ATTRIBUTE attribute : {BLE0_EF_INPUT_SEL, BLE1_EF_INPUT_SEL}) {
        for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
            m_lock.set_and_lock(of_ale(attribute, ale), EF_INPUT_E);
        }
    }
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_lut_modes() {
    bool is_first = true;
    for (int slice = 0; slice < LUTRAM_SLICE_COUNT; ++slice) {
        const CDB_ATOM_NODE* source_logical_atom = m_lutram_config->get_atom_from_config(slice);
        // The first occupied slice sets the depth of the block, and each later one must agree.
        if (source_logical_atom && is_first) {
            m_64bit_mode_is_used = is_lutram_64bit(source_logical_atom);
            is_first = false;
        } else if (source_logical_atom) {
            VRL_ASSERT(m_64bit_mode_is_used == is_lutram_64bit(source_logical_atom));
        }
    }
    m_lock.set_and_lock(DEPTH, m_64bit_mode_is_used ? DEPTH_64 : DEPTH_32);
    m_lock.set_and_lock(MEMORY_MODE, MEMORY_MODE_ON);
    // Empty ALEs get a mode too: LUTRAM_64DEEP_LEOUT0 in a 64-deep block, LUTRAM_32DEEP_T1_B0
    // otherwise. The depth flag must be final by now, as get_ale_mode_setting depends on it.
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        m_lock.set_and_lock(of_ale(LUT_MODE, ale), get_ale_mode_setting(ale));
    }
}

// Unlike a KZ LAB's, these masks are not complemented.
void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_lut_masks() {
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // Masks go straight to the atom through the CGA interface, not through m_lock, so the
        // returned status is the only check on this write.
        const bool cga_status = m_cga_interface->set_bitvec_data(m_bcm_lutram.get(), lut_mask(ale),
                                                                 m_lutram_config->get_physical_lutmask(ale));
        VRL_ASSERT(cga_status);
    }
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_register_modes(int slice) {
    const int ale = get_ale(slice);
    // The layout depends on the ALE and not on the slice, so slices that share an ALE write equal
    // values to the same locked attributes.
    const REGISTER_LAYOUT& layout = get_register_layout(get_ale_mode_setting(ale));
    m_lock.set_and_lock(of_ale(BLE0_REGISTER_MODE_DFF1, ale), layout.ble0_dff1);
    m_lock.set_and_lock(of_ale(BLE0_REGISTER_MODE_DFF0, ale), layout.ble0_dff0);
    m_lock.set_and_lock(of_ale(BLE1_REGISTER_MODE_DFF1, ale), layout.ble1_dff1);
    m_lock.set_and_lock(of_ale(BLE1_REGISTER_MODE_DFF0, ale), layout.ble1_dff0);
}

// The write registers run on the write clock and take the LAB clear that carries nothing.
void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_register_clock_clear(int slice) {
    const int ale = get_ale(slice);
    const REGCLK_VALUE output_clock = is_slice_registered(slice) ? NCLK_2 : DISABLE_REG;
    // LCB_LSIMF is the local line of clear 1 here, as in the KZ set_clear_parameters.
    const bool uses_clr0 = is_clear_from_clr0(slice, LCB_LSIMF);
    const REGCLR_VALUE output_clear = uses_clr0 ? CLR0 : CLR1;
    const REGCLR_VALUE write_clear = uses_clr0 ? CLR1 : CLR0;

    // Take a registered slice in LUTRAM_32DEEP_T0_B1 with its clear on LCB_LSIMB. BLE 1 serves the
    // output and gets NCLK_2 and CLR0, while BLE 0 serves the write side and gets NCLK_0 and CLR1.
    const bool ble0_is_output = get_register_layout(get_ale_mode_setting(ale)).output_ble == 0;
    m_lock.set_and_lock(of_ale(BLE0_REGCLK, ale), ble0_is_output ? output_clock : NCLK_0);
    m_lock.set_and_lock(of_ale(BLE1_REGCLK, ale), ble0_is_output ? NCLK_0 : output_clock);
    m_lock.set_and_lock(of_ale(BLE0_REGCLR, ale), ble0_is_output ? output_clear : write_clear);
    m_lock.set_and_lock(of_ale(BLE1_REGCLR, ale), ble0_is_output ? write_clear : output_clear);
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_leout(int slice) {
    // This is the same test that chooses the output clock, so an output taken from REGOUT has a
    // running register behind it, and a disabled register is bypassed.
    const LEOUT_VALUE source = is_slice_registered(slice) ? REGOUT : NLUTOUT;
    for_each_slice_output(slice,
                          [&](LE_OUTPUT_TYPE output) { m_lock.set_and_lock(leout(get_ale(slice), output), source); });
}

void VRL_KZ_LUTRAM_PARAM_TRANSLATOR::translate_final_settings() {
    for (const auto& [attribute, value] : FINAL_SETTINGS) {
        m_lock.set_and_lock(attribute, value);
    }
    m_lock.set_and_lock(FINAL_SETTING4,
                        m_lutram_config->m_final_setting ? FINAL_SETTING4_FLAGGED : FINAL_SETTING4_PLAIN);
}
