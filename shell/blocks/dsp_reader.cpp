// A DSP block has no keys of its own: its one MAC atom says everything.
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

std::unique_ptr<VRL_CONFIG> read_dsp_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, 1);
    add_default_routes(*source.block.atoms.front(), source.design.get_re_netlist());
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND DSP("dsp", {CDB_BASIC_MAC}, read_dsp_block);

}  // namespace
