// The logic-array block of the JW families: ten ALEs and a control block (LCB) become one generic atom, by the
// conversion tables. The carry chains and the registers' constant inputs each have a pass of their own.
#pragma once

#include "db/vrl/common/vrl_stream.h"
#include "db/vrl/lab/vrl_translator_lab.h"
#include "platform/netlist/cdb_atom_generic.h"

class VRL_TRANSLATOR_JW_LAB : public VRL_TRANSLATOR_LAB {
public:
    // Null without a configuration, where no rule fits, and where a constant finds no tie-off.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;
};

class VRL_TRANSLATOR_JW_LAB_ALM {
public:
    explicit VRL_TRANSLATOR_JW_LAB_ALM(VRL_STREAM* stream) : m_stream(stream) {}

    // The LUT mask is written even when the attributes fail.
    bool convert(VRL_BCM_CONTENT* bcm_content, CDB_ATOM_GENERIC* bcm, VRL_ATOM_CONTENT* atom_content,
                 VRL_CONFIG_KZ_ALE* ale_cfg, VRL_CONFIG_KZ_LAB* lab_cfg, int ale) const;
    bool map_ports(VRL_MAPPING_DATA* io_mapping, CDB_ATOM_GENERIC* bcm, VRL_CONFIG_KZ_ALE* ale_cfg, int ale) const;

private:
    VRL_STREAM* m_stream;
};

class VRL_TRANSLATOR_JW_LAB_LCB {
public:
    explicit VRL_TRANSLATOR_JW_LAB_LCB(VRL_STREAM* stream) : m_stream(stream) {}

    bool convert(VRL_BCM_CONTENT* bcm_content, CDB_ATOM_GENERIC* bcm, VRL_ATOM_CONTENT* atom_content,
                 VRL_CONFIG_KZ_LAB_LCB* lcb_cfg, VRL_CONFIG_KZ_LAB* lab_cfg) const;
    // The control lines are not mapped.
    bool map_ports(VRL_MAPPING_DATA* io_mapping, CDB_ATOM_GENERIC* bcm, VRL_CONFIG_KZ_LAB_LCB* lcb_cfg) const;

private:
    VRL_STREAM* m_stream;
};
