// The translation of a whole chip: one pair of contents for each block, and an index from logical atom to block.
#pragma once

#include <vector>

#include "h/vrl_bcm_sys.h"

class CDB_ATOM_NETLIST;

// Both vectors have the same size and own their entries. A hole is an index where both are null.
class VRL_BCM_NETLIST : public PDB_OBJECT<VRL_BCM_NETLIST> {
public:
    static constexpr int NOT_INDEXED = -1;

    // Installs a block-configuration bundle when the switch "vrl2_use_auto_translator_flow" asks for one.
    VRL_BCM_NETLIST();
    VRL_BCM_NETLIST(const VRL_BCM_NETLIST&) = delete;
    VRL_BCM_NETLIST& operator=(const VRL_BCM_NETLIST&) = delete;
    // Writes the block-configuration database when there is a bundle, whoever installed it.
    ~VRL_BCM_NETLIST();

    std::vector<VRL_BCM_CONTENT*>* get_bcm_info() { return &m_bcm_info; }
    std::vector<VRL_ATOM_CONTENT*>* get_atom_info() { return &m_atom_info; }
    int get_index(int atom_id) const;
    // Null for an atom that is not indexed.
    VRL_BCM_CONTENT* get_bcm(int atom_id) const;

    // A hint that saves time. Only the table of nodes heeds it: the order of the other is seen in dumps.
    void expect_atoms(unsigned count) { m_node_to_id.resize(count); }
    // Takes both contents over. None of the atoms may be indexed.
    void cache_logical_to_physical_translation(VRL_ATOM_CONTENT* ac, VRL_BCM_CONTENT* bc);
    // A block that loses its last atom is deleted, and leaves a hole unless `compact` is set.
    void detach_cdb_atom_node(CDB_ATOM_NODE* node, bool compact);
    // Closes the holes, then indexes every atom afresh.
    void rebuild_atom_id_lookup();
    // Follows atoms that were replaced or removed. There may be no holes.
    void synch_to_atom_netlist(CDB_ATOM_NETLIST* netlist);
    void debug_dump(const char* file_name) const;
    // Refuses with MSG_USER_ERROR, by the field that holds it, what no translation could have written for this
    // catalogue: loading runs it on what was read, saving on what is to be written. `block`, when given, is left at
    // the index of the block where the fault lies, or at NOT_INDEXED for one that lies in none.
    void check(int* block = nullptr) const;

    PDB_PERSISTENT_MEMBERS(VRL_BCM_NETLIST);

private:
    size_t get_num_entries() const;
    bool index_atom(CDB_ATOM_NODE* node, int index);
    void delete_block(size_t index);
    void move_last_block_to(size_t index);
    void check_and_finish_loading();

    std::vector<VRL_BCM_CONTENT*> m_bcm_info;
    std::vector<VRL_ATOM_CONTENT*> m_atom_info;
    NUV_HASH<int, int> m_atom_id_to_index;
    // Not stored. It gives the id of a node that may no longer exist.
    NUV_HASH<CDB_ATOM_NODE*, int> m_node_to_id;
};
