// The block RAMs. An attribute of the logical RAM that has no default here follows another one: see CUT_RAM_UTIL.
#include "platform/catalog/blocks/ram_catalog.h"

#include <fmt/format.h>

#include "platform/catalog/catalog.h"

namespace {

// The limits of the larger block, the M20K.
constexpr int WIDEST_DATA = 40;
// 14 address bits reach 16384 words.
constexpr int WIDEST_ADDRESS = 14;
// 20480 bits are 512 words of WIDEST_DATA, 40 bits.
constexpr int MOST_CONTENT_BITS = 20480;

// One setting of a physical block. ID is a single attribute number for a setting of the whole
// block, or a pair indexed by port for a setting that ports A and B each have. The range declared
// for it runs from 0 to greatest.
template <typename ID>
struct PHYSICAL_ROW {
    ID id;
    const char* name;
    int greatest;
};
using BLOCK_ROW = PHYSICAL_ROW<CGA_ENUM_DATA_ENUM>;
using PORT_ROW = PHYSICAL_ROW<CDB_RAM_ENUM_PAIR>;

// clang-format off
constexpr BLOCK_ROW M10K_BLOCK_ROWS[] = {
    {CGA_M10K_RESERVED, "reserved", 0},
    {CGA_M10K_RAM_MODE, "ram_mode", 1},
    {CGA_M10K_PACKED,   "packed",   1},
    {CGA_M10K_BIST,     "bist",     1},
};

// A short name shared with the M20K table does not imply the same range: write_mode goes up to 2
// here and to 1 there, output_clock_enable up to 1 here and to 2 there. Keep the two tables
// separate for that reason.
constexpr PORT_ROW M10K_PORT_ROWS[] = {
    {CGA_M10K_DATA_WIDTH,          "data_width",          5},
    {CGA_M10K_FLOW_THROUGH,        "flow_through",        1},
    {CGA_M10K_WRITE_MODE,          "write_mode",          2},
    {CGA_M10K_OUTPUT_CLEAR,        "output_clear",        2},
    {CGA_M10K_ADDRESS_CLEAR,       "address_clear",       1},
    {CGA_M10K_OUTPUT_REGISTER,     "output_register",     1},
    {CGA_M10K_RE_SELECT,           "re_select",           5},
    {CGA_M10K_WE_SELECT,           "we_select",           5},
    {CGA_M10K_CLEAR_SELECT,        "clear_select",        3},
    {CGA_M10K_CLK_SELECT,          "clk_select",          3},
    {CGA_M10K_CE0_SELECT,          "ce0_select",          3},
    {CGA_M10K_CE1_SELECT,          "ce1_select",          3},
    {CGA_M10K_CORE_CLOCK_ENABLE,   "core_clock_enable",   2},
    {CGA_M10K_INPUT_CLOCK_ENABLE,  "input_clock_enable",  2},
    {CGA_M10K_OUTPUT_CLOCK_ENABLE, "output_clock_enable", 1},
    {CGA_M10K_ADDRESS_CLEAR_SIDE,  "address_clear_side",  1},
    {CGA_M10K_OUTPUT_CLEAR_SIDE,   "output_clear_side",   1},
    {CGA_M10K_CORE_CLOCK_SIDE,     "core_clock_side",     1},
    {CGA_M10K_INPUT_CLOCK_SIDE,    "input_clock_side",    1},
    {CGA_M10K_DATA_IN_CLOCK_SIDE,  "data_in_clock_side",  1},
    {CGA_M10K_OUTPUT_CLOCK_SIDE,   "output_clock_side",   1},
};

constexpr BLOCK_ROW M20K_BLOCK_ROWS[] = {
    {CGA_M20K_ECC_MODE, "ecc_mode", 2},
    {CGA_M20K_RAM_MODE, "ram_mode", 1},
    {CGA_M20K_PACKED,   "packed",   1},
    {CGA_M20K_BIST,     "bist",     1},
};

constexpr PORT_ROW M20K_PORT_ROWS[] = {
    {CGA_M20K_ECC,                  "ecc",                  1},
    {CGA_M20K_DATA_WIDTH,           "data_width",           5},
    {CGA_M20K_FLOW_THROUGH,         "flow_through",         1},
    {CGA_M20K_WRITE_MODE,           "write_mode",           1},
    {CGA_M20K_OUTPUT_CLEAR,         "output_clear",         2},
    {CGA_M20K_ADDRESS_CLEAR,        "address_clear",        1},
    {CGA_M20K_OUTPUT_REGISTER,      "output_register",      1},
    {CGA_M20K_GLOBAL_CLEAR,         "global_clear",         3},
    {CGA_M20K_CORE_CLOCK_ENABLE,    "core_clock_enable",    2},
    {CGA_M20K_INPUT_CLOCK_ENABLE,   "input_clock_enable",   2},
    {CGA_M20K_OUTPUT_CLOCK_ENABLE,  "output_clock_enable",  2},
    {CGA_M20K_ADDRESS_CLEAR_SELECT, "address_clear_select", 1},
    {CGA_M20K_OUTPUT_CLEAR_SELECT,  "output_clear_select",  1},
    {CGA_M20K_CORE_CLOCK_SELECT,    "core_clock_select",    1},
    {CGA_M20K_INPUT_CLOCK_SELECT,   "input_clock_select",   1},
    {CGA_M20K_DATA_IN_CLOCK_SELECT, "data_in_clock_select", 1},
    {CGA_M20K_OUTPUT_CLOCK_SELECT,  "output_clock_select",  1},
};
// clang-format on

constexpr DB_INPUT_PORT_TYPE CLOCKS[] = {DB_CLOCK0, DB_CLOCK1};
constexpr DB_INPUT_PORT_TYPE CLEARS[] = {DB_CLEAR0, DB_CLEAR1};
constexpr DB_INPUT_PORT_TYPE ENABLES[] = {DB_CLOCK_ENABLE0, DB_CLOCK_ENABLE1, DB_CLOCK_ENABLE2, DB_CLOCK_ENABLE3};

// Puts the port's letter in front, so data_in becomes a_data_in for port A. Any value other than
// CDB_RAM_PORT_A gets the letter b.
std::string name_for_port(CDB_RAM_PORT_ENUM port, std::string_view name) {
    return fmt::format("{}_{}", port == CDB_RAM_PORT_A ? 'a' : 'b', name);
}

// The values of an attribute that names one of some control inputs, or none.
std::vector<CGA_NAMED_VALUE> list_controls(const CATALOG& catalog, std::span<const DB_INPUT_PORT_TYPE> inputs) {
    // An attribute of this sort stores the number of an input port. The end marker of the port
    // enumeration stands for no input, and the name "none" is what with_default_named looks for in
    // declare_logical_port.
    std::vector<CGA_NAMED_VALUE> values = {{DB_MAX_INPUT_PORT_TYPE, "none"}};
    for (const DB_INPUT_PORT_TYPE input : inputs) {
        // The text comes from the catalogue, so these inputs must be named before this runs. The
        // CATALOG constructor does that ahead of all sections; an input without a name would yield
        // an empty value name here.
        values.push_back({input, std::string(catalog.input_ports.get_name(input))});
    }
    return values;
}

// Runs once for each port. The id arrays are indexed by the port and the names carry its letter,
// so the two sets of ports and attributes stay parallel and do not collide.
void declare_logical_port(const CATALOG& catalog, CDB_ATOM_TYPE_INFO& ram, CDB_RAM_PORT_ENUM port) {
    ram.add_input(DB_RAM_DATA_IN[port], name_for_port(port, "data_in"), WIDEST_DATA)
        .add_input(DB_RAM_ADDRESS[port], name_for_port(port, "address"), WIDEST_ADDRESS)
        .add_input(DB_RAM_WRITE_ENABLE[port], name_for_port(port, "write_enable"))
        .add_input(DB_RAM_READ_ENABLE[port], name_for_port(port, "read_enable"))
        .add_output(DB_RAM_DATA_OUT[port], name_for_port(port, "data_out"), WIDEST_DATA);

    // The ids parameter is generic because the attributes come from id pairs of different kinds.
    // The return type must be spelt out: a deduced one would drop the reference, and the ranges
    // and defaults chained below would land on a copy.
    const auto add = [&](auto ids, std::string_view name) -> CGA_ATTRIBUTE& {
        return ram.add_attribute(ids[port], name_for_port(port, name));
    };
    add(CGA_RAM_DATA_WIDTH, "data_width").with_range(0, WIDEST_DATA);
    add(CGA_RAM_DATA_WIDTH_MODE, "data_width_mode").with_range(0, WIDEST_DATA);
    add(CGA_RAM_LOGICAL_WIDTH, "logical_width");
    add(CGA_RAM_ADDRESS_WIDTH, "address_width").with_range(0, WIDEST_ADDRESS).with_default(0);
    add(CGA_RAM_OUTPUT_REGISTERED, "output_registered").with_default(false);
    add(CGA_RAM_FLOW_THROUGH, "flow_through").with_default(false);
    // The values carry their enumerators explicitly, so the order of this list does not set their
    // numbers.
    add(CGA_RAM_WRITE_MODE, "write_mode")
        .with_numbered_values({{CDB_RAM_NO_WRITE_MODE, "none"},
                               {CDB_RAM_WRITE_THROUGH, "write_through"},
                               {CDB_RAM_WRITE_DONT_CARE, "dont_care"},
                               {CDB_RAM_READ_BEFORE_WRITE, "read_before_write"}})
        .with_default(CDB_RAM_WRITE_DONT_CARE);

    // The values offered are "none" and the inputs of one group, so a clock attribute cannot name
    // a clear. CLOCKS, for example, gives none, clk0 and clk1.
    const auto add_control = [&](CDB_RAM_ENUM_PAIR ids, std::string_view name,
                                 std::span<const DB_INPUT_PORT_TYPE> inputs) -> CGA_ATTRIBUTE& {
        return add(ids, name).with_numbered_values(list_controls(catalog, inputs));
    };
    add_control(CGA_RAM_CLOCK, "clock", CLOCKS);
    add_control(CGA_RAM_ADDRESS_CLOCK, "address_clock", CLOCKS);
    add_control(CGA_RAM_DATA_IN_CLOCK, "data_in_clock", CLOCKS);
    add_control(CGA_RAM_READ_ENABLE_CLOCK, "read_enable_clock", CLOCKS);
    add_control(CGA_RAM_WRITE_ENABLE_CLOCK, "write_enable_clock", CLOCKS);
    add_control(CGA_RAM_OUTPUT_CLOCK, "output_clock", CLOCKS);
    // Enables and clears fall back to "none", whereas the clock attributes above are left without
    // a default.
    add_control(CGA_RAM_INPUT_CLOCK_ENABLE, "input_clock_enable", ENABLES).with_default_named("none");
    add_control(CGA_RAM_CORE_CLOCK_ENABLE, "core_clock_enable", ENABLES).with_default_named("none");
    add_control(CGA_RAM_OUTPUT_CLOCK_ENABLE, "output_clock_enable", ENABLES).with_default_named("none");
    add_control(CGA_RAM_ADDRESS_CLEAR, "address_clear", CLEARS).with_default_named("none");
    add_control(CGA_RAM_OUTPUT_CLEAR, "output_clear", CLEARS).with_default_named("none");
}

void declare_logical(CATALOG& catalog) {
    CDB_ATOM_TYPE_INFO& ram = catalog.add_atom_type(CDB_ATOM_RAM, "ram", CDB_BASIC_RAM).set_attribute_prefix("RAM_");
    // The element type is written out because the three arrays differ in length, 2, 2 and 4, and a
    // plain braced list of them would have no common type to deduce.
    for (const auto inputs : std::initializer_list<std::span<const DB_INPUT_PORT_TYPE>>{CLOCKS, CLEARS, ENABLES}) {
        for (const DB_INPUT_PORT_TYPE input : inputs) {
            // No name is passed, since the constructor of CATALOG has already named these ports.
            // They are declared once for the whole RAM, not per port, and both ports' control
            // attributes refer to them.
            ram.add_input(input);
        }
    }

    ram.add_attribute(CGA_RAM_MODE, "mode")
        .with_numbered_values({{CDB_RAM_READ_ONLY, "rom"},
                               {CDB_RAM_SIMPLE_DUAL_PORT, "simple_dual_port"},
                               {CDB_RAM_SINGLE_PORT, "single_port"},
                               {CDB_RAM_TRUE_DUAL_PORT, "true_dual_port"}});
    // with_values numbers its names by position, so the order of "a" and "b" has to agree with
    // CDB_RAM_PORT_A. The same holds for "on" and "off" with CDB_RAM_FEATURE_OFF in the attributes
    // below.
    ram.add_attribute(CGA_RAM_PHYSICAL_PORT, "physical_port").with_values({"a", "b"}).with_default(CDB_RAM_PORT_A);
    ram.add_attribute(CGA_RAM_CONTENT_VIEW, "content_view").with_values({"a", "b"}).with_default(CDB_RAM_PORT_A);
    ram.add_attribute(CGA_RAM_BIST, "bist").with_values({"on", "off"}).with_default(CDB_RAM_FEATURE_OFF);
    ram.add_attribute(CGA_RAM_ECC_PIPELINE_STAGE, "ecc_pipeline_stage")
        .with_values({"on", "off"})
        .with_default(CDB_RAM_FEATURE_OFF);
    ram.add_attribute(CGA_RAM_PACKED, "packed").with_default(false);
    ram.add_attribute(CGA_RAM_ECC, "ecc").with_default(false);
    // The default is an empty vector, not one of MOST_CONTENT_BITS zeros, so a RAM without given
    // content can be told by its size.
    ram.add_attribute(CGA_RAM_CONTENT, "content").with_range(0, MOST_CONTENT_BITS).with_default(NUV_BOOL_VECTOR());
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        declare_logical_port(catalog, ram, port);
    }
}

// Turns the two tables of a block into attributes: the block's own rows once, then the port rows
// once for each port. The M20K gets 4 + 2 * 17 = 38 attributes this way. The block is returned so
// that the caller can add what does not fit the tables.
CDB_ATOM_TYPE_INFO& declare_physical(CATALOG& catalog, CDB_ATOM_TYPE type, std::string_view name,
                                     std::span<const BLOCK_ROW> block_rows, std::span<const PORT_ROW> port_rows) {
    // The prefix has to be in place before the first attribute, because full names are composed as
    // attributes are added. It also keeps the blocks apart: data_width of port A is
    // KZ_M20K_A_DATA_WIDTH on one and JW_M10K_A_DATA_WIDTH on the other.
    CDB_ATOM_TYPE_INFO& block =
        catalog.add_atom_type(type, name, CDB_BASIC_BCM).set_attribute_prefix(gen_toupper(name) + "_");
    for (const BLOCK_ROW& row : block_rows) {
        block.add_attribute(row.id, row.name).with_range(0, row.greatest);
    }
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        for (const PORT_ROW& row : port_rows) {
            block.add_attribute(row.id[port], name_for_port(port, row.name)).with_range(0, row.greatest);
        }
    }
    return block;
}

void declare_ram(CATALOG& catalog) {
    declare_logical(catalog);
    declare_physical(catalog, CDB_ATOM_KZ_M20K, "kz_m20k", M20K_BLOCK_ROWS, M20K_PORT_ROWS);
    CDB_ATOM_TYPE_INFO& m10k = declare_physical(catalog, CDB_ATOM_JW_M10K, "jw_m10k", M10K_BLOCK_ROWS, M10K_PORT_ROWS);
    // The content rows take consecutive ids from CGA_M10K_FIRST_ERAM_ROW, so a row's id is that
    // base plus its index. They are bit vectors, a different kind from the rows in the tables, and
    // are added here for that reason.
    for (int row = 0; row < M10K_ERAM_ROWS; ++row) {
        m10k.add_attribute(CGA_BITVEC_DATA_ENUM{CGA_M10K_FIRST_ERAM_ROW + row}, fmt::format("eram_row{}", row))
            .with_width(M10K_ERAM_ROW_WIDTH);
    }
}

// Sections run in the order of their names, so "ram" is declared after "pcie" wherever the two
// objects are linked.
const CATALOG_SECTION SECTION("ram", declare_ram);

}  // namespace
