// Stores a design's BCM netlist in a checked file, and brings it back. A file that fails throws MSG_USER_ERROR.
#pragma once

#include <string>
#include <string_view>

#include "platform/project/design.h"

// A netlist that loading would refuse is an internal error, and nothing is written.
void save_chip(const DESIGN& design, const std::string& path);
// The bytes that save_chip puts behind the file's checks.
std::string save_chip_payload(const DESIGN& design);

// Replaces the open design's BCM netlist. A failure changes nothing.
void load_chip(DESIGN& design, const std::string& path);
// The same from the bytes behind the file's checks.
void load_chip_payload(DESIGN& design, std::string_view payload);
