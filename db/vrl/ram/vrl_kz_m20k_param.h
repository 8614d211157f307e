// Builds the physical atom of an M20K block. The logical ports are the physical ones, the last write of an attribute
// wins, and an attribute that no step writes stays unset.
#pragma once

#include <array>
#include <memory>

#include "db/vrl/ram/vrl_ram_common.h"

class VRL_KZ_M20K_PARAM_TRANSLATOR : public VRL_RAM_PARAM_TRANSLATOR {
public:
    std::unique_ptr<CDB_ATOM_NODE> convert_logical_atom_to_physical_atom(const CDB_ATOM_NODE* logical_atom) const;

    // A clock that the registers of a port take: where it is selected, which one the attributes give, and whether the
    // port may do without one. The design reader asks for these too.
    struct CLOCK_NEED {
        CDB_RAM_ENUM_PAIR select;
        DB_INPUT_PORT_TYPE clock;
        bool is_optional;
        const char* register_group;
    };
    static bool is_wide_width(unsigned width);
    static std::array<CLOCK_NEED, 4> get_clock_needs(const VRL_RAM& ram, CDB_RAM_PORT_ENUM port);

private:
    static void translate_mode_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_output_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_input_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);

    // The secondary-signal multiplexers, in vrl_kz_m20k_sec_mux.cpp.
    static void translate_sec_mux_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s0_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s0_cken_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s1_clr_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static void translate_sec_mux_s1_clk_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical);
    static bool is_clr_iterm_connected_to_global_network(const CDB_ATOM_ITERM* iterm);
};
