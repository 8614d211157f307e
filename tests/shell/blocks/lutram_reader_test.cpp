/*
 * Checks how the reader takes or refuses LUTRAM blocks, written as JSON text for two families that
 * differ in depth and in clock lines. The first tests spoil single entries and compare the
 * message. The larger table then pairs slices that disagree on what a block or an ALE shares,
 * where the later slice is the one blamed. A parameterized test closes the circle: it tries each
 * combination of clock lines on two slices and sends what the reader took through the translation,
 * which must end without an internal error.
 */
#include <array>
#include <optional>
#include <regex>

#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "platform/catalog/blocks/lutram_catalog.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A signal drives the write clock of atom 2. Atom 3 has 64 words where the family has them, and atom 4 has 128; 1 and
// 5 are plain.
void read_block(std::string_view family, std::string_view keys) {
    // Atom 3 gets the deepest address that the family allows, so it is valid in both. Atom 4, with
    // 7 bits, is too deep in both: the refusals below name 5 bits as the most for "jowellv" and 6
    // for "kazmerv".
    const int deep = family == "jowellv" ? LUTRAM_32_DEEP_ADDRESS_WIDTH : LUTRAM_64_DEEP_ADDRESS_WIDTH;
    // The design is dropped as soon as it is read, since these callers look for the refusal alone.
    // The five atoms are in each design, but `keys` chooses which of them belong to the block, so
    // a row can pick the plain, the clocked or the deep one.
    read_design(fmt::format(R"({{"family": "{}", "atoms": [
        {{"id": 1, "type": "lutram"}},
        {{"id": 2, "type": "lutram", "inputs": [{{"port": "clk0", "from": {{"atom": 1, "port": "lutram_dataout"}}}}]}},
        {{"id": 3, "type": "lutram", "uint": {{"address_width": {}}}}},
        {{"id": 4, "type": "lutram", "uint": {{"address_width": 7}}}},
        {{"id": 5, "type": "lutram"}}],
        "blocks": [{{"name": "m", "kind": "lutram", {}}}]}})",
                            family, deep, keys));
}

// The default gives the slice the single output that makes it acceptable. A caller who passes
// `keys` replaces it, and so must give "outputs" again.
std::string slice(int index, int atom, std::string_view keys = R"("outputs": ["ble0_leout0"])") {
    return fmt::format(R"({{"slice": {}, "atom": {}, {}}})", index, atom, keys);
}

TEST(LutramReader, RefusesSlicesThatDescribeNoBlock) {
    // `atoms` is the block's own list and `slices` is the text of its entries, which may disagree
    // on purpose. The family comes last with a default, so that just the row that needs "kazmerv"
    // names it.
    struct CASE {
        const char* atoms;
        std::string slices;
        const char* error;
        const char* family = "jowellv";
    };
    // Two slices make an ALE, so slices 2 and 3 meet in ALE 1 and cannot both have ble0_leout0,
    // while slices 0 and 2 are in different ALEs and can. In the last row atom 5 gives a line for
    // "aclr" that the earlier slice did not, which is a difference in shared settings even though
    // neither atom drives that port.
    const CASE cases[] = {
        {"1", slice(20, 1), "slices[0].slice: expected a whole number from 0 to 19"},
        {"1, 2", slice(3, 1), "slices: atom 2 is in no slice"},
        {"1, 2", slice(3, 1) + "," + slice(3, 2), "slices[1]: slice 3 is given twice"},
        {"1", slice(3, 1) + "," + slice(4, 1), "slices[1]: atom 1 is in another slice already"},
        {"1", slice(0, 1, R"("outputs": [])"), "slices[0].outputs: a slice needs an output"},
        {"1", slice(0, 1, R"("outputs": [0, 1, 2, 3])"), "slices[0].outputs: expected at most 3 entries"},
        {"1", slice(0, 1, R"("outputs": [0], "lines": {"clk": 6})"),
         R"(slices[0].lines: unknown key "clk"; expected one of aclr, clk0, clk1, ena0, ena1, ena2)"},
        {"2", slice(0, 2), R"(slices[0]: a signal drives "clk0" of atom 2, so "lines" must give its line)"},
        {"4", slice(0, 4), "slices[0]: atom 4 has an address of 7 bits; this family's LUTRAM takes at most 5"},
        {"4", slice(0, 4), "slices[0]: atom 4 has an address of 7 bits; this family's LUTRAM takes at most 6",
         "kazmerv"},
        {"1, 5", slice(2, 1) + "," + slice(3, 5),
         "slices[1].outputs[0]: output ble0_leout0 of this ALE is taken already"},
        {"1, 5", slice(0, 1) + "," + slice(2, 5, R"("outputs": [0], "lines": {"aclr": "labclkc"})"),
         R"(slices[1]: atom 5 uses "aclr" otherwise than the earlier slices: the slices of a block share the line, )"
         "the use and the polarity of each clock, enable and clear"},
    };
    for (const CASE& row : cases) {
        // The expected text is given whole, not as a substring, and the part of the path common to
        // all rows is put in front here.
        EXPECT_REFUSED(read_block(row.family, fmt::format(R"("atoms": [{}], "slices": [{}])", row.atoms, row.slices)),
                       std::string("blocks[0].") + row.error);
    }
}

TEST(LutramReader, RefusesAMaskOfAnotherWidthOrASecondOne) {
    // The slice is a valid one, so that the masks are all that can be refused.
    const auto read_masks = [](const std::string& masks) {
        read_block("kazmerv", fmt::format(R"("atoms": [1], "slices": [{}], "lut_masks": [{}])", slice(0, 1), masks));
    };
    // The format pads the number 0 with zeros to 64 characters, which is a mask of the right
    // width.
    const std::string mask = fmt::format(R"({{"ale": 9, "bits": "{:064}"}})", 0);
    EXPECT_REFUSED(read_masks(R"({"ale": 0, "bits": "01"})"), "blocks[0].lut_masks[0].bits: expected 64 bits, not 2");
    // The two entries are identical, yet the second is refused: what counts is that ALE 9 comes up
    // again, not whether the bits differ.
    EXPECT_REFUSED(read_masks(mask + "," + mask), "blocks[0].lut_masks[1]: the mask of ALE 9 is given twice");
}

// One slice and the atom that fills it, described together; try_slices adds the atom's number, so
// a row cannot mix the two up.
struct SLICE {
    const char* inputs;  // "S" stands for a signal
    const char* keys;    // of the slice, but for the atom
    // Gives the atom an address of 6 bits, which is 64 words, instead of 5 bits and 32 words.
    bool is_deep = false;
};

// A block of one atom for each slice, from atom 10 up.
std::string try_slices(std::string_view family, const std::vector<SLICE>& slices) {
    // Atom 1 lies outside the block and is the source of each signal that a row asks for.
    std::vector<std::string> atoms{R"({"id": 1, "type": "virtual_pins"})"};
    std::vector<std::string> entries;
    std::vector<int> ids;
    for (const auto& [inputs, keys, is_deep] : slices) {
        // The number is taken before it is stored, so the first slice gets atom 10 and the second
        // atom 11. The refusals in the table name the atoms by these numbers, while "slices[0]"
        // and "slices[1]" count from 0.
        const int id = 10 + static_cast<int>(ids.size());
        // The word boundaries let the pattern match an S that stands alone. `{"port": "clk0", S}`
        // becomes an input with a "from" that names atom 1, and the rest of the text is left as it
        // is.
        atoms.push_back(fmt::format(
            R"({{"id": {}, "type": "lutram", "uint": {{"address_width": {}}}, "inputs": [{}]}})", id, is_deep ? 6 : 5,
            std::regex_replace(inputs, std::regex("\\bS\\b"), R"("from": {"atom": 1, "port": "out"})")));
        entries.push_back(fmt::format(R"({{"atom": {}, {}}})", id, keys));
        ids.push_back(id);
    }
    const std::string text = fmt::format(
        R"({{"family": "{}", "atoms": [{}], "blocks": [{{"name": "m", "kind": "lutram", "atoms": [{}], "slices": [{}]}}]}})",
        family, fmt::join(atoms, ", "), fmt::join(ids, ", "), fmt::join(entries, ", "));
    // Here too a design that is taken gives "(no error)", so that the rows which must pass sit in
    // the same table as the refusals.
    return get_user_error([&] { read_design(text); });
}

// The slices of a block share its control block and, two by two, its ALEs; the translator would take the first
// slice's settings, or stop at the second's.
TEST(LutramReader, RefusesSlicesThatTheSharedControlBlockCannotServe) {
    // The inputs that recur in the table: a written slice has a signal on "clk0", and a registered
    // read adds one on "clk1".
    constexpr const char* WRITE = R"({"port": "clk0", S})";
    constexpr const char* READ = R"({"port": "clk0", S}, {"port": "clk1", S})";
    constexpr const char* INVERTED_WRITE = R"({"port": "clk0", S, "inverted": true})";
    constexpr const char* SHARED = "otherwise than the earlier slices: the slices of a block share";
    // Many rows come in pairs that differ in one setting, with one taken and the other refused.
    // Two slices that both invert "clk0" pass, for example, and fail when just one does. Slices 0
    // and 2 test what the whole block shares, as they are in different ALEs; slices 0 and 1 test
    // what one ALE shares. A tie that is also inverted is refused with advice to write the
    // opposite tie.
    const struct {
        const char* family;
        std::vector<SLICE> slices;
        const char* outcome;
    } CASES[] = {
        {"jowellv", {{R"({"port": "ena2", "tie": "vcc"})", R"("slice": 0, "outputs": [0])"}}, "(no error)"},
        {"kazmerv",
         {{R"({"port": "ena2", "tie": "gnd"})", R"("slice": 0, "outputs": [0])"}},
         R"(slices[0]: "ena2" of atom 10 may only be left out or tied to vcc)"},
        {"jowellv",
         {{R"({"port": "ena2", "tie": "vcc", "inverted": true})", R"("slice": 0, "outputs": [0])"}},
         "may only be left out or tied to vcc"},
        {"jowellv",
         {{R"({"port": "ena2", S})", R"("slice": 0, "outputs": [0], "lines": {"ena2": "lsimb"})"}},
         "may only be left out or tied to vcc"},
        {"kazmerv",
         {{R"({"port": "lutram_datain", S, "inverted": true})", R"("slice": 0, "outputs": [0])"}},
         R"(slices[0]: "lutram_datain" of atom 10 is inverted; a LUTRAM inverts only its clocks, enables and clear)"},
        {"jowellv",
         {{R"({"port": "ena0", "tie": "vcc", "inverted": true})", R"("slice": 0, "outputs": [0])"}},
         R"(slices[0]: "ena0" of atom 10 is tied to vcc and inverted, which no setting shows: tie it to gnd)"},
        {"kazmerv",
         {{R"({"port": "aclr", "tie": "gnd", "inverted": true})", R"("slice": 0, "outputs": [0])"}},
         R"(slices[0]: "aclr" of atom 10 is tied to gnd and inverted, which no setting shows: tie it to vcc)"},
        {"jowellv",
         {{INVERTED_WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka"})"},
          {INVERTED_WRITE, R"("slice": 2, "outputs": [0], "lines": {"clk0": "labclka"})"}},
         "(no error)"},
        {"kazmerv",
         {{INVERTED_WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka"})"},
          {WRITE, R"("slice": 2, "outputs": [0], "lines": {"clk0": "labclka"})"}},
         R"(slices[1]: atom 11 uses "clk0" )"},
        {"jowellv",
         {{WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka"})"},
          {WRITE, R"("slice": 2, "outputs": [0], "lines": {"clk0": "labclkb"})"}},
         SHARED},
        {"jowellv",
         {{R"({"port": "ena0", S})", R"("slice": 0, "outputs": [0], "lines": {"ena0": "lsima"})"},
          {"", R"("slice": 2, "outputs": [0])"}},
         R"(atom 11 uses "ena0" otherwise)"},
        {"jowellv",
         {{R"({"port": "aclr", S})", R"("slice": 0, "outputs": [0], "lines": {"aclr": "labclkc"})"},
          {R"({"port": "aclr", S, "inverted": true})", R"("slice": 2, "outputs": [0], "lines": {"aclr": "labclkc"})"}},
         R"(atom 11 uses "aclr" otherwise)"},
        {"jowellv",
         {{WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "lsima"})"}},
         R"(slices[0].lines.clk0: unknown name "lsima"; expected one of lsimc, lsimd, labclka, labclkb)"},
        {"kazmerv",
         {{R"({"port": "ena1", S})", R"("slice": 0, "outputs": [0], "lines": {"ena1": "lsimc"})"}},
         R"(lines.ena1: unknown name "lsimc"; expected one of lsime)"},
        // A ROM, whose read clock takes labclka in one slice, and JW blocks where a slice claims lsimc beside labclka.
        {"kazmerv",
         {{R"({"port": "clk1", S})", R"("slice": 0, "outputs": [0], "lines": {"clk1": "labclka"})"},
          {"", R"("slice": 2, "outputs": [0])"}},
         R"(slices[1]: in a ROM whose "clk1" is on labclka in one slice, every slice gives it that line)"},
        {"jowellv",
         {{READ, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclkb", "clk1": "labclka"})"},
          {WRITE, R"("slice": 2, "outputs": [0], "lines": {"clk0": "labclkb"})"}},
         "slices[1]: this slice's clocks take lsimc, and an earlier slice's labclka, which share a multiplexer"},
        {"jowellv",
         {{READ, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka", "clk1": "lsimc"})"}},
         "slices[0]: this slice's clocks take labclka, and its own lsimc, which share a multiplexer"},
        {"kazmerv",
         {{READ, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclkb", "clk1": "labclka"})"},
          {WRITE, R"("slice": 2, "outputs": [0], "lines": {"clk0": "labclkb"})"}},
         "(no error)"},
        // The two slices of an ALE.
        {"kazmerv",
         {{READ, R"("slice": 0, "outputs": ["ble0_leout0"], "lines": {"clk0": "labclka", "clk1": "labclkb"})"},
          {READ, R"("slice": 1, "outputs": ["ble1_leout1"], "lines": {"clk0": "labclka", "clk1": "labclkb"})"}},
         "(no error)"},
        {"kazmerv",
         {{READ, R"("slice": 0, "outputs": ["ble0_leout0"], "lines": {"clk0": "labclka", "clk1": "labclkb"})"},
          {READ, R"("slice": 1, "outputs": ["ble1_leout0"], "lines": {"clk0": "labclka", "clk1": "labclkb"})"}},
         "slices[1]: slices 1 and 0 share a registered ALE, so their first outputs are both among"},
        {"jowellv",
         {{READ, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka", "clk1": "labclkb"})"},
          {WRITE, R"("slice": 1, "outputs": [4], "lines": {"clk0": "labclka"})"}},
         "slices[1]: slices 1 and 0 share an ALE, so both are registered or neither"},
        {"kazmerv",
         {{"", R"("slice": 0, "outputs": [0])", true}, {"", R"("slice": 1, "outputs": [4])"}},
         "slices[1]: an atom of 64 words fills its ALE, and slices 1 and 0 share one"},
        {"kazmerv",
         {{"", R"("slice": 0, "outputs": [0])", true}, {"", R"("slice": 2, "outputs": [0])"}},
         "slices[1]: atom 11 has 32 words, and atom 10 has 64: the slices of a block share their depth"},
        {"kazmerv",
         {{"", R"("slice": 0, "outputs": [0])", true}, {"", R"("slice": 2, "outputs": [0])", true}},
         "(no error)"},
        {"kazmerv",
         {{READ, R"("slice": 0, "outputs": ["ble1_local"], "lines": {"clk0": "labclka", "clk1": "labclkb"})", true}},
         "slices[0]: atom 10 has 64 words and a register, so its first output is one of BLE 0"},
        // The ALE of an atom of 64 words takes the mode of its even slice.
        {"kazmerv", {{"", R"("slice": 1, "outputs": ["ble0_local"])", true}}, "(no error)"},
        {"kazmerv",
         {{READ, R"("slice": 1, "outputs": ["ble0_leout0"], "lines": {"clk0": "labclka", "clk1": "labclkb"})", true}},
         "(no error)"},
        {"kazmerv",
         {{READ, R"("slice": 1, "outputs": ["ble0_leout1"], "lines": {"clk0": "labclka", "clk1": "labclkb"})", true}},
         "slices[0]: atom 10 has 64 words and a register, so in the odd slice its first output is ble0_leout0"},
        // A written block writes every slice, and a port that dangles has nothing to invert.
        {"kazmerv",
         {{WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka"})"},
          {"", R"("slice": 2, "outputs": [0])"}},
         R"(slices[1]: no signal drives "clk0" of atom 11, but other slices of the block are written)"},
        {"jowellv",
         {{WRITE, R"("slice": 0, "outputs": [0], "lines": {"clk0": "labclka"})"},
          {R"({"port": "clk0", "tie": "vcc"})", R"("slice": 2, "outputs": [0])"}},
         R"(slices[1]: no signal drives "clk0" of atom 11)"},
        {"jowellv",
         {{R"({"port": "ena1", "inverted": true})", R"("slice": 0, "outputs": [0])"}},
         R"(slices[0]: "ena1" of atom 10 is inverted, but no signal drives it)"},
    };
    for (const auto& test : CASES) {
        // The outcome is a substring, because many refusals go on to list the names or to explain
        // the rule. The index printed on failure relies on `test` being a reference into the
        // table.
        EXPECT_THAT(try_slices(test.family, test.slices), testing::HasSubstr(test.outcome)) << "case " << &test - CASES;
    }
}

// Whatever clock lines the reader takes for two slices, written or a ROM, the translator takes too. One family to a
// process, as the factory reads it once.
class LutramClockLines : public testing::TestWithParam<std::pair<const char*, std::array<const char*, 4>>> {};

// Reads one family, as the parameter gives it, and goes through every choice of write and read
// line for two slices, first as a written memory and then as a ROM.
TEST_P(LutramClockLines, ThatTheReaderTakesTranslate) {
    const auto& [family, clock_lines] = GetParam();
    // The empty choice comes first and stands for a clock with neither a signal nor a line. With
    // the four lines of the family that makes five choices for each clock.
    std::vector<std::optional<std::string>> lines = {std::nullopt};
    lines.insert(lines.end(), clock_lines.begin(), clock_lines.end());
    // An input is written just for a clock that has a line, so that atom and slice agree: a driven
    // clock without a line would be refused for that alone. The write and the read clock come from
    // different bits of atom 1 and so are different signals.
    const auto atom = [](int id, const std::optional<std::string>& write, const std::optional<std::string>& read,
                         bool is_rom) {
        std::vector<std::string> inputs;
        if (write) {
            inputs.emplace_back(R"({"port": "clk0", "from": {"atom": 1, "port": "out", "bit": 0}})");
        }
        if (read) {
            inputs.emplace_back(R"({"port": "clk1", "from": {"atom": 1, "port": "out", "bit": 1}})");
        }
        if (is_rom) {
            // The ROM is made by tying the write enable to gnd. Its "clk0" may still have a
            // signal, so the loops cover that as well.
            inputs.emplace_back(R"({"port": "ena0", "tie": "gnd"})");
        }
        return fmt::format(R"({{"id": {}, "type": "lutram", "inputs": [{}]}})", id, fmt::join(inputs, ", "));
    };
    // Must be called with the same two choices as `atom`, since each "lines" entry here needs the
    // signal that `atom` writes there.
    const auto slice = [](int index, int id, const std::optional<std::string>& write,
                          const std::optional<std::string>& read) {
        std::vector<std::string> given;
        if (write) {
            given.push_back(fmt::format(R"("clk0": "{}")", *write));
        }
        if (read) {
            given.push_back(fmt::format(R"("clk1": "{}")", *read));
        }
        return fmt::format(R"({{"slice": {}, "atom": {}, "outputs": ["ble0_leout0"], "lines": {{{}}}}})", index, id,
                           fmt::join(given, ", "));
    };
    // Two kinds times five choices for each of four clocks is 2 * 625 = 1250 designs for a family.
    for (const bool is_rom : {false, true}) {
        for (const auto& write0 : lines) {
            for (const auto& read0 : lines) {
                for (const auto& write1 : lines) {
                    for (const auto& read1 : lines) {
                        // Slices 0 and 2 are in different ALEs, so both can have ble0_leout0 and
                        // the clocks are all that the two compete for. With slices 0 and 1 the
                        // outputs would clash.
                        const std::string text = fmt::format(
                            R"({{"family": "{}", "atoms": [{{"id": 1, "type": "virtual_pins"}}, {}, {}],
                            "blocks": [{{"name": "m", "kind": "lutram", "atoms": [10, 11], "slices": [{}, {}]}}]}})",
                            family, atom(10, write0, read0, is_rom), atom(11, write1, read1, is_rom),
                            slice(0, 10, write0, read0), slice(2, 11, write1, read1));
                        std::unique_ptr<DESIGN> design;
                        // The design is assigned inside the lambda but declared outside, so that
                        // it is still there for the translation after a refusal has been ruled
                        // out.
                        const std::string refusal = get_user_error([&] { design = read_design(text); });
                        // Every line of the family's table serves a written block's write clocks.
                        if (!is_rom && write0 && write0 == write1 && !read0 && !read1) {
                            // A floor for the test, which would otherwise pass if everything were
                            // refused. It applies when both slices write on the same line and
                            // neither has a read clock, which happens once for each of the four
                            // lines. The condition has checked that `write0` holds a value before
                            // it is printed.
                            EXPECT_EQ(refusal, "(no error)") << *write0;
                        }
                        // Refused combinations are skipped, since the claim concerns those that
                        // the reader lets through.
                        if (refusal != "(no error)") {
                            continue;
                        }
                        design->open();
                        // The whole design is printed on a failure, because the loops leave no
                        // other trace of which four lines were in play.
                        EXPECT_EQ(
                            get_internal_error([&] { VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true); }),
                            "(no error)")
                            << text;
                    }
                }
            }
        }
    }
}

// The last argument names each instance after its family, so a single family can be picked with a
// test filter. The names must stay distinct and free of characters that googletest does not allow
// in a test name. The lists differ in their third line, lsimc against lsima, and must match the
// lines that the reader knows for "clk0" in that family, or the check for plain write clocks
// fails.
INSTANTIATE_TEST_SUITE_P(Each, LutramClockLines,
                         testing::Values(std::pair{"jowellv", std::array{"labclka", "labclkb", "lsimc", "lsimd"}},
                                         std::pair{"kazmerv", std::array{"labclka", "labclkb", "lsima", "lsimd"}}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
