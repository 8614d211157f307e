// A run of stored bytes that objects pass through, in either direction. Numbers are little-endian. Nothing that is
// read is trusted: whatever does not fit is rejected with MSG_USER_ERROR.
#pragma once

#include <bit>
#include <concepts>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/msg_error.h"
#include "platform/storage/pdb_object.h"

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;

inline constexpr uint32_t PDB_MAX_COLLECTION_SIZE = 0x3fffffff;

#define PDB_CHECK(condition, text) MSG_CHECK("PDB", condition, text)

class PDB_SEGMENT {
public:
    // For writing.
    PDB_SEGMENT() = default;
    // For reading. References resolve to the atoms of the netlist.
    PDB_SEGMENT(std::string_view bytes, const CDB_ATOM_NETLIST* netlist)
        : m_is_reading(true), m_input(bytes), m_netlist(netlist) {}

    bool is_reading() const { return m_is_reading; }
    std::string_view get_output() const { return {m_output.get(), m_output_size}; }
    bool is_at_end() const { return m_input.empty(); }

    // Names what is being read, for the text of a rejection. A field outside every class names a part of the file.
    struct PLACE {
        const PDB_CLASS_INFO* class_info = nullptr;
        const char* field = "";
    };
    [[nodiscard]] PLACE serialize_begin(const PDB_CLASS_INFO* info) { return std::exchange(m_place, {info}); }
    void serialize_end(const PLACE& outer) { m_place = outer; }
    void set_field(const char* name) { m_place.field = name; }
    [[noreturn]] void reject(std::string_view reason) const { reject(m_place, reason); }
    // For a fault that shows only once more has been read than the field itself.
    [[noreturn]] static void reject(const PLACE& place, std::string_view reason);

    template <std::integral NUMBER>
    void transfer(NUMBER& number) {
        static_assert(std::endian::native == std::endian::little);
        transfer_bytes(&number, sizeof number);
    }
    void transfer(bool& flag);
    void transfer(std::string& text);
    // The size of a collection whose elements each take at least `least_bytes`. Gives the size to go on with.
    uint32_t transfer_count(size_t size, size_t least_bytes);

    // A logical atom, by its id.
    void transfer_atom_reference(CDB_ATOM_NODE*& atom);
    // A physical atom, which belongs to no netlist, by value. The caller owns one that is read.
    void transfer_owned_atom(CDB_ATOM_NODE*& atom);
    // An object of a registered class, or null. The caller owns one that is read.
    void transfer_owned_object(const PDB_CLASS_INFO& info, void*& object);

    void transfer_bytes(void* bytes, size_t size) {
        if (m_is_reading) {
            if (size > m_input.size()) {
                reject("the data ends early");
            }
            std::memcpy(bytes, m_input.data(), size);
            m_input.remove_prefix(size);
        } else {
            if (size > m_output_capacity - m_output_size) {
                grow_output(2 * (m_output_size + size));
            }
            std::memcpy(m_output.get() + m_output_size, bytes, size);
            m_output_size += size;
        }
    }

private:
    struct FREE {
        void operator()(char* bytes) const { std::free(bytes); }
    };

    void grow_output(size_t capacity);

    bool m_is_reading = false;
    std::string_view m_input;  // what remains
    const CDB_ATOM_NETLIST* m_netlist = nullptr;
    std::unique_ptr<char, FREE> m_output;
    size_t m_output_capacity = 0;
    size_t m_output_size = 0;
    PLACE m_place;
};
