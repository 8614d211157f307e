// The group as a whole: how atoms find their levels, the census, the dumps and the block-configuration instance.
#include "db/vrl/ioregdqs/vrl_translator_jw_ioregdqs.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "tests/db/vrl/ioregdqs/dqs_test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using ROOT = VRL_TRANSLATOR_JW_IOREGDQS;

constexpr size_t PARAMETER_COUNT = 16 * 50 + 209 + 59 + 16;

TEST(DqsGroup, ALoneAtomAndAFullGroupEachSetEveryParameter) {
    const SCRATCH_FOLDER folder;
    const SCOPED_SWITCH dump("vrl_dump_ioregdqs_files");
    const SCOPED_SWITCH own_file("vrl_dump_ioregdqs_g04_g05_g06_g07");
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    std::mt19937 random(1);
    add_dqs_group(design, random);
    DQS_GROUP_BUILDER lone(design);
    const CDB_ATOM_NODE* atom = place_ff(lone, "b2.oreg");
    lone.finish();
    design.postfit();

    EXPECT_EQ(get_written(design.get_bcm(atom)->get_bcm_atom()).size(), PARAMETER_COUNT);
    ASSERT_THAT(folder.list_files(), ElementsAre("vrl_ioregdqs16.dump", "vrl_ioregdqs16_attributes.v"));
    for (const std::string& file : folder.list_files()) {
        const std::string text = fio_read_file(file);
        EXPECT_THAT(text, HasSubstr("// VRL IOREGDQS: 1084 out of 1084 parameters set in an IOREGDQS16 BCM\n"));
        EXPECT_THAT(text, testing::EndsWith("// TOTAL 1084 out of 1084 Done\n\n\n\n\n\n\n"));
        EXPECT_THAT(text, Not(HasSubstr("INCOMPLETE")));
    }
    const std::string text = fio_read_file("vrl_ioregdqs16_attributes.v");
    for (const char* lines : {
             "//----------------IOREGDQS16 START\n//----------------BCM for DQS Group : ioregdqs_g04_g05_g06_g07\n",
             "//------X1 IO : unknown_3\n",
             "//------X1 IO : io_b2\n//------------IOEREG START\n//------OREG START\n"
             "defparam ioregdqs16_bcm_inst.x17__xioereg_top_2___x1__xir_oreg__a_rb_sclr_cff_val = "
             "\"OREG_SCLR_VAL_0\";\n",
             "defparam ioregdqs16_bcm_inst.x0__x0__x5__xir_fifo_ctrl__a_rb_oct_lfifo = 32'b0000",
             "//------POSTAMBLE_REG START PORTS\n//------POSTAMBLE_REG END PORTS\n//------POSTAMBLE START PORTS\n",
             "// \t\t\t\tir_dfm::xdfm_3_\n// \t\t\t\t{\n// \t\t\t\t\t\t\t\t1 out of 1 COMPLETE\n"
             "// \t\t\t\t\t\t\t\tx7__xdfm_3___a_rb_oreg_or_ireg_sel  BUFFER_INPUT\n// \t\t\t\t}\n// }\n",
         }) {
        EXPECT_NE(text.find(lines), std::string::npos) << lines;
    }
}

TEST(DqsGroup, TheDumpFileIsClosedOnEveryWayOutAndMustOpen) {
    const SCRATCH_FOLDER folder;
    const SCOPED_SWITCH dump("vrl_dump_ioregdqs_files");
    EXPECT_STOPS(translate_dqs([](auto& g) { g.place("a0.oreg"); }), HasSubstr("clock_high_iterm != NULL"));
    EXPECT_FALSE(ROOT::s_fp);
    EXPECT_THAT(fio_read_file("vrl_ioregdqs16.dump"), HasSubstr("//------CLK_RESET START"));

    std::filesystem::remove("vrl_ioregdqs16.dump");
    std::filesystem::create_directory("vrl_ioregdqs16.dump");
    EXPECT_STOPS(translate_dqs([](auto& g) { g.place("a0.pad"); }), "s_fp != NULL");
}

TEST(DqsGroup, FamilySeventeenGetsItsOwnTypeWithTheSameParameters) {
    const auto design = translate_example("yr_dqs");
    const CDB_ATOM_NODE* atom = design->get_chip().get_bcm_netlist()->get_bcm(7)->get_bcm_atom();
    const auto written = get_written(atom);
    EXPECT_EQ(atom->as_generic()->get_definition().get_name(), "diziror_bcm_ir_ioregdqs16_y5_generic");
    EXPECT_EQ(written.size(), PARAMETER_COUNT);
    EXPECT_EQ(written.at("x0__x3__a_r_rxclk_a"), "SEL_PAIR_0001_1");
    EXPECT_EQ(written.at("x17__xioereg_top_3___x1__xir_ireg__xir_fifo_userdes__a_rb_bslipcfg"), "BSLIP_RO_10");
    EXPECT_EQ(written.at("x0__x0__x5__xir_ip_scn_chn__a_rb_t9_sel_oreg_cff_ir13"), "OREG_T9_DLY_4");
}

TEST(DqsGroup, NeitherAtomOrderNorAnEarlierGroupChangesAParameter) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    std::mt19937 random(7);
    DQS_GROUP_BUILDER first(design), second(design);
    place_memory_interface(first, random);
    place_memory_interface(second, random);
    VRL_CONFIG *config = first.finish(), *other = second.finish();
    const auto expected = get_written(convert_block(ROOT(), config)->get_bcm_atom());

    std::vector<CDB_ATOM_NODE*> atoms(config->get_atoms().begin(), config->get_atoms().end());
    for (int round = 0; round < 4; ++round) {
        EXPECT_NE(get_written(convert_block(ROOT(), other)->get_bcm_atom()), expected);
        std::ranges::shuffle(atoms, random);
        EXPECT_EQ(get_written(convert_atoms(ROOT(), atoms, config)->get_bcm_atom()), expected);
    }

    ROOT made_early;
    convert_block(ROOT(), other);
    EXPECT_EQ(get_written(convert_block(std::move(made_early), config)->get_bcm_atom()), expected);
}

TEST(DqsGroup, EnumeratedParametersReachTheBlockConfigurationInstance) {
    const SCRATCH_FOLDER folder;
    const SCOPED_SWITCH bundle("vrl2_use_auto_translator_flow");
    const MESSAGE_LOG log;
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    DQS_GROUP_BUILDER group(design);
    place_register(group, "c1.oreg");
    group.finish();
    design.postfit();

    DBCM_CHIP& chip = *DBCM_BUNDLE_SINGLETON::get_bundle()->get_chip();
    const auto symbols = [&](const std::string& path) {
        return chip.get_instance(chip.get_path("ioregdqs_g00_g01_g02_g03/" + path))->get_symbols();
    };
    EXPECT_EQ(symbols("x18/xioereg_top_1_/x1/xir_oreg").at(BCM_SYMBOL("a_rb_dorsdr")).get_text(), "OREG_DDR");
    EXPECT_EQ(symbols("x0/x0/x5/xir_fifo_ctrl").size(), 4);  // not its two bit vectors
    EXPECT_THAT(log.texts(), testing::Contains(HasSubstr("BCM Hier Name: ioregdqs_g00_g01_g02_g03/x2/xdfm_0_")));
}

TEST(DqsGroup, AnIoFindsItsGroupByAWholeToken) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    DQS_GROUP_BUILDER decoy(design, {"ioregdqs_10_11_12_13"});
    DQS_GROUP_BUILDER group(design, {"ioregdqs_3_2_1_0"});
    place_register(group, "c0.oreg");  // in "io_1"
    const auto written = get_written(convert_block(ROOT(), group.finish())->get_bcm_atom());
    EXPECT_EQ(written.at("x18__xioereg_top_0___x1__xir_oreg__a_rb_dorsdr"), "OREG_DDR");
}

TEST(DqsGroup, StopsOnSitesThatDoNotMakeAGroup) {
    struct CASE {
        DYGR_PLACE_BLOCK top;
        std::string text;
        DEV_ELEMENT_ENUM middle = DEV_ELEMENT_IP_SCAN_CHAIN;
    };
    const auto io = [](const char* icd_name, const char* name) {
        return DYGR_PLACE_BLOCK{.element = DEV_ELEMENT_IO, .icd_name = icd_name, .io_sub_block_name = name};
    };
    const auto dqs = [](const char* name) {
        return DYGR_PLACE_BLOCK{.element = DEV_ELEMENT_DQS_GROUP, .icd_name = name};
    };
    const std::string bad_place = "get_x1_bcm_hier_name(io_subblock_name, bcm_hier_name, x1_location)";
    const CASE cases[] = {
        {{.element = DEV_ELEMENT_DLL}, "Wrong atoms recieved by ioregdqs16 translator"},
        {dqs("ioregdqs_p_q_r"), "m_x4_translators.size() == 4"},
        {dqs("ioregdqs_p_q_r_s_t"), "m_x4_translators.size() == 4"},
        {dqs("ioregdqs__p_q_r_s_"), "(no error)"},
        {dqs("ioregdqs_p_q_r_s"), "Unexpected dev element parent", DEV_ELEMENT_OREG},
        {io("io", "io_a0"), "m_dqs_group_name != \"\""},
        {io("io_g00", "io_a0"), "Unexpected dev element parent"},
        {io("io_g00", ""), bad_place},
        {io("io_g00", "io_ax"), bad_place},
        {io("io_g00", "io_a4"), bad_place},
    };
    for (const CASE& one : cases) {
        const auto setup = [&](DQS_GROUP_BUILDER& group) {
            DYGR_PLACE_INFO& die = group.get_design().get_place_info();
            const int middle = die.add_block({.element = one.middle}, die.add_block(one.top));
            group.place("dqs.config")->set_location_index(die.add_block({.element = DEV_ELEMENT_DQS_CONFIG}, middle));
        };
        EXPECT_STOPS(translate_dqs(setup), one.text) << one.top.icd_name << " " << one.top.io_sub_block_name;
    }
    expect_stops({
        {[](auto&) {}, "m_x4_translators.size() == 4"},
        {[](auto& g) { g.place("a0.pad")->set_location_index(-1); }, "gid != DEV_ILLEGAL_GLOBAL_ID"},
        {[](auto& g) { g.place("a0.pad"), g.place("a0.pad"); }, "atom == NULL"},
    });
    const DESIGN_BUILDER other_family(DEV_FAMILY_KAZMERV);
    EXPECT_STOPS(ROOT(), "m_family == DEV_FAMILY_JOWELLV || m_family == DEV_FAMILY_DIZIROR");
}

TEST(DqsGroup, ALevelRefusesWhatTheDefinitionLacks) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ROOT resets_the_tables;
    VRL_DQS_LEVEL level(VRL_DQS_LEVEL::OREG);
    level.set_bcm_hier_name("x17__xioereg_top_2___x1__xir_oreg");

    EXPECT_EQ(level.get_bcm_hier_type_name(), "ir_ioereg_x4__ir_ioereg_top__ir_ioereg__ir_oreg");
    EXPECT_TRUE(level.is_valid_value("a_rb_dout_sel", "oreg_sel_sdr"));
    EXPECT_STOPS(level.set_enum_param_to_value("a_rb_ddr_en", "OE_DDR_EN", true), "Invalid param: a_rb_ddr_en");
    // The value is in the enumeration, but belongs to the enable register's parameter of the same name.
    EXPECT_STOPS(level.set_enum_param_to_value("a_rb_dout_sel", "OE_SEL_2X", false),
                 "Invalid value for param: CDB_A_RB_DOUT_SEL_ENUM::OE_SEL_2X");
    level.set_bcm_hier_name("x17__x9");
    EXPECT_STOPS(level.set_bcm_hier_type_name(), "Illegal bcm hierarchy name used");
}

TEST(DqsGroup, DumpingALevelsAtomsLeavesThemInTheNetlist) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    VRL_DQS_LEVEL level;
    const ATOM_BUILDER atom = design.atom(CDB_ATOM_FF, "kept");
    level.add_atom(atom);
    ROOT::s_do_vrl_dump = true;
    level.dump_atoms("atoms.txt");
    EXPECT_THAT(fio_read_file("atoms.txt"), HasSubstr("kept"));
    EXPECT_EQ(atom->get_name(), "kept");
}

}  // namespace
