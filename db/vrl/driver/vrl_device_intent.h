// The driver's step from a translated logic-array block to the device's block-configuration model.
#pragma once

#include "h/vrl_bcm_sys.h"

// Gives the instance at the atom's site every attribute that its intent lists, from the content's generic atom.
// Without a bundle it does nothing.
void copy_intent_to_device(const CDB_ATOM_NODE& logical_atom, const VRL_BCM_CONTENT& bcm_content);
