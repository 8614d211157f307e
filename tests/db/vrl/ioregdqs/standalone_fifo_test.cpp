/*
 * Runs the read FIFO and VFIFO translators on atoms that belong to no DQS group and inspects the
 * single atom each conversion produces. A translator is created by the factory from its class id
 * and given a list of atom pointers; the tests then read the ports, parameters and maps of the
 * content that comes back. The atoms belong to the fixture's design, which lives as long as the
 * test.
 */
#include "db/vrl/driver/vrl_translator_factory.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "tests/support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NAMES = std::vector<std::string>;

constexpr auto READ_FIFO = VRL_TRANSLATOR_FACTORY_JW_IR_FIFO_USERDES;
constexpr auto VFIFO = VRL_TRANSLATOR_FACTORY_JW_VFIFO;

std::unique_ptr<VRL_BCM_CONTENT> convert(e_VRL_TRANSLATOR_FACTORY_CLASS translator,
                                         const std::vector<CDB_ATOM_NODE*>& atoms) {
    return convert_atoms(std::move(*VRL_TRANSLATOR_FACTORY::create_translator(translator)), atoms);
}

// The inputs, then the outputs.
NAMES get_port_names(const VRL_BCM_CONTENT& content) {
    const CDB_ATOM_GENERIC* atom = content.get_bcm_atom()->as_generic();
    NAMES names;
    for (const auto& named : atom->get_named_iterms()) {
        names.push_back(named.port.get_text());
    }
    for (const auto& named : atom->get_named_oterms()) {
        names.push_back(named.port.get_text());
    }
    return names;
}

class StandaloneFifo : public testing::Test {
protected:
    DESIGN_BUILDER m_design{DEV_FAMILY_JOWELLV};
};

// Each port is tried alone on a fresh atom, inputs driven and outputs loaded.
TEST_F(StandaloneFifo, EachPortBecomesThePortOfItsOwnName) {
    const struct {
        e_VRL_TRANSLATOR_FACTORY_CLASS translator;
        CDB_ATOM_TYPE type;
        const char* bcm_type;
        size_t port_count;
    } cases[] = {{READ_FIFO, CDB_ATOM_IR_FIFO_USERDES, "jowellv_bcm_ir_fifo_userdes", 20},
                 {VFIFO, CDB_ATOM_VFIFO, "jowellv_bcm_ir_vfifo", 5}};

    const CATALOG& catalog = CATALOG::get();
    for (const auto& c : cases) {
        size_t port_count = 0;
        const auto check = [&](const ATOM_BUILDER& atom, std::string_view name) {
            const auto content = convert(c.translator, {atom});
            EXPECT_EQ(content->get_bcm_atom()->as_generic()->get_definition().get_name(), c.bcm_type);
            EXPECT_TRUE(content->m_mapping_data->get_ptr_to_logical_to_physical_map()->empty());
            // Each() also passes on an empty list, so this line alone would miss a port that gets
            // no terminal. The totals of 20 and 5 checked after the loops close that gap.
            EXPECT_THAT(get_port_names(*content), testing::Each(name));
            port_count += get_port_names(*content).size();
        };
        for (const auto& [port, width] : catalog.find_atom_type(c.type)->get_inputs()) {
            check(m_design.atom(c.type).drive(port, width), catalog.input_ports.get_name(port));
        }
        for (const auto& [port, width] : catalog.find_atom_type(c.type)->get_outputs()) {
            check(m_design.atom(c.type).load(port, width), catalog.output_ports.get_name(port));
        }
        EXPECT_EQ(port_count, c.port_count) << c.bcm_type;
    }
}

TEST_F(StandaloneFifo, OnlyAUsedBitZeroGetsATerminalInTheOrderOfTheHashTable) {
    const ATOM_BUILDER fifo = m_design.atom(CDB_ATOM_IR_FIFO_USERDES);
    // Three ways to stay without a terminal: an input with no driver, an output with no load, and
    // ports of which only bit 1 is used.
    fifo.input(DB_IPORT_LOADEN);
    fifo.output(DB_OPORT_TXOUT);
    fifo.drive({DB_IPORT_TXIN, 1}).load({DB_OPORT_RXOUT, 1});
    EXPECT_THAT(get_port_names(*convert(READ_FIFO, {fifo})), IsEmpty());

    // Of 61 buckets, ports 5452 and 6855 share the 23rd, 6865 has the 33rd and 3756 the 35th.
    fifo.drive(DB_IPORT_REGSCAN).tie_high(DB_IPORT_WRITE_ENABLE).drive(DB_IPORT_BSLIPIN).tie_low(DB_IPORT_SCANIN);
    // The bucket is the port number modulo 61: 6865 leaves 33 and 3756 leaves 35. So write_enable
    // precedes regscan although regscan was driven first.
    EXPECT_THAT(get_port_names(*convert(READ_FIFO, {fifo})),
                ElementsAre("scanin", "bslipin", "write_enable", "regscan"));
}

// Only four bits of the rollover are kept: 29 is 11101 in binary and gives 1101, and 16 gives
// 0000. The maps are compared whole, so modes 2 to 4 must also leave a_rb_fifo_mode out.
TEST_F(StandaloneFifo, TheReadFifoGetsItsModeAndTheLowBitsOfItsRollover) {
    const struct {
        int mode;
        int bslipcfg;
        std::map<std::string, std::string> written;
    } cases[] = {
        {0, 29, {{"a_rb_bslipcfg", "1101"}, {"a_rb_fifo_mode", "000"}}},
        {1, 2, {{"a_rb_bslipcfg", "0010"}, {"a_rb_fifo_mode", "001"}}},
        {2, 0, {{"a_rb_bslipcfg", "0000"}}},
        {3, 8, {{"a_rb_bslipcfg", "1000"}}},
        {4, 16, {{"a_rb_bslipcfg", "0000"}}},
    };
    for (const auto& c : cases) {
        const auto content = convert(READ_FIFO, {m_design.atom(CDB_ATOM_IR_FIFO_USERDES)
                                                     .set(CGA_ENUM_A_RB_FIFO_MODE, c.mode)
                                                     .set(CGA_UINT_IR_FIFO_USERDES_A_RB_BSLIPCFG, c.bslipcfg)});
        EXPECT_EQ(get_written(content->get_bcm_atom()), c.written) << "mode " << c.mode;
        // The parameters are written without being recorded as set by the translator.
        EXPECT_TRUE(content->m_attribute_was_set_by_vrl.empty());
    }
}

TEST_F(StandaloneFifo, StopsUnlessItHasOneAtomInALegalMode) {
    const ATOM_BUILDER fifo = m_design.atom(CDB_ATOM_IR_FIFO_USERDES);
    const ATOM_BUILDER vfifo = m_design.atom(CDB_ATOM_VFIFO);

    EXPECT_STOPS(convert(VFIFO, {}), "atom_content->m_atoms.size() == 1");
    EXPECT_STOPS(convert(READ_FIFO, {fifo, fifo}), "atom_content->m_atoms.size() == 1");
    EXPECT_STOPS(convert(VFIFO, {nullptr}), "logical_atom");
    // The wrong atom type is noticed only when its mode is looked up, so that lookup is the text
    // to expect.
    EXPECT_STOPS(convert(READ_FIFO, {vfifo}),
                 "cga_iface->get_enum_data(logical_atom, CGA_ENUM_A_RB_FIFO_MODE, &rb_fifo_mode)");
    // The legal modes are 0 to 4; these are the nearest values outside.
    for (const int mode : {-1, 5}) {
        EXPECT_STOPS(convert(READ_FIFO, {fifo.set(CGA_ENUM_A_RB_FIFO_MODE, mode)}),
                     "Illegal mode set in Read FIFO logical atom");
    }
}

}  // namespace
