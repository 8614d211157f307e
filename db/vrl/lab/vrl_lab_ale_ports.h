// The ports of a LAB's ALEs, and how the logical terminals that use them are entered in the port mapping.
#pragma once

#include <array>
#include <string>

#include "h/vrl_bcm_sys.h"
#include "platform/config/vrl_config_kz_lab.h"

struct VRL_LAB_ALE_PORT {
    std::string m_name;
    int m_port_index;  // the LEIM of an input, the LE_OUTPUT_TYPE of an output
    int m_ale;
    bool m_is_input;
    int m_physical_port;
};

inline constexpr int ALE_NUM_OUTPUTS = LE_OUTPUT_INVALID;
inline constexpr int ALE_NUM_PORTS = ALE_NUM_LEIMS + ALE_NUM_OUTPUTS;

// The inputs of all ALEs, then their outputs.
extern const std::array<VRL_LAB_ALE_PORT, LAB_NUM_ALES * ALE_NUM_PORTS> vrl_lab_ale_port_table;

// A port that is in use. One of the two terminals is null.
struct VRL_LAB_MAPPED_PORT {
    // The output and the atom that drive an input, or null, and that atom's id, or 0.
    const CDB_ATOM_OTERM* get_source() const { return iterm->get_source(); }
    const CDB_ATOM_NODE* get_source_node() const { return get_source() ? get_source()->get_my_node() : nullptr; }
    unsigned get_source_id() const { return get_source_node() ? get_source_node()->get_id() : 0; }

    const VRL_LAB_ALE_PORT& entry;
    const CDB_ATOM_ITERM* iterm;
    const CDB_ATOM_OTERM* oterm;
    const VRL_PORT& logical;
};

// Maps each port of the ALE that is in use, in the table's order, and then shows it to `visit`.
template <typename VISIT>
void vrl_map_ale_ports(VRL_MAPPING_DATA* mapping, const CDB_ATOM_NODE* bcm, const VRL_CONFIG_KZ_ALE* ale_cfg, int ale,
                       VISIT visit) {
    const auto map = [&](const VRL_LAB_ALE_PORT& entry, const CDB_ATOM_ITERM* iterm, const CDB_ATOM_OTERM* oterm) {
        if (iterm || oterm) {
            const VRL_PORT logical = iterm ? VRL_PORT(*iterm) : VRL_PORT(*oterm);
            mapping->set_logical_to_physical_mapping(logical, VRL_PORT(bcm->get_id(), entry.m_physical_port));
            visit(VRL_LAB_MAPPED_PORT{entry, iterm, oterm, logical});
        }
    };
    const std::span inputs = std::span(vrl_lab_ale_port_table).first(LAB_NUM_ALES * ALE_NUM_LEIMS);
    const std::span outputs = std::span(vrl_lab_ale_port_table).subspan(inputs.size());
    for (const VRL_LAB_ALE_PORT& entry : inputs.subspan(ale * ALE_NUM_LEIMS, ALE_NUM_LEIMS)) {
        map(entry, ale_cfg->get_leim_iterm(entry.m_port_index), nullptr);
    }
    for (const VRL_LAB_ALE_PORT& entry : outputs.subspan(ale * ALE_NUM_OUTPUTS, ALE_NUM_OUTPUTS)) {
        map(entry, nullptr, ale_cfg->get_output_oterm(entry.m_port_index));
    }
}
