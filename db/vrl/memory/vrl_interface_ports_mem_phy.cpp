// The PHY's ports on the interface block. A signal that passes through the PHY has the same place on the interface
// port where it enters and on the one where it leaves, so one row serves its input and its output.
#include <initializer_list>
#include <utility>

#include "db/vrl/memory/vrl_interface_port_table.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"

namespace {

using namespace vrl_memory_rows;

constexpr int LANE_COUNT = 5;
constexpr int PHASE_STEP = 4;  // from one phase of a pin to the next, on the interface port

// The logical bits from one byte lane to the next; none for a signal that is not split into lanes. A lane may have
// fewer pins than its stride has room for, and the bits left over have no entry.
struct LANE_STRIDES {
    int in = 0;
    int out = 0;
};

// Within a lane, logical bit j is phase j % phases of pin j / phases.
struct PIN_ROW {
    MEM_PHY_SIGNAL signal;
    VRL_MEMORY_FAMILY families;
    int phases;
    LANE_STRIDES strides;
    int port;                         // the number of the interface port; each further lane takes the next
    int first_pin;                    // not 0 where the row continues the one before
    std::initializer_list<int> bits;  // of each pin's phase 0
};

// clang-format off
constexpr PIN_ROW READ_PINS[] = {
    // signal                  families phases strides   port pin bits
    {PHY_DQ_DIN,               JW_ONLY, 4,     {36, 36}, 3,   0,  {0, 1, 2, 20, 21, 22, 60, 61, 62}},
    {PHY_DQ_DIN,               YR_ONLY, 4,     {32, 36}, 3,   0,  {61, 60, 62, 43, 21, 20, 22, 3}},
    {PHY_DQSLOGIC_RDATA_VALID, BOTH,    1,     {1, 1},   3,   0,  {82}},
};

constexpr PIN_ROW WRITE_PINS[] = {
    // signal                    families phases strides   port pin bits
    {PHY_ADDR_ACLR,              JW_ONLY, 1,     {},       2,   0,  {56, 57, 58, 59, 96, 97, 98, 99,
                                                                     136, 137, 138, 139}},
    {PHY_ADDR_ACLR,              JW_ONLY, 1,     {},       1,   12, {16, 17, 18, 19}},
    {PHY_ADDR_ACLR,              YR_ONLY, 1,     {},       2,   0,  {18, 19, 58, 59, 56, 57, 98, 99}},
    {PHY_ADDR_ACLR,              YR_ONLY, 1,     {},       1,   8,  {56, 57, 58, 59, 98, 99, 136, 137}},
    {PHY_ADDR_DOUT,              JW_ONLY, 4,     {},       2,   0,  {40, 41, 42, 43, 80, 81, 82, 83,
                                                                     120, 121, 122, 123}},
    {PHY_ADDR_DOUT,              JW_ONLY, 4,     {},       1,   12, {0, 1, 2, 3}},
    {PHY_ADDR_DOUT,              YR_ONLY, 4,     {},       2,   0,  {2, 3, 42, 43, 40, 41, 82, 83}},
    {PHY_ADDR_DOUT,              YR_ONLY, 4,     {},       1,   8,  {40, 41, 42, 43, 82, 83, 120, 121}},
    {PHY_BA_ACLR,                JW_ONLY, 1,     {},       1,   0,  {56, 57, 58}},
    {PHY_BA_ACLR,                YR_ONLY, 1,     {},       2,   0,  {138, 136, 137}},
    {PHY_BA_DOUT,                JW_ONLY, 4,     {},       1,   0,  {40, 41, 42}},
    {PHY_BA_DOUT,                YR_ONLY, 4,     {},       2,   0,  {122, 120, 121}},
    {PHY_CAS_N_ACLR,             JW_ONLY, 1,     {},       1,   0,  {96}},
    {PHY_CAS_N_ACLR,             YR_ONLY, 1,     {},       1,   0,  {18}},
    {PHY_CAS_N_DOUT,             JW_ONLY, 4,     {},       1,   0,  {80}},
    {PHY_CAS_N_DOUT,             YR_ONLY, 4,     {},       1,   0,  {2}},
    {PHY_CK_DOUT,                JW_ONLY, 4,     {},       2,   0,  {0}},
    {PHY_CK_DOUT,                YR_ONLY, 4,     {},       2,   0,  {80}},
    {PHY_CKE_ACLR,               JW_ONLY, 1,     {},       2,   0,  {18, 19}},
    {PHY_CKE_ACLR,               YR_ONLY, 1,     {},       4,   0,  {59, 98}},
    {PHY_CKE_DOUT,               JW_ONLY, 4,     {},       2,   0,  {2, 3}},
    {PHY_CKE_DOUT,               YR_ONLY, 4,     {},       4,   0,  {43, 82}},
    {PHY_CK_N_DOUT,              JW_ONLY, 4,     {},       2,   0,  {1}},
    {PHY_CK_N_DOUT,              YR_ONLY, 4,     {},       2,   0,  {81}},
    {PHY_CS_N_ACLR,              JW_ONLY, 1,     {},       1,   0,  {138, 139}},
    {PHY_CS_N_ACLR,              YR_ONLY, 1,     {},       1,   0,  {96, 97}},
    {PHY_CS_N_DOUT,              JW_ONLY, 4,     {},       1,   0,  {122, 123}},
    {PHY_CS_N_DOUT,              YR_ONLY, 4,     {},       1,   0,  {80, 81}},
    {PHY_DM_DOUT,                JW_ONLY, 4,     {4, 4},   3,   0,  {82}},
    {PHY_DM_DOUT,                YR_ONLY, 4,     {4, 4},   3,   0,  {2}},
    {PHY_DQ_DOUT,                JW_ONLY, 4,     {36, 36}, 3,   0,  {0, 1, 2, 40, 41, 42, 120, 121, 122}},
    {PHY_DQ_DOUT,                YR_ONLY, 4,     {36, 32}, 3,   0,  {121, 120, 122, 83, 41, 40, 42, 3}},
    {PHY_DQ_OE,                  JW_ONLY, 2,     {18, 18}, 3,   0,  {28, 29, 30, 68, 69, 70, 148, 149, 150}},
    {PHY_DQ_OE,                  YR_ONLY, 2,     {18, 16}, 3,   0,  {149, 148, 150, 111, 69, 68, 70, 31}},
    {PHY_DQSB_DOUT,              BOTH,    4,     {4, 4},   3,   0,  {81}},
    {PHY_DQSB_OE,                BOTH,    2,     {2, 2},   3,   0,  {109}},
    {PHY_DQS_DOUT,               BOTH,    4,     {4, 4},   3,   0,  {80}},
    {PHY_DQSLOGIC_ACLR_FIFOCTRL, BOTH,    1,     {1, 1},   3,   0,  {199}},
    {PHY_DQSLOGIC_ACLR_PSTAMBLE, BOTH,    1,     {1, 1},   3,   0,  {200}},
    {PHY_DQSLOGIC_DQS_ENA,       BOTH,    1,     {2, 2},   3,   0,  {161, 162}},
    {PHY_DQSLOGIC_FIFO_RESET,    BOTH,    1,     {1, 1},   3,   0,  {163}},
    {PHY_DQSLOGIC_INC_RDATA_EN,  BOTH,    1,     {2, 2},   3,   0,  {201, 202}},
    {PHY_DQSLOGIC_INC_WR_PTR,    BOTH,    1,     {2, 2},   3,   0,  {188, 189}},
    {PHY_DQSLOGIC_OCT,           BOTH,    1,     {2, 2},   3,   0,  {195, 196}},
    {PHY_DQSLOGIC_READ_LATENCY,  BOTH,    1,     {5, 5},   3,   0,  {190, 191, 192, 193, 194}},
    {PHY_DQS_OE,                 BOTH,    2,     {2, 2},   3,   0,  {108}},
    {PHY_ODT_ACLR,               JW_ONLY, 1,     {},       1,   0,  {98, 99}},
    {PHY_ODT_ACLR,               YR_ONLY, 1,     {},       3,   0,  {98, 59}},
    {PHY_ODT_DOUT,               JW_ONLY, 4,     {},       1,   0,  {82, 83}},
    {PHY_ODT_DOUT,               YR_ONLY, 4,     {},       3,   0,  {82, 43}},
    {PHY_RAS_N_ACLR,             JW_ONLY, 1,     {},       1,   0,  {59}},
    {PHY_RAS_N_ACLR,             YR_ONLY, 1,     {},       1,   0,  {19}},
    {PHY_RAS_N_DOUT,             JW_ONLY, 4,     {},       1,   0,  {43}},
    {PHY_RAS_N_DOUT,             YR_ONLY, 4,     {},       1,   0,  {3}},
    {PHY_RESET_N_ACLR,           JW_ONLY, 1,     {},       3,   0,  {139}},
    {PHY_RESET_N_ACLR,           YR_ONLY, 1,     {},       5,   0,  {98}},
    {PHY_RESET_N_DOUT,           JW_ONLY, 4,     {},       3,   0,  {123}},
    {PHY_RESET_N_DOUT,           YR_ONLY, 4,     {},       5,   0,  {82}},
    {PHY_WE_N_ACLR,              JW_ONLY, 1,     {},       1,   0,  {97}},
    {PHY_WE_N_ACLR,              YR_ONLY, 1,     {},       1,   0,  {138}},
    {PHY_WE_N_DOUT,              JW_ONLY, 4,     {},       1,   0,  {81}},
    {PHY_WE_N_DOUT,              YR_ONLY, 4,     {},       1,   0,  {122}},
};

// In YR's last lane, and on the input side only, the second enables of the first two pins are crossed.
constexpr std::pair<int, int> YR_CROSSED_DQ_OE_BITS{73, 75};

// The other ports, in several tables because they go in before, between and after the pins.
constexpr VRL_INTERFACE_RUN<DB_INPUT_PORT_TYPE> BUS_INPUTS[] = {
    // port                        low high interface port      from bit
    {PHY_IN_KOL_ADDRESS,           0,  15,  "hmc_coreout_17",   33},
    {PHY_IN_KOL_READ,              0,  0,   "hmc_coreout_18",   0},
    {PHY_IN_KOL_RESET_N,           0,  0,   "hmc_coreout_17",   49},
    {PHY_IN_KOL_WRITEDATA,         0,  31,  "hmc_coreout_17",   0},
    {PHY_IN_KOL_WRITE,             0,  0,   "hmc_coreout_17",   32},
};
constexpr VRL_INTERFACE_RUN<DB_INPUT_PORT_TYPE> RESET_INPUT[] = {
    {MEMORY_IN_GLOBAL_RESET_N,     0,  0,   "hmc_coreout_18",   6},
};
constexpr VRL_INTERFACE_RUN<DB_INPUT_PORT_TYPE> CONTROL_INPUTS[] = {
    {PHY_IN_PLL_ADDR_CMD_CLK,      0,  0,   "pll_addr_cmd_clk", 0},
    {PHY_IN_PLL_OVU_CLK,           0,  0,   "pll_ovu_clk",      0, YR_ONLY},
    {PHY_IN_PLL_KOL_CLK,           0,  0,   "pll_kol_clk",      0},
    {PHY_IN_PLL_LOCKED,            0,  0,   "hmc_coreout_18",   3},
    {PHY_IN_SCAN_EN,               0,  0,   "hmc_coreout_18",   34},
    {PHY_IN_SOFT_RESET_N,          0,  0,   "hmc_coreout_18",   7},
};

constexpr VRL_INTERFACE_RUN<DB_OUTPUT_PORT_TYPE> BUS_OUTPUTS[] = {
    // port                         low high interface port     from bit
    {PHY_OUT_KOL_READDATA,          0,  15,  "hmc_corein_17",   0},
    {PHY_OUT_KOL_READDATA,          16, 31,  "hmc_corein_18",   0},
    {PHY_OUT_KOL_WAITREQUEST,       0,  0,   "hmc_corein_17",   24},
    {PHY_OUT_IOINT_OVU_CAL_FAIL,    0,  0,   "hmc_corein_18",   16},
    {PHY_OUT_IOINT_OVU_CAL_SUCCESS, 0,  0,   "hmc_corein_18",   17},
    {PHY_OUT_IOINT_OVU_RLAT,        0,  4,   "hmc_corein_18",   18},
    {PHY_OUT_IOINT_OVU_WLAT,        0,  3,   "hmc_corein_17",   16},
};
constexpr VRL_INTERFACE_RUN<DB_OUTPUT_PORT_TYPE> RESET_OUTPUT[] = {
    {PHY_OUT_PHY_RESET_N,           0,  0,   "hmc_corein_18",   23},
};
// clang-format on

// One end of each row's signal: its input or its output.
template <typename PORT>
void add_pins(VRL_INTERFACE_TABLE_FILLER<PORT>& filler, std::span<const PIN_ROW> rows, PORT MEM_PHY_SIGNAL::*end,
              int LANE_STRIDES::*stride_of_end, const std::string& port_prefix) {
    for (const PIN_ROW& row : rows) {
        if (!holds_for(row, filler.get_family())) {
            continue;
        }
        const int stride = row.strides.*stride_of_end;
        for (int lane = 0; lane < (stride > 0 ? LANE_COUNT : 1); ++lane) {
            const std::string interface_port = port_prefix + std::to_string(row.port + lane);
            int bit = lane * stride + row.first_pin * row.phases;
            for (const int pin_bit : row.bits) {
                for (int phase = 0; phase < row.phases; ++phase) {
                    filler.add_bit(row.signal.*end, bit++, interface_port, pin_bit + phase * PHASE_STEP);
                }
            }
        }
    }
}

}  // namespace

void vrl_fill_mem_phy_port_tables(VRL_MEMORY_FAMILY family, VRL_INTERFACE_INPUT_TABLE& inputs,
                                  VRL_INTERFACE_OUTPUT_TABLE& outputs) {
    VRL_INTERFACE_TABLE_FILLER input_filler(inputs, family);
    input_filler.add_runs(BUS_INPUTS);
    add_pins(input_filler, READ_PINS, &MEM_PHY_SIGNAL::in, &LANE_STRIDES::in, "phyout_");
    input_filler.add_runs(RESET_INPUT);
    add_pins(input_filler, WRITE_PINS, &MEM_PHY_SIGNAL::in, &LANE_STRIDES::in, "coreout_");
    input_filler.add_runs(CONTROL_INPUTS);
    input_filler.finish();
    if (family == VRL_MEMORY_FAMILY::YR) {
        auto& enables = inputs[PHY_DQ_OE.in];
        std::swap(enables[YR_CROSSED_DQ_OE_BITS.first], enables[YR_CROSSED_DQ_OE_BITS.second]);
    }

    VRL_INTERFACE_TABLE_FILLER output_filler(outputs, family);
    output_filler.add_runs(BUS_OUTPUTS);
    add_pins(output_filler, READ_PINS, &MEM_PHY_SIGNAL::out, &LANE_STRIDES::out, "corein_");
    add_pins(output_filler, WRITE_PINS, &MEM_PHY_SIGNAL::out, &LANE_STRIDES::out, "phyin_");
    output_filler.add_runs(RESET_OUTPUT);
    output_filler.finish();
}
