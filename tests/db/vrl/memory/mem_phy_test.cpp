/*
 * Converts PHY atoms and checks the parameters, port targets, messages and stops that come out.
 * The fixture holds one placed atom that the tests change step by step and translate again, so
 * later checks in a test often build on earlier settings. Where the catalogue would not allow the
 * atom that a test needs, ODD_PRIMITIVE supplies one with a missing port, a wrong width or an
 * unfit attribute.
 */
#include "db/vrl/memory/vrl_translator_mem_phy.h"
#include "platform/catalog/blocks/mem_phy_catalog.h"
#include "tests/db/vrl/memory/memory_test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using JW_PHY = VRL_TRANSLATOR_JW_MEM_PHY;

class MemPhy : public testing::Test {
protected:
    MEMORY_PARAMS translate() { return get_params(convert_atoms(JW_PHY(), {phy})); }

    // The multiplexer enables that are on, by the end of their names.
    std::vector<std::string> list_enables() {
        // The parameters are sorted by name, so the list comes out in alphabetical order and tests
        // must expect it that way.
        constexpr std::string_view PREFIX = "ir_ioint_ddio_mux_inst__a_csr_";
        std::vector<std::string> enables;
        for (const auto& [name, value] : translate()) {
            if (name.starts_with(PREFIX) && value == "1") {
                enables.push_back(name.substr(PREFIX.size()));
            }
        }
        return enables;
    }

    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
    // Its initializer uses design, which must stay declared before it.
    ATOM_BUILDER phy = add_memory_atoms(design).phy;
};

TEST_F(MemPhy, CutsEachBusIntoEqualPorts) {
    const auto content = convert_atoms(VRL_TRANSLATOR_YR_MEM_PHY(), {phy});
    EXPECT_EQ(content->get_bcm_atom()->as_generic()->get_definition().get_name(), "diziror_bcm_ir_mem_phy_32");
    // Address ports take 4 bits each: 30 = 7 * 4 + 2, so port 7, bit 2. Output enables take 2
    // each: 89 = 44 * 2 + 1.
    EXPECT_EQ(get_target(*content, phy, PHY_ADDR_DOUT.in, 30), "ioint_addr7_dout[2]");
    EXPECT_EQ(get_target(*content, phy, PHY_DQ_OE.out, 89), "phy_ddio_dq44_oe[1]");
    EXPECT_EQ(get_target(*content, phy, PHY_CS_N_ACLR.in, 0), "ioint_cs_n0_aclr[0]");
    EXPECT_EQ(get_target(*content, phy, PHY_IN_KOL_ADDRESS, 15), "kol_address[15]");
    // The bits that reach JW's interface block, and one for each of the 38 ports that do not.
    EXPECT_EQ(content->m_mapping_data->get_ptr_to_logical_to_physical_map()->size(), 825 + 813 + 38);
    expect_sound_targets(*content);
}

TEST_F(MemPhy, TakesOverOnlyThePinsThatItDrives) {
    EXPECT_THAT(list_enables(), testing::IsEmpty());
    // A load on one bit turns on the enable of the pin that the bit belongs to: data bit 15, at 4
    // bits a pin, is dq3, and enable bit 88, at 2 bits a pin, is dq44.
    phy.load({PHY_DQ_DOUT.out, 15}).load({PHY_DQ_OE.out, 88}).load({PHY_DQSLOGIC_READ_LATENCY.out, 10});
    // Six loads give five enables, because PHY_DQ_DIN.out does not drive a pin.
    phy.load({PHY_CS_N_ACLR.out, 0}).load({PHY_CK_N_DOUT.out, 3}).load(PHY_DQ_DIN.out);
    EXPECT_THAT(list_enables(), ElementsAre("cs0_n_en", "dq3_en", "dq44_en", "dqslogic2_en", "mem_clk_n_en"));

    // The loads are still there, but with this setting off they turn nothing on.
    phy.set(CGA_BOOL_HPHY_USE_HPHY, false);
    EXPECT_THAT(list_enables(), testing::IsEmpty());
}

TEST_F(MemPhy, EachOutputToThePinsGovernsTheEnableOfItsOwnName) {
    const std::map<std::string, std::string> renamed{{"ck", "mem_clk"}, {"ck_n", "mem_clk_n"}, {"cs_n1", "cs1_n"}};
    // Relies on the outputs from PHY_ADDR_ACLR to PHY_WE_N_DOUT having consecutive numbers.
    for (int type = PHY_ADDR_ACLR.out; type <= PHY_WE_N_DOUT.out; ++type) {
        const DB_OUTPUT_PORT_TYPE port{type};
        const std::string_view name = CATALOG::get().output_ports.get_name(port).substr(std::strlen("phy_ddio_"));
        // Cutting at the last underscore turns dq44_oe into dq44 and cs_n1_aclr into cs_n1. A name
        // like dqslogic4_dqs_ena must be cut at the first one, or "_dqs" would stay on.
        const std::string pin(name.substr(0, name.starts_with("dqslogic") ? name.find('_') : name.rfind('_')));
        // A new atom for each port keeps earlier loads from adding enables. The catalogue name
        // carries the highest pin number, so the last bit is the one to load.
        phy = add_memory_atoms(design).phy.load({port, phy->get_type_info().get_width(port) - 1});
        EXPECT_THAT(list_enables(), ElementsAre((renamed.contains(pin) ? renamed.at(pin) : pin) + "_en")) << name;
    }
}

TEST_F(MemPhy, EachSwitchSetsItsOwnBit) {
    const std::pair<int, const char*> cases[] = {
        {619, "a_csr_pipelineglobalenable"},
        {620, "a_csr_wrap_bc_en"},
        {621, "ir_reset_inst__a_csr_reset_delay_en"},
        {622, "ir_reset_inst__a_csr_atpg_en"},
        {623, "ir_ac_phy_datapath_inst__a_csr_lpddr_dis"},
    };
    // Switches stay on once set, so the expected parameters gather the changes as well. Comparing
    // the whole map shows that a switch moves no other parameter.
    MEMORY_PARAMS expected = translate();
    for (const auto& [id, name] : cases) {
        phy.set(CGA_BOOL_DATA_ENUM{id}, true);
        // exchange returns the old value, so this checks that the bit was off and also sets it for
        // the next comparison.
        EXPECT_EQ(std::exchange(expected.at(name), "1"), "0");
        EXPECT_EQ(translate(), expected) << name;
    }
}

TEST_F(MemPhy, EveryDelayTakesTheSameCode) {
    for (const auto& [mode, code] : {std::pair(0, "00"), {1, "01"}, {2, "10"}}) {
        phy.set(CGA_ENUM_HPHY_DATAPATH_DELAY, mode);
        std::vector<std::string> delays;
        for (const auto& [name, value] : translate()) {
            // The reset block has a parameter with the same ending, but a switch of its own sets
            // that one.
            if (name.ends_with("_delay_en") && !name.starts_with("ir_reset_inst")) {
                delays.push_back(value);
            }
        }
        EXPECT_EQ(delays, std::vector<std::string>(65, code));
    }
}

TEST_F(MemPhy, RomRowsJoinToTheContentWithRowOneHighest) {
    std::mt19937 random(1);
    for (const auto& [rom, width, depth] : {std::tuple("ac_rom", 30, 40), {"inst_rom", 20, 128}}) {
        // The lengths are 30 * 40 = 1200 and 20 * 128 = 2560 bits, which the translator insists
        // on.
        std::string content(width * depth, '0');
        std::ranges::generate(content, [&] { return "01"[random() % 2]; });
        phy.set(fmt::format("{}_content", rom), content);
        const MESSAGE_LOG log;
        const MEMORY_PARAMS params = translate();

        // The content is written to two sets of rows, and both must give it back in full.
        for (const char* copy : {"", "_direct"}) {
            std::string joined;
            for (int row = 1; row <= depth; ++row) {
                // Row 1 of ac_rom holds the first 30 characters, row 2 the next 30, and so on.
                joined += params.at(fmt::format(
                    "ir_rw_manager_inst__rw_mgr_generic_inst__rw_mgr_core_inst__rw_manager_{0}__{0}_all_data_row{1}{2}",
                    rom, row, copy));
            }
            EXPECT_EQ(joined, content);
        }
        EXPECT_THAT(log.texts(),
                    testing::IsSupersetOf({gen_toupper(rom) + "_CONTENT: " + content,
                                           gen_toupper(rom) + "_ROW[2]: " + content.substr(width, width)}));
    }
}

TEST_F(MemPhy, StopsOnAnAtomThatDoesNotFit) {
    EXPECT_STOPS(convert_atoms(JW_PHY(), {phy, phy}), "atom_content->m_atoms.size() == 1");
    EXPECT_STOPS(convert_atoms(JW_PHY(), {design.atom(CDB_ATOM_FF)}), "logical_atom->is_mem_phy()");
    EXPECT_STOPS(convert_atoms(JW_PHY(), {design.atom(CDB_ATOM_MEM_PHY)}), "logical_oterm != NULL");

    ODD_PRIMITIVE odd(CDB_ATOM_MEM_PHY, PHY_CKE_DOUT.in);
    EXPECT_STOPS(odd.convert(JW_PHY()),
                 "Illegal input to get_input_port_size() -> WYSIWYG does not have "
                 "DB_INPUT_PORT_TYPE=\"I_IOINT_CKE1_DOUT\"");
    // This bus is cut into two ports, cke0 and cke1, and 3 bits do not divide evenly by 2.
    odd.type.add_input(PHY_CKE_DOUT.in, "ioint_cke1_dout", 3);
    EXPECT_STOPS(odd.convert(JW_PHY()), "logical_port_size % num_physical_ports == 0");
}

TEST_F(MemPhy, StopsOnAValueThatDoesNotFit) {
    const std::tuple<CGA_KEY, std::optional<CGA_VALUE>, const char*> cases[] = {
        {CGA_BOOL_HPHY_ATPG_EN, std::nullopt, "cga_status"},
        {CGA_ENUM_HPHY_DATAPATH_DELAY, 3, "Illegal mode set for HPHY_DATAPATH_DELAY in Hard PHY logical atom"},
        {CGA_BITVEC_HPHY_AC_ROM_CONTENT, NUV_BOOL_VECTOR(1199, false),
         "ac_rom_content.size() == AC_ROM_EXPECTED_WIDTH * AC_ROM_EXPECTED_DEPTH"},
        {CGA_BITVEC_HPHY_INST_ROM_CONTENT, NUV_BOOL_VECTOR(2561, false),
         "inst_rom_content.size() == INST_ROM_EXPECTED_WIDTH * INST_ROM_EXPECTED_DEPTH"},
    };
    for (const auto& [key, value, text] : cases) {
        // A case without a value leaves the attribute out of the primitive. The two ROM contents
        // are one bit short and one bit too long.
        ODD_PRIMITIVE odd(CDB_ATOM_MEM_PHY);
        odd.add_attributes(key, value);
        EXPECT_STOPS(odd.convert(JW_PHY()), text);
    }
}

TEST_F(MemPhy, DumpsItsPortNamesWhenConstructedOrStops) {
    const SCRATCH_FOLDER folder;
    const SCOPED_SWITCH dump("vrl_dump_mem_phy_port_mapping");
    const JW_PHY translator;
    const std::string text = fio_read_file("vrl_port_mapping.dump");

    // The logical lines read "INPUT PORT: " with a space, so they do not match and just the
    // physical ports are counted.
    EXPECT_EQ(count_lines_with(text, "IPORT: "), 307);
    EXPECT_EQ(count_lines_with(text, "OPORTS: "), 279);
    // The closing LOGICAL shows that the next entry follows at once, so this bus has exactly these
    // two ports.
    EXPECT_THAT(text, HasSubstr("LOGICAL INPUT PORT: I_IOINT_CKE1_DOUT\n"
                                "\tGENERIC PHYSICAL IPORT: ioint_cke0_dout\n"
                                "\tGENERIC PHYSICAL IPORT: ioint_cke1_dout\nLOGICAL"));

    std::filesystem::remove("vrl_port_mapping.dump");
    std::filesystem::create_directory("vrl_port_mapping.dump");
    EXPECT_STOPS(const JW_PHY again, "vrl_port_mapping.dump: cannot write: Is a directory");
}

}  // namespace
