// The checked file around a chip's segment: magic number, version, header, payload, and a CRC-32 of all of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Whose chip a file holds.
struct PDB_FILE_OWNER {
    int32_t family;
    uint32_t design_fingerprint;
};

// Raised whenever what a file holds changes its layout or meaning, the design's fingerprint included, so that an
// earlier file is refused by its version and not taken for another design's.
inline constexpr uint32_t PDB_FILE_VERSION = 2;

// Both throw MSG_USER_ERROR.
void pdb_write_file(const std::string& path, const PDB_FILE_OWNER& owner, std::string_view payload);
// The payload within a file's bytes, provided that they are whole and that this build wrote them for this owner.
std::string_view pdb_unwrap_file(std::string_view bytes, const PDB_FILE_OWNER& owner);
