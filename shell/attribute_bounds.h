// The bounds that the design file sets on values that the catalogue can hold but that no translation takes. The
// translators stop on such a value with an internal error; the design reader refuses it first, where the user can
// mend it. Each bound is the constant or the table that its translator checks the value against.
#pragma once

#include <optional>
#include <string>

#include "platform/netlist/cdb_atom_node.h"
#include "shell/json_value.h"

struct BOUND_BREACH {
    CGA_KEY key;
    std::string complaint;
};

// The first attribute of the atom whose value is beyond its bound, and what would do. A DQS group's reader asks this
// of its strobe's pad and of its first clock of each use, where the strobe's delays and the phase count.
std::optional<BOUND_BREACH> find_bound_breach(const CDB_ATOM_NODE& atom, DEV_FAMILY_ENUM family);

// Refuses, where `json`, the atom's entry in the file, gives it, a value beyond a bound that counts on every atom of
// the type.
void check_attribute_bounds(const CDB_ATOM_NODE& atom, const JSON_VALUE& json, DEV_FAMILY_ENUM family);
