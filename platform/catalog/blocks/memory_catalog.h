// What the two atoms of a hard memory interface share. Their own numbers are in hmc_catalog.h and mem_phy_catalog.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/catalog/db_enums.h"

// The site of an interface, and its two children.
inline constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MEMORY_INTERFACE{9060};
inline constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_HMC{9061};
inline constexpr DEV_ELEMENT_ENUM DEV_ELEMENT_MEM_PHY{9062};

inline constexpr DB_INPUT_PORT_TYPE MEMORY_IN_GLOBAL_RESET_N{6081};

// Consecutive ids, one for each channel or FIFO. A single id converts to a series of one.
template <typename ID>
struct MEMORY_SERIES {
    constexpr MEMORY_SERIES(ID only) : MEMORY_SERIES(only, 1) {}
    constexpr MEMORY_SERIES(int first, int count) : first(first), count(count) {}

    constexpr ID operator[](int index) const { return ID{first + index}; }
    constexpr bool contains(ID id) const { return id >= first && id < first + count; }

    int first;
    int count;
};

// The name of one member of a series: the pattern with the index in place of its '#', if it has one.
inline std::string memory_spell_name(std::string_view pattern, int index) {
    std::string name(pattern);
    if (const size_t at = name.find('#'); at != std::string::npos) {
        name.replace(at, 1, std::to_string(index));
    }
    return name;
}
