// Builds a chip's BCM netlist: gathers each block's atoms, has them translated, and caches the result.
#pragma once

#include <memory>

class CDB_CHIP_DB_ENTRY;
class VRL_BCM_CONTENT;
class VRL_DB_UTIL_IMPL;

class VRL_DB_UTIL {
public:
    // A regeneration translates every block; otherwise only those that hold an atom which is not yet translated.
    VRL_DB_UTIL(CDB_CHIP_DB_ENTRY* chip, bool regenerate);
    ~VRL_DB_UTIL();

    // Always true: every failure is an internal error.
    bool generate_bcm_netlist();
    // Null for an atom that is not translated.
    VRL_BCM_CONTENT* get_bcm(int atom_id) const;

private:
    std::unique_ptr<VRL_DB_UTIL_IMPL> m_impl;
};
