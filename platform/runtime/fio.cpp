#include "platform/runtime/fio.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/runtime/gen_string.h"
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

// A file, whatever path or link leads to it.
struct FILE_ID {
    dev_t device;
    ino_t inode;

    bool operator==(const FILE_ID&) const = default;
};

// Links followed; none when nothing is there.
std::optional<FILE_ID> identify_file(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FILE_ID{status.st_dev, status.st_ino};
}

// Links followed as far as they lead, and the rest made absolute, so that two spellings of one place compare equal.
std::filesystem::path resolve_path(const std::string& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? std::filesystem::path() : resolved;
}

std::vector<const FIO_KEPT_FILE_RECORD*>& kept_files() {
    // Never destroyed: the owner of a kept file may let it go as the process ends, after this would have been.
    static auto* files = new std::vector<const FIO_KEPT_FILE_RECORD*>;
    return *files;
}

}  // namespace

struct FIO_KEPT_FILE_RECORD {
    std::filesystem::path given_path;     // made absolute, but with its links as they were
    std::filesystem::path resolved_path;  // as it resolved when it was kept
    std::optional<FILE_ID> file;          // what was there then
    std::string reason;

    bool is_at(const std::filesystem::path& resolved, const std::optional<FILE_ID>& target) const {
        return (!resolved.empty() && resolved == resolved_path) ||
               (target &&
                (target == file || target == identify_file(resolved_path) || target == identify_file(given_path)));
    }
};

namespace {

// Why writing to the path is refused, or null.
const std::string* find_refusal(const std::string& path) {
    if (kept_files().empty()) {
        return nullptr;
    }
    const std::filesystem::path resolved = resolve_path(path);
    const std::optional<FILE_ID> target = identify_file(path);
    const auto kept = std::ranges::find_if(
        kept_files(), [&](const FIO_KEPT_FILE_RECORD* record) { return record->is_at(resolved, target); });
    return kept == kept_files().end() ? nullptr : &(*kept)->reason;
}

void refuse_kept_file(const std::string& path) {
    if (const std::string* reason = find_refusal(path)) {
        fail(path, "write", reason->c_str());
    }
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

// A temporary name is "vantrel-HASH-PID.tmp". HASH, of the target's name, tells whose it is without holding that
// name, which may already take all 255 bytes that the file system allows; PID tells which process made it, so that a
// later write can tell a leftover from a write under way. A clash of two names' hashes costs nothing: a leftover is
// only ever removed once its process is gone.
constexpr std::string_view TEMPORARY_PREFIX = "vantrel-";
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr mode_t CREATED_MODE = 0666;  // less the umask, as fopen creates a file

std::string get_temporary_prefix(const std::string& name) {
    return fmt::format("{}{:08x}-", TEMPORARY_PREFIX, gen_fnv_hash(GEN_FNV_OFFSET, name));
}

// A name with our own process id is not of a write under way, since a process writes a file once at a time: it was
// left by an earlier process that had our id.
bool is_left_over(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || !name.ends_with(TEMPORARY_SUFFIX)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    name.remove_suffix(TEMPORARY_SUFFIX.size());
    const std::optional<pid_t> process = gen_parse_number<pid_t>(name);
    return process && *process > 0 && (*process == getpid() || (kill(*process, 0) != 0 && errno == ESRCH));
}

void remove_left_over_names(DIR* folder, std::string_view prefix) {
    while (const dirent* entry = readdir(folder)) {
        if (is_left_over(entry->d_name, prefix)) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
}

// Null, with errno set, where the folder's file system cannot make a file without a name.
FIO_FILE open_unnamed(int folder) {
    const int descriptor = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, CREATED_MODE);
    if (descriptor < 0) {
        return nullptr;
    }
    FIO_FILE file(fdopen(descriptor, "wb"));
    if (!file) {
        close(descriptor);
    }
    return file;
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
    m_owner = owner;
    if (const std::string* refusal = find_refusal(m_path)) {
        m_failure = *refusal;
    } else {
        m_file = fio_open(m_path, mode);
        m_failure = m_file ? "" : std::strerror(errno);
    }
    // Nothing stops the destructor that writes the host's dump, so it is told of as one cut short.
    if (!m_file && m_owner == FIO_DUMP_OWNER::HOST) {
        keep_failure();
    }
}

std::string FIO_DUMP_FILE::describe_open_failure() const {
    return describe_failure(m_path, "write", m_failure.c_str());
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
        keep_failure();
        m_failure.clear();
    }
}

void FIO_DUMP_FILE::keep_failure() const {
    const DUMP_FAILURE failure{m_owner, describe_failure(m_path, "write", m_failure.c_str())};
    if (std::ranges::find(dump_failures(), failure) == dump_failures().end()) {
        dump_failures().push_back(failure);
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

FIO_KEPT_FILE::FIO_KEPT_FILE(const std::string& path, std::string reason) {
    std::error_code error;
    m_record = std::make_unique<const FIO_KEPT_FILE_RECORD>(FIO_KEPT_FILE_RECORD{
        std::filesystem::absolute(path, error), resolve_path(path), identify_file(path), std::move(reason)});
    kept_files().push_back(m_record.get());
}

FIO_KEPT_FILE::~FIO_KEPT_FILE() {
    std::erase(kept_files(), m_record.get());
}

FIO_ATOMIC_FILE::FIO_ATOMIC_FILE(std::string path) : m_path(std::move(path)) {
    refuse_kept_file(m_path);
    // Renaming onto a device or a pipe would replace it instead of writing to it.
    struct stat status {};
    if (stat(m_path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        fail(m_path, "write", "not a regular file");
    }
    const std::filesystem::path target = follow_link(m_path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    m_name = target.filename();
    m_folder.reset(opendir(folder.c_str()));
    check(m_folder != nullptr);

    const std::string prefix = get_temporary_prefix(m_name);
    m_temporary_name = fmt::format("{}{}{}", prefix, getpid(), TEMPORARY_SUFFIX);
    remove_left_over_names(m_folder.get(), prefix);
    m_file = open_unnamed(get_folder_descriptor());
    if (!m_file && (errno == EOPNOTSUPP || errno == EISDIR)) {  // EISDIR: from a kernel older than such files
        m_file = fio_open(folder / m_temporary_name, "wbx");
        m_named = m_file != nullptr;
    }
    check(m_file != nullptr);
}

FIO_ATOMIC_FILE::~FIO_ATOMIC_FILE() {
    if (m_named && !m_committed) {
        unlinkat(get_folder_descriptor(), m_temporary_name.c_str(), 0);
    }
}

void FIO_ATOMIC_FILE::write(std::string_view bytes) {
    check(std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) == bytes.size());
}

void FIO_ATOMIC_FILE::commit() {
    const int descriptor = fileno(m_file.get());
    check(std::fflush(m_file.get()) == 0 && fsync(descriptor) == 0);
    const int folder = get_folder_descriptor();
    if (!m_named) {
        // Linking the open file by its name under /proc needs no privilege, unlike linking the descriptor itself.
        const std::string open_file = fmt::format("/proc/self/fd/{}", descriptor);
        check(linkat(AT_FDCWD, open_file.c_str(), folder, m_temporary_name.c_str(), AT_SYMLINK_FOLLOW) == 0);
        m_named = true;
    }
    check(renameat(folder, m_temporary_name.c_str(), folder, m_name.c_str()) == 0);
    m_committed = true;
    check(std::fclose(m_file.release()) == 0);
    check(fsync(folder) == 0);  // else a power cut could bring back the earlier file, or none
}

int FIO_ATOMIC_FILE::get_folder_descriptor() const {
    return dirfd(m_folder.get());
}

void FIO_ATOMIC_FILE::check(bool succeeded) const {
    if (!succeeded) {
        fail(m_path, "write", std::strerror(errno));
    }
}
