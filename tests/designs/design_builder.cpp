/*
 * Makes atoms, terminals, virtual pins and blocks in a design that the constructor has opened.
 * ATOM_BUILDER methods change the atom behind the handle and return a copy of the handle, so calls
 * can be chained. Its drive and load methods take pins from DESIGN_BUILDER, which hands out the
 * bits of shared virtual pin atoms and makes another such atom when one is used up. Counters in
 * DESIGN_BUILDER give atoms their ids and blocks their names.
 */
#include "tests/designs/design_builder.h"

#include <fmt/format.h>

#include "db/vrl/driver/vrl_postfit.h"

ATOM_BUILDER ATOM_BUILDER::set(CGA_KEY key, CGA_VALUE value) const {
    // The check's condition does the work: apply_setting stores the setting, and its result tells
    // whether the type accepted it. The value is moved away here, so the message names only the
    // key.
    PLATFORM_CHECK(m_atom->apply_setting({key, std::move(value)}),
                   fmt::format("Type {} refuses this value of {} attribute {}", m_atom->get_type_info().get_name(),
                               cga_get_kind_name(key.kind), key.id));
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::set(std::string_view name, std::string_view value) const {
    const CDB_ATOM_TYPE_INFO& type = m_atom->get_type_info();
    // Bit vectors are looked up before enums, so a name that exists as both is read as bits.
    // Attributes of other kinds are not reached by name and need the overload that takes a key.
    if (const CGA_ATTRIBUTE* attribute = type.find_attribute(CGA_KIND_BITVEC, name)) {
        return set(attribute->get_key(), NUV_BOOL_VECTOR(value));
    }
    const CGA_ATTRIBUTE* attribute = type.find_attribute(CGA_KIND_ENUM, name);
    PLATFORM_CHECK(attribute && attribute->find_value(value),
                   fmt::format("Type {} has no attribute {} with a value {}", type.get_name(), name, value));
    return set(attribute->get_key(), *attribute->find_value(value));
}

CDB_ATOM_ITERM& ATOM_BUILDER::input(IN_PIN pin) const {
    CDB_ATOM_ITERM* iterm = m_atom->get_or_add_input_term(pin.port, pin.bit);
    PLATFORM_CHECK(iterm, fmt::format("No input {}[{}] on {}", +pin.port, pin.bit, m_atom->get_type_info().get_name()));
    return *iterm;
}

CDB_ATOM_OTERM& ATOM_BUILDER::output(OUT_PIN pin) const {
    CDB_ATOM_OTERM* oterm = m_atom->get_or_add_output_term(pin.port, pin.bit);
    PLATFORM_CHECK(oterm,
                   fmt::format("No output {}[{}] on {}", +pin.port, pin.bit, m_atom->get_type_info().get_name()));
    return *oterm;
}

ATOM_BUILDER ATOM_BUILDER::connect(IN_PIN pin, CDB_ATOM_OTERM& source) const {
    input(pin).connect(source);
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::drive(IN_PIN pin, int width) const {
    for (int offset = 0; offset < width; ++offset) {
        connect({pin.port, pin.bit + offset}, m_design->new_signal());
    }
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::load(OUT_PIN pin, int width) const {
    for (int offset = 0; offset < width; ++offset) {
        // The direction is the reverse of drive: the virtual pin's input is the one that connects,
        // with this atom's output as its source.
        m_design->new_load().connect(output({pin.port, pin.bit + offset}));
    }
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::tie_high(IN_PIN pin) const {
    input(pin).tie(true);
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::tie_low(IN_PIN pin) const {
    input(pin).tie(false);
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::invert(IN_PIN pin) const {
    input(pin).set_inverted(true);
    return *this;
}

ATOM_BUILDER ATOM_BUILDER::route(IN_PIN pin, const std::vector<CDB_RE_TYPE>& chain) const {
    m_design->get_re_netlist().route(input(pin), chain);
    return *this;
}

DESIGN_BUILDER::DESIGN_BUILDER(DEV_FAMILY_ENUM family) : DESIGN(family) {
    open();
}

ATOM_BUILDER DESIGN_BUILDER::atom(CDB_ATOM_TYPE type, std::string name) {
    // Counts up before use, so the first atom has id 1 and, without a name of its own, is called
    // atom1. Virtual pin atoms pass through here too and use up ids between those of the caller's
    // atoms.
    const unsigned id = ++m_atom_count;
    return {*this, add_atom(type, id, name.empty() ? fmt::format("atom{}", id) : std::move(name))};
}

VRL_CONFIG* DESIGN_BUILDER::block(std::vector<CDB_ATOM_NODE*> atoms, VRL_CONFIG_KIND kind) {
    return add_block(std::make_unique<VRL_CONFIG>(kind, name_block(std::move(atoms))));
}

VRL_BLOCK DESIGN_BUILDER::name_block(std::vector<CDB_ATOM_NODE*> atoms) {
    return {fmt::format("block{}", ++m_block_count), std::move(atoms)};
}

CDB_ATOM_OTERM& DESIGN_BUILDER::new_signal() {
    // The bit must be taken before m_signals.atom is read, because take_pin may put a new atom in
    // the supply.
    const int bit = take_pin(m_signals);
    return *m_signals.atom->get_or_add_output_term(DB_OPORT_PIN_OUT, bit);
}

CDB_ATOM_ITERM& DESIGN_BUILDER::new_load() {
    const int bit = take_pin(m_loads);
    return *m_loads.atom->get_or_add_input_term(DB_IPORT_PIN_IN, bit);
}

DEV_LOCATION DESIGN_BUILDER::new_location() {
    const int count = m_location_count++;
    // Fills the grid row by row: count 0 gives x 0, y 0, and count GRID_SIZE gives x 0, y 1.
    // Nothing here stops y from running past the last row.
    return {count % DYGR_PLACE_INFO::GRID_SIZE, count / DYGR_PLACE_INFO::GRID_SIZE, 0};
}

void DESIGN_BUILDER::postfit(bool regenerate) {
    // Set once, by the first design in the process that gets here. Later calls compare against it,
    // whichever design they come from.
    static const DEV_FAMILY_ENUM first_family = get_family();
    PLATFORM_CHECK(get_family() == first_family,
                   "The factory serves one family per process: run the tests through ctest, one family in each");
    VRL_POSTFIT(&get_chip()).make_vrl_bcm_netlist(regenerate);
}

VRL_BCM_CONTENT* DESIGN_BUILDER::get_bcm(const CDB_ATOM_NODE* atom) const {
    const VRL_BCM_NETLIST* netlist = get_chip().get_bcm_netlist();
    return netlist ? netlist->get_bcm(atom->get_id()) : nullptr;
}

int DESIGN_BUILDER::take_pin(PIN_SUPPLY& supply) {
    // A supply starts without an atom, so the first request makes one. The input port's width is
    // the limit for both supplies, so new_signal relies on the output port being at least as wide.
    if (!supply.atom || supply.pins_used == supply.atom->get_type_info().get_width(DB_IPORT_PIN_IN)) {
        supply = {atom(CDB_ATOM_VIRTUAL_PINS), 0};
    }
    return supply.pins_used++;
}
