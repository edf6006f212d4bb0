#pragma once
// File names between the records (code page 866) and the file system (UTF-8).
#include <string>
#include <string_view>

#include "model/model.h"

namespace arkn::shell {

// The name a record holds, as the file system spells it.
std::string fs_name(std::string_view cp866_name);

// After `model` was read from the file `path` (as the file system spells
// it): its file_name becomes that path, so that Save writes back where the
// model came from, when the path fits the field (41 characters of code page
// 866). False when it does not: the model keeps the name its file stored.
bool name_after_file(MODEL& model, const std::string& path);

}  // namespace arkn::shell
