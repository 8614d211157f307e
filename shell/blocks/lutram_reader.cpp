// The slices and the initial content of a LUTRAM block. The translator trusts its slices to share one control block
// and its ALEs two by two; what they could not share is refused here, as is what it would silently get wrong.
#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "db/vrl/lutram/vrl_lutram_param_common.h"
#include "platform/catalog/catalog.h"
#include "platform/config/vrl_config_kz_lutram.h"
#include "shell/block_reader.h"
#include "shell/name_scope.h"

namespace {

using PORT_INFO = VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO;
using ALE_OUTPUTS = std::bitset<std::size(LE_OUTPUT_NAMES)>;

void check_depth(const CDB_ATOM_NODE& atom, const JSON_VALUE& slice, DEV_FAMILY_ENUM family) {
    const int64_t widest = dev_is_kz_family(family) ? LUTRAM_64_DEEP_ADDRESS_WIDTH : LUTRAM_32_DEEP_ADDRESS_WIDTH;
    const int64_t width = atom.find_number(CGA_LUTRAM_ADDRESS_WIDTH).value();
    if (width > widest) {
        slice.fail(fmt::format("atom {} has an address of {} bits; this family's LUTRAM takes at most {}",
                               atom.get_id(), width, widest));
    }
}

// What a slice makes of one control of the LAB, which all the slices of a block share. The translator sets a clock
// only where it has a line, and a ROM's write clock on a line of its own choice. It sets an enable and the clear in
// every slice. An inverted clear signal has the settings of no clear at all, which the slices without one would then
// take unseen, so it counts apart.
struct CONTROL_SETTING {
    bool counts;
    LCB_PORT_TYPE line;
    bool is_on;
    bool is_inverted;

    bool operator==(const CONTROL_SETTING&) const = default;
};

CONTROL_SETTING get_control_setting(const CDB_ATOM_NODE& atom, const PORT_INFO& info, DB_INPUT_PORT_TYPE port,
                                    bool is_rom) {
    const bool is_inverted = is_lutram_port_inverted(&atom, port);
    const LCB_PORT_TYPE line = info.get_input_port(port);
    const CDB_ATOM_ITERM* iterm = atom.get_input_term_by_type(port, 0);
    switch (port) {
        case DB_CLOCK0: return {line != NOT_CONNECTED && !is_rom, line, true, is_inverted};
        case DB_CLOCK1: return {line != NOT_CONNECTED, line, true, is_inverted};
        case DB_IPORT_ACLR:
            return {true, line, vrl_is_iterm_connected(iterm) && !is_inverted, cdb_is_driven(iterm) && is_inverted};
        default: {
            const bool is_enabled = !is_lutram_port_idle(&atom, port);
            return {true, NOT_CONNECTED, is_enabled, is_enabled && is_inverted};
        }
    }
}

// The third enable has no line of its own, and its LAB clock follows the write clock.
void check_third_enable(const CDB_ATOM_NODE& atom, const JSON_VALUE& slice) {
    const CDB_ATOM_ITERM* iterm = atom.get_input_term_by_type(DB_CLOCK_ENABLE2, 0);
    if (!is_lutram_port_idle(&atom, DB_CLOCK_ENABLE2) || (iterm && iterm->is_inverted())) {
        slice.fail(fmt::format("\"ena2\" of atom {} may only be left out or tied to vcc", atom.get_id()));
    }
}

// The LAB's lines carry no addresses or data, so nothing could invert them. A tied port takes its level as it stands,
// and the translator reads no inversion of it.
void check_polarity(const CDB_ATOM_NODE& atom, const JSON_VALUE& slice) {
    for (const std::unique_ptr<CDB_ATOM_ITERM>& iterm : atom.get_iterms()) {
        if (!iterm->is_inverted()) {
            continue;
        }
        const DB_INPUT_PORT_TYPE port = iterm->get_any_usage_as();
        const std::string_view name = CATALOG::get().input_ports.get_name(port);
        if (std::ranges::find(LUTRAM_CONTROL_PORTS, port) == std::end(LUTRAM_CONTROL_PORTS)) {
            slice.fail(fmt::format("\"{}\" of atom {} is inverted; a LUTRAM inverts only its clocks, enables and clear",
                                   name, atom.get_id()));
        }
        if (!iterm->is_vcc_or_gnd() && !cdb_is_driven(iterm.get())) {
            slice.fail(
                fmt::format("\"{}\" of atom {} is inverted, but no signal drives it to invert", name, atom.get_id()));
        }
        if (iterm->is_vcc_or_gnd()) {
            slice.fail(fmt::format("\"{}\" of atom {} is tied to {} and inverted, which no setting shows: tie it to {}",
                                   name, atom.get_id(), iterm->is_vcc() ? "vcc" : "gnd",
                                   iterm->is_vcc() ? "gnd" : "vcc"));
        }
    }
}

bool is_64_deep(const CDB_ATOM_NODE& atom) {
    return atom.find_number(CGA_LUTRAM_ADDRESS_WIDTH).value() == LUTRAM_64_DEEP_ADDRESS_WIDTH;
}

// Up to the narrower width, an address has the words of that width.
unsigned count_words(const CDB_ATOM_NODE& atom) {
    return 1U << (is_64_deep(atom) ? LUTRAM_64_DEEP_ADDRESS_WIDTH : LUTRAM_32_DEEP_ADDRESS_WIDTH);
}

bool is_registered(const CDB_ATOM_NODE& atom) {
    return is_clock_port_active(&atom, DB_CLOCK1, DB_CLOCK_ENABLE2);
}

// A registered ALE has two modes: one for data on these outputs, and one for data on the other three.
bool is_on_first_mode_outputs(const PORT_INFO& info) {
    constexpr LE_OUTPUT_TYPE OUTPUTS[] = {LE_OUTPUT_BLE0_LEOUT0, LE_OUTPUT_BLE1_LEOUT1, LE_OUTPUT_BLE1_LOCAL};
    return std::ranges::find(OUTPUTS, info.get_data_output_port(0)) != std::end(OUTPUTS);
}

// The two slices of an ALE share its mode, which its registered slices decide, and its depth.
void check_ale_mode(const VRL_CONFIG_KZ_LUTRAM& config, int slice, const CDB_ATOM_NODE& atom, const PORT_INFO& info,
                    const JSON_VALUE& json) {
    constexpr LE_OUTPUT_TYPE BLE0_OUTPUTS[] = {LE_OUTPUT_BLE0_LEOUT0, LE_OUTPUT_BLE0_LEOUT1, LE_OUTPUT_BLE0_LOCAL};
    if (is_64_deep(atom) && is_registered(atom) &&
        std::ranges::find(BLE0_OUTPUTS, info.get_data_output_port(0)) == std::end(BLE0_OUTPUTS)) {
        json.fail(
            fmt::format("atom {} has 64 words and a register, so its first output is one of BLE 0", atom.get_id()));
    }
    // The mode of an ALE of 64 words is worked out from its even slice alone. Where that slice is empty, the mode is
    // the one that the atom would give there, but for a registered atom whose first output is not ble0_leout0.
    if (is_64_deep(atom) && slice % LUTRAM_SLICES_PER_ALE != 0 && is_registered(atom) &&
        info.get_data_output_port(0) != LE_OUTPUT_BLE0_LEOUT0) {
        json.fail(
            fmt::format("atom {} has 64 words and a register, so in the odd slice its first output is "
                        "ble0_leout0; another output of BLE 0 takes the even slice",
                        atom.get_id()));
    }
    const int partner = slice ^ 1;
    const CDB_ATOM_NODE* other = config.get_atom_from_config(partner);
    if (!other) {
        return;
    }
    if (is_64_deep(atom) || is_64_deep(*other)) {
        json.fail(fmt::format("an atom of 64 words fills its ALE, and slices {} and {} share one", slice, partner));
    }
    if (is_registered(atom) != is_registered(*other)) {
        json.fail(fmt::format("slices {} and {} share an ALE, so both are registered or neither", slice, partner));
    }
    if (is_registered(atom) &&
        is_on_first_mode_outputs(info) != is_on_first_mode_outputs(config.get_slice_port_info(partner))) {
        json.fail(
            fmt::format("slices {} and {} share a registered ALE, so their first outputs are both among "
                        "ble0_leout0, ble1_leout1 and ble1_local, or both among the other three",
                        slice, partner));
    }
}

int get_slice(const JSON_VALUE& json) {
    return json.at("slice").as_int(0, LUTRAM_SLICE_COUNT - 1);
}

// The lines that the block's control block has for each control port, in the order of LUTRAM_CONTROL_PORTS. An empty
// list is a port that has no line in the family, which the table of scoped names refuses a line for.
struct FAMILY_LINES {
    std::vector<LCB_PORT_TYPE> lines[std::size(LUTRAM_CONTROL_PORTS)];
    LCB_PORT_TYPE clock_a_partner;  // the line that takes labclka's place when a slice has no clock on it
    // The lines that one multiplexer chooses from, in pairs. A block takes one line of each pair at most.
    std::vector<std::pair<LCB_PORT_TYPE, LCB_PORT_TYPE>> shared_multiplexers;
};

const FAMILY_LINES& get_family_lines(DEV_FAMILY_ENUM family) {
    static const FAMILY_LINES JW = {{{LCB_LABCLKA, LCB_LABCLKB, LCB_LSIMC, LCB_LSIMD},
                                     {LCB_LABCLKA, LCB_LABCLKB, LCB_LSIMC, LCB_LSIMD},
                                     {LCB_LSIMA},
                                     {LCB_LSIMC},
                                     {},
                                     {LCB_LABCLKC, LCB_LABCLKD, LCB_LSIMA, LCB_LSIMB}},
                                    LCB_LSIMC,
                                    {{LCB_LABCLKA, LCB_LSIMC}, {LCB_LABCLKB, LCB_LSIMD}}};
    static const FAMILY_LINES KZ = {{{LCB_LABCLKA, LCB_LABCLKB, LCB_LSIMA, LCB_LSIMD},
                                     {LCB_LABCLKA, LCB_LABCLKB, LCB_LSIMA, LCB_LSIMD},
                                     {LCB_LSIMC},
                                     {LCB_LSIME},
                                     {LCB_LSIMB},
                                     {LCB_LABCLKC, LCB_LABCLKD, LCB_LSIMB, LCB_LSIMF}},
                                    LCB_LSIMA,
                                    {}};
    return dev_is_kz_family(family) ? KZ : JW;
}

void read_lines(PORT_INFO& info, const CDB_ATOM_NODE& atom, const JSON_VALUE& slice, DEV_FAMILY_ENUM family_enum) {
    const JSON_VALUE* lines = slice.find("lines");
    if (lines) {
        refuse_out_of_scope(*lines, NAME_PLACE::LUTRAM_LINE, family_enum);
    }
    const FAMILY_LINES& family = get_family_lines(family_enum);
    for (size_t index = 0; index < std::size(LUTRAM_CONTROL_PORTS); ++index) {
        const DB_INPUT_PORT_TYPE port = LUTRAM_CONTROL_PORTS[index];
        const std::string_view name = CATALOG::get().input_ports.get_name(port);
        const CDB_ATOM_ITERM* iterm = atom.get_input_term_by_type(port, 0);
        if (const JSON_VALUE* line = lines ? lines->find(name) : nullptr) {
            std::vector<LAB_LINE_NAME<LCB_PORT_TYPE>> choices;
            std::ranges::copy_if(LCB_PORT_NAMES, std::back_inserter(choices), [&](const auto& choice) {
                return std::ranges::find(family.lines[index], choice.value) != family.lines[index].end();
            });
            info.set_input_port(port, line->as_choice(choices));
        } else if (cdb_is_driven(iterm)) {
            slice.fail(
                fmt::format("a signal drives \"{}\" of atom {}, so \"lines\" must give its line", name, atom.get_id()));
        }
    }
}

void read_outputs(PORT_INFO& info, ALE_OUTPUTS& taken, const JSON_VALUE& outputs) {
    int count = 0;
    for (const JSON_VALUE& json : outputs.elements(PORT_INFO::OUTPUT_COUNT)) {
        const LE_OUTPUT_TYPE output = json.as_choice(LE_OUTPUT_NAMES);
        if (taken[output]) {
            json.fail(fmt::format("output {} of this ALE is taken already", LE_OUTPUT_NAMES[output].name));
        }
        taken.set(output);
        info.set_data_output_port(count++, output);
    }
    if (count == 0) {
        outputs.fail("a slice needs an output");
    }
}

// Each slice must agree with the earlier ones that set a control; the translator's locks would not see every
// difference.
void check_shared_controls(const VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& slices, bool is_rom) {
    std::array<CONTROL_SETTING, std::size(LUTRAM_CONTROL_PORTS)> shared{};
    for (const JSON_VALUE& json : slices.elements()) {
        const int slice = get_slice(json);
        const CDB_ATOM_NODE& atom = *config.get_atom_from_config(slice);
        for (size_t index = 0; index < std::size(LUTRAM_CONTROL_PORTS); ++index) {
            const DB_INPUT_PORT_TYPE port = LUTRAM_CONTROL_PORTS[index];
            const CONTROL_SETTING setting = get_control_setting(atom, config.get_slice_port_info(slice), port, is_rom);
            if (!shared[index].counts) {
                shared[index] = setting;
            } else if (setting.counts && setting != shared[index]) {
                json.fail(
                    fmt::format("atom {} uses \"{}\" otherwise than the earlier slices: the slices of a block share "
                                "the line, the use and the polarity of each clock, enable and clear",
                                atom.get_id(), CATALOG::get().input_ports.get_name(port)));
            }
        }
    }
}

// The slices of a written block share its write clock, which writes a slice even where its atom has none.
void check_write_clocks(const VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& slices) {
    for (const JSON_VALUE& json : slices.elements()) {
        const CDB_ATOM_NODE& atom = *config.get_atom_from_config(get_slice(json));
        if (!cdb_is_driven(atom.get_input_term_by_type(DB_CLOCK0, 0))) {
            json.fail(
                fmt::format("no signal drives \"clk0\" of atom {}, but other slices of the block are "
                            "written, and their write clock writes every slice",
                            atom.get_id()));
        }
    }
}

// A ROM parks its write clock on the multiplexer that the read clock leaves free, whatever lines its slices give, and
// one slice's read clock on labclka, or on the line that takes its place, takes that multiplexer from every slice.
void check_rom_clocks(const VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& slices, LCB_PORT_TYPE clock_a_partner) {
    std::optional<LCB_PORT_TYPE> taken;
    for (const JSON_VALUE& json : slices.elements()) {
        const LCB_PORT_TYPE line = config.get_slice_port_info(get_slice(json)).get_input_port(DB_CLOCK1);
        if (line == LCB_LABCLKA || line == clock_a_partner) {
            taken = line;
        }
    }
    const CDB_ATOM_NODE* first = config.get_atom_from_config(get_slice(slices.elements().front()));
    for (const JSON_VALUE& json : slices.elements()) {
        const int slice = get_slice(json);
        if (taken && config.get_slice_port_info(slice).get_input_port(DB_CLOCK1) != *taken) {
            json.fail(fmt::format("in a ROM whose \"clk1\" is on {} in one slice, every slice gives it that line",
                                  LCB_PORT_NAMES[*taken].name));
        }
        if (is_lutram_port_inverted(config.get_atom_from_config(slice), DB_CLOCK0) !=
            is_lutram_port_inverted(first, DB_CLOCK0)) {
            json.fail("in a ROM, every slice gives \"clk0\" the polarity of the first");
        }
    }
}

// The lines that a slice's LAB clocks take: its write clock (in a ROM, the one that its read clock leaves free), its
// read clock, and a spare one, labclka where it has a clock there already and otherwise the line that takes its place.
std::vector<LCB_PORT_TYPE> get_clock_lines(const PORT_INFO& info, bool is_rom, LCB_PORT_TYPE clock_a_partner) {
    const LCB_PORT_TYPE read = info.get_input_port(DB_CLOCK1);
    LCB_PORT_TYPE write = info.get_input_port(DB_CLOCK0);
    if (is_rom) {
        write = read == LCB_LABCLKA || read == clock_a_partner ? LCB_LABCLKB : LCB_LABCLKA;
    }
    return {write, read, write == LCB_LABCLKA || read == LCB_LABCLKA ? LCB_LABCLKA : clock_a_partner};
}

void check_clock_multiplexers(const VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& slices, const FAMILY_LINES& family,
                              bool is_rom) {
    std::vector<LCB_PORT_TYPE> claimed;
    for (const JSON_VALUE& json : slices.elements()) {
        const PORT_INFO& info = config.get_slice_port_info(get_slice(json));
        const std::vector<LCB_PORT_TYPE> lines = get_clock_lines(info, is_rom, family.clock_a_partner);
        claimed.insert(claimed.end(), lines.begin(), lines.end());
        for (const LCB_PORT_TYPE line : lines) {
            for (const auto& [one, other] : family.shared_multiplexers) {
                const LCB_PORT_TYPE partner = line == one ? other : line == other ? one : NOT_CONNECTED;
                if (partner == NOT_CONNECTED || std::ranges::find(claimed, partner) == claimed.end()) {
                    continue;
                }
                // The slice may clash with itself, as when its write clock is on labclka and its read clock on lsimc.
                const bool is_own = std::ranges::find(lines, partner) != lines.end();
                json.fail(
                    fmt::format("this slice's clocks take {}, and {} {}, which share a multiplexer; a slice none "
                                "of whose clocks is on labclka takes {}",
                                LCB_PORT_NAMES[line].name, is_own ? "its own" : "an earlier slice's",
                                LCB_PORT_NAMES[partner].name, LCB_PORT_NAMES[family.clock_a_partner].name));
            }
        }
    }
}

void read_slices(VRL_CONFIG_KZ_LUTRAM& config, const BLOCK_SOURCE& source) {
    const JSON_VALUE& slices = source.json.at("slices");
    std::unordered_set<const CDB_ATOM_NODE*> placed;
    std::array<ALE_OUTPUTS, LAB_NUM_ALES> taken_outputs;
    const FAMILY_LINES& family_lines = get_family_lines(source.design.get_family());
    for (const JSON_VALUE& json : slices.elements()) {
        const int slice = get_slice(json);
        if (config.get_atom_from_config(slice)) {
            json.fail(fmt::format("slice {} is given twice", slice));
        }
        CDB_ATOM_NODE* atom = source.find_atom(json.at("atom"));
        if (!placed.insert(atom).second) {
            json.fail(fmt::format("atom {} is in another slice already", atom->get_id()));
        }
        check_depth(*atom, json, source.design.get_family());

        check_third_enable(*atom, json);
        check_polarity(*atom, json);

        PORT_INFO info;
        read_lines(info, *atom, json, source.design.get_family());
        read_outputs(info, taken_outputs[slice / LUTRAM_SLICES_PER_ALE], json.at("outputs"));
        check_ale_mode(config, slice, *atom, info, json);
        if (const CDB_ATOM_NODE* first = source.block.atoms.front(); is_64_deep(*atom) != is_64_deep(*first)) {
            json.fail(fmt::format("atom {} has {} words, and atom {} has {}: the slices of a block share their depth",
                                  atom->get_id(), count_words(*atom), first->get_id(), count_words(*first)));
        }
        config.set_slice(slice, atom, info);
    }
    for (const CDB_ATOM_NODE* atom : source.block.atoms) {
        if (!placed.contains(atom)) {
            slices.fail(fmt::format("atom {} is in no slice", atom->get_id()));
        }
    }
    const bool is_rom = is_lutram_read_only(&config);
    check_shared_controls(config, slices, is_rom);
    if (!is_rom) {
        check_write_clocks(config, slices);
    }
    if (is_rom) {
        check_rom_clocks(config, slices, family_lines.clock_a_partner);
    }
    check_clock_multiplexers(config, slices, family_lines, is_rom);
}

void read_lut_masks(VRL_CONFIG_KZ_LUTRAM& config, const JSON_VALUE& block) {
    std::bitset<LAB_NUM_ALES> given;
    for (const JSON_VALUE& json : block.get_elements("lut_masks")) {
        const int ale = json.at("ale").as_int(0, LAB_NUM_ALES - 1);
        if (given[ale]) {
            json.fail(fmt::format("the mask of ALE {} is given twice", ale));
        }
        given.set(ale);
        config.set_physical_lutmask(ale, json.at("bits").as_bits(LAB_LUT_MASK_BITS, LAB_LUT_MASK_BITS));
    }
}

std::unique_ptr<VRL_CONFIG> read_lutram_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, LUTRAM_SLICE_COUNT);
    auto config = std::make_unique<VRL_CONFIG_KZ_LUTRAM>(source.block);
    read_slices(*config, source);
    read_lut_masks(*config, source.json);
    config->m_final_setting = source.json.get_bool("final_setting", false);
    return config;
}

const BLOCK_KIND LUTRAM("lutram", {CDB_BASIC_LUTRAM}, read_lutram_block);

}  // namespace
