// The identity of a terminal within its atom, as the atom netlist knows it.
#pragma once

#include <cstdint>

#include "h/vrl_assert_sys.h"
#include "platform/storage/pdb_object.h"

enum DB_PORT_DIRECTION : int32_t { DB_PORT_INPUT = 0, DB_PORT_OUTPUT = 1, DB_PORT_BURIED = 2, DB_PORT_NONE = 3 };

class DB_PORT_ID : public PDB_OBJECT<DB_PORT_ID> {
public:
    static constexpr int MAX_SHORT_VALUE = INT16_MAX;

    // A default identity has no direction, and -1 for both numbers.
    DB_PORT_ID() = default;
    DB_PORT_ID(DB_PORT_DIRECTION direction, int port_enum, int index)
        : m_port_type(direction), m_port_enum(static_cast<int16_t>(port_enum)), m_index(static_cast<int16_t>(index)) {
        // The check reads the parameter because the member is already narrowed: an index of 40000
        // would be stored as -25536 and pass. The greatest index accepted is 32766.
        VRL_BCM_ASSERT(index < MAX_SHORT_VALUE);
    }

    DB_PORT_DIRECTION get_direction() const { return m_port_type; }
    // Widened back to int, so callers do not depend on the 16-bit storage.
    int get_port_enum() const { return m_port_enum; }
    int get_index() const { return m_index; }

    static const PDB_BASE_CLASS_THUNK<DB_PORT_ID> s_base_thunk;
    static uint32_t pdb_class_body_hash();
    void serialize(PDB_SEGMENT& segment);

private:
    DB_PORT_DIRECTION m_port_type = DB_PORT_NONE;
    int16_t m_port_enum = -1;
    int16_t m_index = -1;
};
