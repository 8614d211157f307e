// A DSP block has no keys of its own: its one MAC atom says everything.
#include <fmt/format.h>

#include "platform/netlist/cut_mac_unified_util.h"
#include "shell/block_reader.h"

namespace {

constexpr CDB_RE_TYPE DEFAULT_ROUTE[] = {CDB_RE_LEIM_ENUM};

// The translator must know by which way each clock and clear arrives, and most designs do not care.
void add_default_routes(const CDB_ATOM_NODE& mac, CDB_RE_NETLIST& re_netlist) {
    for (const auto& iterm : mac.get_iterms()) {
        const bool has_two_ways = iterm->is_used_as(DB_IPORT_CLK) || iterm->is_used_as(DB_IPORT_ACLR);
        if (has_two_ways && cdb_is_driven(iterm.get()) && !iterm->get_equivalent_re_iterm()) {
            re_netlist.route(*iterm, DEFAULT_ROUTE);
        }
    }
}

// With its chain adder a block adds the sum of the block before it, which comes on every bit of adder_chain_in. Bit 0
// of adder_chain_out tells the block whether the next one adds its sum, so it may go to that one only.
void check_adder_chain(const BLOCK_SOURCE& source, const CDB_ATOM_NODE& mac) {
    const auto fail = [&](std::string_view complaint) {
        source.json.at("atoms").fail(fmt::format("atom {}: {}", mac.get_id(), complaint));
    };
    if (mac.find_number(CGA_MAC_USE_CHAINADDER).value_or(0) != 0) {
        const CDB_ATOM_NODE* first_source = nullptr;
        for (int bit = 0; bit < CDB_MAC_CHAIN_WIDTH; ++bit) {
            const CDB_ATOM_ITERM* iterm = mac.get_input_term_by_type(DB_IPORT_ADDER_CHAIN_IN, bit);
            const CDB_ATOM_NODE* from = iterm && iterm->get_source() ? iterm->get_source()->get_my_node() : nullptr;
            if (!from || !from->is_mac() || (first_source && from != first_source)) {
                fail(fmt::format("with use_chainadder, every bit of adder_chain_in comes from one mac; bit {} does not",
                                 bit));
            }
            first_source = from;
        }
    }
    const CDB_ATOM_OTERM* chain_out = mac.get_output_term_by_type(DB_OPORT_ADDER_CHAIN_OUT, 0);
    if (CUT_MAC_UNIFIED_UTIL().get_basic_mode(&mac) != CDB_MAC_MODE_25X25_TRIPLE && cdb_is_connected(chain_out) &&
        (!chain_out->has_fanout_exactly(1) || !chain_out->get_first_fanout()->get_my_node()->is_mac())) {
        fail("bit 0 of adder_chain_out drives one input only, of a mac");
    }
}

std::unique_ptr<VRL_CONFIG> read_dsp_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, 1);
    check_adder_chain(source, *source.block.atoms.front());
    add_default_routes(*source.block.atoms.front(), source.design.get_re_netlist());
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND DSP("dsp", {CDB_BASIC_MAC}, read_dsp_block);

}  // namespace
