#include "json/model_json.h"

#include "json/json_format.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

namespace arkn {
namespace {

// The parser's message without its "[json.exception.parse_error.101] " tag.
std::string parse_message(const char* what) {
  std::string s = what;
  auto close = s.find("] ");
  return s.rfind('[', 0) == 0 && close != std::string::npos ? s.substr(close + 2) : s;
}

}  // namespace

std::string model_to_json(const MODEL& model) { return format_json(record_to_json(model)); }

bool model_from_json(std::string_view text, MODEL& model, std::string& error) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {
    error = parse_message(e.what());
    return false;
  }
  return record_from_json(j, model, error);
}

}  // namespace arkn
