#include "platform/project/chip_file.h"

#include <fmt/format.h>

#include "platform/device/dbcm_bundle.h"
#include "platform/runtime/fio.h"
#include "platform/storage/pdb_file.h"
#include "platform/storage/pdb_transfer.h"

namespace {

PDB_FILE_OWNER get_owner(const DESIGN& design) {
    return {design.get_family(), design.get_fingerprint()};
}

std::unique_ptr<VRL_BCM_NETLIST> read_netlist(const DESIGN& design, std::string_view payload) {
    PDB_SEGMENT segment(payload, &design.get_atom_netlist());
    segment.set_field("netlist");  // for whether there is one, which no class holds
    VRL_BCM_NETLIST* stored = nullptr;
    pdb_transfer(segment, stored);
    std::unique_ptr<VRL_BCM_NETLIST> netlist(stored);
    if (!segment.is_at_end()) {
        segment.reject("there is data after it");
    }
    return netlist;
}

// Where a fault lies, for the text of an internal error: the block by its index and its name, or nothing.
std::string name_block(const DESIGN& design, VRL_BCM_NETLIST& netlist, int index) {
    if (index == VRL_BCM_NETLIST::NOT_INDEXED) {
        return "";
    }
    const VRL_ATOM_CONTENT* atoms = netlist.get_atom_info()->at(index);
    const VRL_CONFIG* config =
        atoms && !atoms->m_atoms.empty() ? design.get_config_db().find_config(atoms->m_atoms.front()) : nullptr;
    return config ? fmt::format("block {} ({:?}): ", index, config->get_name()) : fmt::format("block {}: ", index);
}

// A netlist that loading would refuse is not the user's to mend: our own translation has drifted from the checks.
void check_translation(const DESIGN& design, VRL_BCM_NETLIST& netlist) {
    int block = VRL_BCM_NETLIST::NOT_INDEXED;
    try {
        netlist.check(&block);
    } catch (const MSG_USER_ERROR& refusal) {
        MSG_INTERNAL_ERROR::report(
            fmt::format("the netlist would not load: {}{}", name_block(design, netlist, block), refusal.what()),
            "PLATFORM", __FILE__, __LINE__);
    }
}

}  // namespace

void save_chip(const DESIGN& design, const std::string& path) {
    pdb_write_file(path, get_owner(design), save_chip_payload(design));
}

std::string save_chip_payload(const DESIGN& design) {
    VRL_BCM_NETLIST* netlist = design.get_chip().get_bcm_netlist();
    if (netlist) {
        check_translation(design, *netlist);
    }
    PDB_SEGMENT segment;
    pdb_transfer(segment, netlist);
    return std::string(segment.get_output());
}

void load_chip(DESIGN& design, const std::string& path) {
    const std::string bytes = fio_read_file(path);
    try {
        load_chip_payload(design, pdb_unwrap_file(bytes, get_owner(design)));
    } catch (const MSG_USER_ERROR& error) {
        throw MSG_USER_ERROR(fmt::format("{}: {}", path, error.what()));
    }
}

void load_chip_payload(DESIGN& design, std::string_view payload) {
    const bool had_bundle = DBCM_BUNDLE_SINGLETON::get_bundle() != nullptr;
    try {
        design.get_chip().set_bcm_netlist(read_netlist(design, payload));
    } catch (const MSG_USER_ERROR&) {
        if (!had_bundle) {  // the rejected netlist's constructor may have installed one
            DBCM_BUNDLE_SINGLETON::destroy_instance();
        }
        throw;
    }
}
