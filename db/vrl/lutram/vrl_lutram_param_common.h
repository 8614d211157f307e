// What the LUTRAM translators of both families share: the questions that they ask of a block's configuration.
//
// A slice is *written* when its first clock runs, and *registered* when its second clock does.
#pragma once

#include <memory>

#include "db/vrl/common/vrl_translator.h"
#include "platform/config/vrl_config_kz_lutram.h"
#include "platform/netlist/cga_interface.h"

// True when the port has no signal, or a constant at its idle level.
bool is_lutram_port_idle(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
// A constant counts as inverted when it differs from the port's reference level.
bool is_lutram_port_inverted(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE port);
// True when a signal drives the clock and no constant holds its enable off.
bool is_clock_port_active(const CDB_ATOM_NODE* atom, DB_INPUT_PORT_TYPE clock, DB_INPUT_PORT_TYPE enable);
// True when no slice is written.
bool is_lutram_read_only(const VRL_CONFIG_KZ_LUTRAM* config);

class VRL_LUTRAM_PARAM_TRANSLATOR_COMMON {
public:
    VRL_LUTRAM_PARAM_TRANSLATOR_COMMON();
    virtual ~VRL_LUTRAM_PARAM_TRANSLATOR_COMMON() = default;

    // The block's physical atom, with every parameter set.
    virtual std::unique_ptr<CDB_ATOM_NODE> translate(VRL_CONFIG_KZ_LUTRAM* config) = 0;

protected:
    virtual VRL_CONFIG_KZ_LUTRAM* get_lutram_config() const = 0;
    virtual bool is_64bit_mode_used() const = 0;

    static int get_ale(int slice) { return slice / LUTRAM_SLICES_PER_ALE; }
    static bool is_lutram_64bit(const CDB_ATOM_NODE* source_logical_atom);

    bool is_slice_registered(int slice) const;
    bool is_slice_output_using_leout0(int slice) const;
    bool is_slice_output_using_ble0(int slice) const;
    // The families differ in the local line that feeds the other LAB clear, CLR1.
    bool is_clear_from_clr0(int slice, LCB_PORT_TYPE clr1_local_line) const;
    LUTRAM_ALE_MODE get_ale_mode_setting(int ale) const;

    // Calls visit(LE_OUTPUT_TYPE) for each output of the ALE that carries the slice's data. There must be a first.
    template <typename VISIT>
    void for_each_slice_output(int slice, VISIT visit) const {
        for (int index = 0; index < VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO::OUTPUT_COUNT; ++index) {
            const LE_OUTPUT_TYPE output = get_lutram_config()->get_slice_port_info(slice).get_data_output_port(index);
            if (index == 0 || output != LE_OUTPUT_INVALID) {
                VRL_CHECK(output >= 0 && output < LE_OUTPUT_INVALID, "Unexpected leout_type");
                visit(output);
            }
        }
    }

    static inline CGA_INTERFACE* m_cga_interface = nullptr;

private:
    LE_OUTPUT_TYPE get_first_output(int slice) const;
    LUTRAM_ALE_MODE get_64bit_mode_setting(int logical_slice_index) const;
    LUTRAM_ALE_MODE get_32bit_mode_setting(int first_slice) const;
};

// The body of both families' `convert`: a content with the one physical atom and no port mapping.
std::unique_ptr<VRL_BCM_CONTENT> vrl_convert_lutram(VRL_LUTRAM_PARAM_TRANSLATOR_COMMON& param_translator,
                                                    const VRL_ATOM_CONTENT* atom_content, VRL_CONFIG* arg_config);
