// Where the parts of a PLL lie.
#pragma once

#include "platform/device/dev_die.h"

struct CUT_FFPLL_LOC_INFO {
    // The counters of one PLL share its x and y, and are numbered by their sub-location.
    static int get_pll_output_counter_index(const DYGR_DIE_INFO* die_info, int gid) {
        const DYGR_PLACE_BLOCK* site = die_info->get_place_info()->get_place_block(gid);
        return site ? site->location.sub_location : DEV_LOCATION::NONE;
    }
};
