// Contradictions between the atoms of an ALE and what the design says about its lines. The translators trust their
// configuration, and would turn each of these into wrong bits without a word.
#pragma once

#include "platform/config/vrl_config_kz_lab.h"
#include "shell/json_value.h"

// JW: the items must lead each routed control of a register to a line that is marked as used. Otherwise the tie-off of
// a constant could take that line, or a multiplexer on the way from it, for a free one.
void check_register_controls(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale);

// JW: each end of a chain must be one that the LAB's chain structure has. A chain enters a LAB at the top of either
// half, where the LAB can tie it off, and otherwise runs from one half of an ALE to the next.
void check_chains(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale);

// KZ: each pin that the function of a six-input LUT depends on needs a line that reaches the LUT. Otherwise its mask
// would be that of a constant.
void check_lut6_pins(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale);
