/*
 * Moves flags, strings, counts, atom references and owned objects between memory and stored bytes,
 * with one function for both directions. A value passes through the same calls whether it is read
 * or written, so the stored order is the same both ways. The direction matters only where a value
 * that was read must be checked, looked up or allocated.
 */
#include "platform/storage/pdb_segment.h"

#include <climits>
#include <memory>

#include <fmt/format.h>

#include "platform/netlist/cdb_atom_netlist.h"

void PDB_SEGMENT::reject(const PLACE& place, std::string_view reason) {
    if (place.class_info) {
        throw MSG_USER_ERROR(fmt::format("{}.{}: {}", place.class_info->name, place.field, reason));
    }
    throw MSG_USER_ERROR(*place.field ? fmt::format("{}: {}", place.field, reason) : std::string(reason));
}

void PDB_SEGMENT::transfer(bool& flag) {
    // The old value is looked at only when writing, as a flag about to be read may not be
    // initialised.
    uint8_t byte = !m_is_reading && flag;
    transfer(byte);
    if (byte > 1) {
        reject("a flag is neither 0 nor 1");
    }
    flag = byte != 0;
}

void PDB_SEGMENT::transfer(std::string& text) {
    text.resize(transfer_count(text.size(), 1));
    if (!text.empty()) {
        transfer_bytes(text.data(), text.size());
    }
}

uint32_t PDB_SEGMENT::transfer_count(size_t size, size_t least_bytes) {
    PDB_CHECK(size <= UINT_MAX, "stsize <= UINT_MAX");
    auto count = static_cast<uint32_t>(size);
    transfer(count);
    // Refuses a corrupt count before the caller allocates by it: 1000 elements of at least 8 bytes
    // need 8000 bytes still unread.
    if (m_is_reading && count * least_bytes > m_input.size()) {
        reject(fmt::format("a count of {} is more than the data holds", count));
    }
    PDB_CHECK(count < PDB_MAX_COLLECTION_SIZE, "size < PDB_MAX_COLLECTION_SIZE");
    return count;
}

void PDB_SEGMENT::transfer_atom_reference(CDB_ATOM_NODE*& atom) {
    PDB_CHECK(m_is_reading || atom, "A null atom cannot be stored");
    unsigned id = m_is_reading ? 0 : atom->get_id();
    transfer(id);
    if (m_is_reading) {
        atom = m_netlist ? m_netlist->find_node(id) : nullptr;
        if (!atom) {
            reject(fmt::format("the design has no atom {}", id));
        }
    }
}

void PDB_SEGMENT::transfer_owned_object(const PDB_CLASS_INFO& info, void*& object) {
    bool is_present = object != nullptr;
    transfer(is_present);
    if (!m_is_reading) {
        if (is_present) {
            info.transfer(*this, object);
        }
        return;
    }

    const auto release = [](void* memory) { ::operator delete(memory); };
    if (object) {
        info.destroy(object);
        // Cleared before the new object is read, so that a rejection leaves no pointer to freed
        // memory.
        release(std::exchange(object, nullptr));
    }
    if (is_present) {
        // Holds raw memory only: if reading throws, construct_and_transfer has already destroyed
        // the object.
        std::unique_ptr<void, decltype(release)> memory(::operator new(info.size), release);
        info.construct_and_transfer(*this, memory.get());
        object = memory.release();
    }
}

// A full chip fills hundreds of megabytes, which realloc moves without copying or touching them.
void PDB_SEGMENT::grow_output(size_t capacity) {
    char* const old = m_output.release();
    // A failed realloc leaves the old block allocated, so it goes back to its owner with the
    // output written so far.
    char* const grown = static_cast<char*>(std::realloc(old, capacity));
    m_output.reset(grown ? grown : old);
    if (!grown) {
        throw std::bad_alloc();
    }
    m_output_capacity = capacity;
}
