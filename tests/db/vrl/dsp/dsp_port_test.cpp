/*
 * Checks where the logical ports of a MAC atom land on the physical DSP pins of the JW and KZ
 * families, and what the RDSP port interface answers about those pins. A test builds an atom, runs
 * the family's port translator through map_ports and looks bits up in the forward (logical to
 * physical) or backward map. Sweeps over list_dsp_shapes prove general properties, such as one pin
 * for each bit, while tables pin down single bits by number. A terminal that is not connected gets
 * no entry, and a connected one that is illegal stops the translation, so the tests drive or load
 * each pin before they map it.
 */
#include <map>
#include <numeric>
#include <set>

#include "db/vrl/dsp/vrl_jowell_port_interface.h"
#include "db/vrl/dsp/vrl_kz_port_interface.h"
#include "db/vrl/dsp/vrl_rdsp_port_interface.h"
#include "platform/catalog/catalog.h"
#include "tests/db/vrl/dsp/dsp_test_support.h"

namespace dsp_test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using PLACE = std::pair<int, int>;

// Stands for a missing map entry, so that a table row can expect the absence of a pin in the same
// form as a pin.
constexpr PLACE UNMAPPED{-1, -1};

// The port translator alone, which knows more modes than the parameter translator lets through.
std::unique_ptr<VRL_MAPPING_DATA> map_ports(DEV_FAMILY_ENUM family, const CDB_ATOM_NODE* mac) {
    // Any family but JW goes to the KZ translator. The atom serves as both arguments, so logical
    // and physical ports carry the same atom id in these maps.
    return family == JW ? VRL_JW_DSP_PORT_TRANSLATOR().create_mapping_data(mac, mac)
                        : VRL_KZ_DSP_PORT_TRANSLATOR().create_mapping_data(mac, mac);
}

// Returns the raw port type and the bit that the map holds for a pin. PORT is the input or the
// output port enum, so one helper serves both directions.
template <typename PORT>
PLACE look_up(const VRL_MAPPING_DATA::PORT_MAP* map, const CDB_ATOM_NODE* mac, PIN<PORT> pin) {
    // The key uses the id of the logical atom. It also finds physical pins in a backward map made
    // by map_ports, because there both sides name the same atom.
    const auto entry = map->find(VRL_PORT(mac->get_id(), pin.port, pin.bit));
    return entry == map->end() ? UNMAPPED : PLACE(entry->second.get_raw_port_type(), entry->second.get_bus_num());
}

template <typename PORT>
PLACE get_place(DEV_FAMILY_ENUM family, const CDB_ATOM_NODE* mac, PIN<PORT> pin) {
    // The mapping is a temporary that lives until the end of this statement. That is long enough,
    // as look_up returns plain numbers and no pointer into the map.
    return look_up(map_ports(family, mac)->get_ptr_to_logical_to_physical_map(), mac, pin);
}

// Needs an atom whose terminals are all connected and legal, and the content translated from it.
// It walks the forward map and demands that the backward map undoes each entry.
void check_one_to_one(const CDB_ATOM_NODE& mac, const VRL_BCM_CONTENT& content) {
    const auto& forward = *content.m_mapping_data->get_ptr_to_logical_to_physical_map();
    const auto& backward = *content.m_mapping_data->get_ptr_to_physical_to_logical_map();
    const CDB_ATOM_NODE& dsp = *content.get_bcm_atom();
    // Equal counts mean that no terminal was skipped; a dangling one would have no entry and make
    // the map smaller.
    EXPECT_EQ(forward.size(), mac.get_iterms().size() + mac.get_oterms().size());
    // Fewer backward entries would mean that two bits share a pin, more that one bit has several
    // pins.
    EXPECT_EQ(backward.size(), forward.size());
    for (const auto& [logical, physical] : forward) {
        // This has to be an ASSERT: it leaves the function before the next line dereferences the
        // end of the map.
        ASSERT_TRUE(backward.contains(physical));
        EXPECT_EQ(backward.find(physical)->second, logical);
        EXPECT_EQ(physical.get_atom_id(), dsp.get_id());
        // The direction is read from the logical port, but the width belongs to the physical port
        // of the DSP atom type. Inputs and outputs have separate port enums, hence the two calls.
        const int width = logical.get_port_meta_type() == VRL_PORT_TYPE_DB_INPUT_PORT
                              ? dsp.get_type_info().get_width(physical.get_db_input_port_type())
                              : dsp.get_type_info().get_width(physical.get_db_output_port_type());
        EXPECT_TRUE(physical.get_bus_num() >= 0 && physical.get_bus_num() < width) << testing::PrintToString(physical);
    }
}

// Runs a check once for each shape of both families. The trace names the family and shape in a
// failure, and the new design for each round keeps atoms of one shape away from the next.
template <typename CHECK>
void for_each_shape(CHECK check) {
    for (const DEV_FAMILY_ENUM family : {JW, KZ}) {
        for (const DSP_SHAPE& shape : list_dsp_shapes(family)) {
            SCOPED_TRACE(describe(family, shape));
            DESIGN_BUILDER design(family);
            check(design, shape);
        }
    }
}

TEST(DspPorts, EveryLegalBitHasAPinOfItsOwnInEveryMode) {
    for_each_shape([](DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
        // The scan ports are connected with 27 bits whatever the operand widths of the shape are.
        // Mode 2 shows that this is legal for the mapping: its scan bit 26 lands on {832, 26}.
        const ATOM_BUILDER mac = add_connected_mac(design, shape).drive(in(242), 27).load(out(223), 27);
        check_one_to_one(*mac, *translate(design.get_family(), mac));
    });
}

TEST(DspPorts, InvertingADataInputFlipsOneInverterOfItsOwn) {
    for_each_shape([](DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
        const DEV_FAMILY_ENUM family = design.get_family();
        const ATOM_BUILDER mac = add_connected_mac(design, shape);
        // Translates the atom anew on each call and joins the inverter settings into one string,
        // so that a flip counts the same wherever it is stored.
        const auto get_inverters = [&] {
            // KZ keeps the inverters of the selects' top bits apart.
            const auto dsp = family == JW
                                 ? VRL_JW_DSP_PARAM_TRANSLATOR().convert_logical_atom_to_physical_atom(mac, nullptr)
                                 : VRL_KZ_DSP_PARAM_TRANSLATOR().convert_logical_atom_to_physical_atom(mac);
            auto written = get_written(dsp.get());
            return written["data_proginv"] + written["coef_bank0_inv"][0] + written["coef_bank1_inv"][0];
        };
        // The reference is taken before any input is inverted.
        const std::string plain = get_inverters();
        std::set<std::string> seen;
        for (const auto& [port, width] : list_dsp_operands(family, shape)) {
            for (int bit = 0; bit < width; ++bit) {
                mac.invert({port, bit});
                const std::string flipped = get_inverters();
                // Undone before the next bit; otherwise the flips would add up and the second bit
                // would already show two differences.
                mac.input({port, bit}).set_inverted(false);
                // Counts the positions where the two strings differ: 0110 against 0100 gives 1.
                // The walk follows the length of the first string, so it relies on both having the
                // same length.
                EXPECT_EQ(std::inner_product(plain.begin(), plain.end(), flipped.begin(), 0, std::plus(),
                                             std::not_equal_to()),
                          1);
                // Since each string differs from the plain one in a single place, a string seen
                // before means that two bits share an inverter.
                EXPECT_TRUE(seen.insert(flipped).second) << port << "[" << bit << "]";
            }
        }
    });
}

TEST(DspPorts, TheFirstBitBeyondEachOperandIsIllegalEvenWhenItDangles) {
    for_each_shape([](DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
        // The width is also the index of the first bit beyond the operand: a width of 18 allows
        // bits 0 to 17, and bit 18 is tried.
        for (const auto& [port, width] : list_dsp_operands(design.get_family(), shape)) {
            // A new atom for each operand, so that the stop can only come from the one bit under
            // test.
            const ATOM_BUILDER mac = add_mac(design, shape);
            // On KZ an extra bit of this port does not stop the translation, so the expected text
            // is the one that stands for a normal end.
            const bool is_ignored = design.get_family() == KZ && port == DB_IPORT_BZ;
            // The terminal is added but not driven. Where the atom gives no terminal for that bit
            // there is nothing to translate, and the operand is passed over.
            if (mac->get_or_add_input_term(port, width)) {
                const MESSAGE_LOG log;
                EXPECT_STOPS(translate(design.get_family(), mac), is_ignored ? "(no error)" : "Bad iterm") << port;
            }
        }
    });
}

TEST(DspPorts, AnIllegalBitIsReportedWithNodePortAndBit) {
    for (const DEV_FAMILY_ENUM family : {JW, KZ}) {
        DESIGN_BUILDER design(family);
        const MESSAGE_LOG log;
        const auto mac = [&](const char* name) { return design.atom(CDB_ATOM_MAC, name).set(CGA_MAC_MODE, 4); };
        // The %s in the node name must come out unchanged in the message, which shows that the
        // name is printed as text and not used as a format.
        EXPECT_STOPS(translate(family, mac("top|a%s").drive(in(406, 20))), "Bad iterm");
        EXPECT_STOPS(translate(family, mac("top|b").load(out(364, 5))), "Bad oterm");
        EXPECT_THAT(log.texts(),
                    ElementsAre(R"(Node "top|a%s" uses input port ax[20], but this port is illegal for its mode)",
                                R"(Node "top|b" uses output port result_b[5], but this port is illegal for its mode)"));
        // Inputs and outputs are reported under different message ids, and each stopped
        // translation adds one record.
        EXPECT_THAT(log.records(),
                    ElementsAre(testing::Field(&MSG_RECORD::id, 145000), testing::Field(&MSG_RECORD::id, 145001)));
    }
}

// A shape is the mode, the block within the mode, then the coefficient and the pre-adder flag. The
// same bit can move with each of them: on KZ in mode 8, in(406, 10) is on bit 72 in block 0 and on
// bit 65 in block 1. The top bits of in(3043) and in(3046) trade bits 36 and 37 by mode: mode 2
// has them on 36 and 37, while mode 0 puts in(3043, 2) on 37 and mode 9 puts in(3046, 2) on 36.
TEST(DspPorts, InputsLandOnTheirPins) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; DSP_SHAPE shape; IN_PIN pin; PLACE place; } cases[] = {
        {JW, {0},                 in(406, 20),  {3687, 11}}, {JW, {0},                 in(409, 9),   {3687, 36}},
        {JW, {0},                 in(408, 0),   {3686, 9}},  {JW, {2},                 in(407, 18),  {3686, 36}},
        {JW, {2},                 in(409, 11),  {3687, 29}}, {JW, {15},                in(409, 12),  {3687, 59}},
        {JW, {4, 0, false, true}, in(3041, 0),  {3686, 53}}, {JW, {4, 0, true, true},  in(3362, 1),  {3687, 52}},
        {JW, {4, 0, true},        in(3043, 2),  {3686, 17}}, {JW, {14, 0, true},       in(3046, 0),  {3687, 15}},
        {JW, {9, 0, false, true}, in(3041, 18), {3687, 53}}, {JW, {9},                 in(407, 26),  {3687, 54}},
        {JW, {12},                in(3197),     {3687, 33}}, {JW, {12},                in(3196),     UNMAPPED},
        {JW, {2},                 in(3197),     UNMAPPED},   {JW, {2},                 in(242, 26),  {832, 26}},
        {JW, {2},                 in(2, 0),     UNMAPPED},   {KZ, {2},                 in(541, 0),   UNMAPPED},
        {KZ, {0},                 in(406, 12),  {8334, 54}}, {KZ, {0},                 in(408, 1),   {8334, 28}},
        {KZ, {8, 0},              in(406, 5),   {8334, 12}}, {KZ, {8, 0},              in(406, 10),  {8334, 72}},
        {KZ, {8, 1},              in(406, 10),  {8334, 65}}, {KZ, {8, 2},              in(3041, 6),  {8334, 17}},
        {KZ, {9, 0, false, true}, in(3041, 4),  {8334, 57}}, {KZ, {2, 0, false, true}, in(3046, 0),  {8334, 58}},
        {KZ, {2},                 in(3043, 2),  {8334, 36}}, {KZ, {2},                 in(3046, 2),  {8334, 37}},
        {KZ, {0},                 in(3043, 2),  {8334, 37}}, {KZ, {9},                 in(3046, 2),  {8334, 36}},
        {KZ, {14},                in(3043, 2),  {8334, 36}}, {KZ, {12},                in(3197),     {8334, 38}},
    };
    // clang-format on
    DESIGN_BUILDER design(JW);
    // The design is a JW one for all rows; the family in the row only chooses the translator.
    for (const auto& [family, shape, pin, place] : cases) {
        EXPECT_EQ(get_place(family, add_mac(design, shape).drive(pin), pin), place)
            << describe(family, shape) << ": " << pin.port << "[" << pin.bit << "]";
    }
}

// JW spreads a result over ports of 18 bits: bit 20 of out(363) is bit 20 - 18 = 2 of the second
// port, 4831, and bit 35 is its bit 17. From bit 36 on the place depends on the mode: bit 36 is
// {4832, 1} in mode 0 but {4832, 0} in mode 1. On KZ it depends on the block as well, as out(364,
// 5) in mode 1 shows.
TEST(DspPorts, ResultsLandOnTheirPins) {
    // clang-format off
    const struct { DEV_FAMILY_ENUM family; DSP_SHAPE shape; OUT_PIN pin; PLACE place; } cases[] = {
        {JW, {0},    out(363, 0),  {4830, 0}},  {JW, {0},    out(363, 20), {4831, 2}},
        {JW, {0},    out(363, 35), {4831, 17}}, {JW, {0},    out(363, 36), {4832, 1}},
        {JW, {1},    out(363, 36), {4832, 0}},  {JW, {1, 1}, out(364, 17), {4832, 18}},
        {JW, {2},    out(364, 18), {4833, 0}},  {JW, {3},    out(364, 36), {4833, 18}},
        {KZ, {9},    out(363, 31), {9141, 31}}, {KZ, {8},    out(363, 22), {9142, 0}},
        {KZ, {1, 0}, out(364, 5),  {9142, 19}}, {KZ, {1, 1}, out(364, 5),  {9141, 23}},
        {KZ, {3},    out(364, 5),  {9142, 5}},  {KZ, {3},    out(223, 5),  {4818, 5}},
    };
    // clang-format on
    DESIGN_BUILDER design(JW);
    // Each output is given a load first, because one that drives nothing has no entry.
    for (const auto& [family, shape, pin, place] : cases) {
        EXPECT_EQ(get_place(family, add_mac(design, shape).load(pin), pin), place)
            << describe(family, shape) << ": " << pin.port << "[" << pin.bit << "]";
    }

    const ATOM_BUILDER idle = add_mac(design, {4});
    idle.output(out(364));  // illegal, but it drives nothing
    // With a load, a bit of this port in mode 4 stops with "Bad oterm"; without one it is only
    // left out of the map.
    EXPECT_EQ(get_place(JW, idle, out(364)), UNMAPPED);
}

// Calls the port translators directly through map_ports, so that the checks inside them are the
// ones that stop.
TEST(DspPorts, StopsOnModesAndBitsWithoutPins) {
    DESIGN_BUILDER design(JW);
    const MESSAGE_LOG log;
    const auto map_input = [&](DSP_SHAPE shape) { map_ports(JW, add_mac(design, shape).drive(in(407))); };
    EXPECT_STOPS(map_input({8}), "physical_mode != JOWELLV_DSP_MODE_UNDEFINED");
    // With both flags set the pre-adder check stops first, so the coefficient check needs the next
    // case, where the pre-adder flag is off.
    EXPECT_STOPS(map_input({0, 0, true, true}), "!is_preadder_mode");
    EXPECT_STOPS(map_input({0, 0, true, false}), "!is_coef_mode");
    EXPECT_STOPS(map_ports(JW, add_mac(design, {0}).load(out(363, 73))), "output port mapping yet");
    // Block 2 of mode 1 has no second result. Blocks 0 and 1 do have one on KZ, as the table of
    // results shows.
    EXPECT_STOPS(map_ports(JW, add_mac(design, {1, 2}).load(out(364))), "Bad oterm");
    EXPECT_STOPS(map_ports(KZ, add_mac(design, {1, 2}).load(out(364))), "Bad oterm");
    EXPECT_STOPS(map_ports(KZ, add_mac(design, {2}).load(out(364))), "Bad oterm");
}

// A row holds the JW pin, the KZ bit on port 8334 and, for the five pins that a LAB clock line can
// feed, the JW clock pin, the KZ line on port 3714 and the mux. Rows without the last three keep
// jw_lab_clock at UNMAPPED, which later switches the clock part of the test off.
TEST(DspPorts, ControlsTakeTheirLeimUnlessTheRouteBeginsAtALabClock) {
    // clang-format off
    const struct { IN_PIN pin; PLACE jw; int kz; PLACE jw_lab_clock = UNMAPPED; int line; int mux; } cases[] = {
        {in(3196), {3687, 33}, 38}, {in(3195), {3687, 32}, 39}, {in(3194), {3687, 31}, 80}, {in(3045), {3687, 30}, 81},
        {in(8, 0), {3686, 35}, 83}, {in(8, 1), {3686, 33}, 85}, {in(8, 2), {3686, 31}, 78},
        {in(7, 0), {3686, 34}, 82, {3685, 0}, 0, 587},
        {in(7, 1), {3686, 32}, 84, {3685, 1}, 1, 589},
        {in(7, 2), {3686, 30}, 79, {3684, 0}, 2, 591},
        {in(6, 0), {3687, 35}, 77, {3684, 1}, 3, 599},
        {in(6, 1), {3687, 34}, 76, {3684, 2}, 4, 602},
    };
    // clang-format on
    DESIGN_BUILDER design(JW);
    for (const auto& [pin, jw, kz, jw_lab_clock, line, mux] : cases) {
        SCOPED_TRACE(fmt::format("{}[{}]", +pin.port, pin.bit));
        // This route and the one named global both pass element type 602. They differ in where
        // they begin, at 445 or at 600, and that decides between the LEIM pin and the clock line.
        const ATOM_BUILDER local = add_mac(design, {2}).drive(pin).route(pin, {CDB_RE_TYPE{445}, CDB_RE_TYPE{602}});
        EXPECT_EQ(get_place(JW, local, pin), jw);
        EXPECT_EQ(get_place(KZ, local, pin), PLACE(8334, kz));
        EXPECT_EQ(get_place(JW, add_mac(design, {2}).tie_low(pin), pin), jw);  // a constant needs no route

        // Neither driven nor tied to a constant, so the control gets no entry at all, not even its
        // default pin.
        const ATOM_BUILDER dangling = add_mac(design, {2});
        dangling.input(pin);
        EXPECT_EQ(get_place(JW, dangling, pin), UNMAPPED);

        if (jw_lab_clock != UNMAPPED) {
            const ATOM_BUILDER global =
                add_mac(design, {2}).drive(pin).route(pin, {CDB_RE_TYPE{600}, CDB_RE_TYPE{602}, CDB_RE_TYPE{598}});
            EXPECT_EQ(get_place(JW, global, pin), jw_lab_clock);
            EXPECT_EQ(get_place(KZ, global, pin), PLACE(3714, line));
            // With a local route all five muxes stay at 1. A route from a LAB clock sets just the
            // mux of its own pin to 0: for in(7, 1) that is 589, while the other four remain 1.
            ENUM_VALUES muxes{{587, 1}, {589, 1}, {591, 1}, {599, 1}, {602, 1}};
            EXPECT_THAT(get_enums(*translate(KZ, local)), has_enums(muxes));
            muxes[mux] = 0;
            EXPECT_THAT(get_enums(*translate(JW, global)), has_enums(muxes));
        }
    }
}

TEST(DspPorts, StopsOnAClockWhoseRouteIsBroken) {
    DESIGN_BUILDER design(JW);
    const auto clocked = [&] { return add_mac(design, {2}).drive(in(7)); };
    // A driven clock must have a route to tell the LEIM from a clock line; only a constant does
    // without one.
    EXPECT_STOPS(map_ports(JW, clocked()), "re_iterm != NULL");
    // The route consists of the DSP input alone, so there is no element before it to lead on.
    EXPECT_STOPS(map_ports(JW, clocked().route(in(7), {CDB_RE_DSP_INPUT})), "re_oterm != NULL");
    // Here the route ends in an element that is not among the types known for a DSP input.
    EXPECT_STOPS(map_ports(KZ, clocked().route(in(7), {CDB_RE_LEIM_ENUM, CDB_RE_CONTROL_INPUT})),
                 "Unexpected CDB_RE type for DSP input");
}

// On KZ one carry bit feeds up to four ports, of 1, 56, 64 and 2 bits. The forward map has room
// for one pin per bit and keeps the last, while the backward map keeps them all.
TEST(DspPorts, KzCarryBitsKeepTheirLastPinButAllPinsLeadBack) {
    DESIGN_BUILDER design(KZ);
    const ATOM_BUILDER mac = add_mac(design, {1}).drive(in(2), 64).load(out(0), 64);
    const auto mapping = map_ports(KZ, mac);
    const auto* forward = mapping->get_ptr_to_logical_to_physical_map();
    const auto* backward = mapping->get_ptr_to_physical_to_logical_map();

    // Bit 1 goes to ports 28, 8330 and 8332 and keeps the last of them. Bit 2 is beyond the two
    // bits of 8332, so it stays on 8330.
    EXPECT_EQ(look_up(forward, mac, in(2, 1)), PLACE(8332, 1));
    EXPECT_EQ(look_up(forward, mac, in(2, 2)), PLACE(8330, 2));
    EXPECT_EQ(look_up(forward, mac, out(0, 0)), PLACE(9138, 0));
    EXPECT_EQ(look_up(forward, mac, out(0, 63)), PLACE(9136, 63));
    // The 64 logical bits of each direction give 1 + 56 + 64 + 2 = 123 pins, so both directions
    // together make 246 entries.
    EXPECT_EQ(backward->size(), 2 * (1 + 56 + 64 + 2));
    // Each row is an input port, its output counterpart and the highest bit of both. The first row
    // is spelled out as a tuple to fix the type of the list; the braces of the others convert to
    // it.
    for (const auto& [input, output, last] :
         {std::tuple(8331, 9137, 0), {28, 8, 55}, {8330, 9136, 63}, {8332, 9138, 1}}) {
        EXPECT_EQ(look_up(backward, mac, in(input, last)), PLACE(2, last));
        EXPECT_EQ(look_up(backward, mac, out(output, last)), PLACE(0, last));
    }
}

// The port interface keeps the first family that it sees, so each of these tests needs a process of its own.

constexpr const char* UNSUPPORTED = "device not supported by rdsp port interface";

// Needs no atom, only a port type and a bit. The interface is built anew on each call, yet answers
// for the family that was seen first.
PLACE ask_rtl(int type, int bus) {
    DB_INPUT_PORT_TYPE out_type{};
    int out_bus = 0;
    VRL_RDSP_PORT_INTERFACE().translate_dsp_rtl_port_to_physical_pin(DB_INPUT_PORT_TYPE{type}, bus, &out_type,
                                                                     &out_bus);
    return {out_type, out_bus};
}

// The pin and the side, which starts as 9.
template <typename TERM>
PLACE ask_pin(const TERM& term) {
    int unused = 0;
    // Neither family reports 9 as a side. A 9 in the result therefore means that the call left the
    // side alone, as on KZ, while JW sets it to 0 or 1.
    int side = 9;
    const int pin = VRL_RDSP_PORT_INTERFACE().translate_mac_block_port_to_physical_pin(&term, unused, side);
    return {pin, side};
}

TEST(DspPortInterface, AnswersForJw) {
    // Has to come before the first design, because the interface can only be built once a design
    // exists.
    EXPECT_STOPS(VRL_RDSP_PORT_INTERFACE(), "facade != NULL");
    DESIGN_BUILDER design(DEV_FAMILY_DIZIROR);
    const VRL_RDSP_PORT_INTERFACE ports;
    const ATOM_BUILDER mac = add_mac(design, {2});
    const MESSAGE_LOG log;
    EXPECT_THAT(ask_pin(mac.input(in(409, 11))), Pair(29, 0));
    // The index is not the bit of the port mapping: the mapping puts this input on bit 36 of port
    // 3686, the interface calls it pin 38 on side 1.
    EXPECT_THAT(ask_pin(mac.input(in(407, 18))), Pair(38, 1));
    // A clock is not a data input, so the pin is -1, but the side is still set.
    EXPECT_THAT(ask_pin(mac.input(in(7))), Pair(-1, 0));
    // Compared before the outputs are asked about, so the log holds one line for each of the three
    // inputs, the failed one included.
    EXPECT_THAT(log.texts(),
                ElementsAre("RDSP Returning index 29", "RDSP Returning index 38", "RDSP Returning index -1"));
    EXPECT_THAT(ask_pin(mac.output(out(364, 18))), Pair(18, 0));
    EXPECT_THAT(ask_pin(mac.output(out(223))), Pair(-1, 1));
    // The terminal belongs to an atom that is no MAC.
    EXPECT_STOPS(ask_pin(design.new_load()), "atom_node->is_mac()");

    // RTL port types are turned into physical ones, with the bit moved where needed: 3711[12]
    // becomes 3686[59]. Port 8330 is physical already and comes back unchanged.
    EXPECT_THAT((std::vector{ask_rtl(3709, 0), ask_rtl(3712, 17), ask_rtl(3711, 12), ask_rtl(8330, 5)}),
                ElementsAre(Pair(3687, 53), Pair(3686, 36), Pair(3686, 59), Pair(8330, 5)));
    // A port type of the logical atom is not an RTL port. The next one, 28, is a physical port
    // that KZ accepts and JW does not.
    EXPECT_STOPS(ask_rtl(3041, 0), "Unsupported port type!\n");
    EXPECT_STOPS(ask_rtl(28, 0), "Unsupported port type!\n");

    const DESIGN_BUILDER later(KZ);  // not seen
    int info[3];
    ports.get_info_data_leims(info[0], info[1], info[2]);
    EXPECT_THAT(info, ElementsAre(54, 0, 1));
    ports.get_info_output_ports(info[0], info[1], info[2]);
    EXPECT_THAT(info, ElementsAre(37, 0, 1));
    // An interface built after the KZ design still gives the JW count of 14; KZ would give 12.
    EXPECT_EQ(VRL_RDSP_PORT_INTERFACE().get_num_control_leims(), 14);
    EXPECT_EQ(ports.get_leim_number_for_data_leim_index(29), 29);
    // The numbers jump by 8 after index 29, so 30 becomes 38 and the last index, 107, becomes 115.
    // Valid indexes run from 0 to 107, twice the 54 reported for the data LEIMs.
    EXPECT_EQ(ports.get_leim_number_for_data_leim_index(30), 38);
    EXPECT_EQ(ports.get_leim_number_for_data_leim_index(107), 115);
    EXPECT_STOPS(ports.get_leim_number_for_data_leim_index(108), "leim_idx >=0 && leim_idx < get_num_data_leims()");
}

TEST(DspPortInterface, AnswersForKz) {
    DESIGN_BUILDER design(KZ);
    const VRL_RDSP_PORT_INTERFACE ports;
    const ATOM_BUILDER mac = add_mac(design, {3});
    EXPECT_THAT(ask_pin(mac.input(in(408, 2))), Pair(55, 9));
    EXPECT_THAT(ask_pin(mac.output(out(364, 1))), Pair(33, 9));
    // The interface goes by what a mode is like, not by its style as the port mapping does.
    EXPECT_THAT(ask_pin(add_mac(design, {0}).input(in(3043, 2))), Pair(36, 9));
    // The two answers are the reverse of the port mapping, which has this bit on 37 in mode 0 and
    // on 36 in mode 14.
    EXPECT_THAT(ask_pin(add_mac(design, {14}).input(in(3043, 2))), Pair(37, 9));

    EXPECT_THAT((std::vector{ask_rtl(3707, 0), ask_rtl(3710, 3), ask_rtl(28, 4), ask_rtl(832, 7)}),
                ElementsAre(Pair(8334, 57), Pair(8334, 21), Pair(28, 4), Pair(832, 7)));
    EXPECT_STOPS(ask_rtl(3715, 0), "Unsupported port type!\n");

    int info = 0;
    // The call stops before it can report anything, so one variable may stand for all three
    // results.
    EXPECT_STOPS(ports.get_info_data_leims(info, info, info), UNSUPPORTED);
    EXPECT_EQ(ports.get_num_data_leims(), 74);
    EXPECT_EQ(ports.get_num_control_leims(), 12);
    EXPECT_EQ(ports.get_leim_number_for_data_leim_index(37), 37);
    // Bits 38 and 39 are taken by controls, in(3196) and in(3195) in the table of controls, so
    // data index 38 moves on to 40.
    EXPECT_EQ(ports.get_leim_number_for_data_leim_index(38), 40);
    EXPECT_STOPS(ports.get_leim_number_for_data_leim_index(-1), "leim_idx >=0 && leim_idx < get_num_data_leims()");
}

TEST(DspPortInterface, AnswersOnlyForInputsInFamily41) {
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV_DSP);
    const ATOM_BUILDER mac = add_mac(design, {2});
    // The side comes back as 0 and not as 9, so this family sets it as JW does.
    EXPECT_THAT(ask_pin(mac.input(in(409, 12))), Pair(61, 0));
    EXPECT_STOPS(ask_pin(mac.output(out(363))), UNSUPPORTED);
    EXPECT_STOPS(ask_rtl(3707, 0), UNSUPPORTED);
    EXPECT_STOPS(VRL_RDSP_PORT_INTERFACE().get_num_data_leims(), UNSUPPORTED);
}

// One more than the highest bit that a mapping puts on each physical port, by direction and type.
using REACH = std::map<std::pair<bool, int>, int>;

// Goes through the backward map, because the forward one keeps a single pin per bit and would miss
// the other ports of the KZ carry bits. A port seen for the first time starts at 0; bits 0 and 17
// raise it to 18. Calls add up in the same reach.
void add_reach(REACH& reach, const VRL_MAPPING_DATA& mapping) {
    for (const auto& [physical, logical] : *mapping.get_ptr_to_physical_to_logical_map()) {
        int& width =
            reach[{physical.get_port_meta_type() == VRL_PORT_TYPE_DB_INPUT_PORT, physical.get_raw_port_type()}];
        width = std::max(width, physical.get_bus_num() + 1);
    }
}

// Uses the same keys as add_reach, true for an input, so that the two maps can be compared as a
// whole.
REACH get_declared_widths(CDB_ATOM_TYPE type) {
    const CDB_ATOM_TYPE_INFO& dsp = *CATALOG::get().find_atom_type(type);
    REACH widths;
    for (const auto& [port, width] : dsp.get_inputs()) {
        widths[{true, +port}] = width;
    }
    for (const auto& [port, width] : dsp.get_outputs()) {
        widths[{false, +port}] = width;
    }
    return widths;
}

// Whether the family's pin map gives the terminal a pin in the atom's mode rather than stopping.
template <typename TERM>
bool has_pin(DEV_FAMILY_ENUM family, const TERM& term) {
    const CUT_MAC_UNIFIED_UTIL mac_util;
    // The mode is read from the atom that owns the terminal, so the atom must have its shape set
    // before it is asked.
    const VRL_DSP_MODE mode(term.get_my_node(), mac_util);
    return get_internal_error([&] {
               int side = 0;
               // Inputs and outputs go to functions for different terminal types, so the branch
               // that does not fit must not be compiled. The side is there only because the JW
               // functions ask for it.
               if constexpr (std::is_same_v<TERM, CDB_ATOM_ITERM>) {
                   family == JW ? vrl_jw_iterm_to_physical_pin(term, side, mode)
                                : vrl_kz_iterm_to_physical_pin(term, mode);
               } else {
                   family == JW ? vrl_jw_oterm_to_physical_pin(term, side, mode)
                                : vrl_kz_oterm_to_physical_pin(term, mode);
               }
           }) == "(no error)";
}

// Every bit of a data input or a result that the catalogue gives the MAC atom and that the shape's pin map takes.
ATOM_BUILDER add_mac_with_every_pin(DESIGN_BUILDER& design, const DSP_SHAPE& shape) {
    const DEV_FAMILY_ENUM family = design.get_family();
    // The probe connects each catalogue bit of these ports, legal or not, and only supplies
    // terminals to ask about. Translating it could stop on an illegal bit, so a second atom
    // receives the bits that passed.
    const ATOM_BUILDER probe = add_mac(design, shape);
    const CDB_ATOM_TYPE_INFO& type = probe->get_type_info();
    for (const auto& [port, width] : type.get_inputs()) {
        if (family == JW ? vrl_jw_dsp_is_data_input(port) : vrl_kz_dsp_is_data_input(port)) {
            probe.drive(port, width);
        }
    }
    probe.load(DB_OPORT_RESULT_A, type.get_width(DB_OPORT_RESULT_A))
        .load(DB_OPORT_RESULT_B, type.get_width(DB_OPORT_RESULT_B));
    const ATOM_BUILDER mac = add_mac(design, shape);
    for (const auto& iterm : probe->get_iterms()) {
        if (has_pin(family, *iterm)) {
            mac.drive({iterm->get_any_usage_as(), iterm->get_literal_index()});
        }
    }
    for (const auto& oterm : probe->get_oterms()) {
        if (has_pin(family, *oterm)) {
            mac.load({oterm->get_any_usage_as(), oterm->get_literal_index()});
        }
    }
    return mac;
}

// A narrower port than the modes reach refuses a chip that a translation wrote; a wider one admits what none can.
TEST(DspPorts, EachPhysicalPortIsAsWideAsTheHighestBitThatAModeReaches) {
    for (const auto& [family, physical] : {std::pair(JW, CDB_ATOM_JW_DSP), std::pair(KZ, CDB_ATOM_KZ_DSP)}) {
        SCOPED_TRACE(+family);
        const MESSAGE_LOG log;
        // Collected over all shapes of the family and compared once at the end, since a single
        // mode need not reach the top bit of each port.
        REACH reach;
        for (const DSP_SHAPE& shape : list_dsp_shapes(family)) {
            SCOPED_TRACE(describe(family, shape));
            DESIGN_BUILDER design(family);
            // Every control through the LEIM, and every chain.
            const ATOM_BUILDER mac = add_mac_with_every_pin(design, shape);
            mac.drive(DB_IPORT_ACCUMULATE).drive(DB_IPORT_LOAD_CONST).drive(DB_IPORT_NEGATE).drive(DB_IPORT_ENA, 3);
            mac.drive(DB_IPORT_SUBTRACT).drive(DB_IPORT_SUBTRACT_ALT);
            for (const IN_PIN pin : {IN_PIN(DB_IPORT_CLK, 0),
                                     {DB_IPORT_CLK, 1},
                                     {DB_IPORT_CLK, 2},
                                     {DB_IPORT_ACLR, 0},
                                     {DB_IPORT_ACLR, 1}}) {
                // A clock or clear without a route would stop the translation, and this single
                // element makes it count as coming through the LEIM.
                mac.drive(pin).route(pin, {CDB_RE_LEIM_ENUM});
            }
            mac.drive(DB_IPORT_SCAN_IN, CDB_MAC_SCAN_WIDTH).load(DB_OPORT_SCAN_OUT, CDB_MAC_SCAN_WIDTH);
            mac.drive(DB_IPORT_ADDER_CHAIN_IN, CDB_MAC_CHAIN_WIDTH).load(DB_OPORT_ADDER_CHAIN_OUT, CDB_MAC_CHAIN_WIDTH);
            if (family == KZ) {
                mac.drive(DB_IPORT_CIN, CDB_MAC_CHAIN_WIDTH).load(DB_OPORT_MAC_COUT, CDB_MAC_CHAIN_WIDTH);
            }
            add_reach(reach, *map_ports(family, mac));
            // Clocks and clears that come over a LAB clock line, not through the LEIM.
            const ATOM_BUILDER clocked = add_mac(design, shape);
            // Needs an atom of its own: a pin has one route, so the same clock cannot show its
            // LEIM pin and its clock line in one mapping.
            for (const IN_PIN pin : {IN_PIN(DB_IPORT_CLK, 0),
                                     {DB_IPORT_CLK, 1},
                                     {DB_IPORT_CLK, 2},
                                     {DB_IPORT_ACLR, 0},
                                     {DB_IPORT_ACLR, 1}}) {
                clocked.drive(pin).route(pin, {CDB_RE_LAB_CLOCK, CDB_RE_GLOBAL_LOCAL_SEL, CDB_RE_DSP_INPUT});
            }
            add_reach(reach, *map_ports(family, clocked));
        }
        // Equality works in both directions: a declared port that no mode reaches fails just like
        // a reached port that is not declared or has another width.
        EXPECT_EQ(reach, get_declared_widths(physical));
    }
}

}  // namespace
}  // namespace dsp_test
