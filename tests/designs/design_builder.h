// Builds a design in memory, for tests and benchmarks. Anything that the catalogue refuses is an internal error.
//
//     DESIGN_BUILDER design(DEV_FAMILY_JOWELLV);
//     ATOM_BUILDER ff = design.atom(CDB_ATOM_FF).drive(DB_IPORT_CLK).tie_high(DB_IPORT_ENA).load(DB_OPORT_Q);
//     design.atom(CDB_ATOM_FF).connect(DB_IPORT_D, ff.output(DB_OPORT_Q)).invert(DB_IPORT_D);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/project/design.h"

class DESIGN_BUILDER;

// One bit of a port; the port alone means bit 0.
template <typename PORT>
struct PIN {
    constexpr PIN(PORT port, int bit = 0) : port(port), bit(bit) {}

    PORT port;
    int bit;
};
using IN_PIN = PIN<DB_INPUT_PORT_TYPE>;
using OUT_PIN = PIN<DB_OUTPUT_PORT_TYPE>;

// A handle on an atom. It converts to the atom's pointer.
class ATOM_BUILDER {
public:
    ATOM_BUILDER(DESIGN_BUILDER& design, CDB_ATOM_NODE* atom) : m_design(&design), m_atom(atom) {}

    operator CDB_ATOM_NODE*() const { return m_atom; }
    CDB_ATOM_NODE* operator->() const { return m_atom; }

    ATOM_BUILDER set(CGA_KEY key, CGA_VALUE value) const;
    // An attribute by its name, and its value as a design file would spell it in a text: a name, or bits.
    ATOM_BUILDER set(std::string_view name, std::string_view value) const;

    // The terminal, made if need be. Until it is connected or tied, it dangles.
    CDB_ATOM_ITERM& input(IN_PIN pin) const;
    CDB_ATOM_OTERM& output(OUT_PIN pin) const;

    ATOM_BUILDER connect(IN_PIN pin, CDB_ATOM_OTERM& source) const;
    // Connects `width` bits, from the given one up, to virtual pins.
    ATOM_BUILDER drive(IN_PIN pin, int width = 1) const;
    ATOM_BUILDER load(OUT_PIN pin, int width = 1) const;
    ATOM_BUILDER tie_high(IN_PIN pin) const;
    ATOM_BUILDER tie_low(IN_PIN pin) const;
    ATOM_BUILDER invert(IN_PIN pin) const;
    // The farthest routing element first.
    ATOM_BUILDER route(IN_PIN pin, const std::vector<CDB_RE_TYPE>& chain) const;

private:
    DESIGN_BUILDER* m_design;
    CDB_ATOM_NODE* m_atom;
};

// It is open from the start.
class DESIGN_BUILDER : public DESIGN {
public:
    explicit DESIGN_BUILDER(DEV_FAMILY_ENUM family);

    // Ids count from 1.
    ATOM_BUILDER atom(CDB_ATOM_TYPE type, std::string name = {});
    // A block whose configuration only lists its atoms.
    VRL_CONFIG* block(std::vector<CDB_ATOM_NODE*> atoms, VRL_CONFIG_KIND kind = VRL_CONFIG_KIND_NONE);
    // The atoms under a name that no other block has, for a configuration's constructor.
    VRL_BLOCK name_block(std::vector<CDB_ATOM_NODE*> atoms);

    // Each gives a virtual pin, or a top-level site, that is not in use.
    CDB_ATOM_OTERM& new_signal();
    CDB_ATOM_ITERM& new_load();
    DEV_LOCATION new_location();

    // Runs the driver, and so fixes the factory's family for this process.
    void postfit(bool regenerate = true);
    // What the atom's block became; null while it is not translated.
    VRL_BCM_CONTENT* get_bcm(const CDB_ATOM_NODE* atom) const;

private:
    struct PIN_SUPPLY {
        CDB_ATOM_NODE* atom = nullptr;
        int pins_used = 0;
    };

    int take_pin(PIN_SUPPLY& supply);

    unsigned m_atom_count = 0;
    int m_block_count = 0;
    int m_location_count = 0;
    PIN_SUPPLY m_signals;
    PIN_SUPPLY m_loads;
};
