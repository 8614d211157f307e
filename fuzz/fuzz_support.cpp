#include "fuzz/fuzz_support.h"

#include <cstdlib>
#include <cstring>

#include <zlib.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "platform/catalog/catalog.h"
#include "platform/runtime/msg.h"
#include "shell/result_writer.h"

void run_tolerating_errors(const std::function<void()>& action) {
    msg_set_sink([](const MSG_RECORD& /*unread*/) {});
    try {
        action();
    } catch (const MSG_USER_ERROR&) {
    } catch (const MSG_INTERNAL_ERROR&) {
    }
}

DEV_FAMILY_ENUM get_fuzzed_family() {
    const char* name = std::getenv("VANTREL_FUZZ_FAMILY");
    return name ? CATALOG::get().families.find(name).value() : DEV_FAMILY_JOWELLV;
}

std::string with_checksum_mended(std::string_view bytes) {
    std::string mended(bytes);
    if (uint32_t checksum = 0; bytes.size() >= sizeof checksum) {
        const size_t checked_size = bytes.size() - sizeof checksum;
        checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), checked_size);
        std::memcpy(mended.data() + checked_size, &checksum, sizeof checksum);
    }
    return mended;
}

void translate(DESIGN& design, bool regenerate) {
    VRL_POSTFIT(&design.get_chip()).make_vrl_bcm_netlist(regenerate);
    write_result(design, [](std::string_view /*unread*/) {});
}
