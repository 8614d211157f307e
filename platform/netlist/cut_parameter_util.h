// An atom's parameters as text, for printers and dumps.
#pragma once

#include <string>
#include <vector>

#include "platform/netlist/cdb_atom_node.h"

struct CUT_PARAMETER {
    CGA_KIND kind;
    std::string name;
    std::string value;
};

class CUT_PARAMETER_UTIL {
public:
    // Every parameter that has a value, written or default, in the order of declaration.
    static std::vector<CUT_PARAMETER> get_parameter_list(const CDB_ATOM_NODE& atom);
};
