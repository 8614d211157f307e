// What a persistent class declares. pdb_transfer.h has what its source needs to define it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

class PDB_SEGMENT;
class PDB_MATCH_DATA;

enum PDB_SEGMENT_INFO { PDB_ANY_SEGMENT, PDB_CHIP_DB_SEGMENT };

struct PDB_CLASS_INFO {
    // The registration lasts until the process ends.
    static PDB_CLASS_INFO* register_class(const PDB_CLASS_INFO& info);
    // In the order of registration.
    static std::span<const PDB_CLASS_INFO* const> get_classes();

    const char* module;
    const char* name;
    size_t size;
    uint32_t body_hash;  // identifies the stored layout
    PDB_SEGMENT_INFO segment_info;
    void (*construct_and_transfer)(PDB_SEGMENT& segment, void* memory);
    void (*transfer)(PDB_SEGMENT& segment, void* object);
    void (*destroy)(void* object);  // does not release the memory
    void* last_transferred = nullptr;
};

template <typename T>
struct PDB_BASE_CLASS_THUNK {
    PDB_CLASS_INFO* class_info;
};

struct PDB_SET_LAST_THIS_PTR {
    void* object;
};

template <typename T>
class PDB_OBJECT {
public:
    static PDB_CLASS_INFO* pdb_class_info() { return T::s_base_thunk.class_info; }

    void operator<<(PDB_SEGMENT& segment) { static_cast<T*>(this)->serialize(segment); }
    void operator<<(const PDB_SET_LAST_THIS_PTR& last) { pdb_class_info()->last_transferred = last.object; }
};

// Stands in the public part of a class T that derives from PDB_OBJECT<T>. serialize moves the fields through the
// segment, in whichever direction that runs.
#define PDB_PERSISTENT_MEMBERS(T)                      \
    static const PDB_BASE_CLASS_THUNK<T> s_base_thunk; \
    static uint32_t pdb_class_body_hash();             \
    void serialize(PDB_SEGMENT& segment);              \
    bool is_auto_match_pdb_xfr(std::add_pointer_t<T> other, PDB_MATCH_DATA* data) const
