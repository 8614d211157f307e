/*
 * Sets the parameters of the LFIFO block, then maps the ports of the LFIFO and of the half-rate
 * cells before it. Configuration must come first, because the port mapping reads the chosen clock
 * select back to pick the clock and the net of those cells. Without an LFIFO the parameters still
 * get their values, but no port is mapped, not even for a half-rate cell that is present.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_fifo_ctrl.h"

using namespace ioregdqs;

namespace {

constexpr SCHEMATIC_PORT CLEAR = top("aclr_fifoctrl");
constexpr SCHEMATIC_PORT CORE_READ_ENABLE = top("rdata_en_0");

// A negative delay is raised to 0 before it becomes bits, so -3 and 0 give the same text. The
// width is fixed, so both delay parameters get vectors of equal length.
std::string to_delay_bits(int delay) {
    constexpr unsigned WIDTH = 32;
    return NUV_BOOL_VECTOR::from_number(WIDTH, std::max(delay, 0)).to_string();
}

}  // namespace

// Without an LFIFO the clock and the clear are set, not defaulted: a lone half-rate cell that wants them is a conflict.
void VRL_TRANSLATOR_JW_FIFO_CTRL::configure() {
    const CDB_ATOM_NODE* lfifo = get_atom(LFIFO);
    // The two cells go as a pair to the three helpers below, which treat them alike; which of them
    // feeds which input matters only for the ports.
    const ATOMS hr_ddios(get_atom(HR_DDIO_LOW), get_atom(HR_DDIO_HIGH));
    configure_a_rb_aclr_en_fifoctrl(lfifo, hr_ddios);
    set_bitvec_param_to_value(
        "a_rb_oct_lfifo", to_delay_bits(lfifo ? get_int_parameter_value(lfifo, CGA_INT_OCT_LFIFO_DELAY) : 0), false);
    if (lfifo) {
        set_param("a_rb_dqs_lfifo_byp", "LFIFO");
    }
    // Fills in the bypass only when the line above has not already chosen the LFIFO.
    set_default("a_rb_dqs_lfifo_byp", "LFIFO_BYP");
    // The direct delay is zero whether or not there is an LFIFO; only a_rb_oct_lfifo carries the
    // cell's own delay.
    set_bitvec_param_to_value("a_rb_oct_lfifo_direct", to_delay_bits(0), false);
    configure_a_rb_phy_clk_inv_fifoctrl(lfifo, hr_ddios);
    configure_a_rb_phy_clk_sel_fifoctrl(lfifo, hr_ddios);
}

void VRL_TRANSLATOR_JW_FIFO_CTRL::configure_ports() {
    set_bcm_hier_type_name();
    to_message_dump_file("//------FIFO_CTRL START PORTS");
    map_ports();
    to_message_dump_file("//------FIFO_CTRL END PORTS");
}

// The LFIFO speaks first: a reset that can go low enables the clear, any other disables it. The
// half-rate cells share that clear and can only ask for it to be enabled. A cell that does so
// after LFIFO_ACLR_DS was set contradicts the value already there.
void VRL_TRANSLATOR_JW_FIFO_CTRL::configure_a_rb_aclr_en_fifoctrl(const CDB_ATOM_NODE* lfifo, const ATOMS& hr_ddios) {
    constexpr std::string_view PARAM = "a_rb_aclr_en_fifoctrl";
    set_param(PARAM, can_go_low(input_of(lfifo, DB_IPORT_LFIFO_RST_N)) ? "LFIFO_ACLR_EN" : "LFIFO_ACLR_DS");
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        if (uses_async_clear(ddio, "fifo_ctrl")) {
            set_param(PARAM, "LFIFO_ACLR_EN");
        }
    }
}

// The cells and the LFIFO share one clock and so one polarity. The cells state theirs first, and
// then the LFIFO's own choice, which is never inverted, is set against it.
void VRL_TRANSLATOR_JW_FIFO_CTRL::configure_a_rb_phy_clk_inv_fifoctrl(const CDB_ATOM_NODE* lfifo,
                                                                      const ATOMS& hr_ddios) {
    constexpr std::string_view PARAM = "a_rb_phy_clk_inv_fifoctrl";
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        helper_ddio_clk_inv(ddio, PARAM, "LFIFO_HR_CLK_INV", "LFIFO_HR_CLK");
    }
    set_enum_param_to_value(PARAM, "LFIFO_HR_CLK", lfifo != nullptr);
}

// Works like the inversion above, with the LFIFO's own choice being LFIFO_HR_CLK_SEL_0. The value
// ending in 1 is the one that map_read_enables() takes to mean the leveled clock.
void VRL_TRANSLATOR_JW_FIFO_CTRL::configure_a_rb_phy_clk_sel_fifoctrl(const CDB_ATOM_NODE* lfifo,
                                                                      const ATOMS& hr_ddios) {
    constexpr std::string_view PARAM = "a_rb_phy_clk_sel_fifoctrl";
    for (const CDB_ATOM_NODE* ddio : hr_ddios) {
        helper_a_rb_hr_clk_sel(ddio, PARAM, "LFIFO_HR_CLK_SEL_1", "LFIFO_HR_CLK_SEL_0");
    }
    set_enum_param_to_value(PARAM, "LFIFO_HR_CLK_SEL_0", lfifo != nullptr);
}

void VRL_TRANSLATOR_JW_FIFO_CTRL::map_ports() const {
    const CDB_ATOM_NODE* lfifo = get_atom(LFIFO);
    if (!lfifo) {
        return;
    }
    // clang-format off
    map_rows(lfifo, {
        {DB_IPORT_LFIFO_CLK,            CLOCK_DQS},
        {DB_IPORT_LFIFO_RST_N,          CLEAR},
        {{DB_BPORT_FIFO_INPUT_REG, 0},  own("in_read_en_full_dff")},
        {{DB_BPORT_FIFO_INPUT_REG, 1},  own("in_read_en_dff")},
        {{DB_BPORT_FIFO_OUTPUT_REG, 0}, own("out_rden_dff")},
        {{DB_BPORT_FIFO_OUTPUT_REG, 1}, own("out_rdata_valid_dff")},
        {{DB_BPORT_FIFO_OUTPUT_REG, 2}, own("out_oct_lfifo_dff")},
        {DB_OPORT_RDATA_VALID,          top("rdata_valid")},
        {DB_OPORT_LFIFO_RDEN,           FAKE_READ_ENABLE},
        {DB_OPORT_OCT_LFIFO,            within(DQS_LOGIC, "oct_lfifo")},
    });
    // clang-format on
    for (int bit = 0; bit < DQS_READ_LATENCY_WIDTH; ++bit) {
        // Register and core line go by the same bit number: bit 0 pairs rd_latency_dff_0 with
        // read_latency_0.
        map_port(lfifo, {DB_BPORT_READ_LATENCY_REG, bit}, own("rd_latency_dff_", std::to_string(bit)));
        map_port(lfifo, {DB_IPORT_READ_LATENCY, bit}, top("read_latency_", std::to_string(bit)));
    }
    map_read_enables(lfifo);
}

// The full read enable shares its lines from the core with the postamble's DQS enable.
void VRL_TRANSLATOR_JW_FIFO_CTRL::map_read_enables(const CDB_ATOM_NODE* lfifo) const {
    // Clock and net follow from the one setting and must stay a pair: LFIFO_HR_CLK_SEL_1 gives
    // CLOCK_HR with fake_seq_hr_clk, and any other value gives CORE_HR_CLOCK with fake_clk_out1.
    const bool is_leveled = get_enum_param_value("a_rb_phy_clk_sel_fifoctrl") == "LFIFO_HR_CLK_SEL_1";
    const SCHEMATIC_PORT hr_clock = is_leveled ? CLOCK_HR : CORE_HR_CLOCK;
    const SCHEMATIC_PORT from_hr_ddio = own(is_leveled ? "fake_seq_hr_clk" : "fake_clk_out1");

    const CDB_ATOM_NODE* low = get_atom(HR_DDIO_LOW);
    const CDB_ATOM_NODE* high = get_atom(HR_DDIO_HIGH);
    const HR_FEED enable(input_of(lfifo, DB_IPORT_RDATA_EN), low, high);
    const HR_FEED full_enable(input_of(lfifo, DB_IPORT_RDATA_EN_FULL), low, high);
    // One cell cannot serve both enables, so the low cell may be claimed by at most one of them.
    VRL_CHECK(!(enable.is_low && full_enable.is_low), "!(is_low_hrddio_rdata_en && is_low_hrddio_rdata_en_full)");

    // When a half-rate cell is in use, the LFIFO takes its input from that cell's net, and the
    // core line moves to the cell's data input below. Otherwise the core line goes straight to the
    // LFIFO.
    map_port(lfifo, DB_IPORT_RDATA_EN, enable.is_in_use() ? from_hr_ddio : CORE_READ_ENABLE);
    map_port(lfifo, DB_IPORT_RDATA_EN_FULL, full_enable.is_in_use() ? from_hr_ddio : CORE_DQS_ENABLE);
    if (enable.ddio) {
        map_hr_ddio(enable.ddio, enable.is_bypassed,
                    {hr_clock, CLEAR, CORE_READ_ENABLE, top("rdata_en_1"), "rdata_en_halfrate_high_dff",
                     "rdata_en_halfrate_low_dff"});
    }
    if (full_enable.ddio) {
        map_hr_ddio(full_enable.ddio, full_enable.is_bypassed,
                    {hr_clock, CLEAR, CORE_DQS_ENABLE, top("dqs_ena_1"), "rdata_en_full_halfrate_high_dff",
                     "rdata_en_full_halfrate_low_dff"});
    }
}
