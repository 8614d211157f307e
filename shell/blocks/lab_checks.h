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

// JW: a register's synchronous clear or load that has a signal needs a register mode that takes it. Otherwise the
// register would ignore it.
void check_sync_controls(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale);

// Each pin that the function of a six-input LUT depends on may only be on lines that reach the LUT. On KZ it needs one,
// since the mask is worked out from the lines; otherwise its mask would be that of a constant.
void check_lut6_pins(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale, bool is_kz);

// The two halves of an ALE share its LUT mode. Where both give one, each must ask the family's table for the same mode
// as the other would alone; the table would otherwise take one of them without a word.
void check_lut_modes(const JSON_VALUE& ale_json, const VRL_CONFIG_KZ_LAB& lab, int ale, bool is_kz);
