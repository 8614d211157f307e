/*
 * Writes small designs as JSON text, hands them to read_design and checks how the LAB reader
 * answers. Helpers splice a few varying keys into a fixed design of one LAB, so that a table row
 * holds just what differs. A row then names a piece of the refusal that it expects, or "(no
 * error)" where the design must be taken. Two tests go past the refusals: one looks into the
 * configuration that was read, and another runs the translation on whatever the reader took. Much
 * of the text passes through fmt::format, so there a doubled brace stands for one brace of the
 * JSON.
 */
#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "platform/config/vrl_config_kz_lab.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A LAB of the LUT 1 and the register 2.
std::unique_ptr<DESIGN> read_lab(std::string_view ale_keys, std::string_view block_keys = "") {
    // Both arguments land inside open JSON objects. `block_keys` stands before "ales", so text
    // given there must end with its own comma. `ale_keys` is the tail of the object for ALE 6, so
    // a caller may close that object and open another one, as in `"fragments": [1, 2]}, {"index":
    // 6`, which gives the LAB a second ALE.
    return read_design(
        fmt::format(R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "lcell_comb"}}, {{"id": 2, "type": "ff"}}],
        "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1, 2], "x": 1, "y": 1, {} "ales": [{{"index": 6, {}}}]}}]}})",
                    block_keys, ale_keys));
}

// The chain is described for the bottom half of ALE 6 alone. An ALE covers six z positions and a
// half covers three, so that half sits at z 39: its carry comes from z 36, the top half of the
// same ALE, and goes to z 42, the top half of ALE 7.
TEST(LabReader, ReadsChainsAndAGivenMask) {
    const auto design = read_lab(
        R"("fragments": [1, 2], "chains": [null, {"carry_in": {"z": 36}, "share_in": {"lab": 4, "z": 36}, "carry_out": {"z": 42}}],
                                    "lut_mask": "1)" +
            std::string(62, '0') + "1\"",
        R"("chain_index": 4, "mlab": true,)");
    // The configuration is looked up through an atom of the block, here the LUT 1. The result is a
    // plain pointer obtained from the design, which is why the design stays in a local for the
    // whole test.
    const VRL_CONFIG_KZ_LAB* lab =
        design->get_config_db().find_config(design->get_atom_netlist().find_node(1))->as_kz_lab_config();
    // The first index is the number of the ALE and the second is its half, 0 for the top and 1 for
    // the bottom, in the order of the "chains" list.
    const auto* halves = lab->m_carry_chain_info.m_signals[6];
    // The null entry must leave the top half without chain information. This is an ASSERT because
    // the lines below dereference `halves[1]`, and would crash if it were null.
    ASSERT_TRUE(!halves[0] && halves[1]);
    // The JSON gives just z 36 for this end. The 4 is the LAB's own "chain_index", which the
    // reader fills in when an end names no LAB.
    EXPECT_THAT(halves[1]->m_carry_in, testing::FieldsAre(4, 36, false, false));
    EXPECT_THAT(halves[1]->m_carry_out, testing::FieldsAre(4, 42, false, false));
    // "share_out" is the one end that the text leaves out, and it must come back unconnected
    // rather than take the LAB's own number as the others do.
    EXPECT_FALSE(halves[1]->m_share_out.is_connected_to_another_lab());
    // The mask text is a 1, 62 zeros and a 1, which makes 64 digits with the highest and the
    // lowest bit set. It reads the same from both ends, so this value checks the width and the
    // outer bits, not the order of the digits.
    EXPECT_EQ(lab->get_config_for_ale(6)->m_assembler_lutmask, 0x8000000000000001);
    EXPECT_TRUE(lab->m_is_mlab);
}

// Each row spoils one thing in a LAB that would otherwise be taken, and expects the path to the
// faulty key along with the reason, since the path is what leads a user to the place in the text.
TEST(LabReader, RefusesWhatNoLabCanBeAndSaysWhere) {
    // Some rows reach past the ALE they start in: those with `}, {"index": ...` close ALE 6 and
    // open a second one. That is how one ALE comes to be given twice, and how an output in ALE 7
    // can name atom 1, which sits in ALE 6. In the first row the atoms trade places, so the
    // register 2 stands in fragment 0, where a LUT belongs.
    const std::pair<const char*, const char*> CASES[] = {
        {R"("fragments": [2, 1])", "ales[0].fragments[0]: fragment 0 holds a LUT"},
        {R"("fragments": [1])", "ales: atom 2 is in no fragment"},
        {R"("fragments": [1, 2, 2])", "fragments[2]: atom 2 is in another fragment already"},
        {R"("fragments": [1, 2]}, {"index": 6)", "ales[1].index: ALE 6 is given twice"},
        {R"("fragments": [1, 2], "items": {"clock": ["clear0"]})", "items.clock[0]: unknown name \"clear0\""},
        {R"("fragments": [1, 2], "items": {"clock": [38, 38, 38]})", "items.clock: expected at most 2 entries"},
        {R"("fragments": [1, 2], "items": {"reserved": []})", "items: unknown key \"reserved\""},
        {R"("fragments": [1, 2], "inputs": {"leima": {"atom": 1, "port": "dataa"}})",
         "leima: atom 1 does not use input port \"dataa\""},
        {R"("fragments": [1, 2], "outputs": {"ble0_local": {"atom": 1, "port": "dataa"}})",
         "ble0_local.port: type lcell_comb has no output port \"dataa\"; expected one of combout, sumout, cout, "
         "shareout"},
        {R"("fragments": [1]}, {"index": 7, "fragments": [null, 2], "outputs": {"ble0_local": {"atom": 1}})",
         "ble0_local.atom: atom 1 is not in ALE 7"},
        {R"("fragments": [1, 2], "chains": [null, null, {}])", "chains: expected at most 2 entries"},
        {R"("fragments": [1, 2], "lut_mask": "01")", "lut_mask: expected 64"},
    };
    for (const auto& test : CASES) {
        EXPECT_REFUSED(read_lab(test.first), testing::HasSubstr(test.second));
    }
    // This case stands apart from the table because its key belongs to the block, not to the ALE;
    // hence the second argument and its closing comma. The refusal comes from the family alone, as
    // read_lab writes a "jowellv" design.
    EXPECT_REFUSED(read_lab(R"("fragments": [1, 2])", R"("overrides": {"xale0__xlut__lut_mode": 0},)"),
                   testing::HasSubstr("blocks[0].overrides: overrides: only the LABs of a KZ family have it"));
}

// ALE 0 of LAB 5 in a chain, with the chain ends of `halves`, and the LUT 1 in `fragment`; `lut_inputs` lists its ties.
std::string try_chain(std::string_view halves, int fragment = 0, std::string_view lut_inputs = "") {
    // ALEs 4, 5 and 9 hold no atoms and have valid chain ends, so a refusal can come just from
    // what the caller put into ALE 0. At six positions to an ALE, z 27 leaves for z 0 of LAB 4, z
    // 30 is fed from z 57 of LAB 6, and z 57 leaves for z 30 of LAB 4: chains run towards the
    // lower LAB number. A `fragment` other than 0 puts the LUT in fragment 3, and empty `halves`
    // gives an empty "chains" list.
    const std::string text = fmt::format(
        R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "lcell_comb", "inputs": [{}]}}],
        "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1], "x": 1, "y": 1, "chain_index": 5,
                    "ales": [{{"index": 0, "fragments": [{}], "chains": [{}]}},
                             {{"index": 4, "fragments": [], "chains": [null, {{"carry_out": {{"lab": 4, "z": 0}}}}]}},
                             {{"index": 5, "fragments": [], "chains": [{{"carry_in": {{"lab": 6, "z": 57}}}}]}},
                             {{"index": 9, "fragments": [], "chains": [null, {{"share_out": {{"lab": 4, "z": 30}}}}]}}]}}]}})",
        lut_inputs, fragment == 0 ? "1" : "null, null, null, 1", halves);
    // A design that is taken gives the text "(no error)", so callers compare successes and
    // refusals in the same way.
    return get_user_error([&] { read_design(text); });
}

// The ends of ALEs 4, 5 and 9 are the ways across the LAB's edges: past its bottom half, into it from the LAB before,
// and out of it into the next.
TEST(LabReader, TakesOnlyTheChainEndsThatTheLabHas) {
    // The full wording of this refusal, with its positions, is checked in the row for "carry_in"
    // just before the one that uses this; the row for "share_in" needs no more than the common
    // part.
    constexpr const char* TIE_OFF = "a chain is tied off only where a half of the LAB begins";
    // ALE 0 has its top half at z 0 and its bottom half at z 3. What may feed z 0 lies in LAB 6,
    // at z 57 or, past that LAB's bottom half, at z 27. What may feed z 3 is z 0 of the same LAB,
    // and z 0 in turn goes on to z 3. A tie to gnd fits z 0 but not z 3, and at z 0 it must hold
    // for the carry and the share chain together.
    const std::pair<const char*, const char*> CASES[] = {
        {R"({"carry_in": "gnd", "share_in": "gnd"}, {"carry_in": {"z": 0}, "share_out": {"z": 6}})", "(no error)"},
        {R"({"carry_in": {"lab": 6, "z": 57}, "share_in": {"lab": 6, "z": 27}})", "(no error)"},
        {R"({"carry_in": "vcc"})", R"(chains[0].carry_in: no chain is tied to vcc)"},
        {R"({"carry_out": "vcc"})", R"(chains[0].carry_out: no chain is tied to vcc)"},
        {R"({"carry_out": "gnd"})", R"(chains[0].carry_out: a chain leaves a position for another one, not for a)"},
        {R"(null, {"carry_in": "gnd"})", R"(chains[1].carry_in: a chain is tied off only where a half of the LAB )"
                                         R"(begins, at z 0 and 30; at z 3 it comes from {"lab": 5, "z": 0})"},
        {R"(null, {"share_in": "gnd"})", TIE_OFF},
        {R"({"carry_in": "gnd", "share_in": {"lab": 6, "z": 57}})",
         "chains[0]: at z 0 the two chains share a tie-off: tie both to gnd, or neither"},
        {R"({"carry_in": {"lab": 5, "z": 57}})",
         R"(chains[0].carry_in: a chain at z 0 comes from {"lab": 6, "z": 57} or {"lab": 6, "z": 27})"},
        {R"({"carry_in": {"lab": 6, "z": 30}})", "a chain at z 0 comes from"},
        {R"(null, {"share_in": {"lab": 5, "z": 6}})", R"(a chain at z 3 comes from {"lab": 5, "z": 0})"},
        {R"({"carry_out": {"lab": 5, "z": 9}})", R"(chains[0].carry_out: a chain at z 0 goes to {"lab": 5, "z": 3})"},
    };
    // The JSON of the halves is printed on a failure, as the rows have no names of their own.
    for (const auto& [halves, outcome] : CASES) {
        EXPECT_THAT(try_chain(halves), testing::HasSubstr(outcome)) << halves;
    }
}

// Whatever chain ends the reader takes, the chain pass takes too, the ends of one half that share its tie-off
// included; the page's table of positions holds the reader to the page.
TEST(LabReader, EachChainEndThatItTakesTranslates) {
    // A LAB number in the middle, so that the LABs on both sides, 6 and 8, have valid numbers too
    // and can be offered as ends.
    constexpr int LAB = 7;
    constexpr int NUM_Z_LOCATIONS = LAB_NUM_ALES * KZ_CONFIG_BLOCKS_PER_ALM;
    // The candidates are the two ties and, from the loops below, every half position of three
    // LABs. With z running from 0 to 57 in steps of 3 that is 2 + 3 * 20 = 62 ends, most of them
    // wrong for a given position. The reader has to sort them out.
    std::vector<std::string> ends = {R"("gnd")", R"("vcc")"};
    for (int lab = LAB - 1; lab <= LAB + 1; ++lab) {
        for (int z = 0; z < NUM_Z_LOCATIONS; z += KZ_CONFIG_BLOCKS_PER_HALF_ALM) {
            ends.push_back(fmt::format(R"({{"lab": {}, "z": {}}})", lab, z));
        }
    }
    std::vector<std::string> halves;
    for (const std::string& end : ends) {
        // Each end is tried alone in each of the four roles, which covers the ends that do not
        // depend on one another.
        for (const char* key : {"carry_in", "carry_out", "share_in", "share_out"}) {
            halves.push_back(fmt::format(R"("{}": {})", key, end));
        }
        // A carry and a share that enter the same half depend on each other through the tie-off,
        // so these are tried in pairs. The three partners are a tie, an end in the LAB before,
        // which can feed z 0 or z 30, and z 27 of this LAB, which can feed z 30.
        for (const char* other : {R"("gnd")", R"({"lab": 8, "z": 57})", R"({"lab": 7, "z": 27})"}) {
            halves.push_back(fmt::format(R"("carry_in": {}, "share_in": {})", end, other));
        }
    }
    int taken = 0;
    for (int z = 0; z < NUM_Z_LOCATIONS; z += KZ_CONFIG_BLOCKS_PER_HALF_ALM) {
        for (const std::string& half : halves) {
            // The position is split into an ALE and a half. For z 39 the index is 39 / 6 = 6 and
            // the remainder is 3, so "null, " goes in front and the description falls to the
            // bottom half; for z 36 the remainder is 0 and it falls to the top half.
            const std::string text = fmt::format(
                R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "lcell_comb"}}],
                "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1], "x": 1, "y": 1, "chain_index": {},
                            "ales": [{{"index": {}, "fragments": [1], "chains": [{}{{{}}}]}}]}}]}})",
                LAB, z / KZ_CONFIG_BLOCKS_PER_ALM, z % KZ_CONFIG_BLOCKS_PER_ALM == 0 ? "" : "null, ", half);
            // Declared outside the lambda because the design must outlive the call that catches
            // the refusal: the translation below works on it.
            std::unique_ptr<DESIGN> design;
            // A refusal is no failure here. The promise under test runs one way, from what the
            // reader takes to what the chain pass takes, and the rows of
            // TakesOnlyTheChainEndsThatTheLabHas hold the refusals to their wording.
            if (get_user_error([&] { design = read_design(text); }) != "(no error)") {
                continue;
            }
            // The design is opened before its chip is handed to the translation.
            design->open();
            // The user's errors were dealt with above, so this catches the other kind, an internal
            // error in the translation. It is an EXPECT, so the loop goes on and one run reports
            // each position and half that fails.
            EXPECT_EQ(get_internal_error([&] { VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true); }),
                      "(no error)")
                << "z " << z << ": " << half;
            ++taken;
        }
    }
    // At the least, each chain continues at every position, each way.
    EXPECT_GE(taken, NUM_Z_LOCATIONS / KZ_CONFIG_BLOCKS_PER_HALF_ALM * 4);
}

// Neither family's LAB reads the polarity of a terminal, whether a signal drives it or it is tied.
TEST(LabReader, RefusesAnInvertedInputOfItsAtoms) {
    // The first row inverts an input that a signal drives and the second one that is tied, and
    // both must be refused. The paths differ in the fragment: the LUT 1 is in fragment 0 and the
    // register 2 in fragment 1.
    const std::pair<const char*, const char*> CASES[] = {
        {R"({"id": 1, "type": "lcell_comb", "inputs": [{"port": "datac", "from": {"atom": 9, "port": "out"},
                                                          "inverted": true}]}, {"id": 2, "type": "ff"})",
         R"(blocks[0].ales[0].fragments[0]: "datac" of atom 1 is inverted, which a LAB does not read)"},
        {R"({"id": 1, "type": "lcell_comb"}, {"id": 2, "type": "ff", "inputs": [{"port": "aclr", "tie": "vcc",
                                                                                 "inverted": true}]})",
         R"(blocks[0].ales[0].fragments[1]: "aclr" of atom 2 is inverted, which a LAB does not read)"},
    };
    for (const char* family : {"jowellv", "kazmerv"}) {
        for (const auto& [atoms, refusal] : CASES) {
            // Atom 9 is in the design but not in the LAB. It is there so that the "from" of the
            // first row names an atom that exists; otherwise that row could be refused for another
            // reason.
            const std::string text = fmt::format(
                R"({{"family": "{}", "atoms": [{{"id": 9, "type": "virtual_pins"}}, {}],
                "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1, 2], "x": 1, "y": 1,
                            "ales": [{{"index": 0, "fragments": [1, 2]}}]}}]}})",
                family, atoms);
            EXPECT_REFUSED(read_design(text), testing::HasSubstr(refusal)) << family;
        }
    }
}

// A chain that begins in the bottom half of an ALE, as a user wrote it.
TEST(LabReader, RefusesAChainThatBeginsInTheBottomHalfOfAnAle) {
    // In this function the constant's name hides the type DESIGN, so the type cannot be named
    // plainly here. The text is not passed through fmt::format, so its braces are single. The LUT
    // sits in fragment 3, which makes "chains" entry 1 the half that carries its chain, at z 3 of
    // ALE 0.
    constexpr const char* DESIGN = R"({"family": "jowellv",
     "atoms": [
      {"id": 1, "name": "io", "type": "virtual_pins", "inputs": [{"port": "in", "from": {"atom": 2, "port": "sumout"}}]},
      {"id": 2, "name": "add0", "type": "lcell_comb", "bits": {"lut_mask": "0110011001100110011001100110011001100110011001100110011001100110"},
       "inputs": [{"port": "dataa", "from": {"atom": 1, "port": "out", "bit": 1}}, {"port": "cin", "tie": "gnd"}]}],
     "blocks": [{"name": "lab_x1_y1", "kind": "lab", "x": 1, "y": 1, "atoms": [2],
      "ales": [{"index": 0, "fragments": [null, null, null, 2], "items": {"lut_mode": [null, "arith"], "output": [null, null, "lut"]},
                "inputs": {"leima": {"atom": 2, "port": "dataa"}}, "outputs": {"ble1_leout0": {"atom": 2, "port": "sumout"}},
                "chains": [null, {"carry_in": "gnd"}]}]}]})";
    // StartsWith, where other tests look for a substring, holds the message to begin with the
    // path, with nothing put before it.
    EXPECT_REFUSED(read_design(DESIGN),
                   testing::StartsWith("blocks[0].ales[0].chains[1].carry_in: a chain is tied off only where a half of "
                                       "the LAB begins, at z 0 and 30"));
}

// The tie stands on the atom's own port here, not in "chains", which stays empty. Fragment 3 is in
// the bottom half, whose chain comes from the top half of the same ALE, so a tie has no place
// there. The same tie in fragment 0 is taken, since z 0 is a position where a chain may be tied
// off.
TEST(LabReader, RefusesAChainThatTheBottomLutOfAnAleTiesToGround) {
    for (const char* port : {"cin", "sharein"}) {
        const std::string tie = fmt::format(R"({{"port": "{}", "tie": "gnd"}})", port);
        EXPECT_THAT(try_chain("", 3, tie),
                    testing::HasSubstr(fmt::format(R"(ales[0].fragments[3]: "{}" of atom 1 takes its chain from the )"
                                                   "top half of the ALE, and cannot have it tied to gnd",
                                                   port)));
        EXPECT_EQ(try_chain("", 0, tie), "(no error)") << port;
    }
}

// A block of the one atom 1, whose ports in `driven` have signals, or ties where written "port=0" or "port=1". The
// refusal, or "(no error)".
std::string try_lab(std::string_view family, std::string_view atom_keys, const std::vector<const char*>& driven,
                    std::string_view ale_keys, std::string_view lcb_keys = "") {
    // Collects one JSON entry for each driven port; with no ports the join below gives an empty
    // "inputs" list.
    std::vector<std::string> inputs;
    inputs.reserve(driven.size());
    for (const std::string_view port : driven) {
        // "port=0" and "port=1" tie the port instead.
        const size_t level = port.find('=');
        // A name without "=" gets a signal from atom 2. For "ena=0" the split is at 3: the port is
        // "ena", the rest is "0" and the tie is gnd. Anything but "1" after the sign gives gnd.
        inputs.push_back(level == std::string_view::npos
                             ? fmt::format(R"({{"port": "{}", "from": {{"atom": 2, "port": "out"}}}})", port)
                             : fmt::format(R"({{"port": "{}", "tie": "{}"}})", port.substr(0, level),
                                           port.substr(level + 1) == "1" ? "vcc" : "gnd"));
    }
    // Atom 2 is the source of the signals and stays out of the block. `lcb_keys` may be empty, as
    // it stands alone in its object, but `atom_keys` and `ale_keys` each follow or precede a comma
    // and must hold at least one key.
    const std::string text = fmt::format(
        R"({{"family": "{}", "atoms": [{{"id": 1, {}, "inputs": [{}]}}, {{"id": 2, "type": "virtual_pins"}}],
        "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1], "x": 1, "y": 1, "lcb": {{{}}},
                    "ales": [{{"index": 0, {}}}]}}]}})",
        family, atom_keys, fmt::join(inputs, ", "), lcb_keys, ale_keys);
    return get_user_error([&] { read_design(text); });
}

TEST(LabReader, RefusesAJwSignalThatAConstantCouldDisplace) {
    // The third entry of "clock_source" chooses clock_b, and "clock_b_source" leads that to lsimd.
    // So a register on "clock2" has its clock on lsimd.
    constexpr const char* CLOCK = R"("clock_source": [null, null, "clock_b"], "clock_b_source": ["lsimd"])";
    // The same clock with its enable switched on in the same third place. The rows that use it
    // expect "ena" on lsimc, so both lines must then be listed as used.
    const std::string enabled_clock = CLOCK + std::string(R"(, "enable": [null, null, "enabled"])");
    // `driven` and the outcome work as in try_lab; `lcb_items` fills the "items" of the control
    // block, and `used_inputs` lists the lines that the LAB declares to be in use. A signal passes
    // if the items lead it to a line and that line is listed. A port that is tied, as in "ena=0",
    // needs neither.
    const struct {
        std::vector<const char*> driven;
        std::string lcb_items;
        const char* used_inputs;
        const char* outcome;
    } CASES[] = {
        {{"clk"}, CLOCK, R"("lsimd")", "(no error)"},
        {{"clk"}, CLOCK, R"("labclkb")", R"(ales[0]: "clk" of atom 1 arrives on lsimd, which is not among)"},
        {{"clk"}, R"("clock_source": [null, null, "clock_a"])", R"("labclka")", "lead it to no line"},
        {{"clk", "ena"}, enabled_clock, R"("lsimd", "lsimc")", "(no error)"},
        {{"clk", "ena"}, enabled_clock, R"("lsimd")", R"("ena" of atom 1 arrives on lsimc)"},
        {{"clk", "ena"}, CLOCK, R"("lsimd", "lsimc")", R"("ena" of atom 1 has a signal, but)"},
        {{"clk", "ena=0"}, "", "", "(no error)"},
        {{"ena"}, "", "", "(no error)"},
        {{"aclr"}, R"("clear_source": ["labclkc", "labclkd"])", R"("labclkc")", "arrives on labclkd"},
        {{"sclr"}, R"("sclr_source": ["lsimd"])", "", "arrives on lsimd"},
        {{"sload"}, R"("sload_source": ["lsima"])", "", "arrives on lsima"},
        {{}, CLOCK, "", "(no error)"},  // the items may choose an idle line
    };
    // The register's "clock2" and "clear1" pick entries of the control block's lists, counted from
    // 0. In the "aclr" row "clear_source" is labclkc, labclkd, so entry 1 is labclkd, and listing
    // labclkc alone is refused. `test` must stay a reference: the case number is its distance from
    // the start of the table.
    for (const auto& test : CASES) {
        // Fragment 2 takes the bottom half's controls.
        EXPECT_THAT(
            try_lab("jowellv", R"("type": "ff")", test.driven,
                    R"("fragments": [null, null, 1], "items": {"clock": [null, "clock2"], "clear": [null, "clear1"]})",
                    fmt::format(R"("items": {{{}}}, "used_inputs": [{}])", test.lcb_items, test.used_inputs)),
            testing::HasSubstr(test.outcome))
            << "case " << &test - CASES;
    }
}

// A LUT of the bottom half, whose mask follows dataf, with one pin on a line. KZ works its mask out from the lines, and
// needs one for dataf; JW takes it as it stands, and needs only that a line that dataf is on reaches the LUT.
TEST(LabReader, RefusesASixInputLutWhosePinIsOnALineThatDoesNotReachIt) {
    // Padding an empty string to 32 characters, once with 1 and once with 0, gives 32 ones and
    // then 32 zeros. The two halves of a 64-bit mask differ in the sixth input alone, so the other
    // five have no influence.
    const std::string follows_f =
        fmt::format(R"("type": "lcell_comb", "bits": {{"lut_mask": "{:1>32}{:0>32}"}})", "", "");
    constexpr const char* REFUSED = R"(the mask depends on "dataf" of atom 1, which is on no line that reaches it)";
    // A row puts one pin on one line in one LUT mode. The same line can pass or fail by family:
    // with "dataa" on leima and "dataf" on no line, "kazmerv" refuses a lut6 and "jowellv" takes
    // it. The mode counts as well, as leimf0 is refused for a "jowellv" lut6 but taken for slm.
    const struct {
        const char *family, *mode, *line, *port, *outcome;
    } CASES[] = {
        {"kazmerv", "lut6", "leimdc0", "dataf", "(no error)"},    {"kazmerv", "lut6", "leimf1", "dataf", "(no error)"},
        {"kazmerv", "lut6", "leime0", "dataf", REFUSED},          {"kazmerv", "lut6", "leima", "dataa", REFUSED},
        {"kazmerv", "fractured", "leima", "dataa", "(no error)"}, {"jowellv", "lut6", "leimf1", "dataf", "(no error)"},
        {"jowellv", "lut6", "leima", "dataa", "(no error)"},      {"jowellv", "lut6", "leimf0", "dataf", REFUSED},
        {"jowellv", "lut6", "leime0", "dataf", REFUSED},          {"jowellv", "slm", "leimf0", "dataf", "(no error)"},
        {"jowellv", "lut6", "leime0", "dataa", "(no error)"},  // a pin that the mask does not depend on
    };
    // Both "dataa" and "dataf" have a signal in each row, though the row puts just one of them on
    // a line. So the refusals turn on the missing line, not on a missing signal.
    for (const auto& test : CASES) {
        const std::string ale =
            fmt::format(R"("fragments": [null, null, null, 1], "items": {{"lut_mode": [null, "{}"]}},
            "inputs": {{"{}": {{"atom": 1, "port": "{}"}}}})",
                        test.mode, test.line, test.port);
        EXPECT_THAT(try_lab(test.family, follows_f, {"dataa", "dataf"}, ale), testing::HasSubstr(test.outcome))
            << "case " << &test - CASES;
    }
}

TEST(LabReader, RefusesATopSixInputLutOnTheLinesOfTheBottomHalfOnJw) {
    std::string mask;
    // 32 rows of two digits make the 64 of a mask. With the highest row written first, each pair
    // is the odd row, which gives 1, and then the even row, which gives 0.
    for (int row = 0; row < 32; ++row) {
        mask += "10";  // each row gives its dataa, bit 0 of its number
    }
    const std::string follows_a = fmt::format(R"("type": "lcell_comb", "bits": {{"lut_mask": "{}"}})", mask);
    // In the test before, a bottom LUT of this family is served by leimf1. Here a top LUT is put
    // on that line and on leime1, and must be told that the line does not reach it.
    for (const char* line : {"leime1", "leimf1"}) {
        const std::string ale = fmt::format(
            R"("fragments": [1], "items": {{"lut_mode": ["lut6"]}}, "inputs": {{"{}": {{"atom": 1, "port": "dataa"}}}})",
            line);
        EXPECT_THAT(try_lab("jowellv", follows_a, {"dataa"}, ale),
                    testing::HasSubstr(R"(ales[0]: the mask depends on "dataa" of atom 1, which is on no line that )"))
            << line;
    }
}

// The halves share one LUT mode. What the page says of the pairs, worked out by kind: lut6 and the slm variants give
// a shared mask, each of arith, shared_arith and fractured its own mode, and lut7 a mode of its half.
TEST(LabReader, TakesTwoHalvesOnlyWhereTheyAskForOneLutMode) {
    // The second member is a made-up name for the kind, used to compare rows and never shown to
    // the reader. A null kind agrees with nothing, itself included, so lut7 is refused in both
    // halves at once.
    const std::pair<const char*, const char*> VALUES[] = {
        {"lut6", "mask"},         {"slm", "mask"},      {"slm_2", "mask"},    {"slm_3", "mask"},
        {"fractured", "frac"},    {"lut7", nullptr},    {"arith", "arith"},   {"arith_2", "arith"},
        {"shared_arith", "atsc"}, {"arith_3", "arith"}, {"arith_4", "arith"}, {"arith_5", "arith"},
        {"arith_6", "arith"},
    };
    for (const char* family : {"jowellv", "kazmerv"}) {
        // All 13 * 13 = 169 ordered pairs are tried for each family. Of these 16 agree as masks,
        // 36 as arith, and one each as fractured and shared_arith, so 54 are taken and the rest
        // refused.
        for (const auto& [top, top_kind] : VALUES) {
            for (const auto& [bottom, bottom_kind] : VALUES) {
                const std::string ale = fmt::format(
                    R"("fragments": [null, null, null, 1], "items": {{"lut_mode": ["{}", "{}"]}})", top, bottom);
                // The null checks come first because a string_view must not be built from a null
                // pointer. With one side a string_view, the characters are compared and not the
                // addresses of two literals.
                const bool agree = top_kind && bottom_kind && std::string_view(top_kind) == bottom_kind;
                EXPECT_THAT(try_lab(family, R"("type": "lcell_comb")", {}, ale),
                            testing::HasSubstr(agree ? "(no error)"
                                                     : fmt::format(R"(ales[0].items.lut_mode: the halves of an ALE )"
                                                                   R"(share one LUT mode, and "{}" in the top half )",
                                                                   top)))
                    << family << " " << top << " " << bottom;
            }
        }
    }
}

// A JW register in fragment 1, whose sclr or sload has a signal, or is tied, under the items of its half.
TEST(LabReader, RefusesAJwSynchronousControlThatTheModeOfItsRegisterIgnores) {
    // Both controls are led to a line and both lines are listed as used, so the check of
    // RefusesAJwSignalThatAConstantCouldDisplace is satisfied and a refusal here comes from the
    // register's mode.
    constexpr const char* LCB = R"("items": {"sclr_source": ["lsimb"], "sload_source": ["lsima"]},
                                   "used_inputs": ["lsima", "lsimb"])";
    constexpr const char* IGNORED = "which no register mode of its half takes";
    // The rows show which modes take a control. A "used" register takes sclr when sync_load and
    // sync_clear are both on, and sload when sync_load is on. A "packed" one takes sclr with
    // sync_clear alone, and no sload. The mode may stand in either "register_use" entry of the
    // half. A tie to gnd passes even where the mode ignores the port, but a tie to vcc is refused.
    const struct {
        const char* input;
        const char* items;
        const char* outcome;
    } CASES[] = {
        {"sclr", R"("register_use": ["used"], "sync_load": ["no_sload"], "sync_clear": ["sclr"])", IGNORED},
        {"sclr", R"("register_use": ["used"], "sync_load": ["sload"], "sync_clear": ["no_sclr"])", IGNORED},
        {"sclr", R"("register_use": ["used"], "sync_load": ["sload"], "sync_clear": ["sclr"])", "(no error)"},
        {"sclr", R"("register_use": ["packed"], "sync_clear": ["sclr"])", "(no error)"},
        {"sclr", R"("register_use": [null, "packed"], "sync_clear": ["sclr"])", "(no error)"},
        {"sclr", R"("register_use": ["packed"], "sync_clear": [null, "sclr"])", IGNORED},
        {"sload", R"("register_use": ["used"], "sync_load": ["no_sload"])", IGNORED},
        {"sload", R"("register_use": ["packed"], "sync_load": ["sload"], "sync_clear": ["sclr"])", IGNORED},
        {"sload", R"("register_use": ["used"], "sync_load": ["sload"], "sync_clear": ["no_sclr"])", "(no error)"},
        {"sclr=1", R"("register_use": ["used"], "sync_load": ["sload"], "sync_clear": ["sclr"])",
         R"("sclr" of atom 1 is tied to vcc, which no line of the LAB can carry)"},
        {"sclr=0", R"("register_use": ["used"], "sync_load": ["no_sload"])", "(no error)"},
    };
    for (const auto& test : CASES) {
        // Fragment 1 lies in the top half, so entry 0 of "sync_load" and "sync_clear" governs it.
        // That is why the row with `[null, "sclr"]` is refused: it switches the clear on in the
        // other half.
        EXPECT_THAT(try_lab("jowellv", R"("type": "ff")", {test.input},
                            fmt::format(R"("fragments": [null, 1], "items": {{{}}})", test.items), LCB),
                    testing::HasSubstr(test.outcome))
            << "case " << &test - CASES;
    }
}

TEST(LabReader, RefusesASecondLineForOneTerminal) {
    // A terminal is an atom and a port together. The last row uses two outputs of the same atom,
    // each on its own line, and is taken. In the others the second mention is blamed, and the
    // message names the line that came first.
    const std::pair<const char*, const char*> CASES[] = {
        {R"("inputs": {"leima": {"atom": 1, "port": "dataa"}, "leimb": {"atom": 1, "port": "dataa"}})",
         "ales[0].inputs.leimb: this terminal is on leima already, and a terminal has one line"},
        {R"("outputs": {"ble0_leout0": {"atom": 1, "port": "combout"}, "ble1_local": {"atom": 1, "port": "combout"}})",
         "ales[0].outputs.ble1_local: this terminal is on ble0_leout0 already"},
        {R"("outputs": {"ble0_leout0": {"atom": 1, "port": "combout"}, "ble0_leout1": {"atom": 1, "port": "sumout"}})",
         "(no error)"},
    };
    for (const char* family : {"jowellv", "kazmerv"}) {
        for (const auto& [lines, outcome] : CASES) {
            // Both outputs are declared on the atom and "dataa" gets a signal, so each terminal
            // that the rows mention is in use and the rule about lines is what decides.
            EXPECT_THAT(try_lab(family, R"("type": "lcell_comb", "outputs": [{"port": "combout"}, {"port": "sumout"}])",
                                {"dataa"}, fmt::format(R"("fragments": [1], {})", lines)),
                        testing::HasSubstr(outcome))
                << family << " " << lines;
        }
    }
}

}  // namespace
