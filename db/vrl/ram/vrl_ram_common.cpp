#include "db/vrl/ram/vrl_ram_common.h"

#include <fmt/format.h>

namespace {

enum OUTPUT_CLEAR_SETTING { NOT_CLEARED = 0, REGISTER_CLEARED = 1, LATCH_CLEARED = 2 };

char get_letter(CDB_RAM_PORT_ENUM port) {
    return port == CDB_RAM_PORT_A ? 'A' : 'B';
}

}  // namespace

VRL_RAM::VRL_RAM(const CDB_ATOM_NODE* atom, bool (*is_wide_width)(unsigned width))
    : atom(atom),
      mode(CUT_RAM_UTIL::get_ram_mode(atom)),
      is_wide(is_wide_width(CUT_RAM_UTIL::get_data_width(atom, CDB_RAM_PORT_A)) ||
              is_wide_width(CUT_RAM_UTIL::get_data_width(atom, CDB_RAM_PORT_B))) {}

CDB_RAM_PORT_ENUM VRL_RAM::get_reading_port(CDB_RAM_PORT_ENUM port) const {
    if (!is_wide) {
        return port;
    }
    return is_rom() ? CDB_RAM_PORT_A : CDB_RAM_PORT_B;
}

VRL_RAM_MODE_SETTING VRL_RAM::get_mode_setting() const {
    switch (mode) {
        case CDB_RAM_SIMPLE_DUAL_PORT: return VRL_RAM_ONE_WAY_PORTS;
        case CDB_RAM_READ_ONLY:
        case CDB_RAM_SINGLE_PORT:
        case CDB_RAM_TRUE_DUAL_PORT: return VRL_RAM_INDEPENDENT_PORTS;
        default: VRL_FAIL("Unknown RAM Mode");
    }
}

DB_INPUT_PORT_TYPE VRL_RAM::get_core_clock(CDB_RAM_PORT_ENUM port) const {
    const DB_INPUT_PORT_TYPE clock = get_clock(DB_RAM_READ_ENABLE[port]);
    return clock != VRL_RAM_NO_CONTROL ? clock : get_clock(DB_RAM_WRITE_ENABLE[port]);
}

std::optional<int> vrl_get_ram_width_code(unsigned width) {
    // clang-format off
    switch (width) {
        case 1:           return 0;
        case 2:           return 1;
        case 4:  case 5:  return 2;
        case 8:  case 10: return 3;
        case 16: case 20: return 4;
        case 32: case 40: return 5;
        default:          return std::nullopt;
    }
    // clang-format on
}

int vrl_get_ram_output_clear_setting(DB_INPUT_PORT_TYPE clear, bool is_registered) {
    if (clear == VRL_RAM_NO_CONTROL) {
        return NOT_CLEARED;
    }
    return is_registered ? REGISTER_CLEARED : LATCH_CLEARED;
}

std::string vrl_unknown_ram_setting_text(CDB_RAM_PORT_ENUM port, const char* setting) {
    return fmt::format("Unknown Port {} RAM {}", get_letter(port), setting);
}

std::string vrl_invalid_ram_control_text(const char* control, CDB_RAM_PORT_ENUM port, const char* register_group) {
    return fmt::format("Invalid {} for Port {}_{}", control, get_letter(port), register_group);
}

CGA_INTERFACE* VRL_RAM_PARAM_TRANSLATOR::m_cga_interface = nullptr;

// Fetched at use: the end of one translator clears the pointer under any other that is alive.
CGA_INTERFACE& VRL_RAM_PARAM_TRANSLATOR::get_cga_interface() {
    if (!m_cga_interface) {
        m_cga_interface = cga_current_interface();
    }
    return *m_cga_interface;
}

void VRL_RAM_PARAM_TRANSLATOR::write_bcm_attribute(CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute, int setting) {
    VRL_CHECK(get_cga_interface().set_enum_data(physical, attribute, setting), "success");
}
