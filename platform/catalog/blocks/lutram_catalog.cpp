// The logical LUTRAM atom, and the physical one of the KZ families.
#include "platform/catalog/blocks/lutram_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

using namespace kz_lutram;

// The attributes whose values have no names are fields of three bits.
constexpr int GREATEST_UNNAMED_VALUE = 7;

// The address ports are sized for the deeper memory, 6 bits for 64 words, while the address_width
// attribute defaults to 5, the width for 32 words. A 64-deep memory therefore has to set the
// attribute; the width of the port doesn't tell the depth.
void declare_logical_atom(CATALOG& catalog) {
    catalog.add_atom_type(CDB_ATOM_LUTRAM, "lutram", CDB_BASIC_LUTRAM)
        .add_input(DB_CLOCK0)
        .add_input(DB_CLOCK1)
        .add_input(DB_CLOCK_ENABLE0)
        .add_input(DB_CLOCK_ENABLE1)
        .add_input(DB_CLOCK_ENABLE2)
        .add_input(DB_IPORT_ACLR)
        .add_input(DB_IPORT_LUTRAM_WADDR, "lutram_waddr", LUTRAM_64_DEEP_ADDRESS_WIDTH)
        .add_input(DB_IPORT_LUTRAM_RADDR, "lutram_raddr", LUTRAM_64_DEEP_ADDRESS_WIDTH)
        .add_input(DB_IPORT_LUTRAM_DATAIN, "lutram_datain")
        .add_output(DB_OPORT_LUTRAM_DATAOUT, "lutram_dataout")
        .set_attribute_prefix("LUTRAM_")
        .add_attribute(CGA_LUTRAM_ADDRESS_WIDTH, "address_width")
        .with_default(LUTRAM_32_DEEP_ADDRESS_WIDTH);
}

// Adds the attributes of one ALE to the physical atom, named "ale0_..." to "ale9_...". Each ALE
// owns a block of 19 ids, so LUT_MODE, 11195 for ALE 0, is 11214 for ALE 1. The blocks of ten ALEs
// end at 11366, right below LABCLK_ENS; an index of 10 would run into the ids of the clocks.
void declare_kz_ale(CDB_ATOM_TYPE_INFO& bcm, int ale) {
    // Returns the new attribute, so that each caller can chain the values or the width that belong
    // to it.
    const auto add = [&](CGA_KEY key, std::string_view name) -> CGA_ATTRIBUTE& {
        return bcm.add_attribute(key, fmt::format("ale{}_{}", ale, name));
    };
    // Both BLEs take the same values under the same name, but the two ids are passed separately
    // because the ALE's numbering has gaps between the groups.
    const auto add_to_both_bles = [&](ALE_ATTRIBUTE of_ble0, ALE_ATTRIBUTE of_ble1, std::string_view name,
                                      const std::vector<CGA_NAMED_VALUE>& values) {
        add(of_ale(of_ble0, ale), fmt::format("ble0_{}", name)).with_numbered_values(values);
        add(of_ale(of_ble1, ale), fmt::format("ble1_{}", name)).with_numbered_values(values);
    };

    // The position in this list is the offset from FIRST_LEOUT, so the order must not change:
    // "ble1_leout0" is the fourth name and for ALE 2 gets 11177 + 38 + 3 = 11218.
    int output = 0;
    for (const char* name : {"ble0_leout0", "ble0_leout1", "ble0_local", "ble1_leout0", "ble1_leout1", "ble1_local"}) {
        add(leout(ale, output++), name).with_values({"REGOUT", "NLUTOUT"});
    }
    // The numbers are given explicitly because they are not consecutive: 0 and 6.
    const std::vector<CGA_NAMED_VALUE> register_modes = {{REG_MODE_0, "REG_MODE_0"}, {REG_MODE_6, "REG_MODE_6"}};
    add_to_both_bles(BLE0_REGISTER_MODE_DFF0, BLE1_REGISTER_MODE_DFF0, "register_mode_dff0", register_modes);
    add_to_both_bles(BLE0_REGISTER_MODE_DFF1, BLE1_REGISTER_MODE_DFF1, "register_mode_dff1", register_modes);
    // These values start at 1, so a plain list of names would number them wrongly.
    add_to_both_bles(BLE0_REGCLK, BLE1_REGCLK, "regclk",
                     {{NCLK_0, "NCLK_0"}, {NCLK_2, "NCLK_2"}, {DISABLE_REG, "DISABLE_REG"}});
    add_to_both_bles(BLE0_REGCLR, BLE1_REGCLR, "regclr", {{CLR0, "CLR0"}, {CLR1, "CLR1"}});
    add_to_both_bles(BLE0_EF_INPUT_SEL, BLE1_EF_INPUT_SEL, "ef_input_sel", {{EF_INPUT_E, "E"}});
    // The stored numbers are those of LUTRAM_ALE_MODE, 54 to 57, and not positions in this list.
    add(of_ale(LUT_MODE, ale), "lut_mode")
        .with_numbered_values({{LUTRAM_64DEEP_LEOUT0, "LUTRAM_64DEEP_LEOUT0"},
                               {LUTRAM_64DEEP_LEOUT1, "LUTRAM_64DEEP_LEOUT1"},
                               {LUTRAM_32DEEP_T0_B1, "LUTRAM_32DEEP_T0_B1"},
                               {LUTRAM_32DEEP_T1_B0, "LUTRAM_32DEEP_T1_B0"}});
    // Bit vectors have ids of their own, two apart: 3053 for ALE 0 up to 3071 for ALE 9. They
    // begin after the LAB's masks, whose last id is 3033 + 18 = 3051.
    add(lut_mask(ale), "lut_mask").with_width(LAB_LUT_MASK_BITS);
}

// Adds what the ALEs share: the three clocks, the two clears, the depth and the settings without
// named values.
void declare_kz_control_block(CDB_ATOM_TYPE_INFO& bcm) {
    // of_clock just adds the index, and the id ranges are packed tightly: labclk takes 11367 to
    // 11369, and 11370 is already DFT_MODE. A fourth clock would collide.
    for (int clock = 0; clock < LUTRAM_LAB_CLOCK_COUNT; ++clock) {
        bcm.add_attribute(of_clock(LABCLK_ENS, clock), fmt::format("labclk{}_ens", clock))
            .with_values({"ENABLED", "DISABLED"});
        bcm.add_attribute(of_clock(SMXCLK_ENS, clock), fmt::format("smxclk{}_ens", clock))
            .with_values({"PLAIN", "INV"});
        // The order is that of SMXCLK_INPUTS_VALUE. The inverted sources repeat the plain ones
        // four places later, as with LSIMD at 1 and LSIMD_INV at 5.
        bcm.add_attribute(of_clock(SMXCLK_INPUTS, clock), fmt::format("smxclk{}_inputs", clock))
            .with_values(
                {"LSIMA", "LSIMD", "LABCLKA", "LABCLKB", "LSIMA_INV", "LSIMD_INV", "LABCLKA_INV", "LABCLKB_INV"});
    }
    // The two clears have different sources but the same layout, that of LAB_CLR_VALUE, so one set
    // of numbers serves both.
    bcm.add_attribute(LAB_CLR0, "lab_clr0").with_values({"LSIMB", "LABCLKC", "LSIMB_INV", "LABCLKC_INV"});
    bcm.add_attribute(LAB_CLR1, "lab_clr1").with_values({"LSIMF", "LABCLKD", "LSIMF_INV", "LABCLKD_INV"});
    bcm.add_attribute(DEPTH, "depth").with_values({"DEPTH_32", "DEPTH_64"});

    // clang-format off
    constexpr std::pair<CGA_ENUM_DATA_ENUM, const char*> UNNAMED_VALUES[] = {
        {DFT_MODE, "dft_mode"},               {TDFDFT_ATTR, "tdfdft_attr"},       {MEMORY_MODE, "memory_mode"},
        {SYNCLR_SLDORCLR, "synclr_sldorclr"}, {SYNCLR_SOURCE, "synclr_source"},   {SLDORCLR_SOURCE, "sldorclr_source"},
        {TTO, "tto"},                         {BTO, "bto"},                       {BYPASS, "bypass"},
        {FINAL_SETTING0, "final_setting0"},   {FINAL_SETTING1, "final_setting1"}, {FINAL_SETTING2, "final_setting2"},
        {FINAL_SETTING3, "final_setting3"},   {FINAL_SETTING4, "final_setting4"}, {WPULSE_WID_CTL, "wpulse_wid_ctl"},
    };
    // clang-format on
    for (const auto& [id, name] : UNNAMED_VALUES) {
        bcm.add_attribute(id, name).with_range(0, GREATEST_UNNAMED_VALUE);
    }
}

// Declares the logical atom first and then the physical one, whose attributes come from one pass
// for each ALE and one for the control block.
void declare_lutram(CATALOG& catalog) {
    declare_logical_atom(catalog);

    CDB_ATOM_TYPE_INFO& bcm = catalog.add_atom_type(BCM_TYPE, "kz_lutram_bcm", CDB_BASIC_BCM);
    bcm.set_attribute_prefix("KZ_LUTRAM_");
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        declare_kz_ale(bcm, ale);
    }
    declare_kz_control_block(bcm);
}

// Nothing else here calls declare_lutram; this object ties it to the section's name.
const CATALOG_SECTION SECTION("lutram", declare_lutram);

}  // namespace
