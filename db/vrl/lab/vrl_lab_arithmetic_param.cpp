/*
 * Sets the LAB's two tie-offs and its bypass from the carry and share signals of its half ALMs,
 * and checks how the chains connect. translate stores the lock, the configuration and the chain
 * information that the other methods read, so it has to run first. It writes defaults, then the
 * walk along the ALMs locks the values that the signals call for, and a last pass checks grounded
 * inputs.
 */
#include "db/vrl/lab/vrl_lab_arithmetic_param.h"

#include "db/vrl/lab/vrl_table_name.h"

namespace {

constexpr const char* ILLEGAL_SOURCE = "Illegal Carry/Share Input source";

struct CHAIN_SWITCH {
    VRL_VALUE_NAME parameter;
    VRL_VALUE_NAME enabled;
    VRL_VALUE_NAME disabled;
};

const CHAIN_SWITCH TTO{"CGA_ENUM_DATA_ENUM::XSECMUX__XATSC__SECMUX_TTO", "CDB_SECMUX_TTO_ENUM::ENABLE_TTO",
                       "CDB_SECMUX_TTO_ENUM::DISABLE_TTO"};
const CHAIN_SWITCH BTO{"CGA_ENUM_DATA_ENUM::XSECMUX__XATSC__SECMUX_BTO", "CDB_SECMUX_BTO_ENUM::ENABLE_BTO",
                       "CDB_SECMUX_BTO_ENUM::DISABLE_BTO"};
const CHAIN_SWITCH BYPASS{"CGA_ENUM_DATA_ENUM::XSECMUX__XATSC__SECMUX_BYPASS", "CDB_SECMUX_BYPASS_ENUM::ENABLE_BYPASS",
                          "CDB_SECMUX_BYPASS_ENUM::DISABLE_BYPASS"};

void lock_switch(VRL_STRING_BCM_PARAM_LOCK& lock, const CHAIN_SWITCH& which, bool enabled) {
    lock.set_and_lock(which.parameter.resolve(), (enabled ? which.enabled : which.disabled).resolve());
}

// Writes nothing unless the signal enters at the tie-off's own position and is connected or
// grounded; otherwise the default from translate stands. A connected input turns the tie-off off
// and a grounded one turns it on. If both hold, being connected wins.
void translate_tie_off(VRL_STRING_BCM_PARAM_LOCK& lock, const CHAIN_SWITCH& tie_off, bool is_at_tie_off,
                       const VRL_CFG_LAB_CARRY_SIGNAL_INFO* input_signal) {
    VRL_ASSERT(!input_signal->is_vcc());
    const bool is_connected = input_signal->is_connected_to_another_lab();
    if (is_at_tie_off && (is_connected || input_signal->m_is_gnd)) {
        lock_switch(lock, tie_off, !is_connected);
    }
}

bool is_tied_to_gnd(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) {
    const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
    return iterm && iterm->is_gnd();
}

}  // namespace

bool VRL_LAB_ARITHMETIC_PARAM::translate(CDB_ATOM_GENERIC* bcm, const VRL_CONFIG_KZ_LAB* lab_config) {
    m_lock = VRL_STRING_BCM_PARAM_LOCK(bcm);
    m_lab_config = lab_config;
    m_carry_chain_info = &lab_config->m_carry_chain_info;

    // A LAB without chains keeps these: both tie-offs on and no bypass.
    m_lock.set_if_unlocked(TTO.parameter.resolve(), TTO.enabled.resolve());
    m_lock.set_if_unlocked(BTO.parameter.resolve(), BTO.enabled.resolve());
    m_lock.set_if_unlocked(BYPASS.parameter.resolve(), BYPASS.disabled.resolve());
    translate_carry_chains();
    check_chain_inputs();
    return true;
}

void VRL_LAB_ARITHMETIC_PARAM::translate_carry_chains() {
    const auto connect = [&](int z, const VRL_CFG_LAB_CARRY_SIGNALS& signals) {
        translate_chain_connection(m_carry_chain_info->m_lab_index, z, signals.m_carry_in, signals.m_carry_out);
        translate_chain_connection(m_carry_chain_info->m_lab_index, z, signals.m_share_in, signals.m_share_out);
    };
    for (int alm = 0; alm < LAB_NUM_ALES; ++alm) {
        const int z = alm * KZ_CONFIG_BLOCKS_PER_ALM;
        const auto& [first_half, second_half] = m_carry_chain_info->m_signals[alm];
        // Both tie-offs sit at the first half of an ALM, so the second half has only its
        // connections to translate.
        if (first_half) {
            translate_bto(z, first_half->m_carry_in);
            translate_bto(z, first_half->m_share_in);
            translate_tto(z, first_half->m_carry_in);
            translate_tto(z, first_half->m_share_in);
            connect(z, *first_half);
        }
        if (second_half) {
            connect(z + KZ_CONFIG_BLOCKS_PER_HALF_ALM, *second_half);
        }
    }
}

void VRL_LAB_ARITHMETIC_PARAM::translate_tto(int z, const SIGNAL& input) {
    translate_tie_off(m_lock, TTO, z == TOP_FIRST, &input);
}

void VRL_LAB_ARITHMETIC_PARAM::translate_bto(int z, const SIGNAL& input) {
    translate_tie_off(m_lock, BTO, z == BOTTOM_FIRST, &input);
}

void VRL_LAB_ARITHMETIC_PARAM::translate_chain_connection(int lab_index, int z, const SIGNAL& input,
                                                          const SIGNAL& output) {
    // The end of the top half is the one place where a chain has a choice of where to go.
    const SIGNAL& other_end = z == TOP_LAST ? output : input;
    // This has to hold for links inside the LAB too, since two branches below ask for other_lab ==
    // lab_index. An end without a link needs no check.
    if (!other_end.is_connected_to_another_lab()) {
        return;
    }
    const int other_lab = other_end.m_lab_index;
    const int other_z = other_end.m_z_location;

    // Chains run towards lower LAB indices: the top half of LAB 7 may feed the top of LAB 6,
    // bypassing its own bottom half. If it goes on into its own bottom half instead, the bypass
    // keeps its default.
    if (z == TOP_LAST && other_z == TOP_FIRST) {
        VRL_CHECK(other_lab == lab_index - 1, "Illegal Carry/Share Output Destination");
        lock_switch(m_lock, BYPASS, true);
    } else if (z == TOP_LAST) {
        VRL_CHECK(other_lab == lab_index && other_z == BOTTOM_FIRST, "Illegal Carry/Share Output dest");
    } else if (z == BOTTOM_FIRST && other_z == BOTTOM_LAST) {
        // Here the top half is bypassed: the bottom half of LAB 6 takes its input from the end of
        // LAB 7.
        VRL_CHECK(other_lab == lab_index + 1, ILLEGAL_SOURCE);
        lock_switch(m_lock, BYPASS, true);
    } else if (z == TOP_FIRST) {
        // The source is TOP_LAST when the LAB before this one in the chain bypasses its bottom
        // half.
        VRL_CHECK(other_lab == lab_index + 1 && (other_z == BOTTOM_LAST || other_z == TOP_LAST), ILLEGAL_SOURCE);
    } else {
        // At BOTTOM_FIRST, the position one half ALM back is TOP_LAST.
        VRL_CHECK(other_lab == lab_index && other_z == z - KZ_CONFIG_BLOCKS_PER_HALF_ALM, ILLEGAL_SOURCE);
    }
}

void VRL_LAB_ARITHMETIC_PARAM::check_chain_inputs() const {
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        const int z = ale * KZ_CONFIG_BLOCKS_PER_ALM;
        const auto& first_half = m_carry_chain_info->m_signals[ale][0];
        // Ground can enter a share chain only where a tie-off supplies it: at ALE 0, or at the
        // first ALE of the bottom half.
        if (m_lab_config->get_atom_in_fragment(ale, ALE_TOP_LUT_FRAGMENT) && first_half &&
            first_half->m_share_in.m_is_gnd) {
            VRL_CHECK(z == TOP_FIRST || z == BOTTOM_FIRST,
                      "(iale == 0) || (iale*KZ_CONFIG_BLOCKS_PER_ALM == NUM_Z_LOCATIONS_PER_HALF_LAB)");
        }
        // A chain cannot start at the second half of an ALM, so neither chain input of its LUT may
        // be ground.
        if (const CDB_ATOM_NODE* lut = m_lab_config->get_atom_in_fragment(ale, ALE_BOTTOM_LUT_FRAGMENT)) {
            VRL_CHECK(!is_tied_to_gnd(lut, DB_IPORT_LCELL_SHAREIN), "BLE 1 COMB Share In cannot be GND");
            VRL_CHECK(!is_tied_to_gnd(lut, DB_IPORT_CIN), "BLE 1 COMB Carry In cannot be GND");
        }
    }
}
