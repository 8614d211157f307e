// A device, which is a part of a family with its die, and the manager of the one device that is current.
#pragma once

#include <memory>
#include <string>

#include "platform/device/dev_die.h"
#include "platform/device/dev_pad_info.h"

// Each family has one part, which has the family's number.
enum DEV_PART_ENUM : int {};

constexpr DEV_PART_ENUM dev_get_part_of_family(DEV_FAMILY_ENUM family) {
    return static_cast<DEV_PART_ENUM>(family);
}

bool dstr_is_valid_dev_part_enum(DEV_PART_ENUM part);
std::string dstr_get_debug_string(DEV_PART_ENUM part);

class DEV_BASIC_INFO {
public:
    explicit DEV_BASIC_INFO(DEV_PART_ENUM part) : m_part(part) {}

    DEV_PART_ENUM get_part_enum() const { return m_part; }
    DEV_FAMILY_ENUM get_family_enum() const { return static_cast<DEV_FAMILY_ENUM>(m_part); }

private:
    DEV_PART_ENUM m_part;
};

class DEV_DEVICE {
public:
    explicit DEV_DEVICE(DEV_PART_ENUM part) : m_basic_info(part) {}

    const DEV_BASIC_INFO* get_basic_info() const { return &m_basic_info; }
    DEV_DIE_INFO* get_die_info() { return &m_die_info; }
    const DEV_DIE_INFO* get_die_info() const { return &m_die_info; }
    DYGR_PLACE_INFO* get_place_info() { return m_die_info.get_dygr_die_info()->get_place_info(); }
    const DYGR_PLACE_INFO* get_place_info() const { return m_die_info.get_dygr_die_info()->get_place_info(); }
    DEV_PAD_INFO* get_pad_info() { return &m_pad_info; }

private:
    DEV_BASIC_INFO m_basic_info;
    DEV_DIE_INFO m_die_info;
    DEV_PAD_INFO m_pad_info;
};

class DMGR_UTILITY {
public:
    // Null when there is none.
    static DEV_DEVICE* get_current_device();
    static void set_current_device(std::shared_ptr<DEV_DEVICE> device);
    // Makes a device of the part current, unless one is. Fails for an invalid part.
    static bool create_device(DEV_PART_ENUM part);
};
