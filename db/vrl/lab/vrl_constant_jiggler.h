// A register input that is tied or unconnected has no routed signal, so the LAB must make the constant from a line that
// is otherwise idle. A table lists the ways to do that; the first that agrees with what is set already is taken.
#pragma once

#include "db/vrl/lab/vrl_table_name.h"
#include "db/vrl/lab/vrl_trace.h"
#include "platform/config/vrl_config_kz_lab.h"
#include "platform/netlist/cdb_atom_generic.h"

enum VRL_CONSTANT_KIND : int { VRL_CONSTANT_VCC = 1, VRL_CONSTANT_GND = 2, VRL_CONSTANT_UNCONNECTED = 4 };

// The attribute "floating_input" sets nothing: its value names a LAB input that must carry no signal.
struct VRL_CONSTANT_JIGGLER_ATTRIB_VALUE_PAIR {
    VRL_ATTRIBUTE_NAME m_attribute;
    VRL_VALUE_NAME m_value;
};

struct VRL_CONSTANT_JIGGLER_ATTRIB_PATH {
    VRL_CONSTANT_JIGGLER_ATTRIB_VALUE_PAIR m_pairs[4];  // a pair without an attribute ends the path early
};

struct VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE_ENTRY {
    int m_subloc_in_alm;
    DB_INPUT_PORT_TYPE m_input_port;
    int m_constant_mask;
    const VRL_CONSTANT_JIGGLER_ATTRIB_PATH* m_paths;  // up to an empty one
};

struct VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE {
    int m_num_entries;
    int m_sublocs_per_alm;
    const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE_ENTRY* m_entries;
};

class VRL_CONSTANT_JIGGLER_UTILITY {
public:
    VRL_CONSTANT_JIGGLER_UTILITY(VRL_STREAM* stream, const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE* table)
        : m_trace(stream), m_table(table) {}

    // Each answers whether every constant found a tie-off. What they set is recorded in the content, where later
    // tie-offs see it.
    bool route_functional_constant_signals_for_atom(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                                                    const VRL_CONFIG_KZ_LAB_LCB* lcb_config, const CDB_ATOM_NODE* atom,
                                                    int subloc) const;
    bool route_constant_signal(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                               const VRL_CONFIG_KZ_LAB_LCB* lcb_config, int subloc, DB_INPUT_PORT_TYPE port,
                               VRL_CONSTANT_KIND kind) const;

private:
    using PAIR = VRL_CONSTANT_JIGGLER_ATTRIB_VALUE_PAIR;
    using PATH = VRL_CONSTANT_JIGGLER_ATTRIB_PATH;

    // The ALM that a path is tried on.
    struct TARGET {
        CDB_ATOM_GENERIC* bcm;
        VRL_BCM_CONTENT* bcm_content;
        const VRL_CONFIG_KZ_LAB_LCB* lcb_config;
        int alm_index;
    };

    bool route_constant_signals_for_port(CDB_ATOM_GENERIC* bcm, VRL_BCM_CONTENT* bcm_content,
                                         const VRL_CONFIG_KZ_LAB_LCB* lcb_config, const CDB_ATOM_NODE* atom, int subloc,
                                         DB_INPUT_PORT_TYPE port) const;
    bool test_constant_signal_path(const PATH& path, const TARGET& target) const;
    void commit_constant_signal_path(const PATH& path, const TARGET& target) const;
    bool constant_signal_path_check_or_set(const PATH& path, const TARGET& target, bool set) const;
    bool check_floating_input(const char* input_name, const TARGET& target) const;
    bool check_or_set_attribute(const PAIR& pair, const TARGET& target, bool set) const;

    VRL_TRACE m_trace;
    const VRL_CONSTANT_JIGGLER_TIE_OFF_TABLE* m_table;
};
