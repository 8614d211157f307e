// What docs/design-file.md says a design gives, checked against the shell. The snippets and the expected outcomes are
// read from the page itself, so that the page cannot drift from the code unseen.
#include <regex>
#include <set>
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

// A typed atom's enumerations come out by number; this names them, as the catalogue does.
std::map<std::string, std::string> get_enum_names(const json& atom) {
    std::map<std::string, std::string> names;
    if (atom["type"].is_string()) {
        for (const auto& [name, value] : atom["enum"].items()) {
            names[gen_tolower(name)] = value;
        }
        return names;
    }
    const CDB_ATOM_TYPE_INFO* type = CATALOG::get().find_atom_type(CDB_ATOM_TYPE{atom["type"].get<int>()});
    for (const auto& [id, value] : atom["enum"].items()) {
        const CGA_ATTRIBUTE* attribute = type->find_attribute({CGA_KIND_ENUM, std::stoi(id)});
        names[gen_tolower(type->get_short_name(*attribute))] = attribute->get_value_name(value.get<int>());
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
    return run.status == 0 ? get_enum_names(run.result["blocks"][0]["physical_atoms"][0])
                           : std::map<std::string, std::string>{};
}

class RegisterRow : public testing::TestWithParam<REGISTER_ROW> {};

TEST_P(RegisterRow, GivesALutThatFeedsAPlainRegister) {
    const SCRATCH_FOLDER folder;
    const auto [items, lcb] = read_register_row(GetParam().row);
    const std::map<std::string, std::string> enums = translate_register(GetParam().family, items, lcb);
    const std::smatch modes = find_on_page(
        "The register's mode is then `(\\w+)` on JW and `(\\w+)` on KZ, and "
        "`leout0` of the top half gives `(\\w+)`");
    ASSERT_EQ(modes.size(), 4U);
    const bool is_jw = std::string_view(GetParam().row) == "JW";
    ASSERT_TRUE(enums.contains(GetParam().register_mode));
    EXPECT_EQ(enums.at(GetParam().register_mode), modes[is_jw ? 1 : 2].str());
    // A JW output names the register that it takes, as in REGOUT_DFF0.
    EXPECT_THAT(enums.at("xale0__xleout0__leout0"), testing::StartsWith(modes[3].str()));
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

// The page gives each of these ranges, and so the reader refuses a value beyond it, with its place in the file. The
// page's own words give the greatest value that it allows; the patch and the error say BEYOND for the next one and
// GREATEST for it.
struct RANGE_CASE {
    const char* page;  // a pattern whose group is the number that the page gives
    int64_t above;     // how far that number lies above the greatest value
    const char* example;
    const char* patch;
    const char* where;
};

const RANGE_CASE RANGE_CASES[] = {
    {"`load_const_value` \\| 0 \\| at most (\\d+) \\|", 0, "jw_dsp",
     R"([{"op": "add", "path": "/atoms/1/uint", "value": {"load_const_value": BEYOND}}])",
     "atoms[1].uint.load_const_value: expected a whole number from 0 to GREATEST"},
    {"JW takes only (\\d+),", 0, "jw_dsp",
     R"([{"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": BEYOND}}])",
     "atoms[1].uint.mode_sub_location: expected a whole number from 0 to GREATEST; jowellv takes only GREATEST in "
     "mode"},
    {"but up to (\\d+) in modes 5 and 7", 0, "jw_dsp",
     R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "18x18_systolic"},
         {"op": "add", "path": "/atoms/1/uint", "value": {"mode_sub_location": BEYOND}}])",
     "atoms[1].uint.mode_sub_location: expected a whole number from 0 to GREATEST"},
    // The page counts the blocks of the mode, one more than the greatest sub-location.
    {"\\| `18X18_SPLIT` \\| 1 \\| \\| (\\d+) \\|", 1, "kz_dsp",
     R"([{"op": "replace", "path": "/atoms/1/uint/mode_sub_location", "value": BEYOND}])",
     "atoms[1].uint.mode_sub_location: expected a whole number from 0 to GREATEST; mode 18X18_SPLIT has BEYOND blocks"},
    {"on the strobe's IO also `t7_delay`[^|]*, to (\\d+) \\|", 0, "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/18/uint/t7_delay", "value": BEYOND}])",
     "blocks[0].sites.c0.pad: atom 19: uint t7_delay: expected a whole number from 0 to GREATEST"},
    {"`phase_setting`, 0 to (\\d+):", 0, "jw_dqs",
     R"([{"op": "replace", "path": "/atoms/7/int/phase_setting", "value": BEYOND}])",
     "blocks[0].sites.dqs.clock4: atom 8: int phase_setting: expected a whole number from 0 to GREATEST"},
};

std::string fill_in(std::string text, int64_t greatest) {
    text = std::regex_replace(text, std::regex("BEYOND"), std::to_string(greatest + 1));
    return std::regex_replace(text, std::regex("GREATEST"), std::to_string(greatest));
}

TEST(DesignFilePage, AValueBeyondARangeOfThePageIsRefusedWhereItIsGiven) {
    const SCRATCH_FOLDER folder;
    for (const auto& [page, above, example, patch, where] : RANGE_CASES) {
        const std::smatch given = find_on_page(page);
        ASSERT_EQ(given.size(), 2U) << page;
        const int64_t greatest = std::stoll(given[1].str()) - above;
        const std::string filled = fill_in(patch, greatest);
        const json design = json::parse(fio_read_file(get_example_path(example))).patch(json::parse(filled));
        const RUN run = translate(design.dump());
        EXPECT_EQ(run.status, 1) << filled;
        EXPECT_THAT(run.errors, HasSubstr("Error: design.json: " + fill_in(where, greatest))) << filled;
    }
}

// The strobe's delays count on the strobe's IO only, and a use's phase on the group's first clock of that use: beyond
// them, a value that the page bounds changes nothing and is taken.
TEST(DesignFilePage, AValueWhereNoTranslatorReadsItIsTakenAndChangesNothing) {
    const SCRATCH_FOLDER folder;
    const json example = json::parse(fio_read_file(get_example_path("jw_dqs")));
    const json second_postamble = json::parse(R"([
        {"op": "add", "path": "/atoms/-", "value": {"id": 900, "type": "clk_phase_select",
         "enum": {"physical_clock_source": "POSTAMBLE"}, "int": {"phase_setting": 0},
         "inputs": [{"port": "clk", "from": {"atom": 1, "port": "out"}}]}},
        {"op": "add", "path": "/blocks/0/atoms/-", "value": 900},
        {"op": "add", "path": "/blocks/0/sites/dqs.clock5", "value": 900}])");
    const std::pair<json, const char*> cases[] = {
        {example, R"([{"op": "add", "path": "/atoms/30/uint/t7_delay", "value": 40}])"},
        {example.patch(second_postamble), R"([{"op": "replace", "path": "/atoms/126/int/phase_setting", "value": 5}])"},
    };
    for (const auto& [design, patch] : cases) {
        const RUN plain = translate(design.dump());
        ASSERT_EQ(plain.status, 0) << plain.errors;
        const RUN run = translate(design.patch(json::parse(patch)).dump());
        ASSERT_EQ(run.status, 0) << patch << run.errors;
        EXPECT_EQ(run.result, plain.result) << patch;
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
    {"invalid DSP mode", "jw_dsp", R"([{"op": "replace", "path": "/atoms/1/enum/mode", "value": "18x18_split"}])"},
    {"re_oterm != NULL", "jw_dsp", R"([{"op": "replace", "path": "/atoms/1/inputs/4/route", "value": ["dsp_input"]}])"},
    {"Unknown Port A RAM Data Width", "jw_m10k",
     R"([{"op": "replace", "path": "/atoms/2/uint/a_data_width", "value": 3},
         {"op": "remove", "path": "/blocks/1/rams/0/words"}])"},
    {"Invalid CLK found", "jw_m10k",
     R"([{"op": "replace", "path": "/blocks/0/rams/0/lines/clk0", "value": "a_clear[0]"}])"},
    {"is_m10k_input_on_port_b", "jw_m10k",
     R"([{"op": "add", "path": "/atoms/1/enum/a_output_clock", "value": "clk1"}])"},
    {"clock_iterm != NULL", "jw_dqs", R"([{"op": "remove", "path": "/atoms/8/inputs/0"}])"},
    {"Unexpected PLL Counter index", "yr_dqs", R"([{"op": "replace", "path": "/atoms/1/site/sub", "value": 5}])"},
    {"Unrecognized GID", "jw_memory", R"([{"op": "replace", "path": "/blocks/0/site_name", "value": "HMC_r0"}])"},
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
