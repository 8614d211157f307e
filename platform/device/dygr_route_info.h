// The die's routing data: which port of which block a routing element stands for, where it stands for one.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/catalog/db_enums.h"

// A block-level connection (BLC).
struct DYGR_BLC_IDENTIFIERS {
    DEV_ELEMENT_ENUM block_element{};
    std::string port_type;  // "INPUT", "OUTPUT", "BIDIR" or "RE"
    std::string port;       // a name and a bit, as in "DATAIN[5]"
};

class DYGR_ROUTE_INFO {
public:
    // A routing element is known by its kind and its index among those of that kind.
    void set_blc_identifiers(DEV_ELEMENT_ENUM element, int index, DYGR_BLC_IDENTIFIERS identifiers) {
        m_identifiers[{element, index}] = std::move(identifiers);
    }

    // Fails, and leaves its outputs alone, for an element that has none. Each output may be null.
    bool get_blc_identifiers(DEV_ELEMENT_ENUM element, int index, DEV_ELEMENT_ENUM* block_element,
                             std::string* port_type, std::string* port) const;

private:
    std::map<std::pair<DEV_ELEMENT_ENUM, int>, DYGR_BLC_IDENTIFIERS> m_identifiers;
};
