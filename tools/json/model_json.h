#pragma once
// The JSON form of a model file: what `arkn-batch dump` prints and `load` reads.
#include <string>
#include <string_view>

#include "json/json_leaf.h"
#include "model/model.h"

namespace arkn {

// The JSON text of a model: every field of the record by name, nested as the
// records nest, every bit kept.
std::string model_to_json(const MODEL& model);

// Reads JSON text over `model`: the fields it gives replace the model's, the
// others keep theirs. False with `error` set when the text is not JSON or does
// not match the record; the model may then be partly changed.
bool model_from_json(std::string_view text, MODEL& model, std::string& error);

// Parses JSON text for a reader, at most a million values; false with `error`
// set when it is not JSON or holds more.
bool parse_json_text(std::string_view text, JsonIn& j, std::string& error);

}  // namespace arkn
