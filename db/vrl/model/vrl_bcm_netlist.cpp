/*
 * Keeps the pairing between blocks of logical atoms and the physical content made from them. Two
 * vectors run in parallel, so one index names both halves of a block, and the netlist owns what
 * they point to. One map leads from an atom id to that index; another remembers the id of each
 * node address, so that a node can be traced after it is gone. Blocks enter through caching and
 * leave through detaching or synchronising, and whatever moves a block must renew its index
 * entries.
 */
#include <algorithm>

#include <fmt/format.h>

#include "h/nuv_hash_lite_sys.h"
#include "h/vrl_bcm_netlist_sys.h"
#include "h/vrl_switch_sys.h"
#include "platform/device/dbcm_bundle.h"
#include "platform/netlist/cdb_atom_netlist.h"
#include "platform/runtime/cfg.h"
#include "platform/runtime/fio.h"
#include "platform/runtime/msg.h"

namespace {

// The attribute has the compiler check the arguments against the format string, as it does for
// printf, so a mismatched specifier shows up at build time.
[[gnu::format(printf, 1, 2)]] void vrl_bcm_debug_message(const char* format, ...) {
    constexpr int DEBUG_LEVEL = 2;
    va_list values;
    va_start(values, format);
    msg_local_vdebug("VRL_BCM", DEBUG_LEVEL, format, values);
    va_end(values);
}

// A chip that the manager can read back wins. Only without one is a chip created, and that needs a
// current device with a valid part.
std::unique_ptr<DBCM_CHIP> read_or_create_chip() {
    const DBCM_DB_MANAGER* manager = DBCM_DB_MANAGER::get_or_create_instance();
    VRL_BCM_CHECK(manager, "manager != NULL");
    if (std::unique_ptr<DBCM_CHIP> stored_chip = manager->read_chip()) {
        return stored_chip;
    }

    const DEV_DEVICE* device = DMGR_UTILITY::get_current_device();
    VRL_BCM_CHECK(device, "Could not get current bcm_device");
    const DEV_BASIC_INFO* info = device->get_basic_info();
    VRL_BCM_CHECK(info, "Could not get basic info for current device");
    VRL_BCM_CHECK(dstr_is_valid_dev_part_enum(info->get_part_enum()), "Could not get part enum for current device");
    std::unique_ptr<DBCM_CHIP> bcm_chip = manager->create_chip(info->get_part_enum());
    VRL_BCM_CHECK(bcm_chip, "bcm_chip != NULL");
    return bcm_chip;
}

// Each id brings its own leading space, so ids 4 and 7 give " 4 7", and an empty list gives an
// empty string. Null entries are skipped, while a null list reads " NULL".
std::string list_ids(const std::list<CDB_ATOM_NODE*>* atoms) {
    if (!atoms) {
        return " NULL";
    }
    std::string text;
    for (const CDB_ATOM_NODE* atom : *atoms) {
        if (atom) {
            text += fmt::format(" {}", atom->get_id());
        }
    }
    return text;
}

}  // namespace

VRL_BCM_NETLIST::VRL_BCM_NETLIST() {
    vrl_bcm_debug_message("VRL_BCM_NETLIST::VRL_BCM_NETLIST() %p", static_cast<void*>(this));
    // The bundle is shared through the singleton, so a netlist built while one exists reuses it
    // and the chip is not read or created again.
    if (cfg_is_on(VRL_SWITCH_AUTO_TRANSLATOR_FLOW, false) && !DBCM_BUNDLE_SINGLETON::get_bundle()) {
        DBCM_BUNDLE_SINGLETON::create_instance(std::make_unique<DBCM_BUNDLE>(read_or_create_chip()));
    }
}

VRL_BCM_NETLIST::~VRL_BCM_NETLIST() {
    vrl_bcm_debug_message("VRL_BCM_NETLIST::~VRL_BCM_NETLIST() %p", static_cast<void*>(this));
    for (; !m_bcm_info.empty(); m_bcm_info.pop_back()) {
        delete m_bcm_info.back();
    }
    for (; !m_atom_info.empty(); m_atom_info.pop_back()) {
        delete m_atom_info.back();
    }

    // Whether there is a bundle decides this, not the switch. The bundle itself is left in place
    // for other users.
    if (const DBCM_BUNDLE* bundle = DBCM_BUNDLE_SINGLETON::get_bundle()) {
        DBCM_DB_MANAGER::write_bcm_db_manager();
        if (const DBCM_CHIP* chip = bundle->get_chip()) {
            chip->write_debug_file("DBCM_CHIP.debug.txt");
        }
    }
}

// Gives NOT_INDEXED for an id without a block, which callers must test before they use the result
// as a subscript.
int VRL_BCM_NETLIST::get_index(int atom_id) const {
    const auto entry = m_atom_id_to_index.find(atom_id);
    return entry == m_atom_id_to_index.end() ? NOT_INDEXED : entry->second;
}

// The content stays owned by the netlist, so the pointer is good only until its block is deleted.
VRL_BCM_CONTENT* VRL_BCM_NETLIST::get_bcm(int atom_id) const {
    const int index = get_index(atom_id);
    return index == NOT_INDEXED ? nullptr : m_bcm_info[index];
}

// Takes ownership of both contents, which are later freed by delete_block() or the destructor.
// They are pushed together so that they share an index.
void VRL_BCM_NETLIST::cache_logical_to_physical_translation(VRL_ATOM_CONTENT* ac, VRL_BCM_CONTENT* bc) {
    VRL_BCM_ASSERT(ac);
    VRL_BCM_ASSERT(bc);
    m_atom_info.push_back(ac);
    m_bcm_info.push_back(bc);
    VRL_BCM_ASSERT(m_atom_info.size() == m_bcm_info.size());

    for (CDB_ATOM_NODE* node : ac->m_atoms) {
        VRL_BCM_ASSERT(node);
        // The new block is the last one, hence size - 1. An id that already belongs to another
        // block fails the check, since an atom may be in one block only.
        VRL_BCM_CHECK(index_atom(node, static_cast<int>(m_atom_info.size() - 1)),
                      "m_atom_id_to_index.find(atom_id) == m_atom_id_to_index.end()");
    }
}

// Takes one atom out of its block, and an atom that is not indexed is ignored. The block goes with
// its last atom. Without compact it leaves a hole, which keeps the other indices valid until
// rebuild_atom_id_lookup() closes it.
void VRL_BCM_NETLIST::detach_cdb_atom_node(CDB_ATOM_NODE* node, bool compact) {
    VRL_BCM_ASSERT(node);
    const int index = get_index(node->get_id());
    if (index == NOT_INDEXED) {
        return;
    }
    VRL_ATOM_CONTENT* atom_info = m_atom_info[index];
    VRL_BCM_ASSERT(atom_info);
    // The id only finds the block; the node itself is matched by address.
    const auto position = std::ranges::find(atom_info->m_atoms, node);
    VRL_BCM_CHECK(position != atom_info->m_atoms.end(), "found");
    atom_info->m_atoms.erase(position);
    m_atom_id_to_index.erase(node->get_id());
    m_node_to_id.erase(node);
    if (!atom_info->m_atoms.empty()) {
        return;
    }

    VRL_BCM_CHECK(m_bcm_info[index], "bc");
    delete_block(index);
    if (!compact) {
        return;
    }
    // When the last entry is a hole, only that one goes, even if it is not the new one.
    const VRL_ATOM_CONTENT* moved = m_atom_info.back();
    // With four blocks and index 1 emptied, block 3 moves to 1 and three remain. If the emptied
    // block was the last, its own slot is simply dropped.
    move_last_block_to(moved ? index : m_atom_info.size() - 1);
    if (moved) {
        for (const CDB_ATOM_NODE* n : moved->m_atoms) {
            VRL_BCM_ASSERT(n);
            // An insert does not overwrite an existing entry, so the old index has to be erased
            // first. The node-to-id map holds no indices and needs no change.
            m_atom_id_to_index.erase(n->get_id());
            m_atom_id_to_index.insert(n->get_id(), index);
        }
    }
}

// Closes all holes and derives both maps anew from the atom lists. The nodes are dereferenced for
// their ids, so they must be alive.
void VRL_BCM_NETLIST::rebuild_atom_id_lookup() {
    m_atom_id_to_index.clear();
    m_node_to_id.clear();

    for (size_t index = 0; index < get_num_entries();) {
        if (m_atom_info[index]) {
            ++index;
        } else {
            VRL_BCM_CHECK(!m_bcm_info[index], "bc == NULL");
            // The index stays where it is, because the block moved in may itself be a hole. From
            // [A, null, null], two rounds at index 1 leave [A].
            move_last_block_to(index);
        }
    }
    for (size_t index = 0; index < m_atom_info.size(); ++index) {
        for (CDB_ATOM_NODE* node : m_atom_info[index]->m_atoms) {
            VRL_BCM_ASSERT(node);
            index_atom(node, static_cast<int>(index));
        }
    }
}

// Brings the blocks in line with a netlist whose nodes may have been deleted or recreated. Atoms
// are matched by id: one that is missing is dropped, and one with a new address is replaced by the
// current node.
void VRL_BCM_NETLIST::synch_to_atom_netlist(CDB_ATOM_NETLIST* netlist) {
    VRL_BCM_ASSERT(netlist);
    NUV_HASH_LITE<int, CDB_ATOM_NODE*> current_nodes;
    for (CDB_ATOM_NODE* node : netlist->get_node_list()) {
        if (node) {
            current_nodes.insert(node->get_id(), node);
        }
    }

    bool changed = false;
    std::vector<size_t> emptied;
    for (size_t index = 0; index < get_num_entries(); ++index) {
        VRL_ATOM_CONTENT* ac = m_atom_info[index];
        // Holes are not accepted here, so those left by a detach without compact must be closed
        // beforehand.
        VRL_BCM_ASSERT(ac);
        // These nodes may have been deleted, so only their addresses are used.
        for (CDB_ATOM_NODE* node : std::exchange(ac->m_atoms, {})) {
            VRL_BCM_ASSERT(node);
            // The id comes from the map, as asking the node for it could read freed memory.
            const auto iter = m_node_to_id.find(node);
            VRL_BCM_CHECK(iter != m_node_to_id.end(), "iter != end_node_to_id");
            const auto current = current_nodes.find(iter->second);
            if (current == current_nodes.end()) {
                vrl_bcm_debug_message("SYNCH: drop atom %d", iter->second);
                changed = true;
            } else {
                ac->m_atoms.push_back(current->second);
                // The same id at another address also counts as a change, because the node-to-id
                // map is keyed by address.
                changed |= current->second != node;
            }
        }
        if (ac->m_atoms.empty()) {
            emptied.push_back(index);
            changed = true;
        }
    }

    // Indices were collected in ascending order and are taken from the back, so every block behind
    // the current one is still filled. With five blocks and {1, 3} emptied, block 4 moves to 3,
    // then from 3 to 1.
    for (; !emptied.empty(); emptied.pop_back()) {
        delete_block(emptied.back());
        move_last_block_to(emptied.back());
    }
    if (changed) {
        // The moves above do not touch the maps, so this must come after them.
        rebuild_atom_id_lookup();
    }
}

void VRL_BCM_NETLIST::debug_dump(const char* file_name) const {
    FIO_DUMP_FILE file(file_name, "w");
    if (!file) {
        vrl_bcm_debug_message("VRL_BCM_NETLIST::debug_dump(%s) failed to write to file!", file_name);
        return;
    }
    // Holes are printed too, with NULL for both lists, so the printed numbers match the indices in
    // the map below.
    for (size_t index = 0; index < get_num_entries(); ++index) {
        const VRL_ATOM_CONTENT* ac = m_atom_info[index];
        const VRL_BCM_CONTENT* bc = m_bcm_info[index];
        file.write(fmt::format("Index: {}\nLogical Atoms:{}\nPhysical Atoms:{}\n\n", index,
                               list_ids(ac ? &ac->m_atoms : nullptr), list_ids(bc ? &bc->m_bcms : nullptr)));
    }
    file.write("ATOM_ID_TO_INDEX_MAP\n\n");
    for (const auto& [atom_id, index] : m_atom_id_to_index) {
        file.write(fmt::format("{} => {}\n", atom_id, index));
    }
}

// Other modules get at the vectors, so their sizes cannot be taken on trust.
size_t VRL_BCM_NETLIST::get_num_entries() const {
    const size_t num_entries = m_atom_info.size();
    VRL_BCM_ASSERT(num_entries == m_bcm_info.size());
    return num_entries;
}

// Answers whether the id is new. One that is not keeps its block.
bool VRL_BCM_NETLIST::index_atom(CDB_ATOM_NODE* node, int index) {
    m_node_to_id.insert(node, node->get_id());
    return m_atom_id_to_index.insert(node->get_id(), index).second;
}

void VRL_BCM_NETLIST::delete_block(size_t index) {
    // Both halves become null together while the vectors keep their length. The rebuild relies on
    // this when it checks that a hole has no physical half.
    delete std::exchange(m_bcm_info[index], nullptr);
    delete std::exchange(m_atom_info[index], nullptr);
}

// Fills a hole and shortens the vectors. The caller sees to the index.
void VRL_BCM_NETLIST::move_last_block_to(size_t index) {
    // The pointers are copied without freeing what the slot held, so it must already be empty. For
    // the last index this is a self-assignment followed by the removal.
    m_atom_info[index] = m_atom_info.back();
    m_bcm_info[index] = m_bcm_info.back();
    m_atom_info.pop_back();
    m_bcm_info.pop_back();
}
