// A DSP block has no keys of its own: its one MAC atom says everything.
#include <limits>

#include <fmt/format.h>

#include "db/vrl/dsp/vrl_jowell_port_interface.h"
#include "db/vrl/dsp/vrl_kz_port_interface.h"
#include "platform/netlist/cut_mac_unified_util.h"
#include "shell/block_reader.h"
#include "shell/blocks/mac_checks.h"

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

// The two results share the block's output pins as the mode divides them. Only a result that drives something takes
// its pins.
void check_results(const BLOCK_SOURCE& source, const CDB_ATOM_NODE& mac) {
    const VRL_DSP_MODE mode(&mac, CUT_MAC_UNIFIED_UTIL());
    const bool is_jw = dev_is_jw_family(source.design.get_family());
    const bool has_result_b = is_jw ? vrl_jw_dsp_has_result_b(mode) : vrl_kz_dsp_has_result_b(mode);
    // KZ maps every bit that the catalogue gives result_a, some past its last pin.
    const int result_a_bits = is_jw ? vrl_jw_dsp_count_result_a_bits(mode) : std::numeric_limits<int>::max();
    const std::string_view mode_name = get_mac_mode_name(mac, mode.basic_mode);
    for (const auto& oterm : mac.get_oterms()) {
        if (!oterm->has_fanout()) {
            continue;
        }
        const int bit = oterm->get_literal_index();
        const auto fail = [&](std::string_view complaint) {
            source.json.at("atoms").fail(fmt::format("atom {}: {}, but bit {} of it drives atom {}", mac.get_id(),
                                                     complaint, bit,
                                                     oterm->get_first_fanout()->get_my_node()->get_id()));
        };
        if (oterm->is_used_as(DB_OPORT_RESULT_B) && !has_result_b) {
            fail(fmt::format("mode {} has no result_b", mode_name));
        }
        if (oterm->is_used_as(DB_OPORT_RESULT_A) && bit >= result_a_bits) {
            fail(fmt::format("in mode {} result_a has {} bits", mode_name, result_a_bits));
        }
    }
}

std::unique_ptr<VRL_CONFIG> read_dsp_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, 1);
    check_adder_chain(source, *source.block.atoms.front());
    check_results(source, *source.block.atoms.front());
    add_default_routes(*source.block.atoms.front(), source.design.get_re_netlist());
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND DSP("dsp", {CDB_BASIC_MAC}, read_dsp_block);

}  // namespace
