// The port mapping of an input register.
#include "db/vrl/ioregdqs/vrl_ioregdqs_io_ports.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ip_scan_chain.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ireg.h"

using namespace ioregdqs;

namespace {

// An LVDS word is spread over both IOs of its pair, the IO's own lines first.
constexpr int LINES_PER_IO = DQS_SERDES_WIDTH / 2;
// Indexed by bit. A memory FIFO uses at most the first four, and the fifth serves LVDS words only.
constexpr std::string_view LINES_TO_CORE[LINES_PER_IO] = {"cdata0in_", "cdata1in_", "cdata2in_", "cdata3in_",
                                                          "cdata4in_"};
// The fifth line breaks the numbering: the last bit of each IO's half of the word arrives on oe1_,
// the line otherwise named for an output enable.
constexpr std::string_view LINES_FROM_CORE[LINES_PER_IO] = {"iod0out_", "iod1out_", "iod2out_", "iod3out_", "oe1_"};

// The number of FIFO output bits, and so of lines to the core, that a memory FIFO maps in each
// rate.
constexpr int HALF_RATE_WIDTH = 4;
constexpr int FULL_RATE_WIDTH = 2;

// By the IO's place. What one IO of a pair sends, the other receives.
constexpr std::string_view BITSLIP_INPUT_NETS[DQS_IOS_PER_X4_GROUP] = {"net161", "net163", "net140", "net144"};

std::string_view get_lvds_clock_pair(const IO_PORTS& io) {
    constexpr std::string_view PAIRS[DQS_X4_GROUP_COUNT][2] = {
        {"ab_0", "ab_1"}, {"ab_2", "ab_3"}, {"cd_0", "cd_1"}, {"cd_2", "cd_3"}};
    // The four IOs of an x4 group form two pairs, 0 with 1 and 2 with 3, and both IOs of a pair
    // share a clock. IO 3 of group 1 gives PAIRS[1][1], which is "ab_3".
    return PAIRS[io.x4_location][io.x1_location / 2];
}

SCHEMATIC_PORT get_lvds_line(const std::string_view (&stems)[LINES_PER_IO], int bit, const IO_PORTS& io) {
    // With five lines per IO, bit 2 is the IO's own third line and bit 7 is the third line of its
    // partner.
    return bit < LINES_PER_IO ? io(stems[bit]) : io.of_partner(stems[bit - LINES_PER_IO]);
}

// An enable that comes from within the group has only a placeholder.
SCHEMATIC_PORT get_enable_port(const CDB_ATOM_ITERM* enable, CDB_ATOM_TYPE control_fifo,
                               const SCHEMATIC_PORT& placeholder) {
    const CDB_ATOM_NODE* driver = find_driver(enable);
    // A DDIO output cell counts as coming from within the group just as the given control FIFO
    // does. Any other driver gives the core's enable.
    return is_of_type(driver, control_fifo) || is_of_type(driver, CDB_ATOM_DDIO_OUT) ? placeholder : CORE_DQS_ENABLE;
}

}  // namespace

void VRL_TRANSLATOR_JW_IREG::map_ports() const {
    const CDB_ATOM_NODE* ddio = get_atom(INPUT_DDIO);
    const CDB_ATOM_NODE* ff = get_atom(INPUT_FF);
    const CDB_ATOM_NODE* fifo = get_atom(READ_FIFO);
    // An IO without an input register has no ports to map, so its port names are not worked out
    // either.
    if (!ddio && !ff && !fifo) {
        return;
    }
    const IO_PORTS io(*this);
    // Both clock inputs of a DDIO cell map to this one port.
    const SCHEMATIC_PORT clock = io.write_clock();
    // Where a read FIFO follows, the cell's outputs get a placeholder, because the lines to the
    // core belong to the FIFO. Otherwise a half rate FIFO, which maps its bits 2 and 3 to
    // cdata2in_ and cdata3in_, would share those ports with the cell.
    if (ddio) {
        // clang-format off
        map_rows(ddio, {
            {DB_IPORT_D,            io("buf_ioreg_")},
            {DB_IPORT_ENA,          io("cein_")},
            {DB_IPORT_ARESET,       io("aclr_")},
            {DB_IPORT_SRESET,       io("sclr_")},
            {DB_IPORT_CLK,          clock},
            {DB_IPORT_CLK_N,        clock},
            {DB_BPORT_DFF,          own("ff")},
            {DB_BPORT_DFF_LOW,      own("low_dff")},
            {DB_BPORT_DFF_HIGH,     own("high_dff")},
            {DB_OPORT_REG_OUT_LOW,  fifo ? FAKE_OUTPUT : io("cdata3in_")},
            {DB_OPORT_REG_OUT_HIGH, fifo ? FAKE_OUTPUT : io("cdata2in_")},
        });
        // clang-format on
    } else if (ff) {
        // A lone flip-flop takes the place of the DDIO cell's high half: the same register,
        // high_dff, and the same line, cdata2in_.
        map_ff(ff, {.data = io("buf_ioreg_"),
                    .clock = clock,
                    .enable = io("cein_"),
                    .async = io("aclr_"),
                    .sync = io("sclr_"),
                    .output = fifo ? FAKE_OUTPUT : io("cdata2in_"),
                    .cell = "high_dff"});
    }
    if (fifo) {
        map_fifo(fifo, io);
    }
}

void VRL_TRANSLATOR_JW_IREG::map_fifo(const CDB_ATOM_NODE* fifo, const IO_PORTS& io) const {
    const CDB_A_RB_FIFO_MODE mode = get_checked_fifo_mode(fifo);
    const bool is_lvds = is_lvds_mode(mode);
    // Needs a variable of its own, since the string view in the first row points at it and must
    // stay valid until the rows are mapped.
    const char letter = VRL_TRANSLATOR_JW_X4_IOEREG::get_x4_location_letter(io.x4_location);
    // clang-format off
    map_rows(fifo, {
        {DB_IPORT_FIFO_TEST_CLK,          top("iopclk0_", {&letter, 1})},
        {DB_IPORT_REGSCAN,                top("regscan")},
        {DB_IPORT_REGSCAN_OVERRIDE,       top("regscan")},
        {DB_IPORT_RST_N,                  is_lvds ? io("aclr_") : top("fifo_core_reset")},
        {DB_IPORT_WRITE_CLK,              is_lvds ? top("lvds_fclk_in_", get_lvds_clock_pair(io)) : io.write_clock()},
        {DB_IPORT_READ_CLK,               get_read_clock(mode, io)},
        {{DB_IPORT_DYNAMIC_FIFO_MODE, 0}, FAKE_INPUT},
        {{DB_IPORT_DYNAMIC_FIFO_MODE, 1}, FAKE_INPUT},
        {{DB_IPORT_DYNAMIC_FIFO_MODE, 2}, FAKE_INPUT},
        {DB_OPORT_LVDS_MODE_EN,           own("lvds_mode_en")},
    });
    // An LVDS FIFO is mapped in two steps: the pins that its modes share here, then the registers
    // of its own mode in the switch below.
    if (is_lvds) {
        map_lvds_fifo(fifo, io);
    }
    switch (mode) {
        case CDB_A_RB_FIFO_MODE_HALF_RATE_MODE: return map_memory_fifo(fifo, HALF_RATE_WIDTH, io);
        case CDB_A_RB_FIFO_MODE_FULL_RATE_MODE: return map_memory_fifo(fifo, FULL_RATE_WIDTH, io);
        case CDB_A_RB_FIFO_MODE_BITSLIP_MODE:
            return map_rows(fifo, {
                {{DB_BPORT_BITSLIP_REG, 0}, own("bslipin_dff")},
                {{DB_BPORT_BITSLIP_REG, 1}, own("bslipout_dff")},
                {{DB_BPORT_BITSLIP_REG, 2}, own("bslipctl_dff")},
                {{DB_BPORT_BITSLIP_REG, 3}, own("bslipmax_dff")},
                {DB_BPORT_RESET_REG,        own("lvds_reset_dff")},
            });
        // The parallel side has one register for each bit of the width, and the other side is
        // mapped as a single port. A deserializer is parallel at its output and a serializer at
        // its input, so the two cases mirror each other.
        case CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE:
            map_serdes_registers(fifo, DB_BPORT_FIFO_OUTPUT_REG, "rx_output_dff_");
            return map_port(fifo, DB_BPORT_FIFO_INPUT_REG, own("rx_parallel_dffs"));
        case CDB_A_RB_FIFO_MODE_SERIALIZER_MODE:
            map_serdes_registers(fifo, DB_BPORT_FIFO_INPUT_REG, "tx_input_dff_");
            return map_port(fifo, DB_BPORT_FIFO_OUTPUT_REG, own("tx_output_dff"));
        default: VRL_FAIL("Invalid FIFO mode");
    }
    // clang-format on
}

// Maps what only the half rate and full rate modes use. The width decides how many output bits
// reach the core: 4 map cdata0in_ to cdata3in_, and 2 map just the first two.
void VRL_TRANSLATOR_JW_IREG::map_memory_fifo(const CDB_ATOM_NODE* fifo, int width, const IO_PORTS& io) const {
    // clang-format off
    map_rows(fifo, {
        {DB_IPORT_WRITE_ENABLE,      get_enable_port(input_of(fifo, DB_IPORT_WRITE_ENABLE), CDB_ATOM_VFIFO, FAKE_WRITE_ENABLE)},
        {DB_IPORT_READ_ENABLE,       get_enable_port(input_of(fifo, DB_IPORT_READ_ENABLE), CDB_ATOM_LFIFO, FAKE_READ_ENABLE)},
        {{DB_IPORT_DIN_FIFO_RX, 0},  FAKE_INPUT},
        {{DB_IPORT_DIN_FIFO_RX, 1},  FAKE_INPUT},
        {DB_BPORT_READ_ADDRESS_REG,  own("read_address_dff")},
        {DB_BPORT_WRITE_ADDRESS_REG, own("write_address_dff")},
    });
    // Each bit has a named output register, while its input register gets only a placeholder.
    for (int bit = 0; bit < width; ++bit) {
        map_rows(fifo, {
            {{DB_OPORT_FIFO_DOUT, bit},       io(LINES_TO_CORE[bit])},
            {{DB_BPORT_FIFO_OUTPUT_REG, bit}, own("output_dff_", std::to_string(bit))},
            {{DB_BPORT_FIFO_INPUT_REG, bit},  FAKE_OUTPUT},
        });
    }
    // clang-format on
}

// The bit slip nets cross over within a pair. Flipping the lowest bit of the place swaps 0 with 1
// and 2 with 3, so IO 0 listens on net161 and drives net163, which is the net that IO 1 listens
// on.
void VRL_TRANSLATOR_JW_IREG::map_lvds_fifo(const CDB_ATOM_NODE* fifo, const IO_PORTS& io) const {
    // clang-format off
    map_rows(fifo, {
        {{DB_IPORT_DIN_FIFO_RX, 0}, io("buf_ioreg_")},
        {{DB_IPORT_DIN_FIFO_RX, 1}, FAKE_INPUT},
        {DB_IPORT_BSLIPIN,          within(X4_IOEREG, BITSLIP_INPUT_NETS[io.x1_location])},
        {DB_IPORT_LOADEN,           top("lvds_loaden_in_", get_lvds_clock_pair(io))},
        {DB_IPORT_BSLIPCTL,         io("cein_")},
        {DB_OPORT_TXOUT,            io("ioreg_buf_")},
        {DB_OPORT_BSLIPOUT,         within(X4_IOEREG, BITSLIP_INPUT_NETS[io.x1_location ^ 1])},
        {DB_OPORT_BSLIPMAX,         io("bslipmax_")},
    });
    // clang-format on
    for (int bit = 0; bit < DQS_SERDES_WIDTH; ++bit) {
        map_port(fifo, {DB_IPORT_TXIN, bit}, get_lvds_line(LINES_FROM_CORE, bit, io));
        map_port(fifo, {DB_OPORT_RXOUT, bit}, get_lvds_line(LINES_TO_CORE, bit, io));
    }
}

void VRL_TRANSLATOR_JW_IREG::map_serdes_registers(const CDB_ATOM_NODE* fifo, DB_BURIED_PORT_TYPE parallel_side,
                                                  std::string_view stem) const {
    // A width of 4 maps registers 0 to 3 and leaves the higher bits without a port.
    const int width = static_cast<int>(get_uint_parameter_value(fifo, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH));
    for (int bit = 0; bit < width; ++bit) {
        map_port(fifo, {parallel_side, bit}, own(stem, std::to_string(bit)));
    }
    // Mapped once for the whole FIFO, not per bit. The bit slip mode has the reset register too,
    // but not the load register.
    map_port(fifo, DB_BPORT_RESET_REG, own("lvds_reset_dff"));
    map_port(fifo, DB_BPORT_LOAD_REG, own("load_dff"));
}

// Reads back what the scan chain level has been given, so those parameters must be set before the
// ports are mapped. The result has to agree with them, or the mapped clock would not be the one
// that the multiplexer selects.
SCHEMATIC_PORT VRL_TRANSLATOR_JW_IREG::get_read_clock(CDB_A_RB_FIFO_MODE mode, const IO_PORTS& io) const {
    const int base =
        VRL_TRANSLATOR_JW_IP_SCAN_CHAIN::get_io_index_base(get_parent_of_type(X4_IOEREG)->get_bcm_hier_name());
    // The scan chain numbers its IOs across groups, while the place counts within one. With a base
    // of 4 and place 2 the parameters end in "_ir6".
    const std::string index = std::to_string(base + io.x1_location);
    if (get_enum_absolute_param_value(IP_SCAN_CHAIN_NAME, "a_rb_fifo_rclk_sel_ipen_ir" + index) != "CFF") {
        // The selection is not fixed here, so the mode decides: half rate reads with the half rate
        // clock and every other mode with the DQS clock.
        return mode == CDB_A_RB_FIFO_MODE_HALF_RATE_MODE ? CLOCK_HR : CLOCK_DQS;
    }
    // Consulted only when the selection is fixed, since "_cff" holds the fixed value.
    const std::string_view select =
        get_enum_absolute_param_value(IP_SCAN_CHAIN_NAME, "a_rb_fifo_rclk_sel_cff_ir" + index);
    if (select == "RFIFO_RCLK_SEL_DQS_CLK") {
        return CLOCK_DQS;
    }
    // Any remaining selection means the IO's own clock line from the core side, clk_in1_.
    return select == "RFIFO_RCLK_SEL_SEQ_HR_CLK" ? CLOCK_HR : io("clk_in1_");
}
