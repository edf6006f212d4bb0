#pragma once
// JSON text laid out for people: one object member per line, arrays of plain
// values packed into lines, so that a dumped model reads as its records do.
#include <string>

#include "json/json_leaf.h"

namespace arkn {

// The text of `j`, ending in a newline.
std::string format_json(const Json& j);

}  // namespace arkn
