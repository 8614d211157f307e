// What a MAC atom asks of its DSP block that the block cannot give. The translators stop on each of these with an
// internal error; the reader refuses it first, where the file gives it.
#pragma once

#include <string_view>

#include "platform/catalog/blocks/dsp_catalog.h"
#include "platform/netlist/cdb_atom_node.h"
#include "shell/json_value.h"

// As the file names it.
std::string_view get_mac_mode_name(const CDB_ATOM_NODE& mac, CDB_MAC_MODE_ENUM mode);

// Of the atom on its own, once its inputs and attributes are read: `json` is its entry in the file.
void check_mac_atom(const CDB_ATOM_NODE& mac, const JSON_VALUE& json, DEV_FAMILY_ENUM family);
