/*
 * Checks how the JW and KZ DSP translators turn one MAC atom into enumerated attributes and bit
 * strings, both named by number. Most tests build a small atom, translate it and compare the
 * attributes with tables; some translate the same atom again after a change, since a builder's
 * changes stay on the atom. The later tests cover chains between two blocks, the internal errors,
 * the two example designs and a run of seeded blocks.
 */
#include <set>

#include "db/vrl/common/vrl_printers.h"
#include "tests/db/vrl/dsp/dsp_test_support.h"

namespace dsp_test {
namespace {

// Each half looks at another class: copy construction of the JW translator and copy assignment of
// the KZ one.
static_assert(!std::is_copy_constructible_v<VRL_TRANSLATOR_JW_DSP> &&
              !std::is_copy_assignable_v<VRL_TRANSLATOR_KZ_DSP>);

// The enumerated attributes that differ from those of a bare atom of the same shape.
template <typename CHANGE>
ENUM_VALUES get_effect(DEV_FAMILY_ENUM family, const DSP_SHAPE& shape, CHANGE change) {
    DESIGN_BUILDER design(family);
    const ATOM_BUILDER mac = add_mac(design, shape);
    // This has to be taken before the change, which alters the same atom.
    const ENUM_VALUES before = get_enums(*translate(family, mac));
    change(mac);
    ENUM_VALUES after = get_enums(*translate(family, mac));
    // An entry goes only if both its number and its value were there before. So {567, 0} turning
    // into {567, 1} leaves {567, 1}, but an attribute that disappears is not reported.
    std::erase_if(after, [&](const auto& entry) { return std::ranges::count(before, entry) > 0; });
    return after;
}

TEST(DspParams, ABareAtomSetsEveryAttributeButTheClockInvertersAndJwRecordsMostOfThem) {
    ENUM_VALUES jw;
    // The expected JW map starts with every number from 559 to 612 at 0; the next two loops raise
    // twelve of them to 1 and take six out, which leaves 48.
    for (int id = 559; id <= 612; ++id) {
        jw[id] = 0;
    }
    for (const int id : {559, 587, 589, 591, 599, 600, 601, 602, 609, 610, 611, 612}) {
        jw[id] = 1;
    }
    // A bare atom gives these no value at all. 588, 590 and 592 do get one once their pin is
    // driven, as EachControlHasItsOwnInverter shows.
    for (const int id : {584, 585, 586, 588, 590, 592}) {
        jw.erase(id);
    }
    // The KZ map is derived from the finished JW map, so the copy must come after the steps above
    // and before the erasure further down. KZ then loses eight numbers, has another value for 559
    // and gains ten numbers of its own from 8700 on.
    ENUM_VALUES kz = jw;
    for (const int id : {562, 573, 575, 576, 580, 604, 606, 612}) {
        kz.erase(id);
    }
    kz[559] = 6;
    kz.insert({{8700, 1}, {8702, 0}, {8703, 0}, {8704, 0}, {8707, 0}, {8708, 0}, {8709, 0}, {8710, 1}, {8711, 1}});
    kz[8712] = 1;

    // One design serves both translators, because `translate` is told the family separately.
    DESIGN_BUILDER design(JW);
    const auto jw_content = translate(JW, design.atom(CDB_ATOM_MAC));
    const auto kz_content = translate(KZ, design.atom(CDB_ATOM_MAC));
    EXPECT_EQ(jw_content->get_bcm_atom()->get_type(), 459);
    EXPECT_EQ(kz_content->get_bcm_atom()->get_type(), 655);
    EXPECT_EQ(get_enums(*jw_content), jw);
    EXPECT_EQ(get_enums(*kz_content), kz);

    // JW keeps no record for 567 to 581. That takes 15 of the 48 attributes away, so 33 records
    // are expected, while KZ must have none.
    std::erase_if(jw, [](const auto& entry) { return entry.first >= 567 && entry.first <= 581; });
    EXPECT_EQ(jw_content->m_attribute_was_set_by_vrl.size(), jw.size());
    for (const auto& [pair, status] : jw_content->m_attribute_was_set_by_vrl) {
        EXPECT_TRUE(status.m_was_set_by_vrl && jw.contains(pair.m_cga_enum)) << pair.m_cga_enum;
        EXPECT_EQ(pair.m_atom_id, jw_content->get_bcm_atom()->get_id());
    }
    EXPECT_TRUE(kz_content->m_attribute_was_set_by_vrl.empty());

    const MESSAGE_LOG log;
    VRL_STREAM_DEBUG stream(true);
    stream << *jw_content;
    EXPECT_THAT(log.texts(), testing::IsSupersetOf({testing::HasSubstr("VRL PARAM systolic -> OFF"),
                                                    testing::HasSubstr("DEF PARAM x0_signed -> OFF")}));
}

// Each table row is a mode and each value in it the expected attribute 559 for one sub-location.
// The length of a row also says how a missing sub-location fails: an empty row is an invalid mode,
// a single value allows only sub-location 0, and a longer row reports an invalid sub-location. For
// KZ, mode 1 gives 11 and 12 and then stops at sub-location 2.
TEST(DspParams, EachModeAndSubLocationHasItsValueOrStops) {
    // clang-format off
    const std::vector<int> jw[16] = {{0}, {}, {1}, {}, {4}, {3, 3, 3, 3}, {}, {3, 3, 3, 3}, {}, {2}};
    const std::vector<int> kz[16] = {{5}, {11, 12}, {6}, {7}, {4}, {9}, {13, 14}, {9}, {19, 20, 21}, {2}, {15, 16},
                                     {17, 18}, {22, 23}, {8}};
    // clang-format on
    DESIGN_BUILDER design(JW);
    for (const DEV_FAMILY_ENUM family : {JW, KZ}) {
        // The index packs both numbers: 29 is mode 7, sub-location 1.
        for (int index = 0; index < 16 * 4; ++index) {
            const DSP_SHAPE shape{index / 4, index % 4};
            SCOPED_TRACE(describe(family, shape));
            const std::vector<int>& values = (family == JW ? jw : kz)[shape.mode];
            if (shape.sub_location < std::ssize(values)) {
                EXPECT_THAT(get_enums(*translate(family, add_mac(design, shape))),
                            has_enums({{559, values[shape.sub_location]}, {560, shape.mode == 5}}));
                continue;
            }
            const char* errors[] = {"invalid DSP mode on logical atom", "mode_sub_location == 0",
                                    "invalid DSP mode_sub_location on logical atom"};
            // Lengths of two and more share the last message, hence the cap at 2.
            EXPECT_STOPS(translate(family, add_mac(design, shape)), errors[std::min<size_t>(values.size(), 2)]);
        }
    }
    // The last two fields of the shape can change the value as well: in KZ mode 7 the fourth alone
    // turns 9 into 10, with the third also set it stays 9, and mode 5 keeps 9 either way.
    const auto convert = [&](DSP_SHAPE shape) { return get_enums(*translate(KZ, add_mac(design, shape))); };
    EXPECT_THAT(convert({7, 0, false, true}), has_enums({{559, 10}, {561, 0}, {583, 1}}));
    EXPECT_THAT(convert({7, 0, true, true}), has_enums({{559, 9}, {561, 1}}));
    EXPECT_THAT(convert({5, 0, false, true}), has_enums({{559, 9}}));
    EXPECT_THAT(convert({8}), has_enums({{583, 1}}));
}

// The effect of a flag depends on the mode and the family. On JW, 483 sets only 569 in mode 2 but
// 567 as well in mode 0, and 480 does nothing in mode 9. An empty effect means that the flag must
// change nothing.
TEST(DspParams, EachFlagReachesItsOwnAttributes) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; DSP_SHAPE shape; int flag; ENUM_VALUES effect; } cases[] = {
        {JW, {2}, 480, {{567, 1}}},           {JW, {2}, 481, {{568, 1}}},
        {JW, {2}, 483, {{569, 1}}},           {JW, {2}, 482, {{570, 1}}},
        {JW, {0}, 483, {{567, 1}, {569, 1}}}, {KZ, {8}, 482, {{568, 1}, {570, 1}}},
        {JW, {9}, 480, {}},                   {JW, {9}, 473, {}},
        {JW, {2}, 473, {{563, 1}}},           {JW, {2}, 479, {{582, 1}}},
        {KZ, {9}, 479, {{563, 1}, {582, 1}}}, {JW, {2}, 478, {{565, 1}}},
        {KZ, {2}, 475, {{564, 1}}},           {JW, {2}, 476, {}},
        {JW, {2}, 523, {{562, 1}}},           {KZ, {2}, 523, {}},
        {JW, {2, 0, false, true}, 476, {{583, 2}}}, {JW, {2, 0, false, true}, 477, {}},
    };
    // clang-format on
    for (const auto& test : cases) {
        const auto set_flag = [&](const ATOM_BUILDER& mac) { mac.set(CGA_BOOL_DATA_ENUM{test.flag}, true); };
        EXPECT_EQ(get_effect(test.family, test.shape, set_flag), test.effect) << test.flag;
    }
}

// A control that is driven or tied high leaves its inverter at 0; one that is grounded or driven
// through an inversion sets it to 1. The pair of pin and inverter can depend on the mode: on KZ,
// in(3043, 2) belongs to 8712 in mode 2 and to 8711 in mode 0.
TEST(DspParams, EachControlHasItsOwnInverter) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; int mode; IN_PIN pin; int inverter; } cases[] = {
        {JW, 2, in(3195), 611},     {JW, 2, in(3194), 610},     {JW, 2,  in(3045), 609},  {JW, 2, in(3196), 612},
        {JW, 2, in(8, 0), 593},     {JW, 2, in(8, 1), 595},     {KZ, 2,  in(8, 2), 597},  {JW, 2, in(6, 0), 600},
        {JW, 2, in(7, 0), 588},     {JW, 2, in(7, 1), 590},     {KZ, 2,  in(7, 2), 592},  {KZ, 2, in(6, 1), 601},
        {KZ, 2, in(3043, 2), 8712}, {KZ, 2, in(3046, 2), 8711}, {KZ, 12, in(3197), 8710}, {KZ, 2, in(3196), 8710},
        {KZ, 0, in(3043, 2), 8711}, {KZ, 9, in(3046, 2), 8712},
    };
    // clang-format on
    DESIGN_BUILDER design(JW);
    for (const auto& [family, mode, pin, inverter] : cases) {
        const ATOM_BUILDER mac = add_mac(design, {mode}).drive(pin).route(pin, {CDB_RE_LEIM_ENUM});
        ENUM_VALUES expected = get_enums(*translate(family, mac));
        EXPECT_THAT(expected, has_enums({{inverter, 0}}));
        // Whole maps are compared, so the test also fails if a second attribute moves along with
        // the inverter.
        EXPECT_EQ(get_enums(*translate(family, mac.tie_high(pin))), expected) << inverter;
        expected[inverter] = 1;
        EXPECT_EQ(get_enums(*translate(family, mac.tie_low(pin))), expected) << inverter;
        // The pin is still grounded from the step before, so it is driven again before it is
        // inverted.
        EXPECT_EQ(get_enums(*translate(family, mac.drive(pin).invert(pin))), expected) << inverter;
    }
}

TEST(DspParams, ADataBitIsOneExactlyForAPresentInputThatIsNotInverted) {
    DESIGN_BUILDER design(JW);
    const ATOM_BUILDER mac = add_mac(design, {4, 0, false, true});
    mac.drive(in(406, 1)).drive(in(407, 2)).tie_high(in(408, 3)).drive(in(3362, 5));
    // A grounded input and an inverted one both count as zero, so neither bit is in the expected
    // lists.
    mac.tie_low(in(406, 6)).drive(in(407, 7)).invert(in(407, 7));
    mac.invert(in(409, 4));  // it dangles, so the inversion does not count
    // Gives the text form of a bit string, highest bit first: of 72 bits, bit 19 is the character
    // at position 52.
    const auto ones_at = [](size_t size, std::initializer_list<size_t> bits) {
        std::string text(size, '0');
        for (const size_t bit : bits) {
            text[size - 1 - bit] = '1';
        }
        return text;
    };
    // Each port has its own offset in the string, and the offsets differ by family. Bit 1 of port
    // 406 is bit 18 + 1 on KZ but 36 + 1 on JW, and bit 5 of port 3362 shows up only on JW.
    EXPECT_EQ(get_bits(*translate(KZ, mac), 151), ones_at(72, {18 + 1, 2, 54 + 3, 36 + 4}));
    EXPECT_EQ(get_bits(*translate(JW, mac.drive(in(3041, 8))), 151),
              ones_at(108, {36 + 1, 18 + 2, 90 + 3, 72 + 4, 54 + 5, 8}));
}

TEST(DspParams, CoefficientsAndTheLoadConstantCanBeReadBack) {
    // Entry i is the number of the coefficient that is found at index i of a bank; the numbers do
    // not follow the order of the indices.
    constexpr int A_IDS[] = {360, 364, 357, 367, 354, 362, 358, 356};
    constexpr int B_IDS[] = {353, 361, 359, 366, 368, 363, 355, 365};
    // A bank is eight fields of 18 characters with index 0 at the end, and its bits are stored
    // inverted. A coefficient of 5 is thus fifteen ones followed by 010, and the complement cut to
    // 18 bits gives 5 again.
    const auto decode = [](const std::string& bank, int index) {
        return ~std::stoul(bank.substr(144 - 18 * (index + 1), 18), nullptr, 2) & 0x3FFFF;
    };
    DESIGN_BUILDER design(JW);
    std::mt19937 random(7);
    for (const auto& [family, mode, is_wide] :
         {std::tuple(JW, 4, false), {JW, 0, true}, {KZ, 13, false}, {KZ, 10, true}}) {
        const ATOM_BUILDER mac = add_mac(design, {mode}).set(CGA_UINT_DATA_ENUM{323}, 0b100110);
        std::map<int, uint32_t> coefs;
        for (int id = 353; id <= 368; ++id) {
            // The map keeps the value unsigned, so the remainders below are its low bits even
            // where the atom holds a negative number.
            mac.set(CGA_INT_DATA_ENUM{id}, static_cast<int32_t>(coefs[id] = random()));
        }
        const auto content = translate(family, mac);
        for (int index = 0; index < 8; ++index) {
            const uint32_t a = coefs[A_IDS[index]];
            // The low 18 bits of an A coefficient are in bank 147 in every mode tried. In the wide
            // modes bank 145 holds its bits 18 to 26, otherwise the B coefficient. For a wide
            // value of 3 * 2^18 + 5, bank 147 decodes to 5 and bank 145 to 3.
            EXPECT_EQ(decode(get_bits(*content, 147), index), a % (1 << 18));
            EXPECT_EQ(decode(get_bits(*content, 145), index),
                      is_wide ? a % (1 << 27) / (1 << 18) : coefs[B_IDS[index]] % (1 << 18));
        }
        // The constant is inverted too: 100110 reads back as 011001.
        EXPECT_EQ(get_bits(*content, 149), "011001");
        EXPECT_EQ(get_bits(*content, 150), "011001");
    }
    const ATOM_BUILDER mac = add_mac(design, {2});
    EXPECT_EQ(get_bits(*translate(JW, mac.set(CGA_MAC_LOAD_CONST_VALUE, 63)), 149), "000000");
    // The field has six bits, so 63 is the largest constant and 64 must stop the translation.
    EXPECT_STOPS(translate(KZ, mac.set(CGA_MAC_LOAD_CONST_VALUE, 64)), "load_const_value <= 63");
}

// Giving an input a clock raises one or two bypass attributes and sets its bank's clock to 2, for
// CLK2. The four controls share the bank clock 607. On KZ, bits 9 and 8 of port 407 have bypasses
// and clocks of their own, while JW has one set for the port.
TEST(DspParams, ARegisteredInputSetsItsBypassAndItsBanksClock) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; IN_PIN pin; const char* clock; ENUM_VALUES effect; } cases[] = {
        {JW, in(408),    "bx_clock",         {{571, 1}, {603, 2}}},
        {JW, in(409),    "by_clock",         {{572, 1}, {573, 1}, {604, 2}}},
        {JW, in(406),    "ax_clock",         {{574, 1}, {605, 2}}},
        {JW, in(407),    "ay_clock",         {{575, 1}, {576, 1}, {606, 2}}},
        {JW, in(3045),   "negate_clock",     {{577, 1}, {607, 2}}},
        {JW, in(3194),   "accumulate_clock", {{578, 1}, {607, 2}}},
        {JW, in(3195),   "load_const_clock", {{579, 1}, {607, 2}}},
        {JW, in(3196),   "subtract_clock",   {{580, 1}, {607, 2}}},
        {KZ, in(408),    "bx_clock",         {{571, 1}, {603, 2}}},
        {KZ, in(409),    "by_clock",         {{572, 1}, {8707, 2}}},
        {KZ, in(406),    "ax_clock",         {{574, 1}, {605, 2}}},
        {KZ, in(407, 9), "ay_clock",         {{8702, 1}, {8708, 2}}},
        {KZ, in(407, 8), "ay_clock",         {{8703, 1}, {8709, 2}}},
        {KZ, in(3045),   "negate_clock",     {{577, 1}, {607, 2}}},
        {KZ, in(3194),   "accumulate_clock", {{578, 1}, {607, 2}}},
        {KZ, in(3195),   "load_const_clock", {{579, 1}, {607, 2}}},
        {KZ, in(3196),   "subtract_clock",   {{8704, 1}, {607, 2}}},
    };
    // clang-format on
    for (const auto& test : cases) {
        // Grounded, a control keeps the inverter that it had when absent.
        const auto add_register = [&](const ATOM_BUILDER& mac) { mac.tie_low(test.pin).set(test.clock, "CLK2"); };
        EXPECT_EQ(get_effect(test.family, {2}, add_register), test.effect) << test.clock;
    }
    // No by pin is connected here, yet 572 and 8707 change as they do for in(409): scan-in is
    // enough to put the by register to use.
    const auto scan_by = [](const ATOM_BUILDER& mac) {
        mac.set(CGA_MAC_BY_USE_SCAN_IN, true).set(CGA_ENUM_DATA_ENUM{163}, 2);
    };
    EXPECT_EQ(get_effect(KZ, {2}, scan_by), (ENUM_VALUES{{563, 1}, {572, 1}, {8707, 1}}));
}

TEST(DspParams, BanksWithoutAClockTakeTheLowestUnusedOne) {
    DESIGN_BUILDER design(JW);
    const ATOM_BUILDER mac = add_mac(design, {2}).drive(in(406)).drive(in(407)).drive(in(408)).load(out(363));
    // CLK0 and CLK2 are taken, so the banks without a clock get 1. The bx bank, 603, gets one
    // although its bypass, 571, stays 0.
    EXPECT_THAT(get_enums(*translate(JW, mac.set("output_clock", "CLK0").set("ax_clock", "CLK2"))),
                has_enums({{581, 1}, {608, 0}, {605, 2}, {571, 0}, {603, 1}, {604, 1}, {607, 1}}));
    // The clocks set above are still on the atom, so with CLK1 all three are taken and the banks
    // without one fall back to 0.
    EXPECT_THAT(get_enums(*translate(KZ, mac.set("ay_clock", "CLK1"))),
                has_enums({{581, 1}, {608, 0}, {605, 2}, {8709, 1}, {603, 0}, {8708, 0}}));
}

TEST(DspParams, TheTwoPreaddersMustAgree) {
    DESIGN_BUILDER design(JW);
    // Each of these settings turns on a preadder on one side only, which must stop the
    // translation.
    for (const int source : {161, 162, 155}) {
        EXPECT_STOPS(translate(JW, add_mac(design, {2}).set(CGA_ENUM_DATA_ENUM{source}, 2)), "is_preadder_used");
    }
    const ATOM_BUILDER mac = add_mac(design, {2}).set(CGA_ENUM_DATA_ENUM{150}, 2).set("by_source", "PREADDER");
    EXPECT_STOPS(translate(KZ, mac.set(CGA_MAC_PREADDER_SUBTRACT_B, true)),
                 "preadder_subtract_b == preadder_subtract_a");
    // The atom still has the subtraction on the B side, so adding it on the A side makes the two
    // agree.
    EXPECT_THAT(get_enums(*translate(KZ, mac.set(CGA_MAC_PREADDER_SUBTRACT_A, true))), has_enums({{583, 2}}));
}

TEST(DspParams, TheChainAdderIsTurnedOnInTheBlockThatDrivesIt) {
    DESIGN_BUILDER design(KZ);
    const ATOM_BUILDER first = add_mac(design, {4});
    const ATOM_BUILDER second = add_mac(design, {4});
    for (int bit = 0; bit < 64; ++bit) {
        second.connect(in(541, bit), first.output(out(800, bit)));
    }
    // Attribute 566 of a block depends on the block that its chain output feeds: the connection
    // alone leaves it at 0, and it turns 1 once the flag is set on the second atom.
    const auto drives_chain = [](const ATOM_BUILDER& mac) { return get_enums(*translate(KZ, mac))[566]; };
    EXPECT_EQ(drives_chain(first), 0);
    second.set(CGA_BOOL_DATA_ENUM{465}, true);
    EXPECT_EQ(drives_chain(first), 1);
    EXPECT_EQ(drives_chain(first.set(CGA_MAC_MODE, 8)), 0);
    // Here the second atom itself is translated. It feeds no chain, so a legal mode gives 0; the
    // other modes stop because its chain adder is on. The loop ends on 13, a legal mode, so the
    // checks below can get past this one.
    for (int mode = 0; mode <= 13; ++mode) {
        const bool is_legal = std::set{4, 5, 7, 9, 13}.contains(mode);
        EXPECT_STOPS(EXPECT_EQ(drives_chain(second.set(CGA_MAC_MODE, mode)), 0),
                     is_legal ? "(no error)" : "invalid DSP mode for \"use_chainadder = true\"");
    }

    // Spoiling just the last of the 64 bits shows that all of them are checked. It goes in turn to
    // another MAC, a driver that is not a MAC, ground and nothing.
    const IN_PIN last = in(541, 63);
    EXPECT_STOPS(drives_chain(second.connect(last, add_mac(design, {4}).output(out(800)))), "driving_mac == tmp_atom");
    EXPECT_STOPS(drives_chain(second.drive(last)), "tmp_atom->is_mac()");
    EXPECT_STOPS(drives_chain(second.tie_low(last)), "!iterm->is_vcc_or_gnd()");
    second.input(last).disconnect();
    EXPECT_STOPS(drives_chain(second), "::cdb_is_connected(iterm)");
    EXPECT_STOPS(drives_chain(add_mac(design, {4}).set(CGA_MAC_USE_CHAINADDER, true)), "iterm != NULL");
    // The first atom was left in mode 8 above, so it goes back to 4. The load then gives a chain
    // output a second fanout next to the second atom.
    EXPECT_STOPS(drives_chain(first.set(CGA_MAC_MODE, 4).load(out(800))), "oterm->get_number_of_fanout() == 1");
    EXPECT_STOPS(drives_chain(add_mac(design, {4}).load(out(800))), "dest_mac->is_mac()");
}

TEST(DspTranslators, StopOnAnythingButOneMacAtom) {
    DESIGN_BUILDER design(JW);
    // Both atoms are valid by themselves; it is their number that stops the translator.
    EXPECT_STOPS(convert_atoms(VRL_TRANSLATOR_KZ_DSP(), {add_mac(design, {2}), add_mac(design, {2})}),
                 "atom_content->m_atoms.size() == 1");
    EXPECT_STOPS(translate(JW, design.atom(CDB_ATOM_FF)), "Illegal MAC atom state");
    EXPECT_STOPS(VRL_TRANSLATOR_JW_DSP().get_mapping_data(nullptr),
                 "VRL_TRANSLATOR_JW_DSP::get_mapping_data is not supported");
}

// The examples route one clock from a LAB clock line, and leave the other block's to the reader.
TEST(DspTranslators, TranslateTheJwExample) {
    const auto design = translate_example("jw_dsp");
    const VRL_BCM_NETLIST& netlist = *design->get_chip().get_bcm_netlist();
    // The netlist is indexed by block, and both entries are dereferenced below, so a missing one
    // must end the test here.
    ASSERT_TRUE(netlist.get_bcm(2) && netlist.get_bcm(3));
    EXPECT_THAT(get_enums(*netlist.get_bcm(2)), has_enums({{559, 4}, {561, 1}, {566, 1}, {587, 0}}));
    EXPECT_THAT(get_enums(*netlist.get_bcm(3)), has_enums({{559, 3}, {566, 0}, {587, 1}, {599, 1}, {610, 1}}));
}

TEST(DspTranslators, TranslateTheKzExample) {
    const auto design = translate_example("kz_dsp");
    const VRL_BCM_NETLIST& netlist = *design->get_chip().get_bcm_netlist();
    ASSERT_TRUE(netlist.get_bcm(2) && netlist.get_bcm(3));
    // 11 and 12 are the values of mode 1 at sub-locations 0 and 1, so the example fills both
    // halves of that mode.
    EXPECT_THAT(get_enums(*netlist.get_bcm(2)), has_enums({{559, 11}, {589, 0}, {605, 1}}));
    EXPECT_THAT(get_enums(*netlist.get_bcm(3)), has_enums({{559, 12}, {587, 1}, {581, 1}}));
}

TEST(DspTranslators, TranslateEveryBlockOfTheSeededBuilder) {
    for (const DEV_FAMILY_ENUM family : {JW, KZ}) {
        DESIGN_BUILDER design(family);
        std::mt19937 random(1);
        for (int count = 0; count < 100; ++count) {
            add_dsp_block(design, random);
        }
        for (CDB_ATOM_NODE* atom : design.get_atom_netlist().get_node_list()) {
            // Atoms that are not MACs are passed over before `translate` is reached, since it
            // would stop on them.
            EXPECT_TRUE(!atom->is_mac() || translate(family, atom)->m_mapping_data);
        }
    }
}

}  // namespace
}  // namespace dsp_test
