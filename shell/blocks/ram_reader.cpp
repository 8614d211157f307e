// The block RAMs. An M10K block tells the lines and the words of each of its RAMs; an M20K block only names its one.
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "db/vrl/ram/vrl_jw_m10k_param.h"
#include "db/vrl/ram/vrl_kz_m20k_param.h"
#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_jw_m10k.h"
#include "platform/netlist/cut_ram_util.h"
#include "shell/block_reader.h"
#include "shell/blocks/ram_checks.h"
#include "shell/name_advice.h"
#include "shell/name_scope.h"

namespace {

// The control inputs of a RAM, and the group of lines that each comes on, by the group's first line on side a.
struct CONTROL_INPUT {
    DB_INPUT_PORT_TYPE input;
    M10K_LINE group;
};

// clang-format off
constexpr CONTROL_INPUT CONTROL_INPUTS[] = {
    {DB_CLOCK0,               M10K_LINE::A_CLK},   {DB_CLOCK1,               M10K_LINE::A_CLK},
    {DB_CLEAR0,               M10K_LINE::A_CLEAR}, {DB_CLEAR1,               M10K_LINE::A_CLEAR},
    {DB_CLOCK_ENABLE0,        M10K_LINE::A_CE0},   {DB_CLOCK_ENABLE1,        M10K_LINE::A_CE0},
    {DB_CLOCK_ENABLE2,        M10K_LINE::A_CE1},   {DB_CLOCK_ENABLE3,        M10K_LINE::A_CE1},
    {DB_RAM_READ_ENABLE.a,    M10K_LINE::A_RE},    {DB_RAM_READ_ENABLE.b,    M10K_LINE::A_RE},
    {DB_RAM_WRITE_ENABLE.a,   M10K_LINE::A_WE},    {DB_RAM_WRITE_ENABLE.b,   M10K_LINE::A_WE},
};
// clang-format on

// The registers that a clock or a clock enable of a port serves, by the translator's name for them.
constexpr std::pair<std::string_view, std::string_view> REGISTER_ROLES[] = {
    {"OUTCLK", "output"}, {"DINCLK", "data-in"}, {"INCLK", "address"}, {"CORECLK", "read- or write-enable"}};

std::string_view get_register_role(std::string_view register_group) {
    return std::ranges::find(REGISTER_ROLES, register_group, &std::pair<std::string_view, std::string_view>::first)
        ->second;
}

// The same for the attributes that name the clock enable of those registers, as in "a_input_clock_enable".
std::string_view get_enable_role(std::string_view register_group) {
    return register_group == "OUTCLK" ? "output" : register_group == "INCLK" ? "input" : "core";
}

char get_port_letter(CDB_RAM_PORT_ENUM port) {
    return static_cast<char>('a' + port);
}

// clang-format off
constexpr JSON_CHOICE<M10K_LINE> LINE_GROUPS[] = {
    {"a_clear", M10K_LINE::A_CLEAR}, {"a_re",  M10K_LINE::A_RE},  {"a_we",  M10K_LINE::A_WE},
    {"a_ce0",   M10K_LINE::A_CE0},   {"a_ce1", M10K_LINE::A_CE1}, {"a_clk", M10K_LINE::A_CLK},
    {"b_clear", M10K_LINE::B_CLEAR}, {"b_re",  M10K_LINE::B_RE},  {"b_we",  M10K_LINE::B_WE},
    {"b_ce0",   M10K_LINE::B_CE0},   {"b_ce1", M10K_LINE::B_CE1}, {"b_clk", M10K_LINE::B_CLK},
};
// clang-format on

const JSON_CHOICE<M10K_LINE>& get_line_group(M10K_LINE line) {
    return *(std::ranges::upper_bound(LINE_GROUPS, line, {}, &JSON_CHOICE<M10K_LINE>::value) - 1);
}

bool is_on_side_a(M10K_LINE line) {
    return VRL_JW_M10K_PARAM_TRANSLATOR::get_side(line) == CDB_RAM_PORT_A;
}

// Each line goes by its group and its position in it, as in "a_clk[2]".
const CATALOG_NAMES<M10K_LINE>& get_line_names() {
    static const CATALOG_NAMES<M10K_LINE> names = [] {
        CATALOG_NAMES<M10K_LINE> lines("line");
        for (int line = 0; line < M10K_LINE::END_OF_LINES; ++line) {
            const JSON_CHOICE<M10K_LINE>& group = get_line_group(M10K_LINE{line});
            lines.add(M10K_LINE{line}, fmt::format("{}[{}]", group.name, line - group.value));
        }
        return lines;
    }();
    return names;
}

// Each side of a block has one multiplexer for each group, which picks the same line for every RAM of the block.
using TAKEN_LINES = std::map<M10K_LINE, M10K_LINE>;  // by the first line of the group, on its side

VRL_CFG_JW_M10K_SLICE_PORT_INFO read_lines(const JSON_VALUE& json, TAKEN_LINES& taken) {
    VRL_CFG_JW_M10K_SLICE_PORT_INFO port_info;
    for (const JSON_VALUE& member : json.members()) {
        const std::optional<int> number = gen_parse_number<int>(member.get_key());
        const auto input = number ? DB_INPUT_PORT_TYPE{*number} : CATALOG::get().input_ports.find(member.get_key());
        const auto* control = input ? std::ranges::find(CONTROL_INPUTS, *input, &CONTROL_INPUT::input) : nullptr;
        if (!input || control == std::end(CONTROL_INPUTS)) {
            std::vector<std::string> names;
            for (const CONTROL_INPUT& other : CONTROL_INPUTS) {
                names.emplace_back(CATALOG::get().input_ports.get_name(other.input));
            }
            member.fail("only a clock, a clear or an enable of a RAM has a line; " +
                        advise_names(member.get_key(), names));
        }
        if (port_info.get_input_port(*input) != M10K_LINE::NO_LINE) {
            member.fail("this input is given twice");
        }
        const M10K_LINE line = member.as_named(get_line_names());
        const std::string_view group = get_line_group(line).name;
        const std::string_view own_group = get_line_group(control->group).name.substr(2);  // without the side
        if (group.substr(2) != own_group) {
            member.fail(fmt::format("this input comes on a line of the group {}, not {}", own_group, group.substr(2)));
        }
        if (const auto [place, is_new] = taken.try_emplace(get_line_group(line).value, line);
            !is_new && place->second != line) {
            member.fail(fmt::format("this side of the block takes {} for the group already",
                                    get_line_names().get_name(place->second)));
        }
        port_info.set_input_port(*input, line);
    }
    return port_info;
}

// The translator looks up the line of each clock and clear that the attributes of a port with a place on the block
// name, and wires the address registers of physical port A, and the write enable of a single-port RAM that has the
// whole block, to side a only.
void check_control_lines(const CDB_ATOM_NODE* atom, const VRL_CFG_JW_M10K_SLICE_PORT_INFO& lines,
                         const JSON_VALUE& json) {
    using TRANSLATOR = VRL_JW_M10K_PARAM_TRANSLATOR;
    const VRL_RAM ram(atom, TRANSLATOR::is_wide_width);
    const CATALOG& catalog = CATALOG::get();
    const auto fail = [&](std::string_view complaint) {
        json.fail(fmt::format("atom {}: {}", atom->get_id(), complaint));
    };
    const auto require_line = [&](DB_INPUT_PORT_TYPE control, std::string_view role, CDB_RAM_PORT_ENUM port) {
        const bool is_named = vrl_is_ram_clock(control) || control == DB_CLEAR0 || control == DB_CLEAR1;
        if (is_named && lines.get_input_port(control) == M10K_LINE::NO_LINE) {
            fail(fmt::format("the {} of port {} is {}, which needs a line", role, get_port_letter(port),
                             catalog.input_ports.get_name(control)));
        }
    };
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = TRANSLATOR::logical_to_physical_ram_port_map(ram, port);
        // The translator turns off the writes of a ROM's port only where its write enable has no line; with one, the
        // line would write the ROM.
        if (ram.is_rom() && physical_port != CDB_RAM_PORT_NONE &&
            lines.get_input_port(DB_RAM_WRITE_ENABLE[port]) != M10K_LINE::NO_LINE) {
            fail(fmt::format("a ROM is never written, so its {} has no line",
                             catalog.input_ports.get_name(DB_RAM_WRITE_ENABLE[port])));
        }
        if (physical_port == CDB_RAM_PORT_NONE) {
            // The translator would still take the line and set its side's select, as if the port were there.
            for (const DB_INPUT_PORT_TYPE enable : {DB_RAM_READ_ENABLE[port], DB_RAM_WRITE_ENABLE[port]}) {
                if (lines.get_input_port(enable) != M10K_LINE::NO_LINE) {
                    fail(fmt::format("port {} has no place on the block in this mode, so {} has no line",
                                     get_port_letter(port), catalog.input_ports.get_name(enable)));
                }
            }
            continue;
        }
        require_line(ram.get_clock(DB_RAM_ADDRESS[port]), "address clock", port);
        require_line(ram.get_clock(DB_RAM_DATA_IN[port]), "data-in clock", port);
        require_line(ram.get_core_clock(port), "core clock", port);
        if (ram.is_registered(port)) {
            require_line(ram.get_clock(DB_RAM_DATA_OUT[port]), "output clock", port);
        }
        const DB_INPUT_PORT_TYPE address_clear = ram.get_clear(DB_RAM_ADDRESS[port]);
        require_line(address_clear, "address clear", port);
        require_line(ram.get_clear(DB_RAM_DATA_OUT[port]), "output clear", port);
        if (physical_port == CDB_RAM_PORT_A && address_clear != VRL_RAM_NO_CONTROL &&
            !is_on_side_a(lines.get_input_port(address_clear))) {
            fail(fmt::format("port {} takes physical port a, whose address clear {} comes on side a",
                             get_port_letter(port), catalog.input_ports.get_name(address_clear)));
        }
    }
    const M10K_LINE write_enable = lines.get_input_port(DB_RAM_WRITE_ENABLE.a);
    if (ram.mode == CDB_RAM_SINGLE_PORT && !ram.has(CDB_RAM_PACKED) && write_enable != M10K_LINE::NO_LINE &&
        !is_on_side_a(write_enable)) {
        fail("a single-port RAM that is not packed has its a_write_enable on side a");
    }
}

// The registers of a port with a place on the block take a clock, which the translator selects for them: the address
// and core registers always, the output ones when they are used, and the data-in ones in a RAM that is written through
// that place. The first stage gates each of them on the side where its clock enters.
void check_m10k_clocks(const CDB_ATOM_NODE* atom, const JSON_VALUE& json) {
    using TRANSLATOR = VRL_JW_M10K_PARAM_TRANSLATOR;
    const VRL_RAM ram(atom, TRANSLATOR::is_wide_width);
    const auto require_clock = [&](DB_INPUT_PORT_TYPE clock, std::string_view role, CDB_RAM_PORT_ENUM port) {
        if (!vrl_is_ram_clock(clock)) {
            json.fail(fmt::format("atom {}: port {} of an M10K needs its {} clock", atom->get_id(),
                                  get_port_letter(port), role));
        }
    };
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const CDB_RAM_PORT_ENUM physical_port = TRANSLATOR::logical_to_physical_ram_port_map(ram, port);
        if (physical_port == CDB_RAM_PORT_NONE || (port == CDB_RAM_PORT_B && ram.is_wide_rom())) {
            continue;
        }
        require_clock(ram.get_clock(DB_RAM_ADDRESS[port]), "address", port);
        require_clock(ram.get_core_clock(port), "read- or write-enable", port);
        if (const CDB_RAM_PORT_ENUM reading_port = ram.get_reading_port(port); ram.is_registered(reading_port)) {
            require_clock(ram.get_clock(DB_RAM_DATA_OUT[reading_port]), "output", reading_port);
        }
        // Every port that counts in a RAM is written, that of a packed one on physical port B too, though the
        // translator lets the side of its data-in clock fall to side A when it has none.
        if (!ram.is_rom()) {
            const CDB_RAM_PORT_ENUM writing_port = ram.is_wide ? CDB_RAM_PORT_A : port;
            require_clock(ram.get_clock(DB_RAM_DATA_IN[writing_port]), "data-in", writing_port);
        }
    }
    // A ROM that is wide through port B alone still gates the registers of that port.
    for (const TRANSLATOR::CLOCK_ENABLE_GATE& gate : TRANSLATOR::list_clock_enable_gates(ram)) {
        require_clock(gate.clock, get_register_role(gate.register_group), gate.port);
    }
}

// The first stage of a side gives each register group one enable, to every register whose clock enters there.
class SIDE_ENABLES {
public:
    void check(const CDB_ATOM_NODE* atom, const VRL_CFG_JW_M10K_SLICE_PORT_INFO& lines, const JSON_VALUE& json) {
        using TRANSLATOR = VRL_JW_M10K_PARAM_TRANSLATOR;
        constexpr std::string_view SETTING_NAMES[] = {"none", "ena0 or ena1", "ena2 or ena3"};
        const CATALOG& catalog = CATALOG::get();
        for (const TRANSLATOR::CLOCK_ENABLE_GATE& gate :
             TRANSLATOR::list_clock_enable_gates(VRL_RAM(atom, TRANSLATOR::is_wide_width))) {
            const CDB_RAM_PORT_ENUM side = TRANSLATOR::get_side(lines.get_input_port(gate.clock));
            const std::optional<int> setting = TRANSLATOR::find_clock_enable_setting(gate);
            if (side == CDB_RAM_PORT_NONE || !setting) {
                continue;
            }
            const auto [taken, is_new] = m_settings.try_emplace(gate.attribute[side], *setting);
            if (!is_new && taken->second != *setting) {
                json.fail(fmt::format(
                    "atom {}: its {}_{}_clock_enable is {}, but side {}, where its clock {} enters, "
                    "gives those registers {} already",
                    atom->get_id(), get_port_letter(gate.port), get_enable_role(gate.register_group),
                    gate.enable == VRL_RAM_NO_CONTROL ? "none" : catalog.input_ports.get_name(gate.enable),
                    get_port_letter(side), catalog.input_ports.get_name(gate.clock), SETTING_NAMES[taken->second]));
            }
        }
    }

private:
    std::map<CGA_ENUM_DATA_ENUM, int> m_settings;
};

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
    if (!vrl_get_ram_width_code(shape.width)) {
        json.fail(fmt::format("the content of atom {} has words of {} bits, which an M10K does not store; it stores {}",
                              ram->get_id(), shape.width, name_ram_widths(*ram)));
    }
    const bool has_only_used_planes = CUT_RAM_UTIL::ram_mode_is(ram, CDB_RAM_PORT_A, CDB_RAM_PACKED) &&
                                      size < shape.get_ram_bits() &&
                                      size == shape.get_content_bits(CUT_RAM_UTIL::get_data_width(ram, CDB_RAM_PORT_A));
    if (const unsigned expected = shape.get_content_bits(shape.width); size != expected && !has_only_used_planes) {
        json.fail(fmt::format("the content of atom {} has {} bits; its widths need {}", ram->get_id(), size, expected));
    }
    // The block then takes the planes for words of the width of port A.
    const unsigned stored_width =
        has_only_used_planes ? CUT_RAM_UTIL::get_data_width(ram, CDB_RAM_PORT_A) : shape.width;
    check_fits_m10k(ram, stored_width, shape.address_width, json);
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
    // The block has one switch for it.
    if (CUT_RAM_UTIL::get_bist_ena(rams.front()) != CUT_RAM_UTIL::get_bist_ena(rams.back())) {
        source.json.at("atoms").fail("the RAMs of a block have the same bist");
    }
    const JSON_VALUE& entries = source.json.at("rams");
    if (entries.elements().size() != rams.size()) {
        entries.fail("expected one entry for each of the block's atoms");
    }

    auto config = std::make_unique<VRL_CONFIG_JW_M10K>(source.block);
    TAKEN_LINES taken_lines;
    SIDE_ENABLES side_enables;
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
        const VRL_CFG_JW_M10K_SLICE_PORT_INFO lines = read_lines(entry.at("lines"), taken_lines);
        check_m10k_clocks(ram, entry);
        check_control_lines(ram, lines, entry.at("lines"));
        side_enables.check(ram, lines, entry);
        config->set_slice(ram, {lines, static_cast<unsigned short>(entry.get_int("unused_address_level", 0, 1, 0))});
        if (const JSON_VALUE* words = entry.find("words")) {
            read_words(ram, *words);
        }
        check_content(ram, entry);
    }
    return config;
}

// Port A of an M20K has fewer multiplexers than its inputs have values.
void check_m20k_port_a(const BLOCK_SOURCE& source, const CDB_ATOM_NODE* ram) {
    constexpr DB_INPUT_PORT_TYPE PORT_A_ENABLES[] = {DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE2, VRL_RAM_NO_CONTROL};
    const CATALOG& catalog = CATALOG::get();
    const auto fail = [&](std::string_view complaint) {
        source.json.at("atoms").fail(fmt::format("atom {}: {}", ram->get_id(), complaint));
    };
    const auto check_enable = [&](DB_INPUT_PORT_TYPE enable, std::string_view role) {
        if (std::ranges::find(PORT_A_ENABLES, enable) == std::end(PORT_A_ENABLES)) {
            fail(fmt::format("the {} clock enable of port a is {}; an M20K takes {} or {} there", role,
                             catalog.input_ports.get_name(enable), catalog.input_ports.get_name(PORT_A_ENABLES[0]),
                             catalog.input_ports.get_name(PORT_A_ENABLES[1])));
        }
    };
    check_enable(CUT_RAM_UTIL::get_physical_port_clock_enable(ram, DB_RAM_ADDRESS.a), "input");
    check_enable(CUT_RAM_UTIL::get_physical_port_core_clock_enable(ram, CDB_RAM_PORT_A), "core");
    if (const DB_INPUT_PORT_TYPE clear = CUT_RAM_UTIL::get_physical_port_clear(ram, DB_RAM_ADDRESS.a);
        clear != VRL_RAM_NO_CONTROL && clear != DB_CLEAR0) {
        fail(fmt::format("the address clear of port a is {}; an M20K takes {} there",
                         catalog.input_ports.get_name(clear), catalog.input_ports.get_name(DB_CLEAR0)));
    }
}

// The translator selects a clock for each register that a port uses; port A's inputs have one even in a ROM.
void check_m20k_clocks(const BLOCK_SOURCE& source, const CDB_ATOM_NODE* atom) {
    using TRANSLATOR = VRL_KZ_M20K_PARAM_TRANSLATOR;
    const VRL_RAM ram(atom, TRANSLATOR::is_wide_width);
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        for (const TRANSLATOR::CLOCK_NEED& need : TRANSLATOR::get_clock_needs(ram, port)) {
            if (!need.is_optional && !vrl_is_ram_clock(need.clock)) {
                source.json.at("atoms").fail(fmt::format("atom {}: port {} of an M20K needs its {} clock",
                                                         atom->get_id(), get_port_letter(port),
                                                         get_register_role(need.register_group)));
            }
        }
    }
}

// A RAM that is routed keeps its widths, which must then be the block's; port B of a RAM with one port may have none.
void check_m20k_widths(const BLOCK_SOURCE& source, const CDB_ATOM_NODE* atom) {
    if (!atom->get_routing_element()) {
        return;
    }
    const VRL_RAM ram(atom, VRL_KZ_M20K_PARAM_TRANSLATOR::is_wide_width);
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const unsigned width = CUT_RAM_UTIL::get_data_width(atom, port);
        if (!vrl_get_ram_width_code(width) && !(port == CDB_RAM_PORT_B && ram.has_one_port())) {
            source.json.at("atoms").fail(
                fmt::format("atom {}: port {} of an M20K with a routing_element has a data width of {}, not {}",
                            atom->get_id(), get_port_letter(port), name_ram_widths(*atom), width));
        }
    }
}

std::unique_ptr<VRL_CONFIG> read_m20k_block(const BLOCK_SOURCE& source) {
    check_rams(source, NAME_SCOPE::M20K, dev_is_kz_family(source.design.get_family()), 1);
    check_m20k_port_a(source, source.block.atoms.front());
    check_m20k_clocks(source, source.block.atoms.front());
    check_m20k_widths(source, source.block.atoms.front());
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND M10K("m10k", {CDB_BASIC_RAM}, read_m10k_block);
const BLOCK_KIND M20K("m20k", {CDB_BASIC_RAM}, read_m20k_block);

}  // namespace
