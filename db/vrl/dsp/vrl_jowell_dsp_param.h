// The attributes of the JW DSP block.
#pragma once

#include <optional>

#include "db/vrl/dsp/vrl_dsp_param.h"

class VRL_JW_DSP_PARAM_TRANSLATOR : public VRL_DSP_PARAM_TRANSLATOR {
public:
    VRL_JW_DSP_PARAM_TRANSLATOR();

    // How many sub-locations the mode takes, from 0; none where the family lacks the mode. A systolic or chained
    // row takes ANY_SUB_LOCATION.
    static std::optional<int> find_sub_location_count(CDB_MAC_MODE_ENUM mode);

    // Records in the table each enumerated attribute that it sets, but for the signs and the register bypasses.
    std::unique_ptr<CDB_ATOM_NODE> convert_logical_atom_to_physical_atom(const CDB_ATOM_NODE* logical,
                                                                         VRL_SET_BY_VRL_TABLE* table) {
        return translate(logical, table);
    }

private:
    int get_mode_value(const VRL_DSP_MODE& mode) const override;
    void translate_accumulator_parameters(const BLOCK& block) override;
    void explain_failed_clk_select(CDB_MAC_CLK_ENUM clock) const override;
};
