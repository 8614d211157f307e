// The named numbers of the dynamic phase alignment (DPA) block of the KZ families.
#pragma once

#include "platform/catalog/db_enums.h"

inline constexpr CDB_ATOM_TYPE CDB_ATOM_DPA_RX{229};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_DPA_TX{230};
inline constexpr CDB_ATOM_TYPE CDB_ATOM_KZ_BCM_DPA{654};

inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_DPA_SERIAL_IN{9100};
inline constexpr DB_INPUT_PORT_TYPE DB_IPORT_DPA_WORD_IN{9101};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_DPA_SERIAL_OUT{9100};
inline constexpr DB_OUTPUT_PORT_TYPE DB_OPORT_DPA_WORD_OUT{9101};

inline constexpr int CDB_DPA_WORD_WIDTH = 10;
