// The PCI Express hard IP: each parameter of the physical block has a twin among the logical atom's attributes.
#include "platform/catalog/blocks/pcie_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

// Ids are handed out by one counter that runs through both tables: the six enumerated rows take
// 9000 to 9005 and the eight bit vectors 9006 to 9013. A row inserted anywhere but at the end of
// BITVEC_ROWS therefore shifts the ids of the rows after it.
constexpr int FIRST_ATTRIBUTE_ID = 9000;

struct ENUM_ROW {
    const char* name;
    std::vector<std::string> values;  // the first is the default
};

struct BITVEC_ROW {
    const char* name;
    unsigned width;
    unsigned default_value;
};

// clang-format off
constexpr BITVEC_ROW BITVEC_ROWS[] = {
    // name                              width  default
    {"vendor_id",                        16,    0},
    {"device_id",                        16,    1},
    {"revision_id",                      8,     1},
    {"class_code",                       24,    0xff0000},
    {"bar0_size_mask",                   28,    0xfffffff},
    {"port_link_number",                 8,     1},
    {"rx_ptr0_nonposted_dpram_max",      11,    0},
    {"retry_buffer_last_active_address", 11,    0x7ff},
};
// clang-format on

std::vector<ENUM_ROW> enum_rows() {
    // clang-format off
    return {
        {"port_type",        {"NATIVE_ENDPOINT", "LEGACY_ENDPOINT", "ROOT_PORT"}},
        {"lane_mask",        {"X4", "X1", "X2", "X8"}},
        {"lane_rate",        {"GEN1", "GEN1_GEN2"}},
        {"max_payload_size", {"PAYLOAD_128", "PAYLOAD_256", "PAYLOAD_512"}},
        {"msi_support",      {"FALSE", "TRUE"}},
        {"bar0_64bit",       {"FALSE", "TRUE"}},
    };
    // clang-format on
}

// Both atoms are filled from the same rows in the same pass, which is what keeps names, widths and
// defaults equal on the two sides.
void declare_pcie(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& logical = catalog.add_atom_type(CDB_ATOM_PCIE_HIP, "pcie_hip", CDB_BASIC_PCIE_HIP);
    logical.set_attribute_prefix("HD_VEXPE2_HIP_TOP_").add_input(DB_IPORT_CLK);
    WYS_GENERIC_DEFINITION& physical = catalog.add_definition("jowellv_bcm_hd_vexpe2_hip_top");

    int id = FIRST_ATTRIBUTE_ID;
    for (const auto& [name, values] : enum_rows()) {
        logical.add_attribute(CGA_ENUM_DATA_ENUM{id++}, name).with_values(values).with_default(0);
        // The logical side gives its default as position 0 and the physical side as the first
        // value's text, so both mean the same entry. For port_type the type name becomes
        // CDB_PORT_TYPE_ENUM and the default NATIVE_ENDPOINT.
        physical.add_enum(name, fmt::format("CDB_{}_ENUM", gen_toupper(name)), values, values.front());
    }
    for (const auto& [name, width, default_value] : BITVEC_ROWS) {
        const auto bits = NUV_BOOL_VECTOR::from_number(width, default_value);
        logical.add_attribute(CGA_BITVEC_DATA_ENUM{id++}, name).with_width(width).with_default(bits);
        physical.add_bitvec(name, width, bits);
    }
}

// Constructing this object enters declare_pcie in the table of sections; nothing is declared until
// CATALOG::get runs it.
const CATALOG_SECTION SECTION("pcie", declare_pcie);

}  // namespace
