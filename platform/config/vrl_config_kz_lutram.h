// The configuration of a LAB that serves as memory, in the KZ and the JW families alike: twenty slices, two to an ALE,
// each with one logical atom or none.
#pragma once

#include <array>

#include "h/nuv_bool_vector_sys.h"
#include "platform/catalog/blocks/lutram_catalog.h"
#include "platform/config/vrl_config.h"
#include "platform/config/vrl_lab_lines.h"

// The inputs of a LUTRAM atom that come through the LAB control block.
inline constexpr DB_INPUT_PORT_TYPE LUTRAM_CONTROL_PORTS[] = {DB_CLOCK0,        DB_CLOCK1,        DB_CLOCK_ENABLE0,
                                                              DB_CLOCK_ENABLE1, DB_CLOCK_ENABLE2, DB_IPORT_ACLR};

// Which LAB-wide line each control input of a slice takes, and which outputs of its ALE carry its data.
class VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO {
public:
    static constexpr int OUTPUT_COUNT = 3;

    // Nothing is connected, and every output is invalid.
    VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO();

    // The port is one of LUTRAM_CONTROL_PORTS.
    LCB_PORT_TYPE get_input_port(DB_INPUT_PORT_TYPE port) const;
    void set_input_port(DB_INPUT_PORT_TYPE port, LCB_PORT_TYPE line);

    LE_OUTPUT_TYPE get_data_output_port(int index) const;
    void set_data_output_port(int index, LE_OUTPUT_TYPE output);

private:
    std::array<LCB_PORT_TYPE, std::size(LUTRAM_CONTROL_PORTS)> m_lines;
    std::array<LE_OUTPUT_TYPE, OUTPUT_COUNT> m_outputs;
};

class VRL_CONFIG_KZ_LUTRAM : public VRL_CONFIG {
public:
    // Every slice is empty, and every mask 0.
    explicit VRL_CONFIG_KZ_LUTRAM(VRL_BLOCK block);

    VRL_CONFIG_KZ_LUTRAM* as_kz_lutram_config() override { return this; }

    // Null for an empty slice.
    CDB_ATOM_NODE* get_atom_from_config(int slice) const;
    const VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO& get_slice_port_info(int slice) const;
    void set_slice(int slice, CDB_ATOM_NODE* atom, const VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO& port_info);

    // The initial content of an ALE's memory, as the physical block stores it.
    const NUV_BOOL_VECTOR& get_physical_lutmask(int ale) const;
    void set_physical_lutmask(int ale, NUV_BOOL_VECTOR mask);

    // KZ only: chooses between the two values of the block's last final setting.
    bool m_final_setting = false;

private:
    std::array<CDB_ATOM_NODE*, LUTRAM_SLICE_COUNT> m_slice_atoms = {};
    std::array<VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO, LUTRAM_SLICE_COUNT> m_slice_port_info;
    std::array<NUV_BOOL_VECTOR, LAB_NUM_ALES> m_lutmasks;
};
