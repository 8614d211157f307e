/*
 * Translates one chain atom into the settings of two blocks, the delay chain and the gate, each of
 * which looks the atom up for itself. Without the atom both blocks take defaults and no ports are
 * mapped. The ports of the gate are mapped along with those of the delay chain, as the atom
 * carries both.
 */
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs_delay_chain.h"

using namespace ioregdqs;

namespace {

// The gating enum is used directly as the index of by_gating, so the columns must keep the order
// of its values: test, enabled, disabled.
struct GATED_PARAM {
    std::string_view param;
    std::string_view by_gating[CDB_DQS_GATING_DISABLED + 1];  // empty: left to the default
    std::string_view default_value;
};

// clang-format off
constexpr GATED_PARAM GATED_PARAMS[] = {
    // parameter          TEST      ENABLED   DISABLED   default
    {"a_rb_dqs_ena_dft", {"DFT_EN", "DFT_DS", "DFT_DS"}, "DFT_DS"},
    {"a_rb_dqs_ena",     {{},       "DQS_EN", "DQS_DS"}, "DQS_EN"},
};
// clang-format on

}  // namespace

void VRL_TRANSLATOR_JW_DQS_DELAY_CHAIN::configure() {
    const CDB_ATOM_NODE* chain = get_atom(DQS_DELAY_CHAIN_ATOM);
    set_default("a_rb_addi", get_wys_default_for_enum_param("a_rb_addi"));
    if (chain) {
        set_param("a_sel", get_bool_parameter_value(chain, CGA_BOOL_BYPASS_DQS_DELAY) ? "NO_DLY" : "TWO_DLYSTG");
    }
    set_default("a_sel", "NO_DLY");
    set_default("a_rb_co", get_wys_default_for_enum_param("a_rb_co"));
}

void VRL_TRANSLATOR_JW_DQS_DELAY_CHAIN::configure_ports() const {
    const CDB_ATOM_NODE* chain = get_atom(DQS_DELAY_CHAIN_ATOM);
    if (!chain) {
        return;
    }
    // One schematic port serves both the enable and the active-low disable input of the atom.
    const SCHEMATIC_PORT enable = get_dqs_enable_port();
    // clang-format off
    map_rows(chain, {
        {DB_IPORT_DQS_IN,        DQS_IN},
        {DB_IPORT_DQS_ENABLE,    enable},
        {DB_IPORT_DQS_DISABLE_N, enable},
        {DB_IPORT_UPDATE_ENABLE, top("updten_core")},
        {DB_OPORT_DQS_BUS_OUT,   FAKE_OUTPUT},
        {{DB_BPORT_DFF, 0},      within(DQS_LOGIC_TOP, "x3/postamble_dff")},
        {{DB_BPORT_DFF, 1},      within(DQS_LOGIC_TOP, "x3/pos_postamble_dff")},
    });
    // clang-format on
    for (int bit = 0; bit < DQS_DELAY_CTRL_WIDTH; ++bit) {
        // The control bits have no row in the table above. Each bit of the bus is mapped to the
        // fake input on its own.
        map_port(chain, {DB_IPORT_DELAY_CTRL_IN, bit}, FAKE_INPUT);
    }
}

void VRL_TRANSLATOR_JW_DQS_ENABLE::configure() {
    const CDB_ATOM_NODE* chain = get_atom(DQS_DELAY_CHAIN_ATOM);
    // Without a chain this value only gets past the range check. The loop then skips the table and
    // applies the defaults.
    const int gating = chain ? get_enum_parameter_value(chain, CGA_ENUM_DQS_GATING) : CDB_DQS_GATING_ENABLED;
    // Keeps the index into by_gating within its three entries.
    VRL_CHECK(gating >= CDB_DQS_GATING_TEST && gating <= CDB_DQS_GATING_DISABLED,
              "Invalid setting on dqs_delay_chain parameter");
    for (const auto& [param, by_gating, default_value] : GATED_PARAMS) {
        // Gating TEST sets a_rb_dqs_ena_dft to DFT_EN but has an empty entry for a_rb_dqs_ena,
        // which therefore ends up at DQS_EN. Gating DISABLED sets the two to DFT_DS and DQS_DS.
        if (chain && !by_gating[gating].empty()) {
            set_param(param, by_gating[gating]);
        }
        set_default(param, default_value);
    }
}
