#include "platform/storage/pdb_object.h"

#include <deque>
#include <vector>

namespace {

// Libraries register from their static initialisers, and all of them are loaded after this one.
std::deque<PDB_CLASS_INFO> s_class_infos;
std::vector<const PDB_CLASS_INFO*> s_classes;

}  // namespace

PDB_CLASS_INFO* PDB_CLASS_INFO::register_class(const PDB_CLASS_INFO& info) {
    PDB_CLASS_INFO* registered = &s_class_infos.emplace_back(info);
    s_classes.push_back(registered);
    return registered;
}

std::span<const PDB_CLASS_INFO* const> PDB_CLASS_INFO::get_classes() {
    return s_classes;
}
