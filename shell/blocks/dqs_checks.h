// What the reader of a DQS group asks of its cells beyond their sites: the checks that more than one part of it makes,
// and those of the registers and the DDIO cells.
#pragma once

#include <cstdint>
#include <string>

#include "platform/netlist/cdb_atom_node.h"
#include "shell/block_reader.h"
#include "shell/json_value.h"

// Fails the site's entry with the complaint, which names the atom, unless the complaint is empty.
void fail_unless_empty(const JSON_VALUE& entry, const CDB_ATOM_NODE& atom, const std::string& complaint);

// Whether the atom gives the attribute that value.
bool is_set(const CDB_ATOM_NODE& atom, CGA_KEY key, int64_t value);

// What clocks the registers and the DDIO cells of the group and how they are tied, and what the FIFOs' half-rate
// cells and the gating delays feed.
void check_dqs_cells(const BLOCK_SOURCE& source);
