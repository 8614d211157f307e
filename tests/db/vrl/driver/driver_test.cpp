/*
 * Runs postfit on small designs and checks which blocks it translates, what it keeps between runs,
 * what it dumps and reports, and how an intent reaches the device. The fixture puts one PCIe block
 * into the design before each test, so the counts include it. WATCHED_CONFIG counts the driver's
 * calls, which shows whether a block was translated again or passed over. Dumps are files, so
 * tests read them back from the scratch folder.
 */
#include "db/vrl/driver/vrl_db_util.h"
#include "db/vrl/driver/vrl_device_intent.h"
#include "db/vrl/driver/vrl_postfit.h"
#include "platform/catalog/blocks/pcie_catalog.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/runtime/fio.h"
#include "platform/runtime/gen_profile.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the driver's calls.
class WATCHED_CONFIG : public VRL_CONFIG {
public:
    using VRL_CONFIG::VRL_CONFIG;

    bool fill_atom_content(VRL_ATOM_CONTENT* content) const override {
        ++fills;
        // The base class fills first, so a forced failure comes with a content that already has
        // its atoms.
        return VRL_CONFIG::fill_atom_content(content) && !fill_fails;
    }
    // Counts translations that got past the fill: the driver does not call this after a failed
    // one.
    void after_fill_atom_content() override { ++visits; }

    bool fill_fails = false;
    // Mutable because the override that counts is const.
    mutable int fills = 0;
    int visits = 0;
};

class Driver : public testing::Test {
protected:
    // The design owns the configuration; the pointer is for reading the counters and holds as long
    // as the design does.
    WATCHED_CONFIG* watch(std::vector<CDB_ATOM_NODE*> atoms) {
        return design.add_block(
            std::make_unique<WATCHED_CONFIG>(VRL_CONFIG_KIND_PCIE, design.name_block(std::move(atoms))));
    }
    size_t count_blocks() const { return design.get_chip().get_bcm_netlist()->get_bcm_info()->size(); }

    // The order of these members matters: hip and hip_config are built from design, and folder,
    // declared first, is destroyed last.
    SCRATCH_FOLDER folder;
    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
    ATOM_BUILDER hip = design.atom(CDB_ATOM_PCIE_HIP, "the_hip").tie_high(DB_IPORT_CLK);
    WATCHED_CONFIG* hip_config = watch({hip});
};

TEST_F(Driver, AnIncrementalBuildTranslatesOnlyWhatIsNewAndARegenerationAll) {
    VRL_DB_UTIL db_util(&design.get_chip(), false);
    EXPECT_EQ(db_util.get_bcm(hip->get_id()), nullptr);
    design.postfit(false);
    // Finds the block translated already and leaves it, so its visits stay at 1.
    design.postfit(false);
    const WATCHED_CONFIG* later = watch({design.atom(CDB_ATOM_PCIE_HIP)});
    design.postfit(false);
    EXPECT_EQ(hip_config->visits, 1);
    EXPECT_EQ(later->visits, 1);

    hip.set("lane_mask", "X2");
    // The regeneration translates the known blocks again and so picks up the new lane_mask.
    design.postfit(true);
    EXPECT_EQ(later->visits, 2);
    EXPECT_EQ(count_blocks(), 2);
    EXPECT_EQ(get_written(db_util.get_bcm(hip->get_id())->get_bcm_atom())["lane_mask"], "X2");
    for (const char* bin : {"make_vrl_bcm_netlist", "Generate BCM Netlist", "Populate unused BCM instances"}) {
        // Three incremental runs and one regeneration make four.
        EXPECT_EQ(GEN_PROFILE_BINS::find(bin)->times_closed, 4);
    }
}

TEST_F(Driver, PassesOverWhatItCannotTranslate) {
    const auto ff = [&] { return design.atom(CDB_ATOM_FF); };
    ff();  // in no block
    design.get_atom_netlist().remove_node(ff());
    // No translator takes two flip-flops, but the fill succeeds and covers both, so the second
    // atom does not start another try.
    const WATCHED_CONFIG* no_translator = watch({ff(), ff()});
    WATCHED_CONFIG* no_fill = watch({ff(), ff()});
    // A failed fill covers nothing, so the driver tries the block once for each of its two atoms.
    no_fill->fill_fails = true;
    watch({design.atom(CDB_ATOM_PCIE_HIP)});

    design.postfit();
    // The fixture's block and the last one watched, which shows that the driver goes on after the
    // blocks it cannot translate.
    EXPECT_EQ(count_blocks(), 2);
    EXPECT_EQ(no_translator->fills, 1) << "its atoms are covered";
    EXPECT_EQ(no_fill->fills, 2) << "its atoms are not";
    EXPECT_EQ(no_fill->visits, 0);
}

TEST_F(Driver, AnIncrementalBuildRedoesABlockThatGainsAnAtom) {
    design.postfit(false);
    design.get_config_db().add_atom(*hip_config, design.atom(CDB_ATOM_FF));  // now no translator fits
    design.postfit(false);
    // The block's old translation is dropped although no new one takes its place.
    EXPECT_EQ(design.get_bcm(hip), nullptr);
    EXPECT_EQ(count_blocks(), 0);
}

TEST_F(Driver, ShowsATranslatorNoConfigurationOfKindNone) {
    // The driver hands over a null pointer in place of a configuration of this kind, and the PCIe
    // translator stops on that.
    design.block({design.atom(CDB_ATOM_PCIE_HIP)}, VRL_CONFIG_KIND_NONE);
    EXPECT_STOPS(design.postfit(), "arg_config != NULL");
    EXPECT_TRUE(design.get_bcm(hip)) << "what was cached before stays";
}

TEST_F(Driver, DumpsWhatTheChipHoldsEvenWithTheBuildOff) {
    const SCOPED_SWITCH physical_dump("fkz_vrl_bcm_netlist_debug");
    const SCOPED_SWITCH logical_dump("bcm_netlist_debug");
    // Asks for a regeneration with the build switched off, so the dumps show what the chip holds
    // already.
    const auto dump_only = [](CDB_CHIP_DB_ENTRY* chip) {
        const SCOPED_SWITCH build("fkz_enable_vrl_bcm_netlist", false);
        VRL_POSTFIT(chip).make_vrl_bcm_netlist(true);
    };
    EXPECT_STOPS(dump_only(nullptr), "m_chip");
    dump_only(&design.get_chip());
    EXPECT_THAT(folder.list_files(), ElementsAre("vrl_bcm_netlist_0.atm"));
    EXPECT_THAT(fio_read_file("vrl_bcm_netlist_0.atm"),
                HasSubstr("atom 1 pcie_hip \"the_hip\"\n    I_CLK[0] <- VCC\n"));

    const ATOM_BUILDER second = design.atom(CDB_ATOM_PCIE_HIP).set("lane_mask", "X2");
    watch({second});
    const ATOM_BUILDER ff = design.atom(CDB_ATOM_FF, "toggle");
    // The flip-flop feeds its own inverted input, which gives the dump both a "!" on the source
    // and a load on the output.
    ff.connect(DB_IPORT_D, ff.output(DB_OPORT_Q)).invert(DB_IPORT_D);
    design.postfit();
    const unsigned physical_id = design.get_bcm(second)->get_bcm_atom()->get_id();
    // With the first block's translation gone, the dump may show X2 but no X4.
    design.get_chip().get_bcm_netlist()->detach_cdb_atom_node(hip, false);
    dump_only(&design.get_chip());
    // The files are numbered by run: the first dump was 0, the postfit above took 1, and this is
    // 2.
    EXPECT_THAT(fio_read_file("vrl_bcm_netlist_2.atm"),
                HasSubstr("atom 3 ff \"toggle\"\n    I_D[0] <- !atom 3 O_Q[0]\n    O_Q[0] -> 1 loads\n"));
    EXPECT_THAT(fio_read_file("fkz_vrl_bcm_netlist.dump"),
                testing::AllOf(HasSubstr("lane_mask = X2"), testing::Not(HasSubstr("lane_mask = X4"))));
    // Dumping must not renumber the physical atoms.
    EXPECT_EQ(design.get_bcm(second)->get_bcm_atom()->get_id(), physical_id);
}

TEST_F(Driver, ReportsItsProgressAndMemory) {
    const MESSAGE_LOG log;
    design.postfit();
    EXPECT_EQ(log.texts().front(), "Creating BCM netlist...");
    // The figure may be negative, so the pattern allows a sign.
    EXPECT_THAT(log.texts().back(), testing::MatchesRegex("make_vrl_bcm_netlist: BCM netlist requires -?[0-9]+ bytes"));
}

TEST_F(Driver, StopsOnABundleWithoutAChip) {
    DBCM_BUNDLE_SINGLETON::create_instance(std::make_unique<DBCM_BUNDLE>(nullptr));
    EXPECT_STOPS(design.postfit(), "chip != NULL");
    // Lets go of the netlist before the folder is listed, so a dump written on its destruction
    // would show up.
    design.get_chip().set_bcm_netlist(nullptr);
    EXPECT_THAT(folder.list_files(), ElementsAre());
}

TEST_F(Driver, CopiesAnIntentOrSaysWhatIsWrongWithIt) {
    struct CASE {
        const char* key;
        BCM_SYMBOL type;
        const char* error;
    };
    // Each row becomes an intent with one attribute. The same key can pass or stop depending on
    // its type: revision_id is copied as DIRECT but stops as CUSTOM.
    const CASE cases[] = {
        {"revision_id", DBCM_ATTRIBUTE::DIRECT, "(no error)"},
        {"x__xlut__lut_mask", DBCM_ATTRIBUTE::CUSTOM, "(no error)"},
        {"lane_mask", DBCM_ATTRIBUTE::CUSTOM, "last_underscore != STL_STRING::npos"},
        {"revision_id", DBCM_ATTRIBUTE::CUSTOM, "Could not get attribute setting"},
        {"lane_mask", DBCM_ATTRIBUTE::DIRECT, "Could not get attribute_setting"},
        {"lane_mask", BCM_SYMBOL("OTHER"), "Unknown attribute type"},
        {"", DBCM_ATTRIBUTE::CUSTOM, "! attribute_name.is_null()"},
    };
    const SCOPED_SWITCH flow("vrl2_use_auto_translator_flow");
    design.postfit();
    const auto copy_at = [&](const DYGR_PLACE_BLOCK& site) {
        // The site is added first and its result goes into the block that holds hip, so the
        // location and the intent stand on the site, not on hip's own block.
        hip->set_location_index(design.get_place_info().add_block({}, design.get_place_info().add_block(site)));
        copy_intent_to_device(*hip, *design.get_bcm(hip));
    };
    // The three stops follow the order of the checks: hip has no place yet, then a site without a
    // device instance, then an instance without an intent.
    EXPECT_STOPS(copy_intent_to_device(*hip, *design.get_bcm(hip)), "gid != DEV_ILLEGAL_GLOBAL_ID");
    EXPECT_STOPS(copy_at({}), "instance != NULL");
    EXPECT_STOPS(copy_at({.location = {9, 9, 0}}), "intent != NULL");

    for (const CASE& c : cases) {
        // Every case gets a location of its own, so no case sees bits that another has set.
        DBCM_INTENT intent;
        intent.add_attribute(BCM_SYMBOL(c.key), {BCM_SYMBOL(c.key), c.type});
        EXPECT_STOPS(copy_at({.location = design.new_location(), .intent = &intent}), c.error) << c.key;
    }
    // The instance of the first case, where the DIRECT copy of revision_id must have arrived.
    const DBCM_INSTANCE* first = DBCM_BUNDLE_SINGLETON::get_bundle()->get_chip()->get_instance({0, 0, 0, -1});
    EXPECT_EQ(first->get_bitvecs().at(BCM_SYMBOL("revision_id")).to_string(), "00000001");
}

}  // namespace
