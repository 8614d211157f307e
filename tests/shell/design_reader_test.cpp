/*
 * Feeds small JSON texts to read_design and checks either the design that comes back or the
 * message of the refusal. Most tests are tables that pair a fragment with the expected complaint;
 * a loop sets the fragment into an otherwise sound document, so that the fragment alone can cause
 * the refusal. Where the place of the fault matters the message is matched from its start, and
 * where the advice at its end matters it is searched for the text.
 */
#include "shell/design_reader.h"

#include <fmt/format.h>

#include "tests/support/test_support.h"

namespace {

using testing::StartsWith;

// The blocks come first and the family last, the block lists an atom that is defined after it, and
// atom 1 takes an input from atom 2, which follows it. Reading the sections strictly as they come
// would leave these references unresolved.
TEST(DesignReader, TakesNamesOrNumbersAndSectionsInAnyOrder) {
    // The first input covers two bits, so bit 4 comes from output bit 7 and bit 5 from output bit
    // 8, both inverted. The second spells the port in capitals and gives no bit, which means bit
    // 0. The third gives a bit but no source, and bit 2 is not mentioned at all.
    const auto design = read_design(R"({
        "blocks": [{"name": "b", "kind": "pcie", "atoms": [3]}],
        "atoms": [
            {"id": 1, "type": "virtual_pins", "outputs": [{"port": "out", "bit": 9}], "inputs": [
                {"port": "in", "bit": 4, "width": 2, "from": {"atom": 2, "port": "out", "bit": 7}, "inverted": true},
                {"port": "IN", "tie": "gnd", "route": ["lab_clock", 602]},
                {"port": "in", "bit": 1}]},
            {"id": 2, "type": 5},
            {"id": 3, "type": 52, "enum": {"9001": 3, "HD_VEXPE2_HIP_TOP_MSI_SUPPORT": "true"}}],
        "family": 17})");
    const auto atom = [&](unsigned id) { return design->get_atom_netlist().find_node(id); };
    const auto input = [&](int bit) { return atom(1)->get_input_term_by_type(DB_IPORT_PIN_IN, bit); };

    EXPECT_EQ(design->get_family(), DEV_FAMILY_DIZIROR);
    // Bit 5 is the second of the range, so this fails if the source bit does not advance along
    // with the input bit.
    EXPECT_EQ(input(5)->get_source(), atom(2)->get_output_term_by_type(DB_OPORT_PIN_OUT, 8));
    // A listed input without a source has a terminal that is not connected, whereas an unlisted
    // one has no terminal, hence the null check for bit 2.
    EXPECT_TRUE(input(5)->is_inverted() && input(0)->is_gnd() && !input(1)->is_connected() && !input(2));
    // The route puts a routing node in front of the tied input; its type shows that the name
    // lab_clock was understood.
    EXPECT_EQ(input(0)->get_equivalent_re_iterm()->get_driver()->get_node()->get_re_type(), CDB_RE_GLOBAL_LOCAL_SEL);
    // An output that is listed but feeds nothing is still made.
    EXPECT_FALSE(atom(1)->get_output_term_by_type(DB_OPORT_PIN_OUT, 9)->has_fanout());
    // One attribute was given by its number with a numeric value, the other by its long name with
    // a lower-case string. Both come back under their short names, with the values as the
    // catalogue spells them.
    EXPECT_THAT(get_written(atom(3)),
                testing::ElementsAre(testing::Pair("lane_mask", "X8"), testing::Pair("msi_support", "TRUE")));
    EXPECT_EQ(design->get_config_db().find_config(atom(3))->get_name(), "b");
}

// Faults are reported in a fixed order. A document with nothing but an unknown family is refused
// for the family and not for the missing sections, while a sound family and atom list bring out
// the missing blocks. Family 4294967304 is 8 more than 2 to the power 32, so it would pass as
// family 8 if it were cut to 32 bits before the check.
TEST(DesignReader, RefusesAFaultyDocument) {
    // The column is that of the last character read. For 1e400 that is its final digit, in column
    // 23; the long number starts in column 32 and has 4999 more digits, which gives 5031. For the
    // nesting limit, the outer brace is level 1 and the first bracket, in column 12, is level 2,
    // so level 33 is reached in column 43.
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error at line 1, column 1"},
        {"{\"family\": 8,\n \"atoms\": [}", "parse error at line 2, column 12"},
        {"{\"family\": 8,\n \"atoms\": [{\"id\": 1e400}]}",
         "parse error at line 2, column 23: number overflow parsing '1e400'"},
        {R"({"family": 8, "atoms": [{"id": 1)" + std::string(4999, '0'),
         "parse error at line 1, column 5031: number overflow parsing '10000"},
        {"[]", "expected an object"},
        {R"({"family": 8, "atoms": []})", "the key \"blocks\" is missing"},
        {R"({"family": 8, "atom": []})", "unknown key \"atom\"; expected one of family, atoms, blocks"},
        {R"({"family": 8, "family": 8})", "the key \"family\" is given twice"},
        {R"({"family": 41})", "family: unknown family 41"},
        {R"({"family": 4294967304})", "family: unknown family 4294967304"},
        {R"({"family": "jowel"})", "family: unknown family \"jowel\"; expected one of jowellv, kazmerv, "},
        {R"({"family": 8, "atoms": {}})", "atoms: expected a list"},
        {R"({"blocks": )" + std::string(100000, '['),
         "parse error at line 1, column 43: lists and objects are nested more than 32 deep"},
        {"{\"family\": 8,\n \"atoms\": [{\"name\": \"[{\\\"[\", \"x\": " + std::string(29, '[') + std::string(29, ']') +
             ", \"y\": " + std::string(40, '['),
         "parse error at line 2, column 129: lists and objects are nested more than 32 deep"},
    };
    // The second nesting case shows that brackets inside a string, even after an escaped quote, do
    // not count and that closed lists are taken off again. Member x goes from level 3 to exactly
    // 32 and back, which is allowed. Member y then opens level 4 in column 100 and so reaches
    // level 33 in column 129.
    for (const auto& c : cases) {
        EXPECT_REFUSED(read_design(c.first), StartsWith(c.second));
    }
}

TEST(DesignReader, FingerprintsTheTextButNotItsLayout) {
    // The name is put in as raw JSON, quotes included, so a case can place blanks inside the
    // string or around it. Doubled braces are how fmt writes a single one.
    const auto fingerprint = [](std::string_view name) {
        return read_design(fmt::format(R"({{"family": 8, "atoms": [{{"id": 1, "type": 52}}],
            "blocks": [{{"name": {}, "kind": "pcie", "atoms": [1]}}]}})",
                                       name))
            ->get_fingerprint();
    };
    // clang-format off
    const std::tuple<const char*, const char*, bool> cases[] = {
        {R"("pcie x0 y40")",  R"("pciex0y40")",    false},
        {R"("a\" b")",        R"("a\"b")",         false},  // an escaped quote ends no string
        {R"("a\\"  )",        R"("a\\")",          true},   // a quote after an escaped backslash ends one
        {R"("a b")",          "\r\n\t \"a b\"\n",  true},
    };
    // clang-format on
    for (const auto& [name, other_name, is_same] : cases) {
        // Blanks inside a string change the fingerprint and blanks outside do not, so the outcome
        // shows where the string was taken to end. If the escaped quote ended it, the blank in the
        // second case would be dropped as layout and the two would agree.
        EXPECT_EQ(fingerprint(name) == fingerprint(other_name), is_same) << name << " and " << other_name;
    }
}

// The first two atoms share x and y but differ in sub, so they do not clash. The third leaves sub
// out, which means 0, and collides with the first; the complaint goes to the later atom.
TEST(DesignReader, RefusesTwoAtomsOnOneSite) {
    EXPECT_REFUSED(read_design(R"({"family": 8, "blocks": [], "atoms": [
                       {"id": 1, "type": "dll", "site": {"element": "dll", "x": 3, "y": 4}},
                       {"id": 2, "type": "dll", "site": {"element": "dll", "x": 3, "y": 4, "sub": 1}},
                       {"id": 3, "type": "dll", "site": {"element": "dll", "x": 3, "y": 4}}]})"),
                   StartsWith("atoms[2].site: the site at x 3, y 4, sub 0 is taken"));
}

// Atom 1 is a sound flip-flop that the cases can clash with or name as a source. Some cases depend
// on two spellings of one thing: port 19 is d, and attribute 9001 is lane_mask. The value 2.0 is
// refused as an id although it is whole, and "0000000x" has the right length so that it gets as
// far as the check of its characters.
TEST(DesignReader, SaysWhereAnAtomIsFaulty) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {R"("id": 1, "type": "ff")",               ".id: there is an atom 1 already"},
        {R"("id": 2.0, "type": "ff")",             ".id: expected a whole number from 0 to 1073741823"},
        {R"("id": 2)",                             ": the key \"type\" is missing"},
        {R"("id": 2, "type": "lut9")",             ".type: unknown atom type \"lut9\""},
        {R"("id": 2, "type": "generic_bcm")",      ".type: this is a physical type"},
        {R"("id": 2, "type": 45, "nmae": "x")",    ": unknown key \"nmae\""},
        {R"("id": 2, "type": 45, "type": 45)",     ": the key \"type\" is given twice"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "from": {"atom": 99, "port": "q"}}])",
                                                   ".inputs[0]: no atom 99"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "from": {"atom": 1, "port": "out"}}])",
                                                   ".inputs[0]: type ff has no output port \"out\""},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "bit": 1}])",
                                                   ".inputs[0]: input port \"d\" of type ff has bits 0 to 0, not 1"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "bit": -1}])",
                                                   ".inputs[0].bit: expected a whole number from 0"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d"}, {"port": 19}])",
                                                   ".inputs[1]: bit 0 of this port is given twice"},
        {R"("id": 2, "type": 45, "outputs": [{"port": "q"}, {"port": "q"}])",
                                                   ".outputs[1]: bit 0 of this port is given twice"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "tie": "high"}])",
                                                   ".inputs[0].tie: unknown name \"high\"; expected one of gnd, vcc"},
        {R"("id": 2, "type": 45, "inputs": [{"port": "d", "tie": "vcc", "from": {}}])",
                                                   ".inputs[0]: an input has \"from\" or \"tie\", not both"},
        {R"("id": 2, "type": 52, "enum": {"vendor_id": 0})",
                                                   ".enum.vendor_id: type pcie_hip has no such enum attribute"},
        {R"("id": 2, "type": 52, "enum": {"lane_mask": 4})",
                                                   ".enum.lane_mask: expected one of X4, X1, X2, X8"},
        {R"("id": 2, "type": 52, "enum": {"lane_mask": 0, "9001": 0})",
                                                   ".enum.9001: this attribute is given twice"},
        {R"("id": 2, "type": 52, "bits": {"revision_id": "01"})",
                                                   ".bits.revision_id: expected 8 bits, not 2"},
        {R"("id": 2, "type": 52, "bits": {"revision_id": "0000000x"})",
                                                   ".bits.revision_id: expected only the characters 0 and 1"},
    };
    // clang-format on
    for (const auto& [atom, complaint] : cases) {
        // The triple braces come out as one literal brace around the inserted members.
        const std::string text =
            fmt::format(R"({{"family": 8, "atoms": [{{"id": 1, "type": "ff"}}, {{{}}}], "blocks": []}})", atom);
        // The faulty atom is the second in the list, hence index 1. A complaint that begins with a
        // colon is about the atom itself, one that begins with a dot about a member of it.
        EXPECT_REFUSED(read_design(text), StartsWith(std::string("atoms[1]") + complaint));
    }
}

// Only the names of the atom at hand, and those that hold the given text before those that are spelt alike.
TEST(DesignReader, SaysWhatWouldDoInPlaceOfAWrongName) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": 1, "type": "PCIE_HP"})",                                    "; the nearest names are pcie_hip, "},
        {R"({"id": 1, "type": "ff", "inputs": [{"port": "d", "tied": 0}]})",   "; expected one of bit, from, inverted, port, route, tie, width"},
        {R"({"id": 1, "type": "dpa_rx", "inputs": [{"port": "clock"}]})",      "no input port \"clock\"; expected one of clk, dpa_serial_in"},
        {R"({"id": 1, "type": "dpa_rx", "inputs": [{"port": "d"}]})",          "no input port \"d\"; expected one of clk, dpa_serial_in"},
        {R"({"id": 1, "type": "ff", "inputs": [{"port": "d", "from": {"atom": 1, "port": "qq"}}]})",
                                                                               "type ff has no output port \"qq\"; expected q"},
        {R"({"id": 1, "type": "lcell_comb"}, {"id": 2, "type": "ff", "inputs": [{"port": "d", "from": {"atom": 1, "port": "dataa"}}]})",
            "atoms[1].inputs[0].from.port: type lcell_comb has no output port \"dataa\"; expected one of combout, sumout, cout, shareout"},
        {R"({"id": 2, "type": "ff", "inputs": [{"port": "d", "from": {"atom": 1, "port": "dataa"}}]}, {"id": 1, "type": "lcell_comb"})",
            "atoms[0].inputs[0]: type lcell_comb has no output port \"dataa\"; expected one of combout, sumout, cout, shareout"},
        {R"({"id": 1, "type": "hmc", "enum": {"mem_if_rowadr_widht": 0}})",    "; the nearest names are mem_if_rowaddr_width, "},
        {R"({"id": 1, "type": "hmc", "uint": {"act_to_act": 0}})",
            "; the nearest names are extra_ctl_clk_act_to_act, extra_ctl_clk_four_act_to_act, extra_ctl_clk_act_to_act_diff_bank"},
        {R"({"id": 1, "type": "hmc", "uint": {"Act_To_Act_Diff": 0}})",       "; the nearest names are extra_ctl_clk_act_to_act_diff_bank, "},
        {R"({"id": 1, "type": "mac", "enum": {"ax_signed": "true"}})",         "; give it under \"bool\""},
        {R"({"id": 1, "type": "ff", "int": {"delay": 1}})",                    "no such int attribute; it has none at all"},
    };
    // clang-format on
    for (const auto& [atoms, advice] : cases) {
        // A case here supplies whole atoms, so it can list two and choose their order. With the
        // source atom first, its wrong port is found at the member itself,
        // atoms[1].inputs[0].from.port; with the source atom second, it is found once both are
        // known and reported at atoms[0].inputs[0].
        const std::string text = fmt::format(R"({{"family": 8, "atoms": [{}], "blocks": []}})", atoms);
        EXPECT_REFUSED(read_design(text), testing::HasSubstr(advice));
    }
}

// Atom 1 is already held by block a, atoms 2 and 3 are free and of the right type, and atom 4 is
// of a type that the block cannot hold. Faults of single members come before the count: [2, 2] is
// refused for the repeat and [2, 9] for the unknown atom, although a pcie block holds one atom.
TEST(DesignReader, SaysWhereABlockIsFaulty) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {R"("name": "a", "kind": "pcie", "atoms": [2])",         ".name: there is a block \"a\" already"},
        {R"("name": "b", "kind": "pci", "atoms": [2])",          ".kind: unknown name \"pci\"; expected one of"},
        {R"("name": "b", "kind": "pcie", "atoms": [2], "x": 0)", ": unknown key \"x\""},
        {R"("name": "b", "kind": "pcie", "atoms": [])",          ".atoms: a block needs an atom"},
        {R"("name": "b", "kind": "pcie", "atoms": [2, 9])",      ".atoms[1]: no atom 9"},
        {R"("name": "b", "kind": "pcie", "atoms": [1])",         ".atoms[0]: atom 1 is in block \"a\" already"},
        {R"("name": "b", "kind": "pcie", "atoms": [2, 2])",      ".atoms[1]: atom 2 is listed twice"},
        {R"("name": "b", "kind": "pcie", "atoms": [2, 3])",      ".atoms: this kind of block holds 1 atom"},
        {R"("name": "b", "kind": "pcie", "atoms": [4])",         ".atoms[0]: atom 4 is of type ff, which a block of kind "
                                                                 "pcie cannot hold; it takes pcie_hip"},
    };
    // clang-format on
    for (const auto& [block, complaint] : cases) {
        const std::string text = fmt::format(R"({{"family": 8,
            "atoms": [{{"id": 1, "type": 52}}, {{"id": 2, "type": 52}}, {{"id": 3, "type": 52}}, {{"id": 4, "type": 45}}],
            "blocks": [{{"name": "a", "kind": "pcie", "atoms": [1]}}, {{{}}}]}})",
                                             block);
        EXPECT_REFUSED(read_design(text), StartsWith(std::string("blocks[1]") + complaint));
    }
}

}  // namespace
