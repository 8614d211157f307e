// Files: scoped handles for debug dumps, and checked reading and writing for the files that users rely on.
#pragma once

#include <cstdio>
#include <dirent.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FIO_CLOSER {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FIO_FILE = std::unique_ptr<std::FILE, FIO_CLOSER>;

struct FIO_FOLDER_CLOSER {
    void operator()(DIR* folder) const { closedir(folder); }
};
using FIO_FOLDER = std::unique_ptr<DIR, FIO_FOLDER_CLOSER>;

// Null when the file cannot be opened.
FIO_FILE fio_open(const std::string& path, const char* mode);

// Who hears of a dump that could not be written whole: the command that wrote it, or the host as it ends, for the
// dump that a netlist writes when it is destroyed. The host hears, too, of its dump that could not be opened.
enum class FIO_DUMP_OWNER { COMMAND, HOST };

// A debug dump, written as far as it fits. Some are written by destructors, so a failure is never thrown: it is kept
// for the owner to take with fio_take_dump_failures, and the work goes on. Closed when destroyed. A kept file
// (FIO_KEPT_FILE) is not opened at all.
class FIO_DUMP_FILE {
public:
    FIO_DUMP_FILE() = default;
    FIO_DUMP_FILE(std::string path, const char* mode, FIO_DUMP_OWNER owner = FIO_DUMP_OWNER::COMMAND);
    ~FIO_DUMP_FILE() { close(); }

    // False when the file could not be opened. A command's dump then either stops its writer, with
    // describe_open_failure, or is skipped where its caller asked only for a try.
    explicit operator bool() const { return m_file != nullptr; }
    // Why the file could not be opened: "NAME: cannot write: WHY".
    std::string describe_open_failure() const;
    void open(std::string path, const char* mode, FIO_DUMP_OWNER owner = FIO_DUMP_OWNER::COMMAND);
    // Writes the text as it is, to an open file. After a failure nothing more is written.
    void write(std::string_view text);
    void close();

private:
    void keep_failure() const;

    std::string m_path;
    FIO_FILE m_file;
    FIO_DUMP_OWNER m_owner = FIO_DUMP_OWNER::COMMAND;
    std::string m_failure;  // why the file is not whole, once a write has failed, or why it could not be opened
};

// The owner's dumps that were cut short since it last asked, in order and each failure once: "NAME: cannot write: WHY".
std::vector<std::string> fio_take_dump_failures(FIO_DUMP_OWNER owner);

// The whole of a regular file. Throws MSG_USER_ERROR.
std::string fio_read_file(const std::string& path);

struct FIO_KEPT_FILE_RECORD;

// While it lives, keeps every file that this layer writes, a dump's too, off one file, which writing would destroy:
// off the path that names it, as it resolves now; off the file that is there now, by whatever path or link; and off
// whatever file is, when a write begins, at that resolved path or at the path as it was given, as after an editor has
// saved a new file in its place or over a link that led to it. A refusal ends with the reason. Several may live at
// once, as while one design gives way to another.
class FIO_KEPT_FILE {
public:
    FIO_KEPT_FILE(const std::string& path, std::string reason);
    ~FIO_KEPT_FILE();

private:
    std::unique_ptr<const FIO_KEPT_FILE_RECORD> m_record;
};

// A file that appears under its name only once it is complete and on disk; until then an earlier one stays whole.
// It is written without a name in the target's folder, and named only for the instant before it replaces the target,
// so a killed process leaves nothing, or at most that short name, which a later write of the same file removes.
// A symbolic link is followed, not replaced. Every failure throws MSG_USER_ERROR, a kept file's refusal first, before
// anything is made.
class FIO_ATOMIC_FILE {
public:
    explicit FIO_ATOMIC_FILE(std::string path);
    FIO_ATOMIC_FILE(const FIO_ATOMIC_FILE&) = delete;
    FIO_ATOMIC_FILE& operator=(const FIO_ATOMIC_FILE&) = delete;
    ~FIO_ATOMIC_FILE();

    void write(std::string_view bytes);
    void commit();

private:
    int get_folder_descriptor() const;
    void check(bool succeeded) const;

    std::string m_path;  // as the user gave it, for errors
    std::string m_name;  // of the file written, within m_folder: a link's target
    std::string m_temporary_name;
    FIO_FOLDER m_folder;
    FIO_FILE m_file;
    bool m_named = false;  // whether m_temporary_name exists in m_folder
    bool m_committed = false;
};
