/*
 * Converts doubles and fixed-size texts to JSON and back without losing a bit, and reads integers
 * within bounds. Doubles and texts have a readable form and a fallback, a one-member object that
 * holds the raw bits or bytes in hex. The writing side takes the readable form only when it stands
 * for exactly the same value. The reading side returns false and puts a message in `error`,
 * without the field's path, which the caller adds.
 */
#include "json/json_leaf.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace arkn {
namespace {

constexpr std::uint64_t kQuietNan = 0x7FF8000000000000;
constexpr std::uint64_t kNegQuietNan = 0xFFF8000000000000;

constexpr const char* kDoubleForms =
    "a number, \"-0\", \"inf\", \"-inf\", \"nan\", \"-nan\" or {\"bits\": \"0x...\"}";

// The value of a hex digit, or -1.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The string member `key` of an object that has no other members, or nullptr.
const std::string* sole_string_member(const JsonIn& j, const char* key) {
  // A second member makes the object unfit, so a stray key beside "hex" or "bits" is reported
  // rather than ignored.
  if (!j.is_object() || j.size() != 1) return nullptr;
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return nullptr;
  return &it->get_ref<const std::string&>();
}

// The {"bits": "0x…"} form: the 64 bits of a double as 16 hex digits.
Json bits_form(std::uint64_t bits) {
  static const char* digits = "0123456789abcdef";
  std::string s = "0x";
  // Goes from the top four bits (i = 15, a shift of 60) down to the lowest, so leading zeros are
  // kept and the text always has 16 digits.
  for (int i = 15; i >= 0; --i) s.push_back(digits[(bits >> (4 * i)) & 0xF]);
  return Json{{"bits", s}};
}

// Reads "0x" and 1..16 hex digits.
bool parse_bits(const std::string& s, std::uint64_t& bits) {
  // The length limit of 18 is "0x" and 16 digits, which keeps the shifts below from pushing bits
  // out of the 64.
  if (s.size() < 3 || s.size() > 18 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  bits = 0;
  for (std::size_t i = 2; i < s.size(); ++i) {
    int d = hex_digit(s[i]);
    if (d < 0) return false;
    // Fewer than 16 digits fill the low end: "0x1f" gives 1, then 1 * 16 + 15 = 31. On a bad digit
    // `bits` stays half built, so callers use it only after true.
    bits = (bits << 4) | static_cast<std::uint64_t>(d);
  }
  return true;
}

// True when the number text reads back to exactly these bits.
bool reads_back(const std::string& text, std::uint64_t bits) {
  double y = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), y);
  // The whole text must be consumed, and the bits are compared because == would take -0.0 for 0.0.
  return ec == std::errc() && end == text.data() + text.size() && std::bit_cast<std::uint64_t>(y) == bits;
}

// The doubles that have a name instead of a number.
struct NamedDouble {
  const char* name;
  std::uint64_t bits;
};
constexpr NamedDouble kNamed[] = {{"-0", 0x8000000000000000},
                                  {"inf", 0x7FF0000000000000},
                                  {"-inf", 0xFFF0000000000000},
                                  {"nan", kQuietNan},
                                  {"-nan", kNegQuietNan}};

}  // namespace

std::string describe_json(const JsonIn& j) {
  if (!j.is_primitive()) return std::string("an ") + j.type_name();
  // Invalid UTF-8 is replaced because the default handler would throw while an error message is
  // being made. A longer text is cut to 37 bytes plus "...", 40 in all.
  std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  return s.size() <= 40 ? s : s.substr(0, 37) + "...";
}

Json double_to_json(double x) {
  auto bits = std::bit_cast<std::uint64_t>(x);
  // JSON numbers have no infinities or NaN, and the sign of a zero is easily lost, so these go out
  // as strings or bits. The test for zero comes with signbit since x == 0 holds for both zeros.
  bool named = std::isnan(x) || std::isinf(x) || (x == 0 && std::signbit(x));
  if (named) {
    // Matched by bits, as a NaN compares unequal even to itself.
    for (const NamedDouble& n : kNamed)
      if (n.bits == bits) return Json(n.name);
    return bits_form(bits);  // a NaN with a payload
  }
  Json j(x);
  // The writer prints the shortest text that reads back; keep the bits if it ever did not.
  return reads_back(j.dump(), bits) ? j : bits_form(bits);
}

bool double_from_json(const JsonIn& j, double& x, std::string& error) {
  if (j.is_number()) {
    x = j.get<double>();
    return true;
  }
  std::uint64_t bits = 0;
  if (j.is_string()) {
    for (const NamedDouble& n : kNamed) {
      if (j.get_ref<const std::string&>() == n.name) {
        x = std::bit_cast<double>(n.bits);
        return true;
      }
    }
  } else if (const std::string* s = sole_string_member(j, "bits"); s && parse_bits(*s, bits)) {
    x = std::bit_cast<double>(bits);
    return true;
  }
  error = std::string("expects ") + kDoubleForms + ", got " + describe_json(j);
  return false;
}

bool int_from_json(const JsonIn& j, long min, long max, long& x, std::string& error) {
  bool in_range = false;
  // The unsigned case must come first, since is_number_integer() is true for unsigned values too
  // and a huge one would turn negative as int64. Only `max` is tested here, so this relies on
  // `max` not being negative and `min` not being above zero, as with the bounds JsonReader passes.
  // A number with a fraction part, such as 3.0, matches neither branch and is refused; `x` then
  // keeps its value.
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    in_range = u <= static_cast<std::uint64_t>(max);
    if (in_range) x = static_cast<long>(u);
  } else if (j.is_number_integer()) {
    auto i = j.get<std::int64_t>();
    in_range = i >= min && i <= max;
    if (in_range) x = static_cast<long>(i);
  }
  if (!in_range)
    error = "expects an integer " + std::to_string(min) + ".." + std::to_string(max) + ", got " + describe_json(j);
  return in_range;
}

bool is_plain_text(std::string_view cp866, std::size_t capacity) {
  if (cp866.size() > capacity) return false;
  for (char c : cp866)
    if (!cp866_is_text(static_cast<std::uint8_t>(c))) return false;
  // The round trip catches bytes that would come back from UTF-8 as something else; text_to_json
  // then writes the field as hex.
  return cp866_from_utf8(cp866_to_utf8(cp866)) == cp866;
}

Json hex_form(std::span<const char> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(2 * bytes.size());
  for (char c : bytes) {
    // Without the cast a char of 0x80 or more could be negative, and b >> 4 would index before the
    // digits.
    auto b = static_cast<std::uint8_t>(c);
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 0xF]);
  }
  return Json{{"hex", s}};
}

bool plain_text_from_json(const std::string& utf8, std::size_t capacity, std::string& cp866,
                          std::string& error) {
  bool ok = true;
  cp866 = cp866_from_utf8(utf8, &ok);
  if (!ok) {
    error = "has characters that code page 866 lacks";
    return false;
  }
  for (char c : cp866) {
    if (!cp866_is_text(static_cast<std::uint8_t>(c))) {
      error = "holds a control character; give such a text as {\"hex\": ...}";
      return false;
    }
  }
  // Measured after the conversion, because a Cyrillic letter takes two bytes in UTF-8 but one in
  // code page 866.
  if (cp866.size() > capacity) {
    error = "a text of " + std::to_string(cp866.size()) + " characters is longer than its field (" +
            std::to_string(capacity) + ")";
    return false;
  }
  return true;
}

bool hex_from_json(const JsonIn& j, std::span<char> bytes, std::string& error) {
  const std::string* s = sole_string_member(j, "hex");
  // The exact length is required, two digits a byte, so the indexing below stays inside the string
  // and no byte of the field is left unset. A bad digit stops the loop with the bytes before it
  // already stored.
  bool ok = s && s->size() == 2 * bytes.size();
  for (std::size_t i = 0; ok && i < bytes.size(); ++i) {
    int hi = hex_digit((*s)[2 * i]);
    int lo = hex_digit((*s)[2 * i + 1]);
    ok = hi >= 0 && lo >= 0;
    if (ok) bytes[i] = static_cast<char>((hi << 4) | lo);
  }
  if (!ok)
    error = "expects {\"hex\": ...} with " + std::to_string(2 * bytes.size()) + " hex digits (" +
            std::to_string(bytes.size()) + " bytes), got " + describe_json(j);
  return ok;
}

}  // namespace arkn
