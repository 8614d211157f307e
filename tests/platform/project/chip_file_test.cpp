/*
 * Checks what becomes of a saved chip after a killed save, a drifted netlist, an older layout and
 * changed bytes. CATALOGUE_VIEW works out from the catalogue what a block may hold; find_stranger
 * runs it over a whole netlist and also checks the physical ids across blocks. It is asked about
 * netlists fresh from translation, to show that view and translation agree, and in ForgedChip
 * again about each changed file that loads. get_refused_field sorts the refusals by what they
 * name. Files go by bare names such as chip, so a SCRATCH_FOLDER is set up before the first save.
 */
#include "platform/project/chip_file.h"

#include <array>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sys/resource.h>

#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"
#include "fuzz/fuzz_support.h"
#include "h/vrl_bcm_netlist_sys.h"
#include "platform/catalog/blocks/dqs_catalog.h"
#include "platform/catalog/catalog.h"
#include "platform/netlist/cdb_atom_factory.h"
#include "platform/netlist/cdb_atom_generic.h"
#include "platform/runtime/fio.h"
#include "platform/storage/pdb_file.h"
#include "shell/design_reader.h"
#include "tests/designs/pcie_designs.h"
#include "tests/support/test_support.h"

namespace {

// The write that would pass the limit kills the process, so no destructor tidies up.
void save_until_killed(const DESIGN& design, const std::string& path, rlim_t bytes) {
    // The limits hold for the whole process, so this has to run in the child that EXPECT_EXIT
    // starts. The default action of SIGXFSZ also dumps core, which a limit of zero prevents.
    const rlimit no_core{0, 0};
    const rlimit file_size{bytes, bytes};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &file_size);
    // Were the signal ignored, the write would merely fail and save_chip could go on to handle the
    // error, which is not the case under test.
    std::signal(SIGXFSZ, SIG_DFL);
    save_chip(design, path);
}

TEST(ChipFileDeathTest, AProcessKilledWhileSavingLeavesTheEarlierFileLoadable) {
    const SCRATCH_FOLDER folder;
    DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
    std::mt19937 random(1);
    add_pcie_block(design, random);
    // The first translation covers one block. Its result is what must survive every killed save
    // below.
    design.postfit();
    add_pcie_block(design, random);  // only the later netlist has this one
    const std::string earlier = get_result_text(design);
    save_chip(design, "chip");

    // The second translation covers both blocks. Its result must differ, or a file that had been
    // overwritten would pass for the earlier one.
    design.postfit();
    ASSERT_NE(get_result_text(design), earlier);
    // A full save under another name gives the number of bytes that a save needs, from which the
    // limits are taken.
    save_chip(design, "later");
    const rlim_t size = std::filesystem::file_size("later");

    // The save is killed before its first byte, halfway, and with only the last byte left to
    // write.
    for (const rlim_t bytes : {rlim_t{0}, size / 2, size - 1}) {
        EXPECT_EXIT(save_until_killed(design, "chip", bytes), testing::KilledBySignal(SIGXFSZ), "") << bytes;
        load_chip(design, "chip");
        EXPECT_EQ(get_result_text(design), earlier) << bytes;
        // Loading has put the earlier netlist back into the design. The next child must save the
        // later one again, for which the size was measured.
        design.postfit();
    }
}

// A netlist of ours that loading would refuse has drifted from the checks. The text says where.
TEST(ChipFile, ANetlistThatLoadingWouldRefuseStopsTheSaveAndLeavesTheEarlierFile) {
    using DRIFT = std::function<std::string(VRL_BCM_NETLIST&)>;  // gives the internal error's text
    // Each entry damages a good netlist in memory and returns the text that the save must then
    // stop with.
    const DRIFT drifts[] = {
        [](VRL_BCM_NETLIST& netlist) {  // a result bit just beyond the width of its physical port
            const int block = netlist.get_index(2);
            VRL_MAPPING_DATA& mapping = *netlist.get_bcm(2)->m_mapping_data;
            const auto is_result = [](const auto& entry) {
                return entry.second.get_port_meta_type() == VRL_PORT_TYPE_DB_OUTPUT_PORT;
            };
            const auto* ports = mapping.get_ptr_to_logical_to_physical_map();
            // The pair is copied, because the mapping it comes from is changed below. The example
            // has to map at least one result, as the iterator is read without a test for the end.
            const auto [logical, physical] = *std::find_if(ports->begin(), ports->end(), is_result);
            const DB_OUTPUT_PORT_TYPE type{physical.get_raw_port_type()};
            const CDB_ATOM_NODE& dsp = *netlist.get_bcm(2)->get_bcm_atom();
            // Bits run from 0 to width - 1, so the number width itself is the first one out of
            // range: for a port of 64 bits that is bit 64.
            const int width = dsp.get_type_info().get_width(type);
            mapping.set_logical_to_physical_mapping(logical, VRL_PORT(dsp.get_id(), type, width));
            // The unary plus turns the enumerator into a plain number for the text.
            return fmt::format(
                R"(the netlist would not load: block {} ("dsp_x30_y8"): VRL_PORT.m_bus_num: port {} of atom {} has no bit {})",
                block, +type, dsp.get_id(), width);
        },
        [](VRL_BCM_NETLIST& netlist) {  // a fault of no one block
            const CDB_ATOM_NODE& dsp = *netlist.get_bcm(2)->get_bcm_atom();
            // The atom added to the block of atom 3 has the type and id of the one in the block of
            // atom 2. The clash shows only when blocks are compared, so the text names no block.
            netlist.get_bcm(3)->add_bcm_atom(CDB_ATOM_FACTORY::create_node(dsp.get_type(), dsp.get_id()));
            return fmt::format("the netlist would not load: VRL_BCM_CONTENT.m_bcms: there are two physical atoms {}",
                               dsp.get_id());
        },
    };
    // A drift spoils the netlist it works on, so each gets a design and a folder of its own.
    for (const DRIFT& drift : drifts) {
        const SCRATCH_FOLDER folder;
        const std::unique_ptr<DESIGN> design = translate_example("kz_dsp");
        save_chip(*design, "chip");
        const std::string earlier = fio_read_file("chip");

        const std::string complaint = drift(*design->get_chip().get_bcm_netlist());
        EXPECT_STOPS(save_chip(*design, "chip"), complaint);
        // Comparing the bytes shows that the refused save changed nothing in the file, and the
        // listing shows that it left no second file behind.
        EXPECT_EQ(fio_read_file("chip"), earlier);
        EXPECT_THAT(folder.list_files(), testing::ElementsAre("chip"));
    }
}

// The design's fingerprint once left blanks inside strings out, so a chip of the same design saved then has another.
TEST(ChipFile, AChipOfTheEarlierLayoutIsRefusedByItsVersion) {
    constexpr size_t VERSION_AT = 8;  // after the magic number, and before the family and the fingerprint
    // Version and family take four bytes each: 8 + 4 + 4 = 16.
    constexpr size_t FINGERPRINT_AT = 16;
    const SCRATCH_FOLDER folder;
    const std::unique_ptr<DESIGN> design = translate_example("jw_pcie");
    save_chip(*design, "chip");
    std::string bytes = fio_read_file("chip");
    // The length is given because a string built from the bare literal would end at the first zero
    // byte.
    EXPECT_EQ(bytes.substr(VERSION_AT, sizeof(uint32_t)), std::string("\x02\0\0\0", 4));

    const uint32_t earlier_version = 1;
    // Any other number would do. With both fields wrong, the message shows that the version is
    // looked at before the fingerprint, so the user is not told that the chip belongs to another
    // design.
    const uint32_t earlier_fingerprint = design->get_fingerprint() + 1;
    std::memcpy(bytes.data() + VERSION_AT, &earlier_version, sizeof earlier_version);
    std::memcpy(bytes.data() + FINGERPRINT_AT, &earlier_fingerprint, sizeof earlier_fingerprint);
    // With a stale checksum the file could be refused for that alone, and the version would go
    // untested.
    write_file("chip", with_checksum_mended(bytes));
    EXPECT_REFUSED(load_chip(*design, "chip"), "chip: the file is of version 1; only version 2 can be read");
}

// What the catalogue allows, worked out afresh: the test's own view of what a translation can write.
class CATALOGUE_VIEW {
public:
    // Empty where the block holds only what the catalogue allows; else the first thing that it does not.
    static std::string find_stranger(const VRL_ATOM_CONTENT& atoms, const VRL_BCM_CONTENT& content) {
        // Returns null for an id that the list does not hold. Ids are compared as 64-bit numbers,
        // so that neither side is narrowed or changes its sign on the way.
        const auto find = [](const std::list<CDB_ATOM_NODE*>& list, int64_t id) -> const CDB_ATOM_NODE* {
            const auto at =
                std::ranges::find(list, id, [](const CDB_ATOM_NODE* atom) { return int64_t{atom->get_id()}; });
            return at == list.end() ? nullptr : *at;
        };
        for (const CDB_ATOM_NODE* atom : content.m_bcms) {
            // Only settings that were written are judged; a default comes from the catalogue
            // itself.
            for (const CGA_SETTING& setting : atom->get_settings(CDB_SETTINGS::WRITTEN)) {
                if (!allows(*atom, setting)) {
                    return fmt::format("atom {} holds {} {}", atom->get_id(), +setting.key.kind, setting.key.id);
                }
            }
        }
        // A schematic name may also be of a half-rate cell, which the group's passes map as a DDIO output: the pair on
        // data_high and data_low of an atom of the group, if the first is a DDIO output, and a DDIO output on its
        // dqs_enable_in.
        const auto find_half_rate_cell = [&](int64_t id) -> const CDB_ATOM_NODE* {
            // Follows bit 0 of the input back to the atom that feeds it. The result is null if
            // there is no such pin or nothing drives it.
            const auto driver = [](const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port) -> const CDB_ATOM_NODE* {
                const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(port, 0);
                return iterm && iterm->get_source() ? iterm->get_source()->get_my_node() : nullptr;
            };
            const auto is_ddio_out = [](const CDB_ATOM_NODE* atom) {
                return atom && atom->get_type() == CDB_ATOM_DDIO_OUT;
            };
            // The search starts from the block's own atoms but may end outside the block: in a
            // test below, atom 58 leads to atom 56, which its block does not list.
            for (const CDB_ATOM_NODE* atom : atoms.m_atoms) {
                std::vector<const CDB_ATOM_NODE*> cells;
                if (const CDB_ATOM_NODE* high = driver(atom, DB_IPORT_DATA_HIGH); is_ddio_out(high)) {
                    // The second of the pair is taken whatever its type, and is null when data_low
                    // has no driver, hence the test for null further down.
                    cells = {high, driver(atom, DB_IPORT_DATA_LOW)};
                }
                if (const CDB_ATOM_NODE* enable = driver(atom, DB_IPORT_DQS_ENABLE_IN); is_ddio_out(enable)) {
                    cells.push_back(enable);
                }
                for (const CDB_ATOM_NODE* cell : cells) {
                    if (cell && cell->get_id() == id) {
                        return cell;
                    }
                }
            }
            return nullptr;
        };
        const CDB_ATOM_TYPE_INFO& ddio_out = *CATALOG::get().find_atom_type(CDB_ATOM_DDIO_OUT);
        // For the schematic map, a half-rate cell comes before the block's own atom of that id. It
        // may carry the ports of its own type or those of a DDIO output: atom 6 in a test below is
        // a clk_phase_select found through data_low, so both sets are allowed on it. In the other
        // two maps only the block's own atoms and their own ports count.
        const auto is_logical = [&](const VRL_PORT& port, bool is_schematic = false) {
            const CDB_ATOM_NODE* cell = is_schematic ? find_half_rate_cell(port.get_atom_id()) : nullptr;
            const CDB_ATOM_NODE* atom = cell ? cell : find(atoms.m_atoms, port.get_atom_id());
            return atom && port.get_name().empty() &&
                   (port.get_port_meta_type() == VRL_PORT_TYPE_DB_BURIED_PORT
                        ? is_named(port)
                        : fits_primitive(port, atom->get_type_info()) || (cell && fits_primitive(port, ddio_out)));
        };
        // A physical port may stand on an atom of m_bcms, whose type or definition then gives the
        // width. A plain input or output port may also stand on a logical atom of the block, and
        // then only a known port name and a bit from 0 up are asked.
        const auto is_physical = [&](const VRL_PORT& port) {
            const CDB_ATOM_NODE* atom = find(content.m_bcms, port.get_atom_id());
            const int type = port.get_raw_port_type();
            switch (port.get_port_meta_type()) {
                case VRL_PORT_TYPE_DB_INPUT_PORT:
                case VRL_PORT_TYPE_DB_OUTPUT_PORT:
                    return port.get_name().empty() &&
                           (atom ? fits_primitive(port, atom->get_type_info())
                                 : find(atoms.m_atoms, port.get_atom_id()) && is_named(port));
                // Generic ports are told apart by name. The type is the same marker for every
                // input, so the width has to be looked up in the definition under the name.
                case VRL_PORT_TYPE_DB_GENERIC_IN:
                    return atom && atom->is_generic() && type == DB_GENERIC_IN && port.get_bus_num() >= 0 &&
                           port.get_bus_num() <
                               atom->as_generic()->get_definition().get_input_width(WYS_PORT_NAME(port.get_name()));
                case VRL_PORT_TYPE_DB_GENERIC_OUT:
                    return atom && atom->is_generic() && type == DB_GENERIC_OUT && port.get_bus_num() >= 0 &&
                           port.get_bus_num() <
                               atom->as_generic()->get_definition().get_output_width(WYS_PORT_NAME(port.get_name()));
                // A flattened port has neither type nor name, and its bit counts through all ports
                // of the atom: with 40 of them, 0 to 39 are allowed.
                case VRL_PORT_TYPE_B2B_FLATTENED: {
                    if (!atom) {
                        return false;
                    }
                    const int ports = atom->is_generic() ? atom->as_generic()->get_definition().get_flattened_ports()
                                                         : atom->get_type_info().get_flattened_ports();
                    return type == -1 && port.get_bus_num() >= 0 && port.get_bus_num() < ports &&
                           port.get_name().empty();
                }
                default: return false;
            }
        };
        // A block may have no mapping data at all, which leaves nothing to check here.
        if (const VRL_MAPPING_DATA* mapping = content.m_mapping_data) {
            for (const auto& [logical, physical] : *mapping->get_ptr_to_logical_to_physical_map()) {
                if (!is_logical(logical) || !is_physical(physical)) {
                    return "a logical-to-physical entry of atom " + std::to_string(logical.get_atom_id());
                }
            }
            // The reverse map is checked by itself, as an entry could be wrong in one direction
            // only.
            for (const auto& [physical, logical] : *mapping->get_ptr_to_physical_to_logical_map()) {
                if (!is_logical(logical) || !is_physical(physical)) {
                    return "a physical-to-logical entry of atom " + std::to_string(logical.get_atom_id());
                }
            }
            for (const auto& [logical, name] : *mapping->get_ptr_to_logical_to_schematic_map()) {
                // The parameter is an unsigned char because std::isprint is undefined for the
                // negative values that a plain char can hold.
                const auto is_printable = [](unsigned char c) { return std::isprint(c) != 0; };
                if (!is_logical(logical, true) || !std::ranges::all_of(name, is_printable)) {
                    return "the schematic port " + name;
                }
            }
        }
        for (const auto& [pair, status] : content.m_attribute_was_set_by_vrl) {
            const CDB_ATOM_NODE* atom = find(content.m_bcms, pair.m_atom_id);
            // These records concern enumeration attributes only, so the kind in the key is fixed.
            const CGA_KEY key(CGA_KIND_ENUM, static_cast<int>(pair.m_cga_enum));
            const bool declared = atom && (atom->is_generic() ? find_param(*atom->as_generic(), key) != nullptr
                                                              : atom->get_type_info().find_attribute(key) != nullptr);
            // The key above narrows the number to int, so one beyond INT_MAX could match some
            // other attribute and is turned down here. A record whose flag is off counts as a
            // stranger too.
            if (!declared || !status.m_was_set_by_vrl || pair.m_cga_enum > INT_MAX) {
                return fmt::format("the record of {} {}", pair.m_atom_id, pair.m_cga_enum);
            }
        }
        return {};
    }

private:
    // Returns null if the definition has no parameter with this key. The key carries the kind as
    // well as the number, as two kinds may use the same number.
    static const WYS_GENERIC_PARAM* find_param(const CDB_ATOM_GENERIC& atom, CGA_KEY key) {
        for (const WYS_GENERIC_PARAM* param : *atom.get_definition().get_param_definitions()) {
            if (param->get_key() == key) {
                return param;
            }
        }
        return nullptr;
    }

    static bool allows(const CDB_ATOM_NODE& atom, const CGA_SETTING& setting) {
        if (atom.is_generic()) {
            const WYS_GENERIC_PARAM* param = find_param(*atom.as_generic(), setting.key);
            return param && param->accepts(setting.value);
        }
        const CGA_ATTRIBUTE* attribute = atom.get_type_info().find_attribute(setting.key);
        // Undecided need not be among the values that an attribute accepts, yet it may be written
        // to an enumeration of a primitive atom, so it is allowed separately. A generic atom gets
        // no such exception.
        const bool undecided = setting.key.kind == CGA_KIND_ENUM && setting.value == CGA_VALUE(CGA_ENUM_UNDECIDED);
        return attribute && (attribute->accepts(setting.value) || undecided);
    }

    // The type must declare the port and the bit must lie below its width: with a width of 4, bits
    // 0 to 3 fit. Kinds other than plain input and output do not fit at all.
    static bool fits_primitive(const VRL_PORT& port, const CDB_ATOM_TYPE_INFO& type) {
        // The key is a template parameter because inputs and outputs are looked up under different
        // enumerations.
        const auto fits = [&](const auto& widths, auto key) {
            const auto found = widths.find(key);
            return found != widths.end() && port.get_bus_num() >= 0 && port.get_bus_num() < found->second;
        };
        switch (port.get_port_meta_type()) {
            case VRL_PORT_TYPE_DB_INPUT_PORT:
                return fits(type.get_inputs(), DB_INPUT_PORT_TYPE{port.get_raw_port_type()});
            case VRL_PORT_TYPE_DB_OUTPUT_PORT:
                return fits(type.get_outputs(), DB_OUTPUT_PORT_TYPE{port.get_raw_port_type()});
            default: return false;
        }
    }

    // This is the weaker test, for ports that are not measured against an atom type: the catalogue
    // must know the number under some name. For a buried port the catalogue's own width decides
    // instead, and the name plays no part.
    static bool is_named(const VRL_PORT& port) {
        const CATALOG& catalog = CATALOG::get();
        const int type = port.get_raw_port_type();
        const std::string_view name = [&] {
            switch (port.get_port_meta_type()) {
                case VRL_PORT_TYPE_DB_INPUT_PORT: return catalog.input_ports.get_name(DB_INPUT_PORT_TYPE{type});
                case VRL_PORT_TYPE_DB_OUTPUT_PORT: return catalog.output_ports.get_name(DB_OUTPUT_PORT_TYPE{type});
                // Callers pass input, output and buried ports only, so what reaches the default is
                // a buried port.
                default: return catalog.buried_ports.get_name(DB_BURIED_PORT_TYPE{type});
            }
        }();
        if (port.get_port_meta_type() == VRL_PORT_TYPE_DB_BURIED_PORT) {
            const auto width = catalog.buried_port_widths.find(DB_BURIED_PORT_TYPE{type});
            return width != catalog.buried_port_widths.end() && port.get_bus_num() >= 0 &&
                   port.get_bus_num() < width->second;
        }
        return !name.empty() && port.get_bus_num() >= 0;
    }
};

// Goes through the blocks and returns the first stranger together with its block, or an empty
// text. The set of ids spans all blocks, because a physical id must be unique in the whole netlist
// and not just within its block.
std::string find_stranger(VRL_BCM_NETLIST& netlist) {
    std::set<unsigned> physical_ids;
    for (size_t index = 0; index < netlist.get_atom_info()->size(); ++index) {
        // The two lists run in parallel: one index means the same block in both. An index with a
        // null in either is passed over.
        const VRL_ATOM_CONTENT* atoms = netlist.get_atom_info()->at(index);
        const VRL_BCM_CONTENT* content = netlist.get_bcm_info()->at(index);
        if (!atoms || !content) {
            continue;
        }
        for (const CDB_ATOM_NODE* atom : content->m_bcms) {
            // insert reports false for an id seen before, so a duplicate is caught by the same
            // condition as an id below the physical range.
            if (atom->get_id() < CDB_FIRST_PHYSICAL_ID || !physical_ids.insert(atom->get_id()).second) {
                return fmt::format("physical atom {}", atom->get_id());
            }
        }
        if (std::string stranger = CATALOGUE_VIEW::find_stranger(*atoms, *content); !stranger.empty()) {
            return fmt::format("block {}: {}", index, stranger);
        }
    }
    return {};
}

// What a refusal names: a stored field, or a part of the file around the netlist.
std::string get_refused_field(const std::string& error) {
    // Static, because ForgedChip comes here for each refused change and building a regular
    // expression is slow. The anchor accepts a field only at the start of the message: one that
    // begins with "VRL_PORT.m_atom_id: block 0" gives VRL_PORT.m_atom_id.
    static const std::regex FIELD(R"(^([A-Z_]+\.m_[a-z_]+|netlist): )");
    constexpr std::pair<const char*, const char*> FILE_PARTS[] = {
        {"not a chip file", "magic"},
        {"the file is of version", "version"},
        {"the file is of family", "family"},
        {"saved from another design", "design"},
        {"another catalogue or stored layout", "schema"},
    };
    if (std::smatch match; std::regex_search(error, match, FIELD)) {
        return match[1];
    }
    // These phrases may stand anywhere in the message, as the file name can come first: "chip: the
    // file is of version 1" gives version.
    for (const auto& [complaint, part] : FILE_PARTS) {
        if (error.find(complaint) != std::string::npos) {
            return part;
        }
    }
    // An empty result marks a refusal that names nothing known, which ForgedChip counts as a
    // failure.
    return {};
}

// Translates the design, saves its chip, and loads that into the same design opened afresh.
void expect_chip_loads_into_a_fresh_design(std::string_view text) {
    const SCRATCH_FOLDER folder;
    const std::unique_ptr<DESIGN> design = read_design(text);
    design->open();
    VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true);
    // Asked before the reload, so that a disagreement between view and translation is not mistaken
    // for a fault in loading.
    ASSERT_EQ(find_stranger(*design->get_chip().get_bcm_netlist()), "");
    EXPECT_EQ(compare_reloaded_chip(*design, text), "");
}

// 69 bits of a result in 18x18 pair mode reach the physical result's bit 68, which is bit 36 of its upper half.
TEST(ChipFile, LoadsAKzDspResultAbovePin63) {
    // Atom 1 is in no block; it is there to use bits 0 to 68 of the result.
    expect_chip_loads_into_a_fresh_design(R"({"family": "kazmerv_b", "atoms": [
        {"id": 1, "name": "core", "type": "virtual_pins",
         "inputs": [{"port": "in", "bit": 0, "width": 69, "from": {"atom": 2, "port": "result_a", "bit": 0}}]},
        {"id": 2, "name": "mac0", "type": "mac"}],
        "blocks": [{"name": "dsp_x10_y4", "kind": "dsp", "atoms": [2]}]})");
}

// The output register maps the ports of the half-rate cell 56, which feeds its DDIO cell from outside the group.
TEST(ChipFile, LoadsADqsGroupThatMapsAHalfRateCellOutsideIt) {
    // The block lists 57 but not 56, so 56 can be found only through data_high of atom 58.
    expect_chip_loads_into_a_fresh_design(R"({"family": "jowellv", "atoms": [
        {"id": 5, "name": "lane0|dq_clock", "type": "clk_phase_select"},
        {"id": 6, "name": "lane0|hr_clock", "type": "clk_phase_select", "enum": {"physical_clock_source": "HR"}},
        {"id": 56, "name": "lane0|dq[2]|out_hr0", "type": "ddio_out"},
        {"id": 57, "name": "lane0|dq[2]|out_hr1", "type": "ddio_out",
         "inputs": [{"port": "clk", "from": {"atom": 6, "port": "clock_out"}}]},
        {"id": 58, "name": "lane0|dq[2]|out", "type": "ddio_out",
         "inputs": [{"port": "clock_high", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "clock_low", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "mux_sel", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "data_high", "from": {"atom": 56, "port": "data_out"}},
                    {"port": "data_low", "from": {"atom": 57, "port": "data_out"}}]}],
        "blocks": [{"name": "lane0", "kind": "dqs", "group": "ioregdqs_g00_g01_g02_g03", "dqs_io": "c0",
                    "atoms": [5, 6, 57, 58], "sites": {"dqs.clock1": 5, "dqs.clock2": 6, "a2.oreg_hr1": 57,
                                                        "a2.oreg": 58}}]})");
}

// The postamble maps the ports of the half-rate cell 1, which enables its DQS-enable control from outside the group.
TEST(ChipFile, LoadsADqsGroupWhosePostambleIsEnabledFromOutsideIt) {
    // Atom 1 is in no block and is reached through dqs_enable_in of atom 3. It counts as a
    // half-rate cell because it is a DDIO output.
    expect_chip_loads_into_a_fresh_design(R"({"family": "jowellv", "atoms": [
        {"id": 1, "name": "lane0|core_enable", "type": "ddio_out"},
        {"id": 2, "name": "lane0|vfifo_hr0", "type": "ddio_out",
         "inputs": [{"port": "clk", "from": {"atom": 6, "port": "clock_out"}}]},
        {"id": 3, "name": "lane0|enable", "type": "dqs_enable_ctrl",
         "inputs": [{"port": "dqs_enable_in", "from": {"atom": 1, "port": "data_out"}}]},
        {"id": 6, "name": "lane0|hr_clock", "type": "clk_phase_select", "enum": {"physical_clock_source": "HR"}}],
        "blocks": [{"name": "lane0", "kind": "dqs", "group": "ioregdqs_g00_g01_g02_g03", "dqs_io": "c0",
                    "atoms": [2, 3, 6], "sites": {"dqs.vfifo_hr0": 2, "dqs.enable_ctrl": 3, "dqs.clock2": 6}}]})");
}

// Half-rate cell 56 is bypassed, so the DDIO cell runs at full rate, but the output register maps the ports of a DDIO
// output on atom 6 too, the group's clock select, which drives data_low.
TEST(ChipFile, LoadsADqsGroupWhoseSecondHalfRateCellIsAnotherAtom) {
    // A DDIO output on data_high makes the driver of data_low the second of the pair, although
    // atom 6 is a clk_phase_select.
    expect_chip_loads_into_a_fresh_design(R"({"family": "jowellv", "atoms": [
        {"id": 5, "name": "lane0|dq_clock", "type": "clk_phase_select"},
        {"id": 6, "name": "lane0|hr_clock", "type": "clk_phase_select", "enum": {"physical_clock_source": "HR"}},
        {"id": 56, "name": "lane0|dq[2]|out_hr0", "type": "ddio_out", "inputs": [{"port": "hr_bypass", "tie": "vcc"}]},
        {"id": 58, "name": "lane0|dq[2]|out", "type": "ddio_out",
         "inputs": [{"port": "clock_high", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "clock_low", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "mux_sel", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "data_high", "from": {"atom": 56, "port": "data_out"}},
                    {"port": "data_low", "from": {"atom": 6, "port": "clock_out"}}]}],
        "blocks": [{"name": "lane0", "kind": "dqs", "group": "ioregdqs_g00_g01_g02_g03", "dqs_io": "c0",
                    "atoms": [5, 6, 58], "sites": {"dqs.clock1": 5, "dqs.clock2": 6, "a2.oreg": 58}}]})");
}

// Atom 9 drives data_high and data_low of the DDIO cell and the DQS-enable control, but is no DDIO output, so no pass
// maps it, and a schematic name of it is refused. The ports of a DDIO output are not the group's own atoms' either.
TEST(ChipFile, RefusesTheSchematicNamesOfAtomsThatNoPassMapsAsHalfRateCells) {
    const std::unique_ptr<DESIGN> design = read_design(R"({"family": "jowellv", "atoms": [
        {"id": 5, "name": "lane0|dq_clock", "type": "clk_phase_select"},
        {"id": 9, "name": "core|clock", "type": "clk_phase_select"},
        {"id": 58, "name": "lane0|dq[2]|out", "type": "ddio_out",
         "inputs": [{"port": "clock_high", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "clock_low", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "mux_sel", "from": {"atom": 5, "port": "clock_out"}},
                    {"port": "data_high", "from": {"atom": 9, "port": "clock_out"}},
                    {"port": "data_low", "from": {"atom": 9, "port": "clock_out"}}]},
        {"id": 3, "name": "lane0|enable", "type": "dqs_enable_ctrl",
         "inputs": [{"port": "dqs_enable_in", "from": {"atom": 9, "port": "clock_out"}}]}],
        "blocks": [{"name": "lane0", "kind": "dqs", "group": "ioregdqs_g00_g01_g02_g03", "dqs_io": "c0",
                    "atoms": [5, 58, 3], "sites": {"dqs.clock1": 5, "a2.oreg": 58, "dqs.enable_ctrl": 3}}]})");
    design->open();
    // Translates afresh and names the port.
    const auto name = [&](const VRL_PORT& logical) -> VRL_BCM_NETLIST& {
        // A new translation drops the entry added by the call before, so each case has just one
        // wrong entry.
        VRL_POSTFIT(&design->get_chip()).make_vrl_bcm_netlist(true);
        VRL_BCM_NETLIST& netlist = *design->get_chip().get_bcm_netlist();
        // This check has to pass, which shows that the refusal comes from the entry added next.
        netlist.check();
        netlist.get_bcm(58)->m_mapping_data->set_logical_to_schematic_mapping(logical, "fake_input");
        return netlist;
    };
    // Atom 9 is in no block and, not being a DDIO output, is not reached from one as a half-rate
    // cell either.
    EXPECT_REFUSED(name(VRL_PORT(9, DB_OPORT_CLOCK_OUT, 0)).check(),
                   "VRL_PORT.m_atom_id: block 0 has no reachable logical atom 9");
    // Atom 5 is in the block, but only a half-rate cell may carry the ports of a DDIO output
    // besides its own.
    EXPECT_REFUSED(
        name(VRL_PORT(5, DB_IPORT_DATA_HIGH, 0)).check(),
        fmt::format("VRL_PORT.m_port_type: atom 5, a clk_phase_select, has no input port {}", +DB_IPORT_DATA_HIGH));
}

// The parameter is the name of an example design.
class ForgedChip : public testing::TestWithParam<std::string> {};

// With its checksum mended, a changed byte gets past the file's one check on its own contents.
TEST_P(ForgedChip, IsRefusedByFieldOrHoldsOnlyWhatTheCatalogueAllows) {
    constexpr int CHANGES = 600;
    const SCRATCH_FOLDER folder;
    const std::unique_ptr<DESIGN> design = translate_example(GetParam());
    // The unchanged netlist has to pass first, or a stranger found later would say nothing about
    // the changed byte.
    ASSERT_EQ(find_stranger(*design->get_chip().get_bcm_netlist()), "");
    save_chip(*design, "chip");
    const std::string chip = fio_read_file("chip");
    // Family and fingerprint come from the design and not from the file, so a change to either in
    // the file shows up as a mismatch.
    const PDB_FILE_OWNER owner{design->get_family(), design->get_fingerprint()};

    // The fixed seed repeats the same changes on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    std::map<std::string, int> refusals;
    int loaded = 0;
    for (int change = 0; change < CHANGES; ++change) {
        std::string bytes = chip;
        // The last four bytes are not picked, as mending the checksum would undo a change to it.
        const size_t at = random() % (bytes.size() - sizeof(uint32_t));
        // The mask runs from 1 to 255 and is never 0, so the byte does change: 0x41 with the mask
        // 0x01 becomes 0x40.
        bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
        // Unwrapping and loading both run inside the call, as either may refuse the bytes.
        const std::string error =
            get_user_error([&] { load_chip_payload(*design, pdb_unwrap_file(with_checksum_mended(bytes), owner)); });
        if (error != "(no error)") {
            const std::string field = get_refused_field(error);
            EXPECT_NE(field, "") << error;
            ++refusals[field];
            continue;
        }
        // A change may well load, for instance when it turns one allowed value into another. The
        // netlist must then still hold nothing that the catalogue does not allow.
        ++loaded;
        EXPECT_EQ(find_stranger(*design->get_chip().get_bcm_netlist()), "") << "byte " << at;
        // The text itself is dropped; the call shows that a report can still be made from the
        // netlist as loaded.
        get_result_text(*design);
    }
    std::string tally = fmt::format("{}: {} loaded", GetParam(), loaded);
    for (const auto& [field, count] : refusals) {
        tally += fmt::format(", {} {}", count, field);
    }
    // The tally goes into the test report for information only; no number of loads or refusals is
    // required.
    RecordProperty("tally", tally);
}

// Each design becomes a test of its own. The last argument names it after the design in place of
// an index, which works because these names are unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Each, ForgedChip,
                         testing::Values("jw_lab", "jw_dqs", "jw_dsp", "jw_memory", "jw_pcie", "kz_lab", "kz_dpa",
                                         "kz_dsp", "kz_m20k", "kz_lutram", "jw_lutram", "jw_m10k", "yr_dqs",
                                         "yr_memory"),
                         [](const auto& info) { return info.param; });

}  // namespace
