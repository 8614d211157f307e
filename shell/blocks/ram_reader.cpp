// The block RAMs. An M10K block tells the lines and the words of each of its RAMs; an M20K block only names its one.
#include <algorithm>

#include <fmt/format.h>

#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_jw_m10k.h"
#include "platform/netlist/cut_ram_util.h"
#include "shell/block_reader.h"
#include "shell/name_advice.h"
#include "shell/name_scope.h"

namespace {

constexpr DB_INPUT_PORT_TYPE CONTROL_INPUTS[] = {
    DB_CLOCK0,
    DB_CLOCK1,
    DB_CLEAR0,
    DB_CLEAR1,
    DB_CLOCK_ENABLE0,
    DB_CLOCK_ENABLE1,
    DB_CLOCK_ENABLE2,
    DB_CLOCK_ENABLE3,
    DB_RAM_READ_ENABLE.a,
    DB_RAM_READ_ENABLE.b,
    DB_RAM_WRITE_ENABLE.a,
    DB_RAM_WRITE_ENABLE.b,
};

// clang-format off
constexpr JSON_CHOICE<M10K_LINE> LINE_GROUPS[] = {
    {"a_clear", M10K_LINE::A_CLEAR}, {"a_re",  M10K_LINE::A_RE},  {"a_we",  M10K_LINE::A_WE},
    {"a_ce0",   M10K_LINE::A_CE0},   {"a_ce1", M10K_LINE::A_CE1}, {"a_clk", M10K_LINE::A_CLK},
    {"b_clear", M10K_LINE::B_CLEAR}, {"b_re",  M10K_LINE::B_RE},  {"b_we",  M10K_LINE::B_WE},
    {"b_ce0",   M10K_LINE::B_CE0},   {"b_ce1", M10K_LINE::B_CE1}, {"b_clk", M10K_LINE::B_CLK},
};
// clang-format on

// Each line goes by its group and its position in it, as in "a_clk[2]".
const CATALOG_NAMES<M10K_LINE>& get_line_names() {
    static const CATALOG_NAMES<M10K_LINE> names = [] {
        CATALOG_NAMES<M10K_LINE> lines("line");
        for (int line = 0; line < M10K_LINE::END_OF_LINES; ++line) {
            const auto* group = std::ranges::upper_bound(LINE_GROUPS, line, {}, &JSON_CHOICE<M10K_LINE>::value) - 1;
            lines.add(M10K_LINE{line}, fmt::format("{}[{}]", group->name, line - group->value));
        }
        return lines;
    }();
    return names;
}

VRL_CFG_JW_M10K_SLICE_PORT_INFO read_lines(const JSON_VALUE& json) {
    VRL_CFG_JW_M10K_SLICE_PORT_INFO port_info;
    for (const JSON_VALUE& member : json.members()) {
        const std::optional<int> number = gen_parse_number<int>(member.get_key());
        const auto input = number ? DB_INPUT_PORT_TYPE{*number} : CATALOG::get().input_ports.find(member.get_key());
        if (!input || std::ranges::find(CONTROL_INPUTS, *input) == std::end(CONTROL_INPUTS)) {
            std::vector<std::string> names;
            for (const DB_INPUT_PORT_TYPE control : CONTROL_INPUTS) {
                names.emplace_back(CATALOG::get().input_ports.get_name(control));
            }
            member.fail("only a clock, a clear or an enable of a RAM has a line; " +
                        advise_names(member.get_key(), names));
        }
        if (port_info.get_input_port(*input) != M10K_LINE::NO_LINE) {
            member.fail("this input is given twice");
        }
        port_info.set_input_port(*input, member.as_named(get_line_names()));
    }
    return port_info;
}

// The size of a RAM, seen through the port that describes its content.
struct CONTENT_SHAPE {
    explicit CONTENT_SHAPE(const CDB_ATOM_NODE* ram)
        : view(CUT_RAM_UTIL::get_content_view(ram)),
          width(CUT_RAM_UTIL::get_data_width_mode(ram, view)),
          address_width(CUT_RAM_UTIL::get_address_width(ram, view)) {}

    unsigned get_ram_bits() const { return width << address_width; }
    unsigned get_content_bits(unsigned planes) const {
        return planes == 0 ? 0 : planes * CUT_RAM_UTIL::get_content_depth(planes, address_width);
    }

    CDB_RAM_PORT_ENUM view;
    unsigned width;
    unsigned address_width;
};

void check_fits_m10k(const CDB_ATOM_NODE* ram, unsigned width, unsigned address_width, const JSON_VALUE& json) {
    const bool is_packed = CUT_RAM_UTIL::ram_mode_is(ram, CDB_RAM_PORT_A, CDB_RAM_PACKED);
    if (width << address_width > (is_packed ? M10K_ERAM_BITS / 2 : M10K_ERAM_BITS)) {
        json.fail(fmt::format("{}an M10K cannot hold {} words of {} bits", is_packed ? "half of " : "",
                              1U << address_width, width));
    }
}

void read_words(CDB_ATOM_NODE* ram, const JSON_VALUE& json) {
    const CONTENT_SHAPE shape(ram);
    if (CUT_RAM_UTIL::ram_mode_is(ram, CDB_RAM_PORT_A, CDB_RAM_HAS_CONTENT)) {
        json.fail("the atom has the attribute \"content\" already");
    }
    if (shape.width == 0) {
        json.fail("the port that describes the content has no data width");
    }
    check_fits_m10k(ram, shape.width, shape.address_width, json);
    const unsigned word_width = std::min(shape.width, CUT_RAM_UTIL::get_data_width(ram, shape.view));
    std::vector<uint64_t> words;
    for (const JSON_VALUE& word : json.elements(size_t{1} << shape.address_width)) {
        words.push_back(word.as_int64(0, (int64_t{1} << word_width) - 1));
    }
    PLATFORM_ASSERT(
        ram->apply_setting({CGA_RAM_CONTENT, CUT_RAM_UTIL::make_content(shape.width, shape.address_width, words)}));
}

// A content of another size would be cut into planes at the wrong places.
void check_content(const CDB_ATOM_NODE* ram, const JSON_VALUE& json) {
    const unsigned size = CUT_RAM_UTIL::get_content(ram).size();
    if (size == 0) {
        if (CUT_RAM_UTIL::get_ram_mode(ram) == CDB_RAM_READ_ONLY) {
            json.fail("a ROM needs \"words\"");
        }
        return;
    }
    const CONTENT_SHAPE shape(ram);
    const bool has_only_used_planes = CUT_RAM_UTIL::ram_mode_is(ram, CDB_RAM_PORT_A, CDB_RAM_PACKED) &&
                                      size < shape.get_ram_bits() &&
                                      size == shape.get_content_bits(CUT_RAM_UTIL::get_data_width(ram, CDB_RAM_PORT_A));
    if (const unsigned expected = shape.get_content_bits(shape.width); size != expected && !has_only_used_planes) {
        json.fail(fmt::format("the content of atom {} has {} bits; its widths need {}", ram->get_id(), size, expected));
    }
}

// Any other kind of block that the family lacks stays untranslated. The two block RAMs hold the same atoms, so the
// factory would hand the wrong one to the translator of the other.
void check_rams(const BLOCK_SOURCE& source, NAME_SCOPE kind, bool family_has_kind, size_t most_atoms) {
    if (!family_has_kind) {
        source.json.at("kind").fail(fmt::format("the family has no block of this kind; its block RAM is \"{}\"",
                                                dev_is_kz_family(source.design.get_family()) ? "m20k" : "m10k"));
    }
    source.require_atom_count(1, most_atoms);
    const auto ids = source.json.at("atoms").elements();
    for (size_t index = 0; index < ids.size(); ++index) {
        const CDB_ATOM_NODE* ram = source.block.atoms[index];
        if (CUT_RAM_UTIL::get_ram_mode(ram) == CDB_RAM_INVALID_FLAG) {
            source.json.at("atoms").fail(fmt::format("atom {} lacks the enum attribute \"mode\"", ram->get_id()));
        }
        if (const std::string complaint = check_kind_scope(*ram, kind); !complaint.empty()) {
            ids[index].fail(fmt::format("atom {}: {}", ram->get_id(), complaint));
        }
    }
}

// Otherwise one RAM would overwrite the other's content.
bool can_share_block(const CDB_ATOM_NODE* first, const CDB_ATOM_NODE* second) {
    const auto takes_one_port = [](const CDB_ATOM_NODE* ram) {
        const CDB_RAM_FLAG_ENUM mode = CUT_RAM_UTIL::get_ram_mode(ram);
        return (mode == CDB_RAM_SINGLE_PORT || mode == CDB_RAM_READ_ONLY) &&
               CUT_RAM_UTIL::ram_mode_is(ram, CDB_RAM_PORT_A, CDB_RAM_PACKED);
    };
    return takes_one_port(first) && takes_one_port(second) &&
           CUT_RAM_UTIL::get_physical_port(first) != CUT_RAM_UTIL::get_physical_port(second);
}

std::unique_ptr<VRL_CONFIG> read_m10k_block(const BLOCK_SOURCE& source) {
    const std::vector<CDB_ATOM_NODE*>& rams = source.block.atoms;
    check_rams(source, NAME_SCOPE::M10K, dev_is_jw_family(source.design.get_family()), std::size(CDB_RAM_PORTS));
    if (rams.size() > 1 && !can_share_block(rams.front(), rams.back())) {
        source.json.at("atoms").fail("two RAMs must be packed, single-port or read-only, and on different ports");
    }
    const JSON_VALUE& entries = source.json.at("rams");
    if (entries.elements().size() != rams.size()) {
        entries.fail("expected one entry for each of the block's atoms");
    }

    auto config = std::make_unique<VRL_CONFIG_JW_M10K>(source.block);
    for (const JSON_VALUE& entry : entries.elements()) {
        CDB_ATOM_NODE* ram = source.find_atom(entry.at("atom"));
        if (config->get_atom_port_info(ram)) {
            entry.at("atom").fail(fmt::format("atom {} is listed twice", ram->get_id()));
        }
        // The translator sees the depth of a RAM only when it places content, and then only through one port.
        for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
            check_fits_m10k(ram, CUT_RAM_UTIL::get_data_width(ram, port), CUT_RAM_UTIL::get_address_width(ram, port),
                            entry);
        }
        config->set_slice(ram, {read_lines(entry.at("lines")),
                                static_cast<unsigned short>(entry.get_int("unused_address_level", 0, 1, 0))});
        if (const JSON_VALUE* words = entry.find("words")) {
            read_words(ram, *words);
        }
        check_content(ram, entry);
    }
    return config;
}

std::unique_ptr<VRL_CONFIG> read_m20k_block(const BLOCK_SOURCE& source) {
    check_rams(source, NAME_SCOPE::M20K, dev_is_kz_family(source.design.get_family()), 1);
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND M10K("m10k", {CDB_BASIC_RAM}, read_m10k_block);
const BLOCK_KIND M20K("m20k", {CDB_BASIC_RAM}, read_m20k_block);

}  // namespace
