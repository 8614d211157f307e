/*
 * Works out the facts about a LUTRAM that the family translators share: which ports matter,
 * whether the block is ever written, whether a slice's output is registered, and which mode an ALE
 * needs. The helpers read the config and the depth through the subclass's virtual getters, so a
 * subclass must have set both before it asks for a mode. The conversion function at the end checks
 * the config, runs the given translator and wraps the atom it returns.
 */
#include "db/vrl/lutram/vrl_lutram_param_common.h"

#include <optional>

bool is_lutram_port_idle(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    // A port tied to a constant is idle only at its idle level. If that level is high, a tie to
    // VCC is idle and a tie to GND is not.
    return !vrl_is_iterm_connected(iterm) || (iterm->is_vcc_or_gnd() && iterm->is_vcc() == atom->get_idle_level(port));
}

bool is_lutram_port_inverted(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    return vrl_is_iterm_inverted(atom, atom->get_input_term_by_type(port, 0), port);
}

bool is_clock_port_active(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE clock, DB_INPUT_PORT_TYPE enable) {
    if (!cdb_is_driven(atom->get_input_term_by_type(clock, 0))) {
        return false;
    }
    const CDB_ATOM_ITERM* enable_iterm = atom->get_input_term_by_type(enable, 0);
    // Only an enable tied to the constant opposite its idle level stops the clock. A missing
    // enable or one driven by a signal leaves it active.
    return !enable_iterm || !enable_iterm->is_vcc_or_gnd() || enable_iterm->is_vcc() == atom->get_idle_level(enable);
}

// One active write clock makes the whole block writable. A config without atoms counts as
// read-only.
bool is_lutram_read_only(const VRL_CONFIG_KZ_LUTRAM* config) {
    for (int slice = 0; slice < LUTRAM_SLICE_COUNT; ++slice) {
        const CDB_ATOM_NODE* atom = config->get_atom_from_config(slice);
        if (atom && is_clock_port_active(atom, DB_CLOCK0, DB_CLOCK_ENABLE0)) {
            return false;
        }
    }
    return true;
}

VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::VRL_LUTRAM_PARAM_TRANSLATOR_COMMON() {
    if (!m_cga_interface) {
        m_cga_interface = cga_current_interface();
    }
}

bool VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::is_lutram_64bit(const CDB_ATOM_NODE* source_logical_atom) {
    unsigned width = 0;
    VRL_CHECK(m_cga_interface->get_uint_data(source_logical_atom, CGA_LUTRAM_ADDRESS_WIDTH, &width), "cga_status");
    VRL_CHECK(width <= LUTRAM_64_DEEP_ADDRESS_WIDTH, "logical_addr_width < max_logical_addr_width");
    // Only the full address width means 64 deep; each smaller width is treated as 32 deep.
    return width == LUTRAM_64_DEEP_ADDRESS_WIDTH;
}

// The enable that counts here is ena2, although ena1 is the one that reaches the output register's LAB clock. So a
// register whose ena1 is tied off still counts.
bool VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::is_slice_registered(int slice) const {
    const CDB_ATOM_NODE* atom = get_lutram_config()->get_atom_from_config(slice);
    return atom && is_clock_port_active(atom, DB_CLOCK1, DB_CLOCK_ENABLE2);
}

bool VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::is_slice_output_using_leout0(int slice) const {
    const LE_OUTPUT_TYPE output = get_first_output(slice);
    // LEOUT1 and local outputs both answer false, which is what pairs them in the 32-deep mode
    // choice.
    return output == LE_OUTPUT_BLE0_LEOUT0 || output == LE_OUTPUT_BLE1_LEOUT0;
}

bool VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::is_slice_output_using_ble0(int slice) const {
    const LE_OUTPUT_TYPE output = get_first_output(slice);
    return output == LE_OUTPUT_BLE0_LEOUT0 || output == LE_OUTPUT_BLE0_LEOUT1 || output == LE_OUTPUT_BLE0_LOCAL;
}

// The family passes in its own local line for clear 1. The answer must match the clear that the
// LCB setter programs, or the registers would listen to the wrong one.
bool VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::is_clear_from_clr0(int slice, LCB_PORT_TYPE clr1_local_line) const {
    const LCB_PORT_TYPE line = get_lutram_config()->get_slice_port_info(slice).get_input_port(DB_IPORT_ACLR);
    const bool is_clr0 = line == LCB_LSIMB || line == LCB_LABCLKC || line == NOT_CONNECTED;
    VRL_CHECK(is_clr0 || line == clr1_local_line || line == LCB_LABCLKD, "Unexpected lcb_port_type on clock port");
    return is_clr0;
}

LUTRAM_ALE_MODE VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::get_ale_mode_setting(int ale) const {
    const int first_slice = ale * LUTRAM_SLICES_PER_ALE;
    return is_64bit_mode_used() ? get_64bit_mode_setting(first_slice) : get_32bit_mode_setting(first_slice);
}

// Output 0 stands for the whole slice. A slice without it fails the check, so callers that allow
// this must test the port themselves.
LE_OUTPUT_TYPE VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::get_first_output(int slice) const {
    const LE_OUTPUT_TYPE output = get_lutram_config()->get_slice_port_info(slice).get_data_output_port(0);
    VRL_CHECK(output != LE_OUTPUT_INVALID, "leout_type != VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::LE_OUTPUT_INVALID");
    return output;
}

// The first slice takes the whole ALE, and only BLE 0 can register its data.
LUTRAM_ALE_MODE VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::get_64bit_mode_setting(int logical_slice_index) const {
    // The port is read directly because get_first_output would fail on an invalid output. The
    // checks below therefore apply only to a registered slice that has an output.
    if (get_lutram_config()->get_slice_port_info(logical_slice_index).get_data_output_port(0) == LE_OUTPUT_INVALID ||
        !is_slice_registered(logical_slice_index)) {
        return LUTRAM_64DEEP_LEOUT0;
    }
    VRL_CHECK(!get_lutram_config()->get_atom_from_config(logical_slice_index + 1),
              "get_lutram_config()->get_atom_from_config(logical_slice_index+1) == NULL");
    VRL_ASSERT(is_slice_output_using_ble0(logical_slice_index));
    return is_slice_output_using_leout0(logical_slice_index) ? LUTRAM_64DEEP_LEOUT0 : LUTRAM_64DEEP_LEOUT1;
}

// Only a registered slice cares about the mode: data that skips the register reaches every output in either.
LUTRAM_ALE_MODE VRL_LUTRAM_PARAM_TRANSLATOR_COMMON::get_32bit_mode_setting(int first_slice) const {
    std::optional<LUTRAM_ALE_MODE> mode;
    for (int slice = first_slice; slice < first_slice + LUTRAM_SLICES_PER_ALE; ++slice) {
        if (is_slice_registered(slice)) {
            // The test pairs BLE with output. BLE 0 on LEOUT0, or BLE 1 on LEOUT1 or local, gives
            // T1_B0; BLE 0 on LEOUT1 or local, or BLE 1 on LEOUT0, gives T0_B1.
            const LUTRAM_ALE_MODE wanted = is_slice_output_using_ble0(slice) == is_slice_output_using_leout0(slice)
                                               ? LUTRAM_32DEEP_T1_B0
                                               : LUTRAM_32DEEP_T0_B1;
            // An ALE has one mode, so its registered slices must want the same. Slices on BLE 0
            // LEOUT0 and BLE 1 LEOUT0 would clash.
            VRL_CHECK(!mode || *mode == wanted, "mode_setting == prev_mode_setting");
            mode = wanted;
        }
    }
    // With no registered slice either mode would do, and this one is the fixed choice.
    return mode.value_or(LUTRAM_32DEEP_T1_B0);
}

std::unique_ptr<VRL_BCM_CONTENT> vrl_convert_lutram(VRL_LUTRAM_PARAM_TRANSLATOR_COMMON& param_translator,
                                                    const VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config) {
    check_atom_content_vrl_config_match(atom_content, arg_config);
    VRL_CONFIG_KZ_LUTRAM* lutram_config = arg_config->as_kz_lutram_config();
    // The cast gives null for a config of another kind, so this must come before the translator
    // uses it.
    VRL_CHECK(lutram_config, "lutram_config != NULL");

    auto bcm_content = std::make_unique<VRL_BCM_CONTENT>();
    // The new atom passes straight from the translator into the content, which the caller then
    // owns.
    bcm_content->add_bcm_atom(param_translator.translate(lutram_config));
    return bcm_content;
}
