/*
 * Keeps one current bundle and one stored chip for the whole process, and makes a chip's instances
 * when they are first asked for. A chip enters the database as a copy of the current bundle's and
 * leaves it as another copy, so settings made on one do not reach the other. Looking up an
 * instance by coordinate needs a current device, whose die supplies the intent; looking one up by
 * path does not.
 */
#include "platform/device/dbcm_bundle.h"

#include <fmt/format.h>

#include "platform/runtime/fio.h"

namespace {

std::unique_ptr<DBCM_BUNDLE> s_bundle;
DBCM_DB_MANAGER s_manager;

void write_instance(FIO_DUMP_FILE& file, std::string_view title, const DBCM_INSTANCE& instance) {
    std::string text = fmt::format("instance {}\n", title);
    for (const auto& [name, value] : instance.get_symbols()) {
        text += fmt::format("    {} = {}\n", name.get_text(), value.get_text());
    }
    for (const auto& [name, bits] : instance.get_bitvecs()) {
        text += fmt::format("    {} = {}'b{}\n", name.get_text(), bits.size(), bits.to_string());
    }
    file.write(text);
}

}  // namespace

// The site is found by x, y and sub-location alone, while the whole coordinate is the key: {3, 5,
// 0, -1} and {3, 5, 0, 2} share a site and its intent but are two instances. try_emplace leaves an
// existing instance and its settings as they are, and a map does not move its nodes, so pointers
// handed out earlier survive later insertions.
DBCM_INSTANCE* DBCM_CHIP::get_instance(const DBCM_COORDINATE& coordinate) {
    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    if (!device) {
        return nullptr;
    }
    const DYGR_PLACE_INFO* place_info = device->get_place_info();
    const DYGR_PLACE_BLOCK* site =
        place_info->get_place_block(place_info->find_top_level_block(coordinate[0], coordinate[1], coordinate[2]));
    return site ? &m_instances_by_coordinate.try_emplace(coordinate, site->intent).first->second : nullptr;
}

DBCM_INSTANCE* DBCM_CHIP::get_instance(const BCM_HPATH& path) {
    return path.text.is_null() ? nullptr : &m_instances_by_path.try_emplace(path.text, nullptr).first->second;
}

// A netlist writes this as it is destroyed, so the host, not a command, hears of a failure, even one to open it.
void DBCM_CHIP::write_debug_file(const char* file_name) const {
    FIO_DUMP_FILE file(file_name, "w", FIO_DUMP_OWNER::HOST);
    if (!file) {
        return;
    }
    file.write(fmt::format("chip {}\n", dstr_get_debug_string(m_device.get_part_enum())));
    for (const auto& [at, instance] : m_instances_by_coordinate) {
        write_instance(file, fmt::format("({}, {}, {})", at[0], at[1], at[2]), instance);
    }
    for (const auto& [path, instance] : m_instances_by_path) {
        write_instance(file, path.get_text(), instance);
    }
}

DBCM_BUNDLE* DBCM_BUNDLE_SINGLETON::get_bundle() {
    return s_bundle.get();
}

void DBCM_BUNDLE_SINGLETON::create_instance(std::unique_ptr<DBCM_BUNDLE> bundle) {
    s_bundle = std::move(bundle);
}

void DBCM_BUNDLE_SINGLETON::destroy_instance() {
    s_bundle.reset();
}

DBCM_DB_MANAGER* DBCM_DB_MANAGER::get_or_create_instance() {
    return &s_manager;
}

// With no bundle or no chip, what was stored before stays.
void DBCM_DB_MANAGER::write_bcm_db_manager() {
    if (s_bundle && s_bundle->get_chip()) {
        s_manager.m_stored_chip = *s_bundle->get_chip();
    }
}

std::unique_ptr<DBCM_CHIP> DBCM_DB_MANAGER::read_chip() const {
    return m_stored_chip ? std::make_unique<DBCM_CHIP>(*m_stored_chip) : nullptr;
}

std::unique_ptr<DBCM_CHIP> DBCM_DB_MANAGER::create_chip(DEV_PART_ENUM part) const {
    return dstr_is_valid_dev_part_enum(part) ? std::make_unique<DBCM_CHIP>(part) : nullptr;
}
