// A DPA block has no keys of its own, and its translator takes no configuration.
#include "shell/block_reader.h"

namespace {

std::unique_ptr<VRL_CONFIG> read_dpa_block(const BLOCK_SOURCE& source) {
    return std::make_unique<VRL_CONFIG>(VRL_CONFIG_KIND_NONE, source.block);
}

const BLOCK_KIND DPA("dpa", {CDB_BASIC_DPA_RX, CDB_BASIC_DPA_TX}, read_dpa_block);

}  // namespace
