#pragma once

#include <string>

#include "content/ContentDatabase.h"
#include "content/ContentError.h"

// Reads and checks every content file of the folder once (the resource folder's
// "content"). Throws ContentError, after writing its message to the log,
// when a file is missing or malformed, a field has the wrong type, an enumeration
// name is unknown, a reference names no item or recipe, or a key is duplicated.
ContentDatabase LoadContent(const std::string& contentDir);
