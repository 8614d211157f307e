// One LUTRAM block, built slice by slice. Lines and outputs go by their numbers, as in the hardware's tables.
#pragma once

#include "db/vrl/lutram/vrl_translator_jw_lutram.h"
#include "db/vrl/lutram/vrl_translator_kz_lutram.h"
#include "tests/support/test_support.h"

// Holds a design and one block configuration in it. slice() adds an atom and returns the fixture,
// so calls can be chained and end in convert().
class LUTRAM_FIXTURE {
public:
    // DANGLING leaves the port neither driven nor tied, though its line is still recorded.
    enum DRIVER { SIGNAL, INVERTED, VCC, GND, DANGLING };

    struct CONTROL {
        DB_INPUT_PORT_TYPE port;
        int line;
        DRIVER driver = SIGNAL;
    };
    using CONTROLS = std::vector<CONTROL>;

    explicit LUTRAM_FIXTURE(DEV_FAMILY_ENUM family)
        : design(family), config(design.add_block(std::make_unique<VRL_CONFIG_KZ_LUTRAM>(design.name_block({})))) {}

    LUTRAM_FIXTURE& slice(int index, const CONTROLS& controls, const std::vector<int>& outputs = {0},
                          int address_width = 5) {
        const ATOM_BUILDER atom = design.atom(CDB_ATOM_LUTRAM).set(CGA_UINT_DATA_ENUM{128}, address_width);
        VRL_CFG_KZ_LUTRAM_SLICE_PORT_INFO info;
        for (const auto& [port, line, driver] : controls) {
            // The line goes into the slice's port information, while the driver and inversion go
            // onto the atom, so a test can set the two independently.
            info.set_input_port(port, static_cast<LCB_PORT_TYPE>(line));
            atom.input(port).set_inverted(driver == INVERTED);
            if (driver == SIGNAL || driver == INVERTED) {
                atom.drive(port);
            } else if (driver != DANGLING) {
                atom.input(port).tie(driver == VCC);
            }
        }
        for (int output = 0; output < std::ssize(outputs); ++output) {
            // The position is the logical output and the value the physical one: {6, 0} puts data
            // output 0 on output 6 and data output 1 on output 0.
            info.set_data_output_port(output, static_cast<LE_OUTPUT_TYPE>(outputs[output]));
        }
        design.get_config_db().add_atom(*config, atom);
        config->set_slice(index, atom, info);
        return *this;
    }

    std::unique_ptr<VRL_BCM_CONTENT> convert() const {
        return dev_is_kz_family(design.get_family()) ? convert_block(VRL_TRANSLATOR_KZ_LUTRAM(), config)
                                                     : convert_block(VRL_TRANSLATOR_JW_LUTRAM(), config);
    }

    // Must be declared before config, whose initializer already uses it to add the block.
    DESIGN_BUILDER design;
    VRL_CONFIG_KZ_LUTRAM* config;
};

namespace lutram_test {

using enum LUTRAM_FIXTURE::DRIVER;
using CONTROLS = LUTRAM_FIXTURE::CONTROLS;

inline constexpr DB_INPUT_PORT_TYPE CLK0{33};
inline constexpr DB_INPUT_PORT_TYPE CLK1{34};
inline constexpr DB_INPUT_PORT_TYPE ENA0{39};
inline constexpr DB_INPUT_PORT_TYPE ENA1{40};
inline constexpr DB_INPUT_PORT_TYPE ENA2{41};
inline constexpr DB_INPUT_PORT_TYPE ACLR{6};

// Only the write clock is present; REGISTERED adds CLK1, which is what gives the output its
// register.
inline const CONTROLS UNREGISTERED = {{CLK0, 6}};
inline const CONTROLS REGISTERED = {{CLK0, 6}, {CLK1, 7}};

}  // namespace lutram_test
