/*
 * Feeds small JSON designs to read_design and checks either the RAM configuration that results or
 * the message that it is refused with. The helpers splice fragments of JSON keys into a template
 * with a family, its atoms and one block, so a case spells out just the keys it is about. In the
 * tables a row holds the fragments first and a piece of the expected message last, where "(no
 * error)" marks a design that must be accepted. Many accepted rows differ from a refused one in a
 * single key, which pins down where a rule begins. The M10K cases use one family and the M20K
 * cases another, and no test depends on what an earlier one did.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "platform/config/vrl_config_jw_m10k.h"
#include "platform/netlist/cut_ram_util.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

// These constants are bare keys without outer braces, so that a test can append more after a
// comma. This one describes 2^2 = 4 words of 20 bits, hence 80 bits of content and a largest word
// of 2^20 - 1 = 1048575.
constexpr const char* ROM = R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 20, "a_address_width": 2})";
// 2^9 = 512 words of 20 bits are 10240 bits, all that an M10K has, so a packed RAM of this size is
// too big for its half. No physical port is named, which also makes two atoms with these keys
// collide on the same port.
constexpr const char* PACKED =
    R"("enum": {"mode": "single_port"}, "bool": {"packed": true}, "uint": {"a_data_width": 20, "a_address_width": 9})";
// Port A alone would fit with 512 words of 20 bits. The 10 address bits of port B raise the depth
// to 1024 words, so the row using this proves that the deeper port counts.
constexpr const char* DEEP_PORT_B =
    R"("enum": {"mode": "true_dual_port"}, "uint": {"a_data_width": 20, "a_address_width": 9, "b_address_width": 10})";
// The width mode of 40, not the data width of 20, must decide the size: 512 * 40 = 20480 bits is
// twice the block, while 512 * 20 would fit.
constexpr const char* WIDE_CONTENT =
    R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 20, "a_data_width_mode": 40, "a_address_width": 9})";

// Atoms 1 and 2 have the same keys.
std::unique_ptr<DESIGN> read_rams(std::string_view atom_keys, std::string_view block_keys) {
    // Doubled braces come out as single ones, and {0} is used twice to give both atoms the same
    // text. The inserted fragments are not parsed as formats, so they keep single braces. Neither
    // may be empty, because a comma stands before each and JSON allows no trailing comma; a case
    // without attributes passes an empty "bool" object instead.
    return read_design(fmt::format(R"({{"family": "jowellv",
        "atoms": [{{"id": 1, "type": "ram", {0}}}, {{"id": 2, "type": "ram", {0}}}],
        "blocks": [{{"name": "block", {1}}}]}})",
                                   atom_keys, block_keys));
}

// Places only atom 1 in the block and leaves atom 2 outside it, so the single entry in "rams"
// matches the single atom. Cases about two RAMs in one block, or about a wrong number of entries,
// have to write their block keys out.
std::string m10k_with(std::string_view entry_keys) {
    // The entry keys follow a comma and so must not be empty. In the run of three closing braces
    // the first ends the placeholder and the other two print one brace.
    return fmt::format(R"("kind": "m10k", "atoms": [1], "rams": [{{"atom": 1, {}}}])", entry_keys);
}

// The accepted path in full: the design is read, then the configuration is looked up by atom and
// compared value by value, so a wrong mapping shows even where nothing is refused.
TEST(RamReader, ReadsLinesByNameOrNumberAndWordsIntoPlanes) {
    // Both sides of "lines" are covered in both forms: an input by name (clk0) and by number (89),
    // a line by name (b_clk[3]) and by number (9). Three words are given for a ROM of four, so the
    // last one has to be filled with zeros.
    const auto design = read_rams(ROM, m10k_with(R"("lines": {"clk0": "b_clk[3]", "89": 9}, "words": [1, 2, 3])"));
    const CDB_ATOM_NODE* rom = design->get_atom_netlist().find_node(1);
    const auto* lines = design->get_config_db().find_config(rom)->as_jw_m10k_config()->get_atom_port_info(rom);
    // The named line b_clk[3] must have become number 55, the form in which the configuration
    // keeps a line.
    EXPECT_EQ(lines->get_input_port(DB_CLOCK0), 55);
    EXPECT_EQ(lines->get_input_port(DB_RAM_READ_ENABLE.a), 9);
    // The design gives no line for this clock, yet its port must still hold a definite number.
    EXPECT_EQ(lines->get_input_port(DB_CLOCK1), 58);
    // Content is stored one bit position at a time, four bits for the four words, with the highest
    // bit printed first. Words 1, 2, 3, 0 have the low bits 1, 0, 1, 0, which print from word 3
    // down as 0101; their second bits 0, 1, 1, 0 print as 0110. The other 18 planes are empty: 18
    // * 4 = 72 zeros.
    EXPECT_EQ(CUT_RAM_UTIL::get_content(rom).to_string(), std::string(72, '0') + "0110" + "0101");
}

TEST(RamReader, RefusesWhatWouldBeTranslatedWrongly) {
    // Serves two rows. With "words" present the content would be given twice; without them its 4
    // bits fall short of the 4 * 20 = 80 that the widths call for.
    const std::string with_content = ROM + std::string(R"(, "bits": {"content": "0101"})");
    // clang-format off
    const std::array<std::string, 3> cases[] = {
        {ROM, R"("kind": "m20k", "atoms": [1])",                      "kind: the family has no block of this kind"},
        {R"("bool": {})", m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                "atom 1 lacks the enum attribute \"mode\""},
        {ROM, R"("kind": "m10k", "atoms": [1, 2])",                   "atoms: two RAMs must be packed"},
        {PACKED, R"("kind": "m10k", "atoms": [1, 2])",                "on different ports"},
        {ROM, R"("kind": "m10k", "atoms": [1], "rams": [])",          "rams: expected one entry for each"},
        {ROM, m10k_with(R"("lines": {"a_address": 0})"),              "lines.a_address: only a clock"},
        {ROM, m10k_with(R"("lines": {"clk0": "a_clk[4]"})"),          "lines.clk0: unknown line \"a_clk[4]\""},
        {ROM, m10k_with(R"("lines": {"clk0": 24, "33": 25})"),        "this input is given twice"},
        {ROM, m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "rams[0]: a ROM needs \"words\""},
        {ROM, m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [0, 0, 0, 0, 0])"),  "words: expected at most 4 entries"},
        {ROM, m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [1048576])"),        "from 0 to 1048575"},
        {PACKED, m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                         "half of an M10K cannot hold 512 words"},
        {DEEP_PORT_B, m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                    "rams[0]: an M10K cannot hold 1024 words of 20"},
        {WIDE_CONTENT, m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [])"),      "words: an M10K cannot hold 512 words of 40"},
        {R"("enum": {"mode": "rom"})", m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [])"), "has no data width"},
        {with_content, m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [])"),      "has the attribute \"content\" already"},
        {with_content, m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                   "has 4 bits; its widths need 80"},
        // The words take the width of the port that describes them unless they have their own.
        {R"("enum": {"mode": "rom", "content_view": "b"}, "uint": {"a_data_width": 8, "a_address_width": 2, "b_data_width": 3, "b_address_width": 2})",
         m10k_with(R"("lines": {"clk0": "a_clk[0]"}, "words": [7])"),
         "rams[0]: the content of atom 1 has words of 3 bits, which an M10K does not store; it stores 1, 2, 4, 5, 8, 10, 16, 20, 32, 40"},
    };
    // clang-format on
    for (const auto& row : cases) {
        // Columns are the atom keys, the block keys and a part of the message. Matching a
        // substring lets a row name only the part that tells its refusal from the others, but a
        // row must then be specific enough not to match another error.
        EXPECT_REFUSED(read_rams(row[0], row[1]), testing::HasSubstr(row[2]));
    }
}

// The translator looks a line up for every clock and clear that a port with a place on the block names, and each side
// of the block has one multiplexer for each group of lines.
TEST(RamReader, RefusesAControlWithoutItsLineOrOnAnotherGroupsOrSides) {
    // The output register runs on clk1 while the address stays on clk0, so a line for clk0 alone
    // is not enough. The expected message names the output clock, which shows that the address
    // clock was satisfied.
    const std::string registered_rom =
        R"("enum": {"mode": "rom", "a_output_clock": "clk1"}, "uint": {"a_data_width": 20, "a_address_width": 2},
           "bool": {"a_output_registered": true})";
    // The output is registered here so that its clock enable matters. The refusal points at the
    // attribute of the atom, not at the lines, since no choice of line could make ena2 acceptable.
    const std::string gated_rom = R"("enum": {"mode": "rom", "a_output_clock_enable": "ena2"},
        "uint": {"a_data_width": 20, "a_address_width": 2}, "bool": {"a_output_registered": true})";
    // 2^8 = 256 words of 40 bits fill the 10240 bits of the block exactly. At this width the ROM
    // also uses side b, so a line for b_read_enable is accepted although the mode has one port;
    // b_write_enable is still refused because a ROM is never written.
    const std::string wide_rom = R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 40, "a_address_width": 8})";
    // This and the next string differ only in the mode. With two ports the clear of port b needs a
    // line; with a single port, port b has no place on the block, so the same attribute is ignored
    // and giving port b a line is the error.
    const std::string two_ports =
        R"("enum": {"mode": "true_dual_port", "b_output_clear": "clr1"}, "uint": {"a_data_width": 8, "a_address_width": 4})";
    const std::string one_port =
        R"("enum": {"mode": "single_port", "b_output_clear": "clr1"}, "uint": {"a_data_width": 8, "a_address_width": 4})";
    // Unpacked, port a sits on physical port a, so its address clear has to come in on side a and
    // b_clear[2] is refused.
    const std::string address_cleared =
        R"("enum": {"mode": "single_port", "a_address_clear": "clr0"}, "uint": {"a_data_width": 8, "a_address_width": 4})";
    // The same clear on b_clear[2] is right here, because port a of the RAM is placed on physical
    // port b. 256 words of 20 bits are 5120, just half of the block, so size cannot be what a row
    // with this string fails on.
    const std::string packed_on_b = R"("enum": {"mode": "single_port", "physical_port": "b", "a_address_clear": "clr0"},
        "bool": {"packed": true}, "uint": {"a_data_width": 20, "a_address_width": 8})";
    const std::string packed_rom =
        R"("enum": {"mode": "rom"}, "bool": {"packed": true}, "uint": {"a_data_width": 20, "a_address_width": 2})";
    // Takes the data-in clock away from the RAM above. Side b has a clock line in its row, and the
    // refusal must come all the same.
    const std::string packed_on_b_unclocked =
        R"("enum": {"mode": "single_port", "physical_port": "b", "a_address_clear": "clr0", "a_data_in_clock": "none"},
           "bool": {"packed": true}, "uint": {"a_data_width": 20, "a_address_width": 8})";
    // Starts with a comma because it is appended to the keys of an entry. A ROM must have "words",
    // but the list may be empty, which lets the rows for ROMs get past that check to the one they
    // are about; RAMs that can be written go without it.
    const std::string words = R"(, "words": [])";
    // clang-format off
    const std::array<std::string, 3> cases[] = {
        {ROM,          m10k_with(R"("lines": {"clk0": "b_clk[3]"})" + words),                    "(no error)"},
        {ROM,          m10k_with(R"("lines": {"clk0": "a_clear[0]"})" + words),                  "lines.clk0: this input comes on a line of the group clk, not clear"},
        {ROM,          m10k_with(R"("lines": {"clk0": "a_clk[0]", "ena0": "a_ce1[1]"})" + words), "lines.ena0: this input comes on a line of the group ce0, not ce1"},
        {ROM,          m10k_with(R"("lines": {"clk0": "a_clk[0]", "clk1": "a_clk[1]"})" + words), "lines.clk1: this side of the block takes a_clk[0] for the group already"},
        {ROM,          m10k_with(R"("lines": {"clk0": "a_clk[0]", "clk1": "b_clk[1]"})" + words), "(no error)"},
        {ROM,          m10k_with(R"("lines": {})" + words),                                      "rams[0].lines: atom 1: the address clock of port a is clk0, which needs a line"},
        {registered_rom, m10k_with(R"("lines": {"clk0": "a_clk[0]"})" + words),
                                                                                                   "atom 1: the output clock of port a is clk1, which needs a line"},
        {two_ports,    m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "atom 1: the output clear of port b is clr1, which needs a line"},
        {one_port,     m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "(no error)"},
        {R"("enum": {"mode": "single_port", "a_address_clock": "none"}, "uint": {"a_data_width": 8, "a_address_width": 4})",
                       m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "rams[0]: atom 1: port a of an M10K needs its address clock"},
        {R"("enum": {"mode": "single_port", "a_read_enable_clock": "none", "a_write_enable_clock": "none"}, "uint": {"a_data_width": 8, "a_address_width": 4})",
                       m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "atom 1: port a of an M10K needs its read- or write-enable clock"},
        {R"("enum": {"mode": "single_port", "a_data_in_clock": "none"}, "uint": {"a_data_width": 8, "a_address_width": 4})",
                       m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "atom 1: port a of an M10K needs its data-in clock"},
        {R"("enum": {"mode": "rom", "a_data_in_clock": "none"}, "uint": {"a_data_width": 8, "a_address_width": 4})",
                       m10k_with(R"("lines": {"clk0": "a_clk[0]"})" + words),                    "(no error)"},
        {R"("enum": {"mode": "single_port", "a_output_clock": "none"}, "uint": {"a_data_width": 8, "a_address_width": 4}, "bool": {"a_output_registered": true})",
                       m10k_with(R"("lines": {"clk0": "a_clk[0]"})"),                            "atom 1: port a of an M10K needs its output clock"},
        {one_port,     m10k_with(R"("lines": {"clk0": "a_clk[0]", "b_write_enable": "b_we[0]"})"), "atom 1: port b has no place on the block in this mode, so b_write_enable has no line"},
        {wide_rom,     m10k_with(R"("lines": {"clk0": "a_clk[0]", "b_read_enable": "b_re[1]"})" + words), "(no error)"},
        {gated_rom,    m10k_with(R"("lines": {"clk0": "a_clk[0]"})" + words),
                                                                                                   "atoms[0].enum.a_output_clock_enable: an output register takes ena0 or ena1"},
        {address_cleared, m10k_with(R"("lines": {"clk0": "a_clk[0]", "clr0": "b_clear[2]"})"),  "atom 1: port a takes physical port a, whose address clear clr0 comes on side a"},
        {packed_on_b,  m10k_with(R"("lines": {"clk0": "a_clk[0]", "clr0": "b_clear[2]"})"),     "(no error)"},
        // Its data-in registers would take the clock of side a, whatever enters there.
        {packed_on_b_unclocked, m10k_with(R"("lines": {"clk0": "b_clk[0]", "clr0": "b_clear[2]"})"), "atom 1: port a of an M10K needs its data-in clock"},
        {one_port,     m10k_with(R"("lines": {"clk0": "a_clk[0]", "a_write_enable": "b_we[0]"})"), "atom 1: a single-port RAM that is not packed has its a_write_enable on side a"},
        {packed_on_b,  m10k_with(R"("lines": {"clk0": "a_clk[0]", "clr0": "a_clear[0]", "a_write_enable": "b_we[0]"})"), "(no error)"},
        // A ROM, packed or not, takes no write enable, even on the line that its translation would pick for none.
        {packed_rom,   m10k_with(R"("lines": {"clk0": "a_clk[0]", "a_write_enable": "a_we[1]"})" + words), "atom 1: a ROM is never written, so its a_write_enable has no line"},
        {ROM,          m10k_with(R"("lines": {"clk0": "a_clk[0]", "a_write_enable": "a_we[3]"})" + words), "a ROM is never written"},
        {wide_rom,     m10k_with(R"("lines": {"clk0": "a_clk[0]", "b_write_enable": "b_we[3]"})" + words), "a ROM is never written, so its b_write_enable"},
    };
    // clang-format on
    for (const auto& row : cases) {
        // The keys are printed on failure, since the loop has one source line for all rows and the
        // message alone would not tell which design went wrong.
        EXPECT_REFUSED(read_rams(row[0], row[1]), testing::HasSubstr(row[2])) << row[0] << row[1];
    }
}

// Each stops the M10K translator: a setting of a side or of the block that two registers or two RAMs disagree on, a
// content that the block cannot hold, and a clock that a register lacks or has no use for.
TEST(RamReader, RefusesWhatStopsTheM10kTranslator) {
    // Unlike read_rams, this gives the two atoms different keys, which is needed to make them
    // disagree on a setting of the block. An empty second argument leaves atom 2 out of the design
    // and of the block, and the entries passed in must match: one object for one atom, two for
    // both.
    const auto read_m10k = [](std::string_view first, std::string_view second, std::string_view entries) {
        const std::string other = second.empty() ? "" : fmt::format(R"(, {{"id": 2, "type": "ram", {}}})", second);
        // The four placeholders are filled in order: keys of atom 1, the whole of atom 2 with its
        // leading comma, the addition to the block's atom list, and the entries. With two RAMs the
        // list reads [1, 2], with one it reads [1].
        return read_design(fmt::format(R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "ram", {}}}{}],
            "blocks": [{{"name": "block", "kind": "m10k", "atoms": [1{}], "rams": [{}]}}]}})",
                                       first, other, second.empty() ? "" : ", 2", entries));
    };
    // A format string itself, hence the doubled braces, unlike the fragments that are only
    // inserted. The first placeholder takes the physical port and the second further enum keys,
    // which bring their own comma or are empty.
    const std::string packed = R"("enum": {{"mode": "rom", "physical_port": "{}"{}}}, "bool": {{"packed": true}},
        "uint": {{"a_data_width": 8, "a_address_width": 4}})";
    const auto packed_on = [&](std::string_view port, std::string_view more) {
        // fmt checks format strings at compile time, and this one is a std::string built at run
        // time, so it has to be wrapped in fmt::runtime.
        return fmt::format(fmt::runtime(packed), port, more);
    };
    const std::string rom = R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 8, "a_address_width": 4})";
    const std::string clock_line = R"({"atom": 1, "lines": {"clk0": "a_clk[0]"}, "words": []})";
    // Port A describes just 16 words, but the content is laid out for port B: 2^14 = 16384 words
    // of 1 bit, more than the 10240 bits of the block. The content has exactly 16384 digits, so
    // that the row is refused for its size and not for a length that does not match.
    const std::string view_b = R"("enum": {"mode": "rom", "content_view": "b"},
        "uint": {"a_data_width": 1, "a_address_width": 4, "b_data_width_mode": 1, "b_address_width": 14},
        "bits": {"content": ")" +
                               std::string(16384, '0') + "\"}";
    // Only port A's planes, which the block stores as words of port A's width.
    const std::string packed_view_b = R"("enum": {"mode": "rom", "content_view": "b"}, "bool": {"packed": true},
        "uint": {"a_data_width": 20, "a_address_width": 2, "b_data_width_mode": 40, "b_address_width": 10},
        "bits": {"content": ")" + std::string(20480, '0') +
                                      "\"}";
    // A ROM of 8 bits on port A that is read 32 bits wide through port B. Port B then needs an
    // address clock of its own: the row without "b_clock" is refused, and the one that adds it as
    // clk0 is accepted on the same single line.
    const std::string wide_through_b =
        R"("enum": {{"mode": "rom"{}}}, "uint": {{"a_data_width": 8, "b_data_width": 32, "a_address_width": 4}})";
    // The clock of port B decides which side its input registers belong to. Left at clk0 they
    // share side a with registers that have no clock enable, which conflicts with ena3; moved to
    // clk1, which enters on b_clk[0], they have side b to themselves and the design is accepted.
    const std::string two_ports = R"("enum": {{"mode": "true_dual_port", "b_input_clock_enable": "ena3"{}}},
        "uint": {{"a_data_width": 8, "a_address_width": 4}})";
    // clang-format off
    const std::array<std::string, 4> cases[] = {
        {packed_on("a", R"(, "bist": "on")"), packed_on("b", R"(, "bist": "on")"),
         clock_line + R"(, {"atom": 2, "lines": {"clk0": "b_clk[0]"}, "words": []})",                    "(no error)"},
        {packed_on("a", ""), packed_on("b", R"(, "bist": "on")"),
         clock_line + R"(, {"atom": 2, "lines": {"clk0": "b_clk[0]"}, "words": []})",                    "blocks[0].atoms: the RAMs of a block have the same bist"},
        {R"("enum": {"mode": "rom"}, "uint": {"a_data_width": 8, "a_data_width_mode": 19, "a_address_width": 4})", "", clock_line,
         "atoms[0].uint.a_data_width_mode: the content's words are as wide as a port of the block can be: 1, 2, 4, 5, 8, 10, 16, 20, 32, 40"},
        {view_b, "", R"({"atom": 1, "lines": {"clk0": "a_clk[0]"}})",                                  "rams[0]: an M10K cannot hold 16384 words of 1 bits"},
        {R"("enum": {"mode": "rom", "a_output_clock": "clk0"}, "uint": {"a_data_width": 8, "a_address_width": 4})", "", clock_line,
         "atoms[0].enum.a_output_clock: an output that is not registered has no output clock on an M10K"},
        {R"("enum": {"mode": "rom", "b_output_clock": "clk1"}, "uint": {"a_data_width": 8, "a_address_width": 4})", "", clock_line,
         "atoms[0].enum.b_output_clock: an output that is not registered"},
        {packed_view_b, "", R"({"atom": 1, "lines": {"clk0": "a_clk[0]"}})",                           "rams[0]: half of an M10K cannot hold 1024 words of 20 bits"},
        {fmt::format(fmt::runtime(wide_through_b), ""), "", clock_line,                                 "rams[0]: atom 1: port b of an M10K needs its address clock"},
        {fmt::format(fmt::runtime(wide_through_b), R"(, "b_clock": "clk0")"), "", clock_line,           "(no error)"},
        {fmt::format(fmt::runtime(two_ports), ""), "", R"({"atom": 1, "lines": {"clk0": "a_clk[0]"}})",
         "rams[0]: atom 1: its b_input_clock_enable is ena3, but side a, where its clock clk0 enters, gives those registers none already"},
        {fmt::format(fmt::runtime(two_ports), R"(, "b_clock": "clk1")"), "",
         R"({"atom": 1, "lines": {"clk0": "a_clk[0]", "clk1": "b_clk[0]"}})",                             "(no error)"},
    };
    // clang-format on
    for (const auto& row : cases) {
        // Columns are the keys of atom 1, the keys of atom 2 or nothing, the entries of "rams",
        // and a part of the message.
        EXPECT_REFUSED(read_m10k(row[0], row[1], row[2]), testing::HasSubstr(row[3])) << row[0] << row[1] << row[2];
    }
}

// The clock enables, clears and clocks that an M20K can take for a port, and the routes by which a
// clear may reach it. These blocks have no "rams" entries, so everything checked comes from the
// attributes and inputs of the atom.
TEST(RamReader, RefusesWhatPortAOfAnM20kLacksAndAClearThatComesByAnotherWay) {
    constexpr const char* RAM = R"("enum": {{"mode": "single_port"{}}}, "uint": {{"a_data_width": 8}})";
    const auto read_m20k = [&](std::string_view enums, std::string_view more) {
        // Atom 1 exists to drive the clear of the RAM, which is atom 2. Messages that give a path
        // count from zero and say atoms[1], while those that give an id say atom 2; both mean the
        // RAM. The inner format fills in the enum keys, and the second argument follows with its
        // own leading comma.
        return read_design(fmt::format(R"({{"family": "kazmerv",
            "atoms": [{{"id": 1, "type": "virtual_pins"}}, {{"id": 2, "type": "ram", {}{}}}],
            "blocks": [{{"name": "block", "kind": "m20k", "atoms": [2]}}]}})",
                                       fmt::format(fmt::runtime(RAM), enums), more));
    };
    // Adds a routing_element and a clr0 input driven by atom 1. The argument goes inside the input
    // object, so an empty one gives an input without a route, which is refused for a routed RAM.
    const auto clear = [](std::string_view route) {
        return fmt::format(
            R"(, "routing_element": "atom", "inputs": [{{"port": "clr0", "from": {{"atom": 1, "port": "out"}}{}}}])",
            route);
    };
    // clang-format off
    const std::array<std::string, 3> cases[] = {
        {R"(, "a_input_clock_enable": "ena2", "a_core_clock_enable": "ena0", "a_address_clear": "clr0")", "", "(no error)"},
        {R"(, "a_input_clock_enable": "ena1")", "",    "blocks[0].atoms: atom 2: the input clock enable of port a is ena1; an M20K takes ena0 or ena2 there"},
        {R"(, "a_core_clock_enable": "ena3")", "",     "the core clock enable of port a is ena3"},
        {R"(, "a_address_clear": "clr1")", "",         "atom 2: the address clear of port a is clr1; an M20K takes clr0 there"},
        {R"(, "a_data_in_clock": "none")", "",       "atom 2: port a of an M20K needs its data-in clock"},
        {R"(, "a_address_clock": "none")", "",       "atom 2: port a of an M20K needs its address clock"},
        {R"(, "a_output_clock": "none")", R"(, "bool": {"a_output_registered": true})", "atom 2: port a of an M20K needs its output clock"},
        {R"(, "b_clock": "none")", R"(, "bool": {"b_output_registered": true})", "(no error)"},
        {R"(, "a_output_clock_enable": "ena1", "b_output_clock_enable": "ena0")", "", "(no error)"},
        {R"(, "b_output_clock_enable": "ena3")", "",   "atoms[1].enum.b_output_clock_enable: an output register takes ena0 or ena1"},
        {R"(, "ecc_pipeline_stage": "on")", R"(, "bool": {"ecc": true})", "(no error)"},
        {R"(, "ecc_pipeline_stage": "on")", "",        "atoms[1].enum.ecc_pipeline_stage: on needs the bool attribute ecc"},
        {R"(, "a_write_mode": "none")", "",          "atoms[1].enum.a_write_mode: a port of a RAM that is not a ROM is written"},
        {"", clear(R"(, "route": ["lab_clock", "global_local_sel", "m20k_input"])"),                  "(no error)"},
        {"", clear(R"(, "route": ["leim", "control_input", "global_local_sel", "m20k_input"])"),      "(no error)"},
        {"", clear(""),                                      "atoms[1].inputs[0]: a ram with a routing_element needs a route for each clear"},
        {"", clear(R"(, "route": ["leim", "m20k_input"])"), "atoms[1].inputs[0].route: a clear comes to an M20K by [lab_clock, global_local_sel, m20k_input] or"},
        {"", R"(, "inputs": [{"port": "clr0", "from": {"atom": 1, "port": "out"}, "route": ["leim", "control_input", "m20k_input"]}])",
                                                        "inputs[0].route: of the inputs of a ram, only a clr0 or clr1"},
    };
    // clang-format on
    for (const auto& row : cases) {
        // Columns are extra enum keys, extra keys of the atom, and a part of the message.
        EXPECT_REFUSED(read_m20k(row[0], row[1]), testing::HasSubstr(row[2])) << row[0] << row[1];
    }
    // Takes all keys of the RAM from the caller, including the mode and widths that read_m20k
    // fixes, and needs no second atom because nothing here is routed from another one.
    const auto read_alone = [](std::string_view keys) {
        return read_design(fmt::format(R"({{"family": "kazmerv", "atoms": [{{"id": 1, "type": "ram", {}}}],
            "blocks": [{{"name": "block", "kind": "m20k", "atoms": [1]}}]}})",
                                       keys));
    };
    // A missing clock on port b is an error only when the mode uses that port: the table above
    // accepts "b_clock": "none" for a single-port RAM.
    EXPECT_REFUSED(
        read_alone(R"("enum": {"mode": "true_dual_port", "b_address_clock": "none"}, "uint": {"a_data_width": 8})"),
        testing::HasSubstr("atom 1: port b of an M20K needs its address clock"));
    // A RAM that is routed keeps its widths; port B of a single-port one has none.
    EXPECT_REFUSED(read_alone(R"("enum": {"mode": "single_port"}, "uint": {"a_data_width": 3})"),
                   testing::Eq("(no error)"));
    // An exact match instead of a substring. Port a has a permitted width of 10, and the absent
    // width of port b must not be checked as if it were a bad one.
    EXPECT_REFUSED(
        read_alone(R"("routing_element": "atom", "enum": {"mode": "single_port"}, "uint": {"a_data_width": 10})"),
        testing::Eq("(no error)"));
    // The width of 3 that was accepted above without a routing_element is refused with one. Port a
    // is valid at 8, so the message has to name port b, which this mode does use.
    EXPECT_REFUSED(
        read_alone(
            R"("routing_element": "atom", "enum": {"mode": "true_dual_port"}, "uint": {"a_data_width": 8, "b_data_width": 3})"),
        testing::HasSubstr(
            "atom 1: port b of an M20K with a routing_element has a data width of 1, 2, 4, 5, 8, 10, 16, 20, "
            "32, 40, not 3"));
}

}  // namespace
