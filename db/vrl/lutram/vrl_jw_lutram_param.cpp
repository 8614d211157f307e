/*
 * Builds the block atom of a LUTRAM from its configuration by setting named parameters. Settings
 * of the whole block and of all ALEs come first, then those of each occupied slice, and the write
 * pulse width last. Enum parameters go through m_lock, which the control block translator shares,
 * so a value locked by one part also holds for the other. Most choices in an ALE follow from its
 * mode, T0_B1 or T1_B0, which decides the register that captures the data read and the BLE that
 * carries the output clock.
 */
#include "db/vrl/lutram/vrl_jw_lutram_param.h"

#include <array>

#include <fmt/format.h>

#include "db/vrl/lutram/vrl_jw_lutram_lcb_param.h"

// Each table resolves its names once, on first use.
namespace {

constexpr std::string_view BCM_TYPE = "jowellv_bcm_la_mlab";

using ALE_PARAMETER = std::array<DYN_ENUM, LAB_NUM_ALES>;

// Finds the same parameter in every ALE: XLUT__LUT_MODE becomes XALE3__XLUT__LUT_MODE for ALE 3.
// The kind must fit the parameter, which is why the LUT mask asks for a bit vector.
ALE_PARAMETER make_ale_parameter(std::string_view name, CGA_KIND kind = CGA_KIND_ENUM) {
    ALE_PARAMETER by_ale;
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        const DYN_ENUM enum_result = wys_find_accessor(kind, fmt::format("XALE{}__{}", ale, name));
        VRL_ASSERT(enum_result.is_valid());
        by_ale[ale] = enum_result;
    }
    return by_ale;
}

// The values of a parameter have the type CDB_x_ENUM, where x is the last step of the parameter's path.
DYN_ENUM make_value(std::string_view parameter, std::string_view element) {
    // From XREG_BLE0__REGCLK the part after the last separator is REGCLK, so the type is
    // CDB_REGCLK_ENUM. The path must contain a separator, or the position found would be
    // meaningless.
    constexpr std::string_view SEPARATOR = "__";
    return {fmt::format("CDB_{}_ENUM", parameter.substr(parameter.rfind(SEPARATOR) + SEPARATOR.size())), element};
}

// A parameter of the whole block, with its value in a ROM and in a RAM.
struct BLOCK_SETTING {
    BLOCK_SETTING(std::string_view name, std::string_view rom_value, std::string_view ram_value)
        : parameter(wys_find_accessor(CGA_KIND_ENUM, name)),
          rom(make_value(name, rom_value)),
          ram(make_value(name, ram_value)) {}

    // translate_lutram_mode unpacks these members by position, so swapping rom and ram here would
    // silently swap the settings.
    DYN_ENUM parameter;
    DYN_ENUM rom;
    DYN_ENUM ram;
};

// A parameter of the whole block that has the same value in every LUTRAM.
struct FIXED_SETTING {
    FIXED_SETTING(std::string_view name, std::string_view element)
        : parameter(wys_find_accessor(CGA_KIND_ENUM, name)), value(make_value(name, element)) {}

    // Unpacked by position too, so the parameter must stay ahead of the value.
    DYN_ENUM parameter;
    DYN_ENUM value;
};

// A parameter of every ALE, with the two values that a condition chooses between.
class ALE_CHOICE {
public:
    // The value for false comes first, which is the left column in the tables below.
    ALE_CHOICE(std::string_view name, std::string_view if_false, std::string_view if_true)
        : m_parameter(make_ale_parameter(name)), m_values{make_value(name, if_false), make_value(name, if_true)} {}

    void lock(VRL_STRING_BCM_PARAM_LOCK& lock, int ale, bool condition) const {
        // The condition serves as the index: false is 0 and true is 1.
        lock.set_and_lock(m_parameter[ale], m_values[condition]);
    }

private:
    ALE_PARAMETER m_parameter;
    DYN_ENUM m_values[2];
};

}  // namespace

std::unique_ptr<CDB_ATOM_NODE> VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate(VRL_CONFIG_KZ_LUTRAM* config) {
    // Clears what an earlier call may have left, so that one translator can handle several
    // configurations in turn.
    reset();
    m_lutram_config = config;
    VRL_ASSERT(m_lutram_config);
    m_bcm_lutram = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(BCM_TYPE));
    VRL_ASSERT(m_bcm_lutram);
    // The lock writes to the atom it is given, so it can be bound only once the atom exists and
    // must be bound before any of the steps below.
    m_lock = VRL_STRING_BCM_PARAM_LOCK(m_bcm_lutram.get());

    translate_global_defaults();
    translate_ef_input_sel();
    translate_lutram_mode();
    translate_lut_masks();

    // Gets the address of m_lock and not a lock of its own, so both translators see the same
    // locked parameters.
    VRL_JW_LUTRAM_LCB_PARAM_TRANSLATOR lcb_translator(m_lutram_config, &m_lock);
    for (int slice = 0; slice < LUTRAM_SLICE_COUNT; ++slice) {
        // An empty slice gets no control, register or output settings. Its ALE still has the mode,
        // mask and input selection set above.
        if (m_lutram_config->get_atom_from_config(slice)) {
            lcb_translator.translate(slice);
            translate_register_modes(slice);
            translate_register_clock_clear(slice);
            translate_leout(slice);
        }
    }
    translate_write_pulse_width();
    // The atom is a member, so it has to be moved explicitly; the caller becomes its owner and the
    // member is left empty.
    return std::move(m_bcm_lutram);
}

void VRL_JW_LUTRAM_PARAM_TRANSLATOR::reset() {
    m_lutram_config = nullptr;
    m_bcm_lutram.reset();
    m_lock = VRL_STRING_BCM_PARAM_LOCK(nullptr);
}

// These values are set without a lock, so they are a starting point that a later step may still
// change.
void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_global_defaults() {
    // clang-format off
    static const FIXED_SETTING DEFAULTS[] = {
        {"XSECMUX__XCLEAR_PKREG__SECMUX_SYNCLR_SLDORCLR", "RNPKREG"},
        {"XSECMUX__XCLEAR_PKREG__SECMUX_SYNCLR_SOURCE",   "BORD_LOW"},
        {"XSECMUX__XCLEAR_PKREG__SECMUX_SLDORCLR_SOURCE", "LSIMAORD"},
        {"XSECMUX__XATSC__SECMUX_TTO",                    "ENABLE_TTO"},
        {"XSECMUX__XATSC__SECMUX_BTO",                    "ENABLE_BTO"},
        {"XSECMUX__XATSC__SECMUX_BYPASS",                 "DISABLE_BYPASS"},
        {"XSECMUX__XLABCLK__DFT_MODE",                    "DISABLE_DFT"},
        {"XSECMUX__XLABCLK__SMX_TDFDFT_ATTR",             "NREGSCAN"},
    };
    // clang-format on
    for (const auto& [parameter, value] : DEFAULTS) {
        m_lock.set_if_unlocked(parameter, value);
    }
}

void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_ef_input_sel() {
    static const ALE_PARAMETER BLES[] = {make_ale_parameter("XREG_BLE0__EF_INPUT_SEL"),
                                         make_ale_parameter("XREG_BLE1__EF_INPUT_SEL")};
    static const DYN_ENUM INPUT_E("CDB_EF_INPUT_SEL_ENUM::E");
    for (const ALE_PARAMETER& ble : BLES) {
        for (const DYN_ENUM parameter : ble) {
            // Both BLEs of all ALEs take input E and are locked to it, whether or not a slice is
            // in use.
            m_lock.set_and_lock(parameter, INPUT_E);
        }
    }
}

// Whether the memory is ever written decides the block's depth mode and voltages together, and is
// passed on so that the LUT modes agree with them.
void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_lutram_mode() {
    // clang-format off
    static const BLOCK_SETTING SETTINGS[] = {
        // parameter                         read-only      written
        {"XSECMUX__XLUTRAM__SECMUX_LUTRAM", "ROM_32_DEEP", "LUTRAM_32_DEEP"},
        {"XPWRMGMT__PWRMGMT_MCRG_VOLTAGE",  "MCRG_VCCHG",  "MCRG_VCCL"},
        {"XPWRMGMT__PWRMGMT_MADDG_VOLTAGE", "LUT_MODE",    "RAM_MODE_VCCL"},
    };
    // clang-format on
    const bool is_rom = is_lutram_read_only(m_lutram_config);
    for (const auto& [parameter, rom, ram] : SETTINGS) {
        m_lock.set_if_unlocked(parameter, is_rom ? rom : ram);
    }
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // Covers unused ALEs as well, so every ALE's mode must be one of the two that is_t1_b0
        // accepts.
        translate_lut_mode(ale, is_rom);
    }
}

// Two independent facts give four values: a read-only memory in an ALE with T1 and B0 gets
// LUTROM_32DEEP_T1_B0.
void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_lut_mode(int ale, bool is_rom) {
    static const ALE_CHOICE ROM_MODE("XLUT__LUT_MODE", "LUTROM_32DEEP_T0_B1", "LUTROM_32DEEP_T1_B0");
    static const ALE_CHOICE RAM_MODE("XLUT__LUT_MODE", "LUTRAM_32DEEP_T0_B1", "LUTRAM_32DEEP_T1_B0");
    (is_rom ? ROM_MODE : RAM_MODE).lock(m_lock, ale, is_t1_b0(ale));
}

void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_lut_masks() {
    static const ALE_PARAMETER LUT_MASK = make_ale_parameter("XLUT__LUT_MASK", CGA_KIND_BITVEC);
    for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
        // Written straight to the atom and not through m_lock, since a mask is a bit vector and
        // not an enum value.
        VRL_CHECK(m_bcm_lutram->set_bitvec_data(LUT_MASK[ale], m_lutram_config->get_physical_lutmask(ale)),
                  "set_parameter");
    }
}

// In each BLE one register can capture the data read, and the other holds the data to be written.
void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_register_modes(int slice) {
    // clang-format off
    static const ALE_CHOICE REGISTERS[] = {
        // register                        T0_B1            T1_B0
        {"XREG_BLE0__REGISTER_MODE_DFF0", "PKREG_NOSCLR0", "REG_LUTOUT0"},
        {"XREG_BLE0__REGISTER_MODE_DFF1", "REG_LUTOUT",    "PKREG_NOSCLR"},
        {"XREG_BLE1__REGISTER_MODE_DFF0", "REG_LUTOUT0",   "PKREG_NOSCLR0"},
        {"XREG_BLE1__REGISTER_MODE_DFF1", "PKREG_NOSCLR",  "REG_LUTOUT"},
    };
    // clang-format on
    const int ale = get_ale(slice);
    // Only the ALE's mode matters here, so slices that share an ALE lock the same values. With
    // T1_B0, DFF0 of BLE0 and DFF1 of BLE1 capture the LUT output.
    const bool t1_b0 = is_t1_b0(ale);
    for (const ALE_CHOICE& reg : REGISTERS) {
        reg.lock(m_lock, ale, t1_b0);
    }
}

// One BLE's clock and clear serve the output registers of both slices. The other's serve the write registers, which
// run on the write clock and take the LAB clear that carries nothing.
void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_register_clock_clear(int slice) {
    static const ALE_PARAMETER REGCLK[] = {make_ale_parameter("XREG_BLE0__REGCLK"),
                                           make_ale_parameter("XREG_BLE1__REGCLK")};
    // True selects CLR0 although it is listed second, in keeping with uses_clr0 below.
    static const ALE_CHOICE REGCLR[] = {{"XREG_BLE0__REGCLR", "CLR1", "CLR0"}, {"XREG_BLE1__REGCLR", "CLR1", "CLR0"}};
    static const DYN_ENUM WRITE_CLOCK("CDB_REGCLK_ENUM::NCLK_0");
    static const DYN_ENUM OUTPUT_CLOCK("CDB_REGCLK_ENUM::NCLK_2");
    static const DYN_ENUM NO_CLOCK("CDB_REGCLK_ENUM::DISABLE_REG");

    const int ale = get_ale(slice);
    const bool uses_clr0 = is_clear_from_clr0(slice, LCB_LSIMA);
    // A slice whose output is not registered has its output clock turned off. The write clock is
    // not affected by this.
    const DYN_ENUM output_clock = is_slice_registered(slice) ? OUTPUT_CLOCK : NO_CLOCK;
    // The output BLE is 0 for T1_B0 and 1 for T0_B1. A registered T1_B0 slice cleared from CLR0
    // thus ends with NCLK_2 and CLR0 on BLE0, and NCLK_0 and CLR1 on BLE1.
    const int output_ble = is_t1_b0(ale) ? 0 : 1;
    for (const int ble : {0, 1}) {
        // The parameters belong to the ALE, so slices that share one must agree on being
        // registered and on their clear; there is room for only one value of each.
        m_lock.set_and_lock(REGCLK[ble][ale], ble == output_ble ? output_clock : WRITE_CLOCK);
    }
    for (const int ble : {0, 1}) {
        // The write BLE gets the opposite clear, so that the clear of the output registers cannot
        // reset the write registers.
        REGCLR[ble].lock(m_lock, ale, ble == output_ble ? uses_clr0 : !uses_clr0);
    }
}

void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_leout(int slice) {
    // clang-format off
    static const ALE_CHOICE OUTPUTS[LE_OUTPUT_INVALID] = {
        // by LE_OUTPUT_TYPE    not registered      registered
        {"XLEOUT0__LEOUT0",    "NLUTOUT_DFF0",     "REGOUT_DFF0"},
        {"XLEOUT0__LEOUT1",    "NLUTOUT_DFF1",     "REGOUT_DFF1"},
        {"XLEOUT0__LEOUT_LOC", "NLUTOUT_DFF1_LOC", "REGOUT_DFF1_LOC"},
        {"XLEOUT1__LEOUT0",    "NLUTOUT_DFF0",     "REGOUT_DFF0"},
        {"XLEOUT1__LEOUT1",    "NLUTOUT_DFF1",     "REGOUT_DFF1"},
        {"XLEOUT1__LEOUT_LOC", "NLUTOUT_DFF1_LOC", "REGOUT_DFF1_LOC"},
    };
    // clang-format on
    const bool is_registered = is_slice_registered(slice);
    // Only the outputs that belong to this slice are locked. The output type is the index into the
    // table, so the rows must keep the order of LE_OUTPUT_TYPE.
    for_each_slice_output(slice,
                          [&](LE_OUTPUT_TYPE output) { OUTPUTS[output].lock(m_lock, get_ale(slice), is_registered); });
}

void VRL_JW_LUTRAM_PARAM_TRANSLATOR::translate_write_pulse_width() {
    static const FIXED_SETTING WIDTH("XSECMUX__XLUTRAM__SECMUX_WPULSE_WID_CTL", "PULSE_WIDTH_650");
    // Coming last and without a lock, this gives way to a value that an earlier step has locked.
    m_lock.set_if_unlocked(WIDTH.parameter, WIDTH.value);
}

bool VRL_JW_LUTRAM_PARAM_TRANSLATOR::is_t1_b0(int ale) const {
    const LUTRAM_ALE_MODE mode = get_ale_mode_setting(ale);
    // Any other mode stops the translation; without this check it would pass for T0_B1 and choose
    // the wrong registers.
    VRL_CHECK(mode == LUTRAM_32DEEP_T0_B1 || mode == LUTRAM_32DEEP_T1_B0, "Unexpected kz_mode_setting");
    return mode == LUTRAM_32DEEP_T1_B0;
}
