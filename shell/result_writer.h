// Writes a design's BCM netlist as JSON, block by block. Everything is sorted, and nothing depends on addresses or
// physical ids, so one design always gives the same bytes.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/project/design.h"

struct RESULT_SUMMARY {
    size_t blocks;
    size_t untranslated_atoms;
    // Those that the driver has left untranslated, by name, each with the names of its atoms' types.
    std::map<std::string, std::set<std::string>> skipped_blocks;
};

RESULT_SUMMARY write_result(const DESIGN& design, const std::function<void(std::string_view)>& write);
// Throws MSG_USER_ERROR, and leaves an earlier file whole, when the file cannot be written.
RESULT_SUMMARY write_result_file(const DESIGN& design, const std::string& path);
