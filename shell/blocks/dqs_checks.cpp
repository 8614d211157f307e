// The checks of a DQS group's registers, DDIO cells, half-rate FIFO cells and gating delays.
#include "shell/blocks/dqs_checks.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "db/vrl/common/vrl_translator.h"
#include "db/vrl/ioregdqs/vrl_ioregdqs_atoms.h"
#include "platform/catalog/blocks/dqs_catalog.h"

void fail_unless_empty(const JSON_VALUE& entry, const CDB_ATOM_NODE& atom, const std::string& complaint) {
    if (!complaint.empty()) {
        entry.fail(fmt::format("atom {}: {}", atom.get_id(), complaint));
    }
}

bool is_set(const CDB_ATOM_NODE& atom, CGA_KEY key, int64_t value) {
    return atom.find_number(key) == value;
}

namespace {

using ioregdqs::find_driver;
using ioregdqs::input_of;
using ioregdqs::is_of_type;

// The role of a site in its IO or in dqs: "oreg" of "b2.oreg".
std::string_view get_role(std::string_view site) {
    return site.substr(site.find('.') + 1);
}

bool is_one_of(std::string_view role, std::initializer_list<std::string_view> roles) {
    return std::ranges::find(roles, role) != roles.end();
}

// The half-rate cells take their clock from a signal, and so do the registers of the termination.
bool needs_clock_signal(std::string_view role) {
    return is_one_of(role, {"oreg_hr0", "oreg_hr1", "ereg_hr", "vfifo_hr0", "vfifo_hr1", "lfifo_hr0", "lfifo_hr1",
                            "oct_hr", "oct", "oct_2x"});
}

// The strobe's sample register is the only one whose clock no setting reads.
bool needs_clock(const CDB_ATOM_NODE& atom, std::string_view role) {
    return !atom.is_ff() || role != "sample";
}

bool is_connected(const CDB_ATOM_NODE& atom, DB_INPUT_PORT_TYPE port) {
    return vrl_is_iterm_connected(input_of(&atom, port));
}

// A ddio_out may take its clock on these three, which are one wire in the block.
constexpr DB_INPUT_PORT_TYPE SPLIT_CLOCK[] = {DB_IPORT_CLOCK_HIGH, DB_IPORT_CLOCK_LOW, DB_IPORT_MUX_SEL};

// The termination's half-rate cell takes the first of clock high and the clock that has a signal, and looks at no
// other input of its clock.
bool is_clocked_by_signal_alone(std::string_view role) {
    return role == "oct_hr";
}

std::string check_clock(const CDB_ATOM_NODE& atom, std::string_view role) {
    const bool is_split = atom.is_ddio_out() && std::ranges::all_of(SPLIT_CLOCK, [&](DB_INPUT_PORT_TYPE port) {
                              return is_connected(atom, port);
                          });
    if (!is_split && !is_connected(atom, DB_IPORT_CLK) && !is_clocked_by_signal_alone(role)) {
        return fmt::format("{} {} needs its clock{}", atom.is_ff() ? "an" : "a", atom.get_type_info().get_name(),
                           atom.is_ddio_out() ? ": clk, or clock_high, clock_low and mux_sel together" : " on clk");
    }
    if (!needs_clock_signal(role)) {
        return {};
    }
    const bool has_signal = (atom.is_ddio_out() && find_driver(input_of(&atom, DB_IPORT_CLOCK_HIGH))) ||
                            find_driver(input_of(&atom, DB_IPORT_CLK));
    if (has_signal) {
        return {};
    }
    return atom.is_ddio_out() ? "a half-rate cell needs a signal on its clock, clock_high or clk"
                              : "a register of the termination needs a signal on clk";
}

// Tied, the three inputs of a split clock are tied alike. On oreg, a clock high comes with the other two, from its
// own signal.
std::string check_split_clock(const CDB_ATOM_NODE& atom, std::string_view role) {
    std::vector<const CDB_ATOM_ITERM*> split;
    for (const DB_INPUT_PORT_TYPE port : SPLIT_CLOCK) {
        if (const CDB_ATOM_ITERM* iterm = input_of(&atom, port)) {
            split.push_back(iterm);
        }
    }
    const bool is_tied_alike =
        std::ranges::all_of(split, &CDB_ATOM_ITERM::is_vcc) || std::ranges::all_of(split, &CDB_ATOM_ITERM::is_gnd);
    if (split.size() == std::size(SPLIT_CLOCK) && std::ranges::any_of(split, &CDB_ATOM_ITERM::is_vcc_or_gnd) &&
        !is_tied_alike) {
        return "clock_high, clock_low and mux_sel are one wire: where one is tied, all three are, to one level";
    }
    const CDB_ATOM_ITERM* clock_high = input_of(&atom, DB_IPORT_CLOCK_HIGH);
    if (role != "oreg" || !vrl_is_iterm_connected(clock_high)) {
        return {};
    }
    const bool is_one_wire =
        split.size() == std::size(SPLIT_CLOCK) && std::ranges::all_of(split, [&](const CDB_ATOM_ITERM* iterm) {
            return iterm->is_connected() && iterm->get_source() == clock_high->get_source() &&
                   iterm->is_vcc_or_gnd() == clock_high->is_vcc_or_gnd();
        });
    return is_one_wire ? "" : "on oreg, clock_high needs clock_low and mux_sel connected as it is, to the same signal";
}

// The VFIFO's and the LFIFO's half-rate cells share the FIFO's clear, which cannot preset.
std::string check_async_mode(const CDB_ATOM_NODE& atom, std::string_view role) {
    const bool is_fifo_cell = is_one_of(role, {"vfifo_hr0", "vfifo_hr1", "lfifo_hr0", "lfifo_hr1"});
    return is_fifo_cell && is_set(atom, CGA_ENUM_DDIO_ASYNC_MODE, CDB_DDIO_RESET_PRESET)
               ? "async_mode: a half-rate cell of the VFIFO or the LFIFO cannot be PRESET"
               : "";
}

// The negative clock is the clock's own line: in use, it is connected, and tied where the clock is.
std::string check_negative_clock(const CDB_ATOM_NODE& atom) {
    if (!is_set(atom, CGA_BOOL_USE_CLK_N, 1)) {
        return {};
    }
    const CDB_ATOM_ITERM* clock = input_of(&atom, DB_IPORT_CLK);
    const CDB_ATOM_ITERM* clock_n = input_of(&atom, DB_IPORT_CLK_N);
    if (!vrl_is_iterm_connected(clock_n)) {
        return "use_clk_n needs clk_n driven or tied";
    }
    if (!vrl_is_iterm_connected(clock) || clock->is_vcc_or_gnd() == clock_n->is_vcc_or_gnd()) {
        return {};
    }
    return "use_clk_n needs clk_n tied where clk is tied, and driven where it is driven";
}

// The pair of half-rate cells that feeds the two enables of the VFIFO or of the LFIFO.
struct HALF_RATE_PAIR {
    std::string_view fifo;
    DB_INPUT_PORT_TYPE inputs[2];
    std::string_view low;
    std::string_view high;
};

constexpr HALF_RATE_PAIR HALF_RATE_PAIRS[] = {
    {"vfifo", {DB_IPORT_QVLD_IN, DB_IPORT_INC_WR_PTR}, "vfifo_hr0", "vfifo_hr1"},
    {"lfifo", {DB_IPORT_RDATA_EN, DB_IPORT_RDATA_EN_FULL}, "lfifo_hr0", "lfifo_hr1"},
};

using ROLES = std::map<const CDB_ATOM_NODE*, std::string_view>;

// A ddio_out that feeds an enable of the FIFO is one of the FIFO's own pair, and the low cell feeds one enable only.
std::string check_half_rate_feeds(const CDB_ATOM_NODE& fifo, const HALF_RATE_PAIR& pair, const ROLES& roles) {
    int fed_by_low = 0;
    for (const DB_INPUT_PORT_TYPE input : pair.inputs) {
        const CDB_ATOM_NODE* driver = find_driver(input_of(&fifo, input));
        if (!is_of_type(driver, CDB_ATOM_DDIO_OUT)) {
            continue;
        }
        const auto role = roles.find(driver);
        if (role == roles.end() || (role->second != pair.low && role->second != pair.high)) {
            return fmt::format("a ddio_out that feeds the {} is on dqs.{} or dqs.{}; atom {} is not", pair.fifo,
                               pair.low, pair.high, driver->get_id());
        }
        fed_by_low += role->second == pair.low ? 1 : 0;
    }
    return fed_by_low < 2 ? "" : fmt::format("dqs.{} feeds one input of the {}, not both", pair.low, pair.fifo);
}

// The gating delay reaches the strobe's delay chain and the sample register; the ungating delay the chain alone.
std::string check_gating_delay(const CDB_ATOM_NODE& delay, std::string_view role) {
    const CDB_ATOM_OTERM* data_out = delay.get_output_term_by_type(DB_OPORT_DATA_OUT, 0);
    const auto is_chain_input = [](const CDB_ATOM_ITERM* iterm, DB_INPUT_PORT_TYPE port) {
        return iterm->get_my_node()->is_dqs_delay_chain() && iterm->is_used_as(port);
    };
    if (role == "gating_delay") {
        const bool is_kept = data_out && std::ranges::all_of(data_out->get_fanouts(), [&](const CDB_ATOM_ITERM* iterm) {
                                 return iterm->get_my_node()->is_dqs_delay_chain()
                                            ? is_chain_input(iterm, DB_IPORT_DQS_ENABLE)
                                            : iterm->get_my_node()->is_ff();
                             });
        return is_kept ? ""
                       : "data_out: the gating delay drives the dqs_enable of the dqs_delay_chain and ffs, and "
                         "nothing else";
    }
    const bool is_kept = data_out && data_out->has_fanout_exactly(1) &&
                         is_chain_input(data_out->get_first_fanout(), DB_IPORT_DQS_DISABLE_N);
    return is_kept ? ""
                   : "data_out: the ungating delay drives the dqs_disable_n of the dqs_delay_chain, and nothing else";
}

// What clocks the registers and the DDIO cells of the group and how they are tied, and what the FIFOs' half-rate
// cells and the gating delays feed.
}  // namespace

void check_dqs_cells(const BLOCK_SOURCE& source) {
    ROLES roles;
    for (const JSON_VALUE& entry : source.json.at("sites").members()) {
        roles[source.find_atom(entry)] = get_role(entry.get_key());
    }
    for (const JSON_VALUE& entry : source.json.at("sites").members()) {
        const CDB_ATOM_NODE& atom = *source.find_atom(entry);
        const std::string_view role = get_role(entry.get_key());
        for (const HALF_RATE_PAIR& pair : HALF_RATE_PAIRS) {
            if (role == pair.fifo) {
                fail_unless_empty(entry, atom, check_half_rate_feeds(atom, pair, roles));
            }
        }
        if (role == "gating_delay" || role == "ungating_delay") {
            fail_unless_empty(entry, atom, check_gating_delay(atom, role));
        }
        const bool is_register = atom.is_ff() || atom.is_ddio_in() || atom.is_ddio_oe() || atom.is_ddio_out();
        if (!is_register) {
            continue;
        }
        if (needs_clock(atom, role)) {
            fail_unless_empty(entry, atom, check_clock(atom, role));
        }
        if (atom.is_ddio_out() && !is_clocked_by_signal_alone(role)) {
            fail_unless_empty(entry, atom, check_split_clock(atom, role));
            fail_unless_empty(entry, atom, check_async_mode(atom, role));
        }
        if (atom.is_ddio_in()) {
            fail_unless_empty(entry, atom, check_negative_clock(atom));
        }
    }
}
