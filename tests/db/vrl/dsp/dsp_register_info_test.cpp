/*
 * Checks how the register info of a DSP atom sorts terminals into register bypass sets and which
 * clock it reports for them. Building INFO scans the atom, and conflicting settings stop it there.
 * Later queries by terminal or by set answer from that scan, so a change to the atom shows only
 * after update_after_atom_change.
 */
#include "db/vrl/dsp/vrl_atom_dsp_register_info.h"
#include "platform/catalog/catalog.h"
#include "tests/db/vrl/dsp/dsp_test_support.h"

namespace dsp_test {
namespace {

using testing::ElementsAre;
using INFO = VRL_ATOM_DSP_REGISTER_INFO;

// The stop for a terminal that belongs to no bypass set.
constexpr const char* NO_SET = "bypass != KZ_DSP_INVALID_REGISTER_BYPASS";

// The set depends on more than the port. On KZ an operand can be split: in(407, 9) is in set 3 but
// in(407, 8) in set 4, and the scan input in(242) follows with bit 17 in set 3 and, in mode 9, bit
// 8 in set 4. The top bits of in(3043) and in(3046) change between sets 0 and 2 with the mode.
TEST(DspRegisterInfo, EachInputIsInItsBypassSet) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; DSP_SHAPE shape; IN_PIN pin; int set; } cases[] = {
        {JW, {2},                 in(408),     0},  {JW, {2},                 in(409, 18), 1},
        {JW, {2},                 in(406),     2},  {JW, {4, 0, false, true}, in(3041),    10},
        {JW, {0},                 in(409, 9),  11}, {JW, {9, 0, true},        in(3043, 2), 2},
        {JW, {2},                 in(3194),    5},  {JW, {2},                 in(3195),    6},
        {JW, {2},                 in(3197),    7},  {KZ, {2},                 in(3045),    8},
        {KZ, {2},                 in(407, 9),  3},  {KZ, {2},                 in(407, 8),  4},
        {KZ, {2},                 in(3043, 2), 2},  {KZ, {2},                 in(3046, 2), 0},
        {KZ, {0},                 in(3043, 2), 0},  {KZ, {8},                 in(3046, 2), 2},
        {JW, {4, 0, false, true}, in(242, 17), 10}, {JW, {9},                 in(242, 9),  1},
        {KZ, {2},                 in(242, 17), 3},  {KZ, {9},                 in(242, 8),  4},
    };
    // clang-format on
    for (const auto& [family, shape, pin, set] : cases) {
        DESIGN_BUILDER design(family);
        const ATOM_BUILDER mac = add_mac(design, shape).set(CGA_BOOL_DATA_ENUM{479}, true).drive(pin);
        EXPECT_EQ(INFO(mac).get_register_bypass_set_id_for_iterm(&mac.input(pin)), set)
            << describe(family, shape) << ": " << pin.port << "[" << pin.bit << "]";
    }
}

// In JW mode 2 scan bit 18 is legal and 19 is not; with the pre-adder 18 is illegal too. KZ mode 2
// is one bit narrower and stops at 18. When the scan input is not used, even bit 26 stops for want
// of a set and not as illegal.
TEST(DspRegisterInfo, TheScanInputCountsOnlyWhereItIsUsedAndLegal) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; DSP_SHAPE shape; bool is_used; int bit; const char* error; } cases[] = {
        {JW, {0},                 false, 26, NO_SET},
        {JW, {2},                 true,  18, NO_SET},  // legal, but on a bus without a register
        {JW, {2},                 true,  19, "Bad iterm"},
        {JW, {2, 0, false, true}, true,  18, "Bad iterm"},
        {KZ, {2},                 true,  18, "Bad iterm"},
        {KZ, {2, 0, false, true}, true,  17, "Bad iterm"},
        {JW, {0},                 true,  0,  "is_27X27_style || is_18X18_style"},
        {KZ, {9, 0, false, true}, true,  0,  "!( is_27X27_style && is_preadder_mode )"},
    };
    // clang-format on
    const MESSAGE_LOG log;
    for (const auto& test : cases) {
        DESIGN_BUILDER design(test.family);
        const IN_PIN pin = in(242, test.bit);
        const ATOM_BUILDER mac = add_mac(design, test.shape).set(CGA_MAC_AY_USE_SCAN_IN, test.is_used).drive(pin);
        EXPECT_STOPS(INFO(mac).get_register_bypass_set_id_for_iterm(&mac.input(pin)), test.error);
    }
}

TEST(DspRegisterInfo, ABankHasOneClockAndASetOneBypass) {
    DESIGN_BUILDER design(JW);
    // Both inputs fall into one set because of the pre-adder. The scan runs in the constructor, so
    // info needs no further use.
    const auto scan = [&](const char* ay_clock, const char* az_clock) {
        const ATOM_BUILDER mac = add_mac(design, {4, 0, false, true}).drive(in(407)).drive(in(3041));
        const INFO info(mac.set("ay_clock", ay_clock).set("az_clock", az_clock));
    };
    EXPECT_STOPS(scan("CLK0", "CLK1"), "Two different clk values for the same register bank!");
    // Both orders are tried, as the conflict must be found whether the bypassed or the registered
    // input is scanned first.
    EXPECT_STOPS(scan("NONE", "CLK1"), "Two different bypass values for the same register bank!");
    EXPECT_STOPS(scan("CLK1", "NONE"), "Two different bypass values for the same register bank!");

    // The controls share a bank but not a set, so a bypassed one may come before or after a registered one.
    const ATOM_BUILDER mac = add_mac(design, {2}).drive(in(3045)).drive(in(3194)).drive(in(3195));
    const INFO info(mac.set("accumulate_clock", "CLK2"));
    // The clock is reported as one more than the number in its name, so CLK2 gives 3; 0 means no
    // clock.
    EXPECT_EQ(info.get_required_clock_for_iterm(&mac.input(in(3195))), 3);
}

TEST(DspRegisterInfo, AnswersFromTheLastScan) {
    DESIGN_BUILDER design(KZ);
    const ATOM_BUILDER mac = add_mac(design, {2}).drive(in(406), 2).drive(in(3194)).load(out(363));
    const CDB_ATOM_ITERM* dangling = &mac.input(in(406, 2));
    const CDB_ATOM_OTERM* idle = &mac.output(out(363, 1));
    INFO info(mac.set("output_clock", "CLK1"));

    // Starts with an entry to show that the call replaces the contents of the list. The dangling
    // bit is not in the result either, although it belongs to the same operand.
    std::vector<const CDB_ATOM_ITERM*> iterms{dangling};
    info.get_all_iterms_for_set_id(2, &iterms);
    EXPECT_THAT(iterms, ElementsAre(&mac.input(in(406, 0)), &mac.input(in(406, 1))));
    std::vector<const CDB_ATOM_OTERM*> oterms;
    info.get_all_oterms_for_set_id(9, &oterms);
    EXPECT_THAT(oterms, ElementsAre(&mac.output(out(363))));
    // An output without a load is missing from the set's list but still gets the clock of its
    // bank: CLK1, reported as 2.
    EXPECT_EQ(info.get_required_clock_for_oterm(idle), 2);
    EXPECT_EQ(info.get_required_clock_for_iterm(dangling), 0);

    EXPECT_STOPS(info.get_all_iterms_for_set_id(13, &iterms), testing::StartsWith("bypass >= KZ_DSP_REGISTER_BYPASS"));
    // This input and the next were not connected at the scan. The bank of in(3195) is known
    // through in(3194), so that one fails on its bypass and not on its clock.
    EXPECT_STOPS(info.get_required_clock_for_iterm(&mac.input(in(408))), "Bad clk value");
    EXPECT_STOPS(info.get_required_clock_for_iterm(&mac.input(in(3195))), "cur_bypass == KZ_DSP_BYPASS_REG");
    EXPECT_STOPS(info.get_required_clock_for_iterm(&mac.input(in(8))), NO_SET);
    EXPECT_STOPS(info.get_required_clock_for_oterm(&mac.output(out(223))), "Bad clk value");

    mac.set("ax_clock", "CLK0").set("output_clock", "CLK2").input(in(406, 0)).disconnect();
    // Still the old answer, since the new ax_clock has not been scanned yet.
    EXPECT_EQ(info.get_required_clock_for_iterm(dangling), 0);
    info.update_after_atom_change();
    EXPECT_EQ(info.get_required_clock_for_iterm(dangling), 1);
    EXPECT_EQ(info.get_required_clock_for_oterm(idle), 3);
    info.get_all_iterms_for_set_id(2, &iterms);
    // Bit 0 left the set when it was disconnected; bit 1 alone now supplies the clock that the
    // dangling bit reports.
    EXPECT_THAT(iterms, ElementsAre(&mac.input(in(406, 1))));
}

TEST(DspRegisterInfo, TheAdderChainIsRegisteredInTheLastBlockOfAModeOnly) {
    DESIGN_BUILDER design(KZ);
    const auto get_set = [](const ATOM_BUILDER& mac) {
        return INFO(mac).get_register_bypass_set_id_for_oterm(&mac.output(out(800)));
    };
    // The second number is the block, counted from 0. In mode 8 block 2 is the last and has set 9,
    // while block 1 has no register bank for the chain and stops.
    for (const DSP_SHAPE last : {DSP_SHAPE{4, 0}, {1, 1}, {6, 1}, {8, 2}, {10, 1}, {11, 1}, {12, 1}}) {
        EXPECT_EQ(get_set(add_mac(design, last)), 9) << last.mode;
    }
    EXPECT_STOPS(get_set(add_mac(design, {8, 1})), "bank != KZ_DSP_INVALID_REGISTER_BANK");
    // Here the mode size is set on the atom: with 4 blocks, block 3 is the last.
    EXPECT_EQ(get_set(add_mac(design, {5, 3}).set(CGA_MAC_MODE_SIZE, 4)), 9);
}

TEST(DspRegisterInfo, StopsOnAnAtomThatCannotBeAnalysed) {
    DESIGN_BUILDER design(JW);
    EXPECT_STOPS(INFO{nullptr}, "m_node_ptr");
    EXPECT_STOPS(INFO{design.atom(CDB_ATOM_FF)}, "m_node_ptr->is_mac()");

    CATALOG catalog;
    // A MAC type made by hand with a single attribute, which is not a clock, so the scan finds no
    // valid clock to read and stops.
    CDB_ATOM_TYPE_INFO& without_clock = catalog.add_atom_type(CDB_ATOM_MAC, "mac", CDB_BASIC_MAC);
    without_clock.add_attribute(CGA_MAC_BY_USE_SCAN_IN, "by_use_scan_in").with_default(true);
    const CDB_ATOM_NODE mac(without_clock, 1);
    EXPECT_STOPS(INFO{&mac}, "new_clk != CDB_MAC_CLK_INVALID");
}

}  // namespace
}  // namespace dsp_test
