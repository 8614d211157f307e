// What a RAM atom asks that no block RAM can give. The translators stop on each of these with an internal error; the
// reader refuses it first, where the file gives it.
#pragma once

#include <string>

#include "platform/netlist/cdb_atom_node.h"
#include "shell/json_value.h"

// The data widths that a port of a block RAM can have, as in "1, 2, 4".
std::string name_ram_widths(const CDB_ATOM_NODE& ram);

// Of the atom on its own, once its inputs and attributes are read: `json` is its entry in the file.
void check_ram_atom(const CDB_ATOM_NODE& ram, const JSON_VALUE& json, DEV_FAMILY_ENUM family);
