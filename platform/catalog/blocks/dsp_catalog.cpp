// The logical MAC atom, which is the same in every family, and the physical DSP blocks of the JW and KZ families.
#include "platform/catalog/blocks/dsp_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

// This bounds two attributes of the MAC atom. mode_size runs from 1 to 255, while
// mode_sub_location counts from zero and so ends at 254.
constexpr int LARGEST_MODE_SIZE = 255;
// The value names are generated from this count, MODE0 to MODE23. Raising it appends names at the
// end and leaves the place of the existing ones alone.
constexpr int PHYSICAL_MODE_COUNT = 24;
constexpr unsigned COEF_BANK_BITS = 144;
constexpr unsigned LOAD_CONST_BITS = 6;
constexpr unsigned KZ_DATA_INVERTERS = 72;
constexpr unsigned JW_DATA_INVERTERS = 108;

// Pairs an attribute id with its name. The id is a template parameter because the enumerated
// tables and the table of flags hold different id types, and the id's type goes on to
// add_attribute.
template <typename ID>
struct NAMED {
    ID id;
    const char* name;
};
using ENUMS = std::initializer_list<NAMED<CGA_ENUM_DATA_ENUM>>;

// Gives every attribute in the list the same values. The order of the values matters, because the
// enums in the header number them by place. The attribute list is an initializer_list whose array
// lives only until the call ends, so it must not be stored.
void add_enums(CDB_ATOM_TYPE_INFO& type, const std::vector<std::string>& values, ENUMS attributes,
               const char* default_value = nullptr) {
    for (const auto& [id, name] : attributes) {
        CGA_ATTRIBUTE& attribute = type.add_attribute(id, name).with_values(values);
        // A null default leaves the attribute with none at all. The MAC atom passes a default by
        // name, while the helpers for the physical blocks pass nothing.
        if (default_value) {
            attribute.with_default_named(default_value);
        }
    }
}

// Declares the pins of the logical atom, the same for both families. result_b has 37 bits, the
// full width of an 18-bit bx times a 19-bit by. result_a has 74, so that bit 73 exists for
// 25X25_TRIPLE. The three select bits give eight values, one for each pair in CGA_MAC_COEFS.
void declare_mac_ports(CDB_ATOM_TYPE_INFO& mac) {
    mac.add_input(DB_IPORT_AX, "ax", 27)
        .add_input(DB_IPORT_AY, "ay", 27)
        .add_input(DB_IPORT_AZ, "az", 26)
        .add_input(DB_IPORT_BX, "bx", 18)
        .add_input(DB_IPORT_BY, "by", 19)
        .add_input(DB_IPORT_BZ, "bz", 18)
        .add_input(DB_IPORT_COEF_SELECT_A, "coef_select_a", 3)
        .add_input(DB_IPORT_COEF_SELECT_B, "coef_select_b", 3)
        .add_input(DB_IPORT_ACCUMULATE, "accumulate")
        .add_input(DB_IPORT_LOAD_CONST, "load_const")
        .add_input(DB_IPORT_NEGATE, "negate")
        .add_input(DB_IPORT_SUBTRACT, "subtract")
        .add_input(DB_IPORT_SUBTRACT_ALT, "subtract_alt")
        .add_input(DB_IPORT_CLK, 3)
        .add_input(DB_IPORT_ENA, 3)
        .add_input(DB_IPORT_ACLR, 2)
        .add_input(DB_IPORT_SCAN_IN, "y_scan_in", CDB_MAC_SCAN_WIDTH)
        .add_input(DB_IPORT_ADDER_CHAIN_IN, "adder_chain_in", CDB_MAC_CHAIN_WIDTH)
        .add_input(DB_IPORT_CIN, CDB_MAC_CHAIN_WIDTH)
        .add_output(DB_OPORT_RESULT_A, "result_a", 74)
        .add_output(DB_OPORT_RESULT_B, "result_b", 37)
        .add_output(DB_OPORT_SCAN_OUT, "y_scan_out", CDB_MAC_SCAN_WIDTH)
        .add_output(DB_OPORT_ADDER_CHAIN_OUT, "adder_chain_out", CDB_MAC_CHAIN_WIDTH)
        .add_output(DB_OPORT_MAC_COUT, "mac_cout", CDB_MAC_CHAIN_WIDTH);
}

// clang-format off
void declare_mac_attributes(CDB_ATOM_TYPE_INFO& mac) {
    mac.set_attribute_prefix("MAC_");
    // The order is that of CDB_MAC_MODE_ENUM, from 9X9 as 0 to 18X18_RESERVED as 15. A mode put in
    // the middle of one list but not of the other would shift the meaning of those after it. The
    // default is given by name, so it does not depend on the place.
    add_enums(mac, {"9X9",          "18X18_SPLIT",     "18X18_PAIR",       "18X18_SHORT_PAIR",
                    "18X18_SUM",    "18X18_SYSTOLIC",  "18X18_DOUBLE_SUM", "18X18_CHAIN",
                    "25X25_TRIPLE", "27X27",           "27X27_DOUBLE",     "18X18_DOUBLE",
                    "18X18_DOUBLE_ALT", "18X18_CHAIN_ALT", "27X27_RESERVED", "18X18_RESERVED"},
              {{CGA_MAC_MODE, "mode"}}, "18X18_PAIR");
    // The values follow CDB_MAC_OP_SRC_ENUM. There is no source attribute for az and bz, which
    // reach a multiplier through its pre-adder.
    add_enums(mac, {"COEF", "INPUT", "PREADDER"}, {
        {CGA_MAC_AX_SOURCE, "ax_source"}, {CGA_MAC_AY_SOURCE, "ay_source"},
        {CGA_MAC_BX_SOURCE, "bx_source"}, {CGA_MAC_BY_SOURCE, "by_source"},
    }, "INPUT");
    // NONE comes first, as in CDB_MAC_CLK_ENUM, so CLK0 stands at place 1. In the physical list of
    // add_clocks CLK0 stands at place 0, and a bypass is a value of the separate register
    // attributes. Places in the two lists therefore differ by one.
    add_enums(mac, {"NONE", "CLK0", "CLK1", "CLK2"}, {
        {CGA_MAC_AX_CLOCK, "ax_clock"}, {CGA_MAC_AY_CLOCK, "ay_clock"}, {CGA_MAC_AZ_CLOCK, "az_clock"},
        {CGA_MAC_BX_CLOCK, "bx_clock"}, {CGA_MAC_BY_CLOCK, "by_clock"}, {CGA_MAC_BZ_CLOCK, "bz_clock"},
        {CGA_MAC_COEF_SELECT_A_CLOCK, "coef_select_a_clock"}, {CGA_MAC_COEF_SELECT_B_CLOCK, "coef_select_b_clock"},
        {CGA_MAC_ACCUMULATE_CLOCK,    "accumulate_clock"},    {CGA_MAC_LOAD_CONST_CLOCK,    "load_const_clock"},
        {CGA_MAC_NEGATE_CLOCK,        "negate_clock"},        {CGA_MAC_SUBTRACT_CLOCK,      "subtract_clock"},
        {CGA_MAC_OUTPUT_CLOCK,        "output_clock"},
    }, "NONE");

    // These ids are boolean, not enumerated, so the table cannot go through add_enums and gets a
    // loop of its own. Each flag starts as false.
    constexpr NAMED<CGA_BOOL_DATA_ENUM> FLAGS[] = {
        {CGA_MAC_AX_SIGNED,           "ax_signed"},           {CGA_MAC_BX_SIGNED,           "bx_signed"},
        {CGA_MAC_AY_SIGNED,           "ay_signed"},           {CGA_MAC_BY_SIGNED,           "by_signed"},
        {CGA_MAC_PREADDER_SUBTRACT_A, "preadder_subtract_a"}, {CGA_MAC_PREADDER_SUBTRACT_B, "preadder_subtract_b"},
        {CGA_MAC_AY_USE_SCAN_IN,      "ay_use_scan_in"},      {CGA_MAC_BY_USE_SCAN_IN,      "by_use_scan_in"},
        {CGA_MAC_CASCADE_DELAY_A,     "cascade_delay_a"},     {CGA_MAC_CASCADE_DELAY_B,     "cascade_delay_b"},
        {CGA_MAC_USE_CHAINADDER,      "use_chainadder"},      {CGA_MAC_ACCUMULATOR_INPUT,   "accumulator_input"},
    };
    for (const auto& [id, name] : FLAGS) {
        mac.add_attribute(id, name).with_default(false);
    }

    mac.add_attribute(CGA_MAC_LOAD_CONST_VALUE, "load_const_value").with_default(0);
    // A zero-based location must stay below the size, so its upper limit is one less than that of
    // mode_size.
    mac.add_attribute(CGA_MAC_MODE_SUB_LOCATION, "mode_sub_location").with_range(0, LARGEST_MODE_SIZE - 1)
        .with_default(0);
    mac.add_attribute(CGA_MAC_MODE_SIZE, "mode_size").with_range(1, LARGEST_MODE_SIZE);  // its default goes by the mode
    // The place in CGA_MAC_COEFS gives the number in the name: entry 0 holds ids 360 and 353,
    // which become coef_a0 and coef_b0. Reordering that table would silently give the coefficients
    // each other's names.
    for (size_t index = 0; index < std::size(CGA_MAC_COEFS); ++index) {
        mac.add_attribute(CGA_MAC_COEFS[index].a, fmt::format("coef_a{}", index)).with_default(0);
        mac.add_attribute(CGA_MAC_COEFS[index].b, fmt::format("coef_b{}", index)).with_default(0);
    }
}

// The attributes of a physical block come in four sorts, to each of which a family adds some of its own.
void add_flags(CDB_ATOM_TYPE_INFO& dsp, ENUMS ids)     { add_enums(dsp, {"OFF", "ON"}, ids); }
void add_inverters(CDB_ATOM_TYPE_INFO& dsp, ENUMS ids) { add_enums(dsp, {"NORMAL", "INVERTED"}, ids); }
// A register attribute says only whether the register is used. Which clock drives it is told by a
// separate attribute from add_clocks.
void add_registers(CDB_ATOM_TYPE_INFO& dsp, ENUMS ids) { add_enums(dsp, {"BYPASSED", "REGISTERED"}, ids); }
void add_clocks(CDB_ATOM_TYPE_INFO& dsp, ENUMS ids)    { add_enums(dsp, {"CLK0", "CLK1", "CLK2"}, ids); }

// Declares the enumerated attributes that both families have under the same ids. The family
// functions add their own afterwards through the same four helpers, so an attribute belongs here
// only if both blocks have it.
void declare_shared_dsp_enums(CDB_ATOM_TYPE_INFO& dsp) {
    // Each name is stored at the index it is made from, so MODE5 is the sixth value and its place
    // equals its number.
    std::vector<std::string> modes(PHYSICAL_MODE_COUNT);
    for (int mode = 0; mode < PHYSICAL_MODE_COUNT; ++mode) {
        modes[mode] = fmt::format("MODE{}", mode);
    }
    add_enums(dsp, modes, {{DS_DSP_MODE, "mode"}});
    // The order is that of DS_DSP_PREADDER_ENUM in the header, where SUBTRACT is 2.
    add_enums(dsp, {"OFF", "ADD", "SUBTRACT"}, {{DS_DSP_PREADDER, "preadder"}});
    // Clocks and clears choose between two origins. The enables in the next call have a single
    // value, but are still declared as attributes.
    add_enums(dsp, {"LAB_CLOCK", "LEIM"}, {
        {DS_DSP_CLK0_MUX,  "clk0_mux"},  {DS_DSP_CLK1_MUX,  "clk1_mux"}, {DS_DSP_CLK2_MUX, "clk2_mux"},
        {DS_DSP_ACLR0_MUX, "aclr0_mux"}, {DS_DSP_ACLR1_MUX, "aclr1_mux"}});
    add_enums(dsp, {"LEIM"}, {
        {DS_DSP_ENA0_MUX, "ena0_mux"}, {DS_DSP_ENA1_MUX, "ena1_mux"}, {DS_DSP_ENA2_MUX, "ena2_mux"}});
    add_flags(dsp, {
        {DS_DSP_X0_SIGNED,        "x0_signed"},       {DS_DSP_X1_SIGNED,       "x1_signed"},
        {DS_DSP_Y0_SIGNED,        "y0_signed"},       {DS_DSP_Y1_SIGNED,       "y1_signed"},
        {DS_DSP_Y0_USE_SCAN_IN,   "y0_use_scan_in"},  {DS_DSP_Y1_USE_SCAN_IN,  "y1_use_scan_in"},
        {DS_DSP_CASCADE_DELAY_A,  "cascade_delay_a"}, {DS_DSP_CASCADE_DELAY_B, "cascade_delay_b"},
        {DS_DSP_SYSTOLIC,         "systolic"},        {DS_DSP_USE_COEF,        "use_coef"},
        {DS_DSP_DRIVE_CHAINADDER, "drive_chainadder"}});
    // There is no inverter for subtract here, since each family has an id of its own for it and
    // adds it separately.
    add_inverters(dsp, {
        {DS_DSP_CLK0_INV,  "clk0_inv"},  {DS_DSP_CLK1_INV,  "clk1_inv"},  {DS_DSP_CLK2_INV,   "clk2_inv"},
        {DS_DSP_ENA0_INV,  "ena0_inv"},  {DS_DSP_ENA1_INV,  "ena1_inv"},  {DS_DSP_ENA2_INV,   "ena2_inv"},
        {DS_DSP_ACLR0_INV, "aclr0_inv"}, {DS_DSP_ACLR1_INV, "aclr1_inv"}, {DS_DSP_NEGATE_INV, "negate_inv"},
        {DS_DSP_ACCUMULATE_INV, "accumulate_inv"}, {DS_DSP_LOAD_CONST_INV, "load_const_inv"}});
    // The registers of y1 and z are left to the families. JW has one register for y1, and KZ has
    // two, for its high and its low part.
    add_registers(dsp, {
        {DS_DSP_X0_REG, "x0_reg"}, {DS_DSP_Y0_REG, "y0_reg"}, {DS_DSP_X1_REG, "x1_reg"},
        {DS_DSP_ACCUMULATE_REG, "accumulate_reg"}, {DS_DSP_LOAD_CONST_REG, "load_const_reg"},
        {DS_DSP_NEGATE_REG,     "negate_reg"},     {DS_DSP_OUTPUT_REG,     "output_reg"}});
    // The clock of y0 is missing on purpose from the shared list: it is id 604 on JW and id 8707
    // on KZ.
    add_clocks(dsp, {
        {DS_DSP_X0_CLK,      "x0_clk"},      {DS_DSP_X1_CLK,     "x1_clk"},
        {DS_DSP_CONTROL_CLK, "control_clk"}, {DS_DSP_OUTPUT_CLK, "output_clk"}});
}
// clang-format on

// No attribute has a default: what the translator leaves alone stays unset.
CDB_ATOM_TYPE_INFO& declare_dsp(CATALOG& catalog, CDB_ATOM_TYPE type, const char* name) {
    // The reference is returned so that the family's function can go on adding pins and attributes
    // to the same atom type.
    CDB_ATOM_TYPE_INFO& dsp = catalog.add_atom_type(type, name, CDB_BASIC_BCM);
    dsp.add_input(DSP_IPORT_SCAN, "dsp_scan_in", CDB_MAC_SCAN_WIDTH)
        .add_output(DSP_OPORT_SCAN, "dsp_scan_out", CDB_MAC_SCAN_WIDTH);

    dsp.set_attribute_prefix("ENUM_DS_DSP_");  // the debug printer looks the attributes up by it
    declare_shared_dsp_enums(dsp);
    dsp.add_attribute(DS_DSP_COEF_BANK_X, "coef_bank_x").with_width(COEF_BANK_BITS);
    dsp.add_attribute(DS_DSP_COEF_BANK_Y, "coef_bank_y").with_width(COEF_BANK_BITS);
    dsp.add_attribute(DS_DSP_LOAD_CONST0, "load_const0").with_width(LOAD_CONST_BITS);
    dsp.add_attribute(DS_DSP_LOAD_CONST1, "load_const1").with_width(LOAD_CONST_BITS);
    // The one declaration serves both families, so the range spans their two counts, 72 for KZ and
    // 108 for JW. It does not say which count goes with which block.
    dsp.add_attribute(DS_DSP_DATA_PROGINV, "data_proginv").with_range(KZ_DATA_INVERTERS, JW_DATA_INVERTERS);
    return dsp;
}

// Extends the shared declaration with what only JW has. The four outputs together have 18 + 18 +
// 19 + 19 = 74 pins, as many as result_a has bits. The five clock pins are split into ports of 2
// and 3, where KZ has one port of 5.
void declare_jw_dsp(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& dsp = declare_dsp(catalog, CDB_ATOM_JW_DSP, "jw_dsp");
    dsp.add_input(JW_DSP_IPORT_LEIM0, "dsp_leim0", 60)
        .add_input(JW_DSP_IPORT_LEIM1, "dsp_leim1", 60)
        .add_input(JW_DSP_IPORT_LAB_CLOCK_LOW, "dsp_lab_clock_low", 2)
        .add_input(JW_DSP_IPORT_LAB_CLOCK_HIGH, "dsp_lab_clock_high", 3)
        .add_output(JW_DSP_OPORT_LOW0, "dsp_out_low0", 18)
        .add_output(JW_DSP_OPORT_LOW1, "dsp_out_low1", 18)
        .add_output(JW_DSP_OPORT_HIGH0, "dsp_out_high0", 19)
        .add_output(JW_DSP_OPORT_HIGH1, "dsp_out_high1", 19);
    add_flags(dsp, {{JW_DSP_ACCUMULATOR_INPUT, "accumulator_input"}});
    add_inverters(dsp, {{JW_DSP_SUBTRACT_INV, "subtract_inv"}});
    add_registers(dsp, {{JW_DSP_Z0_REG, "z0_reg"},
                        {JW_DSP_Y1_REG, "y1_reg"},
                        {JW_DSP_Z1_REG, "z1_reg"},
                        {JW_DSP_SUBTRACT_REG, "subtract_reg"}});
    add_clocks(dsp, {{JW_DSP_Y0_CLK, "y0_clk"}, {JW_DSP_Y1_CLK, "y1_clk"}});
}

// Extends the shared declaration with the pins and attributes of KZ. Where an attribute has a JW
// counterpart with another id, such as subtract_inv, the KZ one has kz_ before its name, which
// keeps the two names apart.
void declare_kz_dsp(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& dsp = declare_dsp(catalog, CDB_ATOM_KZ_DSP, "kz_dsp");
    dsp.add_input(KZ_DSP_IPORT_LEIM, "dsp_leim", 86)
        .add_input(KZ_DSP_IPORT_LAB_CLOCK, "dsp_lab_clock", 5)
        .add_input(KZ_DSP_IPORT_CHAIN1, "dsp_chain1_in", 1)
        .add_input(KZ_DSP_IPORT_CHAIN2, "dsp_chain2_in", 2)
        .add_input(KZ_DSP_IPORT_CHAIN56, "dsp_chain56_in", 56)
        .add_input(DSP_IPORT_CHAIN64, "dsp_chain64_in", CDB_MAC_CHAIN_WIDTH)
        // Result pins from 32 on are the high half. The last is pin 83: bit 73 of result_a in 25X25_TRIPLE.
        .add_output(KZ_DSP_OPORT_LOW, "dsp_out_low", 32)
        .add_output(KZ_DSP_OPORT_HIGH, "dsp_out_high", 52)
        .add_output(KZ_DSP_OPORT_CHAIN1, "dsp_chain1_out", 1)
        .add_output(KZ_DSP_OPORT_CHAIN2, "dsp_chain2_out", 2)
        .add_output(KZ_DSP_OPORT_CHAIN56, "dsp_chain56_out", 56)
        .add_output(KZ_DSP_OPORT_CHAIN64, "dsp_chain64_out", CDB_MAC_CHAIN_WIDTH);
    add_flags(dsp, {{KZ_DSP_HIGH_SPEED_BIAS, "high_speed_bias"}});
    add_inverters(dsp, {{KZ_DSP_SUBTRACT_INV, "kz_subtract_inv"},
                        {KZ_DSP_COEF_BANK0_INV, "coef_bank0_inv"},
                        {KZ_DSP_COEF_BANK1_INV, "coef_bank1_inv"}});
    add_registers(dsp, {{KZ_DSP_Y1_HIGH_REG, "y1_high_reg"},
                        {KZ_DSP_Y1_LOW_REG, "y1_low_reg"},
                        {KZ_DSP_SUBTRACT_REG, "kz_subtract_reg"}});
    add_clocks(dsp,
               {{KZ_DSP_Y0_CLK, "kz_y0_clk"}, {KZ_DSP_Y1_HIGH_CLK, "y1_high_clk"}, {KZ_DSP_Y1_LOW_CLK, "y1_low_clk"}});
}

// Declares the logical atom before the two physical ones. The three share no state beyond the
// catalog, and each function finishes its atom type completely.
void declare_dsp_blocks(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& mac = catalog.add_atom_type(CDB_ATOM_MAC, "mac", CDB_BASIC_MAC);
    declare_mac_ports(mac);
    declare_mac_attributes(mac);
    declare_jw_dsp(catalog);
    declare_kz_dsp(catalog);
}

// This object is the only way into the code above, all of which has internal linkage. It hands
// declare_dsp_blocks to the catalog under the name "dsp".
const CATALOG_SECTION SECTION("dsp", declare_dsp_blocks);

}  // namespace
