// What docs/design-file.md says a design gives, checked against the shell. The snippets and the expected outcomes are
// read from the page itself, so that the page cannot drift from the code unseen.
#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>
#include <set>
#include <span>
#include <sys/wait.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/catalog/catalog.h"
#include "platform/runtime/fio.h"
#include "platform/runtime/gen_string.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

const std::string& get_page() {
    static const std::string page = fio_read_file(VANTREL_SOURCE_DIR "/docs/design-file.md");
    return page;
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The code block that follows the mark `<!-- design: NAME -->`.
std::string get_snippet(std::string_view name) {
    const std::string& page = get_page();
    const size_t mark = page.find(fmt::format("<!-- design: {} -->\n```json\n", name));
    EXPECT_NE(mark, std::string::npos) << name;
    const size_t start = page.find('\n', page.find("```json", mark)) + 1;
    return page.substr(start, page.find("```\n", start) - start);
}

// The lines of the table that begins at the heading, below its heading and its rule.
std::vector<std::string> get_table_rows(std::string_view heading) {
    const std::string& page = get_page();
    const size_t table = page.find(heading);
    EXPECT_NE(table, std::string::npos) << heading;
    std::vector<std::string> lines = split_lines(page.substr(table));
    const auto end = std::ranges::find_if(lines, [](const std::string& line) { return !line.starts_with("|"); });
    return {lines.begin() + 2, end};
}

// The cells of a row of a table, without the empty ones at either end.
std::vector<std::string> split_cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '|');) {
        cells.push_back(std::regex_replace(cell, std::regex("^ +| +$"), ""));
    }
    return cells.empty() ? cells : std::vector(cells.begin() + 1, cells.end());
}

// The cells of the first table row after `after` whose first cell is `first`.
std::vector<std::string> get_row(std::string_view after, std::string_view first) {
    const std::string& page = get_page();
    const size_t from = page.find(after);
    EXPECT_NE(from, std::string::npos) << after;
    for (const std::string& line : split_lines(page.substr(from))) {
        if (std::vector<std::string> cells = split_cells(line); !cells.empty() && cells[0] == first) {
            return cells;
        }
    }
    ADD_FAILURE() << "no row " << first << " after " << after;
    return {};
}

// The pieces of code in a cell, joined into one object: `"a": [1]`, `"b": [2]` gives {"a": [1], "b": [2]}.
json read_cell_object(const std::string& cell) {
    std::string members;
    const std::regex code("`([^`]*)`");
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), code); match != std::sregex_iterator(); ++match) {
        members += (members.empty() ? "" : ", ") + (*match)[1].str();
    }
    return json::parse("{" + members + "}");
}

struct RUN {
    int status;
    std::string output;
    std::string errors;
    json result;
};

// Translates the design as scripts/translate.tcl does, in the working directory, from a file named design.json.
RUN translate(const std::string& design) {
    write_file("design.json", design);
    const int status = std::system(fmt::format("'{}' '{}/scripts/translate.tcl' design.json result >stdout 2>stderr",
                                               VANTREL_SHELL, VANTREL_SOURCE_DIR)
                                       .c_str());
    RUN run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, fio_read_file("stdout"), fio_read_file("stderr"), {}};
    if (run.status == 0) {
        run.result = json::parse(fio_read_file("result"));
    }
    return run;
}

TEST(DesignFilePage, FirstDesignTranslatesItsBlockAndCountsThePinsAsUntranslated) {
    const SCRATCH_FOLDER folder;
    const RUN run = translate(get_snippet("pcie"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.output, HasSubstr("result: blocks translated 1, atoms untranslated 1"));
    EXPECT_EQ(run.result["untranslated_atoms"], json::array({1}));
}

// A LUT in fragment 0 that feeds a register in fragment 1, with the items and the LCB of the page's row.
json make_register_design(std::string_view family, const json& items, const json& lcb) {
    json design = json::parse(R"({
      "atoms": [
        {"id": 1, "type": "virtual_pins", "inputs": [{"port": "in", "from": {"atom": 11, "port": "q"}}]},
        {"id": 10, "type": "lcell_comb",
         "bits": {"lut_mask": "1010101010101010101010101010101010101010101010101010101010101010"},
         "inputs": [{"port": "dataa", "from": {"atom": 1, "port": "out", "bit": 1}}]},
        {"id": 11, "type": "ff",
         "inputs": [{"port": "d", "from": {"atom": 10, "port": "combout"}},
                    {"port": "clk", "from": {"atom": 1, "port": "out"}}]}
      ],
      "blocks": [{"name": "lab", "kind": "lab", "x": 1, "y": 1, "atoms": [10, 11],
                  "ales": [{"index": 0, "fragments": [10, 11],
                            "inputs": {"leima": {"atom": 10, "port": "dataa"}},
                            "outputs": {"ble0_leout0": {"atom": 11, "port": "q"}}}]}]
    })");
    design["family"] = family;
    design["blocks"][0]["ales"][0]["items"] = items;
    if (!lcb.empty()) {
        design["blocks"][0]["lcb"] = lcb;
    }
    return design;
}

// A typed atom's attributes of the kind come out by number, and so do the values of its enumerations; this names them,
// as the catalogue does.
std::map<std::string, std::string> get_named_values(const json& atom, CGA_KIND kind) {
    std::map<std::string, std::string> names;
    const json& values = atom[cga_get_kind_name(kind)];
    if (atom["type"].is_string()) {
        for (const auto& [name, value] : values.items()) {
            names[gen_tolower(name)] = value;
        }
        return names;
    }
    const CDB_ATOM_TYPE_INFO* type = CATALOG::get().find_atom_type(CDB_ATOM_TYPE{atom["type"].get<int>()});
    for (const auto& [id, value] : values.items()) {
        const CGA_ATTRIBUTE* attribute = type->find_attribute({kind, std::stoi(id)});
        names[gen_tolower(type->get_short_name(*attribute))] =
            kind == CGA_KIND_ENUM ? std::string(attribute->get_value_name(value.get<int>())) : value.get<std::string>();
    }
    return names;
}

struct REGISTER_ROW {
    const char* row;
    const char* family;
    const char* register_mode;  // where the family keeps the mode of the top half's first register
};

// The first match of the pattern on the page, whose groups are what the page promises.
std::smatch find_on_page(const char* pattern) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(get_page(), match, std::regex(pattern))) << pattern;
    return match;
}

// The items and the LCB of the family's row.
std::pair<json, json> read_register_row(std::string_view row) {
    const std::vector<std::string> cells = get_row("A register in use needs several items", row);
    EXPECT_EQ(cells.size(), 3U);
    json items = json::parse("{" + find_on_page("`items` of the ALE, beside `([^`]*)`")[1].str() + "}");
    items.update(read_cell_object(cells.at(1)));
    return {items, cells.at(2) == "none" ? json::object() : read_cell_object(cells.at(2))};
}

std::map<std::string, std::string> translate_register(const char* family, const json& items, const json& lcb) {
    const RUN run = translate(make_register_design(family, items, lcb).dump());
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.status == 0 ? get_named_values(run.result["blocks"][0]["physical_atoms"][0], CGA_KIND_ENUM)
                           : std::map<std::string, std::string>{};
}

class RegisterRow : public testing::TestWithParam<REGISTER_ROW> {};

TEST_P(RegisterRow, GivesALutThatFeedsAPlainRegister) {
    const SCRATCH_FOLDER folder;
    const auto [items, lcb] = read_register_row(GetParam().row);
    const std::map<std::string, std::string> enums = translate_register(GetParam().family, items, lcb);
    const std::smatch modes = find_on_page(
        "The register's mode is then `(\\w+)` on JW and `(\\w+)` on KZ, and "
        "`leout0` of the top half gives\\s+`(\\w+)` on JW and `(\\w+)` on KZ");
    ASSERT_EQ(modes.size(), 5U);
    const bool is_jw = std::string_view(GetParam().row) == "JW";
    ASSERT_TRUE(enums.contains(GetParam().register_mode));
    EXPECT_EQ(enums.at(GetParam().register_mode), modes[is_jw ? 1 : 2].str());
    EXPECT_EQ(enums.at("xale0__xleout0__leout0"), modes[is_jw ? 3 : 4].str());
}

TEST(RegisterRow, WithoutTheItemsOfAPlainRegisterMakesAPackedOneOnJw) {
    const SCRATCH_FOLDER folder;
    auto [items, lcb] = read_register_row("JW");
    const std::smatch packed = find_on_page(
        "On JW, the same items without `(\\w+)` and `(\\w+)` make it a packed register, fed past the LUT:\\s+`(\\w+)`");
    ASSERT_EQ(packed.size(), 4U);
    items.erase(packed[1].str());
    items.erase(packed[2].str());
    EXPECT_EQ(translate_register("jowellv", items, lcb)["xale0__xreg_ble0__register_mode_dff0"], packed[3].str());
}

INSTANTIATE_TEST_SUITE_P(Each, RegisterRow,
                         testing::Values(REGISTER_ROW{"JW", "jowellv", "xale0__xreg_ble0__register_mode_dff0"},
                                         REGISTER_ROW{"KZ", "kazmerv", "xale0__xreg_top__register_mode0"}),
                         [](const auto& info) { return std::string(info.param.row); });

// A chain end, as the table of a JW LAB's positions gives it: a position, in the LAB of that offset.
using CHAIN_END = std::pair<int, int>;

// "57 or 27 of LAB L + 1", "57 of LAB L + 1, or 27", "z - 3", with the position z.
std::set<CHAIN_END> read_chain_ends(const std::string& cell, int z) {
    std::set<CHAIN_END> ends;
    const std::string groups = std::regex_replace(cell, std::regex(", past .*$"), "");
    const std::regex group("([^,]+?)(?: of LAB L ([+-]) 1)?(?:, or |$)");
    for (auto match = std::sregex_iterator(groups.begin(), groups.end(), group); match != std::sregex_iterator();
         ++match) {
        const int offset = !(*match)[2].matched ? 0 : (*match)[2] == "+" ? 1 : -1;
        const std::string positions = (*match)[1];
        const std::regex position("z ([+-]) (\\d+)|(\\d+)");
        for (auto number = std::sregex_iterator(positions.begin(), positions.end(), position);
             number != std::sregex_iterator(); ++number) {
            const int step = (*number)[1].matched ? std::stoi((*number)[2]) * ((*number)[1] == "+" ? 1 : -1) : 0;
            ends.insert({offset, (*number)[3].matched ? std::stoi((*number)[3]) : z + step});
        }
    }
    return ends;
}

// Each position of the table takes the ends that its row gives, and no other; "any other" stands for a few.
TEST(DesignFilePage, EachChainPositionTakesTheEndsOfItsRowAndNoOthers) {
    constexpr int LAB = 7;
    const auto try_end = [&](int z, const char* key, const CHAIN_END& end) {
        const int ale = z / 6;
        const std::string halves = z % 6 == 0 ? "{}" : "null, {}";
        const std::string text = fmt::format(
            R"({{"family": "jowellv", "atoms": [{{"id": 1, "type": "lcell_comb"}}],
            "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1], "x": 1, "y": 1, "chain_index": {},
                        "ales": [{{"index": {}, "fragments": [1], "chains": [{}]}}]}}]}})",
            LAB, ale,
            std::regex_replace(halves, std::regex("\\{\\}"),
                               fmt::format(R"({{"{}": {{"lab": {}, "z": {}}}}})", key, LAB + end.first, end.second)));
        return get_user_error([&] { read_design(text); }) == "(no error)";
    };
    int rows = 0;
    for (const std::string& line : get_table_rows("| position | an input comes from | an output goes to |")) {
        const std::vector<std::string> cells = split_cells(line);
        ASSERT_EQ(cells.size(), 3U) << line;
        const std::vector<int> positions =
            cells[0] == "any other" ? std::vector<int>{3, 6, 24, 33, 54} : std::vector<int>{std::stoi(cells[0])};
        for (const int z : positions) {
            const std::set<CHAIN_END> sources = read_chain_ends(cells[1], z);
            const std::set<CHAIN_END> destinations = read_chain_ends(cells[2], z);
            ASSERT_FALSE(sources.empty() || destinations.empty()) << line;
            for (int offset = -1; offset <= 1; ++offset) {
                for (int other = 0; other < 60; other += 3) {
                    const CHAIN_END end{offset, other};
                    EXPECT_EQ(try_end(z, "carry_in", end), sources.contains(end)) << z << " from " << other;
                    EXPECT_EQ(try_end(z, "share_out", end), destinations.contains(end)) << z << " to " << other;
                }
            }
        }
        ++rows;
    }
    EXPECT_EQ(rows, 5);
}

// The page quotes these errors; each case is a design that the quoted text describes.
struct QUOTED_ERROR {
    const char* where;
    const char* design;
};

const QUOTED_ERROR QUOTED_ERRORS[] = {
    {"atoms[1].inputs[0].port",
     R"({"family": "kazmerv", "atoms": [{"id": 1, "type": "virtual_pins"},
         {"id": 2, "type": "dpa_rx", "inputs": [{"port": "clock", "tie": "gnd"}]}], "blocks": []})"},
    {"parse error", "{\n  \"family\": \"kazmerv\",\n  \"atoms\": [\n    {\"id\": 1e400}\n  ],\n  \"blocks\": []\n}\n"},
};

TEST(DesignFilePage, EachQuotedErrorIsWhatItsDesignGives) {
    std::vector<std::string> quoted;
    for (const std::string& line : split_lines(get_page())) {
        if (line.starts_with("    Error: design.json: ")) {
            quoted.push_back(line.substr(4));
        }
    }
    ASSERT_EQ(quoted.size(), std::size(QUOTED_ERRORS));
    const SCRATCH_FOLDER folder;
    for (const auto& [where, design] : QUOTED_ERRORS) {
        const std::string start = fmt::format("Error: design.json: {}", where);
        const auto text =
            std::ranges::find_if(quoted, [&](const std::string& line) { return line.starts_with(start); });
        ASSERT_NE(text, quoted.end()) << where;
        const RUN run = translate(design);
        EXPECT_EQ(run.status, 1) << where;
        EXPECT_THAT(run.errors, HasSubstr(*text + "\n"));
    }
}

// "Text that is not JSON, lists and objects nested more than N deep ... are told by line and column".
TEST(DesignFilePage, NestingPastTheStatedDepthIsToldByLineAndColumn) {
    std::smatch match;
    ASSERT_TRUE(std::regex_search(get_page(), match, std::regex("nested more than ([0-9]+) deep")));
    const int deepest = std::stoi(match[1]);
    // The document is the first level, the list of atoms the second, and the atom the third.
    const std::string line = R"(  "atoms": [{"id": 1, "type": "virtual_pins", "x": )";
    const auto nested = [&](int depth) {
        return fmt::format("{{\"family\": \"kazmerv\", \"blocks\": [],\n{}{}0{}}}]}}", line,
                           std::string(depth - 3, '['), std::string(depth - 3, ']'));
    };
    const SCRATCH_FOLDER folder;
    EXPECT_THAT(translate(nested(deepest)).errors, HasSubstr(": atoms[0]: unknown key \"x\""));
    const size_t column = line.size() + deepest - 2;  // the bracket that opens the level past the deepest
    EXPECT_THAT(translate(nested(deepest + 1)).errors,
                HasSubstr(fmt::format("design.json: parse error at line 2, column {}: lists and objects are nested "
                                      "more than {} deep",
                                      column, deepest)));
}

// "An atom in no block stays untranslated ... So does a block that its family has no translator for, with a warning",
// and a DPA block that holds both types.
TEST(DesignFilePage, ABlockWithoutATranslatorStaysUntranslatedWithAWarning) {
    const SCRATCH_FOLDER folder;
    const char* const patches[] = {
        R"([{"op": "replace", "path": "/family", "value": "jowellv"}])",
        R"([{"op": "replace", "path": "/blocks", "value": [{"name": "dpa_x0_y12", "kind": "dpa", "atoms": [2, 3, 4]}]}])",
    };
    for (const char* patch : patches) {
        const json design = json::parse(fio_read_file(get_example_path("kz_dpa"))).patch(json::parse(patch));
        const RUN run = translate(design.dump());
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_THAT(run.output, HasSubstr("result: blocks translated 0, atoms untranslated 4")) << patch;
        EXPECT_THAT(run.errors, HasSubstr("Warning: block \"dpa_x0_y12\" is untranslated")) << patch;
    }
}

// The page gives each of these ranges, and the reader keeps to it: the greatest value that the page allows translates,
// and the next is refused with its place in the file. Where the page gives the least value too, the same holds at that
// end. In the patch and the error, NAME is each of the names in turn, VALUE the value tried, and LEAST and GREATEST the
// ends.
struct RANGE_CASE {
    // A pattern whose last group is the greatest value that the page gives, and a group before it, if any, the least.
    const char* page;
    const char* example;
    std::vector<const char*> names;
    const char* patch;
    const char* where;
};

const RANGE_CASE RANGE_CASES[] = {
    {"`load_const_value` \\| 0 \\| at most (\\d+)\\.",
     "jw_dsp",
     {"load_const_value"},
     R"([{"op": "add", "path": "/atoms/1/uint", "value": {"NAME": VALUE}}])",
     "atoms[1].uint.NAME: expected a whole number from 0 to GREATEST"},
    {"JW takes only (\\d+),",
     "jw_dsp",
     {"18x18_sum", "18x18_pair"},
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "NAME"},
         {"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": VALUE}}])",
     "atoms[1].uint.mode_sub_location: expected a whole number from 0 to GREATEST; jowellv takes only GREATEST in "
     "mode"},
    {"but up to (\\d+) in modes 5 and 7",
     "jw_dsp",
     {"18x18_systolic", "18x18_chain"},
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "NAME"},
         {"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": VALUE}}])",
     "atoms[1].uint.mode_sub_location: expected a whole number from 0 to GREATEST"},
    {"`t1_delay` \\(input\\) and `t9_delay` \\(output and enable\\), to (\\d+);",
     "jw_dqs",
     {"t1_delay", "t9_delay"},
     R"([{"op": "add", "path": "/atoms/30/uint/NAME", "value": VALUE}])",
     "atoms[30].uint.NAME: expected a whole number from 0 to GREATEST"},
    {"`t3_0_delay` and `t3_1_delay`, to (\\d+);",
     "jw_dqs",
     {"t3_0_delay", "t3_1_delay"},
     R"([{"op": "add", "path": "/atoms/30/uint/NAME", "value": VALUE}])",
     "atoms[30].uint.NAME: expected a whole number from 0 to GREATEST"},
    {"on the strobe's IO also `t7_delay`[^|]*, to (\\d+) \\|",
     "jw_dqs",
     {"t7_delay", "t9_oct_delay", "t11_gating_delay", "t11_ungating_delay"},
     R"([{"op": "add", "path": "/atoms/18/uint/NAME", "value": VALUE}])",
     "blocks[0].sites.c0.pad: atom 19: uint NAME: expected a whole number from 0 to GREATEST"},
    {"`phase_setting`, (\\d+) to (\\d+):",
     "jw_dqs",
     {"phase_setting"},
     R"([{"op": "replace", "path": "/atoms/7/int/NAME", "value": VALUE}])",
     "blocks[0].sites.dqs.clock4: atom 8: int NAME: expected a whole number from LEAST to GREATEST"},
    {"Its first `POSTAMBLE_0P` one without `use_delayed_dqs` takes only (\\d+)\\.",
     "jw_dqs",
     {"phase_setting"},
     R"([{"op": "add", "path": "/atoms/6/int", "value": {"NAME": VALUE}}])",
     "blocks[0].sites.dqs.clock3: atom 7: int NAME: expected a whole number from 0 to GREATEST"},
    {"`a_rb_bslipcfg`: (\\d+) \\(default\\) to (\\d+);",
     "jw_dqs",
     {"a_rb_bslipcfg"},
     R"([{"op": "add", "path": "/atoms/41/uint", "value": {"NAME": VALUE}}])",
     "atoms[41].uint.NAME: expected a whole number from LEAST to GREATEST"},
};

std::string fill_in(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [placeholder, value] : values) {
        text = std::regex_replace(text, std::regex(placeholder), value);
    }
    return text;
}

json patch_example(const char* example, const std::string& patch) {
    return json::parse(fio_read_file(get_example_path(example))).patch(json::parse(patch));
}

TEST(DesignFilePage, EachEndOfARangeOfThePageTranslatesAndTheValueBeyondIsRefusedWhereItIsGiven) {
    const SCRATCH_FOLDER folder;
    for (const auto& [page, example, names, patch, where] : RANGE_CASES) {
        const std::smatch given = find_on_page(page);
        ASSERT_GE(given.size(), 2U) << page;
        const int64_t greatest = std::stoll(given[given.size() - 1].str());
        const int64_t least = given.size() > 2 ? std::stoll(given[1].str()) : 0;
        // Each end, and the value just outside it.
        std::vector<std::pair<int64_t, int64_t>> ends{{greatest, greatest + 1}};
        if (given.size() > 2) {
            ends.emplace_back(least, least - 1);
        }
        for (const char* name : names) {
            for (const auto& [end, outside] : ends) {
                const auto fill = [&](const char* text, int64_t value) {
                    return fill_in(text, {{"NAME", name},
                                          {"VALUE", std::to_string(value)},
                                          {"LEAST", std::to_string(least)},
                                          {"GREATEST", std::to_string(greatest)}});
                };
                const RUN taken = translate(patch_example(example, fill(patch, end)).dump());
                EXPECT_EQ(taken.status, 0) << fill(patch, end) << taken.errors;
                const RUN refused = translate(patch_example(example, fill(patch, outside)).dump());
                EXPECT_EQ(refused.status, 1) << fill(patch, outside);
                EXPECT_THAT(refused.errors, HasSubstr("Error: design.json: " + fill(where, outside)))
                    << fill(patch, outside);
            }
        }
    }
}

// Each KZ mode takes as many blocks as the page's table of modes gives it: the last of them translates, and the one
// after it is refused.
TEST(DesignFilePage, EachKzModeTakesTheBlocksOfTheTableOfModes) {
    const SCRATCH_FOLDER folder;
    const std::regex mode_name("`(\\w+)`");
    int tried = 0;
    for (const std::string& line : get_table_rows("| `mode` | | JW | KZ blocks |")) {
        const std::vector<std::string> cells = split_cells(line);
        ASSERT_GE(cells.size(), 4U) << line;
        if (cells[3].empty()) {
            continue;
        }
        const int blocks = std::stoi(cells[3]);
        for (auto match = std::sregex_iterator(cells[0].begin(), cells[0].end(), mode_name);
             match != std::sregex_iterator(); ++match, ++tried) {
            const std::string mode = (*match)[1].str();
            const auto patch = [&](int sub_location) {
                return patch_example("kz_dsp",
                                     fmt::format(R"([{{"op": "replace", "path": "/atoms/1/enum/mode", "value": "{}"}},
                    {{"op": "replace", "path": "/atoms/1/uint/mode_sub_location", "value": {}}}])",
                                                 mode, sub_location));
            };
            const RUN taken = translate(patch(blocks - 1).dump());
            EXPECT_EQ(taken.status, 0) << mode << taken.errors;
            const RUN refused = translate(patch(blocks).dump());
            EXPECT_EQ(refused.status, 1) << mode;
            EXPECT_THAT(refused.errors,
                        HasSubstr(fmt::format("Error: design.json: atoms[1].uint.mode_sub_location: expected a whole "
                                              "number from 0 to {}; mode {} has {} block{}",
                                              blocks - 1, mode, blocks, blocks == 1 ? "" : "s")));
        }
    }
    EXPECT_EQ(tried, 14);  // the modes of the KZ translator
}

// The bits of a number's lowest `width`, each inverted, highest first.
std::string invert_bits(int64_t number, size_t width) {
    std::string bits;
    for (size_t bit = width; bit-- > 0;) {
        bits += (number >> bit & 1) != 0 ? '0' : '1';
    }
    return bits;
}

// "The block holds it inverted in `load_const0` and `load_const1`: 5 appears as `111010`", and the coefficients "18
// bits each from coefficient 0 up: A in `coef_bank_x`, and B or the upper bits of A in `coef_bank_y`".
TEST(DesignFilePage, DspHoldsItsLoadConstantAndItsCoefficientsInverted) {
    const SCRATCH_FOLDER folder;
    const std::smatch constant = find_on_page("inverted in `(\\w+)` and `(\\w+)`: (\\d+) appears as `([01]+)`");
    ASSERT_EQ(constant.size(), 5U);
    const int value = std::stoi(constant[3].str());
    EXPECT_EQ(constant[4].str(), invert_bits(value, constant[4].length()));
    // The example tells the inverted bits from the reversed ones, as 42 would not.
    std::string reversed = invert_bits(~value, constant[4].length());
    std::ranges::reverse(reversed);
    EXPECT_NE(constant[4].str(), reversed);
    const std::smatch banks = find_on_page(
        "inverted, (\\d+) bits each from coefficient 0 up: A in `(\\w+)`, and B or the upper bits of A in `(\\w+)`");
    ASSERT_EQ(banks.size(), 4U);
    const size_t coef_bits = std::stoul(banks[1].str());
    const std::string zero = invert_bits(0, coef_bits);

    // Both examples are in 18x18 modes, where B has a bank of its own.
    for (const char* example : {"jw_dsp", "kz_dsp"}) {
        json design = json::parse(fio_read_file(get_example_path(example)));
        json& mac = design["atoms"][1];
        mac["uint"]["load_const_value"] = value;
        mac["int"] = {{"coef_a0", value}, {"coef_b1", value}};
        const RUN run = translate(design.dump());
        ASSERT_EQ(run.status, 0) << run.errors;
        const std::map<std::string, std::string> bits =
            get_named_values(run.result["blocks"][0]["physical_atoms"][0], CGA_KIND_BITVEC);
        EXPECT_EQ(bits.at(constant[1].str()), constant[4].str()) << example;
        EXPECT_EQ(bits.at(constant[2].str()), constant[4].str()) << example;
        // From the end of the text, which is coefficient 0.
        const auto coef = [&](const std::string& bank, size_t index) {
            const std::string& held = bits.at(bank);
            return held.substr(held.size() - (index + 1) * coef_bits, coef_bits);
        };
        EXPECT_EQ(coef(banks[2].str(), 0), invert_bits(value, coef_bits)) << example;
        EXPECT_EQ(coef(banks[2].str(), 1), zero) << example;
        EXPECT_EQ(coef(banks[3].str(), 0), zero) << example;
        EXPECT_EQ(coef(banks[3].str(), 1), invert_bits(value, coef_bits)) << example;
    }
}

// The keys of a `mac` that the page says have no effect, or none but one, leave the result as it is: each case is a
// design and a change to it, which keeps its bytes or changes them as the case says.
struct DSP_EFFECT_CASE {
    const char* claim;
    const char* example;
    const char* design;  // a patch to the example
    const char* change;  // a patch to that
    bool changes_bytes;
};

const DSP_EFFECT_CASE DSP_EFFECT_CASES[] = {
    {"`bx_signed` and `by_signed` have no effect in `9X9`", "kz_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "9x9"},
         {"op": "add", "path": "/atoms/1/enum/bx_clock", "value": "clk1"},
         {"op": "add", "path": "/atoms/1/enum/by_clock", "value": "clk1"},
         {"op": "add", "path": "/atoms/1/inputs/-", "value": {"port": "bx", "width": 9, "from": {"atom": 1, "port": "out", "bit": 200}}},
         {"op": "add", "path": "/atoms/1/inputs/-", "value": {"port": "by", "width": 9, "from": {"atom": 1, "port": "out", "bit": 210}}}])",
     R"([{"op": "add", "path": "/atoms/1/bool", "value": {"bx_signed": true, "by_signed": true}}])", false},
    {"nor in the modes whose B takes no operand", "kz_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "27x27"}])",
     R"([{"op": "add", "path": "/atoms/1/bool", "value": {"bx_signed": true, "by_signed": true}}])", false},
    {"`ax_signed`, `ay_signed`, `bx_signed`, `by_signed`", "kz_dsp", "[]",
     R"([{"op": "add", "path": "/atoms/2/bool/bx_signed", "value": false}])", true},
    {"`COEF` or `PREADDER` there changes nothing but", "jw_dsp", "[]",
     R"([{"op": "remove", "path": "/atoms/1/enum/bx_source"}])", false},
    {"`COEF` or `PREADDER` there changes nothing but", "jw_dsp",
     R"([{"op": "add", "path": "/atoms/2/enum/ay_source", "value": "preadder"}])",
     R"([{"op": "add", "path": "/atoms/2/enum/by_source", "value": "preadder"},
         {"op": "add", "path": "/atoms/2/enum/bx_source", "value": "preadder"}])",
     false},
    {"Outside the 18x18 modes `by_use_scan_in` sets no scan input", "kz_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "27x27"}])",
     R"([{"op": "add", "path": "/atoms/1/bool", "value": {"by_use_scan_in": true}},
         {"op": "add", "path": "/atoms/1/enum/by_clock", "value": "clk1"}])",
     false},
    {"it only makes `by_clock` count, for the register of B's y", "kz_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "27x27"}, {"op": "remove", "path": "/atoms/1/inputs/1"}])",
     R"([{"op": "add", "path": "/atoms/1/bool", "value": {"by_use_scan_in": true}},
         {"op": "add", "path": "/atoms/1/enum/by_clock", "value": "clk1"}])",
     true},
    {"`preadder_subtract_a` makes the pre-adder subtract", "jw_dsp",
     R"([{"op": "add", "path": "/atoms/2/enum/ay_source", "value": "preadder"}])",
     R"([{"op": "add", "path": "/atoms/2/bool/preadder_subtract_a", "value": true}])", true},
    {"and has no effect without the pre-adder", "jw_dsp", "[]",
     R"([{"op": "add", "path": "/atoms/2/bool/preadder_subtract_a", "value": true}])", false},
    {"`preadder_subtract_b` has no effect of its own", "jw_dsp",
     R"([{"op": "add", "path": "/atoms/2/enum/ay_source", "value": "preadder"}])",
     R"([{"op": "add", "path": "/atoms/2/bool/preadder_subtract_b", "value": true}])", false},
    // A mac that the pin maps never see keeps what its sources set.
    {"JW `9X9` has neither, and there a `mac` with either takes no data input and no connected input", "jw_dsp",
     R"([{"op": "replace", "path": "/atoms/1", "value": {"id": 2, "type": "mac", "inputs": [{"port": "ena"}], "enum": {"mode": "9x9"}}}])",
     R"([{"op": "add", "path": "/atoms/1/enum/ax_source", "value": "coef"}])", true},
    {"in modes 5 and 7, where it changes nothing but whether the block is the last", "jw_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "18x18_systolic"}])",
     R"([{"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": 7, "mode_size": 8}}])", false},
    {"in modes 5 and 7, where it changes nothing but whether the block is the last", "jw_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "18x18_systolic"}])",
     R"([{"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": 1}}])", true},
};

TEST(DesignFilePage, DspKeysWithoutEffectLeaveTheResult) {
    const SCRATCH_FOLDER folder;
    for (const auto& [claim, example, patch, change, changes_bytes] : DSP_EFFECT_CASES) {
        EXPECT_THAT(get_page(), HasSubstr(claim));
        const json design = patch_example(example, patch);
        const RUN before = translate(design.dump());
        ASSERT_EQ(before.status, 0) << claim << before.errors;
        const RUN after = translate(json(design).patch(json::parse(change)).dump());
        ASSERT_EQ(after.status, 0) << claim << after.errors;
        EXPECT_EQ(after.result != before.result, changes_bytes) << claim << "\n" << change;
    }
}

// "`dqs_network_width`: 9 (default), 18 or 36": each of them translates, and the numbers beside each are refused.
TEST(DesignFilePage, EachDqsNetworkWidthOfThePageTranslatesAndTheNumbersBesideItAreRefused) {
    const SCRATCH_FOLDER folder;
    const std::smatch given = find_on_page("`dqs_network_width`: (\\d+) \\(default\\), (\\d+) or (\\d+)");
    ASSERT_EQ(given.size(), 4U);
    const std::string complaint =
        fmt::format("Error: design.json: atoms[28].int.dqs_network_width: expected {}, {} or {}", given[1].str(),
                    given[2].str(), given[3].str());
    const auto patch = [](int width) {
        return patch_example(
            "jw_dqs",
            fmt::format(R"([{{"op": "add", "path": "/atoms/28/int", "value": {{"dqs_network_width": {}}}}}])", width));
    };
    for (size_t index = 1; index < given.size(); ++index) {
        const int width = std::stoi(given[index].str());
        const RUN taken = translate(patch(width).dump());
        EXPECT_EQ(taken.status, 0) << width << taken.errors;
        for (const int beside : {width - 1, width + 1}) {
            const RUN refused = translate(patch(beside).dump());
            EXPECT_EQ(refused.status, 1) << beside;
            EXPECT_THAT(refused.errors, HasSubstr(complaint)) << beside;
        }
    }
}

// Each design translates, and to the same result with its patch.
void expect_no_change(std::span<const std::pair<json, std::string>> cases) {
    for (const auto& [design, patch] : cases) {
        const RUN plain = translate(design.dump());
        ASSERT_EQ(plain.status, 0) << plain.errors;
        const RUN run = translate(design.patch(json::parse(patch)).dump());
        ASSERT_EQ(run.status, 0) << patch << run.errors;
        EXPECT_EQ(run.result, plain.result) << patch;
    }
}

// A use's phase, inversion and delayed strobe count on the group's first clock of that use, and the half-cycle delay
// on dqs.oct only: beyond them, a value changes nothing and is taken. So with an IO's async_mode NONE against CLEAR,
// the termination's async_mode and the rest of its half-rate cell's clock, and use_clk_n with clk_n.
TEST(DesignFilePage, AValueWhereNoTranslatorReadsItIsTakenAndChangesNothing) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const json second_postamble = json::parse(R"([
        {"op": "add", "path": "/atoms/-", "value": {"id": 900, "type": "clk_phase_select",
         "enum": {"physical_clock_source": "POSTAMBLE"}, "int": {"phase_setting": 0},
         "inputs": [{"port": "clk", "from": {"atom": 1, "port": "out"}}]}},
        {"op": "add", "path": "/blocks/0/atoms/-", "value": 900},
        {"op": "add", "path": "/blocks/0/sites/dqs.clock5", "value": 900}])");
    const std::pair<json, std::string> cases[] = {
        {example, R"([{"op": "add", "path": "/atoms/3/bool", "value": {"use_delayed_dqs": true}}])"},
        {example.patch(second_postamble), R"([{"op": "replace", "path": "/atoms/126/int/phase_setting", "value": 5}])"},
        {example.patch(second_postamble),
         R"([{"op": "add", "path": "/atoms/126/bool", "value": {"use_phasectrlin": true}},
             {"op": "add", "path": "/atoms/126/enum/invert_phase", "value": "DYNAMIC"}])"},
        {example, R"([{"op": "add", "path": "/atoms/3/enum/invert_phase", "value": "DYNAMIC"}])"},
        {example, R"([{"op": "add", "path": "/atoms/23/bool", "value": {"disable_half_cycle_delay": true}}])"},
        // In an IO a DDIO's NONE is CLEAR, whether areset is in use or not; the termination's cells ignore the mode.
        {example, R"([{"op": "add", "path": "/atoms/33/enum", "value": {"async_mode": "CLEAR"}}])"},
        {example.patch(json::parse(R"([{"op": "add", "path": "/atoms/33/inputs/-",
                                        "value": {"port": "areset", "from": {"atom": 1, "port": "out", "bit": 900}}}])")),
         R"([{"op": "add", "path": "/atoms/33/enum", "value": {"async_mode": "CLEAR"}}])"},
        {example, R"([{"op": "add", "path": "/atoms/15/enum", "value": {"async_mode": "PRESET"}},
                      {"op": "add", "path": "/atoms/16/enum", "value": {"async_mode": "PRESET"}}])"},
        // The termination's half-rate cell looks at the signal of its clock alone.
        {example, R"([{"op": "add", "path": "/atoms/15/inputs/-", "value": {"port": "clock_low", "tie": "gnd"}}])"},
        // The block gives clk_n the line of clk.
        {example, R"([{"op": "add", "path": "/atoms/40/bool", "value": {"use_clk_n": true}},
                      {"op": "add", "path": "/atoms/40/inputs/-", "value": {"port": "clk_n", "from": {"atom": 30, "port": "data_out"}}}])"},
    };
    expect_no_change(cases);
}

// What the page says of a LAB's chains, a KZ register's inputs, a KZ LUTRAM's line for ena2, and the slice of an atom
// of 64 words: each changes no byte.
TEST(DesignFilePage, ALabOrLutramKeyThatThePageSaysChangesNothingChangesNoByte) {
    const SCRATCH_FOLDER folder;
    const auto read_example = [](const char* name) { return json::parse(fio_read_file(get_example_path(name))); };
    const json jw_lab = read_example("jw_lab");
    const json kz_lab = read_example("kz_lab");
    const json kz_lutram = read_example("kz_lutram");
    const json unregistered = kz_lutram.patch(json::parse(R"([
        {"op": "remove", "path": "/atoms/2/inputs/2"}, {"op": "remove", "path": "/atoms/1/inputs/2"},
        {"op": "remove", "path": "/blocks/0/slices/0/lines/clk1"},
        {"op": "remove", "path": "/blocks/0/slices/1/lines/clk1"}])"));
    std::vector<std::pair<json, std::string>> cases = {
        {jw_lab, R"([{"op": "remove", "path": "/blocks/0/ales/0/chains"},
                     {"op": "remove", "path": "/blocks/0/ales/1/chains"}])"},
        {jw_lab, R"([{"op": "add", "path": "/blocks/0/chain_index", "value": 9}])"},
        {kz_lab, R"([{"op": "remove", "path": "/atoms/2/inputs"}])"},
        {kz_lutram, R"([{"op": "add", "path": "/blocks/0/slices/0/lines/ena2", "value": "lsimb"},
                        {"op": "add", "path": "/blocks/0/slices/1/lines/ena2", "value": "lsimb"}])"},
        {kz_lutram, R"([{"op": "replace", "path": "/blocks/0/slices/0/slice", "value": 1}])"},
    };
    const json unclocked = kz_lab.patch(json::parse(R"([{"op": "remove", "path": "/atoms/2/inputs/1"}])"));
    for (const char* port : {"clk", "ena", "aclr", "sclr", "sload", "sdata"}) {
        cases.emplace_back(unclocked, fmt::format(R"([{{"op": "add", "path": "/atoms/2/inputs/-",
                                                    "value": {{"port": "{}", "from": {{"atom": 1, "port": "out",
                                                    "bit": 9}}}}}}])",
                                                  port));
    }
    for (const char* output :
         {"ble0_leout0", "ble0_leout1", "ble0_local", "ble1_leout0", "ble1_leout1", "ble1_local"}) {
        cases.emplace_back(
            unregistered.patch(json::parse(fmt::format(
                R"([{{"op": "replace", "path": "/blocks/0/slices/1/outputs", "value": ["{}"]}}])", output))),
            R"([{"op": "replace", "path": "/blocks/0/slices/1/slice", "value": 3}])");
    }
    expect_no_change(cases);
}

// With the debug messages on, a LAB that stops shows the entries of its ALEs that are set, every entry of its LCB, and
// the rules that were tried, with an unset entry as -1.
TEST(DesignFilePage, TheTraceOfALabThatStopsShowsItsItemsAndTheRulesThatWereTried) {
    const SCRATCH_FOLDER folder;
    write_file("debug.tcl",
               fmt::format("set_debug_level 2\nsource {{{}/scripts/translate.tcl}}\n", VANTREL_SOURCE_DIR));
    const json design = json::parse(fio_read_file(get_example_path("jw_lab")))
                            .patch(json::parse(R"([{"op": "remove", "path": "/blocks/0/ales/2/items/sync_load"}])"));
    write_file("design.json", design.dump());
    const int status =
        std::system(fmt::format("'{}' debug.tcl design.json result >stdout 2>stderr", VANTREL_SHELL).c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
    const std::string trace = fio_read_file("stdout");
    EXPECT_THAT(trace, HasSubstr("sync_load[0] = no_sload (25)\n"));
    EXPECT_THAT(trace, HasSubstr("enable_polarity\nDebug (VRL):   0 -> plain\nDebug (VRL):   1 -> unset\n"));
    EXPECT_THAT(trace, HasSubstr("config value -1 need 25\n"));  // sync_load of the top half, and no_sload
}

// Where the page says that a key of a block RAM has no effect, or that two values give the same, the two designs of
// each case translate to the same bytes.
TEST(DesignFilePage, RamKeysThatThePageSaysChangeNothingGiveTheSameBytes) {
    const SCRATCH_FOLDER folder;
    constexpr const char* UNROUTED = R"({"op": "remove", "path": "/atoms/1/routing_element"},
                                        {"op": "remove", "path": "/atoms/1/inputs/3/route"})";
    const std::array<std::string, 3> cases[] = {
        // "`ena0` and `ena1` both take the side's `ce0` line", though atom 3 has a line for ena0 alone.
        {"jw_m10k", "[]",
         R"([{"op": "replace", "path": "/atoms/2/enum/a_input_clock_enable", "value": "ena1"},
             {"op": "replace", "path": "/atoms/2/enum/a_core_clock_enable", "value": "ena1"}])"},
        // "and `ena2` and `ena3` its `ce1` line"
        {"jw_m10k", R"([{"op": "replace", "path": "/atoms/2/enum/a_input_clock_enable", "value": "ena2"}])",
         R"([{"op": "replace", "path": "/atoms/2/enum/a_input_clock_enable", "value": "ena3"}])"},
        // `physical_port` is "read only where `packed`".
        {"jw_m10k", "[]", R"([{"op": "add", "path": "/atoms/1/enum/physical_port", "value": "b"}])"},
        // `P_data_width_mode` is read only "where the RAM has content", and only for the `content_view` port.
        {"jw_m10k", "[]", R"([{"op": "add", "path": "/atoms/3/uint/a_data_width_mode", "value": 16}])"},
        {"jw_m10k", "[]", R"([{"op": "add", "path": "/atoms/1/uint/b_data_width_mode", "value": 40}])"},
        // "On an M20K, `read_before_write` gives what `dont_care` gives".
        {"kz_m20k", "[]", R"([{"op": "add", "path": "/atoms/1/enum/a_write_mode", "value": "read_before_write"}])"},
        // "so 0 and 12 both give 20"
        {"kz_m20k",
         fmt::format(R"([{}, {{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 0}}])", UNROUTED),
         fmt::format(R"([{}, {{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 12}}])", UNROUTED)},
        // "In a wide ROM port A's read enable serves both halves", and its line on a_re[2] shares no wire with b_re[3].
        {"jw_m10k",
         R"([{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 32},
             {"op": "add", "path": "/blocks/0/rams/0/lines/a_read_enable", "value": "a_re[2]"}])",
         R"([{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 32},
             {"op": "add", "path": "/blocks/0/rams/0/lines/a_read_enable", "value": "a_re[2]"},
             {"op": "add", "path": "/blocks/0/rams/0/lines/b_read_enable", "value": "b_re[3]"}])"},
        // In "a ROM whose `a_data_width` is more than 20", though not one of the block's widths, port B has it.
        {"kz_m20k",
         fmt::format(R"([{}, {{"op": "replace", "path": "/atoms/1/enum/mode", "value": "rom"}},
                         {{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 30}}])",
                     UNROUTED),
         fmt::format(R"([{}, {{"op": "replace", "path": "/atoms/1/enum/mode", "value": "rom"}},
                         {{"op": "replace", "path": "/atoms/1/uint/a_data_width", "value": 30}},
                         {{"op": "add", "path": "/atoms/1/uint/b_data_width", "value": 30}}])",
                     UNROUTED)},
        // "In a wide M20K both outputs take the output clock of the port that reads": B in this one.
        {"kz_m20k", "[]", R"([{"op": "add", "path": "/atoms/1/enum/a_output_clock", "value": "clk0"}])"},
    };
    for (const auto& [example, first, second] : cases) {
        const json design = json::parse(fio_read_file(get_example_path(example)));
        const RUN one = translate(design.patch(json::parse(first)).dump());
        ASSERT_EQ(one.status, 0) << first << one.errors;
        const RUN other = translate(design.patch(json::parse(second)).dump());
        ASSERT_EQ(other.status, 0) << second << other.errors;
        EXPECT_EQ(one.result, other.result) << first << " against " << second;
    }
}

// "`PRESET` makes it a preset", and a VFIFO's or an LFIFO's half-rate cell that is CLEAR needs the FIFO's reset in use.
TEST(DesignFilePage, AsyncModeMakesAnIoRegisterAPresetAndAFifoCellUseTheFifosClear) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const auto count_presets = [](const RUN& run) {
        const json& enums = run.result["blocks"][0]["physical_atoms"][0]["enum"];
        return std::ranges::count(enums, json("OR_NPRE_EN"));
    };
    const RUN plain = translate(example.dump());
    const RUN preset = translate(
        example.patch(json::parse(R"([{"op": "add", "path": "/atoms/33/enum", "value": {"async_mode": "PRESET"}}])"))
            .dump());
    ASSERT_EQ(preset.status, 0) << preset.errors;
    EXPECT_EQ(count_presets(plain), 0);
    EXPECT_EQ(count_presets(preset), 1);

    // The cell, and the reset of its FIFO.
    for (const auto& [cell, reset] :
         {std::pair{"/atoms/8", "/atoms/10/inputs/4"}, {"/atoms/11", "/atoms/13/inputs/3"}}) {
        const json clearing = example.patch(json::parse(
            fmt::format(R"([{{"op": "add", "path": "{}/enum", "value": {{"async_mode": "CLEAR"}}}}])", cell)));
        EXPECT_EQ(translate(clearing.dump()).status, 0) << cell;
        const RUN stopped =
            translate(clearing.patch(json::parse(fmt::format(R"([{{"op": "remove", "path": "{}"}}])", reset))).dump());
        EXPECT_EQ(stopped.status, 2) << cell;
        EXPECT_THAT(stopped.errors, HasSubstr("Found conflicting settings for parameter")) << cell;
    }
}

// A design that gives each internal error of the page's table: an example, and a patch that breaks a rule of the kind.
struct INTERNAL_ERROR_CASE {
    const char* text;
    const char* example;
    const char* patch;
};

const INTERNAL_ERROR_CASE INTERNAL_ERROR_CASES[] = {
    {"bcm_content", "jw_lab", R"([{"op": "remove", "path": "/blocks/0/ales/2/items/sync_load"}])"},
    {"Bad iterm", "jw_dsp", R"([{"op": "add", "path": "/atoms/1/inputs/-", "value": {"port": "ax", "bit": 20}}])"},
    {"for the same register bank!", "jw_dsp",
     R"([{"op": "add", "path": "/atoms/2/enum/ay_source", "value": "preadder"},
         {"op": "add", "path": "/atoms/2/enum/az_clock", "value": "clk1"},
         {"op": "add", "path": "/atoms/2/inputs/-", "value": {"port": "az", "width": 18,
          "from": {"atom": 1, "port": "out", "bit": 300}}}])"},
    {"Unknown Port A RAM Data Width", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/2/uint/a_data_width", "value": 3},
         {"op": "remove", "path": "/blocks/1/rams/0/words"}])"},
    {"Unknown Port B RAM Data Width", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/3/uint/a_data_width", "value": 3}])"},
    {"orig_setting == setting", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/2/enum/mode", "value": "rom"},
         {"op": "remove", "path": "/blocks/1/rams/0/lines/a_write_enable"},
         {"op": "replace", "path": "/blocks/1/rams/1/lines/a_write_enable", "value": "a_we[1]"}])"},
    {"eram_row_dir_to_col_addr_map[index] < col_addr_size", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/2/uint", "value": {"a_data_width": 1, "a_data_width_mode": 40, "a_address_width": 7}},
         {"op": "remove", "path": "/blocks/1/rams/0/words"},
         {"op": "add", "path": "/atoms/2/bits", "value": {"content": "01010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101"}}])"},
    {"JW read before write mode in", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/2/enum/a_write_mode", "value": "read_before_write"}])"},
    {"in OREG/OE path has unexpected value", "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/21/inputs/0/from/atom", "value": 6},
         {"op": "replace", "path": "/atoms/21/inputs/1/from/atom", "value": 6},
         {"op": "replace", "path": "/atoms/21/inputs/2/from/atom", "value": 6}])"},
    {"CLOCK_SOURCE_VALUE_HR)", "jw_dqs", R"([{"op": "replace", "path": "/atoms/19/inputs/0/from/atom", "value": 4}])"},
    {"Found conflicting settings for parameter", "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/35/inputs/0/from/atom", "value": 4}])"},
    {"set to VCC, which is illegal", "yr_dqs",
     R"([{"op": "add", "path": "/atoms/10/inputs/-", "value": {"port": "sclr", "tie": "vcc"}}])"},
    {"Invalid connectivity", "jw_dqs", R"([{"op": "remove", "path": "/atoms/21/inputs/4"}])"},
    {"delay_ctrl_in_iterm != NULL", "jw_dqs", R"([{"op": "remove", "path": "/atoms/28/inputs/3"}])"},
    {"driving_atom->is_io_config()", "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/39/inputs/1/from", "value": {"atom": 3, "port": "setting_out"}}])"},
    {"driving_atom->is_dqs_config()", "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/17/inputs/1/from", "value": {"atom": 1, "port": "out"}}])"},
    {"xir_ip_scn_chn__a_rb_hr_byp_sel_cff assigned", "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/10/inputs/0/from", "value": {"atom": 1, "port": "out"}}])"},
};

TEST(DesignFilePage, EachInternalErrorOfTheTableStopsABlockOfItsKind) {
    const std::vector<std::string> rows = get_table_rows("| the error has | kind | what to change |");
    ASSERT_EQ(rows.size(), std::size(INTERNAL_ERROR_CASES));

    const SCRATCH_FOLDER folder;
    for (const auto& [text, example, patch] : INTERNAL_ERROR_CASES) {
        const std::string start = fmt::format("| `{}`", text);
        const auto row = std::ranges::find_if(rows, [&](const std::string& line) { return line.starts_with(start); });
        ASSERT_NE(row, rows.end()) << text;
        const std::vector<std::string> cells = split_cells(*row);
        std::smatch kind;
        std::smatch earlier;
        ASSERT_TRUE(std::regex_search(cells[0], earlier, std::regex("^`[^`]*`(, after error (\\d+))?$"))) << *row;
        ASSERT_TRUE(std::regex_match(cells[1], kind, std::regex("`(\\w+)`"))) << *row;

        const json design = json::parse(fio_read_file(get_example_path(example))).patch(json::parse(patch));
        const RUN run = translate(design.dump());
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("Internal Error: module VRL, ")));
        const size_t found = run.errors.find(text);
        ASSERT_NE(found, std::string::npos) << run.errors;
        if (earlier[2].matched) {
            EXPECT_LT(run.errors.find(fmt::format("Error ({})", earlier[2].str())), found) << run.errors;
        }
        std::smatch block;
        ASSERT_TRUE(std::regex_search(run.errors, block, std::regex("Last block looked up: (.*)\\n"))) << run.errors;
        const auto named =
            std::ranges::find(design["blocks"], json(block[1].str()), [](const json& entry) { return entry["name"]; });
        ASSERT_NE(named, design["blocks"].end()) << block[1];
        EXPECT_EQ((*named)["kind"], kind[1].str()) << text;
    }
}

// Each item that the lab row of the table says to leave unset, for a register's control without a signal in jw_lab:
// set, it stops the LAB; left unset, the LAB translates.
TEST(DesignFilePage, AJwLabItemThatATieOffNeedsOtherwiseStopsTheLabUntilItIsLeftUnset) {
    const json example = json::parse(fio_read_file(get_example_path("jw_lab")));
    constexpr const char* FOUR_ENABLES_REMOVED = R"(
        {"op": "remove", "path": "/atoms/5/inputs/2"}, {"op": "remove", "path": "/atoms/6/inputs/2"},
        {"op": "remove", "path": "/atoms/7/inputs/2"}, {"op": "remove", "path": "/atoms/8/inputs/2"})";
    const struct {
        const char* cause;
        std::string stopping;
        const char* unset;
    } CASES[] = {
        {"clock of a register whose ena is tied to gnd",
         R"([{"op": "replace", "path": "/atoms/10/inputs/2", "value": {"port": "ena", "tie": "gnd"}}])",
         R"([{"op": "remove", "path": "/blocks/0/ales/2/items/clock"}])"},
        {"enable of the clock of registers without ena", fmt::format("[{}]", FOUR_ENABLES_REMOVED),
         R"([{"op": "remove", "path": "/blocks/0/lcb/items/enable"},
             {"op": "remove", "path": "/blocks/0/lcb/items/enable_polarity"},
             {"op": "remove", "path": "/blocks/0/lcb/used_inputs/1"}])"},
        {"clear of a register whose aclr is tied to vcc, on a line in use",
         R"([{"op": "add", "path": "/blocks/0/ales/0/items/clear", "value": ["clear0"]},
             {"op": "add", "path": "/blocks/0/lcb/items/clear_source", "value": ["labclkc"]},
             {"op": "add", "path": "/blocks/0/lcb/items/clear_polarity", "value": ["plain"]},
             {"op": "add", "path": "/blocks/0/lcb/used_inputs/-", "value": "labclkc"}])",
         R"([{"op": "remove", "path": "/blocks/0/ales/0/items/clear"}])"},
    };
    for (const auto& [cause, stopping, unset] : CASES) {
        const json stopped = example.patch(json::parse(stopping));
        const RUN run = translate(stopped.dump());
        EXPECT_EQ(run.status, 2) << cause;
        EXPECT_THAT(run.errors, HasSubstr("bcm_content")) << cause;
        const RUN left = translate(stopped.patch(json::parse(unset)).dump());
        EXPECT_EQ(left.status, 0) << cause << left.errors;
    }
}

// What the page says that a setting needs, or that a block's atoms must be, the reader keeps: a design that meets it
// translates, and one that breaks it is refused where it does.
struct KEPT_RULE {
    const char* example;
    const char* met;  // a patch that meets the rule, or null where the example itself does
    const char* broken;
    const char* error;
};

// An ADDR_CMD clock on a site that the example leaves free, with the inversion in INVERSION.
constexpr const char* ADDRESS_CLOCK = R"([
    {"op": "add", "path": "/atoms/-", "value": {"id": 900, "type": "clk_phase_select",
     "enum": {"physical_clock_source": "ADDR_CMD", "invert_phase": "INVERSION"},
     "inputs": [{"port": "clk", "from": {"atom": 1, "port": "out"}}]}},
    {"op": "add", "path": "/blocks/0/atoms/-", "value": 900},
    {"op": "add", "path": "/blocks/0/sites/dqs.clock5", "value": 900}])";

std::string with_inversion(std::string_view inversion) {
    return std::regex_replace(ADDRESS_CLOCK, std::regex("INVERSION"), std::string(inversion));
}

const std::string ADDRESS_CLOCK_INVERTED = with_inversion("ON");
const std::string ADDRESS_CLOCK_DYNAMIC = with_inversion("DYNAMIC");

// A read clock select on a0's fifo_clock, with the two bits of clock_sel as given.
std::string with_read_clock_select(std::string_view bit_0, std::string_view bit_1) {
    return fmt::format(R"([
        {{"op": "add", "path": "/atoms/-", "value": {{"id": 900, "type": "read_clock_select",
         "inputs": [{{"port": "clock_sel", "bit": 0, {}}}, {{"port": "clock_sel", "bit": 1, {}}}]}}}},
        {{"op": "add", "path": "/blocks/0/atoms/-", "value": 900}},
        {{"op": "add", "path": "/blocks/0/sites/a0.fifo_clock", "value": 900}}])",
                       bit_0, bit_1);
}

constexpr std::string_view TIE_VCC = R"("tie": "vcc")";
constexpr std::string_view TIE_GND = R"("tie": "gnd")";
const std::string HALF_RATE_READ_CLOCK = with_read_clock_select(TIE_VCC, TIE_GND);
const std::string NO_READ_CLOCK_CHOICE = with_read_clock_select(TIE_VCC, TIE_VCC);
const std::string HALF_TIED_READ_CLOCK =
    with_read_clock_select(TIE_VCC, R"("from": {"atom": 39, "port": "setting_out"})");
const std::string CONFIGURED_READ_CLOCK = with_read_clock_select(
    R"("from": {"atom": 39, "port": "setting_out"})", R"("from": {"atom": 39, "port": "setting_out", "bit": 1})");
const std::string CORE_READ_CLOCK =
    with_read_clock_select(R"("from": {"atom": 1, "port": "out"})", R"("from": {"atom": 1, "port": "out", "bit": 1})");

// The gating delay keeps its output when the strobe's gate no longer takes it.
constexpr const char* GATING_DELAY_OUTPUT =
    R"({"op": "add", "path": "/atoms/26/outputs", "value": [{"port": "data_out"}]})";
const std::string GATE_DANGLING =
    fmt::format(R"([{}, {{"op": "replace", "path": "/atoms/28/inputs/1", "value": {{"port": "dqs_enable"}}}}])",
                GATING_DELAY_OUTPUT);
const std::string GATE_TIED = fmt::format(
    R"([{}, {{"op": "replace", "path": "/atoms/28/inputs/1", "value": {{"port": "dqs_enable", "tie": "vcc"}}}}])",
    GATING_DELAY_OUTPUT);

// A signal on the sclr of the register in ALE 2 of jw_lab, which the control block takes on lsimb, and with it the
// items that give the half a synchronous clear.
constexpr const char* JW_LAB_SCLR_PATCH = R"(
    {"op": "add", "path": "/atoms/10/inputs/-", "value": {"port": "sclr", "from": {"atom": 1, "port": "out", "bit": 9}}},
    {"op": "add", "path": "/blocks/0/lcb/used_inputs/-", "value": "lsimb"},
    {"op": "add", "path": "/blocks/0/lcb/items/sclr_source", "value": ["lsimb"]})";
const std::string JW_LAB_SCLR = fmt::format("[{}]", JW_LAB_SCLR_PATCH);
const std::string JW_LAB_SCLR_SLOAD =
    fmt::format(R"([{}, {{"op": "replace", "path": "/blocks/0/ales/2/items/sync_load", "value": ["sload"]}},
                    {{"op": "add", "path": "/blocks/0/ales/2/items/sync_clear", "value": ["sclr"]}}])",
                JW_LAB_SCLR_PATCH);

const KEPT_RULE KEPT_RULES[] = {
    {"jw_dqs",
     R"([{"op": "add", "path": "/atoms/40/bool", "value": {"use_clk_n": true}},
         {"op": "add", "path": "/atoms/40/inputs/-", "value": {"port": "clk_n", "from": {"atom": 1, "port": "out"}}}])",
     R"([{"op": "add", "path": "/atoms/40/bool", "value": {"use_clk_n": true}}])",
     "blocks[0].sites.a0.ireg: atom 41: use_clk_n needs clk_n driven or tied"},
    {"jw_dqs",
     R"([{"op": "add", "path": "/atoms/28/bool", "value": {"use_update_enable": true}},
         {"op": "add", "path": "/atoms/28/inputs/-", "value": {"port": "update_enable", "from": {"atom": 1, "port": "out"}}}])",
     R"([{"op": "add", "path": "/atoms/28/bool", "value": {"use_update_enable": true}}])",
     "blocks[0].sites.dqs.delay_chain: atom 29: use_update_enable needs a signal on update_enable"},
    {"jw_dqs",
     R"([{"op": "add", "path": "/atoms/14/enum", "value": {"phase_transfer_reg": "DYNAMIC"}},
         {"op": "add", "path": "/atoms/14/inputs/-",
          "value": {"port": "enable_phase_transfer_reg", "from": {"atom": 3, "port": "setting_out", "bit": 7}}}])",
     R"([{"op": "add", "path": "/atoms/14/enum", "value": {"phase_transfer_reg": "DYNAMIC"}},
         {"op": "add", "path": "/atoms/14/inputs/-",
          "value": {"port": "enable_phase_transfer_reg", "from": {"atom": 1, "port": "out"}}}])",
     "blocks[0].sites.dqs.enable_ctrl: atom 15: phase_transfer_reg DYNAMIC needs enable_phase_transfer_reg from a "
     "dqs_config; atom 1 is of type virtual_pins"},
    {"jw_dqs",
     R"([{"op": "add", "path": "/atoms/7/bool", "value": {"use_phasectrlin": true}},
         {"op": "add", "path": "/atoms/7/inputs/-",
          "value": {"port": "phase_ctrl_in", "width": 2, "from": {"atom": 3, "port": "setting_out", "bit": 8}}}])",
     R"([{"op": "add", "path": "/atoms/7/bool", "value": {"use_phasectrlin": true}}])",
     "blocks[0].sites.dqs.clock4: atom 8: use_phasectrlin needs a signal on phase_ctrl_in"},
    {"jw_dqs", ADDRESS_CLOCK_INVERTED.c_str(), ADDRESS_CLOCK_DYNAMIC.c_str(),
     "blocks[0].sites.dqs.clock5: atom 900: invert_phase: the group's first ADDR_CMD clock cannot be DYNAMIC"},
    {"jw_dqs", nullptr, R"([{"op": "add", "path": "/atoms/6/bool", "value": {"use_phasectrlin": true}}])",
     "blocks[0].sites.dqs.clock3: atom 7: use_phasectrlin: the group's first ADDR_CMD or POSTAMBLE_0P clock has a "
     "fixed "
     "phase"},
    {"yr_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/7/enum/a_rb_fifo_mode", "value": "RESERVED"},
                            {"op": "replace", "path": "/atoms/6/enum/a_rb_fifo_mode", "value": "FULL_RATE"}])",
     "blocks[0].sites.b2.fifo: atom 8: a_rb_fifo_mode: a FIFO of a DQS group cannot be RESERVED or INVALID"},
    {"yr_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/7/inputs/3"}])",
     "blocks[0].sites.b3.fifo: atom 7: a BITSLIP FIFO's bslipout drives the bslipin of one DESERIALIZER"},
    {"yr_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/4/inputs/0"}])",
     "blocks[0].sites.c0.fifo: atom 9: atom 5: a pll_lvds_output that clocks an LVDS FIFO needs a pll_output_counter "
     "on "
     "ccout"},
    {"yr_dqs", R"([{"op": "replace", "path": "/atoms/1/site/sub", "value": 17}])",
     R"([{"op": "replace", "path": "/atoms/1/site/sub", "value": 18}])",
     "blocks[0].sites.b2.fifo: atom 8: atom 2: a pll_output_counter at sub 18 reaches no LVDS clock; it takes 0 to 3 "
     "or "
     "14 to 17"},
    {"yr_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/3/site"}])",
     "blocks[0].sites.c0.fifo: atom 9: atom 4: a pll_output_counter that clocks an LVDS FIFO needs a site"},
    {"yr_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/8/inputs/0/from", "value": {"atom": 1, "port": "out"}}])",
     "blocks[0].sites.c0.fifo: atom 9: the clock of an LVDS FIFO comes from a pll_lvds_output; atom 1 is of type "
     "virtual_pins"},
    {"jw_m10k",
     R"([{"op": "add", "path": "/atoms/1/enum/bist", "value": "on"}, {"op": "add", "path": "/atoms/2/enum/bist", "value": "on"},
         {"op": "add", "path": "/atoms/3/enum/bist", "value": "on"}])",
     R"([{"op": "add", "path": "/atoms/2/enum/bist", "value": "on"}])",
     "blocks[1].atoms: the RAMs of a block have the same bist"},
    {"jw_m10k",
     R"([{"op": "add", "path": "/atoms/2/enum/a_output_clock", "value": "clk0"},
         {"op": "add", "path": "/atoms/2/bool/a_output_registered", "value": true}])",
     R"([{"op": "add", "path": "/atoms/2/enum/a_output_clock", "value": "clk0"}])",
     "atoms[2].enum.a_output_clock: an output that is not registered has no output clock on an M10K"},
    {"jw_m10k",
     R"([{"op": "replace", "path": "/blocks/1/rams/0/lines/clk0", "value": "b_clk[3]"},
         {"op": "add", "path": "/atoms/3/enum/a_input_clock_enable", "value": "ena1"},
         {"op": "add", "path": "/atoms/3/enum/a_core_clock_enable", "value": "ena0"}])",
     R"([{"op": "replace", "path": "/blocks/1/rams/0/lines/clk0", "value": "b_clk[3]"}])",
     "blocks[1].rams[1]: atom 4: its a_input_clock_enable is none, but side b, where its clock clk0 enters, gives "
     "those "
     "registers ena0 or ena1 already"},
    {"jw_m10k", nullptr, R"([{"op": "add", "path": "/blocks/0/rams/0/lines/a_write_enable", "value": "a_we[3]"}])",
     "blocks[0].rams[0].lines: atom 2: a ROM is never written, so its a_write_enable has no line"},
    {"jw_m10k", nullptr, R"([{"op": "add", "path": "/atoms/3/enum/a_data_in_clock", "value": "none"}])",
     "blocks[1].rams[1]: atom 4: port a of an M10K needs its data-in clock"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/8/inputs/0", "value": {"port": "clk"}}])",
     "blocks[0].sites.dqs.vfifo_hr0: atom 9: a ddio_out needs its clock: clk, or clock_high, clock_low and mux_sel "
     "together"},
    {"jw_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/40/inputs/1"}])",
     "blocks[0].sites.a0.ireg: atom 41: a ddio_in needs its clock on clk"},
    {"jw_dqs", R"([{"op": "add", "path": "/atoms/19/inputs/-", "value": {"port": "clock_high", "tie": "vcc"}}])",
     R"([{"op": "replace", "path": "/atoms/19/inputs/0", "value": {"port": "clk", "tie": "vcc"}}])",
     "blocks[0].sites.c0.oreg_hr0: atom 20: a half-rate cell needs a signal on its clock, clock_high or clk"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/16/inputs/1", "value": {"port": "clk", "tie": "gnd"}}])",
     "blocks[0].sites.dqs.oct: atom 17: a register of the termination needs a signal on clk"},
    {"jw_dqs", nullptr,
     R"([{"op": "replace", "path": "/atoms/21/inputs/1", "value": {"port": "clock_low", "tie": "gnd"}}])",
     "blocks[0].sites.c0.oreg: atom 22: clock_high, clock_low and mux_sel are one wire: where one is tied, all three "
     "are, to one level"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/21/inputs/2/from/atom", "value": 5}])",
     "blocks[0].sites.c0.oreg: atom 22: on oreg, clock_high needs clock_low and mux_sel connected as it is, to the "
     "same "
     "signal"},
    {"jw_dqs", R"([{"op": "add", "path": "/atoms/8/enum", "value": {"async_mode": "CLEAR"}}])",
     R"([{"op": "add", "path": "/atoms/8/enum", "value": {"async_mode": "PRESET"}}])",
     "blocks[0].sites.dqs.vfifo_hr0: atom 9: async_mode: a half-rate cell of the VFIFO or the LFIFO cannot be PRESET"},
    {"jw_dqs", nullptr,
     R"([{"op": "add", "path": "/atoms/40/bool", "value": {"use_clk_n": true}},
         {"op": "add", "path": "/atoms/40/inputs/-", "value": {"port": "clk_n", "tie": "gnd"}}])",
     "blocks[0].sites.a0.ireg: atom 41: use_clk_n needs clk_n tied where clk is tied, and driven where it is driven"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/10/inputs/1/from/atom", "value": 9}])",
     "blocks[0].sites.dqs.vfifo: atom 11: dqs.vfifo_hr0 feeds one input of the vfifo, not both"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/13/inputs/0/from/atom", "value": 20}])",
     "blocks[0].sites.dqs.lfifo: atom 14: a ddio_out that feeds the lfifo is on dqs.lfifo_hr0 or dqs.lfifo_hr1; atom "
     "20 is not"},
    {"jw_dqs", R"([{"op": "add", "path": "/atoms/-", "value": {"id": 900, "type": "ff",
                    "inputs": [{"port": "clk", "from": {"atom": 27, "port": "data_out"}}]}}])",
     R"([{"op": "add", "path": "/atoms/0/inputs", "value": [{"port": "in", "from": {"atom": 27, "port": "data_out"}}]}])",
     "blocks[0].sites.dqs.gating_delay: atom 27: data_out: the gating delay drives the dqs_enable of the "
     "dqs_delay_chain and ffs, and nothing else"},
    {"jw_dqs", nullptr,
     R"([{"op": "add", "path": "/atoms/0/inputs", "value": [{"port": "in", "from": {"atom": 28, "port": "data_out"}}]}])",
     "blocks[0].sites.dqs.ungating_delay: atom 28: data_out: the ungating delay drives the dqs_disable_n of the "
     "dqs_delay_chain, and nothing else"},
    {"jw_dqs", R"([{"op": "add", "path": "/atoms/18/uint/t9_oct_delay", "value": 31}])",
     R"([{"op": "add", "path": "/atoms/30/uint/t7_delay", "value": 12}])",
     "blocks[0].sites.a0.pad: atom 31: t7_delay is a delay of the strobe, whose pad is on c0"},
    {"jw_dqs", R"([{"op": "replace", "path": "/atoms/41/inputs/2", "value": {"port": "write_clk", "tie": "vcc"}},
                   {"op": "replace", "path": "/atoms/40/inputs/1", "value": {"port": "clk", "tie": "vcc"}}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/2", "value": {"port": "write_clk"}}])",
     "blocks[0].sites.a0.fifo: atom 42: a FIFO needs write_clk driven or tied"},
    {"jw_dqs", R"([{"op": "replace", "path": "/atoms/41/inputs/3", "value": {"port": "write_enable"}}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/3", "value": {"port": "write_enable", "tie": "gnd"}}])",
     "blocks[0].sites.a0.fifo: atom 42: write_enable is driven or tied to vcc, never tied to gnd"},
    {"jw_dqs", R"([{"op": "remove", "path": "/atoms/41/inputs/3"}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/3",
          "value": {"port": "write_enable", "from": {"atom": 1, "port": "out"}}}])",
     "blocks[0].sites.a1.fifo: atom 54: write_enable: the group's FIFOs share one, and atom 42 drives it"},
    {"jw_dqs", R"([{"op": "replace", "path": "/atoms/41/inputs/4/from/atom", "value": 4}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/4/from/atom", "value": 5}])",
     "blocks[0].sites.a0.fifo: atom 42: read_clk comes from a DQS or HR clk_phase_select, if from one; atom 5 is DQ"},
    {"jw_dqs", R"([{"op": "remove", "path": "/atoms/41/inputs/4"}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/4", "value": {"port": "read_clk"}}])",
     "blocks[0].sites.a0.fifo: atom 42: read_clk dangles; drive it, or tie it to vcc or leave it out for no read "
     "clock"},
    {"jw_dqs", R"([{"op": "replace", "path": "/atoms/41/inputs/4", "value": {"port": "read_clk", "tie": "vcc"}}])",
     R"([{"op": "replace", "path": "/atoms/41/inputs/4", "value": {"port": "read_clk", "tie": "gnd"}}])",
     "blocks[0].sites.a0.fifo: atom 42: read_clk is tied to gnd"},
    {"jw_dqs", HALF_RATE_READ_CLOCK.c_str(), NO_READ_CLOCK_CHOICE.c_str(),
     "blocks[0].sites.a0.fifo_clock: atom 900: clock_sel 3 selects nothing; it takes 0, 1 or 2"},
    {"jw_dqs", CONFIGURED_READ_CLOCK.c_str(), HALF_TIED_READ_CLOCK.c_str(),
     "blocks[0].sites.a0.fifo_clock: atom 900: clock_sel: tie both bits, or drive both from one io_config"},
    {"jw_dqs", nullptr, CORE_READ_CLOCK.c_str(),
     "blocks[0].sites.a0.fifo_clock: atom 900: clock_sel: tie both bits, or drive both from one io_config"},
    {"jw_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/1/site"}])",
     "blocks[0].sites.dqs.delay_chain: atom 29: atom 2: a dll that drives delay_ctrl_in needs a site"},
    {"jw_dqs", R"([{"op": "replace", "path": "/atoms/26/inputs/0/from", "value": {"atom": 1, "port": "out"}}])",
     R"([{"op": "remove", "path": "/atoms/26/inputs/0"}])",
     "blocks[0].sites.dqs.delay_chain: atom 29: atom 27: a delay_chain that drives dqs_enable needs a signal on d"},
    {"jw_dqs", nullptr, GATE_DANGLING.c_str(),
     "blocks[0].sites.dqs.delay_chain: atom 29: dqs_enable dangles; drive it, tie it, or leave it out"},
    {"jw_dqs", nullptr, GATE_TIED.c_str(),
     "blocks[0].sites.dqs.delay_chain: atom 29: dqs_enable is tied, but the group's dqs_enable_ctrl sets the gate"},
    {"jw_dqs", nullptr, R"([{"op": "remove", "path": "/atoms/28/inputs/1"}])",
     "blocks[0].sites.dqs.gating_delay: atom 27: data_out: the gating delay drives the dqs_enable of the "
     "dqs_delay_chain and ffs, and nothing else"},
    {"jw_dqs", nullptr,
     R"([{"op": "replace", "path": "/atoms/10/inputs/3/from", "value": {"atom": 28, "port": "data_out"}}])",
     "blocks[0].sites.dqs.ungating_delay: atom 28: data_out: the ungating delay drives the dqs_disable_n of the "
     "dqs_delay_chain, and nothing else"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/blocks/0/sites/a0.obuf", "value": 49},
                            {"op": "replace", "path": "/blocks/0/sites/a1.obuf", "value": 37}])",
     "blocks[0].sites.a0.obuf: atom 49: d comes from atom 46 on a1; an obuf sends what the cells of its own IO give"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/blocks/0/sites/a0.config", "value": 51},
                            {"op": "replace", "path": "/blocks/0/sites/a1.config", "value": 39}])",
     "blocks[0].sites.a0.config: atom 51: setting_out drives atom 52 on a1; an io_config works the cells of its own "
     "IO"},
    {"jw_dqs", nullptr, R"([{"op": "replace", "path": "/atoms/16/inputs/1/from/atom", "value": 5}])",
     "blocks[0].sites.dqs.oct: atom 17: clk comes from a DQS clk_phase_select, if from one; atom 5 is DQ"},
    {"yr_dqs", nullptr,
     R"([{"op": "replace", "path": "/blocks/0/sites/b3.fifo", "value": 9},
         {"op": "replace", "path": "/blocks/0/sites/c0.fifo", "value": 7}])",
     "blocks[0].sites.b3.fifo: atom 9: the LVDS FIFOs of b2 and b3 take one clock of their pair, and the counter of "
     "atom 8 picks the other"},
    {"yr_dqs", R"([{"op": "replace", "path": "/atoms/9/inputs/1/tie", "value": "vcc"},
                   {"op": "replace", "path": "/atoms/11/inputs/1/tie", "value": "vcc"}])",
     R"([{"op": "replace", "path": "/atoms/11/inputs/1/tie", "value": "vcc"}])",
     "blocks[0].sites.d1.obuf: atom 12: termination_control: the group's output buffers share one, and atom 10 ties "
     "it to gnd"},
    {"jw_memory", R"([{"op": "replace", "path": "/blocks/0/site_name", "value": "HPS_HMC_r"}])",
     R"([{"op": "replace", "path": "/blocks/0/site_name", "value": "HMC_r0"}])",
     "blocks[0].site_name: on jowellv the name picks the block"},
    {"jw_lab", R"([{"op": "replace", "path": "/blocks/0/ales/0/items/lut_mode", "value": ["arith", "arith_2"]}])",
     R"([{"op": "replace", "path": "/blocks/0/ales/0/items/lut_mode", "value": ["arith", "shared_arith"]}])",
     "blocks[0].ales[0].items.lut_mode: the halves of an ALE share one LUT mode, and \"arith\" in the top half asks "
     "for another than \"shared_arith\" in the bottom one"},
    {"jw_lab", R"([{"op": "move", "from": "/blocks/0/ales/2/inputs/leima", "path": "/blocks/0/ales/2/inputs/leimf0"}])",
     R"([{"op": "move", "from": "/blocks/0/ales/2/inputs/leima", "path": "/blocks/0/ales/2/inputs/leime1"}])",
     "blocks[0].ales[2]: the mask depends on \"dataa\" of atom 30, which is on no line that reaches it"},
    {"jw_lab", nullptr,
     R"([{"op": "add", "path": "/blocks/0/ales/0/outputs/ble1_leout1", "value": {"atom": 20, "port": "q"}}])",
     "blocks[0].ales[0].outputs.ble1_leout1: this terminal is on ble0_leout0 already, and a terminal has one line"},
    {"jw_lab", JW_LAB_SCLR_SLOAD.c_str(), JW_LAB_SCLR.c_str(),
     "blocks[0].ales[2]: \"sclr\" of atom 31 has a signal, which no register mode of its half takes"},
    {"kz_lutram", nullptr, R"([{"op": "remove", "path": "/atoms/3/inputs/0"}])",
     "blocks[1].slices[0]: no signal drives \"clk0\" of atom 20, but other slices of the block are written"},
    {"kz_lutram", R"([{"op": "replace", "path": "/blocks/0/slices/0/slice", "value": 1}])",
     R"([{"op": "replace", "path": "/blocks/0/slices/1/slice", "value": 3}])",
     "blocks[0].slices[1]: atom 11 has 64 words and a register, so in the odd slice its first output is ble0_leout0"},
};

TEST(DesignFilePage, EachRuleThatTheReaderKeepsTranslatesWhereItIsMetAndIsRefusedWhereItIsBroken) {
    const SCRATCH_FOLDER folder;
    for (const auto& [example, met, broken, error] : KEPT_RULES) {
        const json design = json::parse(fio_read_file(get_example_path(example)));
        if (met) {
            const RUN run = translate(design.patch(json::parse(met)).dump());
            EXPECT_EQ(run.status, 0) << met << run.errors;
        }
        std::filesystem::remove("result");
        const RUN run = translate(design.patch(json::parse(broken)).dump());
        EXPECT_EQ(run.status, 1) << broken;
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("Error: design.json: {}", error))) << broken;
        EXPECT_FALSE(std::filesystem::exists("result")) << broken;
    }
}

// On jowellv the clock of an LVDS FIFO passes a serdes_dpa after the PLL's LVDS output, not before it; on diziror it
// passes none. The counter's index picks which of its pair's two clocks the FIFO's select takes: 16 the second, 2 the
// first, which is also the default.
TEST(DesignFilePage, AnLvdsChannelOnJowellvTakesItsClockThroughTheDpaAfterThePllOutput) {
    const SCRATCH_FOLDER folder;
    const json design = json::parse(get_snippet("jowellv_lvds"));
    const RUN run = translate(design.dump());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.result["blocks"][0]["physical_atoms"][0]["enum"]["X0__X3__A_R_RXCLK_A"], "SEL_PAIR_0001_1");
    // The other counter, and a serdes_dpa that passes no clock, which leaves the select at its default.
    for (const char* patch : {R"([{"op": "replace", "path": "/atoms/1/site/sub", "value": 2}])",
                              R"([{"op": "remove", "path": "/atoms/3/inputs"}])"}) {
        const RUN other = translate(design.patch(json::parse(patch)).dump());
        ASSERT_EQ(other.status, 0) << other.errors;
        EXPECT_EQ(other.result["blocks"][0]["physical_atoms"][0]["enum"]["X0__X3__A_R_RXCLK_A"], "SEL_PAIR_0001_0");
    }

    const std::pair<const char*, const char*> refused[] = {
        // counter, serdes_dpa, pll_lvds_output, FIFO
        {R"([{"op": "replace", "path": "/atoms/3/inputs",
              "value": [{"port": "serdes_rx_clk", "from": {"atom": 2, "port": "clock_out"}}]},
             {"op": "replace", "path": "/atoms/2/inputs/0/from", "value": {"atom": 4, "port": "clock_out"}},
             {"op": "replace", "path": "/atoms/5/inputs/0/from/atom", "value": 3},
             {"op": "replace", "path": "/atoms/5/inputs/1/from/atom", "value": 3}])",
         "blocks[0].sites.b3.fifo: atom 6: on jowellv, an LVDS FIFO's write_clk comes from a serdes_dpa, which a "
         "pll_lvds_output drives; atom 3 is of type pll_lvds_output"},
        {R"([{"op": "replace", "path": "/atoms/3/inputs/1/from", "value": {"atom": 1, "port": "out"}}])",
         "blocks[0].sites.b3.fifo: atom 6: atom 4: serdes_rx_loaden comes from atom 3, as its clock does"},
        {R"([{"op": "replace", "path": "/family", "value": "diziror"}])",
         "blocks[0].sites.b3.fifo: atom 6: the clock of an LVDS FIFO comes from a pll_lvds_output; atom 4 is of type "
         "serdes_dpa"},
    };
    for (const auto& [patch, error] : refused) {
        const RUN stopped = translate(design.patch(json::parse(patch)).dump());
        EXPECT_EQ(stopped.status, 1) << patch;
        EXPECT_THAT(stopped.errors, HasSubstr(fmt::format("Error: design.json: {}", error))) << patch;
    }
}

// The table of the PCI Express block's bits gives each one's width and default.
TEST(DesignFilePage, PcieBitsHaveTheirDefaultsAndTheTwoOthersAreNeverCopied) {
    const SCRATCH_FOLDER folder;
    json design = json::parse(get_snippet("pcie"));
    json& hip = design["atoms"][1];
    hip.erase("bits");
    const std::smatch others =
        find_on_page("Two more, `(\\w+)` and `(\\w+)` \\((\\d+) bits\\), are never copied to the\\s+block");
    ASSERT_EQ(others.size(), 4U);
    for (const int other : {1, 2}) {
        hip["bits"][others[other].str()] = std::string(std::stoul(others[3].str()), '1');
    }
    const RUN run = translate(design.dump());
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& bits = run.result["blocks"][0]["physical_atoms"][0]["bits"];

    std::map<std::string, std::string> expected;
    for (const std::string& line : get_table_rows("| `bits` | width | default |")) {
        const std::vector<std::string> cells = split_cells(line);
        ASSERT_EQ(cells.size(), 3U) << line;
        const std::string value = cells[2].substr(1, cells[2].size() - 2);
        EXPECT_EQ(value.size(), std::stoul(cells[1])) << line;
        const std::regex name("`(\\w+)`");
        for (auto match = std::sregex_iterator(cells[0].begin(), cells[0].end(), name); match != std::sregex_iterator();
             ++match) {
            expected[gen_toupper((*match)[1].str())] = value;
        }
    }
    EXPECT_EQ((bits.get<std::map<std::string, std::string>>()), expected);
}

// A FIFO without read_clk reads on none, as with it tied to vcc; the example's reads on the half-rate clock.
TEST(DesignFilePage, AFifoWithoutReadClkReadsOnNoClockAsWithItTiedToVcc) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const RUN left_out =
        translate(example.patch(json::parse(R"([{"op": "remove", "path": "/atoms/41/inputs/4"}])")).dump());
    const RUN tied = translate(
        example
            .patch(json::parse(
                R"([{"op": "replace", "path": "/atoms/41/inputs/4", "value": {"port": "read_clk", "tie": "vcc"}}])"))
            .dump());
    ASSERT_EQ(left_out.status, 0) << left_out.errors;
    ASSERT_EQ(tied.status, 0) << tied.errors;
    EXPECT_EQ(left_out.result, tied.result);
    const json& settings = left_out.result["blocks"][0]["physical_atoms"][0]["enum"];
    EXPECT_EQ(settings["X0__X0__X5__XIR_IP_SCN_CHN__A_RB_FIFO_RCLK_SEL_CFF_IR0"], "RFIFO_RCLK_SEL_VCC_CLK");
}

// The group's first POSTAMBLE_0P clock takes the delayed strobe where it says so; the DQS clock ignores the setting,
// as AValueWhereNoTranslatorReadsItIsTakenAndChangesNothing shows.
TEST(DesignFilePage, TheFirstZeroPhasePostambleClockTakesTheDelayedStrobe) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const RUN run = translate(
        example.patch(json::parse(R"([{"op": "add", "path": "/atoms/6/bool", "value": {"use_delayed_dqs": true}}])"))
            .dump());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.result["blocks"][0]["physical_atoms"][0]["enum"]["X0__X0__X5__XIR_DQS_CLK_GEN__A_RB_PST_0P_CLK_SEL"],
              "DQS_PST_0PCLK_SEL_DLYDQS");
}

// "`clk`, which the block does not map: what drives it changes nothing", and a memory interface's "result is the same
// wherever it is".
TEST(DesignFilePage, APcieClockAndAMemoryInterfacesSiteChangeNothing) {
    const SCRATCH_FOLDER folder;
    const json pcie = json::parse(get_snippet("pcie"));
    const json memory = json::parse(fio_read_file(get_example_path("jw_memory")));
    const std::pair<json, std::string> cases[] = {
        {pcie, R"([{"op": "replace", "path": "/atoms/1/inputs/0", "value": {"port": "clk", "tie": "vcc"}}])"},
        {pcie, R"([{"op": "replace", "path": "/atoms/1/inputs/0", "value": {"port": "clk"}}])"},
        {pcie, R"([{"op": "remove", "path": "/atoms/1/inputs"}])"},
        {memory, R"([{"op": "replace", "path": "/blocks/0/x", "value": 255}])"},
        {memory, R"([{"op": "replace", "path": "/blocks/0/y", "value": 200}])"},
        {memory, R"([{"op": "add", "path": "/blocks/0/sub", "value": 3}])"},
    };
    expect_no_change(cases);
}

// Only the address and command and the postamble clocks take the setting: in the example group, the postamble one.
TEST(DesignFilePage, PhaseSettingCountsForThePostambleClockAndForNoOtherOfTheGroup) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const RUN plain = translate(example.dump());
    ASSERT_EQ(plain.status, 0) << plain.errors;
    for (const auto* use : {"DQS", "DQ", "HR", "POSTAMBLE"}) {
        json design = example;
        for (json& atom : design["atoms"]) {
            if (atom["type"] == "clk_phase_select" && atom["enum"]["physical_clock_source"] == use) {
                atom["int"]["phase_setting"] = 1;
            }
        }
        const RUN run = translate(design.dump());
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.result == plain.result, std::string_view(use) != "POSTAMBLE") << use;
    }
}

}  // namespace
