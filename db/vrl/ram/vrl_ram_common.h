// What the parameter translators of the M10K and the M20K share: the codes that both blocks use, and their access to
// the physical atom.
#pragma once

#include <optional>
#include <string>

#include "platform/netlist/cga_interface.h"
#include "platform/netlist/cut_ram_util.h"

// The clock, enable or clear of a register that has none.
inline constexpr DB_INPUT_PORT_TYPE VRL_RAM_NO_CONTROL = DB_MAX_INPUT_PORT_TYPE;

enum VRL_RAM_MODE_SETTING { VRL_RAM_ONE_WAY_PORTS = 0, VRL_RAM_INDEPENDENT_PORTS = 1 };

// A logical RAM and the facts about it that nearly every step asks for.
struct VRL_RAM {
    // The two blocks differ in what they call wide.
    VRL_RAM(const CDB_ATOM_NODE* atom, bool (*is_wide_width)(unsigned width));

    bool is_rom() const { return mode == CDB_RAM_READ_ONLY; }
    bool is_wide_rom() const { return is_wide && is_rom(); }
    bool has_one_port() const { return is_rom() || mode == CDB_RAM_SINGLE_PORT; }
    bool has(CDB_RAM_FLAG_ENUM flag) const { return CUT_RAM_UTIL::ram_mode_is(atom, CDB_RAM_PORT_A, flag); }
    bool is_registered(CDB_RAM_PORT_ENUM port) const {
        return CUT_RAM_UTIL::ram_mode_is(atom, port, CDB_RAM_OUTPUT_REGISTERED);
    }

    // A wide word leaves through the outputs of both ports. Both then follow the port that reads: A in a ROM, else B.
    CDB_RAM_PORT_ENUM get_reading_port(CDB_RAM_PORT_ENUM port) const;
    // Stops unless the mode is one of the four.
    VRL_RAM_MODE_SETTING get_mode_setting() const;

    // The control inputs of the registers of a port type, or VRL_RAM_NO_CONTROL.
    template <typename PORT_TYPE>
    DB_INPUT_PORT_TYPE get_clock(PORT_TYPE type) const {
        return CUT_RAM_UTIL::get_physical_port_clock(atom, type);
    }
    template <typename PORT_TYPE>
    DB_INPUT_PORT_TYPE get_enable(PORT_TYPE type) const {
        return CUT_RAM_UTIL::get_physical_port_clock_enable(atom, type);
    }
    template <typename PORT_TYPE>
    DB_INPUT_PORT_TYPE get_clear(PORT_TYPE type) const {
        return CUT_RAM_UTIL::get_physical_port_clear(atom, type);
    }
    // The memory core runs on the clock of the read enable or, without one, of the write enable.
    DB_INPUT_PORT_TYPE get_core_clock(CDB_RAM_PORT_ENUM port) const;
    DB_INPUT_PORT_TYPE get_core_enable(CDB_RAM_PORT_ENUM port) const {
        return CUT_RAM_UTIL::get_physical_port_core_clock_enable(atom, port);
    }

    const CDB_ATOM_NODE* atom;
    CDB_RAM_FLAG_ENUM mode;
    bool is_wide;
};

// None for a width that no port of a block can have.
std::optional<int> vrl_get_ram_width_code(unsigned width);
int vrl_get_ram_output_clear_setting(DB_INPUT_PORT_TYPE clear, bool is_registered);

inline bool vrl_is_ram_clock(DB_INPUT_PORT_TYPE input) {
    return input == DB_CLOCK0 || input == DB_CLOCK1;
}

// The texts of internal errors, as in "Unknown Port A RAM Write Mode" and "Invalid clock for Port B_INCLK".
std::string vrl_unknown_ram_setting_text(CDB_RAM_PORT_ENUM port, const char* setting);
std::string vrl_invalid_ram_control_text(const char* control, CDB_RAM_PORT_ENUM port, const char* register_group);

class VRL_RAM_PARAM_TRANSLATOR {
public:
    // The next use fetches the interface that is current then.
    virtual ~VRL_RAM_PARAM_TRANSLATOR() { m_cga_interface = nullptr; }

protected:
    static CGA_INTERFACE& get_cga_interface();
    static void write_bcm_attribute(CDB_ATOM_NODE* physical, CGA_ENUM_DATA_ENUM attribute, int setting);

private:
    static CGA_INTERFACE* m_cga_interface;
};
