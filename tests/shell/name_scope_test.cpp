/*
 * Checks the table that get_scoped_names returns, which ties names of the design file to the
 * families or block RAM kinds that have them, against the design reader and against
 * docs/design-file.md. For the reader, get_families says where a name should be taken and where
 * refused, and make_trials writes small designs that use it there. For the page, read_page_marks
 * and the table are both reduced to sets of "name:scope" strings and compared. A new scope
 * therefore needs a case in three switches here, and a new scoped key of a LAB a sample value.
 */
#include "shell/name_scope.h"

#include <regex>
#include <set>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/runtime/fio.h"
#include "shell/design_reader.h"
#include "tests/support/test_support.h"

namespace {

using testing::HasSubstr;

// The page's words for a scope, after "only the ... of".
std::string_view get_scope_words(NAME_SCOPE scope) {
    // These words must match the reader's message letter for letter, since the test looks for them
    // between "of" and "have it".
    switch (scope) {
        case NAME_SCOPE::JW: return "a JW family";
        case NAME_SCOPE::KZ: return "a KZ family";
        case NAME_SCOPE::DIZIROR: return "diziror";
        case NAME_SCOPE::M10K: return "an m10k block";
        case NAME_SCOPE::M20K: return "an m20k block";
        case NAME_SCOPE::NO_FAMILY: return "no family";
    }
    return {};
}

// A row does not say which kind its attribute is, so the kinds are tried in turn and the first
// that has the name is taken. This suits rows for attributes and their values; for a name that the
// type lacks it throws, and the test fails with that name.
const CGA_ATTRIBUTE& find_attribute(const SCOPED_NAME& row) {
    const CDB_ATOM_TYPE_INFO& type = *CATALOG::get().find_atom_type(row.type);
    for (const CGA_KIND kind : CGA_KINDS) {
        if (const CGA_ATTRIBUTE* attribute = type.find_attribute(kind, row.name)) {
            return *attribute;
        }
    }
    throw std::invalid_argument(fmt::format("type {} has no attribute {}", type.get_name(), row.name));
}

// The name as the page gives it: a value by itself.
std::string get_page_name(const SCOPED_NAME& row) {
    if (row.place != NAME_PLACE::VALUE) {
        return std::string(row.name);
    }
    const std::string_view name = find_attribute(row).get_value_name(row.value);
    // A value without a name appears on the page as its number.
    return name.empty() ? fmt::to_string(row.value) : std::string(name);
}

// A design of the family that gives the name, and where the reader must refuse it when the family does not read it.
struct TRIAL {
    std::string design;
    // The path that the reader puts before the complaint, such as blocks[0].chain_index.
    std::string where;
};

// Builds a LAB with one cell and three places for extra members. The commas are the caller's:
// block_keys has to end with one, ale_keys has to begin with one, and lcb_keys stands alone
// between its braces. With all three empty the text is still valid JSON.
std::string make_lab(std::string_view family, std::string_view block_keys, std::string_view ale_keys,
                     std::string_view lcb_keys) {
    return fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": "lcell_comb"}}],
        "blocks": [{{"name": "lab", "kind": "lab", "atoms": [1], "x": 1, "y": 1, "lcb": {{{}}}, {}
                    "ales": [{{"index": 0, "fragments": [1] {}}}]}}]}})",
                       family, lcb_keys, block_keys, ale_keys);
}

// Returns JSON text that the attribute should accept, so that a refusal can be put down to the
// name. A row for a value yields that value as a number; otherwise the attribute's kind decides.
std::string get_sample(const SCOPED_NAME& row) {
    if (row.place == NAME_PLACE::VALUE) {
        return fmt::to_string(row.value);
    }
    const CGA_ATTRIBUTE& attribute = find_attribute(row);
    if (attribute.get_key().kind == CGA_KIND_BOOL) {
        return "true";
    }
    if (attribute.get_key().kind == CGA_KIND_BITVEC) {
        return fmt::format("\"{:032}\"", 0);  // the content of 32 words of one bit
    }
    const auto values = attribute.get_named_values();
    // A named value goes in quotes, as the reader takes it by name; an attribute without named
    // values gets a plain 1.
    return values.empty() ? "1" : fmt::format("\"{}\"", values.back().name);
}

std::vector<TRIAL> make_trials(const SCOPED_NAME& row, std::string_view family) {
    const std::string name(row.name);
    // Samples for the keys of a LAB, its ALEs and its LCB. They are fetched with at(), so a scoped
    // key that is missing from this map throws and does not go untested.
    const std::map<std::string, std::string> lab_samples = {
        {"mlab", "true"},
        {"chain_index", "1"},
        {"overrides", R"({"xale0__xlut__lut_mode": "LUT6_SLM"})"},
        {"chains", R"([{"carry_in": "gnd"}])"},
        {"lut_mask", fmt::format("\"{:064}\"", 0)},
        {"used_inputs", R"(["labclka"])"},
    };
    switch (row.place) {
        case NAME_PLACE::LAB_KEY:
            return {{make_lab(family, fmt::format(R"("{}": {},)", name, lab_samples.at(name)), "", ""),
                     "blocks[0]." + name}};
        case NAME_PLACE::ALE_KEY:
            return {{make_lab(family, "", fmt::format(R"(, "{}": {})", name, lab_samples.at(name)), ""),
                     "blocks[0].ales[0]." + name}};
        case NAME_PLACE::ALE_ITEM:
            return {{make_lab(family, "", fmt::format(R"(, "items": {{"{}": [null]}})", name), ""),
                     "blocks[0].ales[0].items." + name}};
        case NAME_PLACE::LCB_KEY:
            return {{make_lab(family, "", "", fmt::format(R"("{}": {})", name, lab_samples.at(name))),
                     "blocks[0].lcb." + name}};
        case NAME_PLACE::LCB_ITEM:
            return {{make_lab(family, "", "", fmt::format(R"("items": {{"{}": [null]}})", name)),
                     "blocks[0].lcb.items." + name}};
        case NAME_PLACE::LUTRAM_LINE:
            return {{fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": "lutram"}}],
                "blocks": [{{"name": "m", "kind": "lutram", "atoms": [1], "slices": [{{"slice": 0, "atom": 1,
                            "outputs": ["ble0_leout0"], "lines": {{"{}": "lsimb"}}}}]}}]}})",
                                 family, name),
                     "blocks[0].slices[0].lines." + name}};
        case NAME_PLACE::INPUT_PORT:
            return {{fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": {}, "inputs": [{{"port": "{}",
                "tie": "gnd"}}]}}], "blocks": []}})",
                                 family, +row.type, name),
                     "atoms[0].inputs[0].port"}};
        case NAME_PLACE::OUTPUT_PORT:
            // An output port can be named in two places, in the atom's own outputs and as the
            // source of another atom's input. Both must refuse it, and the second reports the
            // input and not the atom that has the port.
            return {
                {fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": {}, "outputs": [{{"port": "{}"}}]}}],
                "blocks": []}})",
                             family, +row.type, name),
                 "atoms[0].outputs[0].port"},
                {fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": {}}}, {{"id": 2, "type": "virtual_pins",
                "inputs": [{{"port": "in", "from": {{"atom": 1, "port": "{}"}}}}]}}], "blocks": []}})",
                             family, +row.type, name),
                 "atoms[1].inputs[0]"}};
        // Attributes and values carry on below the switch.
        default: break;
    }
    const std::string kind(cga_get_kind_name(find_attribute(row).get_key().kind));
    const std::string attribute = fmt::format(R"("{}": {{"{}": {}}})", kind, name, get_sample(row));
    // Whether these attributes apply depends on the kind of block that holds the RAM, so the atom
    // alone is not enough. The design needs a block, and the refusal is expected at the block's
    // atom instead of at the attribute.
    if (row.scope == NAME_SCOPE::M10K || row.scope == NAME_SCOPE::M20K) {
        // `family` stands for the kind of block here: a JW family's is the M10K.
        const bool is_m10k = family == "jowellv";
        // The RAM's own attributes, and the one tried, each under its kind.
        std::map<std::string, std::vector<std::string>> given = {
            {"enum", {R"("mode": "single_port")"}}, {"uint", {R"("a_data_width": 1)", R"("a_address_width": 5)"}}};
        // Added to the list of its kind because the reader refuses a key that is given twice: a
        // tried uint has to share one "uint" object with the two widths.
        given[kind].push_back(fmt::format(R"("{}": {})", name, get_sample(row)));
        std::vector<std::string> kinds;
        kinds.reserve(given.size());
        for (const auto& [kind_name, members] : given) {
            kinds.push_back(fmt::format(R"("{}": {{{}}})", kind_name, fmt::join(members, ", ")));
        }
        // The M10K block also gets a "rams" entry with a clock line; the M20K block goes without.
        return {{fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": "ram", {}}}],
            "blocks": [{{"name": "r", "kind": "{}", "atoms": [1] {}}}]}})",
                             family, fmt::join(kinds, ", "), is_m10k ? "m10k" : "m20k",
                             is_m10k ? R"(, "rams": [{"atom": 1, "lines": {"clk0": "a_clk[0]"}}])" : ""),
                 "blocks[0].atoms[0]: atom 1"}};
    }
    return {{fmt::format(R"({{"family": "{}", "atoms": [{{"id": 1, "type": {}, {}}}], "blocks": []}})", family,
                         +row.type, attribute),
             fmt::format("atoms[0].{}.{}", kind, name)}};
}

// The families, or for a block RAM the family of the kind, that read the name, and those that do not.
std::pair<std::vector<const char*>, std::vector<const char*>> get_families(NAME_SCOPE scope) {
    // The first list holds the families that must accept the name, the second those that must
    // refuse it. A name of diziror is tried against jowellv, the other JW family, which is the
    // closest distinction. A name of no family has no readers, so it is tested for refusal alone.
    switch (scope) {
        case NAME_SCOPE::JW: return {{"jowellv", "diziror"}, {"kazmerv", "kazmerv_b"}};
        case NAME_SCOPE::KZ: return {{"kazmerv", "kazmerv_b"}, {"jowellv", "diziror"}};
        case NAME_SCOPE::DIZIROR: return {{"diziror"}, {"jowellv"}};
        case NAME_SCOPE::M10K: return {{"jowellv"}, {"kazmerv"}};
        case NAME_SCOPE::M20K: return {{"kazmerv"}, {"jowellv"}};
        case NAME_SCOPE::NO_FAMILY: return {{}, {"jowellv", "kazmerv"}};
    }
    return {};
}

TEST(NameScope, EachScopedNameIsRefusedWhereItDoesNotApplyAndTakenWhereItDoes) {
    for (const SCOPED_NAME& row : get_scoped_names()) {
        // The reader names the culprit differently by place: a LUTRAM line as "a line for" and the
        // name, a value as attribute and value together, such as "mode 18X18_RESERVED", and the
        // rest by the bare name.
        const std::string shown = row.place == NAME_PLACE::LUTRAM_LINE ? fmt::format("a line for {}", row.name)
                                  : row.place == NAME_PLACE::VALUE ? fmt::format("{} {}", row.name, get_page_name(row))
                                                                   : std::string(row.name);
        const auto [readers, others] = get_families(row.scope);
        for (const char* family : others) {
            for (const TRIAL& trial : make_trials(row, family)) {
                const std::string error = get_user_error([&] { read_design(trial.design); });
                // The path, the name and a colon are matched together, so a refusal for some other
                // fault in the trial design does not count.
                EXPECT_THAT(error, HasSubstr(fmt::format("{}: {}: ", trial.where, shown))) << family << trial.design;
                EXPECT_THAT(error, HasSubstr(fmt::format(" of {} have it", get_scope_words(row.scope))));
            }
        }
        for (const char* family : readers) {
            for (const TRIAL& trial : make_trials(row, family)) {
                // The same trial under a family that reads the name must pass. This shows that the
                // refusals above come from the name and not from the rest of the design.
                EXPECT_EQ(get_user_error([&] { read_design(trial.design); }), "(no error)") << family << trial.design;
            }
        }
    }
}

// Spells out three messages in full, where the test above looks for pieces of them. The last one
// shows the wording for a value that no family has, which drops the "only".
TEST(NameScope, SaysWhereTheNameApplies) {
    EXPECT_REFUSED(read_design(make_lab("kazmerv", R"("chain_index": 2,)", "", "")),
                   "blocks[0].chain_index: chain_index: only the LABs of a JW family have it");
    EXPECT_REFUSED(
        read_design(R"({"family": "jowellv", "atoms": [{"id": 1, "type": "hmc", "uint": {"priority_remap": 3}}],
                        "blocks": []})"),
        "atoms[0].uint.priority_remap: priority_remap: only the hmc atoms of diziror have it");
    EXPECT_REFUSED(read_design(R"({"family": "kazmerv", "atoms": [{"id": 1, "type": "mac", "enum": {"mode": 15}}],
                                   "blocks": []})"),
                   "atoms[0].enum.mode: mode 18X18_RESERVED: the mac atoms of no family have it");
}

// The page says that final_setting has no effect on JW, and so JW takes it.
TEST(NameScope, TakesANameThatThePageGivesNoEffect) {
    EXPECT_EQ(get_user_error([] {
                  read_design(R"({"family": "jowellv", "atoms": [{"id": 1, "type": "lutram"}],
                      "blocks": [{"name": "m", "kind": "lutram", "atoms": [1], "final_setting": true,
                                  "slices": [{"slice": 0, "atom": 1, "outputs": ["ble0_leout0"]}]}]})");
              }),
              "(no error)");
}

// The short forms used on the page. They have to equal what read_page_marks cuts out of the text,
// including "none", which it supplies itself for a mode without a family.
std::string_view get_page_scope(NAME_SCOPE scope) {
    switch (scope) {
        case NAME_SCOPE::JW: return "JW";
        case NAME_SCOPE::KZ: return "KZ";
        case NAME_SCOPE::DIZIROR: return "YR";
        case NAME_SCOPE::M10K: return "M10K";
        case NAME_SCOPE::M20K: return "M20K";
        case NAME_SCOPE::NO_FAMILY: return "none";
    }
    return {};
}

std::vector<std::string> split_cells(const std::string& line) {
    std::vector<std::string> cells;
    // Starts after the leading bar and takes the text up to each further bar, so "| a | b |" gives
    // "a" and "b", and anything after the last bar is dropped.
    for (size_t start = 1, end = 0; (end = line.find('|', start)) != std::string::npos; start = end + 1) {
        const std::string cell = line.substr(start, end - start);
        const size_t first = cell.find_first_not_of(' ');
        // A blank cell is kept as an empty string, because the columns are later addressed by
        // index.
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    return cells;
}

// The names in backticks, without their widths or a "(default)". A name that begins with `P_` stands for one of each
// port of a block RAM.
std::vector<std::string> get_names(const std::string& cell) {
    std::vector<std::string> names;
    const std::regex name("`([A-Za-z0-9_]+)(\\[\\d+\\])?`");
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), name); match != std::sregex_iterator(); ++match) {
        const std::string found = (*match)[1];
        // P_data_width, for example, becomes a_data_width and b_data_width, the form in which the
        // table has them.
        if (found.starts_with("P_")) {
            names.push_back("a_" + found.substr(2));
            names.push_back("b_" + found.substr(2));
        } else {
            names.push_back(found);
        }
    }
    return names;
}

// Each name that the page marks, as "name:scope". A table row marks the names of its first cell, or of its second after
// a kind of attribute, with a cell that begins "JW:", "KZ only" or the like, or with such words after a semicolon. A
// name in running text or in a list is marked by "(JW)", "(KZ)" or "(YR)" after it. The LCB's items, the modes and the
// lines of a LUTRAM have tables of their own.
std::set<std::string> read_page_marks() {
    const std::string page = fio_read_file(VANTREL_SOURCE_DIR "/docs/design-file.md");
    // A set, so a name that is marked in several places of the page counts once.
    std::set<std::string> marks;
    // This search runs over the whole page, tables included. It is the one source of YR marks, as
    // the pattern for table cells does not know that scope.
    const std::regex inline_mark("`([A-Za-z0-9_]+)(\\[\\d+\\])?` \\((JW|KZ|YR)\\)");
    for (auto match = std::sregex_iterator(page.begin(), page.end(), inline_mark); match != std::sregex_iterator();
         ++match) {
        marks.insert(fmt::format("{}:{}", (*match)[1].str(), (*match)[3].str()));
    }

    const std::regex cell_mark("(^|; )(JW|KZ|M10K|M20K)( only|:)");
    const std::set<std::string> kinds = {"`bool`", "`enum`", "`uint`", "`int`", "`bits`"};
    // The first cell of the current table's header, which tells the special tables apart; it is
    // empty outside a table.
    std::string table;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("|")) {
            table.clear();
            continue;
        }
        const std::vector<std::string> cells = split_cells(line);
        // The first row after other text is the header and is only remembered. The row of dashes
        // below it goes through the code that follows, but it holds no names in backticks and so
        // marks nothing.
        if (table.empty()) {
            table = cells[0];
            continue;
        }
        // In a row that begins with a kind of attribute the names stand in the second cell.
        const std::vector<std::string> names = get_names(cells[kinds.contains(cells[0]) ? 1 : 0]);
        const auto mark = [&](std::string_view scope) {
            for (const std::string& name : names) {
                marks.insert(fmt::format("{}:{}", name, scope));
            }
        };
        // Items in this table belong to JW unless the row has the phrase that gives them to KZ, so
        // rewording that phrase on the page changes the result here.
        if (table == "item of the LCB") {
            mark(line.find("the only item that KZ reads") == std::string::npos ? "JW" : "KZ");
        } else if (table == "`mode`") {
            const bool jw = cells[2] == "yes";
            const bool kz = !cells[3].empty();
            // A mode that both read needs no mark. With "yes" and an empty fourth cell it is JW's,
            // with no "yes" and a filled one KZ's, and with neither it is marked "none".
            if (jw != kz || !jw) {
                mark(jw ? "JW" : kz ? "KZ" : "none");
            }
        } else if (table == "port" && cells[1] == "none") {
            // The second cell is the port on JW and the third the one on KZ, so "none" in one
            // leaves the name to the other.
            mark("KZ");
        } else if (table == "port" && cells[2] == "none") {
            mark("JW");
        }
        // A name without effect somewhere is read there, as the page says.
        for (size_t cell = 1; cell < cells.size() && line.find("no effect on") == std::string::npos; ++cell) {
            std::smatch scope;
            if (std::regex_search(cells[cell], scope, cell_mark)) {
                mark(scope[2].str());
                // One mark a row: the first cell that carries one decides for the names of the
                // whole row.
                break;
            }
        }
    }
    return marks;
}

TEST(NameScope, ThePageMarksTheNamesOfTheTableAndNoOthers) {
    std::set<std::string> table;
    for (const SCOPED_NAME& row : get_scoped_names()) {
        // Rows that share a name and a scope, such as the same port on two atom types, fall
        // together here just as they do on the page.
        table.insert(fmt::format("{}:{}", get_page_name(row), get_page_scope(row.scope)));
    }
    // Equality works in both directions: a row that the page does not mark fails, and so does a
    // mark without a row.
    EXPECT_EQ(read_page_marks(), table);
}

}  // namespace
