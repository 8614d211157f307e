// Records the physical pin of every logical port bit of one DSP block. The steps are the same in both families; each
// says where its pins are.
#pragma once

#include <memory>

#include "db/vrl/dsp/vrl_dsp_input_map.h"

template <typename PORT>
struct VRL_DSP_PIN {
    PORT port;
    int bus;
};
using VRL_DSP_INPUT_PIN = VRL_DSP_PIN<DB_INPUT_PORT_TYPE>;
using VRL_DSP_OUTPUT_PIN = VRL_DSP_PIN<DB_OUTPUT_PORT_TYPE>;

class VRL_DSP_PORT_TRANSLATOR {
public:
    virtual ~VRL_DSP_PORT_TRANSLATOR() = default;

    std::unique_ptr<VRL_MAPPING_DATA> create_mapping_data(const CDB_ATOM_NODE* logical, const CDB_ATOM_NODE* physical);

protected:
    struct CONTROL_PIN {
        VRL_DSP_INPUT_PIN logical;  // by its usual port: see VRL_DSP_MODE::get_control_port
        VRL_DSP_INPUT_PIN physical;
    };

    // A bus that runs from block to block. Bit n of a logical one is bit n of each physical one that is that wide.
    struct CHAIN {
        DB_INPUT_PORT_TYPE input;
        DB_OUTPUT_PORT_TYPE output;
        int width;
    };

    virtual bool is_data_input(const CDB_ATOM_ITERM& iterm) const = 0;
    virtual VRL_DSP_INPUT_PIN get_data_pin(const CDB_ATOM_ITERM& iterm, const VRL_DSP_MODE& mode) const = 0;
    virtual VRL_DSP_OUTPUT_PIN get_result_pin(const CDB_ATOM_OTERM& oterm, const VRL_DSP_MODE& mode) const = 0;
    virtual std::span<const CONTROL_PIN> get_control_pins() const = 0;
    virtual VRL_DSP_INPUT_PIN get_lab_clock_pin(int labclk_index) const = 0;

    // Maps the scan chain; a family may add others.
    virtual void map_chain_ports();
    // A logical bit keeps the last of its pins, but each of them leads back to it.
    void map_chain(const CHAIN& logical, std::span<const CHAIN> physical);

private:
    void begin_mapping(const CDB_ATOM_NODE* logical, const CDB_ATOM_NODE* physical);
    void map_input_ports(const VRL_DSP_MODE& mode);
    void map_output_ports(const VRL_DSP_MODE& mode);
    void map_control_ports(const VRL_DSP_MODE& mode);

    template <typename PORT>
    void record(PORT logical_port, int logical_bus, VRL_DSP_PIN<PORT> physical);

    int m_logical_atom_id = -1;
    int m_physical_atom_id = -1;
    const CDB_ATOM_NODE* m_logical_atom = nullptr;
    std::unique_ptr<VRL_MAPPING_DATA> m_port_mapping;
    CUT_MAC_UNIFIED_UTIL m_mac_util;
};
