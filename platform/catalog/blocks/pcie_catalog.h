// The named numbers of the PCI Express hard-IP block.
#pragma once

#include "platform/catalog/db_enums.h"

inline constexpr CDB_ATOM_TYPE CDB_ATOM_PCIE_HIP{52};
