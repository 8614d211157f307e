// Writes a design that was built in memory as a design file, so that what the builders make can be read back through
// the shell's reader. Names come from the catalogue, as the reader takes them; an attribute is written only where it
// differs from its default.
#pragma once

#include <string>

#include "platform/project/design.h"

std::string write_design_text(const DESIGN& design);
