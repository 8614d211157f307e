// A PCI Express block has no keys of its own: its one atom's attributes say everything.
#include "shell/block_reader.h"

namespace {

std::unique_ptr<VRL_CONFIG> read_pcie_block(const BLOCK_SOURCE& source) {
    source.require_atom_count(1, 1);
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_PCIE, source.block);
}

const BLOCK_KIND PCIE("pcie", {CDB_BASIC_PCIE_HIP}, read_pcie_block);

}  // namespace
