/*
 * Checks the store that links blocks of logical atoms to the physical atoms made for them.
 * VRL_BCM_CONTENT owns physical atoms, and VRL_BCM_NETLIST keeps the list of blocks with an index
 * from logical atom id to place in that list. Detaching atoms can empty a block, and the hole is
 * closed at once or left until a rebuild. The last test covers the device bundle, whose symbols
 * must survive in a database.
 */
#include "platform/catalog/catalog.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/runtime/fio.h"
#include "tests/support/test_support.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using IDS = std::vector<unsigned>;

// Adds its id to a list when it is deleted, so the list must outlive the atom.
class NOTING_ATOM : public CDB_ATOM_NODE {
public:
    NOTING_ATOM(unsigned id, IDS& deleted)
        : CDB_ATOM_NODE(*CATALOG::get().find_atom_type(CDB_ATOM_FF), id), m_deleted(deleted) {}
    ~NOTING_ATOM() override { m_deleted.push_back(get_id()); }

private:
    IDS& m_deleted;
};

TEST(BcmContent, DeletesItsAtomsLastFirst) {
    IDS deleted;
    {
        VRL_BCM_CONTENT content;
        // Stops here with no atom and further down with three, as the call needs exactly one.
        EXPECT_STOPS(content.get_bcm_atom(), "Configuration does not have a single BCM atom");
        for (const unsigned id : {1, 2, 3}) {
            content.add_bcm_atom(std::make_unique<NOTING_ATOM>(id, deleted));
        }
        EXPECT_STOPS(content.get_bcm_atom(), "Configuration does not have a single BCM atom");
    }
    EXPECT_THAT(deleted, ElementsAre(3, 2, 1));
    EXPECT_STOPS(VRL_BCM_CONTENT().m_bcms.push_back(nullptr), "bcm_node");
}

class BcmNetlist : public testing::Test {
protected:
    // The block's physical atom has the id of its first logical one, plus 100.
    void cache(const IDS& ids) {
        auto atoms = std::make_unique<VRL_ATOM_CONTENT>();
        for (const unsigned id : ids) {
            // An atom already in the design is used again, so a test can try to cache the same id
            // twice.
            atoms->m_atoms.push_back(atom(id) ? atom(id) : design.add_atom(CDB_ATOM_FF, id, ""));
        }
        auto content = std::make_unique<VRL_BCM_CONTENT>();
        content->add_bcm_atom(std::make_unique<NOTING_ATOM>(ids.front() + 100, deleted));
        // The netlist takes over both objects, so nothing is freed here.
        netlist.cache_logical_to_physical_translation(atoms.release(), content.release());
    }

    CDB_ATOM_NODE* atom(unsigned id) const { return design.get_atom_netlist().find_node(id); }

    // The ids of each block, a hole being empty. It checks the index on the way.
    std::vector<IDS> blocks() {
        std::vector<IDS> all;
        for (const VRL_ATOM_CONTENT* content : *netlist.get_atom_info()) {
            IDS& ids = all.emplace_back();
            // A hole is a null pointer and reads as an empty list.
            for (const CDB_ATOM_NODE* node : content ? content->m_atoms : std::list<CDB_ATOM_NODE*>()) {
                ids.push_back(node->get_id());
                EXPECT_EQ(netlist.get_index(node->get_id()), all.size() - 1);
            }
        }
        return all;
    }

    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
    // Declared before netlist, which is therefore destroyed first and can still add to this list.
    IDS deleted;
    VRL_BCM_NETLIST netlist;
};

TEST_F(BcmNetlist, DetachingTheLastAtomDeletesTheBlock) {
    for (const IDS& ids : {IDS{1}, {2, 3}, {4}, {5, 6}}) {
        cache(ids);
    }
    netlist.detach_cdb_atom_node(atom(2), true);
    // Detaching the same atom again changes nothing, and the block keeps atom 3.
    netlist.detach_cdb_atom_node(atom(2), true);
    // Atom 1 was alone, so its block goes and the last one, {5, 6}, moves into slot 0. The index
    // must follow, as the lookup of atom 6 shows.
    netlist.detach_cdb_atom_node(atom(1), true);
    EXPECT_THAT(blocks(), ElementsAre(IDS{5, 6}, IDS{3}, IDS{4}));
    EXPECT_EQ(netlist.get_bcm(1), nullptr);
    EXPECT_EQ(netlist.get_bcm(6)->get_bcm_atom()->get_id(), 105);

    netlist.detach_cdb_atom_node(atom(4), true);
    EXPECT_THAT(blocks(), ElementsAre(IDS{5, 6}, IDS{3}));
    EXPECT_THAT(deleted, ElementsAre(101, 104));
    // Atom 3 is still in a block, and an id may be in one block at a time.
    EXPECT_STOPS(cache({3}), "m_atom_id_to_index.find(atom_id) == m_atom_id_to_index.end()");
}

TEST_F(BcmNetlist, HolesStayUntilTheRebuild) {
    for (const unsigned id : {1, 2, 3, 4, 5}) {
        cache({id});
    }
    // False leaves the emptied slot in the list, here slot 4.
    netlist.detach_cdb_atom_node(atom(5), false);
    netlist.detach_cdb_atom_node(atom(1), true);  // takes the hole at the end away, and leaves its own
    netlist.detach_cdb_atom_node(atom(4), false);
    EXPECT_THAT(blocks(), ElementsAre(IDS{}, IDS{2}, IDS{3}, IDS{}));
    // Synching stops on a list that has holes, so a rebuild must come first.
    EXPECT_STOPS(netlist.synch_to_atom_netlist(&design.get_atom_netlist()), "ac");

    // The hole at the end is dropped, and {3}, now the last block, moves into slot 0 ahead of {2}.
    netlist.rebuild_atom_id_lookup();
    EXPECT_THAT(blocks(), ElementsAre(IDS{3}, IDS{2}));
}

TEST_F(BcmNetlist, FollowsReplacedAndRemovedAtoms) {
    for (const IDS& ids : {IDS{1}, {2, 3}, {4}, {5}}) {
        cache(ids);
    }
    for (const unsigned id : {1, 2, 4, 5}) {
        design.get_atom_netlist().remove_node(atom(id));
    }
    // A new node under an old id: block 5 must stay and point to this node, while atoms 1, 2 and 4
    // are dropped.
    const CDB_ATOM_NODE* replacement = design.add_atom(CDB_ATOM_FF, 5, "");

    const MESSAGE_LOG log;
    netlist.synch_to_atom_netlist(&design.get_atom_netlist());
    // Slots 0 and 2 were emptied, and {5} moves from slot 3 to slot 0.
    EXPECT_THAT(blocks(), ElementsAre(IDS{5}, IDS{3}));
    EXPECT_EQ(netlist.get_atom_info()->front()->m_atoms.front(), replacement);
    EXPECT_EQ(netlist.get_index(2), -1);
    // Physical atom 104 goes before 101, although the messages below come in rising order of id.
    EXPECT_THAT(deleted, ElementsAre(104, 101));
    EXPECT_THAT(log.texts(), ElementsAre("SYNCH: drop atom 1", "SYNCH: drop atom 2", "SYNCH: drop atom 4"));
}

TEST_F(BcmNetlist, DumpsBlocksHolesAndIndex) {
    const SCRATCH_FOLDER folder;
    cache({9, 7});
    cache({3});
    netlist.detach_cdb_atom_node(atom(3), false);
    // Atoms are printed in the order they were cached, 9 before 7, but the map is sorted by id.
    // Atom 3 has left the map, while its slot still shows as NULL.
    netlist.debug_dump("dump");
    EXPECT_EQ(fio_read_file("dump"),
              "Index: 0\nLogical Atoms: 9 7\nPhysical Atoms: 109\n\n"
              "Index: 1\nLogical Atoms: NULL\nPhysical Atoms: NULL\n\n"
              "ATOM_ID_TO_INDEX_MAP\n\n7 => 0\n9 => 0\n");

    const MESSAGE_LOG log;
    // The folder does not exist, and the failure is logged without a stop.
    netlist.debug_dump("no/dump");
    EXPECT_THAT(log.texts(), Contains("VRL_BCM_NETLIST::debug_dump(no/dump) failed to write to file!"));
}

TEST(BcmBundle, IsInstalledOnRequestAndComesBackFromItsDatabase) {
    const SCRATCH_FOLDER folder;
    // Fetches the bundle anew on each call, because a pointer from before destroy_instance would
    // no longer be valid.
    const auto instance = [] {
        DBCM_CHIP* chip = DBCM_BUNDLE_SINGLETON::get_bundle()->get_chip();
        return chip->get_instance(chip->get_path("a/b"));
    };
    // Without the switch, a netlist comes and goes without leaving a file.
    EXPECT_TRUE(std::make_unique<VRL_BCM_NETLIST>());
    EXPECT_THAT(folder.list_files(), ElementsAre());

    const SCOPED_SWITCH flow("vrl2_use_auto_translator_flow");
    // The switch also needs a current device, which is there once the design has been built.
    EXPECT_STOPS(VRL_BCM_NETLIST(), "Could not get current bcm_device");
    const DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    {
        const VRL_BCM_NETLIST netlist;
        instance()->set_symbol(BCM_SYMBOL("mode"), BCM_SYMBOL("ON"));
    }
    EXPECT_EQ(fio_read_file("DBCM_CHIP.debug.txt"), "chip JOWELLV\ninstance a/b\n    mode = ON\n");

    // Drops the copy in memory, so the symbol found at the end must have been read back from the
    // database.
    DBCM_BUNDLE_SINGLETON::destroy_instance();
    const VRL_BCM_NETLIST netlist;
    EXPECT_EQ(instance()->get_symbols().size(), 1);
}

}  // namespace
