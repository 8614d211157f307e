// The delay chains of an IO and of the DQS logic. These levels have no atoms and no ports: the taps of most chains are
// the scan chain's to set, and what is left here is the T3 chain's, the power saving, and a check of the chains' atoms.
#pragma once

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs_level.h"

class VRL_TRANSLATOR_JW_DELAY_CHAIN : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::DELAY_CHAIN> {
public:
    // As a chain of an IO, or of the DQS logic top.
    void configure_io();
    void configure_dqs();

private:
    void configure_a_pwr_svg_en(const ioregdqs::ATOMS& delay_chains, ioregdqs::SIDE side);
};

class VRL_TRANSLATOR_JW_T3_DELAY_CHAIN : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::T3_DELAY_CHAIN> {
public:
    // Of either input select.
    static constexpr unsigned LONGEST_DELAY = 7;

    void configure();
};

class VRL_TRANSLATOR_JW_T3_DELAY_CHAIN_GROUP : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::T3_DELAY_CHAIN_GROUP> {
public:
    void configure();

private:
    void init_translators();

    VRL_TRANSLATOR_JW_T3_DELAY_CHAIN m_t3_delay_chain;
    VRL_TRANSLATOR_JW_DELAY_CHAIN m_delay_chain;
};

class VRL_TRANSLATOR_JW_IO_DELAY_CHAINS : public VRL_IOREGDQS_LEVEL_OF<VRL_DQS_LEVEL::IO_DELAY_CHAINS> {
public:
    void configure();

private:
    void init_translators();

    VRL_TRANSLATOR_JW_T3_DELAY_CHAIN_GROUP m_t3_delay_chain_group;
    VRL_TRANSLATOR_JW_DELAY_CHAIN m_delay_chain_x0;
    VRL_TRANSLATOR_JW_DELAY_CHAIN m_delay_chain_x1;
};
