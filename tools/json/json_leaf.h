#pragma once
// The JSON forms of the leaf fields of the records.
//
// Every form keeps every bit, so that reading back what was written gives the
// same byte image whatever the image held:
// - integers are JSON integers;
// - a finite double is a JSON number that reads back to the same bits; -0.0,
//   the infinities and the two plain NaNs are the strings "-0", "inf", "-inf",
//   "nan", "-nan"; any other NaN is {"bits": "0x7ff4000000000001"};
// - a text that follows the padding rule of its field is a UTF-8 string without
//   its padding; any other is {"hex": "…"}, every byte of the field.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/cp866.h"
#include "model/text.h"

namespace arkn {

// What the writers make: the members in the order of the record's fields.
using Json = nlohmann::ordered_json;
// What the readers take: a plain map, whose members are found in logarithmic
// time, where the ordered one searches them one by one.
using JsonIn = nlohmann::json;

// A short description of a JSON value for messages: the value when short, else its kind.
std::string describe_json(const JsonIn& j);

// The JSON form of a double.
Json double_to_json(double x);

// Reads a double from any of its forms; on failure sets `error` to what was wrong.
bool double_from_json(const JsonIn& j, double& x, std::string& error);

// Reads an integer in min..max; on failure sets `error`.
bool int_from_json(const JsonIn& j, long min, long max, long& x, std::string& error);

// Characters a text field holds at most: all of it when its padding fills it
// (no terminator), else one less, for the NUL.
constexpr std::size_t text_capacity(std::size_t n, std::size_t pad) { return pad == n ? n : n - 1; }

// True when `cp866` can stand as a plain string for a field of this capacity:
// printable characters only, that survive the trip through UTF-8 unchanged.
bool is_plain_text(std::string_view cp866, std::size_t capacity);

// The {"hex": …} form of raw field bytes.
Json hex_form(std::span<const char> bytes);

// Converts a plain JSON string to code page 866 text of at most `capacity`
// characters; on failure sets `error`.
bool plain_text_from_json(const std::string& utf8, std::size_t capacity, std::string& cp866,
                          std::string& error);

// Reads the {"hex": …} form into exactly the bytes of a field; on failure sets `error`.
bool hex_from_json(const JsonIn& j, std::span<char> bytes, std::string& error);

// The JSON form of a text field.
template <std::size_t N, std::size_t P>
Json text_to_json(const Text<N, P>& t) {
  std::string_view s = t.trimmed();
  if (is_plain_text(s, text_capacity(N, P)) && Text<N, P>(s) == t) return Json(cp866_to_utf8(s));
  return hex_form(t.bytes);
}

// Reads a text field from either of its forms; on failure sets `error`.
template <std::size_t N, std::size_t P>
bool text_from_json(const JsonIn& j, Text<N, P>& t, std::string& error) {
  if (j.is_object()) return hex_from_json(j, t.bytes, error);
  if (!j.is_string()) {
    error = "expects a text (a string or {\"hex\": ...})";
    return false;
  }
  std::string cp;
  if (!plain_text_from_json(j.get_ref<const std::string&>(), text_capacity(N, P), cp, error))
    return false;
  t.set(cp);
  return true;
}

}  // namespace arkn
