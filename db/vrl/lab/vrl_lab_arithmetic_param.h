// The carry and share chains of a JW LAB. A chain can start at the top of the LAB or of its bottom half, where a
// tie-off (TTO, BTO) feeds it ground, and it can bypass a half. Any other connection is refused.
#pragma once

#include "db/vrl/common/vrl_bcm_param_lock.h"
#include "db/vrl/common/vrl_stream.h"
#include "platform/config/vrl_config_kz_lab.h"

class VRL_LAB_ARITHMETIC_PARAM {
public:
    // The chain positions at the ends of the LAB's two halves.
    static constexpr int TOP_FIRST = 0;
    static constexpr int BOTTOM_FIRST = NUM_Z_LOCATIONS_PER_HALF_LAB;
    static constexpr int TOP_LAST = BOTTOM_FIRST - KZ_CONFIG_BLOCKS_PER_HALF_ALM;
    static constexpr int BOTTOM_LAST = TOP_LAST + NUM_Z_LOCATIONS_PER_HALF_LAB;

    // The pass has nothing to trace.
    explicit VRL_LAB_ARITHMETIC_PARAM(VRL_STREAM* /*stream*/) {}

    // Always true: a chain that the LAB cannot carry is an internal error.
    bool translate(CDB_ATOM_GENERIC* bcm, const VRL_CONFIG_KZ_LAB* lab_config);

private:
    using SIGNAL = VRL_CFG_LAB_CARRY_SIGNAL_INFO;

    void translate_carry_chains();
    void check_chain_inputs() const;
    void translate_tto(int z, const SIGNAL& input);
    void translate_bto(int z, const SIGNAL& input);
    void translate_chain_connection(int lab_index, int z, const SIGNAL& input, const SIGNAL& output);

    const VRL_CONFIG_KZ_LAB* m_lab_config = nullptr;
    const VRL_CFG_LAB_CARRY_CHAIN_INFO* m_carry_chain_info = nullptr;
    VRL_STRING_BCM_PARAM_LOCK m_lock{nullptr};
};
