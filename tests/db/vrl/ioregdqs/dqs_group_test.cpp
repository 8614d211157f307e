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

// This comes to 1084, the total that the dump has to report as well.
constexpr size_t PARAMETER_COUNT = 16 * 50 + 209 + 59 + 16;

// The lone register is in the second group, g04 to g07, which is the one the second switch names.
// The fixed seed gives the first group the same contents on every run.
TEST(DqsGroup, ALoneAtomAndAFullGroupEachSetEveryParameter) {
    const SCRATCH_FOLDER folder;
    const SCOPED_SWITCH dump("vrl_dump_ioregdqs_files");
    const SCOPED_SWITCH own_file("vrl_dump_ioregdqs_g04_g05_g06_g07");
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    std::mt19937 random(1);
    add_dqs_block(design, random);
    DQS_GROUP_BUILDER lone(design);
    const CDB_ATOM_NODE* atom = place_ff(lone, "b2.oreg");
    lone.finish();
    design.postfit();

    // One register is enough for the full count, so parameters that no atom speaks for must get
    // their defaults.
    EXPECT_EQ(get_written(design.get_bcm(atom)->get_bcm_atom()).size(), PARAMETER_COUNT);
    ASSERT_THAT(folder.list_files(), ElementsAre("vrl_ioregdqs16.dump", "vrl_ioregdqs16_attributes.v"));
    for (const std::string& file : folder.list_files()) {
        const std::string text = fio_read_file(file);
        EXPECT_THAT(text, HasSubstr("// VRL IOREGDQS: 1084 out of 1084 parameters set in an IOREGDQS16 BCM\n"));
        EXPECT_THAT(text, testing::EndsWith("// TOTAL 1084 out of 1084 Done\n\n\n\n\n\n\n"));
        EXPECT_THAT(text, Not(HasSubstr("INCOMPLETE")));
    }
    const std::string text = fio_read_file("vrl_ioregdqs16_attributes.v");
    // Samples from different depths of the dump: the group header, an IO without an atom, the
    // register of b2, a bit vector, levels without ports, and the closing census.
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
    // An output register without a clock stops the conversion midway. The file must be closed by
    // then, and what was written before the stop must be readable.
    EXPECT_STOPS(translate_dqs([](auto& g) { g.place("a0.oreg"); }), HasSubstr("clock_high_iterm != NULL"));
    EXPECT_FALSE(ROOT::s_fp);
    EXPECT_THAT(fio_read_file("vrl_ioregdqs16.dump"), HasSubstr("//------CLK_RESET START"));

    std::filesystem::remove("vrl_ioregdqs16.dump");
    // A directory of the same name makes opening the file fail, which has to stop the conversion
    // rather than lose the dump quietly.
    std::filesystem::create_directory("vrl_ioregdqs16.dump");
    EXPECT_STOPS(translate_dqs([](auto& g) { g.place("a0.pad"); }),
                 "vrl_ioregdqs16.dump: cannot write: Is a directory");
}

// The definition has another name, but the parameter count and the paths are those of the other
// family.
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
    fill_dqs_group(first, random);
    fill_dqs_group(second, random);
    VRL_CONFIG *config = first.finish(), *other = second.finish();
    const auto expected = get_written(convert_block(ROOT(), config)->get_bcm_atom());

    std::vector<CDB_ATOM_NODE*> atoms(config->get_atoms().begin(), config->get_atoms().end());
    for (int round = 0; round < 4; ++round) {
        // Converting the other group first fills the shared tables with different settings. The
        // inequality matters: if both groups gave the same parameters, the check below could not
        // show a leftover.
        EXPECT_NE(get_written(convert_block(ROOT(), other)->get_bcm_atom()), expected);
        // The order changes from round to round, so a result that depended on which atom came
        // first would differ from the expected one.
        std::ranges::shuffle(atoms, random);
        EXPECT_EQ(get_written(convert_atoms(ROOT(), atoms, config)->get_bcm_atom()), expected);
    }

    // This translator exists before the other group is converted, so whatever its constructor
    // resets is reset too early to clear that group's settings.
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
    // Instances are found by a path with slashes where parameter names have double underscores:
    // x18/xioereg_top_1_/x1/xir_oreg holds what x18__xioereg_top_1___x1__xir_oreg__a_rb_dorsdr
    // names.
    const auto symbols = [&](const std::string& path) {
        return chip.get_instance(chip.get_path("ioregdqs_g00_g01_g02_g03/" + path))->get_symbols();
    };
    EXPECT_EQ(symbols("x18/xioereg_top_1_/x1/xir_oreg").at(BCM_SYMBOL("a_rb_dorsdr")).get_text(), "OREG_DDR");
    EXPECT_EQ(symbols("x0/x0/x5/xir_fifo_ctrl").size(), 4);  // not its two bit vectors
    EXPECT_THAT(log.texts(), testing::Contains(HasSubstr("BCM Hier Name: ioregdqs_g00_g01_g02_g03/x2/xdfm_0_")));
}

TEST(DqsGroup, AnIoFindsItsGroupByAWholeToken) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    // The text "_1" also occurs in the decoy's "_10", so a plain substring search would find the
    // wrong group. In the real group, 1 is the third token, which puts the register in x18.
    DQS_GROUP_BUILDER decoy(design, {"ioregdqs_10_11_12_13"});
    DQS_GROUP_BUILDER group(design, {"ioregdqs_3_2_1_0"});
    place_register(group, "c0.oreg");  // in "io_1"
    const auto written = get_written(convert_block(ROOT(), group.finish())->get_bcm_atom());
    EXPECT_EQ(written.at("x18__xioereg_top_0___x1__xir_oreg__a_rb_dorsdr"), "OREG_DDR");
}

TEST(DqsGroup, StopsOnSitesThatDoNotMakeAGroup) {
    // The outermost block and the one inside it, with the error they must cause. The middle block
    // is a scan chain unless the case says otherwise.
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
    // A group name needs exactly four tokens: three or five stop, while doubled or trailing
    // underscores add none. An IO name needs a letter and a digit from 0 to 3, so io_a4 is refused
    // just as io_ax is.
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
            // The top block is added first, as its id is the parent of the middle one. The
            // configuration atom is then moved inside the middle block, and its levels are found
            // by going up from there.
            const int middle = die.add_block({.element = one.middle}, die.add_block(one.top));
            group.place("dqs.config")->set_location_index(die.add_block({.element = DEV_ELEMENT_DQS_CONFIG}, middle));
        };
        EXPECT_STOPS(translate_dqs(setup), one.text) << one.top.icd_name << " " << one.top.io_sub_block_name;
    }
    // A group without atoms never learns its name, so its four quarters are missing. An atom also
    // needs a real location, and a site takes one atom at most.
    expect_stops({
        {[](auto&) {}, "m_x4_translators.size() == 4"},
        {[](auto& g) { g.place("a0.pad")->set_location_index(-1); }, "gid != DEV_ILLEGAL_GLOBAL_ID"},
        {[](auto& g) { g.place("a0.pad"), g.place("a0.pad"); }, "atom == NULL"},
    });
    // Building this design makes its family the current one. The translator takes its family from
    // there, so merely constructing it must stop.
    const DESIGN_BUILDER other_family(DEV_FAMILY_KAZMERV);
    EXPECT_STOPS(ROOT(), "m_family == DEV_FAMILY_JOWELLV || m_family == DEV_FAMILY_DIZIROR");
}

// A default yields to an explicit setting that another level of the same sub-block made before it. The group is
// converted once; then, the tables reset, such a setting is made and x17 and the DQS side are configured again.
TEST(DqsGroup, ADefaultYieldsToAnEarlierExplicitSetting) {
    // A parameter, the level it belongs to, and a value that must survive the second
    // configuration.
    struct CASE {
        std::string sub_block;
        std::string param;
        std::string value;  // not the default
    };
    const std::string b1 = "x17__xioereg_top_1_";
    const std::string ireg_b1 = b1 + "__x1__xir_ireg";
    const std::string chain = "x0__x0__x5__xir_ip_scn_chn";
    // clang-format off
    const CASE cases[] = {
        // b1 has no atom, and is IO 5 of the group.
        {b1,      "a_rb_t1t3_byp",        "T1T3_BYP_EN"},
        {ireg_b1, "a_rb_data0_msel",      "IR_CDATA0IN_SEL_GROUP_FIFO0"},
        {ireg_b1, "a_rb_data1_msel",      "IR_CDATA1IN_SEL_GROUP_FIFO1"},
        {ireg_b1, "a_rb_data2_msel",      "IR_CDATA2IN_SEL_GROUP_FIFO2"},
        {ireg_b1, "a_rb_data3_msel",      "IR_CDATA3IN_SEL_GROUP_FIFO3"},
        {ireg_b1, "a_rb_data4_msel",      "IR_CDATA4IN_SEL_LOCKED_DPA"},
        {ireg_b1, "a_rb_lvds_fclk_txout", "SEL_FCLK"},
        {chain,   "a_rb_t1_sel_ireg_ipen_ir5",   "IP_SC"},
        {chain,   "a_rb_fifo_mode_ireg_ipen_ir5", "IP_SC"},
        {chain,   "a_rb_fifo_mode_ireg_cff_ir5",  "SER_OUTPUT"},
        {chain,   "a_rb_fifo_rclk_sel_ipen_ir5",  "IP_SC"},
        {chain,   "a_rb_fifo_rclk_sel_cff_ir5",   "RFIFO_RCLK_SEL_DQS_CLK"},
        {chain,   "a_rb_t9_sel_oreg_ipen_ir5",    "IP_SC"},
        {chain,   "a_rb_t9_sel_ereg_ipen_ir5",    "IP_SC"},
        // b0 has a deserializer two bits wide, b2 a read clock select that the core works and no FIFO, b3 a FIFO
        // whose read clock is not wired.
        {"x17__xioereg_top_0___x1__xir_ireg", "a_rb_data2_msel", "IR_CDATA2IN_SEL_CDATMXIN7"},
        {chain,   "a_rb_fifo_rclk_sel_cff_ir6",   "RFIFO_RCLK_SEL_DQS_CLK"},
        {chain,   "a_rb_fifo_rclk_sel_cff_ir7",   "RFIFO_RCLK_SEL_SEQ_HR_CLK"},
        // The DQS side has no atom.
        {chain,   "a_rb_t11_gating_sel_ipen",     "IP_SC"},
        {chain,   "a_rb_t11_ungating_sel_ipen",   "IP_SC"},
        {chain,   "a_rb_neg_ena_pst_ipen",        "IP_SC"},
        {chain,   "a_rb_neg_ena_pst_cff",         "DQS_PST_NEG_EN"},
        {chain,   "a_rb_t9_sel_oct_ipen",         "IP_SC"},
        {chain,   "a_rb_t7_sel_dqs_ipen",         "IP_SC"},
        {chain,   "a_rb_pst_clk_sel_ipen",        "IP_SC"},
        {chain,   "a_rb_pst_clk_inv_ipen",        "IP_SC"},
        {chain,   "a_rb_pst_clk_sel_cff",         "DQS_PST_CLK_SEL_DQS_CLKX1"},
        {chain,   "a_rb_pst_clk_inv_cff",         "DQS_PST_CLK_INV"},
    };
    // clang-format on
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    DQS_GROUP_BUILDER group(design);
    // The atom is kept in a variable because the clock select of the same IO is driven by its
    // outputs.
    const ATOM_BUILDER config = group.place("b2.config");
    const std::vector<CDB_ATOM_NODE*> x17_atoms = {
        place_lvds_fifo(group, "b0", "DESERIALIZER").set(CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 2),
        config,
        group.place("b2.fifo_clock")
            .connect({DB_IPORT_CLOCK_SEL, 0}, config.output({DB_OPORT_SETTING_OUT, 0}))
            .connect({DB_IPORT_CLOCK_SEL, 1}, config.output({DB_OPORT_SETTING_OUT, 1})),
        place_fifo(group, "b3", "HALF_RATE"),
    };
    // The conversion provides the content and the attachment that each case below reuses, so the
    // group need not be built again for every parameter.
    DQS_CONVERSION conversion(group.finish());

    for (const CASE& one : cases) {
        SCOPED_TRACE(one.param);
        // Constructing the root clears the record of what has been set. It must come before the
        // earlier setting, or the marks left by the previous case would count as well.
        const ROOT resets_the_tables;
        VRL_DQS_LEVEL earlier;
        conversion.attach(earlier, one.sub_block);
        // The last argument, false, marks the setting as explicit. As a default it would have no
        // claim to be kept.
        earlier.set_enum_param_to_value(one.param, one.value, false);

        VRL_TRANSLATOR_JW_X4_IOEREG x17;
        // The root normally tells the quarter its name and place. Here they are given by hand: g01
        // is the second token of the group name, hence location B and x17.
        x17.set_io_group_name("io_g01");
        x17.set_x4_location(VRL_X4_LOCATION_B);
        conversion.attach(x17, "x17");
        for (CDB_ATOM_NODE* atom : x17_atoms) {
            x17.add_atom(atom);
        }
        VRL_TRANSLATOR_JW_DQS dqs;
        dqs.set_dqs_group_name("ioregdqs_g00_g01_g02_g03");
        conversion.attach(dqs, "x0");
        // The comma runs the quarter first and the DQS side after it, under one check. A level
        // that set its default explicitly would report a conflict here.
        EXPECT_STOPS((x17.configure(), dqs.configure()), "(no error)");
        // A silent overwrite would raise no error, so the value itself is checked too.
        EXPECT_EQ(get_written(conversion.content->get_bcm_atom()).at(one.sub_block + "__" + one.param), one.value);
    }
}

TEST(DqsGroup, ALevelRefusesWhatTheDefinitionLacks) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    const ROOT resets_the_tables;
    VRL_DQS_LEVEL level(VRL_DQS_LEVEL::OREG);
    level.set_bcm_hier_name("x17__xioereg_top_2___x1__xir_oreg");

    // Each step of the instance path is replaced by its type: x17 becomes ir_ioereg_x4,
    // xioereg_top_2_ becomes ir_ioereg_top, x1 becomes ir_ioereg and xir_oreg becomes ir_oreg. The
    // index 2 is lost, since all four IOs share one type.
    EXPECT_EQ(level.get_bcm_hier_type_name(), "ir_ioereg_x4__ir_ioereg_top__ir_ioereg__ir_oreg");
    // Values are compared without regard to case.
    EXPECT_TRUE(level.is_valid_value("a_rb_dout_sel", "oreg_sel_sdr"));
    EXPECT_STOPS(level.set_enum_param_to_value("a_rb_ddr_en", "OE_DDR_EN", true), "Invalid param: a_rb_ddr_en");
    // The value is in the enumeration, but belongs to the enable register's parameter of the same name.
    EXPECT_STOPS(level.set_enum_param_to_value("a_rb_dout_sel", "OE_SEL_2X", false),
                 "Invalid value for param: CDB_A_RB_DOUT_SEL_ENUM::OE_SEL_2X");
    // A path that does not exist is accepted here, and is refused when its type is looked up.
    level.set_bcm_hier_name("x17__x9");
    EXPECT_STOPS(level.set_bcm_hier_type_name(), "Illegal bcm hierarchy name used");
}

TEST(DqsGroup, DumpingALevelsAtomsLeavesThemInTheNetlist) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    VRL_DQS_LEVEL level;
    // The test keeps this handle to read the atom again after the dump.
    const ATOM_BUILDER atom = design.atom(CDB_ATOM_FF, "kept");
    level.add_atom(atom);
    // The flag is static, so it is set on the class, without a root translator or a switch.
    ROOT::s_do_vrl_dump = true;
    level.dump_atoms("atoms.txt");
    EXPECT_THAT(fio_read_file("atoms.txt"), HasSubstr("kept"));
    // Had the dump taken the atom over or renamed it while writing, the name would no longer read
    // the same here.
    EXPECT_EQ(atom->get_name(), "kept");
}

}  // namespace
