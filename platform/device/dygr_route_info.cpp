/*
 * Finds the block port behind a routing element by its kind and index, and copies out the fields
 * for which the caller passed a pointer.
 */
#include "platform/device/dygr_route_info.h"

bool DYGR_ROUTE_INFO::get_blc_identifiers(DEV_ELEMENT_ENUM element, int index, DEV_ELEMENT_ENUM* block_element,
                                          std::string* port_type, std::string* port) const {
    const auto found = m_identifiers.find({element, index});
    if (found == m_identifiers.end()) {
        return false;
    }
    if (block_element) {
        *block_element = found->second.block_element;
    }
    if (port_type) {
        *port_type = found->second.port_type;
    }
    if (port) {
        *port = found->second.port;
    }
    return true;
}
