/*
 * Checks how the translated netlist is written to bytes and read back, from single fields up to a
 * whole chip, and which damaged bytes a load turns down. The first tests compare the output of
 * store() or a reloaded table directly, while the StoredChip tests alter either the payload or the
 * netlist behind it and hand the bytes to load_chip_payload. A successful load replaces the chip's
 * netlist, so pointers into the old one must be fetched again; a refused load leaves it in place.
 * Refusals are matched by their text, so a reworded message fails here.
 */
#include <functional>

#include <fmt/format.h>

#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/project/chip_file.h"
#include "platform/storage/pdb_transfer.h"
#include "tests/designs/pcie_designs.h"
#include "tests/support/test_support.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A segment built without bytes is written to, and one built from bytes is read from, so the same
// pdb_transfer call serves both directions. The output is copied into a string because the segment
// ends with this function.
template <typename T>
std::string store(T&& object) {
    PDB_SEGMENT segment;
    pdb_transfer(segment, object);
    return std::string(segment.get_output());
}

TEST(Persistence, RegistersItsClassesInOrder) {
    std::vector<std::string> names;
    for (const PDB_CLASS_INFO* info : PDB_CLASS_INFO::get_classes()) {
        names.emplace_back(info->name);
    }
    // ElementsAre fixes the order as well as the names, so a class that is added, dropped or
    // registered at another place in the sequence fails here.
    EXPECT_THAT(names, ElementsAre("DB_PORT_ID", "VRL_PORT", "VRL_ATOM_CGA_ENUM_PAIR", "VRL_ATOM_CGA_STATUS",
                                   "VRL_MAPPING_DATA", "VRL_ATOM_CONTENT", "VRL_BCM_CONTENT", "VRL_BCM_NETLIST"));
    constexpr uint32_t P = 16777619;
    // Two steps follow the start value, each an exclusive-or with 2 and then a multiplication by
    // P. The order within a step matters, since multiplying first would give another number.
    EXPECT_EQ(DB_PORT_ID::pdb_class_info()->body_hash,
              ((pdb_type_id_hash(0xc0b1a401, "DB_PORT_DIRECTION") ^ 2) * P ^ 2) * P);
    EXPECT_TRUE(MEM_MANAGER::is_component_registered("VRL_BCM") && MEM_MANAGER::is_component_registered("VRL"));
    EXPECT_STOPS(VRL_ATOM_CONTENT().is_auto_match_pdb_xfr(nullptr, nullptr),
                 "Auto-generation of VRL_ATOM_CONTENT::is_auto_match_pdb_xfr is not enabled");
}

TEST(Persistence, StoresFieldsInOrderAndLittleEndian) {
    // Each number takes four bytes, lowest first: 0x0102 becomes 02 01 00 00, the kind is 2, the
    // type 3364 is 0x0d24 and so 24 0d 00 00, and bit -1 is four times ff. The name follows its
    // length. The s suffix is needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(store(VRL_PORT(0x0102, DB_GENERIC_IN, -1, "ab")),
              "\x02\x01\0\0"s + "\x02\0\0\0"s + "\x24\x0d\0\0"s + "\xff\xff\xff\xff" + "\x02\0\0\0"s + "ab");
    // A port id that was never set still has a fixed form, 3 and then -1, and not whatever the
    // memory held.
    EXPECT_EQ(store(DB_PORT_ID()), "\x03\0\0\0\xff\xff\xff\xff"s);
}

TEST(Persistence, ATableComesBackWithItsChainsReversed) {
    NUV_HASH<int, int> table;
    table[0] = 1;
    table[61] = 2;
    // The table that is stored is also the one loaded into below, so it still holds both entries
    // when the load begins.
    const std::string bytes = store(table);
    PDB_SEGMENT segment(bytes, nullptr);
    pdb_transfer(segment, table);
    // ElementsAre checks the order of iteration and not just the contents, so this fixes the order
    // in which a load leaves the chains.
    EXPECT_THAT(table, ElementsAre(testing::Pair(0, 1), testing::Pair(61, 2)));

    // Lowest byte first, these four bytes are 0x3fffffff, or 1073741823, and no elements follow.
    // The count has to be refused by comparing it with the bytes that are left, before room is
    // made for that many entries.
    PDB_SEGMENT too_long("\xff\xff\xff\x3f", nullptr);
    EXPECT_REFUSED(pdb_transfer(too_long, table), "a count of 1073741823 is more than the data holds");
    // The same number given by the program while writing is a broken precondition and stops,
    // whereas read from data it is a user error.
    EXPECT_STOPS(PDB_SEGMENT().transfer_count(0x3fffffff, 1), "size < PDB_MAX_COLLECTION_SIZE");
}

// Three blocks: the first with a mapping and a record of set attributes, the second a hole.
class StoredChip : public testing::Test {
protected:
    // The members have their initial values before this body runs, so the design can be filled
    // here. The seed is fixed, which gives each test the same three blocks. Translation by
    // postfit() has to come before the detaching and the additions, as these work on the netlist
    // it makes.
    StoredChip() {
        std::mt19937 random(1);
        for (int block = 0; block < 3; ++block) {
            add_pcie_block(design, random);
        }
        design.postfit();
        // Passing false leaves an empty slot for block 1, so the later blocks keep their numbers;
        // the hole must survive storing and loading.
        netlist()->detach_cdb_atom_node(design.get_atom_netlist().find_node(2), false);

        VRL_BCM_CONTENT* content = netlist()->get_bcm(1);
        hip = content->get_bcm_atom()->get_id();
        // Block 0 gets a second physical atom with named ports. Its id must be known before
        // map_clock(), which uses it as the physical end of the mapping.
        fifo = content->add_bcm_atom(CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_ir_vfifo")))->get_id();
        map_clock(*content);
        // The record is made for the first physical atom, the one whose id is in hip. The refusal
        // cases rely on that atom having this attribute and the one in fifo lacking it.
        vrl_mark_attribute_set_by_vrl(content->m_bcms.front(), &content->m_attribute_was_set_by_vrl, LANE_MASK);
    }

    VRL_BCM_NETLIST* netlist() const { return design.get_chip().get_bcm_netlist(); }

    void map_clock(VRL_BCM_CONTENT& content) const {
        // The content takes ownership and hands back a plain pointer to fill in. Since the mapping
        // is new on each call, calling this again also drops whatever an earlier change had put
        // there.
        VRL_MAPPING_DATA* mapping = content.set_mapping_data(std::make_unique<VRL_MAPPING_DATA>());
        mapping->set_logical_to_physical_mapping({1, DB_IPORT_CLK, 0}, VRL_PORT(fifo, DB_GENERIC_IN, 0, "rd_clk"));
        // The quotes in the name make the result text escape them, which the first StoredChip test
        // looks for.
        mapping->set_logical_to_schematic_mapping({1, DB_IPORT_CLK, 0}, "top/\"clk\"");
    }

    const CGA_ENUM_DATA_ENUM LANE_MASK{DYN_ENUM("CGA_ENUM_DATA_ENUM::LANE_MASK").get_value()};
    DESIGN_BUILDER design{DEV_FAMILY_JOWELLV};
    int hip = 0;  // block 0's two physical atoms
    int fifo = 0;
};

TEST_F(StoredChip, ComesBackWholeAndReadyToSynchronise) {
    const std::string result = get_result_text(design);
    EXPECT_THAT(result,
                HasSubstr(R"("physical": {"kind": "generic_input", "type": 3364, "bit": 0, "name": "rd_clk"})"));
    EXPECT_THAT(result, HasSubstr(R"("name": "top/\"clk\"")"));
    EXPECT_THAT(result, testing::ContainsRegex("\"set_by_vrl\": \\[\n *\"LANE_MASK\"\n"));
    // Both this id and the payload must be taken before the netlist is dropped. The id is compared
    // separately to show that a load keeps the stored numbers and does not give out new ones.
    const unsigned physical_id = netlist()->get_bcm(3)->get_bcm_atom()->get_id();
    const std::string payload = store(netlist());
    // Without the old netlist, nothing that is found after the load can be left over from before
    // it.
    design.get_chip().set_bcm_netlist(nullptr);

    load_chip_payload(design, payload);
    EXPECT_EQ(get_result_text(design), result);
    EXPECT_EQ(netlist()->get_bcm(3)->get_bcm_atom()->get_id(), physical_id);
    EXPECT_EQ(netlist()->get_bcm_info()->at(1), nullptr);

    // Here true is passed, and the slot of block 2 goes as well, unlike in the constructor. That
    // makes the hole the last entry, so one pop_back() on each vector removes it and keeps the two
    // equally long.
    netlist()->detach_cdb_atom_node(design.get_atom_netlist().find_node(3), true);
    netlist()->get_atom_info()->pop_back();  // the hole, which synchronising refuses
    netlist()->get_bcm_info()->pop_back();
    netlist()->synch_to_atom_netlist(&design.get_atom_netlist());
    // Atom 1 is still found under block 0 once the index has been synchronised.
    EXPECT_EQ(netlist()->get_index(1), 0);
}

TEST_F(StoredChip, KeepsTheNamedTerminalsOfAPhysicalAtom) {
    // This local pointer hides the fixture's number of the same name. The atom goes to the end of
    // its block's list, which is how its loaded counterpart is found with back(); the pointer
    // itself belongs to the netlist that the load replaces.
    CDB_ATOM_GENERIC* fifo =
        netlist()->get_bcm(3)->add_bcm_atom(CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_ir_vfifo")));
    // These are assertions because the counts checked after the load mean nothing unless both
    // terminals were really set.
    ASSERT_TRUE(fifo->set_input_term_by_type(WYS_PORT_NAME("qvld_in"), 0));
    ASSERT_TRUE(fifo->set_output_term_by_type(WYS_PORT_NAME("qvldreg"), 0));
    std::string payload = store(netlist());

    load_chip_payload(design, payload);
    const CDB_ATOM_GENERIC* loaded = netlist()->get_bcm(3)->m_bcms.back()->as_generic();
    ASSERT_TRUE(loaded->get_named_iterms().size() == 1 && loaded->get_named_oterms().size() == 1);
    EXPECT_EQ(loaded->get_named_iterms()[0].port.get_text(), "qvld_in");
    EXPECT_EQ(loaded->get_named_oterms()[0].port.get_text(), "qvldreg");

    // The name becomes "xvld_in", of the same length, so the counts and the layout of the payload
    // stay right and only the lookup of the name in the atom's type can refuse it.
    payload[payload.find("qvld_in")] = 'x';
    EXPECT_REFUSED(load_chip_payload(design, payload), HasSubstr("has a terminal that its type lacks"));
}

TEST_F(StoredChip, AnyCutOrChangedByteIsRefusedOrHarmless) {
    const std::string payload = store(netlist());
    const VRL_BCM_NETLIST* before = netlist();
    // Covers each proper prefix, from no bytes at all to one byte short. The netlist pointer
    // compared below shows that none of these failed loads has put a half-read netlist into the
    // chip.
    for (size_t size = 0; size < payload.size(); ++size) {
        EXPECT_THROW(load_chip_payload(design, payload.substr(0, size)), MSG_USER_ERROR) << size;
    }
    EXPECT_REFUSED(load_chip_payload(design, payload + '\0'), "netlist: there is data after it");
    EXPECT_EQ(netlist(), before);

    for (size_t at = 0; at < payload.size(); ++at) {
        std::string changed = payload;
        // Flipping two bits changes any byte for certain, for example 0x61 to 0x40 or 0x00 to
        // 0x21. The copy is taken from the intact payload each time, so only one byte differs.
        changed[at] ^= 0x21;
        // A changed byte may still give a valid netlist, such as one with another bit of data.
        // Then the load has to hold up in use, so the result is printed and the design translated
        // again; a crash or a stop in either would fail the test.
        if (get_user_error([&] { load_chip_payload(design, changed); }) == "(no error)") {
            get_result_text(design);
            design.postfit();
        }
    }
}

TEST_F(StoredChip, IsRefusedWhenItsVectorsAndIndexDisagree) {
    std::string payload = store(netlist());
    // Numbers are stored lowest byte first, so this is the low byte of the last number. It moves
    // atom 3 from block 2 to block 3, which does not exist, as the blocks are 0 to 2.
    payload[payload.size() - sizeof(int)] = 3;  // the last entry of the index
    EXPECT_REFUSED(load_chip_payload(design, payload),
                   "VRL_BCM_NETLIST.m_atom_id_to_index: atom 3 is not indexed once, under its block");

    // Each fault is looked for before those above it.
    netlist()->get_atom_info()->at(2)->m_atoms.clear();
    // Block 2 no longer lists its atom while the index still names it. The refused load leaves
    // this netlist in the design, so the changes below add to this one.
    EXPECT_REFUSED(load_chip_payload(design, store(netlist())),
                   HasSubstr("the index holds atoms that are in no block"));

    // Only one of the two parallel vectors is swapped, so its hole moves to slot 2 while the other
    // vector still has its hole in slot 1.
    std::swap(netlist()->get_bcm_info()->at(1), netlist()->get_bcm_info()->at(2));
    EXPECT_REFUSED(load_chip_payload(design, store(netlist())), HasSubstr("block 1 has only one of its two contents"));

    // One vector now has four entries and the other three.
    netlist()->get_bcm_info()->push_back(nullptr);
    EXPECT_REFUSED(load_chip_payload(design, store(netlist())), HasSubstr("differ in number"));
}

// Each change stores a value that no translation writes, and only that one.
TEST_F(StoredChip, RefusesWhatTheCatalogueLacksByTheFieldThatHoldsIt) {
    using CHANGE = std::function<void(VRL_BCM_CONTENT&)>;
    const auto map = [](VRL_PORT logical, VRL_PORT physical) -> CHANGE {
        // The ports are captured by value because the returned function runs in the loop below,
        // long after these parameters are gone.
        return [=](VRL_BCM_CONTENT& content) {
            content.m_mapping_data->set_logical_to_physical_mapping(logical, physical);
        };
    };
    const auto name = [](VRL_PORT logical) -> CHANGE {
        return
            [=](VRL_BCM_CONTENT& content) { content.m_mapping_data->set_logical_to_schematic_mapping(logical, "x"); };
    };
    const auto rename_clock = [](const std::string& text) -> CHANGE {
        return [=](VRL_BCM_CONTENT& content) {
            // A new mapping is needed here: the clock has already been named by map_clock(), and a
            // second name for the same port is ignored, so the odd text would never be stored.
            content.set_mapping_data(std::make_unique<VRL_MAPPING_DATA>())
                ->set_logical_to_schematic_mapping(VRL_PORT(1, DB_IPORT_CLK, 0), text);
        };
    };
    // Writes the record directly into the map, since the usual marking function has no way to
    // store a false flag or a foreign atom.
    const auto record = [](int atom, int attribute, bool set) -> CHANGE {
        return [=](VRL_BCM_CONTENT& content) {
            content.m_attribute_was_set_by_vrl[VRL_ATOM_CGA_ENUM_PAIR(atom, attribute)].m_was_set_by_vrl = set;
        };
    };
    const VRL_PORT clock(1, DB_IPORT_CLK, 0);
    const VRL_PORT read_clock(fifo, DB_GENERIC_IN, 0, "rd_clk");
    const int clk = DB_IPORT_CLK;
    // This atom is added once and stays in block 0 through the cases, because the loop below
    // resets the mapping and the records but not the list of atoms. It is also the last in that
    // list, which the final case uses.
    const int lab = netlist()
                        ->get_bcm(1)
                        ->add_bcm_atom(CDB_ATOM_GENERIC::create_node(WYS_TYPE_NAME("jowellv_bcm_la_lab")))
                        ->get_id();
    // Each pair is a change and the exact complaint it must cause. The cases that start from clock
    // replace the physical end of the mapping that map_clock() made and leave its logical end
    // valid. For a flattened port that belongs to no named port, such as 967 of lab, the complaint
    // gives port -1. The unary plus turns an enumerator into a number that can be formatted.
    const std::pair<CHANGE, std::string> cases[] = {
        {map({3, DB_IPORT_CLK, 0}, read_clock), "VRL_PORT.m_atom_id: block 0 has no logical atom 3"},
        {map({1, DB_IPORT_D, 0}, read_clock),
         fmt::format("VRL_PORT.m_port_type: atom 1, a pcie_hip, has no input port {}", +DB_IPORT_D)},
        {map({1, DB_IPORT_CLK, 1}, read_clock), fmt::format("VRL_PORT.m_bus_num: port {} of atom 1 has no bit 1", clk)},
        {name(VRL_PORT(1, 0)), "VRL_PORT.m_port_meta_type: a logical port is of kind 4"},
        // Atom 3 of the design lies in another block, and feeds no DDIO cell or DQS-enable control of this one.
        {name(VRL_PORT(3, DB_IPORT_CLK, 0)), "VRL_PORT.m_atom_id: block 0 has no reachable logical atom 3"},
        {name(VRL_PORT(99, DB_IPORT_CLK, 0)), "VRL_PORT.m_atom_id: block 0 has no reachable logical atom 99"},
        {name(VRL_PORT(1, DB_BURIED_PORT_TYPE{999}, 0)), "VRL_PORT.m_port_type: there is no port 999 of kind 5"},
        {name(VRL_PORT(1, DB_BPORT_DFF, 2)),
         fmt::format("VRL_PORT.m_bus_num: port {} of atom 1 has no bit 2", +DB_BPORT_DFF)},
        // Not text that the result could hold as it stands: a byte of no UTF-8 character, and a terminal's escape.
        {rename_clock("top/\xfb"),
         "VRL_MAPPING_DATA.m_logical_to_schematic_map: the schematic name of atom 1 holds the byte 0xfb"},
        {rename_clock("\x1b[2Jtop"),
         "VRL_MAPPING_DATA.m_logical_to_schematic_map: the schematic name of atom 1 holds the byte 0x1b"},
        {map(clock, VRL_PORT(fifo, DB_GENERIC_IN, 0, "qvld")),
         fmt::format(R"(VRL_PORT.m_name: atom {}, a jowellv_bcm_ir_vfifo, has no input port "qvld")", fifo)},
        {map(clock, VRL_PORT(fifo, DB_GENERIC_IN, 0, "\x1b[2J\xfb")),
         fmt::format(R"(VRL_PORT.m_name: atom {}, a jowellv_bcm_ir_vfifo, has no input port "\x1b[2J\xfb")", fifo)},
        {map(clock, VRL_PORT(fifo, DB_GENERIC_IN, 1, "rd_clk")),
         fmt::format("VRL_PORT.m_bus_num: port {} of atom {} has no bit 1", +DB_GENERIC_IN, fifo)},
        {map(clock, VRL_PORT(fifo, DB_IPORT_CLK, 0, "rd_clk")),
         fmt::format("VRL_PORT.m_port_type: a generic input port has the type {}", clk)},
        {map(clock, VRL_PORT(hip, DB_IPORT_CLK, 0)),
         fmt::format("VRL_PORT.m_port_type: atom {}, a generic_bcm, has no input port {}", hip, clk)},
        {map(clock, VRL_PORT(1, 7)), "VRL_PORT.m_atom_id: block 0 has no physical atom 1"},
        {map(clock, VRL_PORT(hip, 7)), fmt::format("VRL_PORT.m_port_meta_type: atom {} has no flattened ports", hip)},
        {map(clock, VRL_PORT(lab, 967)), fmt::format("VRL_PORT.m_bus_num: port -1 of atom {} has no bit 967", lab)},
        {map(clock, VRL_PORT(hip, DEV_ELEMENT_ENUM{1}, 0)),
         "VRL_PORT.m_port_meta_type: no translation maps a physical port of kind 6"},
        {record(1, LANE_MASK, true), "VRL_ATOM_CGA_ENUM_PAIR.m_atom_id: block 0 has no physical atom 1"},
        {record(fifo, LANE_MASK, true),
         fmt::format("VRL_ATOM_CGA_ENUM_PAIR.m_cga_enum: atom {} has no enumerated attribute {}", fifo, +LANE_MASK)},
        {record(hip, LANE_MASK, false), "VRL_ATOM_CGA_STATUS.m_was_set_by_vrl: an attribute is recorded as not set"},
        {[&](VRL_BCM_CONTENT& content) {
             // The duplicate goes into the block of atom 3, not block 0, so ids have to be unique
             // across the blocks. This case must stay last, as nothing in the loop takes the added
             // atom away again.
             const auto& definition = content.m_bcms.back()->as_generic()->get_definition();
             netlist()->get_bcm(3)->add_bcm_atom(std::make_unique<CDB_ATOM_GENERIC>(definition, hip));
         },
         fmt::format("VRL_BCM_CONTENT.m_bcms: there are two physical atoms {}", hip)},
    };
    for (const auto& [change, complaint] : cases) {
        VRL_BCM_CONTENT& block = *netlist()->get_bcm(1);  // anew: a chip that loads replaces the netlist
        // Puts back a valid mapping and an empty record, so that the change of the previous case
        // cannot cause the complaint of this one.
        map_clock(block);
        block.m_attribute_was_set_by_vrl.clear();
        change(block);
        EXPECT_REFUSED(load_chip_payload(design, store(netlist())), complaint);
    }
}

}  // namespace
