/*
 * Sets up the DQS side of an IO group. Configuring places three children and runs them in order:
 * the logic top, the bus and the clock selects. The logic top alone receives atoms, so the bus
 * reads its mode from the delay chain atom held there, which is why the logic top is configured
 * first. The clock selects use no atoms of their own either: they go through the group's IOs,
 * trace the write clock of each LVDS read FIFO back to a PLL output counter, and turn the
 * counter's index into one of two values.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "platform/device/cut_ffpll_loc_info.h"
#include "platform/runtime/gen_profile.h"

using namespace ioregdqs;

namespace {

// One clock select and the two neighbouring IOs that decide it. A lower_place of 2 stands for
// places 2 and 3 of the IO group, and 0 for places 0 and 1.
struct LVDS_PAIR {
    std::string_view io_group;
    int lower_place;
    std::string_view param;
    std::string_view value_0;  // also the default
    std::string_view value_1;
};

// The letters of the selects do not follow those of the IO groups.
// clang-format off
constexpr LVDS_PAIR LVDS_PAIRS[] = {
    {"io_a", 2, "a_r_rxclk_c", "SEL_PAIR_0809_0", "SEL_PAIR_0809_1"},
    {"io_a", 0, "a_r_rxclk_d", "SEL_PAIR_1213_0", "SEL_PAIR_1213_1"},
    {"io_b", 2, "a_r_rxclk_a", "SEL_PAIR_0001_0", "SEL_PAIR_0001_1"},
    {"io_b", 0, "a_r_rxclk_b", "SEL_PAIR_0405_0", "SEL_PAIR_0405_1"},
    {"io_c", 2, "a_r_txclk_c", "SEL_PAIR_1011_0", "SEL_PAIR_1011_1"},
    {"io_c", 0, "a_r_txclk_d", "SEL_PAIR_1415_0", "SEL_PAIR_1415_1"},
    {"io_d", 2, "a_r_txclk_a", "SEL_PAIR_0203_0", "SEL_PAIR_0203_1"},
    {"io_d", 0, "a_r_txclk_b", "SEL_PAIR_0607_0", "SEL_PAIR_0607_1"},
};
// clang-format on

}  // namespace

// The two lists share no index, so the order of the tests does not matter. Counter 16 gives true,
// counter 14 gives false, and counter 5 is in neither list and gives nullopt, which the caller
// must test before using the value.
std::optional<bool> vrl_find_lvds_clock_select(int counter_index) {
    if (std::ranges::count(VRL_LVDS_COUNTERS_OF_VALUE_1, counter_index) > 0) {
        return true;
    }
    if (std::ranges::count(VRL_LVDS_COUNTERS_OF_VALUE_0, counter_index) > 0) {
        return false;
    }
    return std::nullopt;
}

void VRL_TRANSLATOR_JW_DQS::configure() {
    init_translators();
    to_message_dump_file("//------DQS START");
    m_dqs_logic_top.configure();
    m_dqs_bus.configure();
    m_rx_tx_clk.configure();
    to_message_dump_file("//------DQS END");
}

// Needs configure() to have run, since the children are placed and the atoms handed over there and
// not here.
void VRL_TRANSLATOR_JW_DQS::configure_ports() {
    to_message_dump_file("//------DQS START PORTS");
    m_dqs_logic_top.configure_ports();
    to_message_dump_file("//------DQS END PORTS");
}

void VRL_TRANSLATOR_JW_DQS::init_translators() {
    place_child(m_dqs_logic_top, "x0");
    place_child(m_dqs_bus, "x2");
    place_child(m_rx_tx_clk, "x3");
    // The bus and the clock selects get no atoms. They find what they need through their
    // ancestors.
    share_atoms_with(m_dqs_logic_top);
}

void VRL_TRANSLATOR_JW_DQS_BUS::configure() {
    const auto& logic_top = *get_ancestor<VRL_TRANSLATOR_JW_DQS>().get_dqs_logic_top_translator();
    if (const CDB_ATOM_NODE* chain = logic_top.get_dqs_delay_chain_atom()) {
        const int width = get_int_parameter_value(chain, CGA_INT_DQS_NETWORK_WIDTH);
        const auto* const mode = std::ranges::find(BUS_MODES_BY_WIDTH, width, &BUS_MODE::network_width);
        // The check must precede the use of mode, which is the end of the table for an unlisted
        // width. A width of 18 gives X16MODEA1, while 17 stops here.
        VRL_CHECK(mode != std::end(BUS_MODES_BY_WIDTH), "Invalid setting on DQS_NETWORK_WIDTH on dqs_delay_chain atom");
        set_param("a_rdqsbus_mode", mode->value);
    }
    // Runs whether or not a chain was found, so it relies on set_default leaving a parameter alone
    // that set_param has already set.
    set_default("a_rdqsbus_mode", "GND_SUPPLY");
}

// IOs whose names are not among those of the table leave their selects at the defaults.
void VRL_TRANSLATOR_JW_RX_TX_CLK::configure() {
    for (const auto& [name, x4] : *get_ancestor<VRL_TRANSLATOR_JW_IOREGDQS>().get_x4_translator_map()) {
        // The IO group's name is the first key of the x1 map less its last character, so the map
        // must not be empty and its keys must end in a single character for the place.
        std::string_view io_group = x4.get_x1_translator_map()->begin()->first;
        io_group.remove_suffix(1);
        for (const LVDS_PAIR& pair : LVDS_PAIRS) {
            if (pair.io_group != io_group) {
                continue;
            }
            // Both IOs of a pair bear on the same select, the upper place being read first: 3 and
            // then 2 for a lower_place of 2.
            for (const int place : {pair.lower_place + 1, pair.lower_place}) {
                const LEVEL* ireg = x4.get_x1_translator(place)->get_ioereg_translator()->get_ireg_translator();
                if (const CDB_ATOM_NODE* fifo = ireg->get_atom(READ_FIFO)) {
                    set_clock_select_from_read_fifo(fifo, pair.param, pair.value_0, pair.value_1);
                }
            }
        }
    }
    // Comes after all IOs were read, and goes over the table rather than the IOs, so that a pair
    // whose IO group is absent still gets its value.
    for (const LVDS_PAIR& pair : LVDS_PAIRS) {
        set_default(pair.param, pair.value_0);
    }
}

void VRL_TRANSLATOR_JW_RX_TX_CLK::set_clock_select_from_read_fifo(const CDB_ATOM_NODE* read_fifo_atom,
                                                                  std::string_view param, std::string_view value_0,
                                                                  std::string_view value_1) {
    const CDB_ATOM_NODE* pll_lvds_output = find_pll_lvds_output(read_fifo_atom);
    if (!pll_lvds_output) {
        // Nothing is set here, which leaves the select to the default that configure() gives at
        // its end.
        return;
    }
    VRL_ASSERT(pll_lvds_output->is_pll_lvds_output());
    const CDB_ATOM_NODE* counter =
        get_driver(input_of(pll_lvds_output, DB_IPORT_CCOUT),
                   "ccout_iterm != NULL && ::cdb_is_connected(ccout_iterm) && !ccout_iterm->is_vcc_or_gnd()");
    VRL_CHECK(counter->is_pll_output_counter(),
              "pll_output_counter != NULL && pll_output_counter->is_pll_output_counter()");
    const int gid = get_gid(counter);

    const GEN_PROFILER profiler("VRL", "Load DEV_DIE_INFO_TYPE_ROUTE");
    DYGR_DIE_INFO* die_info = m_dev_die_info->get_dygr_die_info();
    // The route data is loaded only on first need, and before the counter's index is looked up
    // with the same die info.
    if (!die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE)) {
        die_info->load_data(DEV_DIE_INFO_TYPE_ROUTE);
    }
    const std::optional<bool> is_value_1 =
        vrl_find_lvds_clock_select(CUT_FFPLL_LOC_INFO::get_pll_output_counter_index(die_info, gid));
    // A counter that reaches neither clock stops the translation instead of falling back to the
    // default. For a_r_rxclk_c, counter 17 gives SEL_PAIR_0809_1 and counter 2 gives
    // SEL_PAIR_0809_0.
    VRL_CHECK(is_value_1, "Unexpected PLL Counter index in LVDS design");
    set_param(param, *is_value_1 ? value_1 : value_0);
}

// What should be the PLL's LVDS output; null for a FIFO that no such clock reaches. On family 8 the clock passes
// through the DPA block, on family 17 it does not.
const CDB_ATOM_NODE* VRL_TRANSLATOR_JW_RX_TX_CLK::find_pll_lvds_output(const CDB_ATOM_NODE* read_fifo_atom) const {
    const CDB_A_RB_FIFO_MODE mode = get_fifo_mode(read_fifo_atom);
    if (!is_lvds_mode(mode)) {
        return nullptr;
    }
    const CDB_ATOM_NODE* source = get_driver(
        input_of(read_fifo_atom, DB_IPORT_WRITE_CLK),
        "write_clk_iterm != NULL && ::cdb_is_connected(write_clk_iterm) && !write_clk_iterm->is_vcc_or_gnd()");
    // The driver is returned as found. That it is an LVDS output of a PLL is asserted by the
    // caller.
    if (m_family == DEV_FAMILY_DIZIROR) {
        return source;
    }
    VRL_CHECK(source->is_serdes_dpa(), "serdes_dpa_atom != NULL && serdes_dpa_atom->is_serdes_dpa()");
    // Only the serializer mode takes the transmit inputs of the DPA block. The other LVDS modes
    // take the receive inputs.
    const bool is_tx = mode == CDB_A_RB_FIFO_MODE_SERIALIZER_MODE;
    const CDB_ATOM_NODE* clock_driver =
        find_driver(input_of(source, is_tx ? DB_IPORT_SERDES_TX_CLK : DB_IPORT_SERDES_RX_CLK));
    // An undriven clock input is allowed and gives null. Once the clock is driven, the load enable
    // must be driven too, and by the same node, because a single counter is derived for the pair.
    if (clock_driver) {
        const CDB_ATOM_NODE* load_driver =
            get_driver(input_of(source, is_tx ? DB_IPORT_SERDES_TX_LOADEN : DB_IPORT_SERDES_RX_LOADEN),
                       "lden_iterm != NULL && ::cdb_is_connected(lden_iterm) && !lden_iterm->is_vcc_or_gnd()");
        VRL_CHECK(clock_driver == load_driver, "pll_lvds_output == lden_iterm->get_source()->get_my_node()");
    }
    return clock_driver;
}
