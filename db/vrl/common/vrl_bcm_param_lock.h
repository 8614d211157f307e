// Where several logical atoms decide one physical attribute, a later one must not silently overwrite an earlier
// one. A lock wraps the physical atom: locked settings must agree, and defaults are written unlocked.
#pragma once

#include <vector>

#include "platform/netlist/cdb_atom_generic.h"
#include "platform/netlist/cga_interface.h"

// One bit for each id: every slice of a LUTRAM asks about the same few dozen again.
class VRL_LOCKED_IDS {
public:
    bool contains(int id) const { return id >= 0 && id < std::ssize(m_bits) && m_bits[id]; }
    // The id is that of a declared attribute or parameter.
    void insert(int id);

private:
    std::vector<bool> m_bits;
};

// For a typed atom.
class VRL_BCM_PARAM_LOCK {
public:
    explicit VRL_BCM_PARAM_LOCK(CDB_ATOM_NODE* atom);
    virtual ~VRL_BCM_PARAM_LOCK() = default;

    int get_value(CGA_ENUM_DATA_ENUM attribute) const;
    void set_if_unlocked(CGA_ENUM_DATA_ENUM attribute, int value);
    void set_and_lock(CGA_ENUM_DATA_ENUM attribute, int value);

protected:
    virtual void report_conflict(CGA_ENUM_DATA_ENUM attribute, int new_value) const;

private:
    static inline CGA_INTERFACE* m_cga_interface = nullptr;

    CDB_ATOM_NODE* m_atom;
    VRL_LOCKED_IDS m_locked;
};

// For a generic atom.
class VRL_STRING_BCM_PARAM_LOCK {
public:
    explicit VRL_STRING_BCM_PARAM_LOCK(CDB_ATOM_GENERIC* atom) : m_atom(atom) {}
    virtual ~VRL_STRING_BCM_PARAM_LOCK() = default;

    DYN_ENUM get_value(DYN_ENUM parameter) const;
    bool is_locked(DYN_ENUM parameter) const { return m_locked.contains(parameter.get_value()); }
    void set_if_unlocked(DYN_ENUM parameter, DYN_ENUM value);
    void set_and_lock(DYN_ENUM parameter, DYN_ENUM value);

protected:
    virtual void report_conflict(DYN_ENUM parameter, DYN_ENUM new_value) const;

private:
    CDB_ATOM_GENERIC* m_atom;
    VRL_LOCKED_IDS m_locked;  // no two parameters have the same value
};
