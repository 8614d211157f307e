/*
 * Compares docs/catalogue.md with the page that write_catalogue_page makes now, and that page with
 * what translating the example designs yields. The parameterised test runs once for each entry of
 * the examples folder: it writes the page, splits it into parts by atom type, translates the
 * example and looks up its attributes, values and ports in the part of the type they belong to.
 * The lookups are substring matches on table rows, so the row formats built here must stay in step
 * with the page writer's.
 */
#include "shell/catalogue_page.h"

#include <regex>

#include <fmt/format.h>

#include "platform/runtime/fio.h"
#include "tests/support/test_support.h"

namespace {

using testing::HasSubstr;

TEST(CataloguePage, IsUpToDate) {
    // Compared inside EXPECT_TRUE so that a mismatch prints the hint and not both pages in full.
    EXPECT_TRUE(write_catalogue_page(CATALOG::get()) == fio_read_file(VANTREL_SOURCE_DIR "/docs/catalogue.md"))
        << "docs/catalogue.md is out of date: make catalogue writes it";
}

// Each atom type's part of the page, its heading included, by the type's number.
std::map<int, std::string> split_by_type(const std::string& page) {
    std::map<int, std::string> parts;
    // Group 1 is the type number: a heading that ends in "typed physical atom 654" opens the part
    // of type 654. The match takes in the newlines on both sides, so the next heading needs a
    // newline of its own before it.
    const std::regex heading("\n### `[a-z0-9_]+`, [a-z ]+ ([0-9]+)\n");
    std::smatch match;
    int type = -1;
    // The step reads the match that the search in the body left behind, which is why a failed
    // search has to leave by the break.
    for (auto rest = page.cbegin(); rest != page.cend(); rest = match[0].second) {
        const bool found = std::regex_search(rest, page.cend(), match, heading);
        // Text before the first heading is filed under -1, and the last part runs on to the end of
        // the page.
        parts[type].append(rest, found ? match[0].first : page.cend());
        if (!found) {
            break;
        }
        type = std::stoi(match[1]);
        parts[type].append(match[0].first, match[0].second);
    }
    return parts;
}

template <typename PORT>
std::string port_row(const char* direction, const CATALOG_NAMES<PORT>& names, int port) {
    return fmt::format("| {} | {} | `{}` |", direction, port, names.get_name(static_cast<PORT>(port)));
}

// Whatever a translation gives by number, the page names in the part of the atom's type.
class CataloguePageOfExample : public testing::TestWithParam<std::string> {};

TEST_P(CataloguePageOfExample, NamesEveryNumberOfItsResult) {
    const std::string text = write_catalogue_page(CATALOG::get());
    // On a page without this heading find returns npos and substr throws, which fails the test.
    const std::string registers = text.substr(text.find("\n## Registers inside atoms\n"));
    const std::map<int, std::string> page = split_by_type(text);
    const auto part_of = [&](const CDB_ATOM_NODE& atom) -> const std::string& {
        // Static because a reference to it is returned. A type without a part then fails the
        // substring checks instead of ending the test.
        static const std::string none;
        const auto found = page.find(+atom.get_type());
        return found == page.end() ? none : found->second;
    };
    const CATALOG& catalog = CATALOG::get();
    const std::unique_ptr<DESIGN> design = translate_example(GetParam());
    for (const VRL_BCM_CONTENT* content : *design->get_chip().get_bcm_netlist()->get_bcm_info()) {
        std::map<int, const CDB_ATOM_NODE*> physical;
        for (const CDB_ATOM_NODE* atom : content->m_bcms) {
            physical[static_cast<int>(atom->get_id())] = atom;
            if (atom->is_generic()) {
                continue;
            }
            const std::string& part = part_of(*atom);
            EXPECT_THAT(part, HasSubstr("typed physical atom")) << +atom->get_type();
            for (const CGA_SETTING& setting : atom->get_settings(CDB_SETTINGS::WRITTEN)) {
                const CGA_ATTRIBUTE& attribute = *atom->get_type_info().find_attribute(setting.key);
                EXPECT_THAT(part,
                            HasSubstr(fmt::format("| `{}` | {} | `{}` |", cga_get_kind_name(setting.key.kind),
                                                  setting.key.id, atom->get_type_info().get_short_name(attribute))));
                // For a value 3 named X8 the part must hold 3 and then X8 in backticks.
                if (const auto* number = std::get_if<int64_t>(&setting.value); !attribute.get_named_values().empty()) {
                    EXPECT_THAT(part, HasSubstr(fmt::format("{} `{}`", *number, attribute.get_value_name(*number))));
                }
            }
        }
        if (!content->m_mapping_data) {
            continue;
        }
        for (const auto& [logical, physical_port] : *content->m_mapping_data->get_ptr_to_logical_to_physical_map()) {
            const CDB_ATOM_NODE& logical_atom = *design->get_atom_netlist().find_node(logical.get_atom_id());
            const int type = logical.get_raw_port_type();
            // A raw port number has a meaning only within its meta type, which picks the catalogue
            // that names it.
            switch (logical.get_port_meta_type()) {
                case VRL_PORT_TYPE_DB_INPUT_PORT:
                    EXPECT_THAT(part_of(logical_atom), HasSubstr(port_row("input", catalog.input_ports, type)));
                    break;
                case VRL_PORT_TYPE_DB_OUTPUT_PORT:
                    EXPECT_THAT(part_of(logical_atom), HasSubstr(port_row("output", catalog.output_ports, type)));
                    break;
                default:
                    EXPECT_EQ(logical.get_port_meta_type(), VRL_PORT_TYPE_DB_BURIED_PORT);
                    EXPECT_THAT(registers, HasSubstr(fmt::format(
                                               "| {} | `{}` |", type,
                                               catalog.buried_ports.get_name(static_cast<DB_BURIED_PORT_TYPE>(type)))));
            }
            const auto atom = physical.find(physical_port.get_atom_id());
            // The physical port may lie on an atom outside this content, or on a generic one,
            // which is not held to a typed part.
            if (atom == physical.end() || atom->second->is_generic()) {
                continue;
            }
            const std::string& part = part_of(*atom->second);
            const int physical_type = physical_port.get_raw_port_type();
            switch (physical_port.get_port_meta_type()) {
                case VRL_PORT_TYPE_DB_INPUT_PORT:
                    EXPECT_THAT(part, HasSubstr(port_row("input", catalog.input_ports, physical_type)));
                    break;
                case VRL_PORT_TYPE_DB_OUTPUT_PORT:
                    EXPECT_THAT(part, HasSubstr(port_row("output", catalog.output_ports, physical_type)));
                    break;
                default:
                    EXPECT_EQ(physical_port.get_port_meta_type(), VRL_PORT_TYPE_B2B_FLATTENED);
                    // The page gives these ports as a range: a count of 96 is shown as "flat
                    // range, 0 to 95", and the bus number must fall inside it.
                    EXPECT_LT(physical_port.get_bus_num(), atom->second->get_type_info().get_flattened_ports());
                    EXPECT_THAT(part, HasSubstr(fmt::format("flat range, 0 to {}",
                                                            atom->second->get_type_info().get_flattened_ports() - 1)));
            }
        }
    }
}

std::vector<std::string> list_examples() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/examples")) {
        // The stem is both the parameter for translate_example and the suffix of the test's name,
        // so it has to be unique in the folder and made of letters, digits and underscores.
        names.push_back(entry.path().stem());
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Each, CataloguePageOfExample, testing::ValuesIn(list_examples()),
                         [](const auto& info) { return info.param; });

TEST(CataloguePage, SaysThatAnAtomWithNothingToSetHasNothing) {
    EXPECT_THAT(write_catalogue_page(CATALOG::get()),
                HasSubstr("### `kz_bcm_dpa`, typed physical atom 654\n\nIt has no attributes and no ports.\n"));
}

}  // namespace
