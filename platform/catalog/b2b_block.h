// The block database: what each hardware block is made of, as named instances of other blocks, and which parameters
// it has of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/gen_string.h"

struct B2B_BLOCK_INSTANCE {
    std::string name;
    std::string block_name;
};

struct B2B_BLOCK {
    // Null for a name that no instance has.
    const B2B_BLOCK_INSTANCE* find_instance(std::string_view instance_name) const;

    std::string name;
    std::string device_family;
    std::vector<B2B_BLOCK_INSTANCE> instances;
    std::vector<std::string> parameters;
};

class B2B_BLOCK_MANAGER {
public:
    // That of the catalogue.
    static const B2B_BLOCK_MANAGER* get_instance();

    // The name must be new in its family.
    void add_block(B2B_BLOCK block);
    // Null for an unknown block.
    const B2B_BLOCK* get_block(std::string_view name, std::string_view family) const;

private:
    GEN_NAME_MAP<GEN_NAME_MAP<B2B_BLOCK>> m_blocks_by_family;
};
