// The base of every block translator, and the few services that translators of all kinds share.
#pragma once

#include <cstdint>

#include "h/vrl_bcm_sys.h"
#include "platform/config/vrl_config.h"

class DEV_DEVICE;

// Lives for the conversion of one block.
class VRL_TRANSLATOR {
public:
    virtual ~VRL_TRANSLATOR() = default;

    // A new content, which the caller owns, or null when the block cannot be translated.
    [[nodiscard]] virtual VRL_BCM_CONTENT* convert(VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* config) = 0;
    // Asks the next conversion to explain itself.
    virtual void set_debug_mode(bool /*debug_mode*/) {}
};

// The argument of get_mapping_data, which no translator supports.
struct VRL_QUERY {
    uint32_t m_fields[3] = {};
};

inline bool vrl_is_iterm_connected(const CDB_ATOM_ITERM* iterm) {
    return iterm && iterm->is_connected();
}

// False for an absent or dangling terminal. A constant is made by inverting the port's reference level, or not.
inline bool vrl_is_iterm_inverted(const CDB_ATOM_NODE* atom, const CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port) {
    if (!vrl_is_iterm_connected(iterm)) {
        return false;
    }
    return iterm->is_vcc_or_gnd() ? iterm->is_vcc() != atom->get_reference_level(port) : iterm->is_inverted();
}

inline void vrl_mark_attribute_set_by_vrl(const CDB_ATOM_NODE* atom, VRL_SET_BY_VRL_TABLE* set_by_vrl,
                                          CGA_ENUM_DATA_ENUM attribute) {
    (*set_by_vrl)[VRL_ATOM_CGA_ENUM_PAIR(atom->get_id(), attribute)].m_was_set_by_vrl = true;
}

// Both stop unless there is a current device.
const DEV_DEVICE* vrl_get_current_device();
DEV_FAMILY_ENUM vrl_get_current_family();

// Stops unless both exist and hold the same atoms, in any order.
void check_atom_content_vrl_config_match(const VRL_ATOM_CONTENT* atom_content, const VRL_CONFIG* arg_config);

// Stops unless the content exists and holds exactly one atom.
CDB_ATOM_NODE* vrl_get_only_atom(const VRL_ATOM_CONTENT* atom_content);
