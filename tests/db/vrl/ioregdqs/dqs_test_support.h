// Translates small DQS groups, and tells what came of them in words.
#pragma once

#include <functional>
#include <set>

#include <fmt/format.h>

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "tests/designs/dqs_designs.h"
#include "tests/support/test_support.h"

using DQS_SETUP = std::function<void(DQS_GROUP_BUILDER& group)>;
using DQS_TEXTS = std::set<std::string>;

struct DQS_RESULT {
    // "short_name=VALUE" of each parameter that differs from that of an unused group.
    DQS_TEXTS get_changes() const;
    // "in 7 name", "out 3 name" or "buried 28/1 name" of each mapped port of the atom on a site. Names lack the
    // block's own, and "~" stands for the given path.
    DQS_TEXTS get_ports(const std::string& site, const std::string& own_path = {}) const;

    std::map<std::string, std::string> params;  // by full name
    std::map<std::string, std::map<std::string, std::string>> ports_by_site;
};

// The group is "ioregdqs_g00_g01_g02_g03", unless it is given a name.
DQS_RESULT translate_dqs(const DQS_SETUP& setup, DEV_FAMILY_ENUM family = DEV_FAMILY_JOWELLV,
                         const DEV_DQS_GROUP_PLAN& plan = {});

struct DQS_CHANGE_CASE {
    DQS_SETUP setup;
    DQS_TEXTS changes;
};
void expect_changes(const std::vector<DQS_CHANGE_CASE>& cases);

struct DQS_STOP_CASE {
    DQS_SETUP setup;
    std::string part_of_text;
};
void expect_stops(const std::vector<DQS_STOP_CASE>& cases);

// Each places an atom that is valid as it stands.
CDB_ATOM_OTERM& place_clock(DQS_GROUP_BUILDER& group, std::string_view source, int index = 0);
ATOM_BUILDER place_register(DQS_GROUP_BUILDER& group, std::string_view site);
ATOM_BUILDER place_ff(DQS_GROUP_BUILDER& group, std::string_view site);
ATOM_BUILDER place_fifo(DQS_GROUP_BUILDER& group, const std::string& io, std::string_view mode);
// Clocks a FIFO from an output counter of a PLL, in the way of the design's family.
ATOM_BUILDER place_lvds_fifo(DQS_GROUP_BUILDER& group, const std::string& io, std::string_view mode, int counter = 2);

// A group converted once, so that a test can configure some of its levels again under the same root, as later levels
// of one conversion would.
struct DQS_CONVERSION {
    explicit DQS_CONVERSION(VRL_CONFIG_JW_IOREGDQS* config);
    // The level writes into the group's content, under the given name.
    void attach(VRL_DQS_LEVEL& level, const std::string& name);

    VRL_ATOM_CONTENT atoms;
    VRL_TRANSLATOR_JW_IOREGDQS root;
    std::unique_ptr<VRL_BCM_CONTENT> content;
};
