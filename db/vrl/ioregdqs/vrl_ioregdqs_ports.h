// The vocabulary of a DQS group's port mappings: logical ports, schematic ports, and the names that many levels use.
#pragma once

#include <string_view>

#include "h/vrl_bcm_sys.h"

namespace ioregdqs {

class IO_PORTS;

// One bit of a port of any direction; the port alone means bit 0.
class LOGICAL_PORT {
public:
    template <typename PORT>
    LOGICAL_PORT(PORT port, int bus = 0) : m_port(0, port, bus) {}

    VRL_PORT of(const CDB_ATOM_NODE& atom) const {
        VRL_PORT port = m_port;
        port.set_atom_id(static_cast<int>(atom.get_id()));
        return port;
    }

private:
    VRL_PORT m_port;
};

// It only borrows its texts.
struct SCHEMATIC_PORT {
    std::string_view path;  // a hierarchy name; empty for the top of the block
    std::string_view name;
    std::string_view suffix;  // follows the name: an IO's location, or an index
};

struct PORT_ROW {
    LOGICAL_PORT logical;
    SCHEMATIC_PORT schematic;
};

constexpr SCHEMATIC_PORT top(std::string_view name, std::string_view suffix = {}) {
    return {{}, name, suffix};
}

// Placeholders, for ports that carry no real signal.
inline constexpr SCHEMATIC_PORT FAKE_INPUT = top("fake_input");
inline constexpr SCHEMATIC_PORT FAKE_OUTPUT = top("fake_output");
inline constexpr SCHEMATIC_PORT FAKE_WRITE_ENABLE = top("fake_net733");
inline constexpr SCHEMATIC_PORT FAKE_READ_ENABLE = top("fake_net734");

// The clocks of the group's clock generator.
inline constexpr SCHEMATIC_PORT CLOCK_2X = top("phyct_short_in_clk_0");
inline constexpr SCHEMATIC_PORT CLOCK_DQS = top("phyct_short_in_clk_1");
inline constexpr SCHEMATIC_PORT CLOCK_DQ = top("phyct_short_in_clk_5");
inline constexpr SCHEMATIC_PORT CLOCK_HR = top("phyct_short_in_clk_6");

inline constexpr SCHEMATIC_PORT CORE_HR_CLOCK = top("dqs_clk_out1");
inline constexpr SCHEMATIC_PORT CORE_DQS_ENABLE = top("dqs_ena_0");
inline constexpr SCHEMATIC_PORT DQS_IN = top("dqs_in");
inline constexpr SCHEMATIC_PORT FREEZE = top("frzreg");

// Levels whose settings the port mappings of other levels read.
inline constexpr std::string_view IP_SCAN_CHAIN_NAME = "x0__x0__x5__xir_ip_scn_chn";
inline constexpr std::string_view DQS_CLK_GEN_NAME = "x0__x0__x5__xir_dqs_clk_gen";
inline constexpr std::string_view POSTAMBLE_NAME = "x0__x0__x5__xir_dqs_path__xir_pstamble_reg";
inline constexpr std::string_view POSTAMBLE_REG_NAME = "x0__x0__x5__xir_dqs_path__xir_pstamble_reg__xir_pst_reg";
inline constexpr std::string_view POSTAMBLE_CLK_RESET_NAME =
    "x0__x0__x5__xir_dqs_path__xir_pstamble_reg__xir_pstamble_clk_rst_gen";

struct REGISTER_PORTS {
    SCHEMATIC_PORT data;
    SCHEMATIC_PORT clock;
    SCHEMATIC_PORT enable;
    SCHEMATIC_PORT async;  // clear and preset
    SCHEMATIC_PORT sync;   // clear, load and the data that they load
    SCHEMATIC_PORT output;
    std::string_view cell;  // within the level
};

struct HR_DDIO_PORTS {
    SCHEMATIC_PORT clock;
    SCHEMATIC_PORT async;
    // The rest gives way to placeholders when the cell is bypassed.
    SCHEMATIC_PORT data_high;
    SCHEMATIC_PORT data_low;
    std::string_view high_cell = "high_dff";
    std::string_view low_cell = "low_dff";
};

}  // namespace ioregdqs
