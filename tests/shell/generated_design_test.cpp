// Whatever the builders make, written as a design file, passes the design reader and translates as it did in memory:
// every DSP shape at its highest bits, and seeded blocks of every kind. A refusal is shown with the reader's message.
//
// The builders set some names that a family does not read, such as the JW items of a LAB's control block on KZ. The
// reader refuses those, so they are left out of the file; that the translation comes out the same bytes without them
// shows that they had no effect.
#include <cstdlib>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "db/vrl/driver/vrl_postfit.h"
#include "fuzz/fuzz_support.h"
#include "platform/catalog/catalog.h"
#include "shell/design_reader.h"
#include "shell/name_scope.h"
#include "tests/designs/block_builders.h"
#include "tests/designs/design_writer.h"
#include "tests/designs/dqs_designs.h"
#include "tests/designs/dsp_designs.h"
#include "tests/designs/memory_designs.h"
#include "tests/support/test_support.h"

namespace {

using BUILD = std::function<void(DESIGN_BUILDER& design)>;
using JSON = nlohmann::ordered_json;

bool is_read_by(NAME_SCOPE scope, DEV_FAMILY_ENUM family) {
    switch (scope) {
        case NAME_SCOPE::JW: return dev_is_jw_family(family);
        case NAME_SCOPE::KZ: return dev_is_kz_family(family);
        case NAME_SCOPE::DIZIROR: return family == DEV_FAMILY_DIZIROR;
        default: return true;  // a kind of block RAM, or a value, which the file cannot do without
    }
}

void drop_member(JSON& parent, const char* key, const std::string& name) {
    if (parent.contains(key)) {
        parent[key].erase(name);
    }
}

template <typename PREDICATE>
void drop_entries(JSON& parent, const char* key, PREDICATE&& is_dropped) {
    if (parent.contains(key)) {
        JSON kept = JSON::array();
        for (JSON& entry : parent[key]) {
            if (!is_dropped(entry)) {
                kept.push_back(std::move(entry));
            }
        }
        parent[key] = std::move(kept);
    }
}

void drop_from_blocks(JSON& design, NAME_PLACE place, const std::string& name) {
    const auto drop_in_each = [&](JSON& block, const char* list, const char* key) {
        if (block.contains(list)) {
            for (JSON& entry : block[list]) {
                key ? drop_member(entry, key, name) : static_cast<void>(entry.erase(name));
            }
        }
    };
    for (JSON& block : design["blocks"]) {
        switch (place) {
            case NAME_PLACE::LAB_KEY: block.erase(name); break;
            case NAME_PLACE::LCB_KEY: drop_member(block, "lcb", name); break;
            case NAME_PLACE::LCB_ITEM:
                if (block.contains("lcb")) {
                    drop_member(block["lcb"], "items", name);
                }
                break;
            case NAME_PLACE::ALE_KEY: drop_in_each(block, "ales", nullptr); break;
            case NAME_PLACE::ALE_ITEM: drop_in_each(block, "ales", "items"); break;
            case NAME_PLACE::LUTRAM_LINE: drop_in_each(block, "slices", "lines"); break;
            default: break;
        }
    }
}

void drop_from_atoms(JSON& design, const SCOPED_NAME& row, const std::string& name) {
    const std::string type(CATALOG::get().atom_types.get_name(row.type));
    std::map<unsigned, std::string> types;  // by id
    for (const JSON& atom : design["atoms"]) {
        types[atom["id"]] = atom["type"];
    }
    for (JSON& atom : design["atoms"]) {
        const bool is_of_type = atom["type"] == type;
        if (is_of_type && row.place == NAME_PLACE::ATTRIBUTE) {
            for (const CGA_KIND kind : CGA_KINDS) {
                drop_member(atom, cga_get_kind_name(kind), name);
            }
        }
        if (is_of_type && row.place == NAME_PLACE::OUTPUT_PORT) {
            drop_entries(atom, "outputs", [&](const JSON& output) { return output["port"] == name; });
        }
        drop_entries(atom, "inputs", [&](const JSON& input) {
            if (row.place == NAME_PLACE::INPUT_PORT) {
                return is_of_type && input["port"] == name;
            }
            return row.place == NAME_PLACE::OUTPUT_PORT && input.contains("from") &&
                   types[input["from"]["atom"]] == type && input["from"]["port"] == name;
        });
    }
}

// Leaves out each name that the family does not read, and each connection to such a port.
std::string drop_unread_names(const std::string& text, DEV_FAMILY_ENUM family) {
    JSON design = JSON::parse(text);
    for (const SCOPED_NAME& row : get_scoped_names()) {
        if (is_read_by(row.scope, family) || row.place == NAME_PLACE::VALUE) {
            continue;
        }
        const std::string name(row.name);
        row.place < NAME_PLACE::ATTRIBUTE ? drop_from_blocks(design, row.place, name)
                                          : drop_from_atoms(design, row, name);
    }
    return design.dump(1);
}

// The result, or the internal error that stops the translation.
std::string translate(DESIGN& design) {
    std::string result;
    const std::string stop = get_internal_error([&] {
        VRL_POSTFIT(&design.get_chip()).make_vrl_bcm_netlist(true);
        result = get_result_text(design);
    });
    return stop == "(no error)" ? result : "stopped: " + stop;
}

// With VANTREL_DESIGN_FOLDER set, each design file is also kept there, as FAMILY_LABEL.json, to try in the shell.
void keep_design_file(const std::string& text, DEV_FAMILY_ENUM family, const std::string& label) {
    if (const char* folder = std::getenv("VANTREL_DESIGN_FOLDER")) {
        const std::string name = fmt::format("{}_{}", CATALOG::get().families.get_name(family), label);
        write_file(fmt::format("{}/{}.json", folder, std::regex_replace(name, std::regex("[^A-Za-z0-9_]+"), "_")),
                   text);
    }
}

void expect_reads_back(DEV_FAMILY_ENUM family, const std::string& label, const BUILD& build) {
    SCOPED_TRACE(label);
    const SCRATCH_FOLDER folder;
    std::string text;
    std::string built_result;
    {
        DESIGN_BUILDER built(family);
        build(built);
        text = drop_unread_names(write_design_text(built), family);
        built_result = translate(built);
    }
    keep_design_file(text, family, label);
    ASSERT_THAT(built_result, testing::Not(testing::StartsWith("stopped: ")));
    std::unique_ptr<DESIGN> read;
    const std::string refusal = get_user_error([&] { read = read_design(text); });
    ASSERT_EQ(refusal, "(no error)");
    read->open();
    const std::string read_result = translate(*read);
    EXPECT_TRUE(read_result == built_result) << describe_difference(built_result, read_result);
}

class GeneratedDesigns : public testing::TestWithParam<DEV_FAMILY_ENUM> {};
class JwGeneratedDesigns : public testing::TestWithParam<DEV_FAMILY_ENUM> {};

TEST_P(GeneratedDesigns, EveryDspShapeAtItsHighestBits) {
    for (const DSP_SHAPE& shape : list_dsp_shapes(GetParam())) {
        expect_reads_back(GetParam(), "dsp " + describe_dsp_shape(shape),
                          [&](DESIGN_BUILDER& design) { design.block({add_widest_mac(design, shape)}); });
    }
}

TEST_P(JwGeneratedDesigns, DqsGroupsWithCellsInsideAndOutside) {
    for (const DQS_FILL fill : DQS_FILLS) {
        const std::string label = fmt::format("dqs outputs outside {}, enable outside {}",
                                              fill.are_output_cells_outside, fill.is_enable_cell_outside);
        expect_reads_back(GetParam(), label, [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_dqs_block(design, random, fill);
        });
    }
}

// On jowellv the site's name picks a left or a right interface.
TEST_P(JwGeneratedDesigns, MemoryInterfacesOnEitherSide) {
    for (const char* site_name : {"HMC_b0", "HMC_t1"}) {
        expect_reads_back(GetParam(), fmt::format("memory {}", site_name), [&](DESIGN_BUILDER& design) {
            std::mt19937 random(1);
            add_memory_block(design, random, site_name);
        });
    }
}

constexpr unsigned SEEDS_PER_KIND = 16;

TEST_P(GeneratedDesigns, SeededBlocksOfEveryKind) {
    for (const BLOCK_BUILDER& kind : BLOCK_BUILDERS) {
        if (!kind.is_in(GetParam())) {
            continue;
        }
        for (unsigned seed = 0; seed < SEEDS_PER_KIND; ++seed) {
            expect_reads_back(GetParam(), fmt::format("{} seed {}", kind.name, seed), [&](DESIGN_BUILDER& design) {
                std::mt19937 random(seed);
                kind.add_block(design, random);
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, GeneratedDesigns,
                         testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR, DEV_FAMILY_KAZMERV,
                                         DEV_FAMILY_KAZMERV_B));
INSTANTIATE_TEST_SUITE_P(Families, JwGeneratedDesigns, testing::Values(DEV_FAMILY_JOWELLV, DEV_FAMILY_DIZIROR));

}  // namespace
