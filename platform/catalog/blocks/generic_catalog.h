// The named numbers of blocks whose physical ports are known only from the routing graph.
#pragma once

#include "platform/catalog/db_enums.h"

// The two types of routing element that stand at the edge of such a block.
inline constexpr CDB_RE_TYPE CDB_RE_BLOCK_BOUNDARY_A{795};
inline constexpr CDB_RE_TYPE CDB_RE_BLOCK_BOUNDARY_B{635};
