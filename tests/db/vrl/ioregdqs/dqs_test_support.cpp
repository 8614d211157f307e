/*
 * Builds a DQS group from a caller's setup, translates it and reduces the outcome to short strings
 * that tests can compare. translate_dqs does the central work: it makes a fresh design, lets the
 * setup place atoms, converts the finished group, and stores the parameters and the mapped ports
 * by site. get_changes and get_ports only read that stored result, and the two expect functions
 * run translate_dqs over tables of cases. The place functions supply atoms for setups, while
 * DQS_CONVERSION keeps one conversion alive for levels that are configured afterwards.
 */
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"

namespace {

// A port that is neither a database input nor output is called buried. Bus number 0 is left out,
// so numbers 0 and 1 of port 28 read "buried 28" and "buried 28/1".
std::string describe(const VRL_PORT& port) {
    const char* kind = port.get_port_meta_type() == VRL_PORT_TYPE_DB_INPUT_PORT    ? "in"
                       : port.get_port_meta_type() == VRL_PORT_TYPE_DB_OUTPUT_PORT ? "out"
                                                                                   : "buried";
    return fmt::format("{} {}{}", kind, port.get_raw_port_type(),
                       port.get_bus_num() ? fmt::format("/{}", port.get_bus_num()) : "");
}

}  // namespace

DQS_TEXTS DQS_RESULT::get_changes() const {
    // Translated once, on the first call, and then shared. It uses the default family and plan,
    // and at() below throws for a parameter name that this baseline lacks.
    static const DQS_RESULT unused = translate_dqs([](DQS_GROUP_BUILDER& group) { group.place("a0.ibuf"); });
    DQS_TEXTS changes;
    for (const auto& [name, value] : params) {
        if (value != unused.params.at(name)) {
            // Keeps what follows the last "__" of the full name. Equal short names with equal
            // values from different levels merge into one entry of the set.
            changes.insert(name.substr(name.rfind("__") + 2) + "=" + value);
        }
    }
    return changes;
}

// An unknown site gives an empty set, not an error. With the default empty path the prefix is just
// "/", so names that don't begin with a slash stay whole.
DQS_TEXTS DQS_RESULT::get_ports(const std::string& site, const std::string& own_path) const {
    DQS_TEXTS texts;
    if (const auto ports = ports_by_site.find(site); ports != ports_by_site.end()) {
        for (const auto& [port, name] : ports->second) {
            const bool is_own = name.starts_with(own_path + "/");
            texts.insert(port + " " + (is_own ? "~" + name.substr(own_path.size()) : name));
        }
    }
    return texts;
}

DQS_RESULT translate_dqs(const DQS_SETUP& setup, DEV_FAMILY_ENUM family, const DEV_DQS_GROUP_PLAN& plan) {
    constexpr std::string_view BLOCK = "ir_ioregdqs16/";
    DESIGN_BUILDER design(family);
    DQS_GROUP_BUILDER group(design, plan);
    setup(group);
    const auto content = convert_block(VRL_TRANSLATOR_JW_IOREGDQS(), group.finish());

    DQS_RESULT result{get_written(content->get_bcm_atom())};
    for (const auto& [port, name] : *content->m_mapping_data->get_ptr_to_logical_to_schematic_map()) {
        EXPECT_THAT(name, testing::StartsWith(std::string(BLOCK)));
        // The site is the part of the atom's name after the first '|'. Without a '|', find() gives
        // npos, npos + 1 wraps to 0, and the whole name is used.
        const std::string& atom = design.get_atom_netlist().find_node(port.get_atom_id())->get_name();
        result.ports_by_site[atom.substr(atom.find('|') + 1)][describe(port)] = name.substr(BLOCK.size());
    }
    return result;
}

void expect_changes(const std::vector<DQS_CHANGE_CASE>& cases) {
    for (const DQS_CHANGE_CASE& one : cases) {
        EXPECT_EQ(translate_dqs(one.setup).get_changes(), one.changes) << "case " << &one - cases.data();
    }
}

void expect_stops(const std::vector<DQS_STOP_CASE>& cases) {
    for (const DQS_STOP_CASE& one : cases) {
        EXPECT_STOPS(translate_dqs(one.setup), testing::HasSubstr(one.part_of_text));
    }
}

CDB_ATOM_OTERM& place_clock(DQS_GROUP_BUILDER& group, std::string_view source, int index) {
    return group.place(fmt::format("dqs.clock{}", index))
        .set("physical_clock_source", source)
        .output(DB_OPORT_CLOCK_OUT);
}

ATOM_BUILDER place_register(DQS_GROUP_BUILDER& group, std::string_view site) {
    return group.place(site).drive(DB_IPORT_CLK);
}

ATOM_BUILDER place_ff(DQS_GROUP_BUILDER& group, std::string_view site) {
    return group.place(site, CDB_ATOM_FF).drive(DB_IPORT_CLK);
}

ATOM_BUILDER place_fifo(DQS_GROUP_BUILDER& group, const std::string& io, std::string_view mode) {
    return group.place(io + ".fifo").set("a_rb_fifo_mode", mode).drive(DB_IPORT_WRITE_CLK);
}

// The clock runs from the counter through an LVDS output to the FIFO, with a DPA block in between
// for DEV_FAMILY_JOWELLV. The counter number is carried by the sub-location of the counter's
// block.
ATOM_BUILDER place_lvds_fifo(DQS_GROUP_BUILDER& group, const std::string& io, std::string_view mode, int counter) {
    DESIGN_BUILDER& design = group.get_design();
    DEV_LOCATION at = design.new_location();
    at.sub_location = counter;
    const ATOM_BUILDER source = design.atom(CDB_ATOM_PLL_OUTPUT_COUNTER);
    source->set_location_index(
        design.get_place_info().add_block({.element = DEV_ELEMENT_PLL_OUTPUT_COUNTER, .location = at}));
    ATOM_BUILDER clock =
        design.atom(CDB_ATOM_PLL_LVDS_OUTPUT).connect(DB_IPORT_CCOUT, source.output(DB_OPORT_CLOCK_OUT));
    if (design.get_family() == DEV_FAMILY_JOWELLV) {
        const bool is_tx = mode == "SERIALIZER";
        // The right side is evaluated before the assignment, so clock still means the LVDS output
        // there and the DPA block only afterwards.
        clock = design.atom(CDB_ATOM_SERDES_DPA)
                    .connect(DB_INPUT_PORT_TYPE{is_tx ? 3367 : 3366}, clock.output(DB_OPORT_CLOCK_OUT))
                    .connect(DB_INPUT_PORT_TYPE{is_tx ? 3378 : 3372}, clock.output(DB_OPORT_LOADEN_OUT));
    }
    return place_fifo(group, io, mode).connect(DB_IPORT_WRITE_CLK, clock.output(DB_OPORT_CLOCK_OUT));
}

DQS_CONVERSION::DQS_CONVERSION(VRL_CONFIG_JW_IOREGDQS* config) {
    atoms.m_atoms.assign(config->get_atoms().begin(), config->get_atoms().end());
    content.reset(root.convert(&atoms, config));
}

// The level receives plain pointers to the content and the root, both owned by this object, which
// must therefore outlive the level's use of them.
void DQS_CONVERSION::attach(VRL_DQS_LEVEL& level, const std::string& name) {
    level.set_bcm_hier_name(name);
    level.set_bcm_content(content.get());
    level.set_parent_translator(&root);
}
