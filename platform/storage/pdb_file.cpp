/*
 * Wraps a payload in a header and a trailing CRC-32, and gives it back only if the header matches
 * what the reader expects. Both directions build their words with the same helpers, so the order
 * in which the writer appends them is the order in which the reader must take them. The payload
 * handed back is a view into the caller's bytes, which must outlive it.
 */
#include "platform/storage/pdb_file.h"

#include <fmt/format.h>
#include <zlib.h>

#include "platform/catalog/catalog.h"
#include "platform/runtime/fio.h"
#include "platform/storage/pdb_segment.h"

namespace {

constexpr std::string_view MAGIC = "VRLCHIP\n";

std::string to_bytes(uint32_t word) {
    PDB_SEGMENT segment;
    segment.transfer(word);
    return std::string(segment.get_output());
}

// Removes a word from the front of the bytes.
uint32_t take_word(std::string_view& bytes) {
    uint32_t word = 0;
    if (bytes.size() < sizeof word) {
        throw MSG_USER_ERROR("the file is cut short");
    }
    PDB_SEGMENT(bytes, nullptr).transfer(word);
    bytes.remove_prefix(sizeof word);
    return word;
}

uint32_t add_to_checksum(uint32_t checksum, std::string_view bytes) {
    return crc32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// The catalogue's numbering and every class's layout.
std::string get_schema() {
    // The order of registration counts: the same classes registered in another order give another
    // schema, and the file is refused.
    std::string schema = to_bytes(CATALOG::get().get_fingerprint()) + to_bytes(PDB_CLASS_INFO::get_classes().size());
    for (const PDB_CLASS_INFO* info : PDB_CLASS_INFO::get_classes()) {
        schema += to_bytes(info->body_hash);
    }
    return schema;
}

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw MSG_USER_ERROR(complaint);
    }
}

}  // namespace

void pdb_write_file(const std::string& path, const PDB_FILE_OWNER& owner, std::string_view payload) {
    const std::string header = std::string(MAGIC) + to_bytes(PDB_FILE_VERSION) + to_bytes(owner.family) +
                               to_bytes(owner.design_fingerprint) + get_schema();
    FIO_ATOMIC_FILE file(path);
    file.write(header);
    file.write(payload);
    // Chaining the two calls gives the CRC of header and payload joined, which the reader computes
    // in one pass.
    file.write(to_bytes(add_to_checksum(add_to_checksum(0, header), payload)));
    file.commit();
}

std::string_view pdb_unwrap_file(std::string_view bytes, const PDB_FILE_OWNER& owner) {
    require(bytes.starts_with(MAGIC), "not a chip file");
    std::string_view rest = bytes.substr(MAGIC.size());
    // Comes before the checksum, so that a file of another version is reported as that and not as
    // damaged.
    const uint32_t version = take_word(rest);
    require(version == PDB_FILE_VERSION,
            fmt::format("the file is of version {}; only version {} can be read", version, PDB_FILE_VERSION));

    constexpr size_t CHECKSUM_SIZE = sizeof(uint32_t);
    // Cannot wrap below zero, since the 8 bytes of magic and 4 of version have been found by now.
    // In a file of 100 bytes the sum covers the first 96.
    const size_t checked_size = bytes.size() - CHECKSUM_SIZE;
    require(rest.size() >= CHECKSUM_SIZE && rest.ends_with(to_bytes(add_to_checksum(0, bytes.substr(0, checked_size)))),
            "the file is cut short or altered: its checksum is wrong");
    rest.remove_suffix(CHECKSUM_SIZE);

    const auto family = static_cast<int32_t>(take_word(rest));
    require(family == owner.family, fmt::format("the file is of family {}, the design of {}", family, owner.family));
    require(take_word(rest) == owner.design_fingerprint, "the file was saved from another design");
    const std::string schema = get_schema();
    require(rest.starts_with(schema), "the file was saved by a build with another catalogue or stored layout");
    return rest.substr(schema.size());
}
