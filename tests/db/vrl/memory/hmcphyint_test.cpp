/*
 * Translates a PHY atom and a controller atom together into one interface block and checks the
 * result for two families, JW and YR. The port tests run a whole example design and compare the
 * bits on each interface port, and a table of single bits, with expected values. Others hold the
 * port tables against the widths in the physical type's definition. The MemoryInterface fixture
 * converts hand-built atoms to check parameters, the choice of type by site, dump files and stops.
 * The last test covers the design reader, which refuses a memory block without the right pair of
 * atoms.
 */
#include "db/vrl/memory/vrl_interface_port_table.h"
#include "db/vrl/memory/vrl_translator_hmc.h"
#include "db/vrl/memory/vrl_translator_hmcphyint.h"
#include "db/vrl/memory/vrl_translator_mem_phy.h"
#include "platform/catalog/blocks/hmc_catalog.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "platform/runtime/gen_profile.h"
#include "shell/design_reader.h"
#include "tests/db/vrl/memory/memory_test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using JW_INTERFACE = VRL_TRANSLATOR_JW_HMCPHYINT;
using YR_INTERFACE = VRL_TRANSLATOR_YR_HMCPHYINT;

// For each interface port, how many bits land on it and the highest of them.
using PORT_USE = std::map<std::string, std::pair<int, int>>;

// Both atoms of a block share one map, so the filter on the atom id keeps the PHY's bits apart
// from the controller's. That matters for ports such as hmc_coreout_18, which both of them use.
PORT_USE get_port_use(const VRL_BCM_CONTENT& content, const CDB_ATOM_NODE* atom) {
    PORT_USE use;
    for (const auto& [logical, physical] : *content.m_mapping_data->get_ptr_to_logical_to_physical_map()) {
        if (logical.get_atom_id() == static_cast<int>(atom->get_id())) {
            // A port seen for the first time starts at {0, 0}. Bits 0, 3 and 7 on one port would
            // give {3, 7}.
            auto& [count, highest] = use[physical.get_name()];
            ++count;
            highest = std::max(highest, physical.get_bus_num());
        }
    }
    return use;
}

// The rows are for the ports numbered from `first` up.
void add_use(PORT_USE& use, const char* prefix, int first, const std::vector<std::pair<int, int>>& rows) {
    // A row replaces an entry that already has its name. With prefix hmc_corein_ and first 17, two
    // rows set hmc_corein_17 and hmc_corein_18.
    for (const auto& row : rows) {
        use[prefix + std::to_string(first++)] = row;
    }
}

PORT_USE get_expected_phy_use(const std::vector<std::pair<int, int>>& write_side, int read_bits_per_lane) {
    PORT_USE use{{"pll_addr_cmd_clk", {1, 0}}, {"pll_kol_clk", {1, 0}}};
    add_use(use, "hmc_coreout_", 17, {{50, 49}, {5, 34}});
    add_use(use, "hmc_corein_", 17, {{21, 24}, {24, 23}});
    // The coreout_ and phyin_ ports of one number agree in count and highest bit, so one list
    // serves both. Single bits may still differ: in YR, bit 32 of ioint_dq44_dout has no target,
    // while bit 32 of phy_ddio_dq44_dout has one.
    add_use(use, "coreout_", 1, write_side);
    add_use(use, "phyin_", 1, write_side);
    // Reads use ports 3 to 7, all alike. Their highest bit is 82 but they carry 37 or 33 bits, so
    // there are gaps between them.
    add_use(use, "phyout_", 3, std::vector(5, std::pair(read_bits_per_lane, 82)));
    add_use(use, "corein_", 3, std::vector(5, std::pair(read_bits_per_lane, 82)));
    return use;
}

// What both families' controllers have.
PORT_USE get_expected_hmc_use() {
    // Port 18 is shared: the PHY puts 5 bits on it, up to 34, and the controller 32, up to 36. No
    // two bits share a target, so these 37 fill bits 0 to 36 without a gap.
    PORT_USE use{{"hmc_coreout_18", {32, 36}}};
    for (const char* port : {"hmc_csr_clk", "hmc_csr_din", "hmc_csr_ena", "hmc_csr_dout"}) {
        use[port] = {1, 0};
    }
    // clang-format off
    add_use(use, "hmc_coreout_", 1, {{47, 47}, {48, 48}, {50, 50}, {44, 44}, {47, 47}, {44, 44}, {50, 49}, {48, 48},
                                     {50, 49}, {45, 44}, {47, 46}, {49, 49}, {51, 50}, {45, 44}, {6, 5},   {26, 25}});
    // Eighteen rows, as the controller also reaches ports 17 and 18, where the PHY has the larger
    // part. On port 17 its 4 bits and the PHY's 21 make 25, which are bits 0 to 24.
    add_use(use, "hmc_corein_", 1,  {{26, 25}, {22, 21}, {26, 25}, {25, 24}, {22, 21}, {22, 21}, {24, 24}, {24, 24},
                                     {21, 20}, {21, 20}, {25, 24}, {26, 25}, {26, 25}, {21, 20}, {25, 24}, {26, 25},
                                     {4, 23},  {2, 25}});
    // clang-format on
    return use;
}

// One logical bit and where it must land in each family, or "none" if it has no target. The port
// is found by name in the catalogue, so a row may name an input or an output of either atom.
struct WORKED_BIT {
    const char* port;
    int bit;
    const char* jw;
    // A row with three values expects the same target in both families.
    const char* yr = jw;
};

// clang-format off
constexpr WORKED_BIT WORKED_BITS[] = {
    {"kol_address",                    0,   "hmc_coreout_17[33]"},
    {"kol_readdata",                   16,  "hmc_corein_18[0]"},
    {"ddio_phy_dqslogic4_rdata_valid", 3,   "phyout_6[82]"},
    {"ioint_dqslogic4_read_latency",   12,  "coreout_5[192]"},
    {"phy_ddio_dqslogic4_dqs_ena",     9,   "phyin_7[162]"},
    {"ioint_dqs4_oe",                  9,   "coreout_7[112]"},
    {"ioint_addr15_dout",              5,   "coreout_2[45]",  "coreout_2[7]"},
    {"ioint_addr15_dout",              61,  "coreout_1[7]",   "coreout_1[125]"},
    {"ioint_dq44_dout",                50,  "coreout_4[48]",  "coreout_4[91]"},
    {"ioint_dq44_dout",                32,  "coreout_3[122]", "none"},
    {"phy_ddio_dq44_dout",             32,  "phyin_3[122]",   "phyin_4[121]"},
    {"ddio_phy_dq44_din",              100, "phyout_5[61]",   "phyout_6[60]"},
    {"ioint_dq44_din",                 100, "corein_5[61]",   "corein_5[3]"},
    {"ioint_dq44_oe",                  89,  "coreout_7[154]", "none"},
    {"ioint_dq44_oe",                  55,  "coreout_6[32]",  "coreout_6[153]"},
    {"ioint_dq44_oe",                  73,  "coreout_7[32]",  "coreout_7[152]"},
    {"ioint_dq44_oe",                  75,  "coreout_7[33]",  "coreout_7[153]"},
    {"phy_ddio_dq44_oe",               65,  "phyin_6[74]",    "phyin_7[153]"},
    {"pll_ovu_clk",                    0,   "none",           "pll_ovu_clk[0]"},
    {"ctl_clk",                        0,   "pll_ovu_clk[0]", "none"},
    {"ctl_init_req",                   0,   "none",           "hmc_corein_5[24]"},
    {"i_kost_cmd_data_1",              33,  "hmc_coreout_2[44]"},
    {"i_kost_wr_data_2",               76,  "hmc_coreout_12[46]"},
    {"o_rd_kost_data_3",               46,  "hmc_corein_14[14]"},
    {"bonding_in_1",                   2,   "hmc_coreout_8[11]"},
    {"scanenable",                     0,   "none"},
};
// clang-format on

void expect_worked_bits(const VRL_BCM_CONTENT& content, const CDB_ATOM_NODE* phy, const CDB_ATOM_NODE* hmc,
                        const char* WORKED_BIT::*family) {
    for (const WORKED_BIT& row : WORKED_BITS) {
        // Generic because input and output ports have different types. A port that the PHY does
        // not implement is looked up on the controller.
        const auto target_of = [&](auto port) {
            return get_target(content, phy->implements(port) ? phy : hmc, port, row.bit);
        };
        const auto input = CATALOG::get().input_ports.find(row.port);
        // A name that is no input port must be an output port. The pointer to member picks the jw
        // or the yr column.
        EXPECT_EQ(input ? target_of(*input) : target_of(CATALOG::get().output_ports.find(row.port).value()),
                  row.*family)
            << row.port << '[' << row.bit << ']';
    }
}

// The PHY is atom 1 of both examples, and the controller atom 2.
void expect_example_ports(const char* example, int bit_count, const PORT_USE& phy_use, const PORT_USE& hmc_use,
                          const char* WORKED_BIT::*family) {
    const auto design = translate_example(example);
    // The lookup goes by the id of a logical atom. Both atoms are in one block, so id 1 finds the
    // controller's bits as well.
    const VRL_BCM_CONTENT* content = design->get_chip().get_bcm_netlist()->get_bcm(1);
    ASSERT_TRUE(content);
    const CDB_ATOM_NODE* phy = design->get_atom_netlist().find_node(1);
    const CDB_ATOM_NODE* hmc = design->get_atom_netlist().find_node(2);

    // The total agrees with the tables of port use: for JW the PHY's rows add up to 1638 bits and
    // the controller's to 1122, which makes 2760.
    EXPECT_EQ(count_lines_with(get_result_text(*design), "\"physical\": "), bit_count);
    EXPECT_EQ(get_port_use(*content, phy), phy_use);
    EXPECT_EQ(get_port_use(*content, hmc), hmc_use);
    expect_sound_targets(*content);
    expect_worked_bits(*content, phy, hmc, family);
}

TEST(MemoryPorts, OfJw) {
    PORT_USE hmc_use = get_expected_hmc_use();
    // In JW this port carries the controller's ctl_clk, and the PHY's own pll_ovu_clk has no
    // target.
    hmc_use["pll_ovu_clk"] = {1, 0};
    const PORT_USE phy_use =
        get_expected_phy_use({{70, 139}, {78, 139}, {91, 202}, {86, 202}, {86, 202}, {86, 202}, {86, 202}}, 37);
    expect_example_ports("jw_memory", 2760, phy_use, hmc_use, &WORKED_BIT::jw);
}

TEST(MemoryPorts, OfYr) {
    PORT_USE hmc_use = get_expected_hmc_use();
    // Replaces the shared row {22, 21}. YR puts two more bits here, one of them ctl_init_req on
    // bit 24.
    hmc_use["hmc_corein_5"] = {24, 25};
    PORT_USE phy_use =
        get_expected_phy_use({{65, 138}, {63, 138}, {90, 202}, {90, 202}, {85, 202}, {80, 202}, {80, 202}}, 33);
    // Here the clock belongs to the PHY. That gives 1539 bits for the PHY and 1123 for the
    // controller, 2662 in all.
    phy_use["pll_ovu_clk"] = {1, 0};
    expect_example_ports("yr_memory", 2662, phy_use, hmc_use, &WORKED_BIT::yr);
}

// One more than the highest bit that the port tables put on each port of the interface atom.
template <typename PORT>
std::map<std::string, int> get_reach(const VRL_INTERFACE_PORT_TABLE<PORT>& phy,
                                     const VRL_INTERFACE_PORT_TABLE<PORT>& hmc) {
    std::map<std::string, int> reach;
    // Both tables go into one map because the two atoms share the interface's ports. A port that
    // both reach gets the larger of the two widths.
    for (const VRL_INTERFACE_PORT_TABLE<PORT>* table : {&phy, &hmc}) {
        for (const auto& [port, bits] : *table) {
            for (const auto& [bit, target] : bits) {
                // A new entry starts at 0. Bits count from 0, so a highest bit of 36 means a width
                // of 37.
                int& width = reach[target.m_first];
                width = std::max(width, target.m_second + 1);
            }
        }
    }
    return reach;
}

// A narrower port than the tables reach refuses a chip that a translation wrote; a wider one, or one that no table
// reaches, admits what none can.
TEST(MemoryPorts, EachInterfacePortIsAsWideAsTheTablesReach) {
    // Both JW types are held against the same tables, so a change to those tables must suit both
    // definitions.
    constexpr std::pair<VRL_MEMORY_FAMILY, const char*> INTERFACES[] = {
        {VRL_MEMORY_FAMILY::JW, "jowellv_bcm_hp_m6038_hmcphy_int_vl"},
        {VRL_MEMORY_FAMILY::JW, "jowellv_bcm_hp_m6038_hmcphy_int_vr"},
        {VRL_MEMORY_FAMILY::YR, "diziror_bcm_hp_40_hmcphy_int_t"},
    };
    for (const auto& [family, type] : INTERFACES) {
        VRL_INTERFACE_INPUT_TABLE phy_inputs;
        VRL_INTERFACE_OUTPUT_TABLE phy_outputs;
        VRL_INTERFACE_INPUT_TABLE hmc_inputs;
        VRL_INTERFACE_OUTPUT_TABLE hmc_outputs;
        vrl_fill_mem_phy_port_tables(family, phy_inputs, phy_outputs);
        vrl_fill_hmc_port_tables(family, hmc_inputs, hmc_outputs);
        const WYS_GENERIC_DEFINITION& interface =
            *WYS_GENERIC_DEFINITIONS::get_instance()->get_definition(WYS_TYPE_NAME(type));
        // Copied into a sorted map with string keys, so that the order in which the definition
        // keeps its ports does not matter.
        const auto declared = [](const GEN_NAME_MAP<int>& widths) {
            return std::map<std::string, int>(widths.begin(), widths.end());
        };
        // Whole maps are compared, so a port that is declared but not reached fails just like one
        // that is reached but not declared.
        EXPECT_EQ(get_reach(phy_inputs, hmc_inputs), declared(interface.get_input_widths())) << type;
        EXPECT_EQ(get_reach(phy_outputs, hmc_outputs), declared(interface.get_output_widths())) << type;
    }
}

TEST(MemoryPorts, BitsGoInByTheOrderOfTheirNumerals) {
    VRL_INTERFACE_INPUT_TABLE inputs;
    VRL_INTERFACE_OUTPUT_TABLE outputs;
    vrl_fill_mem_phy_port_tables(VRL_MEMORY_FAMILY::JW, inputs, outputs);

    std::map<std::string, int> bits_by_text;
    for (int bit = 0; bit < 180; ++bit) {
        // The bracket sorts after the digits, so "100]" comes before "10]", and "10]" before "1]".
        // Without it the shorter numeral would come first.
        bits_by_text[fmt::format("{}]", bit)] = bit;
    }
    NUV_HASH<int, VRL_INTERFACE_BIT> expected;
    for (const auto& [text, bit] : bits_by_text) {
        expected[bit] = inputs[PHY_DQ_DOUT.in][bit];
    }
    // Compares the order in which the two tables are walked, not just their contents. The length
    // comes from expected, which has 180 entries, so the port's table must have at least as many.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), inputs[PHY_DQ_DOUT.in].begin()));
}

class MemoryInterface : public testing::Test {
protected:
    std::string get_type_at(const char* site_name) {
        // Each call adds a new pair, so one test can try several sites in the same design.
        const MEMORY_ATOMS atoms = add_memory_atoms(design, site_name);
        const auto content = convert_atoms(JW_INTERFACE(), {atoms.hmc, atoms.phy});
        return content->get_bcm_atom()->as_generic()->get_definition().get_name();
    }

    // Every parameter of a child arrives, written or not, and nothing else does.
    template <typename INTERFACE, typename PHY, typename HMC>
    void expect_children_arrive(const std::string& wrapper) {
        // The fixed seed gives the same random block on every run.
        std::mt19937 random(1);
        add_memory_block(design, random);
        const std::vector<CDB_ATOM_NODE*> atoms{design.get_atom_netlist().find_node(1),
                                                design.get_atom_netlist().find_node(2)};
        MEMORY_PARAMS expected;
        // The child translators supply the expected values: each atom is converted alone, and its
        // parameters get the prefix under which the interface holds them.
        const auto add_child = [&](const std::unique_ptr<VRL_BCM_CONTENT>& child, const std::string& prefix) {
            const CDB_ATOM_NODE* atom = child->get_bcm_atom();
            // Defaults are included because the interface must write a parameter even where the
            // child left it alone.
            for (const CGA_SETTING& setting : atom->get_settings(CDB_SETTINGS::WRITTEN_OR_DEFAULT)) {
                expected[prefix + atom->get_setting_name(setting.key)] = atom->get_setting_text(setting);
            }
        };
        add_child(convert_atoms(PHY(), {atoms[0]}), wrapper + "__ir_mem_phy_32_inst__");
        add_child(convert_atoms(HMC(), {atoms[1]}), wrapper + "__hm_hmc_32_inst__");

        const auto content = convert_atoms(INTERFACE(), atoms);
        EXPECT_EQ(get_params(content), expected);
        // The comparison above covers what was written. This count ties it to the definition, so
        // no parameter of the interface type can be left out.
        EXPECT_EQ(expected.size(),
                  content->get_bcm_atom()->as_generic()->get_definition().get_param_definitions()->get_num_params());
    }

    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
};

TEST_F(MemoryInterface, JwHoldsEveryChildParameterUnderItsPrefix) {
    expect_children_arrive<JW_INTERFACE, VRL_TRANSLATOR_JW_MEM_PHY, VRL_TRANSLATOR_JW_HMC>(
        "hp_hmc_hardphy_wrapper_inst");
    EXPECT_TRUE(GEN_PROFILE_BINS::find("JowellV VRL HMCPHYINT <Convert>"));
}

TEST_F(MemoryInterface, YrHoldsEveryChildParameterUnderItsPrefix) {
    expect_children_arrive<YR_INTERFACE, VRL_TRANSLATOR_YR_MEM_PHY, VRL_TRANSLATOR_YR_HMC>(
        "hp_hmc_hardphy_wrapper_y5_inst");
    EXPECT_TRUE(GEN_PROFILE_BINS::find("YR VRL HMCPHYINT <Convert>"));
}

TEST_F(MemoryInterface, TheJwSideFollowsTheSite) {
    // HMC_b1_unit0 contains "b1" and still takes the vl type, so finding "b1" somewhere in the
    // name is not enough to choose a side.
    for (const char* name : {"HMC_b0", "HMC_t0", "HMC_b1_unit0"}) {
        EXPECT_EQ(get_type_at(name), "jowellv_bcm_hp_m6038_hmcphy_int_vl") << name;
    }
    for (const char* name : {"HMC_b1", "HMC_t1", "HPS_HMC_r"}) {
        EXPECT_EQ(get_type_at(name), "jowellv_bcm_hp_m6038_hmcphy_int_vr") << name;
    }
    EXPECT_STOPS(get_type_at("HPS_HMC_r2"), "Unrecognized GID: HPS_HMC_r2");
}

TEST_F(MemoryInterface, StopsUnlessGivenOnePlacedPhyAndOneController) {
    const MEMORY_ATOMS left = add_memory_atoms(design, "HMC_b0");
    const MEMORY_ATOMS right = add_memory_atoms(design, "HMC_b1");
    // This atom has no location at all, whereas top_level has one but no parent block.
    CDB_ATOM_NODE* unplaced = design.atom(CDB_ATOM_HMC);
    CDB_ATOM_NODE* top_level = design.atom(CDB_ATOM_HMC);
    top_level->set_location_index(design.get_place_info().add_block({}));
    const struct {
        std::vector<CDB_ATOM_NODE*> atoms;
        // YR expects the same stop unless a row says otherwise. The last two rows are where the
        // families part: JW also stops over the second atom's place or side, and YR does not. An
        // unplaced atom that comes first stops both.
        const char *jw, *yr = jw;
    } cases[] = {
        {{left.phy}, "atoms.size() == 2"},
        {{left.phy, left.phy}, "hmc_bcm"},
        {{left.hmc, left.hmc}, "mem_phy_bcm"},
        {{left.phy, design.atom(CDB_ATOM_FF)}, "Unexpected atom type encoutered!"},
        {{unplaced, left.phy}, "gid != DEV_ILLEGAL_GLOBAL_ID"},
        {{top_level, left.phy}, "parent_gid != DEV_ILLEGAL_GLOBAL_ID"},
        {{left.phy, unplaced}, "gid != DEV_ILLEGAL_GLOBAL_ID", "(no error)"},
        {{left.phy, right.hmc}, "bcm_type_str == \"jowellv_bcm_hp_m6038_hmcphy_int_vr\"", "(no error)"},
    };
    for (const auto& row : cases) {
        EXPECT_STOPS(convert_atoms(JW_INTERFACE(), row.atoms), row.jw);
        EXPECT_STOPS(convert_atoms(YR_INTERFACE(), row.atoms), row.yr);
    }
}

TEST_F(MemoryInterface, DumpsItsParametersInTheWorkingDirectoryWhenAskedOrStops) {
    const SCRATCH_FOLDER folder;
    // JW's switch ends in the name of a site, YR's does not. The slash and the percent sign show
    // how such a name is turned into a file name.
    const SCOPED_SWITCH jw_dump("vrl_dump_../%s_b0");
    const SCOPED_SWITCH yr_dump("vrl_dump_hmcphy");
    // This is not the site in the switch, so no file appears.
    get_type_at("HMC_b0");
    EXPECT_THAT(folder.list_files(), testing::IsEmpty());

    const MEMORY_ATOMS atoms = add_memory_atoms(design, "../%s_b0");
    const size_t param_count = get_params(convert_atoms(JW_INTERFACE(), {atoms.hmc, atoms.phy})).size();
    convert_atoms(YR_INTERFACE(), {atoms.hmc, atoms.phy});
    // The slash has become an underscore, which keeps the file in the working directory, and %s
    // has stayed plain text.
    ASSERT_THAT(folder.list_files(), ElementsAre(".._%s_b0_attributes.v", "hmcphy_attributes.v"));
    // The handle is static and outlives the translator, so it must be null again after a
    // conversion, even one that stops, as checked at the end.
    EXPECT_EQ(JW_INTERFACE::s_fp, nullptr);

    const std::string text = fio_read_file(".._%s_b0_attributes.v");
    const std::string start = "defparam hmcphyint_bcm_inst.hp_hmc_hardphy_wrapper_inst__";
    EXPECT_THAT(text, testing::StartsWith(start + "ir_mem_phy_32_inst__"));
    EXPECT_EQ(count_lines_with(text, start), param_count);
    // Four ways of writing a value: a bare word, a decimal number, sized binary digits (here 44 in
    // 6 bits) and quoted text.
    for (const char* line :
         {"ir_mem_phy_32_inst__a_csr_scan_bypass = true;\n", "ir_mem_phy_32_inst__a_csr_signature = 2768240690;\n",
          "hm_hmc_32_inst__mem_if_trfc = 6'b101100;\n", "hm_hmc_32_inst__cfg_type = \"DDR3\";\n"}) {
        EXPECT_THAT(text, HasSubstr(start + line));
    }

    // A directory of the same name makes opening the file fail even for a user who may write
    // anywhere.
    for (const char* file : {".._%s_b0_attributes.v", "hmcphy_attributes.v"}) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    }
    EXPECT_STOPS(convert_atoms(JW_INTERFACE(), {atoms.hmc, atoms.phy}),
                 ".._%s_b0_attributes.v: cannot write: Is a directory");
    EXPECT_STOPS(convert_atoms(YR_INTERFACE(), {atoms.hmc, atoms.phy}),
                 "hmcphy_attributes.v: cannot write: Is a directory");
    EXPECT_EQ(JW_INTERFACE::s_fp, nullptr);
}

TEST(MemoryReader, RefusesABlockThatIsNotOnePlacedPair) {
    // Doubled braces come out as single ones, and the empty pair takes the keys. Atoms 1 and 2 are
    // controllers, atom 3 is the PHY.
    const auto read_block = [](const char* keys) {
        read_design(fmt::format(R"({{"family": 8, "blocks": [{{"name": "m", "kind": "memory", "x": 0, "y": 0, {}}}],
            "atoms": [{{"id": 1, "type": "hmc"}}, {{"id": 2, "type": "hmc"}}, {{"id": 3, "type": "mem_phy"}}]}})",
                                keys));
    };
    // Two controllers, a PHY alone, and a good pair with one controller too many.
    for (const char* keys : {R"("atoms": [1, 2])", R"("atoms": [3])", R"("atoms": [1, 3, 2])"}) {
        EXPECT_REFUSED(read_block(keys),
                       "blocks[0].atoms: this kind of block holds one atom of type hmc and one of type mem_phy");
    }
    // The pair is right this time, so the reader gets past the atoms and misses the site name
    // instead.
    EXPECT_REFUSED(read_block(R"("atoms": [1, 3])"), HasSubstr("site_name"));
}

}  // namespace
