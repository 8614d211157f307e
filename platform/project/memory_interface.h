// What the stages before the translation do for a hard memory interface.
#pragma once

#include <span>
#include <string>

#include "platform/device/dev_die.h"

// Stamps the interface's site, and places each atom on a child of it.
void place_memory_interface(DYGR_PLACE_INFO& place_info, std::span<CDB_ATOM_NODE* const> atoms, std::string site_name,
                            const DEV_LOCATION& location);

// Makes a terminal for every bit that the PHY sends to the pins. Which of them are connected decides which pins it
// takes over, and the translator asks each one.
void add_mem_phy_pin_terminals(CDB_ATOM_NODE& mem_phy);
