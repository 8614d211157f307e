// An x16 DQS I/O group: the block names the group, and puts each of its atoms on one of the group's sites.
#include <set>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/dev_dqs_group.h"
#include "shell/attribute_bounds.h"
#include "shell/block_reader.h"
#include "shell/name_advice.h"

namespace {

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

// The strobe's delays count on its own IO's pad only, and a use's phase on the first clock of that use only.
void check_group_bounds(const BLOCK_SOURCE& source, const DEV_DQS_GROUP_PLAN& plan) {
    const JSON_VALUE& sites = source.json.at("sites");
    if (const JSON_VALUE* pad = sites.find(DEV_DQS_GROUP::get_io_name(plan.dqs_io) + ".pad")) {
        check_bounds_at_site(source, *pad);
    }
    std::set<int64_t> uses;
    for (int clock = 0; clock < DQS_CLK_PHASE_SELECT_COUNT; ++clock) {
        if (const JSON_VALUE* entry = sites.find(fmt::format("dqs.clock{}", clock))) {
            const CDB_ATOM_NODE& select = *source.find_atom(*entry);
            if (uses.insert(select.find_number(CGA_ENUM_PHYSICAL_CLOCK_SOURCE).value()).second) {
                check_bounds_at_site(source, *entry);
            }
        }
    }
}

std::unique_ptr<VRL_CONFIG> read_dqs_block(const BLOCK_SOURCE& source) {
    const DEV_DQS_GROUP_PLAN plan = read_group(source);
    read_sites(source, DEV_DQS_GROUP(source.design.get_device(), plan));
    check_group_bounds(source, plan);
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
