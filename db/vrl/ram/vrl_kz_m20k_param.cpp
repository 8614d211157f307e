#include "db/vrl/ram/vrl_kz_m20k_param.h"

#include "platform/netlist/cdb_atom_factory.h"

namespace {

constexpr int PIPELINED_ECC = 2;
constexpr unsigned HALF_ROW_WIDTH = 20;
constexpr unsigned ROW_WIDTH = 40;

// Until a RAM is routed its width may be one that the block lacks. It then gets its logical width, if the block has
// that and it lies on the same side of half a row, or else the widest of that side.
unsigned vrl_kz_m20k_supported_width(const CDB_ATOM_NODE* logical, CDB_RAM_PORT_ENUM port) {
    const unsigned data_width = CUT_RAM_UTIL::get_data_width(logical, port);
    const bool is_narrow = data_width < HALF_ROW_WIDTH;
    for (const unsigned width : {data_width, CUT_RAM_UTIL::get_logical_width(logical, port)}) {
        if (vrl_get_ram_width_code(width) && (width < HALF_ROW_WIDTH) == is_narrow) {
            return width;
        }
    }
    return is_narrow ? HALF_ROW_WIDTH : ROW_WIDTH;
}

// With ECC the outputs of both ports are registered alike.
bool has_output_register(const VRL_RAM& ram, CDB_RAM_PORT_ENUM port) {
    if (ram.has(CDB_RAM_ECC)) {
        return ram.is_registered(ram.mode == CDB_RAM_SIMPLE_DUAL_PORT ? CDB_RAM_PORT_B : CDB_RAM_PORT_A);
    }
    return ram.is_registered(port);
}

}  // namespace

bool VRL_KZ_M20K_PARAM_TRANSLATOR::is_wide_width(unsigned width) {
    return width > HALF_ROW_WIDTH && vrl_get_ram_width_code(width);
}

std::unique_ptr<CDB_ATOM_NODE> VRL_KZ_M20K_PARAM_TRANSLATOR::convert_logical_atom_to_physical_atom(
    const CDB_ATOM_NODE* logical_atom) const {
    VRL_ASSERT(logical_atom);
    std::unique_ptr<CDB_ATOM_NODE> bcm_m20k = CDB_ATOM_FACTORY::create_node(CDB_ATOM_KZ_M20K);
    VRL_ASSERT(bcm_m20k);

    const VRL_RAM ram(logical_atom, is_wide_width);
    translate_mode_parameters(ram, bcm_m20k.get());
    translate_output_parameters(ram, bcm_m20k.get());
    translate_input_parameters(ram, bcm_m20k.get());
    translate_sec_mux_parameters(ram, bcm_m20k.get());
    return bcm_m20k;
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_mode_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    const bool ecc = ram.has(CDB_RAM_ECC);
    for (const CGA_ENUM_DATA_ENUM attribute : {CGA_M20K_ECC_MODE, CGA_M20K_ECC.a, CGA_M20K_ECC.b}) {
        write_bcm_attribute(physical, attribute, ecc);
    }
    if (CUT_RAM_UTIL::get_ecc_pipeline_stage_enabled(ram.atom) == CDB_RAM_FEATURE_ON) {
        VRL_ASSERT(ecc);
        write_bcm_attribute(physical, CGA_M20K_ECC_MODE, PIPELINED_ECC);
    }
    write_bcm_attribute(physical, CGA_M20K_RAM_MODE, ram.get_mode_setting());
    write_bcm_attribute(physical, CGA_M20K_PACKED, ram.has(CDB_RAM_PACKED));

    const bool can_flow_through = !ecc && !(ram.is_wide && ram.mode == CDB_RAM_SIMPLE_DUAL_PORT);
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        write_bcm_attribute(physical, CGA_M20K_FLOW_THROUGH[port],
                            can_flow_through && CUT_RAM_UTIL::get_same_port_flow_thru(ram.atom, port));
        switch (CUT_RAM_UTIL::get_write_mode(ram.atom, port)) {
            case CDB_RAM_WRITE_THROUGH: write_bcm_attribute(physical, CGA_M20K_WRITE_MODE[port], !ecc); break;
            case CDB_RAM_WRITE_DONT_CARE:
            case CDB_RAM_READ_BEFORE_WRITE: write_bcm_attribute(physical, CGA_M20K_WRITE_MODE[port], false); break;
            default: VRL_CHECK(ram.is_rom(), vrl_unknown_ram_setting_text(port, "Write Mode"));
        }
    }
    write_bcm_attribute(physical, CGA_M20K_BIST, CUT_RAM_UTIL::get_bist_ena(ram.atom) == CDB_RAM_FEATURE_ON);
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_output_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        const unsigned width = ram.atom->get_routing_element() ? CUT_RAM_UTIL::get_data_width(ram.atom, port)
                                                               : vrl_kz_m20k_supported_width(ram.atom, port);
        if (const std::optional<int> width_code = vrl_get_ram_width_code(width)) {
            write_bcm_attribute(physical, CGA_M20K_DATA_WIDTH[port], *width_code);
        } else {
            VRL_CHECK(port == CDB_RAM_PORT_B && ram.has_one_port(), vrl_unknown_ram_setting_text(port, "Data Width"));
        }

        const CDB_RAM_PORT_ENUM reading_port = ram.get_reading_port(port);
        const bool is_registered = has_output_register(ram, reading_port);
        const DB_INPUT_PORT_TYPE clear = ram.get_clear(DB_RAM_DATA_OUT[reading_port]);
        write_bcm_attribute(physical, CGA_M20K_OUTPUT_REGISTER[port], is_registered);
        write_bcm_attribute(physical, CGA_M20K_OUTPUT_CLEAR[port],
                            vrl_get_ram_output_clear_setting(clear, is_registered));
    }
}

void VRL_KZ_M20K_PARAM_TRANSLATOR::translate_input_parameters(const VRL_RAM& ram, CDB_ATOM_NODE* physical) {
    for (const CDB_RAM_PORT_ENUM port : CDB_RAM_PORTS) {
        write_bcm_attribute(physical, CGA_M20K_ADDRESS_CLEAR[port],
                            ram.get_clear(DB_RAM_ADDRESS[port]) != VRL_RAM_NO_CONTROL);
    }
}
