#include "db/vrl/driver/vrl_device_intent.h"

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/common/vrl_translator.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/netlist/cdb_atom_generic.h"

namespace {

// The coordinate of the top-level block that the atom lies in.
DBCM_COORDINATE get_dbcm_coordinate(const CDB_ATOM_NODE& atom) {
    const DEV_DEVICE* device = vrl_get_current_device();
    const DEV_DIE_INFO* die_info = device->get_die_info();
    const DYGR_PLACE_INFO* place_info = device->get_place_info();

    // An unplaced atom has no top-level parent either.
    const int gid = place_info->get_hierarchy_info()->get_top_level_parent(atom.get_location_index());
    VRL_ASSERT(gid != DEV_ILLEGAL_GLOBAL_ID);

    const DEV_LOCATION location = die_info->get_location(gid);
    const auto axis = [&](DEV_LOCATION_ENUM which) { return static_cast<int16_t>(location[which]); };
    return {axis(DEV_LOCATION_X), axis(DEV_LOCATION_Y), axis(DEV_LOCATION_SUB_LOCATION), DBCM_WHOLE_BLOCK};
}

// The instance wants the value under the path of its attribute: "A__B__MODE" set to X becomes "A__B__X".
void copy_enum_attribute(BCM_SYMBOL key, const CDB_ATOM_GENERIC& bcm, DBCM_INSTANCE& instance) {
    const std::string name = gen_toupper(key.get_text());
    DYN_ENUM value;
    VRL_CHECK(bcm.get_enum_data(wys_find_accessor(CGA_KIND_ENUM, name), &value), "Could not get attribute setting");

    constexpr std::string_view SEPARATOR = "__";
    const size_t last_underscore = name.rfind(SEPARATOR);
    VRL_CHECK(last_underscore != std::string::npos, "last_underscore != STL_STRING::npos");
    const std::string setting = name.substr(0, last_underscore + SEPARATOR.size()) + value.get_name();

    vrl_debug_message("    Setting %s to %s", key.c_str(), setting.c_str());
    instance.set_symbol(key, BCM_SYMBOL(setting));
}

// "xale0__xlut__lut_mask_direct" to "xale9__xlut__lut_mask_direct" stand for the masks themselves.
std::string_view get_bitvec_parameter_name(std::string_view key) {
    constexpr std::string_view HEAD = "xale";
    constexpr std::string_view TAIL = "__xlut__lut_mask_direct";
    const bool is_lut_mask = key.size() == HEAD.size() + 1 + TAIL.size() && key.starts_with(HEAD) &&
                             key.ends_with(TAIL) && key[HEAD.size()] >= '0' && key[HEAD.size()] <= '9';
    return is_lut_mask ? key.substr(0, key.rfind("_direct")) : key;
}

void copy_bitvec_attribute(BCM_SYMBOL key, const CDB_ATOM_GENERIC& bcm, DBCM_INSTANCE& instance) {
    const DYN_ENUM parameter = wys_find_accessor(CGA_KIND_BITVEC, get_bitvec_parameter_name(key.get_text()));
    NUV_BOOL_VECTOR bits;
    VRL_CHECK(bcm.get_bitvec_data(parameter, &bits), "Could not get attribute_setting");
    if (vrl_is_debug_on()) {
        vrl_debug_message("    Setting %s to %s", key.c_str(), bits.to_string().c_str());
    }
    instance.set_bitvec(key, bits);
}

}  // namespace

void copy_intent_to_device(const CDB_ATOM_NODE& logical_atom, const VRL_BCM_CONTENT& bcm_content) {
    const DBCM_BUNDLE* bundle = DBCM_BUNDLE_SINGLETON::get_bundle();
    if (!bundle) {
        return;
    }
    DBCM_CHIP* chip = bundle->get_chip();
    VRL_CHECK(chip, "chip != NULL");
    const CDB_ATOM_NODE* bcm = bcm_content.get_bcm_atom();
    VRL_CHECK(bcm, "bcm != NULL");
    VRL_ASSERT(bcm->is_generic());
    DBCM_INSTANCE* instance = chip->get_instance(get_dbcm_coordinate(logical_atom));
    VRL_CHECK(instance, "instance != NULL");
    const DBCM_INTENT* intent = instance->get_intent();
    VRL_CHECK(intent, "intent != NULL");

    for (const auto& [key, attribute] : intent->get_attributes()) {
        VRL_CHECK(!key.is_null(), "! attribute_name.is_null()");
        VRL_CHECK(!attribute.get_name().is_null(), "! attribute->get_name().is_null()");
        if (attribute.get_type() == DBCM_ATTRIBUTE::DIRECT) {
            copy_bitvec_attribute(key, *bcm->as_generic(), *instance);
            continue;
        }
        VRL_CHECK(attribute.get_type() == DBCM_ATTRIBUTE::CUSTOM, "Unknown attribute type");
        // A LUT mask arrives through its direct twin.
        if (attribute.get_name().get_text().find("__xlut__lut_mask") == std::string_view::npos) {
            copy_enum_attribute(key, *bcm->as_generic(), *instance);
        }
    }
}
