// The entry to the translation: builds a chip's BCM netlist and writes the dumps, each as its switch asks.
#pragma once

class CDB_CHIP_DB_ENTRY;

class VRL_POSTFIT {
public:
    explicit VRL_POSTFIT(CDB_CHIP_DB_ENTRY* chip) : m_chip(chip) {}

    void make_vrl_bcm_netlist(bool regenerate);

private:
    void build(bool regenerate) const;
    void dump_bcm_atoms() const;
    void dump_logical_atoms() const;

    CDB_CHIP_DB_ENTRY* m_chip;
};
