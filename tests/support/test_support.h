// What every test may need: matchers for errors, scoped switches and folders, and ways to look at a result.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "db/vrl/common/vrl_translator.h"
#include "platform/runtime/msg.h"
#include "tests/designs/design_builder.h"

// The statement stops with an internal error whose text is the given one, or satisfies the given matcher.
#define EXPECT_STOPS(statement, text) EXPECT_THAT(get_internal_error([&] { statement; }), text)
// The same for an error that is the user's to mend.
#define EXPECT_REFUSED(statement, text) EXPECT_THAT(get_user_error([&] { statement; }), text)

// The error's text, or "(no error)".
std::string get_internal_error(const std::function<void()>& action);
std::string get_user_error(const std::function<void()>& action);

class SCOPED_SWITCH {
public:
    explicit SCOPED_SWITCH(std::string name, bool on = true);
    ~SCOPED_SWITCH();

private:
    std::string m_name;
};

// Collects every message, debug messages included, instead of showing it.
class MESSAGE_LOG {
public:
    MESSAGE_LOG();
    ~MESSAGE_LOG();

    const std::vector<MSG_RECORD>& records() const { return m_records; }
    std::vector<std::string> texts() const;

private:
    std::vector<MSG_RECORD> m_records;
    MSG_SINK m_outer_sink;
};

// An empty working directory, for dumps. Declare it before a design whose closing writes one.
class SCRATCH_FOLDER {
public:
    SCRATCH_FOLDER();
    ~SCRATCH_FOLDER();

    // Sorted.
    std::vector<std::string> list_files() const;

private:
    std::filesystem::path m_outer;
    std::filesystem::path m_path;
};

void write_file(const std::string& path, std::string_view bytes);
std::string get_example_path(std::string_view name);
// Reads examples/NAME.json, opens it and runs the driver on it.
std::unique_ptr<DESIGN> translate_example(std::string_view name);
std::string get_result_text(const DESIGN& design);

// Runs a translator without the factory, and so for any family.
std::unique_ptr<VRL_BCM_CONTENT> convert_atoms(VRL_TRANSLATOR&& translator, const std::vector<CDB_ATOM_NODE*>& atoms,
                                               VRL_CONFIG* config = nullptr);
std::unique_ptr<VRL_BCM_CONTENT> convert_block(VRL_TRANSLATOR&& translator, VRL_CONFIG* config);

// What was written on an atom: each attribute's short name, in lower case, and its value as text.
std::map<std::string, std::string> get_written(const CDB_ATOM_NODE* atom);
// The enumerated attributes that were written on the typed atom of a block, by id.
using ENUM_VALUES = std::map<int, int>;
ENUM_VALUES get_enums(const VRL_BCM_CONTENT& content);

void PrintTo(const VRL_PORT& port, std::ostream* stream);
