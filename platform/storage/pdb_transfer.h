// What the source of a persistent class uses: schema hashes, registration, and the transfer of fields and collections.
#pragma once

#include <memory>
#include <new>
#include <type_traits>

#include "h/nuv_hash_sys.h"
#include "platform/runtime/gen_string.h"
#include "platform/storage/pdb_segment.h"

// Folds a type into a schema hash. Types go by fixed names, so that the hash does not depend on the compiler.
constexpr uint32_t pdb_type_id_hash(uint32_t seed, std::string_view type_name) {
    return gen_fnv_hash(seed, type_name);
}

template <typename T>
PDB_BASE_CLASS_THUNK<T> pdb_register_class(const char* module, const char* name, PDB_SEGMENT_INFO segment_info) {
    const auto construct_and_transfer = [](PDB_SEGMENT& segment, void* memory) {
        const auto destroy = [](T* object) { object->~T(); };
        std::unique_ptr<T, decltype(destroy)> object(new (memory) T(), destroy);
        object->serialize(segment);
        static_cast<void>(object.release());  // NOLINT(bugprone-unused-return-value): the caller knows the address
    };
    return {PDB_CLASS_INFO::register_class({
        .module = module,
        .name = name,
        .size = sizeof(T),
        .body_hash = T::pdb_class_body_hash(),
        .segment_info = segment_info,
        .construct_and_transfer = construct_and_transfer,
        .transfer = [](PDB_SEGMENT& segment, void* object) { static_cast<T*>(object)->serialize(segment); },
        .destroy = [](void* object) { static_cast<T*>(object)->~T(); },
    })};
}

// Numbers, strings, enumerations and persistent objects.
template <typename T>
void pdb_transfer(PDB_SEGMENT& segment, T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<int32_t>(value);
        segment.transfer(number);
        value = static_cast<T>(number);
    } else if constexpr (requires { value.serialize(segment); }) {
        value.serialize(segment);
    } else {
        segment.transfer(value);
    }
}

// A pointer to a persistent object owns it, and may be null.
template <typename T>
void pdb_transfer(PDB_SEGMENT& segment, T*& owned) {
    void* object = owned;
    if (segment.is_reading()) {
        owned = nullptr;  // the old object is gone even if reading the new one fails
    }
    segment.transfer_owned_object(*T::pdb_class_info(), object);
    owned = static_cast<T*>(object);
}

// A table that is read holds each chain in the reverse of the stored order.
template <typename K, typename V, typename OPS>
void pdb_transfer(PDB_SEGMENT& segment, NUV_HASH<K, V, OPS>& table) {
    constexpr size_t LEAST_ENTRY_BYTES = 8;
    const uint32_t count = segment.transfer_count(table.size(), LEAST_ENTRY_BYTES);
    if (!segment.is_reading()) {
        for (auto& [key, value] : table) {
            pdb_transfer(segment, const_cast<K&>(key));  // writing leaves it as it is
            pdb_transfer(segment, value);
        }
        return;
    }
    table.clear();
    table.resize(count);
    for (uint32_t entry = 0; entry < count; ++entry) {
        K key{};
        pdb_transfer(segment, key);
        pdb_transfer(segment, table[key]);
    }
}

// A list or vector of pointers; `transfer_element` says what they mean. One that is read into must own nothing yet.
// It grows element by element, so that a rejection leaves no null entry behind.
template <typename SEQUENCE, typename TRANSFER>
void pdb_transfer_sequence(PDB_SEGMENT& segment, SEQUENCE& sequence, TRANSFER transfer_element) {
    const uint32_t count = segment.transfer_count(sequence.size(), 1);
    if (!segment.is_reading()) {
        for (auto& element : sequence) {
            transfer_element(element);
        }
        return;
    }
    sequence.clear();
    for (uint32_t index = 0; index < count; ++index) {
        typename SEQUENCE::value_type element = nullptr;
        transfer_element(element);
        sequence.push_back(element);
    }
}

// Frames the fields of one object.
class PDB_OBJECT_TRANSFER {
public:
    template <typename T>
    PDB_OBJECT_TRANSFER(PDB_SEGMENT& segment, T* object)
        : m_segment(segment),
          m_class_info(T::pdb_class_info()),
          m_object(object),
          m_outer(segment.serialize_begin(m_class_info)) {}
    PDB_OBJECT_TRANSFER(const PDB_OBJECT_TRANSFER&) = delete;
    PDB_OBJECT_TRANSFER& operator=(const PDB_OBJECT_TRANSFER&) = delete;

    ~PDB_OBJECT_TRANSFER() {
        m_class_info->last_transferred = m_object;
        m_segment.serialize_end(m_outer);
    }

    template <typename T>
    void field(const char* name, T& value) {
        m_segment.set_field(name);
        pdb_transfer(m_segment, value);
    }

    template <typename SEQUENCE, typename TRANSFER>
    void sequence(const char* name, SEQUENCE& elements, TRANSFER transfer_element) {
        m_segment.set_field(name);
        pdb_transfer_sequence(m_segment, elements, transfer_element);
    }

private:
    PDB_SEGMENT& m_segment;
    PDB_CLASS_INFO* m_class_info;
    void* m_object;
    PDB_SEGMENT::PLACE m_outer;
};
