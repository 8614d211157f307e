// Builds a design from a design file, as docs/design-file.md describes it. A fault throws MSG_USER_ERROR, which says
// where it is. The design is not opened.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/project/design.h"

std::unique_ptr<DESIGN> read_design_file(const std::string& path);
std::unique_ptr<DESIGN> read_design(std::string_view text);
