#include "platform/runtime/fio.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/runtime/msg_error.h"

namespace {

[[noreturn]] void fail(const std::string& path, const char* action, const char* reason) {
    throw MSG_USER_ERROR(fmt::format("{}: cannot {}: {}", path, action, reason));
}

// Renaming onto a link would replace the link, and leave the file that it names as it was.
std::string follow_link(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    std::string target = std::filesystem::canonical(path, error);
    if (error) {
        fail(path, "write", error.message().c_str());
    }
    return target;
}

}  // namespace

FIO_FILE fio_open(const std::string& path, const char* mode) {
    return FIO_FILE(std::fopen(path.c_str(), mode));
}

void fio_write(std::FILE* file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file);
}

std::string fio_read_file(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        fail(path, "read", std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        fail(path, "read", "not a regular file");
    }
    const FIO_FILE file = fio_open(path, "rb");
    if (!file) {
        fail(path, "read", std::strerror(errno));
    }
    std::string bytes(status.st_size, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) {
        fail(path, "read", std::strerror(errno));
    }
    return bytes;
}

FIO_ATOMIC_FILE::FIO_ATOMIC_FILE(std::string path) : m_path(std::move(path)) {
    // Renaming onto a device or a pipe would replace it instead of writing to it.
    struct stat status {};
    if (stat(m_path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        fail(m_path, "write", "not a regular file");
    }
    m_final_path = follow_link(m_path);
    m_temporary_path = fmt::format("{}.{}.tmp", m_final_path, getpid());
    unlink(m_temporary_path.c_str());  // left by a killed process that had our process id
    m_file = fio_open(m_temporary_path, "wbx");
    check(m_file != nullptr);
}

FIO_ATOMIC_FILE::~FIO_ATOMIC_FILE() {
    if (!m_committed) {
        unlink(m_temporary_path.c_str());
    }
}

void FIO_ATOMIC_FILE::write(std::string_view bytes) {
    check(std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size());
}

void FIO_ATOMIC_FILE::commit() {
    check(std::fflush(m_file.get()) == 0 && fsync(fileno(m_file.get())) == 0);
    check(std::fclose(m_file.release()) == 0);
    check(std::rename(m_temporary_path.c_str(), m_final_path.c_str()) == 0);
    m_committed = true;
}

void FIO_ATOMIC_FILE::check(bool succeeded) const {
    if (!succeeded) {
        fail(m_path, "write", std::strerror(errno));
    }
}
