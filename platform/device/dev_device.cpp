/*
 * Holds the one current device for the process and decides which parts are valid, a part being
 * valid when the catalog has a name for its family.
 */
#include "platform/device/dev_device.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

std::shared_ptr<DEV_DEVICE> s_current_device;

std::string_view get_family_name(DEV_PART_ENUM part) {
    return CATALOG::get().families.get_name(DEV_BASIC_INFO(part).get_family_enum());
}

}  // namespace

bool dstr_is_valid_dev_part_enum(DEV_PART_ENUM part) {
    return !get_family_name(part).empty();
}

std::string dstr_get_debug_string(DEV_PART_ENUM part) {
    return dstr_is_valid_dev_part_enum(part) ? gen_toupper(get_family_name(part)) : fmt::format("PART_{}", +part);
}

DEV_DEVICE* DMGR_UTILITY::get_current_device() {
    return s_current_device.get();
}

void DMGR_UTILITY::set_current_device(std::shared_ptr<DEV_DEVICE> device) {
    s_current_device = std::move(device);
}

bool DMGR_UTILITY::create_device(DEV_PART_ENUM part) {
    if (!dstr_is_valid_dev_part_enum(part)) {
        return false;
    }
    // A current device of the same part is kept, along with all that was stamped onto its die; a
    // different part gets a new device with an empty die.
    if (!s_current_device || s_current_device->get_basic_info()->get_part_enum() != part) {
        s_current_device = std::make_shared<DEV_DEVICE>(part);
    }
    return true;
}
