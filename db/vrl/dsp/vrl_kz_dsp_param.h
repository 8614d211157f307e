// The attributes of the KZ DSP block. None of them is recorded as set by the translation.
#pragma once

#include <optional>

#include "db/vrl/dsp/vrl_dsp_param.h"

class VRL_KZ_DSP_PARAM_TRANSLATOR : public VRL_DSP_PARAM_TRANSLATOR {
public:
    VRL_KZ_DSP_PARAM_TRANSLATOR();

    // How many blocks the mode takes, each with its own sub-location from 0; none where the family lacks the mode.
    static std::optional<int> find_sub_location_count(CDB_MAC_MODE_ENUM mode);

    std::unique_ptr<CDB_ATOM_NODE> convert_logical_atom_to_physical_atom(const CDB_ATOM_NODE* logical);

private:
    int get_mode_value(const VRL_DSP_MODE& mode) const override;
    static void translate_high_speed_bias(CDB_ATOM_NODE* physical);
};
