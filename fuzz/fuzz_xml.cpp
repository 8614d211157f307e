// The XML configuration reader, and the parser in front of it.
#include <cstdlib>

#include "db/vrl/xml/vrl_xml_config_handler.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime/msg_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DBCM_DEVICE device(dev_get_part_of_family(get_fuzzed_family()));
    VRL2_CFG_DB config_db;
    vrl_xml_set_targets(&config_db, &device);
    run_tolerating_errors([&] {
        try {
            vrl_xml_read_configs(as_text(data, size));
        } catch (const MSG_USER_ERROR&) {
            // A malformed document must add nothing.
            if (config_db.get_name_count() != 0) {
                std::abort();
            }
        }
    });
    vrl_xml_reset();
    return 0;
}
