/*
 * Checks which designs with a block of kind dsp read_design accepts and which it refuses. Each
 * test writes a small design as JSON text, reads it and looks for a phrase of the expected
 * complaint, or for "(no error)". Accepted rows stand beside refused ones that differ in little,
 * so a rule that became too strict would fail as well as one that became too lax. The complaints
 * use both ids and positions: the mac with id 2 is second in the list, so its path begins with
 * atoms[1].
 */
#include <regex>

#include <fmt/format.h>

#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// A DSP block of atom 2, whose inputs come from atom 1. Atom 3 is a second mac, outside every block.
std::string make_dsp_design(std::string_view family, std::string_view inputs, std::string_view attributes) {
    // The inputs go inside an array, but the attributes follow a comma directly, so they must hold
    // at least one key. That is why rows with nothing to set pass "bool": {}; an empty text would
    // leave a trailing comma and the JSON would not parse. Atom 3 exists so that a chain can come
    // from a mac.
    return fmt::format(R"({{"family": "{}",
        "atoms": [{{"id": 1, "type": "virtual_pins"}},
                  {{"id": 2, "type": "mac", "inputs": [{}], {}}},
                  {{"id": 3, "type": "mac"}}],
        "blocks": [{{"name": "dsp", "kind": "dsp", "atoms": [2]}}]}})",
                       family, inputs, attributes);
}

// The fields are fragments of JSON, not whole values: inputs is a list of objects without its
// brackets, and attributes is a list of keys without the outer braces.
struct DSP_CASE {
    const char* family;
    const char* inputs;
    const char* attributes;
    // Sought as a substring, so a row may quote only the telling part. An accepted row must spell
    // out "(no error)", because an empty text is found in any complaint and would check nothing.
    const char* complaint;  // or "(no error)"
};

// Used where a row is about an attribute and needs just some connected input. In the jowellv 9x9
// row with ax_source coef it matters itself, being the connected input that is refused. With
// use_chainadder it leaves adder_chain_in without any source, so the complaint starts at bit 0.
constexpr const char* CLOCK = R"({"port": "clk", "from": {"atom": 1, "port": "out"}})";
// Takes bits 8 to 25 of the source. The rows keep this input and change the mode and
// ay_use_scan_in: in mode 9x9 it is accepted without the flag and refused with it.
constexpr const char* SCAN_IN = R"({"port": "y_scan_in", "width": 18, "from": {"atom": 1, "port": "out", "bit": 8}})";

// Several rules apply only when something else is present, and the rows show both sides. Differing
// clocks for accumulate and negate are refused only when both inputs are there; with accumulate
// alone, negate_clock clk2 does no harm. A preadder_subtract_b that differs from A's is refused
// only when a B operand comes from the pre-adder. In jowellv 9x9 with ay_source preadder, a bare
// ena passes, ena tied to vcc does not, and bx is refused even unconnected, as it is a data input.
TEST(DspReader, RefusesWhatNoDspBlockCanTake) {
    // Bits 0 to 62 come from the mac with id 3 and bit 63 from atom 1, so the complaint must name
    // bit 63. The rows keep only the pointers from c_str(), so these strings have to be named
    // objects that live until the loop is done.
    const std::string chain_from_two =
        R"({"port": "adder_chain_in", "width": 63, "from": {"atom": 3, "port": "adder_chain_out"}},
        {"port": "adder_chain_in", "bit": 63, "from": {"atom": 1, "port": "out"}})";
    // All 64 bits come from one mac, which the rule on the chain allows; what is left to refuse is
    // a mode without a chain adder.
    const std::string chain_from_one =
        R"({"port": "adder_chain_in", "width": 64, "from": {"atom": 3, "port": "adder_chain_out"}})";
    // clang-format off
    const DSP_CASE cases[] = {
        // A clock or clear comes from a line, then through the multiplexers in front of the block.
        {"jowellv", R"({"port": "clk", "from": {"atom": 1, "port": "out"}, "route": ["lab_clock", "global_local_sel", "dsp_input"]})",
                    R"("bool": {})", "(no error)"},
        {"jowellv", R"({"port": "aclr", "from": {"atom": 1, "port": "out"}, "route": ["leim", "dsp_input", "dsp_input"]})",
                    R"("bool": {})", "(no error)"},
        {"jowellv", R"({"port": "clk", "from": {"atom": 1, "port": "out"}, "route": ["leim", "lab_clock"]})",
                    R"("bool": {})", "atoms[1].inputs[0].route[1]: after its first element, a route to a mac passes only global_local_sel or dsp_input"},
        {"kazmerv", R"({"port": "clk", "from": {"atom": 1, "port": "out"}, "route": ["global_local_sel", "leim"]})",
                    R"("bool": {})", "inputs[0].route[0]: a clk or aclr of a mac comes from leim or lab_clock"},
        {"jowellv", R"({"port": "clk", "from": {"atom": 1, "port": "out"}, "route": []})",
                    R"("bool": {})", "inputs[0].route: a clk or aclr of a mac comes from"},
        {"jowellv", R"({"port": "ax", "from": {"atom": 1, "port": "out"}, "route": ["leim"]})",
                    R"("bool": {})", "inputs[0].route: of the inputs of a mac, only a clk or an aclr that a signal drives"},
        {"jowellv", R"({"port": "clk", "tie": "gnd", "route": ["leim"]})",
                    R"("bool": {})", "inputs[0].route: of the inputs of a mac, only"},
        // The scan chain needs room in the pin maps of the mode.
        {"jowellv", SCAN_IN, R"("enum": {"mode": "18x18_sum"}, "bool": {"ay_use_scan_in": true})", "(no error)"},
        {"kazmerv", SCAN_IN, R"("enum": {"mode": "27x27"}, "bool": {"ay_use_scan_in": true})",     "(no error)"},
        {"jowellv", SCAN_IN, R"("enum": {"mode": "9x9"})",                                          "(no error)"},
        {"jowellv", SCAN_IN, R"("enum": {"mode": "9x9"}, "bool": {"ay_use_scan_in": true})",
                    "atoms[1].inputs[0]: with ay_use_scan_in, mode 9X9 has no y_scan_in"},
        {"kazmerv", R"({"port": "y_scan_in", "tie": "vcc"})", R"("enum": {"mode": "25x25_triple"}, "bool": {"ay_use_scan_in": true})",
                    "with ay_use_scan_in, mode 25X25_TRIPLE has no y_scan_in"},
        {"jowellv", SCAN_IN, R"("enum": {"mode": "27x27", "ay_source": "preadder"}, "bool": {"ay_use_scan_in": true})",
                    "mode 27X27 with the pre-adder has no y_scan_in"},
        // The registered controls share one bank of registers.
        {"jowellv", R"({"port": "accumulate", "tie": "gnd"}, {"port": "negate", "tie": "gnd"})",
                    R"("enum": {"accumulate_clock": "clk1", "negate_clock": "none"})", "(no error)"},
        {"kazmerv", R"({"port": "accumulate", "tie": "gnd"}, {"port": "negate", "from": {"atom": 1, "port": "out"}})",
                    R"("enum": {"accumulate_clock": "clk1", "negate_clock": "clk2"})",
                    "atoms[1].inputs[1]: negate is registered on CLK2, but accumulate on CLK1; the registered controls have one clock"},
        {"jowellv", R"({"port": "accumulate", "tie": "gnd"})", R"("enum": {"accumulate_clock": "clk1", "negate_clock": "clk2"})",
                    "(no error)"},
        // One mode takes subtract_alt in place of subtract.
        {"kazmerv", R"({"port": "subtract_alt", "tie": "gnd"})", R"("enum": {"mode": "18x18_double_alt"})", "(no error)"},
        {"kazmerv", R"({"port": "subtract", "from": {"atom": 1, "port": "out"}})", R"("enum": {"mode": "18x18_double_alt"})",
                    "atoms[1].inputs[0]: mode 18X18_DOUBLE_ALT has no pin for subtract, which would only set the subtract register; connect subtract_alt"},
        {"jowellv", R"({"port": "subtract_alt", "from": {"atom": 1, "port": "out"}})", R"("enum": {"mode": "18x18_pair"})",
                    "atoms[1].inputs[0]: mode 18X18_PAIR has no pin for subtract_alt, which would only set the subtract register; connect subtract"},
        // The pre-adder is the block's, and so is its operation where B takes from it too.
        {"jowellv", CLOCK, R"("enum": {"ay_source": "preadder", "by_source": "preadder"}, "bool": {"preadder_subtract_a": true, "preadder_subtract_b": true})",
                    "(no error)"},
        {"jowellv", CLOCK, R"("enum": {"by_source": "preadder"})", "atoms[1].enum.by_source: the pre-adder is on only where ay_source is PREADDER"},
        {"kazmerv", CLOCK, R"("enum": {"ay_source": "preadder", "bx_source": "preadder"}, "bool": {"preadder_subtract_b": true})",
                    "atoms[1].bool.preadder_subtract_b: B takes its operand from the pre-adder"},
        {"kazmerv", CLOCK, R"("enum": {"ay_source": "preadder"}, "bool": {"preadder_subtract_b": true})", "(no error)"},
        // Only ax_source turns the coefficients on, and only for the x operands.
        {"jowellv", CLOCK, R"("enum": {"ax_source": "coef", "bx_source": "coef"})", "(no error)"},
        {"kazmerv", CLOCK, R"("enum": {"bx_source": "coef"})", "atoms[1].enum.bx_source: the coefficients are on only where ax_source is COEF"},
        {"jowellv", CLOCK, R"("enum": {"ax_source": "coef", "by_source": "coef"})", "atoms[1].enum.by_source: only an x operand can be a coefficient"},
        {"kazmerv", CLOCK, R"("enum": {"ay_source": "coef"})", "atoms[1].enum.ay_source: only an x operand"},
        // JW 9x9 has neither coefficients nor a pre-adder, so with either its mac takes no input that would be looked
        // up in the pin maps; KZ 9x9 has both.
        {"jowellv", R"({"port": "ena"})", R"("enum": {"mode": "9x9", "ax_source": "coef", "ay_source": "preadder"})", "(no error)"},
        {"jowellv", CLOCK, R"("enum": {"mode": "9x9", "ax_source": "coef"})",
                    "atoms[1].inputs[0]: jowellv mode 9X9 has no coefficients, so with ax_source COEF the mac takes no data input and no connected input"},
        {"jowellv", R"({"port": "ena", "tie": "vcc"})", R"("enum": {"mode": "9x9", "ay_source": "preadder"})",
                    "atoms[1].inputs[0]: jowellv mode 9X9 has no pre-adder, so with ay_source PREADDER"},
        {"jowellv", R"({"port": "ena"}, {"port": "bx", "bit": 3})", R"("enum": {"mode": "9x9", "ay_source": "preadder"})",
                    "atoms[1].inputs[1]: jowellv mode 9X9 has no pre-adder"},
        {"kazmerv", CLOCK, R"("enum": {"mode": "9x9", "ax_source": "coef", "ay_source": "preadder"})", "(no error)"},
        // The chain adder: its modes, and the block before it.
        {"jowellv", chain_from_one.c_str(), R"("enum": {"mode": "18x18_systolic"}, "bool": {"use_chainadder": true})", "(no error)"},
        {"jowellv", chain_from_one.c_str(), R"("enum": {"mode": "18x18_pair"}, "bool": {"use_chainadder": true})",
                    "atoms[1].bool.use_chainadder: mode 18X18_PAIR has no chain adder; the modes with one are 18X18_SUM, 18X18_SYSTOLIC, 18X18_CHAIN, 18X18_CHAIN_ALT, 27X27"},
        {"kazmerv", chain_from_two.c_str(), R"("enum": {"mode": "27x27"}, "bool": {"use_chainadder": true})",
                    "blocks[0].atoms: atom 2: with use_chainadder, every bit of adder_chain_in comes from one mac; bit 63 does not"},
        {"jowellv", CLOCK, R"("enum": {"mode": "27x27"}, "bool": {"use_chainadder": true})", "bit 0 does not"},
    };
    // clang-format on
    for (const auto& [family, inputs, attributes, complaint] : cases) {
        const std::string design = make_dsp_design(family, inputs, attributes);
        // Prints the whole design on failure, since the rows have no names to tell them apart.
        EXPECT_REFUSED(read_design(design), testing::HasSubstr(complaint)) << design;
    }
}

// It tells the next block whether to add the chain.
TEST(DspReader, RefusesAnAdderChainOutThatDrivesOtherThanOneMac) {
    // This text does not pass through fmt, so its braces are single. MODE is a placeholder that
    // the regex replaces; the match is case-sensitive, so the key "mode" beside it stays as it is.
    const char* const to_pins = R"({"family": "kazmerv",
        "atoms": [{"id": 1, "type": "virtual_pins", "inputs": [{"port": "in", "from": {"atom": 2, "port": "adder_chain_out"}}]},
                  {"id": 2, "type": "mac", "enum": {"mode": "MODE"}}],
        "blocks": [{"name": "dsp", "kind": "dsp", "atoms": [2]}]})";
    // The chain output goes to virtual pins here, not to a mac, and the complaint names the first
    // bit that does so.
    EXPECT_REFUSED(
        read_design(std::regex_replace(to_pins, std::regex("MODE"), "18x18_sum")),
        testing::HasSubstr("blocks[0].atoms: atom 2: bit 0 of adder_chain_out drives one input only, of a mac"));
    // The same wiring is accepted in this mode, so the refusal above depends on the mode and not
    // on the port alone. Eq demands the whole text, not a part of it.
    EXPECT_REFUSED(read_design(std::regex_replace(to_pins, std::regex("MODE"), "25x25_triple")),
                   testing::Eq("(no error)"));
}

// The results share the block's pins as the mode divides them. Atom 1 loads `bits` of `port` from bit `first` up.
TEST(DspReader, RefusesAResultThatDrivesSomethingWithoutPins) {
    // A row loads bits first to first + bits - 1. For jowellv 9x9, first 0 with 73 bits ends at
    // bit 72 and passes, while first 73 with 1 bit is bit 73 and is refused; the two rows meet at
    // the edge.
    struct RESULT_CASE {
        const char* family;
        const char* mode;
        const char* port;
        int first;
        int bits;
        const char* complaint;  // or "(no error)"
    };
    // clang-format off
    const RESULT_CASE cases[] = {
        {"jowellv", "18x18_pair",       "result_b",  0, 37, "(no error)"},
        {"jowellv", "9x9",              "result_b",  5,  1, "blocks[0].atoms: atom 2: mode 9X9 has no result_b, but bit 5 of it drives atom 1"},
        {"kazmerv", "18x18_pair",       "result_b",  0,  1, "atom 2: mode 18X18_PAIR has no result_b"},
        {"kazmerv", "18x18_short_pair", "result_b",  0, 37, "(no error)"},
        {"kazmerv", "18x18_split",      "result_b",  0, 37, "(no error)"},
        // JW 9x9 skips a pin between the halves of result_a, so its last bit has none; KZ maps every bit.
        {"jowellv", "9x9",              "result_a",  0, 73, "(no error)"},
        {"jowellv", "9x9",              "result_a", 73,  1, "atom 2: in mode 9X9 result_a has 73 bits, but bit 73 of it drives atom 1"},
        {"jowellv", "18x18_sum",        "result_a",  0, 74, "(no error)"},
        {"kazmerv", "9x9",              "result_a",  0, 74, "(no error)"},
    };
    // clang-format on
    for (const auto& [family, mode, port, first, bits, complaint] : cases) {
        // The arguments follow the order of the braces in the text, not that of the struct, so
        // mode comes last. Atom 2 declares result_b with 37 bits in every row, so a row of 37 bits
        // from 0 reaches its last bit, 36.
        const std::string design = fmt::format(R"({{"family": "{}",
            "atoms": [{{"id": 1, "type": "virtual_pins",
                        "inputs": [{{"port": "in", "width": {}, "from": {{"atom": 2, "port": "{}", "bit": {}}}}}]}},
                      {{"id": 2, "type": "mac", "outputs": [{{"port": "result_b", "width": 37}}], "enum": {{"mode": "{}"}}}}],
            "blocks": [{{"name": "dsp", "kind": "dsp", "atoms": [2]}}]}})",
                                               family, bits, port, first, mode);
        // Where a single bit is loaded, as bit 5 of result_b, the complaint has to name that bit
        // and the atom it drives.
        EXPECT_REFUSED(read_design(design), testing::HasSubstr(complaint)) << design;
    }
}

}  // namespace
