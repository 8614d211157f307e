// What the two stand-alone FIFO translators share: one logical atom becomes one generic atom, which gets a terminal for
// each port that is in use.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "h/vrl_bcm_sys.h"

template <typename PORT>
struct VRL_FIFO_PORT {
    PORT logical;
    const char* physical;
};

struct VRL_STANDALONE_FIFO {
    std::string_view bcm_type;
    std::span<const VRL_FIFO_PORT<DB_INPUT_PORT_TYPE>> inputs;
    std::span<const VRL_FIFO_PORT<DB_OUTPUT_PORT_TYPE>> outputs;
};

// Only bit 0 of a port counts. The content's mapping stays empty.
std::unique_ptr<VRL_BCM_CONTENT> vrl_convert_standalone_fifo(const VRL_ATOM_CONTENT* atom_content,
                                                             const VRL_STANDALONE_FIFO& fifo);
