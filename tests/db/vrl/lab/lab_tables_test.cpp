/*
 * Holds the conversion tables of both LAB families against the atom definitions and against each
 * other. The first tests walk the tables and try each name and value on a real atom, so a misspelt
 * entry fails here and not in some rare design. The later ones build LAB configurations, convert
 * them with both translators and compare LUT modes and port mappings. The last ties the port table
 * to the size of the blocks in the catalogue.
 */
#include <set>

#include <fmt/format.h>

#include "db/vrl/lab/vrl_jw_lab_tables.h"
#include "db/vrl/lab/vrl_lab_ale_ports.h"
#include "db/vrl/lab/vrl_translator_jw_lab.h"
#include "db/vrl/lab/vrl_translator_kz_lab.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_factory.h"
#include "tests/designs/lab_designs.h"
#include "tests/support/test_support.h"

namespace {

TEST(LabTables, EveryJwNameIsAParameterAndValueOfBothBlocks) {
    for (const char* type : {"jowellv_bcm_la_lab", "jowellv_bcm_la_mlab"}) {
        const auto atom = CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME(type));
        const auto check = [&](const VRL_ATTRIBUTE_NAME& attribute, const VRL_VALUE_NAME& value) {
            // These two texts are skipped because they are not tried as a parameter or a value of
            // the block.
            if (std::string_view(attribute.get_text()) == "floating_input" ||
                std::string_view(value.get_text()) == "default") {
                return;
            }
            for (int ale = 0; ale < LAB_NUM_ALES; ++ale) {
                // A failed ASSERT_TRUE leaves only this lambda, so the walk goes on and reports
                // further bad entries too.
                ASSERT_TRUE(atom->set_enum_data(attribute.resolve(ale), value.resolve()))
                    << attribute.get_text() << " = " << value.get_text();
            }
        };
        for (const auto& table : {vrl_jw_lab_alm_conversion_table, vrl_jw_lab_lcb_conversion_table}) {
            for (const VRL_GEN_CONFIG_ATTRIBUTE& row : table) {
                // A rule list has no stored length; it ends at the first rule whose value has no
                // text.
                for (const auto* rule = row.m_rules; rule->m_value.get_text(); ++rule) {
                    check(row.m_attribute_name, rule->m_value);
                }
            }
        }
        for (const auto& entry :
             std::span(vrl_jw_lab_tie_off_table.m_entries, vrl_jw_lab_tie_off_table.m_num_entries)) {
            // A path list ends at a path whose first pair has no attribute. Inside a path the
            // unused pairs are also empty, so they are skipped one by one.
            for (const auto* path = entry.m_paths; path->m_pairs[0].m_attribute.get_text(); ++path) {
                for (const auto& pair : path->m_pairs) {
                    if (pair.m_attribute.get_text()) {
                        check(pair.m_attribute, pair.m_value);
                    }
                }
            }
        }
    }
}

TEST(LabTables, EveryKzRowIsAnAttributeOfItsOwnThatTakesItsValues) {
    const auto atom = CDB_ATOM_FACTORY::create_node(CDB_ATOM_KZ_BCM_LAB);
    std::set<int> ids;
    // Instances 0 to 9 take the ALE table, so each of its rows is looked up ten times; 25 takes
    // the LCB table.
    for (const int instance : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 25}) {
        for (const auto& row : instance == 25 ? vrl_kz_lab_lcb_conversion_table : vrl_kz_lab_ale_conversion_table) {
            const B2B_SUB_INST_ENUM path[] = {B2B_SUB_INST_ENUM{instance}, row.m_sub_instances[0]};
            const auto id = b2b_get_flat_hierarchy_from_enum_attribute(B2B_TOP_LEVEL_KZ_LAB, path, row.m_attribute);
            ids.insert(id);
            for (const auto* rule = row.m_rules; rule->m_debug_name; ++rule) {
                // A rule may carry a negative value, which is no value of the attribute; 0 is
                // tried in its place.
                EXPECT_TRUE(cga_current_interface()->set_enum_data(atom.get(), id, std::max(rule->m_value, 0)))
                    << row.m_debug_name << ": " << rule->m_debug_name;
            }
        }
    }
    // The set drops duplicates, so two rows that resolved to the same attribute would make the
    // count fall below 151.
    EXPECT_EQ(ids.size(), 151);
    // The LCB has no LUT below it, so this path must give the invalid enumerator and not some
    // neighbouring attribute.
    const B2B_SUB_INST_ENUM no_such_path[] = {B2B_SUB_INST_XLCB, B2B_SUB_INST_XLUT};
    EXPECT_EQ(b2b_get_flat_hierarchy_from_enum_attribute(B2B_TOP_LEVEL_KZ_LAB, no_such_path, B2B_ATTRIBUTE_LUT_MODE),
              CGA_ENUM_DATA_INVALID);
}

// What the mode is called, from what it means.
std::string name_lut_mode(const std::string& base, int top_feedback, int bottom_feedback) {
    // A negative number means no feedback from that half. FRAC is spelled out as FRACTURED only in
    // this case; with feedback the short form stays, as in FRAC_REGFBK_BLE0_T1.
    if (top_feedback < 0 && bottom_feedback < 0) {
        return base == "FRAC" ? "FRACTURED" : base;
    }
    // For example, ARITH with registers 0 and 1 gives ARITH_REGFBK_BOTH_T0_B1.
    if (top_feedback >= 0 && bottom_feedback >= 0) {
        return fmt::format("{}_REGFBK_BOTH_T{}_B{}", base, top_feedback, bottom_feedback);
    }
    return top_feedback >= 0 ? fmt::format("{}_REGFBK_BLE0_T{}", base, top_feedback)
                             : fmt::format("{}_REGFBK_BLE1_B{}", base, bottom_feedback);
}

TEST(LabTables, BothFamiliesNameALutModeByItsKindAndItsFeedback) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    // By the number of the mode; empty where there is no such mode with feedback.
    const char* BASES[] = {"LUT6_SLM", "FRAC",       "LUT6_SLM", "LUT6_SLM", "LUT6_SLM", "",     "ARITH",
                           "ARITH",    "ARITH_ATSC", "ARITH",    "ARITH",    "ARITH",    "ARITH"};
    // One index runs through 13 modes, two halves and nine feedback pairs, 234 cases in all. Index
    // 119 is mode 6, half 1, no top feedback and register 1 at the bottom, so ARITH_REGFBK_BLE1_B1
    // is expected.
    for (int index = 0; index < std::ssize(BASES) * 2 * 9; ++index) {
        const int mode = index / 18;
        const int half = index / 9 % 2;
        const int feedback[] = {index / 3 % 3 - 1, index % 3 - 1};  // the register, or none
        const LAB_BUILDER lab(design);
        VRL_CONFIG_KZ_ALE& ale = lab.ale(4);
        ale.set_config_value(ALE_LUT_MODE, half, mode);
        for (const int side : {0, 1}) {
            if (feedback[side] >= 0) {
                // Feedback enters through input C on the half that holds the mode and through
                // input D on the other one.
                side == half ? ale.set_config_value(ALE_LUT_INPUT_C, side, 14)
                             : ale.set_config_value(ALE_LUT_INPUT_D, side, 17);
                ale.set_config_value(ALE_FEEDBACK_REGISTER, side, 18 + feedback[side]);
            }
        }

        std::string expected = name_lut_mode(BASES[mode], feedback[0], feedback[1]);
        // The seven-input mode has no base name, so its expected name is empty exactly when
        // neither side has feedback. Then the half decides between LUT7_BLE0 and LUT7_BLE1; with
        // feedback no rule may fit.
        if (mode == ALE_LUT7) {
            expected = expected.empty() ? fmt::format("LUT7_BLE{}", half) : "no rule";
        } else if (mode == ALE_LUT6 && feedback[1 - half] >= 0) {
            // A six-input LUT accepts feedback on its own half only.
            expected = "no rule";
        }
        // Both translators read the same configuration and have to agree, also on the cases that
        // they refuse.
        for (const auto& content : {convert_block(VRL_TRANSLATOR_JW_LAB(), lab.config()),
                                    convert_block(VRL_TRANSLATOR_KZ_LAB(), lab.config())}) {
            ASSERT_EQ(content ? get_written(content->get_bcm_atom())["xale4__xlut__lut_mode"] : "no rule", expected)
                << index;
        }
    }
}

TEST(LabTables, AFullLabMapsEveryPortToAPhysicalPortOfItsOwn) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    // The fixed seed gives the same ten blocks on each run, which the port numbers below rely on.
    std::mt19937 random(3);
    for (int block = 0; block < 10; ++block) {
        add_lab_block(design, random);
    }
    design.postfit();
    VRL_BCM_NETLIST& netlist = *design.get_chip().get_bcm_netlist();
    ASSERT_EQ(netlist.get_bcm_info()->size(), 10);

    VRL_CONFIG* config = design.get_config_db().find_config(netlist.get_atom_info()->front()->m_atoms.front());
    // The block was already translated by postfit; converting its configuration again with the KZ
    // translator gives a second mapping to hold to the same numbers.
    const auto kz_content = convert_block(VRL_TRANSLATOR_KZ_LAB(), config);
    ASSERT_TRUE(kz_content);
    const auto ale = [&](int index) { return config->as_kz_lab_config()->get_config_for_ale(index); };
    const std::pair<VRL_PORT, int> SAMPLES[] = {
        {VRL_PORT(*ale(0)->get_leim_iterm(0)), 895},   {VRL_PORT(*ale(7)->get_leim_iterm(4)), 784},
        {VRL_PORT(*ale(0)->get_output_oterm(3)), 703}, {VRL_PORT(*ale(4)->get_output_oterm(1)), 743},
        {VRL_PORT(*ale(5)->get_output_oterm(2)), 949}, {VRL_PORT(*ale(9)->get_output_oterm(4)), 714},
    };
    for (const VRL_BCM_CONTENT* content : {netlist.get_bcm_info()->front(), kz_content.get()}) {
        VRL_MAPPING_DATA& mapping = *content->m_mapping_data;
        // That is 14 ports for each of the ten ALEs. Equal sizes in both directions show that no
        // two logical ports share a physical one, since a shared port would leave fewer entries in
        // the reverse map.
        EXPECT_EQ(mapping.get_ptr_to_logical_to_physical_map()->size(), 140);
        EXPECT_EQ(mapping.get_ptr_to_physical_to_logical_map()->size(), 140);
        for (const auto& [logical, number] : SAMPLES) {
            int found = 0;
            const VRL_PORT* physical = mapping.get_logical_to_physical_mapping(logical, &found);
            // The number is the same for both families, but the port must belong to the atom of
            // the content it was read from.
            EXPECT_THAT(physical, testing::Pointee(VRL_PORT(content->get_bcm_atom()->get_id(), number)));
        }
    }
}

// The ALEs' ports are all that a LAB maps. A block with fewer flattened ports refuses a chip that a translation wrote;
// one with more admits what none can.
TEST(LabTables, ALabHasAsManyFlattenedPortsAsItsAlesReach) {
    int reach = 0;
    for (const VRL_LAB_ALE_PORT& port : vrl_lab_ale_port_table) {
        // Port numbers start at 0, so a highest port of 949 would need 950 flattened ports.
        reach = std::max(reach, port.m_physical_port + 1);
    }
    const CATALOG& catalog = CATALOG::get();
    for (const char* name : {"jowellv_bcm_la_lab", "jowellv_bcm_la_mlab"}) {
        EXPECT_EQ(catalog.get_definitions().get_definition(WYS_TYPE_NAME(name))->get_flattened_ports(), reach) << name;
    }
    EXPECT_EQ(catalog.find_atom_type(CDB_ATOM_KZ_BCM_LAB)->get_flattened_ports(), reach);
}

}  // namespace
