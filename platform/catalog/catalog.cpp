/*
 * Gathers the declaring functions that static CATALOG_SECTION objects register, and on the first
 * call of get runs them in name order on a single CATALOG. The constructor has by then entered the
 * shared names and primitives, which sections rely on. Primitives and definitions are handed a
 * reference to the catalogue, and primitives add their attributes through its private methods.
 * Repeating a declaration gives back the earlier entry, except for a definition, where it is an
 * error. Numbers in the run-time enumerations follow the order of declaration, and the fingerprint
 * records that order.
 */
#include "platform/catalog/catalog.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

constexpr int VIRTUAL_PIN_COUNT = 1024;

// The map lives inside a function so that it exists when the first CATALOG_SECTION is constructed,
// whatever the order in which static objects of different files are initialised.
std::map<std::string_view, void (*)(CATALOG&)>& sections() {
    static std::map<std::string_view, void (*)(CATALOG&)> by_name;
    return by_name;
}

// Names that belong to no single section. Ports listed here can be added to a primitive without
// giving a name.
void declare_shared_names(CATALOG& catalog) {
    catalog.families.add(DEV_FAMILY_JOWELLV, "jowellv");
    catalog.families.add(DEV_FAMILY_KAZMERV, "kazmerv");
    catalog.families.add(DEV_FAMILY_DIZIROR, "diziror");
    catalog.families.add(DEV_FAMILY_KAZMERV_B, "kazmerv_b");

    // clang-format off
    constexpr std::pair<DB_INPUT_PORT_TYPE, const char*> INPUT_PORTS[] = {
        {DB_IPORT_ACLR, "aclr"},    {DB_IPORT_CLK, "clk"},      {DB_IPORT_ENA, "ena"},      {DB_IPORT_D, "d"},
        {DB_CLOCK0, "clk0"},        {DB_CLOCK1, "clk1"},        {DB_CLEAR0, "clr0"},        {DB_CLEAR1, "clr1"},
        {DB_CLOCK_ENABLE0, "ena0"}, {DB_CLOCK_ENABLE1, "ena1"}, {DB_CLOCK_ENABLE2, "ena2"}, {DB_CLOCK_ENABLE3, "ena3"},
        {DB_IPORT_FF_SCLR, "sclr"}, {DB_IPORT_FF_SLOAD, "sload"}, {DB_IPORT_FF_SDATA, "sdata"},
        {DB_IPORT_CIN, "cin"},      {DB_GENERIC_IN, "generic_in"},
    };
    constexpr std::pair<CDB_RE_TYPE, const char*> ROUTING_ELEMENTS[] = {
        {CDB_RE_ATOM, "atom"},           {CDB_RE_LEIM_ENUM, "leim"},
        {CDB_RE_DSP_INPUT, "dsp_input"}, {CDB_RE_M20K_INPUT, "m20k_input"},
        {CDB_RE_LAB_CLOCK, "lab_clock"}, {CDB_RE_GLOBAL_LOCAL_SEL, "global_local_sel"},
        {CDB_RE_CONTROL_INPUT, "control_input"},
    };
    // clang-format on
    for (const auto& [port, name] : INPUT_PORTS) {
        catalog.input_ports.add(port, name);
    }
    catalog.output_ports.add(DB_OPORT_Q, "q");
    catalog.output_ports.add(DB_GENERIC_OUT, "generic_out");
    for (const auto& [type, name] : ROUTING_ELEMENTS) {
        catalog.routing_elements.add(type, name);
    }
}

}  // namespace

CATALOG_SECTION::CATALOG_SECTION(std::string_view name, void (*declare)(CATALOG&)) {
    // A second section under a known name would not be entered, so the assertion stops it. The key
    // is a view: the name must outlive the table, as a string literal does.
    PLATFORM_ASSERT(sections().emplace(name, declare).second);
}

// The first call fixes the content: a section registered later is not declared. It must therefore
// not come from a static initialiser that may run before the sections' own objects exist.
const CATALOG& CATALOG::get() {
    // Never destroyed: atoms in static objects refer to it until the process ends.
    static const CATALOG* const catalog = [] {
        auto built = std::make_unique<CATALOG>();
        for (const auto& [name, declare] : sections()) {
            // add_atom_type copies this into each new primitive. It is emptied after the loop
            // because no section is declaring any more.
            built->m_section = name;
            declare(*built);
        }
        built->m_section = {};
        return built.release();
    }();
    return *catalog;
}

// m_section is still empty here, so these primitives report no section. The names must come first,
// because adding a port without a name fails if the catalogue does not know it.
CATALOG::CATALOG() {
    declare_shared_names(*this);
    add_atom_type(CDB_ATOM_GENERIC_BCM, "generic_bcm", CDB_BASIC_BCM);
    add_atom_type(CDB_ATOM_VIRTUAL_PINS, "virtual_pins", CDB_BASIC_VIRTUAL_PINS)
        .add_input(DB_IPORT_PIN_IN, "in", VIRTUAL_PIN_COUNT)
        .add_output(DB_OPORT_PIN_OUT, "out", VIRTUAL_PIN_COUNT);
    add_atom_type(CDB_ATOM_FF, "ff", CDB_BASIC_FF)
        .add_input(DB_IPORT_D)
        .add_input(DB_IPORT_CLK)
        .add_input(DB_IPORT_ENA)
        .add_input(DB_IPORT_ACLR)
        .add_input(DB_IPORT_FF_SCLR)
        .add_input(DB_IPORT_FF_SLOAD)
        .add_input(DB_IPORT_FF_SDATA)
        .add_output(DB_OPORT_Q);
}

// For a known type this returns the existing entry with its first section, ports and attributes,
// and only checks that name and basic type agree. The reference stays valid while more types are
// added, as rehashing an unordered_map does not move its elements.
CDB_ATOM_TYPE_INFO& CATALOG::add_atom_type(CDB_ATOM_TYPE type, std::string_view name, CDB_ATOM_BASIC_TYPE basic_type) {
    atom_types.add(type, name);
    CDB_ATOM_TYPE_INFO& info =
        m_atom_types.try_emplace(type, *this, type, std::string(name), basic_type, m_section).first->second;
    PLATFORM_ASSERT(info.get_basic_type() == basic_type);
    return info;
}

WYS_GENERIC_DEFINITION& CATALOG::add_definition(std::string_view type_name) {
    const auto [entry, is_new] = m_definitions.m_definitions.try_emplace(std::string(type_name), *this, type_name);
    PLATFORM_CHECK(is_new, fmt::format("{} is defined twice", type_name));
    return entry->second;
}

const CDB_ATOM_TYPE_INFO* CATALOG::find_atom_type(CDB_ATOM_TYPE type) const {
    const auto found = m_atom_types.find(type);
    return found == m_atom_types.end() ? nullptr : &found->second;
}

// The map is unordered, so the sort is what gives a repeatable order.
std::vector<const CDB_ATOM_TYPE_INFO*> CATALOG::get_atom_types() const {
    std::vector<const CDB_ATOM_TYPE_INFO*> types;
    for (const auto& [type, info] : m_atom_types) {
        types.push_back(&info);
    }
    std::ranges::sort(types, {}, &CDB_ATOM_TYPE_INFO::get_type);
    return types;
}

const CGA_ATTRIBUTE* CATALOG::find_attribute(CGA_KEY key) const {
    const auto found = m_attributes.find(key.pack());
    return found == m_attributes.end() ? nullptr : &found->second;
}

// Goes from name to id through the table of that kind, then from id to attribute. A kind without
// any attribute has no table and gives null.
const CGA_ATTRIBUTE* CATALOG::find_attribute(CGA_KIND kind, std::string_view full_name) const {
    const auto names = m_attribute_names.find(kind);
    const std::optional<int> id = names == m_attribute_names.end() ? std::nullopt : names->second.find(full_name);
    return id ? find_attribute({kind, *id}) : nullptr;
}

const DYN_ENUM_TYPE* CATALOG::find_enum_type(std::string_view name) const {
    const auto found = m_enum_types.find(name);
    return found == m_enum_types.end() ? nullptr : &found->second;
}

CGA_ATTRIBUTE& CATALOG::add_attribute(CGA_KEY key, const std::string& full_name) {
    // Ids stay below CGA_MAX_ENUM_DATA_ENUM because accessor values are counted upward from that
    // number.
    PLATFORM_ASSERT(key.id >= 0 && key.id < CGA_MAX_ENUM_DATA_ENUM);
    // There is one name table per kind, so the same id may occur in two kinds under different
    // names. Within a kind, a second name for an id is rejected by the table.
    m_attribute_names.try_emplace(key.kind, cga_get_kind_name(key.kind)).first->second.add(key.id, full_name);
    return m_attributes.try_emplace(key.pack(), key, full_name).first->second;
}

DYN_ENUM CATALOG::add_enum_value(DYN_ENUM_TYPE& type, std::string_view name) {
    const DYN_ENUM_ELEMENT* known = type.find(name);
    // A new value is numbered by the count of those before it: 0, 1, 2 and so on.
    return known ? DYN_ENUM(known) : add_element(type, name, type.size());
}

// Accessor numbers come from one counter shared by all kinds, so they are unique across the
// accessor types and not dense within one. A known parameter keeps its number and does not advance
// the counter.
DYN_ENUM CATALOG::add_accessor(CGA_KIND kind, std::string_view param_name) {
    DYN_ENUM_TYPE& type = get_or_add_enum_type(wys_get_accessor_type_name(kind));
    const std::string name = gen_toupper(param_name);
    const DYN_ENUM_ELEMENT* known = type.find(name);
    return known ? DYN_ENUM(known) : add_element(type, name, m_next_accessor_value++);
}

DYN_ENUM_TYPE& CATALOG::get_or_add_enum_type(std::string_view name) {
    const auto found = m_enum_types.find(name);
    return found != m_enum_types.end() ? found->second
                                       : m_enum_types.try_emplace(std::string(name), std::string(name)).first->second;
}

DYN_ENUM CATALOG::add_element(DYN_ENUM_TYPE& type, std::string_view name, int value) {
    // The number itself is not hashed. It follows from the order of additions, and chaining the
    // hash makes that order count. Repeated names do not reach this point and leave the
    // fingerprint alone.
    m_fingerprint = gen_fnv_hash(gen_fnv_hash(m_fingerprint, type.get_name()), name);
    return DYN_ENUM(type.add(name, value));
}
