// The block-configuration model of a chip: its instances, the bundle that makes it current, and its database.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/device/dbcm_instance.h"
#include "platform/device/dev_device.h"

// x, y, sub-location, and an index within the block.
using DBCM_COORDINATE = std::array<int16_t, 4>;
inline constexpr int16_t DBCM_WHOLE_BLOCK = -1;

// The names of an instance and of those around it, joined by "/".
struct BCM_HPATH {
    BCM_SYMBOL text;
};

class DBCM_DEVICE {
public:
    explicit DBCM_DEVICE(DEV_PART_ENUM part) : m_part(part) {}

    DEV_PART_ENUM get_part_enum() const { return m_part; }
    BCM_HPATH get_path(std::string_view text) const { return {BCM_SYMBOL(text)}; }

private:
    DEV_PART_ENUM m_part;
};

// Instances are made on demand.
class DBCM_CHIP {
public:
    explicit DBCM_CHIP(DEV_PART_ENUM part) : m_device(part) {}

    const DBCM_DEVICE* get_device() const { return &m_device; }
    BCM_HPATH get_path(std::string_view text) const { return m_device.get_path(text); }
    // Null where the current die has no top-level block.
    DBCM_INSTANCE* get_instance(const DBCM_COORDINATE& coordinate);
    // Null for the empty path.
    DBCM_INSTANCE* get_instance(const BCM_HPATH& path);

    void write_debug_file(const char* file_name) const;

private:
    DBCM_DEVICE m_device;
    std::map<DBCM_COORDINATE, DBCM_INSTANCE> m_instances_by_coordinate;
    std::map<BCM_SYMBOL, DBCM_INSTANCE> m_instances_by_path;
};

class DBCM_BUNDLE {
public:
    explicit DBCM_BUNDLE(std::unique_ptr<DBCM_CHIP> chip) : m_chip(std::move(chip)) {}

    // Either may be null.
    DBCM_CHIP* get_chip() const { return m_chip.get(); }
    const DBCM_DEVICE* get_device() const { return m_chip ? m_chip->get_device() : nullptr; }

private:
    std::unique_ptr<DBCM_CHIP> m_chip;
};

class DBCM_BUNDLE_SINGLETON {
public:
    // Null when there is none.
    static DBCM_BUNDLE* get_bundle();
    static void create_instance(std::unique_ptr<DBCM_BUNDLE> bundle);
    static void destroy_instance();
};

// The database lives in memory, and is emptied when its design is closed.
class DBCM_DB_MANAGER {
public:
    static DBCM_DB_MANAGER* get_or_create_instance();
    // Stores the current bundle's chip.
    static void write_bcm_db_manager();

    // A copy of the stored chip, or null.
    std::unique_ptr<DBCM_CHIP> read_chip() const;
    // Null for an invalid part.
    std::unique_ptr<DBCM_CHIP> create_chip(DEV_PART_ENUM part) const;
    void clear() { m_stored_chip.reset(); }

private:
    std::optional<DBCM_CHIP> m_stored_chip;
};
