// The chip-file loader, in front of its checksum and behind it. Inputs are loaded onto the examples.
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/project/chip_file.h"
#include "platform/storage/pdb_file.h"
#include "shell/design_reader.h"

namespace {

std::vector<std::unique_ptr<DESIGN>> read_examples() {
    std::vector<std::unique_ptr<DESIGN>> designs;
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/examples")) {
        designs.push_back(read_design_file(entry.path()));
    }
    std::erase_if(designs, [](const auto& design) { return design->get_family() != get_fuzzed_family(); });
    return designs;
}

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::unique_ptr<DESIGN>> examples = read_examples();
    load_and_use(*examples.front(), as_text(data, size));
    const std::string mended = with_checksum_mended(as_text(data, size));
    for (const auto& design : examples) {
        load_and_use(*design, mended);
    }
    return 0;
}
