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

// Values a JSON text of a model may hold: the dump of a model has about
// 10,000, and a text far beyond it is refused before it fills the memory.
constexpr std::size_t kMaxJsonValues = 1'000'000;

// Thrown by the parser's callback when the text holds too many values.
struct TooManyValues {};

// Parses `text`, counting its values; throws TooManyValues past the bound.
JsonIn parse_bounded(std::string_view text) {
  std::size_t values = 0;
  auto count = [&values](int, JsonIn::parse_event_t e, JsonIn&) {
    using E = JsonIn::parse_event_t;
    if ((e == E::value || e == E::object_start || e == E::array_start) && ++values > kMaxJsonValues)
      throw TooManyValues{};
    return true;
  };
  return JsonIn::parse(text, count);
}

}  // namespace

std::string model_to_json(const MODEL& model) { return format_json(record_to_json(model)); }

bool model_from_json(std::string_view text, MODEL& model, std::string& error) {
  JsonIn j;
  return parse_json_text(text, j, error) && record_from_json(j, model, error);
}

bool parse_json_text(std::string_view text, JsonIn& j, std::string& error) {
  try {
    j = parse_bounded(text);
  } catch (const JsonIn::exception& e) {
    error = parse_message(e.what());
    return false;
  } catch (const TooManyValues&) {
    error = "more than " + std::to_string(kMaxJsonValues) +
            " values; the dump of a model has about 10,000";
    return false;
  }
  return true;
}

}  // namespace arkn
