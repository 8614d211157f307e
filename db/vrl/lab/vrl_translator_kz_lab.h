// The logic-array block of the KZ families: ten ALEs and a control block (LCB) become one typed atom, by the conversion
// tables. There is no carry-chain pass and no tie-off of constants.
#pragma once

#include "db/vrl/lab/vrl_kz_lab_tables.h"
#include "db/vrl/lab/vrl_translator_lab.h"
#include "platform/netlist/cga_interface.h"

class VRL_TRANSLATOR_KZ_LAB : public VRL_TRANSLATOR_LAB {
public:
    // Null without a configuration, and where no rule fits.
    VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) override;

    // Applies a table to the ALE, or the LCB, at the hierarchy index. False at the first row that no rule fits.
    static bool convert_attributes(CDB_ATOM_NODE* bcm, VRL_CONFIG* config,
                                   std::span<const VRL_CONV_KZ_LAB_ATTRIBUTE> table, B2B_SUB_INST_ENUM hierarchy_index,
                                   std::span<const bool> internal_conditions, bool debug, int indent,
                                   const CGA_INTERFACE* cga_iface, VRL_BCM_CONTENT* bcm_content);

private:
    void apply_overrides(const VRL_CONFIG_KZ_LAB* lab_cfg, CDB_ATOM_NODE* bcm, const CGA_INTERFACE* cga_iface) const;
    bool convert_lcb(const VRL_CONFIG_KZ_LAB* lab_cfg, VRL_BCM_CONTENT* bcm_content,
                     const CGA_INTERFACE* cga_iface) const;
    bool convert_ale(const VRL_CONFIG_KZ_LAB* lab_cfg, int ale, VRL_BCM_CONTENT* bcm_content,
                     const CGA_INTERFACE* cga_iface) const;
};
