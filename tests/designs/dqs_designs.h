// x16 DQS I/O groups for tests and benchmarks.
#pragma once

#include <random>

#include "platform/config/vrl_config_jw_ioregdqs.h"
#include "platform/device/dev_dqs_group.h"
#include "tests/designs/design_builder.h"

class DQS_GROUP_BUILDER {
public:
    // A group without a name gets one that no other group of the design has.
    explicit DQS_GROUP_BUILDER(DESIGN_BUILDER& design, DEV_DQS_GROUP_PLAN plan = {});

    // A new atom on a site such as "b2.oreg". It is of the site's own type unless another is given.
    ATOM_BUILDER place(std::string_view site);
    ATOM_BUILDER place(std::string_view site, CDB_ATOM_TYPE type);
    // Makes the block of all the atoms placed.
    VRL_CONFIG_JW_IOREGDQS* finish();

    DESIGN_BUILDER& get_design() const { return m_design; }
    const DEV_DQS_GROUP_PLAN& get_plan() const { return m_plan; }

private:
    DEV_DQS_SITE get_site(std::string_view site) const;

    DESIGN_BUILDER& m_design;
    DEV_DQS_GROUP_PLAN m_plan;
    DEV_DQS_GROUP m_group;
    std::vector<CDB_ATOM_NODE*> m_atoms;
};

// Cells that a group's translator reaches through their connections, and which may therefore lie outside the group.
struct DQS_FILL {
    bool are_output_cells_outside = false;  // the half-rate cell that feeds an output register's data_high
    bool is_enable_cell_outside = false;    // a half-rate cell that enables the strobe, in place of a VFIFO
};

// A half-rate memory interface with an atom on every site but those that the fill puts outside. Its settings vary.
void fill_dqs_group(DQS_GROUP_BUILDER& group, std::mt19937& random, DQS_FILL fill = {});

// Every way of putting those cells inside or outside the group.
inline constexpr DQS_FILL DQS_FILLS[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// Adds such a group as a block.
void add_dqs_block(DESIGN_BUILDER& design, std::mt19937& random);
void add_dqs_block(DESIGN_BUILDER& design, std::mt19937& random, DQS_FILL fill);
