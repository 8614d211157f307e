#include "platform/runtime/fio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/runtime/msg_error.h"

namespace {

std::string describe_failure(const std::string& path, const char* action, const char* reason) {
    return fmt::format("{}: cannot {}: {}", path, action, reason);
}

[[noreturn]] void fail(const std::string& path, const char* action, const char* reason) {
    throw MSG_USER_ERROR(describe_failure(path, action, reason));
}

struct DUMP_FAILURE {
    FIO_DUMP_OWNER owner;
    std::string text;

    bool operator==(const DUMP_FAILURE&) const = default;
};

std::vector<DUMP_FAILURE>& dump_failures() {
    // Never destroyed: netlists that live to the end of the process still write their dump.
    static auto* failures = new std::vector<DUMP_FAILURE>;
    return *failures;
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

FIO_DUMP_FILE::FIO_DUMP_FILE(std::string path, const char* mode, FIO_DUMP_OWNER owner) {
    open(std::move(path), mode, owner);
}

void FIO_DUMP_FILE::open(std::string path, const char* mode, FIO_DUMP_OWNER owner) {
    close();
    m_path = std::move(path);
    m_file = fio_open(m_path, mode);
    m_owner = owner;
}

// After the first failure nothing more is asked of the file, so that it ends with what fitted.
void FIO_DUMP_FILE::write(std::string_view text) {
    if (m_failure.empty() && std::fwrite(text.data(), 1, text.size(), m_file.get()) != text.size()) {
        m_failure = std::strerror(errno);
    }
}

// The buffer goes out only now, so a full disk often shows here first.
void FIO_DUMP_FILE::close() {
    if (!m_file) {
        return;
    }
    if (std::fclose(m_file.release()) != 0 && m_failure.empty()) {
        m_failure = std::strerror(errno);
    }
    if (!m_failure.empty()) {
        const DUMP_FAILURE failure{m_owner, describe_failure(m_path, "write", m_failure.c_str())};
        if (std::ranges::find(dump_failures(), failure) == dump_failures().end()) {
            dump_failures().push_back(failure);
        }
        m_failure.clear();
    }
}

std::vector<std::string> fio_take_dump_failures(FIO_DUMP_OWNER owner) {
    std::vector<std::string> texts;
    for (const DUMP_FAILURE& failure : dump_failures()) {
        if (failure.owner == owner) {
            texts.push_back(failure.text);
        }
    }
    std::erase_if(dump_failures(), [&](const DUMP_FAILURE& failure) { return failure.owner == owner; });
    return texts;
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
