// The site of a logic-array block on the die.
#pragma once

#include "platform/device/dev_die.h"

// Gives the global id. The site's intent lists every parameter of the generic LAB, or MLAB.
int dev_add_lab_site(DYGR_PLACE_INFO& place_info, const DEV_LOCATION& location, bool is_mlab);
