/*
 * Converts one HMC atom with the translators of two families and compares the resulting port
 * targets and parameter values. Tests set attributes on the fixture's atom, and on_jw() and
 * on_yr() then translate its current state and return the parameters by name, so the same settings
 * can be checked against both spellings. Atoms that lack a port or hold an impossible value come
 * from ODD_PRIMITIVE, and must stop with the message of a particular check. The remaining tests
 * cover defaults, logging, the value helpers and the port dump.
 */
#include "db/vrl/memory/vrl_hmc_values.h"
#include "db/vrl/memory/vrl_translator_hmc.h"
#include "platform/catalog/blocks/hmc_catalog.h"
#include "tests/db/vrl/memory/memory_test_support.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;
using JW_HMC = VRL_TRANSLATOR_JW_HMC;
using YR_HMC = VRL_TRANSLATOR_YR_HMC;

class Hmc : public testing::Test {
protected:
    // Each call uses a new translator and reads the atom afresh, so settings made between calls
    // show up in the next result.
    MEMORY_PARAMS on_jw() { return get_params(convert_atoms(JW_HMC(), {hmc})); }
    MEMORY_PARAMS on_yr() { return get_params(convert_atoms(YR_HMC(), {hmc})); }

    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
    // Has to follow design, which creates the atom in its own initializer.
    ATOM_BUILDER hmc = design.atom(CDB_ATOM_HMC);
};

TEST_F(Hmc, MapsEveryPortBitForBitConnectedOrNot) {
    const auto jw = convert_atoms(JW_HMC(), {hmc});
    const auto yr = convert_atoms(YR_HMC(), {hmc});
    EXPECT_EQ(get_target(*jw, hmc, DB_INPUT_PORT_TYPE{6085}, 41), "i_kost_cmd_data_3[41]");
    // The same port has no counterpart on one family but a real target on the other; it still gets
    // an entry that reads "none".
    EXPECT_EQ(get_target(*jw, hmc, DB_OUTPUT_PORT_TYPE{8182}, 0), "none");
    EXPECT_EQ(get_target(*yr, hmc, DB_OUTPUT_PORT_TYPE{8182}, 0), "ctl_init_req[0]");
    // The bits that reach the interface block, and one for each port that does not.
    EXPECT_EQ(jw->m_mapping_data->get_ptr_to_logical_to_physical_map()->size(), 733 + 389 + 39);
    EXPECT_EQ(yr->m_mapping_data->get_ptr_to_logical_to_physical_map()->size(), 732 + 391 + 40);
    expect_sound_targets(*jw);
    expect_sound_targets(*yr);
}

TEST_F(Hmc, SpellsEachKindOfValueAsItsFamilyWantsIt) {
    const struct {
        // value is what the attribute is set to, jw and yr what the parameter must read
        // afterwards. Numbers come out in binary: THRESHOLD_12 gives 1100 and 6 gives 110, without
        // leading zeros. MASK_5 becomes 0101 on the one family but keeps its name on the other,
        // and the number 3 becomes 11 or a name that ends in 3.
        CGA_KEY key;
        const char *name, *value, *jw, *yr;  // null for a parameter that the block lacks
    } cases[] = {
        // clang-format off
        {HMC_CPORT_TYPE[5],             "cport5_type",            "DISABLE",      "DISABLE", "DISABLE"},
        {HMC_USER_ECC_EN,               "user_ecc_en",            "ENABLE",       "ENABLE",  "ENABLE"},
        {HMC_REORDER_DATA,              "reorder_data",           "ENABLED",      "ENABLED", "ENABLED"},
        {HMC_RD_FIFO_IN_USE[2],         "rd_fifo_in_use_2",       "TRUE",         "TRUE",    "TRUE"},
        {HMC_MEM_IF_DQ_PER_CHIP,        "mem_if_dq_per_chip",     "x16",          "x16",     "X16"},
        {CGA_ENUM_DATA_ENUM{4567},      "thld_jar1_0",            "THRESHOLD_12", "1100",    "1100"},
        {CGA_ENUM_DATA_ENUM{4578},      "thld_jar2_5",            "THRESHOLD_0",  "0",       "0"},
        {CGA_ENUM_DATA_ENUM{4611},      "gen_sbe",                "ENABLED",      "1",       "1"},
        {CGA_ENUM_DATA_ENUM{4617},      "clr_intr",               "CLEAR",        "0",       "0"},
        {CGA_ENUM_DATA_ENUM{4620},      "write_odt_chip",         "MASK_5",       "0101",    "MASK_5"},
        {CGA_ENUM_DATA_ENUM{4748},      "attr_counter_one_reset", "ENABLED",      "1",       "1"},
        {CGA_ENUM_DATA_ENUM{7464},      "enable_burst_interrupt", "ENABLED",      nullptr, "BURST_INTERRUPT_ENABLED"},
        {CGA_BITVEC_DATA_ENUM{2094},    "attr_debug_select_byte", "011",          "011",     "011"},
        {CGA_UINT_DATA_ENUM{448},       "mem_if_trfc",            "6",            "110",     "110"},
        {CGA_UINT_DATA_ENUM{457},       "extra_ctl_clk_rd_to_wr_bc", "3",         "11",    "EXTRA_CTL_CLK_RD_TO_WR_3"},
        {CGA_UINT_DATA_ENUM{509},       "priority_remap",         "2",            nullptr,   "PRIORITY_2"},
        {HMC_CFG_SELF_RFSH_EXIT_CYCLES, "cfg_self_rfsh_exit_cycles", "SELF_RFSH_EXIT_CYCLES_44",
         "SELF_RFSH_EXIT_CYCLES_44", "SELF_RFSH_EXIT_CYCLES_44_200MHZ"},
        // clang-format on
    };
    for (const auto& row : cases) {
        // Checks that key and name mean the same attribute, since the value is set through one or
        // the other and the result is looked up by name.
        ASSERT_EQ(hmc->get_setting_name(row.key), row.name);
        row.key.kind == CGA_KIND_UINT ? hmc.set(row.key, std::stoi(row.value)) : hmc.set(row.name, row.value);
    }
    MEMORY_PARAMS jw = on_jw();
    MEMORY_PARAMS yr = on_yr();
    for (const auto& row : cases) {
        // operator[] creates an entry for a name that is absent, so a missing parameter compares
        // equal to the empty text that a null column stands for. This is why neither map is const.
        EXPECT_EQ(jw[row.name], row.jw ? row.jw : "") << row.name;
        EXPECT_EQ(yr[row.name], row.yr) << row.name;
    }
}

// The rounds take every attribute through all of its values, with its neighbours out of step.
TEST_F(Hmc, EveryValueReachesTheParameterOfItsAttributesName) {
    for (int round = 0; round < 64; ++round) {
        for (const CGA_ATTRIBUTE* attribute : hmc->get_type_info().get_attributes()) {
            const CGA_KEY key = attribute->get_key();
            const int64_t names = std::ssize(attribute->get_named_values());
            // Bit vectors are left alone, as they have neither a list of names nor a number to
            // count through.
            if (key.kind != CGA_KIND_BITVEC) {
                // Adding the id shifts attributes against each other: with three names, id 4567
                // starts at index 1 and id 4568 at index 2. A plain number runs from 0 to its
                // greatest value, hence the added one. Sixty-four rounds complete the cycle for up
                // to 64 values.
                hmc.set(key, (round + key.id) % (names > 0 ? names : attribute->get_greatest() + 1));
            }
        }
        const auto jw = convert_atoms(JW_HMC(), {hmc});
        // Points into jw, so jw has to stay alive through the loop below.
        const CDB_ATOM_GENERIC* atom = jw->get_bcm_atom()->as_generic();
        const MEMORY_PARAMS params = get_params(jw);
        const MEMORY_PARAMS yr_params = on_yr();
        for (const auto& [name, value] : get_written(hmc)) {
            const WYS_GENERIC_PARAM* param = atom->get_definition().get_param_definitions()->find_param_by_name(name);
            // An attribute with no parameter of its name is skipped, and so is a named value whose
            // parameter is not an enum, because it does not parse as a number.
            if (param && param->as_enum_param()) {
                ASSERT_EQ(params.at(name), value) << name;
                // Compares only the start because this family can add a suffix:
                // SELF_RFSH_EXIT_CYCLES_44 becomes SELF_RFSH_EXIT_CYCLES_44_200MHZ.
                ASSERT_THAT(yr_params.at(name), testing::StartsWith(gen_toupper(value))) << name;
            } else if (const std::optional<int> number = gen_parse_number<int>(value); param && number) {
                ASSERT_EQ(params.at(name), fmt::format("{:b}", *number)) << name;
            }
        }
    }
}

TEST_F(Hmc, HoldersFollowTheirParametersAndTheRestTakeDefaults) {
    // 256 needs nine binary digits, which mem_auto_pd_cycles can take but its holder cannot. The 5
    // fits both mem_if_trefi and its holder as 101.
    hmc.set("attr_debug_select_byte", "101").set(HMC_MEM_IF_TREFI, 5).set(HMC_MEM_AUTO_PD_CYCLES, 256);
    // Has to exist before the conversion so that it catches the messages.
    const MESSAGE_LOG log;
    const MEMORY_PARAMS params = on_jw();

    EXPECT_THAT(params,
                IsSupersetOf({Pair("attr_debug_select_byte_holder", "101"), Pair("mem_if_trefi_holder", "101"),
                              Pair("clr_intr_holder", "1"), Pair("spare_mode", "OFF"), Pair("spare_config", "0110"),
                              Pair("spare_config_holder", "0110"), Pair("mem_auto_pd_cycles", "100000000")}));
    EXPECT_FALSE(params.contains("mem_auto_pd_cycles_holder"));  // too narrow, and never defaulted
    EXPECT_THAT(
        log.texts(),
        IsSupersetOf(
            {"Invalid Holder Accessor: CGA_BITVEC_DATA_ENUM::MEM_IF_TRFC_HOLDER",
             "WARNING: BCM param CGA_BITVEC_DATA_ENUM::MEM_AUTO_PD_CYCLES is a bitvec and does not have a holder",
             "VRL_HMC: Warning: Attribute \"mem_auto_pd_cycles_holder\" has not been set",
             "VRL_HMC: Warning: Attribute \"spare_mode\" has not been set"}));
    EXPECT_THAT(log.texts(), Contains("This attribute will be set to its default value").Times(2));

    // 315 attributes and three holders; the defaulted parameter's holder counts if the walk meets it afterwards.
    const bool met_first = testing::Value(log.texts(), Contains(HasSubstr("\"spare_config_holder\"")));
    // The summary has to be the last message of the conversion.
    EXPECT_EQ(log.texts().back(),
              fmt::format("VRL_HMC: Info: {} out of 322 attributes have been set for HMC.", met_first ? 318 : 319));
}

TEST_F(Hmc, StopsOnAnAtomThatDoesNotFit) {
    EXPECT_STOPS(convert_atoms(JW_HMC(), {}), "atom_content->m_atoms.size() == 1");
    EXPECT_STOPS(ODD_PRIMITIVE(CDB_ATOM_HMC, HMC_IN_CSREN).convert(YR_HMC()),
                 "Illegal input to get_input_port_size() -> WYSIWYG does not have DB_INPUT_PORT_TYPE=\"I_CSREN\"");

    const struct {
        CGA_KEY key;
        std::optional<CGA_VALUE> value;
        // A row that names one message expects it from both families, because yr defaults to jw.
        const char *jw, *yr = jw;
    } cases[] = {
        {HMC_MEM_IF_TCL, 99, "valid", "Invalid Accessor String: CDB_MEM_IF_TCL_ENUM::"},
        {HMC_USER_ECC_EN, 2, "This code should never be reached"},
        {HMC_GEN_DBE, 2, "Code should never reach here"},
        {HMC_ATTR_COUNTER_ZERO_RESET, 2, "Unexpected value on ATTR_COUNTER_*_RESET"},
        {HMC_EXTRA_RD_TO_PCH, 16, "physical_atom->set_bitvec_data(dyn_enum, bin_value)",
         "attribute_value_accessor.is_valid()"},
        {HMC_MEM_IF_TRFC, std::nullopt, "m_cga_interface->get_uint_data(logical_atom, cga_enum, &enum_uint_value)"},
    };
    for (const auto& row : cases) {
        // A new atom for each row keeps the bad value of one row from stopping the next row's
        // conversion.
        ODD_PRIMITIVE odd(CDB_ATOM_HMC);
        odd.add_attributes(row.key, row.value);
        EXPECT_STOPS(odd.convert(JW_HMC()), row.jw);
        EXPECT_STOPS(odd.convert(YR_HMC()), row.yr);
    }
}

// Each family's block agrees with its maps, so these cases need traits of their own.
TEST_F(Hmc, CopesWithABlockThatDisagreesWithTheMaps) {
    // Passes any traits on to the base class, so a test can pair a family with settings or a block
    // type that the real translators do not combine.
    struct MIXED_HMC : VRL_TRANSLATOR_HMC {
        explicit MIXED_HMC(const VRL_HMC_TRAITS& traits) : VRL_TRANSLATOR_HMC(traits) {}
    };
    VRL_HMC_TRAITS traits{.family = VRL_MEMORY_FAMILY::YR,
                          .bcm_type = "diziror_bcm_hm_hmc_32",
                          .converts_uint_to_enum = false,
                          .upper_cases_values = true};
    hmc.set(HMC_PRIORITY_REMAP, 2);  // not converted, so the census gives the default
    // With conversion on, the same 2 gives PRIORITY_2, as the table of spellings above shows.
    EXPECT_EQ(get_params(convert_atoms(MIXED_HMC(traits), {hmc})).at("priority_remap"), "PRIORITY_0");

    // The new type reaches the translator because each conversion constructs another MIXED_HMC
    // from traits. This block has no parameter for something the maps name, so the lookup finds
    // null.
    traits.bcm_type = "diziror_bcm_ir_mem_phy_32";
    EXPECT_STOPS(convert_atoms(MIXED_HMC(traits), {hmc}), "param_ptr != NULL");
}

TEST(HmcValues, OddNamesAreReadOrRefusedButNeverTakenForZero) {
    const auto threshold = [](const char* name) {
        return VRL_HMC_VALUES::get_bits_of_enum(HMC_THLD_JAR1[0], 0, name).to_string();
    };
    // Text in front of THRESHOLD_ is accepted, and 63 is the greatest value allowed.
    EXPECT_EQ(threshold("JAR1_THRESHOLD_63"), "111111");
    // The last name is 2^32 + 1, which would wrap round to 1 in 32 bits and pass the range check
    // if it were cut short.
    for (const char* name : {"THRESHOLD_64", "THRESHOLD_-1", "THRESHOLD_", "THRESHOLD_HIGH", "THRESHOLD_4294967297"}) {
        EXPECT_STOPS(threshold(name), "enum_uint_value >= 0 && enum_uint_value <= 63") << name;
    }
    // A name without the expected part stops earlier, in the search, before any number is read.
    EXPECT_STOPS(threshold("LIMIT_3"), "found != STL_STRING::npos");
    EXPECT_STOPS(VRL_HMC_VALUES::create_dyn_enum_string_for_param_value("OTHER", "ON", false),
                 "found != STL_STRING::npos");
    EXPECT_EQ(VRL_HMC_VALUES::get_bits_of_number(UINT32_MAX).to_string(), std::string(32, '1'));
}

TEST_F(Hmc, DumpsItsPortNamesWhenConstructedOrStops) {
    const SCRATCH_FOLDER folder;
    // Must be on before the translator is constructed, since the constructor writes the dump. It
    // stays on to the end of the test, so the translator that on_jw() makes writes one as well.
    const SCOPED_SWITCH dump("vrl_dump_hmc_port_mapping");
    const YR_HMC translator;
    const std::string text = fio_read_file("vrl_hmc_port_mapping.dump");

    EXPECT_THAT(text, testing::StartsWith("------------------ INPUT PORT MAPPING ------------------\nLOGICAL INPUT"));
    EXPECT_THAT(text, HasSubstr("\n\n\n------------------ OUTPUT PORT MAPPING ------------------\nLOGICAL OUTPUT"));
    EXPECT_THAT(text, HasSubstr("LOGICAL OUTPUT PORT: O_CSRDOUT\n\tGENERIC PHYSICAL OPORTS: csrdout\n"));
    EXPECT_EQ(count_lines_with(text, "IPORT: "), 88);
    EXPECT_EQ(count_lines_with(text, "OPORTS: "), 77);

    std::filesystem::remove("vrl_hmc_port_mapping.dump");
    // A directory of the same name makes opening the file for writing fail, whatever the
    // permissions of the user who runs the test.
    std::filesystem::create_directory("vrl_hmc_port_mapping.dump");
    EXPECT_STOPS(on_jw(), "vrl_hmc_port_mapping.dump: cannot write: Is a directory");
}

}  // namespace
