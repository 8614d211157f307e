// An x16 DQS I/O group: the block names the group, and puts each of its atoms on one of the group's sites.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_ioregdqs_atoms.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_ip_scan_chain.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/cut_ffpll_loc_info.h"
#include "platform/device/dev_dqs_group.h"
#include "shell/attribute_bounds.h"
#include "shell/block_reader.h"
#include "shell/blocks/dqs_checks.h"
#include "shell/name_advice.h"

namespace {

using ioregdqs::find_driver;
using ioregdqs::input_of;
using ioregdqs::is_lvds_mode;

DEV_DQS_GROUP_PLAN read_group(const BLOCK_SOURCE& source) {
    const JSON_VALUE& name = source.json.at("group");
    DEV_DQS_GROUP_PLAN plan{name.as_string()};
    if (const std::string complaint = DEV_DQS_GROUP::check_name(source.design.get_device(), plan.name);
        !complaint.empty()) {
        name.fail(complaint);
    }
    if (const JSON_VALUE* dqs_io = source.json.find("dqs_io")) {
        const std::optional<int> io = DEV_DQS_GROUP::find_io(dqs_io->as_string());
        if (!io) {
            dqs_io->fail("expected an IO, \"a0\" to \"d3\"");
        }
        plan.dqs_io = *io;
    }
    return plan;
}

void read_sites(const BLOCK_SOURCE& source, const DEV_DQS_GROUP& group) {
    const JSON_VALUE& sites = source.json.at("sites");
    std::unordered_set<int> taken_sites;
    std::unordered_set<const CDB_ATOM_NODE*> placed_atoms;
    for (const JSON_VALUE& entry : sites.members()) {
        const std::optional<DEV_DQS_SITE> site = group.find_site(entry.get_key());
        if (!site) {
            entry.fail("a DQS group has no such site; " +
                       advise_names(entry.get_key(), DEV_DQS_GROUP::get_site_names()));
        }
        if (!taken_sites.insert(site->gid).second) {
            entry.fail("this site is given twice");
        }
        CDB_ATOM_NODE* atom = source.find_atom(entry);
        if (atom->get_location_index() != DEV_ILLEGAL_GLOBAL_ID) {
            entry.fail(fmt::format("atom {} has another site already", atom->get_id()));
        }
        if (!site->accepts(atom->get_basic_type())) {
            entry.fail(fmt::format("atom {} is of type {}, which this site cannot hold; it takes {}{}", atom->get_id(),
                                   atom->get_type_info().get_name(), get_type_name(site->basic_type),
                                   site->takes_ff ? " or ff" : ""));
        }
        atom->set_location_index(site->gid);
        placed_atoms.insert(atom);
    }
    for (const CDB_ATOM_NODE* atom : source.block.atoms) {
        if (!placed_atoms.contains(atom)) {
            sites.fail(fmt::format("atom {} has no site in this group", atom->get_id()));
        }
    }
}

void check_bounds_at_site(const BLOCK_SOURCE& source, const JSON_VALUE& entry) {
    const CDB_ATOM_NODE& atom = *source.find_atom(entry);
    if (const std::optional<BOUND_BREACH> breach = find_bound_breach(atom, source.design.get_family())) {
        const CGA_ATTRIBUTE& attribute = *atom.get_type_info().find_attribute(breach->key);
        entry.fail(fmt::format("atom {}: {} {}: {}", atom.get_id(), cga_get_kind_name(breach->key.kind),
                               atom.get_type_info().get_short_name(attribute), breach->complaint));
    }
}

// The group's first clock of each use, in the order of the sites: only these count for a use's settings.
std::vector<const JSON_VALUE*> find_first_clocks(const BLOCK_SOURCE& source) {
    const JSON_VALUE& sites = source.json.at("sites");
    std::vector<const JSON_VALUE*> first_clocks;
    std::set<int64_t> uses;
    for (int clock = 0; clock < DQS_CLK_PHASE_SELECT_COUNT; ++clock) {
        if (const JSON_VALUE* entry = sites.find(fmt::format("dqs.clock{}", clock))) {
            const CDB_ATOM_NODE& select = *source.find_atom(*entry);
            if (uses.insert(select.find_number(CGA_ENUM_PHYSICAL_CLOCK_SOURCE).value()).second) {
                first_clocks.push_back(entry);
            }
        }
    }
    return first_clocks;
}

// The strobe's delays belong to its own IO's pad: another pad that is given one is refused.
void check_strobe_delays(const BLOCK_SOURCE& source, const DEV_DQS_GROUP_PLAN& plan) {
    const std::string strobe_io = DEV_DQS_GROUP::get_io_name(plan.dqs_io);
    for (int io = 0; io < DQS_IO_COUNT; ++io) {
        const JSON_VALUE* pad = source.json.at("sites").find(DEV_DQS_GROUP::get_io_name(io) + ".pad");
        if (io == plan.dqs_io || !pad) {
            continue;
        }
        const CDB_ATOM_NODE& atom = *source.find_atom(*pad);
        for (const CGA_SETTING& setting : atom.get_settings(CDB_SETTINGS::WRITTEN)) {
            for (const auto& row : VRL_TRANSLATOR_JW_IP_SCAN_CHAIN::STROBE_DELAYS) {
                if (setting.key == CGA_KEY(row.attribute)) {
                    pad->fail(fmt::format(
                        "atom {}: {} is a delay of the strobe, whose pad is on {}", atom.get_id(),
                        atom.get_type_info().get_short_name(*atom.get_type_info().find_attribute(setting.key)),
                        strobe_io));
                }
            }
        }
    }
}

// The strobe's delays count on its own IO's pad only, and a use's phase on the first clock of that use only.
void check_group_bounds(const BLOCK_SOURCE& source, const DEV_DQS_GROUP_PLAN& plan) {
    check_strobe_delays(source, plan);
    if (const JSON_VALUE* pad = source.json.at("sites").find(DEV_DQS_GROUP::get_io_name(plan.dqs_io) + ".pad")) {
        check_bounds_at_site(source, *pad);
    }
    for (const JSON_VALUE* entry : find_first_clocks(source)) {
        check_bounds_at_site(source, *entry);
    }
}

std::string describe(const CDB_ATOM_NODE& atom) {
    return fmt::format("atom {} is of type {}", atom.get_id(), atom.get_type_info().get_name());
}

// What a setting needs of one of its atom's inputs.
enum class NEED { SIGNAL, DQS_CONFIG };

// A setting that needs an input: a signal to act on, or the scan chain's control of what it sets.
struct INPUT_NEED {
    CDB_ATOM_BASIC_TYPE type;
    CGA_KEY key;
    int64_t value;
    const char* setting;
    DB_INPUT_PORT_TYPE port;
    const char* input;
    NEED need;
};

// clang-format off
const INPUT_NEED INPUT_NEEDS[] = {
    {CDB_BASIC_DQS_DELAY_CHAIN,  CGA_BOOL_USE_UPDATE_ENABLE,  1,                      "use_update_enable",          DB_IPORT_UPDATE_ENABLE,             "update_enable",             NEED::SIGNAL},
    {CDB_BASIC_DQS_ENABLE_CTRL,  CGA_ENUM_PHASE_TRANSFER_REG, CDB_DQS_SWITCH_DYNAMIC, "phase_transfer_reg DYNAMIC", DB_IPORT_ENABLE_PHASE_TRANSFER_REG, "enable_phase_transfer_reg", NEED::DQS_CONFIG},
};
// clang-format on

// Of the group's first POSTAMBLE clock only.
constexpr INPUT_NEED DYNAMIC_POSTAMBLE_PHASE = {CDB_BASIC_CLK_PHASE_SELECT,
                                                CGA_BOOL_USE_PHASECTRLIN,
                                                1,
                                                "use_phasectrlin",
                                                DB_IPORT_PHASE_CTRL_IN,
                                                "phase_ctrl_in",
                                                NEED::DQS_CONFIG};

// The counters that reach an LVDS clock, in runs: "0 to 3 or 14 to 17".
std::string describe_lvds_counters() {
    std::vector<int> counters(std::begin(VRL_LVDS_COUNTERS_OF_VALUE_0), std::end(VRL_LVDS_COUNTERS_OF_VALUE_0));
    counters.insert(counters.end(), std::begin(VRL_LVDS_COUNTERS_OF_VALUE_1), std::end(VRL_LVDS_COUNTERS_OF_VALUE_1));
    std::ranges::sort(counters);
    std::vector<std::string> runs;
    for (size_t first = 0; first < counters.size();) {
        size_t last = first;
        while (last + 1 < counters.size() && counters[last + 1] == counters[last] + 1) {
            ++last;
        }
        runs.push_back(last == first ? fmt::to_string(counters[first])
                                     : fmt::format("{} to {}", counters[first], counters[last]));
        first = last + 1;
    }
    return fmt::to_string(fmt::join(runs, " or "));
}

std::string check_input_need(const CDB_ATOM_NODE& atom, const INPUT_NEED& need) {
    if (!is_set(atom, need.key, need.value)) {
        return {};
    }
    const CDB_ATOM_NODE* driver = find_driver(input_of(&atom, need.port));
    if (!driver) {
        return fmt::format("{} needs a signal on {}", need.setting, need.input);
    }
    if (need.need == NEED::DQS_CONFIG && !driver->is_dqs_config()) {
        return fmt::format("{} needs {} from a dqs_config; {}", need.setting, need.input, describe(*driver));
    }
    return {};
}

// The clock of an LVDS FIFO comes from a PLL's counter through its LVDS output, and on jowellv then through a
// serdes_dpa, whose clock and load enable come from that one LVDS output.
// The clock that the counter picks of its pair goes to select.
std::string check_lvds_clock(const CDB_ATOM_NODE& fifo, const DESIGN& design, std::optional<bool>& select) {
    const int64_t mode = fifo.find_number(CGA_ENUM_A_RB_FIFO_MODE).value();
    const CDB_ATOM_NODE* source = find_driver(input_of(&fifo, DB_IPORT_WRITE_CLK));
    if (!source) {
        return "an LVDS FIFO needs a signal on write_clk";
    }
    const bool is_jowellv = design.get_family() == DEV_FAMILY_JOWELLV;
    const CDB_ATOM_NODE* lvds_output = source;
    if (is_jowellv) {
        if (!source->is_serdes_dpa()) {
            return "on jowellv, an LVDS FIFO's write_clk comes from a serdes_dpa, which a pll_lvds_output drives; " +
                   describe(*source);
        }
        const bool is_tx = mode == CDB_A_RB_FIFO_MODE_SERIALIZER_MODE;
        lvds_output = find_driver(input_of(source, is_tx ? DB_IPORT_SERDES_TX_CLK : DB_IPORT_SERDES_RX_CLK));
        if (!lvds_output) {
            return {};  // a serdes_dpa that passes no clock leaves the FIFO's selects at their defaults
        }
        const char* const loaden = is_tx ? "serdes_tx_loaden" : "serdes_rx_loaden";
        if (find_driver(input_of(source, is_tx ? DB_IPORT_SERDES_TX_LOADEN : DB_IPORT_SERDES_RX_LOADEN)) !=
            lvds_output) {
            return fmt::format("atom {}: {} comes from atom {}, as its clock does", source->get_id(), loaden,
                               lvds_output->get_id());
        }
    }
    if (!lvds_output->is_pll_lvds_output()) {
        return fmt::format("the clock of an LVDS FIFO comes from a pll_lvds_output{}; {}",
                           is_jowellv ? ", through a serdes_dpa" : "", describe(*lvds_output));
    }
    const CDB_ATOM_NODE* counter = find_driver(input_of(lvds_output, DB_IPORT_CCOUT));
    if (!counter || !counter->is_pll_output_counter()) {
        return fmt::format("atom {}: a pll_lvds_output that clocks an LVDS FIFO needs a pll_output_counter on ccout",
                           lvds_output->get_id());
    }
    if (counter->get_location_index() == DEV_ILLEGAL_GLOBAL_ID) {
        return fmt::format(
            "atom {}: a pll_output_counter that clocks an LVDS FIFO needs a site, whose sub is its index",
            counter->get_id());
    }
    const int index = CUT_FFPLL_LOC_INFO::get_pll_output_counter_index(
        design.get_device().get_die_info()->get_dygr_die_info(), counter->get_location_index());
    select = vrl_find_lvds_clock_select(index);
    if (!select) {
        return fmt::format("atom {}: a pll_output_counter at sub {} reaches no LVDS clock; it takes {}",
                           counter->get_id(), index, describe_lvds_counters());
    }
    return {};
}

// A BITSLIP FIFO works the bit slip of one DESERIALIZER.
std::string check_bitslip(const CDB_ATOM_NODE& fifo) {
    const CDB_ATOM_OTERM* bitslip = fifo.get_output_term_by_type(DB_OPORT_BSLIPOUT, 0);
    const CDB_ATOM_ITERM* fanout = bitslip && bitslip->has_fanout_exactly(1) ? bitslip->get_first_fanout() : nullptr;
    const CDB_ATOM_NODE* deserializer =
        fanout && fanout->is_used_as(DB_IPORT_BSLIPIN) ? fanout->get_my_node() : nullptr;
    const bool is_deserializer = deserializer && deserializer->is_ir_fifo_userdes() &&
                                 is_set(*deserializer, CGA_ENUM_A_RB_FIFO_MODE, CDB_A_RB_FIFO_MODE_DESERIALIZER_MODE);
    return is_deserializer ? "" : "a BITSLIP FIFO's bslipout drives the bslipin of one DESERIALIZER, and nothing else";
}

std::string_view get_clock_use_name(const CDB_ATOM_NODE& select) {
    const int64_t use = select.find_number(CGA_ENUM_PHYSICAL_CLOCK_SOURCE).value();
    return select.get_type_info().find_attribute(CGA_ENUM_PHYSICAL_CLOCK_SOURCE)->get_value_name(use);
}

// An input that a clk_phase_select clocks takes its DQS clock, or where the cell can, its HR one.
std::string check_clock_use(const CDB_ATOM_ITERM* clock, std::string_view name, bool takes_hr) {
    const CDB_ATOM_NODE* select = find_driver(clock);
    if (!select || !select->is_clk_phase_select() ||
        is_set(*select, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_DQS) ||
        (takes_hr &&
         is_set(*select, CGA_ENUM_PHYSICAL_CLOCK_SOURCE, CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_HR))) {
        return {};
    }
    return fmt::format("{} comes from a {} clk_phase_select, if from one; atom {} is {}", name,
                       takes_hr ? "DQS or HR" : "DQS", select->get_id(), get_clock_use_name(*select));
}

// Without a clock select on the IO's fifo_clock, the FIFO's own read_clk names the read clock: none where it is left
// out or tied to vcc, else the core's, or that of a DQS or HR clk_phase_select.
std::string check_wired_read_clock(const CDB_ATOM_NODE& fifo) {
    const CDB_ATOM_ITERM* read_clk = input_of(&fifo, DB_IPORT_READ_CLK);
    if (!read_clk || read_clk->is_vcc()) {
        return {};
    }
    if (!read_clk->is_connected() || read_clk->is_gnd()) {
        return fmt::format("read_clk {}; drive it, or tie it to vcc or leave it out for no read clock",
                           read_clk->is_gnd() ? "is tied to gnd" : "dangles");
    }
    return check_clock_use(read_clk, "read_clk", true);
}

// What the FIFO's IO reads of its clocks and its write enable.
std::string check_fifo_inputs(const CDB_ATOM_NODE& fifo, bool has_clock_select) {
    const CDB_ATOM_ITERM* write_enable = input_of(&fifo, DB_IPORT_WRITE_ENABLE);
    if (write_enable && write_enable->is_gnd()) {
        return "write_enable is driven or tied to vcc, never tied to gnd";
    }
    const bool is_lvds = is_lvds_mode(CDB_A_RB_FIFO_MODE(fifo.find_number(CGA_ENUM_A_RB_FIFO_MODE).value()));
    if (!is_lvds && !vrl_is_iterm_connected(input_of(&fifo, DB_IPORT_WRITE_CLK))) {
        return "a FIFO needs write_clk driven or tied";
    }
    return has_clock_select ? "" : check_wired_read_clock(fifo);
}

std::string check_fifo(const CDB_ATOM_NODE& fifo, const DESIGN& design, bool has_clock_select,
                       std::optional<bool>& lvds_select) {
    const int64_t mode = fifo.find_number(CGA_ENUM_A_RB_FIFO_MODE).value();
    if (mode < CDB_A_RB_FIFO_MODE_HALF_RATE_MODE || mode > CDB_A_RB_FIFO_MODE_SERIALIZER_MODE) {
        return "a_rb_fifo_mode: a FIFO of a DQS group cannot be RESERVED or INVALID";
    }
    if (std::string complaint = check_fifo_inputs(fifo, has_clock_select); !complaint.empty()) {
        return complaint;
    }
    if (!is_lvds_mode(CDB_A_RB_FIFO_MODE(mode))) {
        return {};
    }
    if (std::string complaint = check_lvds_clock(fifo, design, lvds_select); !complaint.empty()) {
        return complaint;
    }
    return mode == CDB_A_RB_FIFO_MODE_BITSLIP_MODE ? check_bitslip(fifo) : "";
}

// Of the first clocks, the scan chain may work the phase of the postamble's only, and the inversion of any but the
// address and command clock's.
void check_clock_phases(const BLOCK_SOURCE& source) {
    for (const JSON_VALUE* entry : find_first_clocks(source)) {
        const CDB_ATOM_NODE& select = *source.find_atom(*entry);
        const int64_t use = select.find_number(CGA_ENUM_PHYSICAL_CLOCK_SOURCE).value();
        const bool is_address = use == CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_ADDR_CMD;
        if (use == CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE) {
            fail_unless_empty(*entry, select, check_input_need(select, DYNAMIC_POSTAMBLE_PHASE));
        } else if ((is_address || use == CDB_ATOM_LEVELING_DELAY_CHAIN_CLOCK_SOURCE_VALUE_POSTAMBLE_0P) &&
                   is_set(select, CGA_BOOL_USE_PHASECTRLIN, 1)) {
            fail_unless_empty(*entry, select,
                              "use_phasectrlin: the group's first ADDR_CMD or POSTAMBLE_0P clock has a fixed phase");
        }
        if (is_address && is_set(select, CGA_ENUM_INVERT_PHASE, CDB_DQS_SWITCH_DYNAMIC)) {
            fail_unless_empty(*entry, select, "invert_phase: the group's first ADDR_CMD clock cannot be DYNAMIC");
        }
    }
}

// The two bits of a read clock select are both tied, to a choice of clock, or both worked by one io_config.
std::string check_read_clock_select(const CDB_ATOM_NODE& select) {
    const CDB_ATOM_ITERM* bit_0 = input_of(&select, DB_IPORT_CLOCK_SEL, 0);
    const CDB_ATOM_ITERM* bit_1 = input_of(&select, DB_IPORT_CLOCK_SEL, 1);
    if (!vrl_is_iterm_connected(bit_0) || !vrl_is_iterm_connected(bit_1)) {
        return "clock_sel needs both bits driven or tied";
    }
    if (bit_0->is_vcc_or_gnd() || bit_1->is_vcc_or_gnd()) {
        if (!bit_0->is_vcc_or_gnd() || !bit_1->is_vcc_or_gnd()) {
            return "clock_sel: tie both bits, or drive both from one io_config";
        }
        return bit_0->is_vcc() && bit_1->is_vcc() ? "clock_sel 3 selects nothing; it takes 0, 1 or 2" : "";
    }
    const CDB_ATOM_NODE* driver = find_driver(bit_0);
    if (driver != find_driver(bit_1) || !driver->is_io_config()) {
        return "clock_sel: tie both bits, or drive both from one io_config";
    }
    return {};
}

// Each input of the strobe's gate is left out, tied, or driven; a delay chain that drives one has a signal to delay.
// The group's dqs_enable_ctrl sets the gate, which a tie would set otherwise. A DLL that sets the chain's delay is on
// the left or the right of the die, which only its site tells.
std::string check_dqs_delay_chain(const CDB_ATOM_NODE& chain, bool has_enable_control) {
    constexpr std::pair<DB_INPUT_PORT_TYPE, const char*> GATE_INPUTS[] = {{DB_IPORT_DQS_ENABLE, "dqs_enable"},
                                                                          {DB_IPORT_DQS_DISABLE_N, "dqs_disable_n"}};
    for (const auto& [port, name] : GATE_INPUTS) {
        const CDB_ATOM_ITERM* input = input_of(&chain, port);
        if (input && !input->is_connected()) {
            return fmt::format("{} dangles; drive it, tie it, or leave it out", name);
        }
        if (input && input->is_vcc_or_gnd() && has_enable_control) {
            return fmt::format("{} is tied, but the group's dqs_enable_ctrl sets the gate; drive it", name);
        }
        const CDB_ATOM_NODE* driver = find_driver(input);
        if (driver && driver->is_delay_chain() && !cdb_is_driven(input_of(driver, DB_IPORT_D))) {
            return fmt::format("atom {}: a delay_chain that drives {} needs a signal on d", driver->get_id(), name);
        }
    }
    const CDB_ATOM_NODE* controller = find_driver(input_of(&chain, DB_IPORT_DELAY_CTRL_IN));
    if (controller && controller->is_dll() && controller->get_location_index() == DEV_ILLEGAL_GLOBAL_ID) {
        return fmt::format("atom {}: a dll that drives delay_ctrl_in needs a site, whose x picks the DLL",
                           controller->get_id());
    }
    return {};
}

// The IO of a site, as "b2" for "b2.oreg", or "dqs".
std::string_view get_site_owner(std::string_view site) {
    return site.substr(0, site.find('.'));
}

// An IO's output buffer takes what it sends from cells of its own IO, and an IO's configuration cell works cells of
// its own IO only.
std::string check_io_cells_served(const CDB_ATOM_NODE& atom, std::string_view owner,
                                  const std::unordered_map<const CDB_ATOM_NODE*, std::string_view>& owners) {
    const auto find_other_io = [&](const CDB_ATOM_NODE* served) -> std::optional<std::string_view> {
        const auto found = served ? owners.find(served) : owners.end();
        if (found == owners.end() || found->second == owner || found->second == "dqs") {
            return std::nullopt;
        }
        return found->second;
    };
    if (atom.get_basic_type() == CDB_BASIC_IO_OBUF) {
        constexpr std::pair<DB_INPUT_PORT_TYPE, const char*> SENT[] = {{DB_IPORT_D, "d"}, {DB_IPORT_OE, "oe"}};
        for (const auto& [port, name] : SENT) {
            const CDB_ATOM_NODE* driver = find_driver(input_of(&atom, port));
            if (const std::optional<std::string_view> io = find_other_io(driver)) {
                return fmt::format("{} comes from atom {} on {}; an obuf sends what the cells of its own IO give", name,
                                   driver->get_id(), *io);
            }
        }
    }
    if (atom.is_io_config()) {
        for (const auto& output : atom.get_oterms()) {
            for (const CDB_ATOM_ITERM* fanout : output->get_fanouts()) {
                if (const std::optional<std::string_view> io = find_other_io(fanout->get_my_node())) {
                    return fmt::format("setting_out drives atom {} on {}; an io_config works the cells of its own IO",
                                       fanout->get_my_node()->get_id(), *io);
                }
            }
        }
    }
    return {};
}

// The group's FIFOs share one write enable, and its output buffers one termination control: no two tie them
// differently.
void check_shared_inputs(const BLOCK_SOURCE& source) {
    struct SHARED_INPUT {
        CDB_ATOM_BASIC_TYPE type;
        DB_INPUT_PORT_TYPE port;
        const char* name;
        const char* cells;
        bool (*counts)(const CDB_ATOM_ITERM& input);
        const char* (*describe)(const CDB_ATOM_ITERM& input);
    };
    const SHARED_INPUT SHARED_INPUTS[] = {
        {CDB_BASIC_IR_FIFO_USERDES, DB_IPORT_WRITE_ENABLE, "write_enable", "FIFOs",
         [](const CDB_ATOM_ITERM& input) { return input.is_connected(); },
         [](const CDB_ATOM_ITERM& input) { return input.is_vcc() ? "ties it to vcc" : "drives it"; }},
        {CDB_BASIC_IO_OBUF, DB_IPORT_TERMINATION_CONTROL, "termination_control", "output buffers",
         [](const CDB_ATOM_ITERM& input) { return input.is_vcc_or_gnd(); },
         [](const CDB_ATOM_ITERM& input) { return input.is_vcc() ? "ties it to vcc" : "ties it to gnd"; }},
    };
    for (const SHARED_INPUT& shared : SHARED_INPUTS) {
        const CDB_ATOM_NODE* first = nullptr;
        std::string_view first_use;
        for (const JSON_VALUE& entry : source.json.at("sites").members()) {
            const CDB_ATOM_NODE& atom = *source.find_atom(entry);
            const CDB_ATOM_ITERM* input = input_of(&atom, shared.port);
            if (atom.get_basic_type() != shared.type || !input || !shared.counts(*input)) {
                continue;
            }
            const std::string_view use = shared.describe(*input);
            if (!first) {
                first = &atom;
                first_use = use;
            } else if (use != first_use) {
                entry.fail(fmt::format("atom {}: {}: the group's {} share one, and atom {} {}", atom.get_id(),
                                       shared.name, shared.cells, first->get_id(), first_use));
            }
        }
    }
}

// Each FIFO, with what its IO reads of it; and the LVDS FIFOs of a pair of IOs, which share a clock select.
void check_fifos(const BLOCK_SOURCE& source) {
    const JSON_VALUE& sites = source.json.at("sites");
    // By the IO group's letter and the pair of IOs in it, the first LVDS FIFO's clock of the pair.
    std::map<std::pair<char, int>, std::pair<bool, const CDB_ATOM_NODE*>> lvds_pairs;
    for (const JSON_VALUE& entry : sites.members()) {
        const CDB_ATOM_NODE& atom = *source.find_atom(entry);
        if (!atom.is_ir_fifo_userdes()) {
            continue;
        }
        const std::string_view io = get_site_owner(entry.get_key());
        const bool has_clock_select = sites.find(fmt::format("{}.fifo_clock", io)) != nullptr;
        std::optional<bool> lvds_select;
        fail_unless_empty(entry, atom, check_fifo(atom, source.design, has_clock_select, lvds_select));
        const std::pair<char, int> pair = {io[0], (io[1] - '0') / 2};
        const auto first = lvds_select ? lvds_pairs.try_emplace(pair, *lvds_select, &atom).first : lvds_pairs.end();
        if (first != lvds_pairs.end() && first->second.first != *lvds_select) {
            fail_unless_empty(
                entry, atom,
                fmt::format("the LVDS FIFOs of {0}{1} and {0}{2} take one clock of their pair, and the "
                            "counter of atom {3} picks the other",
                            pair.first, pair.second * 2, pair.second * 2 + 1, first->second.second->get_id()));
        }
    }
}

// The wiring of the cells that serve the FIFOs, the strobe and the IOs: clock selects, delay chains, buffers and
// configuration cells.
void check_cell_wiring(const BLOCK_SOURCE& source) {
    const JSON_VALUE& sites = source.json.at("sites");
    std::unordered_map<const CDB_ATOM_NODE*, std::string_view> owners;
    for (const JSON_VALUE& entry : sites.members()) {
        owners.emplace(source.find_atom(entry), get_site_owner(entry.get_key()));
    }
    for (const JSON_VALUE& entry : sites.members()) {
        const CDB_ATOM_NODE& atom = *source.find_atom(entry);
        const std::string_view site = entry.get_key();
        if (site == "dqs.oct") {
            fail_unless_empty(entry, atom, check_clock_use(input_of(&atom, DB_IPORT_CLK), "clk", false));
        }
        if (atom.get_basic_type() == CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT) {
            fail_unless_empty(entry, atom, check_read_clock_select(atom));
        }
        if (atom.is_dqs_delay_chain()) {
            fail_unless_empty(entry, atom, check_dqs_delay_chain(atom, sites.find("dqs.enable_ctrl") != nullptr));
        }
        if (const std::string_view owner = get_site_owner(site); owner != "dqs") {
            fail_unless_empty(entry, atom, check_io_cells_served(atom, owner, owners));
        }
    }
    check_shared_inputs(source);
}

// What the design alone shows of the rules that the group's translator keeps.
void check_group_rules(const BLOCK_SOURCE& source) {
    check_clock_phases(source);
    check_fifos(source);
    check_cell_wiring(source);
    for (const JSON_VALUE& entry : source.json.at("sites").members()) {
        const CDB_ATOM_NODE& atom = *source.find_atom(entry);
        for (const INPUT_NEED& need : INPUT_NEEDS) {
            if (atom.get_basic_type() == need.type) {
                fail_unless_empty(entry, atom, check_input_need(atom, need));
            }
        }
    }
}

std::unique_ptr<VRL_CONFIG> read_dqs_block(const BLOCK_SOURCE& source) {
    const DEV_DQS_GROUP_PLAN plan = read_group(source);
    read_sites(source, DEV_DQS_GROUP(source.design.get_device(), plan));
    check_group_bounds(source, plan);
    check_group_rules(source);
    check_dqs_cells(source);
    return std::make_unique<VRL_CONFIG_JW_IOREGDQS>(source.block, plan.name);
}

const BLOCK_KIND DQS("dqs",
                     {CDB_BASIC_CLK_PHASE_SELECT, CDB_BASIC_DDIO_IN, CDB_BASIC_DDIO_OE, CDB_BASIC_DDIO_OUT,
                      CDB_BASIC_DELAY_CHAIN, CDB_BASIC_DQS_CONFIG, CDB_BASIC_DQS_DELAY_CHAIN, CDB_BASIC_DQS_ENABLE_CTRL,
                      CDB_BASIC_FF, CDB_BASIC_IO_CONFIG, CDB_BASIC_IO_IBUF, CDB_BASIC_IO_OBUF, CDB_BASIC_IO_PAD,
                      CDB_BASIC_IR_FIFO_USERDES, CDB_BASIC_LFIFO, CDB_BASIC_READ_FIFO_READ_CLOCK_SELECT,
                      CDB_BASIC_VFIFO},
                     read_dqs_block);

}  // namespace
