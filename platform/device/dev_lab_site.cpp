/*
 * Adds a logic-array block's site to the die's placement data, with an intent whose attribute list
 * is derived from the parameters of the generic definition of its type.
 */
#include "platform/device/dev_lab_site.h"

#include "platform/catalog/blocks/lab_catalog.h"
#include "platform/catalog/wys_definition.h"
#include "platform/device/dbcm_instance.h"

namespace {

// Every parameter is a custom attribute. One that is bits, a LUT mask, has a direct twin that takes them.
DBCM_INTENT make_intent(std::string_view type_name) {
    DBCM_INTENT intent;
    const auto add = [&](const std::string& name, BCM_SYMBOL type) {
        intent.add_attribute(BCM_SYMBOL(name), {BCM_SYMBOL(name), type});
    };
    const auto* definition = WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(WYS_TYPE_NAME(type_name));
    for (const WYS_GENERIC_PARAM* param : *definition->get_param_definitions()) {
        add(param->get_name(), DBCM_ATTRIBUTE::CUSTOM);
        if (param->as_bitvec_param()) {
            // The twin is an extra entry: a bit-vector parameter named "mask" yields both "mask"
            // and "mask_direct", while a parameter of another kind yields one attribute.
            add(param->get_name() + "_direct", DBCM_ATTRIBUTE::DIRECT);
        }
    }
    return intent;
}

}  // namespace

int dev_add_lab_site(DYGR_PLACE_INFO& place_info, const DEV_LOCATION& location, bool is_mlab) {
    // The block is given the intent's address, so both intents have static storage. They are built
    // on the first call and shared by the sites of their kind.
    static const DBCM_INTENT lab_intent = make_intent("jowellv_bcm_la_lab");
    static const DBCM_INTENT mlab_intent = make_intent("jowellv_bcm_la_mlab");
    return place_info.add_block({.element = is_mlab ? DEV_ELEMENT_MLAB : DEV_ELEMENT_LAB,
                                 .location = location,
                                 .intent = is_mlab ? &mlab_intent : &lab_intent});
}
