/*
 * Answers questions about DSP pins and LEIM numbers by choosing between the JW and the KZ rules
 * according to the device family. The class shares one family among its objects, read from the
 * project facade when first needed, while the free functions at the end take theirs from the
 * caller. Pins come from the rule functions of the family, but LEIM counts and numbers come from
 * the tables here, and JW input pins are renumbered to agree with them.
 */
#include "db/vrl/dsp/vrl_rdsp_port_interface.h"

#include "db/vrl/common/vrl_msg.h"
#include "db/vrl/dsp/vrl_jowell_port_interface.h"
#include "db/vrl/dsp/vrl_kz_port_interface.h"
#include "platform/project/pjc_project.h"

namespace {

constexpr const char* UNSUPPORTED_DEVICE = "device not supported by rdsp port interface";

// The numbering of the data LEIMs has one gap, where control LEIMs lie.
struct LEIM_LAYOUT {
    // Leaves out the gap, so the highest LEIM number is data_leims + gap_size - 1: 115 for JW and
    // 75 for KZ.
    int data_leims;
    int control_leims;
    int gap_start;
    int gap_size;
};

// Our callers count eight LEIMs in the JW gap where the port mapping has six pins, so the pins above it are shifted.
constexpr LEIM_LAYOUT JW_LEIMS{.data_leims = 108, .control_leims = 14, .gap_start = 30, .gap_size = 8};
constexpr LEIM_LAYOUT KZ_LEIMS{.data_leims = 74, .control_leims = 12, .gap_start = 38, .gap_size = 2};
// Eight LEIMs less six pins. Pin 36, the first past the six, becomes 38, which is also the number
// of data LEIM index 30.
constexpr int JW_PIN_SHIFT = 2;
// Two sides of 54 make up the 108 data LEIMs of JW_LEIMS, so the two values must change together.
constexpr int JW_DATA_PINS_PER_SIDE = 54;
constexpr int JW_OUTPUT_PINS_PER_SIDE = 37;

// False for KZ; any other family stops.
bool uses_jw_rules(DEV_FAMILY_ENUM family) {
    // Must come first, because the callers take false to mean KZ and would apply its rules to any
    // other family.
    VRL_CHECK(dev_is_jw_family(family) || dev_is_kz_family(family), UNSUPPORTED_DEVICE);
    return dev_is_jw_family(family);
}

const LEIM_LAYOUT& get_leim_layout(DEV_FAMILY_ENUM family) {
    return uses_jw_rules(family) ? JW_LEIMS : KZ_LEIMS;
}

void get_jw_sides(DEV_FAMILY_ENUM family, int& first_side, int& last_side) {
    VRL_CHECK(dev_is_jw_family(family), UNSUPPORTED_DEVICE);
    first_side = 0;
    last_side = 1;
}

}  // namespace

VRL_RDSP_PORT_INTERFACE::VRL_RDSP_PORT_INTERFACE() {
    // Later objects skip the facade, so a change of the project's family after the first one goes
    // unnoticed.
    if (m_user_family == DEV_FAMILY_INVALID) {
        const DCU_FACADE_UTIL* facade_util = DCU_FACADE_UTIL::get_instance();
        VRL_CHECK(facade_util, "facade_util != NULL");
        const CMP_FACADE* facade = facade_util->get_facade();
        VRL_CHECK(facade, "facade != NULL");
        m_user_family = facade->get_family();
        VRL_ASSERT(m_user_family != DEV_FAMILY_INVALID);
    }
}

void VRL_RDSP_PORT_INTERFACE::translate_dsp_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE type, int bus,
                                                                     DB_INPUT_PORT_TYPE* out_type, int* out_bus) const {
    if (uses_jw_rules(m_user_family)) {
        vrl_jw_rtl_port_to_physical_pin(type, bus, out_type, out_bus);
    } else {
        vrl_kz_rtl_port_to_physical_pin(type, bus, out_type, out_bus);
    }
}

int VRL_RDSP_PORT_INTERFACE::translate_mac_block_port_to_physical_pin(const CDB_ATOM_ITERM* iterm, int& /*unused*/,
                                                                      int& side) const {
    const VRL_DSP_MODE mode(iterm->get_my_node(), m_mac_util);
    // DEV_FAMILY_JOWELLV_DSP goes to the JW rules without the family check; a family that is
    // neither JW nor KZ stops inside uses_jw_rules.
    if (m_user_family != DEV_FAMILY_JOWELLV_DSP && !uses_jw_rules(m_user_family)) {
        return vrl_kz_iterm_to_physical_pin(*iterm, mode);
    }
    const int pin = vrl_jw_iterm_to_physical_pin(*iterm, side, mode);
    // The result -1 lies below the gap and comes through unchanged, as pins 0 to 29 do; pin 30
    // becomes 32.
    const int index = pin < JW_LEIMS.gap_start ? pin : pin + JW_PIN_SHIFT;
    vrl_debug_message("RDSP Returning index %d", index);
    return index;
}

int VRL_RDSP_PORT_INTERFACE::translate_mac_block_port_to_physical_pin(const CDB_ATOM_OTERM* oterm, int& /*unused*/,
                                                                      int& side) const {
    const VRL_DSP_MODE mode(oterm->get_my_node(), m_mac_util);
    // Output pins are returned as the rules give them, without the shift that JW inputs get.
    return uses_jw_rules(m_user_family) ? vrl_jw_oterm_to_physical_pin(*oterm, side, mode)
                                        : vrl_kz_oterm_to_physical_pin(*oterm, mode);
}

void VRL_RDSP_PORT_INTERFACE::get_info_data_leims(int& pins_per_side, int& first_side, int& last_side) const {
    get_jw_sides(m_user_family, first_side, last_side);
    pins_per_side = JW_DATA_PINS_PER_SIDE;
}

void VRL_RDSP_PORT_INTERFACE::get_info_output_ports(int& pins_per_side, int& first_side, int& last_side) const {
    get_jw_sides(m_user_family, first_side, last_side);
    pins_per_side = JW_OUTPUT_PINS_PER_SIDE;
}

int VRL_RDSP_PORT_INTERFACE::get_num_data_leims() const {
    return get_leim_layout(m_user_family).data_leims;
}

int VRL_RDSP_PORT_INTERFACE::get_num_control_leims() const {
    return get_leim_layout(m_user_family).control_leims;
}

int VRL_RDSP_PORT_INTERFACE::get_leim_number_for_data_leim_index(int leim_idx) const {
    const LEIM_LAYOUT& layout = get_leim_layout(m_user_family);
    // Indexes are dense and start at 0, so the JW range ends at 107. From the gap on, its size is
    // added: JW index 29 stays 29 and 30 becomes 38, while KZ index 38 becomes 40.
    VRL_CHECK(leim_idx >= 0 && leim_idx < layout.data_leims, "leim_idx >=0 && leim_idx < get_num_data_leims()");
    return leim_idx < layout.gap_start ? leim_idx : leim_idx + layout.gap_size;
}

int vrl_rdsp_oterm_to_physical_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode, DEV_FAMILY_ENUM family) {
    // Takes the side that the JW rules write, which is not passed on; the class method gives it.
    int side = 0;
    return uses_jw_rules(family) ? vrl_jw_oterm_to_physical_pin(oterm, side, mode)
                                 : vrl_kz_oterm_to_physical_pin(oterm, mode);
}

bool vrl_rdsp_map_input_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                             DEV_FAMILY_ENUM family) {
    return uses_jw_rules(family) ? vrl_jw_dsp_map_input_port(iterm, rtl_port, mode)
                                 : vrl_kz_dsp_map_input_port(iterm, rtl_port, mode);
}

bool vrl_rdsp_map_scan_in_port(const CDB_ATOM_ITERM& iterm, VRL_PORT* rtl_port, const VRL_DSP_MODE& mode,
                               DEV_FAMILY_ENUM family) {
    return uses_jw_rules(family) ? vrl_jw_dsp_map_scan_in_port(iterm, rtl_port, mode)
                                 : vrl_kz_dsp_map_scan_in_port(iterm, rtl_port, mode);
}
