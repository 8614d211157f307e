// The logic-array block: its logical cells, the generic LAB and MLAB of the JW families, and the typed KZ LAB.
#include "platform/catalog/blocks/lab_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

using NAMES = std::vector<std::string>;

// The ports of a whole LAB are also numbered as one range. Only the ALEs' are ever mapped, and the last of them, the
// second local output of ALE 4, is port 966.
constexpr int LAB_FLATTENED_PORTS = 967;

NUV_BOOL_VECTOR empty_lut_mask() {
    return {LAB_LUT_MASK_BITS, false};
}

// In the order of the KZ numbering.
NAMES logic_lut_modes() {
    NAMES modes{"LUT6_SLM", "FRACTURED", "LUT7_BLE0", "LUT7_BLE1"};
    const auto add_with_feedback = [&](std::string_view mode) {
        for (const char* registers : {"BOTH_T0_B0", "BOTH_T0_B1", "BOTH_T1_B0", "BOTH_T1_B1",  //
                                      "BLE0_T0", "BLE0_T1", "BLE1_B0", "BLE1_B1"}) {
            modes.push_back(fmt::format("{}_REGFBK_{}", mode, registers));
        }
    };
    add_with_feedback("LUT6_SLM");
    add_with_feedback("FRAC");
    modes.insert(modes.end(), {"ARITH", "ARITH_ATSC"});
    add_with_feedback("ARITH");
    add_with_feedback("ARITH_ATSC");
    return modes;
}

void declare_logical_cell(CDB_ATOM_TYPE_INFO& cell) {
    for (int port = DB_IPORT_LCELL_DATAA; port <= DB_IPORT_LCELL_DATAF; ++port) {
        cell.add_input(DB_INPUT_PORT_TYPE{port}, fmt::format("data{:c}", 'a' + port - DB_IPORT_LCELL_DATAA));
    }
    cell.add_input(DB_IPORT_LCELL_DATAG, "datag")
        .add_input(DB_IPORT_CIN)
        .add_input(DB_IPORT_LCELL_SHAREIN, "sharein")
        .add_output(DB_OPORT_LCELL_COMBOUT, "combout")
        .add_output(DB_OPORT_LCELL_SUMOUT, "sumout")
        .add_output(DB_OPORT_LCELL_COUT, "cout")
        .add_output(DB_OPORT_LCELL_SHAREOUT, "shareout")
        .set_attribute_prefix("LCELL_");
    cell.add_attribute(CGA_BITVEC_LCELL_LUT_MASK, "lut_mask")
        .with_width(LAB_LUT_MASK_BITS)
        .with_default(empty_lut_mask());
}

// A JW parameter's values are of the type that is named after it. The first is its default, the unused state.
void add_jw_enum(WYS_GENERIC_DEFINITION& block, std::string_view path, std::string_view name, const NAMES& values) {
    block.add_enum(fmt::format("{}__{}", path, name), fmt::format("CDB_{}_ENUM", name), values, values.front());
}

void declare_jw_ale(WYS_GENERIC_DEFINITION& block, int ale, const NAMES& lut_modes) {
    const std::string lut = fmt::format("XALE{}__XLUT", ale);
    block.add_enum(lut + "__LUT_MODE", "CDB_LUT_MODE_ENUM", lut_modes, "FRACTURED");
    block.add_bitvec(lut + "__LUT_MASK", LAB_LUT_MASK_BITS, empty_lut_mask());

    for (const int ble : {0, 1}) {
        const std::string outputs = fmt::format("XALE{}__XLEOUT{}", ale, ble);
        const std::string registers = fmt::format("XALE{}__XREG_BLE{}", ale, ble);
        // clang-format off
        add_jw_enum(block, outputs,   "LEOUT0",             {"NLUTOUT_DFF0", "REGOUT_DFF0"});
        add_jw_enum(block, outputs,   "LEOUT1",             {"NLUTOUT_DFF1", "REGOUT_DFF1"});
        add_jw_enum(block, outputs,   "LEOUT_LOC",          {"NLUTOUT_DFF1_LOC", "REGOUT_DFF1_LOC"});
        add_jw_enum(block, registers, "REGISTER_MODE_DFF0", {"PKREG_NOSCLR0", "PKREG_SCLR0", "REG_LUTOUT0",
                                                             "REG_LUTOUT_SLOAD0", "REG_LUTOUT_SLOAD_SCLR0"});
        add_jw_enum(block, registers, "REGISTER_MODE_DFF1", {"PKREG_NOSCLR", "PKREG_SCLR", "REG_LUTOUT",
                                                             "REG_LUTOUT_SLOAD", "REG_LUTOUT_SLOAD_SCLR"});
        add_jw_enum(block, registers, "EF_INPUT_SEL",       {"E", "F"});
        add_jw_enum(block, registers, "REGCLK",             {"DISABLE_REG", "NCLK_0", "NCLK_1", "NCLK_2"});
        add_jw_enum(block, registers, "REGCLR",             {"CLR0", "CLR1"});
        // clang-format on
    }
}

void declare_jw_lcb(WYS_GENERIC_DEFINITION& block) {
    constexpr std::string_view CLOCKS = "XSECMUX__XLABCLK";
    constexpr std::string_view INPUTS = "XSECMUX__XLABCLK__XLEIM";
    constexpr std::string_view CLEARS = "XSECMUX__XCLEAR_PKREG";
    constexpr std::string_view CHAINS = "XSECMUX__XATSC";

    for (const int clock : {0, 1, 2}) {
        const std::string enable = fmt::format("LABCLK{}_ENS", clock);
        const std::string enable_line = fmt::format("LSIM{:c}", 'A' + clock);
        add_jw_enum(block, CLOCKS, "SECMUX_" + enable, {"DIS" + enable, "EN" + enable});
        add_jw_enum(block, CLOCKS, fmt::format("SMXCLK{}_ENS", clock), {enable_line, enable_line + "_INV"});
        add_jw_enum(block, CLOCKS, fmt::format("SMXCLK{}_INPUTS", clock),
                    {"LABCLKA", "LABCLKA_INV", "LABCLKB", "LABCLKB_INV"});
    }
    // clang-format off
    add_jw_enum(block, CLOCKS, "RSMUX_SEL6",             {"LCLKA", "LSIM_C"});
    add_jw_enum(block, CLOCKS, "RSMUX_SEL3",             {"LCLKB", "LSIMD"});
    add_jw_enum(block, CLOCKS, "DFT_MODE",               {"DISABLE_DFT", "ENABLE_DFT"});
    add_jw_enum(block, CLOCKS, "SMX_TDFDFT_ATTR",        {"NREGSCAN", "REGSCAN"});
    add_jw_enum(block, INPUTS, "SMX_CLKMX2",             {"LSIMB", "LSIMD"});
    add_jw_enum(block, INPUTS, "SMX_CLKMX4",             {"LSIMA", "LSIMD"});
    add_jw_enum(block, CLEARS, "SECMUX_LAB_CLR0",        {"LABCLKC", "LABCLKC_INV", "LSIMB", "LSIMB_INV"});
    add_jw_enum(block, CLEARS, "SECMUX_LAB_CLR1",        {"LABCLKD", "LABCLKD_INV", "LSIMA", "LSIMA_INV"});
    add_jw_enum(block, CLEARS, "SECMUX_SLDORCLR_SOURCE", {"LSIMAORD", "LSIMAORD_INV", "AORD_HIGH"});
    add_jw_enum(block, CLEARS, "SECMUX_SYNCLR_SOURCE",   {"BORD_LOW", "LSIMBORD", "LSIMBORD_INV"});
    add_jw_enum(block, CLEARS, "SECMUX_SYNCLR_SLDORCLR", {"RNPKREG", "SLDORCLR_BY_AD", "SLDORCLR_BY_AD_EN_BY_BD"});
    add_jw_enum(block, CHAINS, "SECMUX_TTO",             {"ENABLE_TTO", "DISABLE_TTO"});
    add_jw_enum(block, CHAINS, "SECMUX_BTO",             {"ENABLE_BTO", "DISABLE_BTO"});
    add_jw_enum(block, CHAINS, "SECMUX_BYPASS",          {"DISABLE_BYPASS", "ENABLE_BYPASS"});
    // clang-format on
}

void declare_jw_lab(WYS_GENERIC_DEFINITION& block, const NAMES& lut_modes) {
    block.set_flattened_ports(LAB_FLATTENED_PORTS);
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        declare_jw_ale(block, ale, lut_modes);
    }
    declare_jw_lcb(block);
}

// An MLAB is a LAB whose LUTs can also be memories.
void declare_jw_mlab(WYS_GENERIC_DEFINITION& block) {
    NAMES lut_modes = logic_lut_modes();
    lut_modes.insert(lut_modes.end(),
                     {"LUTRAM_32DEEP_T0_B1", "LUTRAM_32DEEP_T1_B0", "LUTROM_32DEEP_T0_B1", "LUTROM_32DEEP_T1_B0"});
    declare_jw_lab(block, lut_modes);
    // clang-format off
    add_jw_enum(block, "XSECMUX__XLUTRAM", "SECMUX_LUTRAM",         {"DISABLE_LUTRAM", "LUTRAM_32_DEEP", "ROM_32_DEEP"});
    add_jw_enum(block, "XSECMUX__XLUTRAM", "SECMUX_WPULSE_WID_CTL", {"PULSE_WIDTH_650"});
    add_jw_enum(block, "XPWRMGMT",         "PWRMGMT_MCRG_VOLTAGE",  {"MCRG_VCCHG", "MCRG_VCCL"});
    add_jw_enum(block, "XPWRMGMT",         "PWRMGMT_MADDG_VOLTAGE", {"LUT_MODE", "RAM_MODE_VCCL"});
    // clang-format on
}

struct KZ_ATTRIBUTE {
    B2B_SUB_INST_ENUM sub_instance;
    B2B_ATTRIBUTE_ENUM attribute;
    const char* name;
};

// clang-format off
constexpr KZ_ATTRIBUTE KZ_ALE_ATTRIBUTES[] = {
    {B2B_SUB_INST_XLUT,     B2B_ATTRIBUTE_LUT_MODE,          "xlut__lut_mode"},
    {B2B_SUB_INST_XLEOUT0,  B2B_ATTRIBUTE_LEOUT0,            "xleout0__leout0"},
    {B2B_SUB_INST_XLEOUT0,  B2B_ATTRIBUTE_LEOUT1,            "xleout0__leout1"},
    {B2B_SUB_INST_XLEOUT0,  B2B_ATTRIBUTE_LEOUT_LOCAL,       "xleout0__local"},
    {B2B_SUB_INST_XLEOUT1,  B2B_ATTRIBUTE_LEOUT0,            "xleout1__leout0"},
    {B2B_SUB_INST_XLEOUT1,  B2B_ATTRIBUTE_LEOUT1,            "xleout1__leout1"},
    {B2B_SUB_INST_XLEOUT1,  B2B_ATTRIBUTE_LEOUT_LOCAL,       "xleout1__local"},
    {B2B_SUB_INST_XREG_TOP, B2B_ATTRIBUTE_REGISTER_MODE0,    "xreg_top__register_mode0"},
    {B2B_SUB_INST_XREG_TOP, B2B_ATTRIBUTE_REGISTER_MODE1,    "xreg_top__register_mode1"},
    {B2B_SUB_INST_XREG_BOT, B2B_ATTRIBUTE_REGISTER_MODE0,    "xreg_bot__register_mode0"},
    {B2B_SUB_INST_XREG_BOT, B2B_ATTRIBUTE_REGISTER_MODE1,    "xreg_bot__register_mode1"},
    {B2B_SUB_INST_XREG_TOP, B2B_ATTRIBUTE_SDATA_SELECT,      "xreg_top__sdata_select"},
    {B2B_SUB_INST_XREG_BOT, B2B_ATTRIBUTE_SDATA_SELECT,      "xreg_bot__sdata_select"},
    {B2B_SUB_INST_XREG_TOP, B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN, "xreg_top__local_delay_chain"},
    {B2B_SUB_INST_XREG_BOT, B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN, "xreg_bot__local_delay_chain"},
};
constexpr KZ_ATTRIBUTE KZ_LCB_ATTRIBUTES[] = {
    {B2B_SUB_INST_XDELAY_CHAIN, B2B_ATTRIBUTE_DELAY_CHAIN_SETTING, "xdelay_chain__setting"},
};
// clang-format on

// A kind of instance, ALE or LCB. Its attributes have consecutive ids.
class KZ_INSTANCE_KIND {
public:
    explicit constexpr KZ_INSTANCE_KIND(std::span<const KZ_ATTRIBUTE> attributes) : m_attributes(attributes) {
        for (size_t index = 0; index < attributes.size(); ++index) {
            m_places[attributes[index].sub_instance][attributes[index].attribute] = static_cast<uint8_t>(index + 1);
        }
    }

    std::span<const KZ_ATTRIBUTE> get_attributes() const { return m_attributes; }

    CGA_ENUM_DATA_ENUM find(int first_id, unsigned sub_instance, unsigned attribute) const {
        const bool in_range = sub_instance < std::size(m_places) && attribute < std::size(m_places[0]);
        const int place = in_range ? m_places[sub_instance][attribute] : 0;
        return place == 0 ? CGA_ENUM_DATA_INVALID : CGA_ENUM_DATA_ENUM{first_id + place - 1};
    }

private:
    std::span<const KZ_ATTRIBUTE> m_attributes;
    uint8_t m_places[B2B_SUB_INST_NONE][B2B_ATTRIBUTE_REGISTER_MODE1 + 1] = {};  // counted from 1
};

constexpr KZ_INSTANCE_KIND KZ_LCB(KZ_LCB_ATTRIBUTES);
constexpr KZ_INSTANCE_KIND KZ_ALE(KZ_ALE_ATTRIBUTES);
constexpr int KZ_LCB_FIRST_ID = 9200;

constexpr int get_kz_ale_first_id(int ale) {
    return static_cast<int>(KZ_LCB_FIRST_ID + std::ssize(KZ_LCB_ATTRIBUTES) + ale * std::ssize(KZ_ALE_ATTRIBUTES));
}

NAMES get_kz_values(B2B_ATTRIBUTE_ENUM attribute) {
    switch (attribute) {
        case B2B_ATTRIBUTE_LUT_MODE: return logic_lut_modes();
        case B2B_ATTRIBUTE_LEOUT0:
        case B2B_ATTRIBUTE_LEOUT1:
        case B2B_ATTRIBUTE_LEOUT_LOCAL: return {"REGOUT", "NLUTOUT"};
        case B2B_ATTRIBUTE_SDATA_SELECT: return {"E", "F"};
        case B2B_ATTRIBUTE_LOCAL_DELAY_CHAIN: return {"NO_DELAY_CHAIN", "DELAY_CHAIN"};
        case B2B_ATTRIBUTE_DELAY_CHAIN_SETTING:
            return {"PULSE_WIDTH_0", "PULSE_WIDTH_1", "PULSE_WIDTH_2", "PULSE_WIDTH_3"};
        case B2B_ATTRIBUTE_REGISTER_MODE0:
        case B2B_ATTRIBUTE_REGISTER_MODE1: break;
    }
    return {"REG_LUTOUT",   "REG_LUTOUT_SLOAD", "REG_LUTOUT_SLOAD_SCLR",
            "REG_SUMOUT",   "REG_SUMOUT_SLOAD", "REG_SUMOUT_SLOAD_SCLR",
            "PKREG_NOSCLR", "PKREG_SCLR",       "TRANSPARENT"};
}

void declare_kz_instance(CDB_ATOM_TYPE_INFO& lab, const KZ_INSTANCE_KIND& kind, int id,
                         std::string_view instance_name) {
    for (const KZ_ATTRIBUTE& row : kind.get_attributes()) {
        lab.add_attribute(CGA_ENUM_DATA_ENUM{id++}, fmt::format("{}__{}", instance_name, row.name))
            .with_values(get_kz_values(row.attribute));
    }
}

void declare_kz_lab(CDB_ATOM_TYPE_INFO& lab) {
    lab.set_flattened_ports(LAB_FLATTENED_PORTS).set_attribute_prefix("KZ_LA_LAB_");
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        declare_kz_instance(lab, KZ_ALE, get_kz_ale_first_id(ale), fmt::format("xale{}", ale));
        lab.add_attribute(cga_get_kz_lab_lut_mask_id(ale), fmt::format("xale{}__xlut__lut_mask", ale))
            .with_width(LAB_LUT_MASK_BITS);
    }
    declare_kz_instance(lab, KZ_LCB, KZ_LCB_FIRST_ID, "xlcb");
}

void declare_lab(CATALOG& catalog) {
    catalog.elements.add(DEV_ELEMENT_LAB, "lab");
    catalog.elements.add(DEV_ELEMENT_MLAB, "mlab");
    declare_logical_cell(catalog.add_atom_type(CDB_ATOM_LCELL_COMB, "lcell_comb", CDB_BASIC_LCELL_COMB));
    declare_logical_cell(catalog.add_atom_type(CDB_ATOM_MLAB_LCELL_COMB, "mlab_lcell_comb", CDB_BASIC_MLAB_LCELL_COMB));

    declare_jw_lab(catalog.add_definition("jowellv_bcm_la_lab"), logic_lut_modes());
    declare_jw_mlab(catalog.add_definition("jowellv_bcm_la_mlab"));
    declare_kz_lab(catalog.add_atom_type(CDB_ATOM_KZ_BCM_LAB, "kazmerv_bcm_la_lab", CDB_BASIC_BCM));
}

const CATALOG_SECTION SECTION("lab", declare_lab);

}  // namespace

CGA_ENUM_DATA_ENUM b2b_get_flat_hierarchy_from_enum_attribute(B2B_TOP_LEVEL_ENUM top_level,
                                                              std::span<const B2B_SUB_INST_ENUM> path,
                                                              B2B_ATTRIBUTE_ENUM attribute) {
    if (top_level != B2B_TOP_LEVEL_KZ_LAB || path.size() != 2) {
        return CGA_ENUM_DATA_INVALID;
    }
    if (path[0] == B2B_SUB_INST_XLCB) {
        return KZ_LCB.find(KZ_LCB_FIRST_ID, path[1], attribute);
    }
    const int ale = path[0] - B2B_SUB_INST_XALE0;
    return ale >= 0 && ale < LAB_NUM_ALES ? KZ_ALE.find(get_kz_ale_first_id(ale), path[1], attribute)
                                          : CGA_ENUM_DATA_INVALID;
}
