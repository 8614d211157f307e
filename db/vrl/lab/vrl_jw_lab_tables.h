// The tables of the JW LAB translator.
#pragma once

#include <span>

#include "db/vrl/lab/vrl_constant_jiggler.h"
#include "db/vrl/lab/vrl_gen_config_to_attrib.h"

// Applied once for each ALE that has a configuration, and once for the LAB.
extern const std::span<const VRL_GEN_CONFIG_ATTRIBUTE> vrl_jw_lab_alm_conversion_table;
extern const std::span<const VRL_GEN_CONFIG_ATTRIBUTE> vrl_jw_lab_lcb_conversion_table;

// The ways to make a constant clear, clock or clock enable.
extern const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE vrl_jw_lab_tie_off_table;
