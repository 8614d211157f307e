// Logic-array blocks for tests and benchmarks.
#pragma once

#include <random>

#include "platform/config/vrl_config_kz_lab.h"
#include "tests/designs/design_builder.h"

// A LAB on a site of its own, with an empty LCB configuration. An ALE has a configuration once it is asked for one.
class LAB_BUILDER {
public:
    explicit LAB_BUILDER(DESIGN_BUILDER& design, bool is_mlab = false);

    VRL_CONFIG_KZ_LAB* config() const { return m_config; }
    VRL_CONFIG_KZ_ALE& ale(int index) const { return m_config->get_or_add_config_for_ale(index); }
    VRL_CONFIG_KZ_LAB_LCB& lcb() const { return *m_config->get_config_for_lcb(); }
    // The signals of the chain position at a z location.
    VRL_CFG_LAB_CARRY_SIGNALS& chain(int z) const;

    // New atoms, with nothing connected.
    ATOM_BUILDER lut(int ale, int half, uint64_t mask = 0) const;
    ATOM_BUILDER ff(int ale, int fragment) const;

private:
    ATOM_BUILDER add_atom(CDB_ATOM_TYPE type, int ale, int fragment) const;

    DESIGN_BUILDER& m_design;
    VRL_CONFIG_KZ_LAB* m_config;
    int m_site;
};

// A LAB that either family takes, with 20 LUTs and 40 registers, and with every ALE input and output in use. It starts
// with a carry chain of some length, and about half of its clock enables and clears are constant.
void add_lab_block(DESIGN_BUILDER& design, std::mt19937& random);
