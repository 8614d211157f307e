// The chip-file loader, in front of its checksum and behind it. Inputs are loaded onto the seed designs.
#include "fuzz/fuzz_support.h"
#include "platform/project/chip_file.h"
#include "platform/storage/pdb_file.h"

namespace {

void load_and_use(DESIGN& design, std::string_view bytes) {
    run_tolerating_errors([&] {
        const std::string_view payload = pdb_unwrap_file(bytes, {design.get_family(), design.get_fingerprint()});
        design.open();
        load_chip_payload(design, payload);
        translate(design, false);
        design.get_chip().get_bcm_netlist()->synch_to_atom_netlist(&design.get_atom_netlist());
        translate(design, true);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    get_seed_designs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& designs = get_seed_designs();
    load_and_use(*designs.front(), as_text(data, size));
    const std::string mended = with_checksum_mended(as_text(data, size));
    for (const auto& design : designs) {
        load_and_use(*design, mended);
    }
    return 0;
}
