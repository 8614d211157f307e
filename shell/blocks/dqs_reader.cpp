// An x16 DQS I/O group: the block names the group, and puts each of its atoms on one of the group's sites.
#include <algorithm>
#include <set>
#include <unordered_set>

#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_ioregdqs_atoms.h"
#include "db/vrl/ioregdqs/vrl_translator_jw_dqs.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/cut_ffpll_loc_info.h"
#include "platform/device/dev_dqs_group.h"
#include "shell/attribute_bounds.h"
#include "shell/block_reader.h"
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

// The strobe's delays count on its own IO's pad only, and a use's phase on the first clock of that use only.
void check_group_bounds(const BLOCK_SOURCE& source, const DEV_DQS_GROUP_PLAN& plan) {
    if (const JSON_VALUE* pad = source.json.at("sites").find(DEV_DQS_GROUP::get_io_name(plan.dqs_io) + ".pad")) {
        check_bounds_at_site(source, *pad);
    }
    for (const JSON_VALUE* entry : find_first_clocks(source)) {
        check_bounds_at_site(source, *entry);
    }
}

bool is_set(const CDB_ATOM_NODE& atom, CGA_KEY key, int64_t value) {
    return atom.find_number(key) == value;
}

std::string describe(const CDB_ATOM_NODE& atom) {
    return fmt::format("atom {} is of type {}", atom.get_id(), atom.get_type_info().get_name());
}

// What a setting needs of one of its atom's inputs.
enum class NEED { CONNECTION, SIGNAL, DQS_CONFIG };

// A setting that needs an input: a clock of its own, or the scan chain's control of what it sets.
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
    {CDB_BASIC_DDIO_IN,          CGA_BOOL_USE_CLK_N,          1,                      "use_clk_n",                  DB_IPORT_CLK_N,                     "clk_n",                     NEED::CONNECTION},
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
    const CDB_ATOM_ITERM* input = input_of(&atom, need.port);
    if (need.need == NEED::CONNECTION) {
        return input && input->is_connected() ? ""
                                              : fmt::format("{} needs {} driven or tied", need.setting, need.input);
    }
    const CDB_ATOM_NODE* driver = find_driver(input);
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
std::string check_lvds_clock(const CDB_ATOM_NODE& fifo, const DESIGN& design) {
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
    if (!vrl_find_lvds_clock_select(index)) {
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

std::string check_fifo(const CDB_ATOM_NODE& fifo, const DESIGN& design) {
    const int64_t mode = fifo.find_number(CGA_ENUM_A_RB_FIFO_MODE).value();
    if (mode < CDB_A_RB_FIFO_MODE_HALF_RATE_MODE || mode > CDB_A_RB_FIFO_MODE_SERIALIZER_MODE) {
        return "a_rb_fifo_mode: a FIFO of a DQS group cannot be RESERVED or INVALID";
    }
    if (!is_lvds_mode(CDB_A_RB_FIFO_MODE(mode))) {
        return {};
    }
    if (std::string complaint = check_lvds_clock(fifo, design); !complaint.empty()) {
        return complaint;
    }
    return mode == CDB_A_RB_FIFO_MODE_BITSLIP_MODE ? check_bitslip(fifo) : "";
}

void fail_unless_empty(const JSON_VALUE& entry, const CDB_ATOM_NODE& atom, const std::string& complaint) {
    if (!complaint.empty()) {
        entry.fail(fmt::format("atom {}: {}", atom.get_id(), complaint));
    }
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

// What the design alone shows of the rules that the group's translator keeps.
void check_group_rules(const BLOCK_SOURCE& source) {
    check_clock_phases(source);
    for (const JSON_VALUE& entry : source.json.at("sites").members()) {
        const CDB_ATOM_NODE& atom = *source.find_atom(entry);
        if (atom.is_ir_fifo_userdes()) {
            fail_unless_empty(entry, atom, check_fifo(atom, source.design));
        }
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
