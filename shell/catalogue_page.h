// The reference page of the catalogue, docs/catalogue.md: the names of the numbers that a result gives, that is the
// attributes, values and ports of the typed physical atoms and the ports of every primitive.
#pragma once

#include <string>

#include "platform/catalog/catalog.h"

// Markdown, the same for the same catalogue.
std::string write_catalogue_page(const CATALOG& catalog);
