#include "report/report_format.h"

#include <charconv>
#include <cstddef>
#include <cstdio>

#include "report/short_decimal.h"

namespace arkn {
namespace {

// Appends `body` padded with blanks to `width`, on the right when `left`.
void pad(std::string& out, std::string_view body, int width, bool left) {
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  const std::size_t fill = body.size() < w ? w - body.size() : 0;
  // Most fields fill their width exactly, so the blanks are skipped unless due.
  if (fill && !left) out.append(fill, ' ');
  out.append(body);
  if (fill && left) out.append(fill, ' ');
}

// Reads the digits at s[i], advancing i; -1 when there are none or too many.
int read_number(std::string_view s, std::size_t& i) {
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return -1;
  int n = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    n = n * 10 + (s[i++] - '0');
    if (n > 4096) return -1;
  }
  return n;
}

// A double as printf's f, e or g conversion with the given precision: the
// common values by the short exact path, the others by std::to_chars; an
// outsize result (a huge value in f) falls back to snprintf.
void put_double(std::string& out, double v, char conv, int precision, int width, bool left) {
  const std::chars_format fmt = conv == 'f'   ? std::chars_format::fixed
                                : conv == 'e' ? std::chars_format::scientific
                                              : std::chars_format::general;
  char buf[400];
  const int quick = conv == 'e' ? 0 : short_decimal(v, conv, precision < 0 ? 6 : precision, buf);
  if (quick > 0) return pad(out, std::string_view(buf, static_cast<std::size_t>(quick)), width, left);
  const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision < 0 ? 6 : precision);
  if (r.ec == std::errc()) return pad(out, std::string_view(buf, r.ptr - buf), width, left);
  const std::string conversion = std::string(left ? "%-*.*" : "%*.*") + conv;
  const int p = precision < 0 ? 6 : precision;
  const int n = std::snprintf(nullptr, 0, conversion.c_str(), width, p, v);
  if (n <= 0) return;
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), conversion.c_str(), width, p, v);
  big.pop_back();
  out += big;
}

// An integer in decimal.
template <class Int>
void put_int(std::string& out, Int v, int width, bool left) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  pad(out, std::string_view(buf, r.ptr - buf), width, left);
}

}  // namespace

bool CompiledFormat::compile(std::string_view fmt) {
  text_.assign(fmt);
  pieces_.clear();
  const std::string_view s = text_;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t pct = s.find('%', i);
    const std::size_t end = pct == std::string_view::npos ? s.size() : pct;
    if (end > i) pieces_.push_back({Kind::kText, s.substr(i, end - i)});
    if (pct == std::string_view::npos) break;
    i = pct + 1;
    if (i < s.size() && s[i] == '%') {
      pieces_.push_back({Kind::kText, s.substr(i, 1)});
      ++i;
      continue;
    }
    Piece p;
    while (i < s.size() && s[i] == '-') {
      p.left = true;
      ++i;
    }
    if (i < s.size() && s[i] == '0') return false;  // zero padding: not compiled
    if (i < s.size() && s[i] >= '1' && s[i] <= '9' && (p.width = read_number(s, i)) < 0) return false;
    if (i < s.size() && s[i] == '.') {
      ++i;
      if ((p.precision = read_number(s, i)) < 0) return false;
    }
    int longs = 0;
    while (i < s.size() && s[i] == 'l') ++longs, ++i;
    if (i >= s.size()) return false;
    const char c = s[i++];
    if (c == 'd' || c == 'i') {
      if (p.precision >= 0 || longs > 2) return false;
      p.kind = longs == 2 ? Kind::kLongLong : longs == 1 ? Kind::kLong : Kind::kInt;
    } else if (longs) {
      return false;
    } else if (c == 'c' && p.precision < 0) {
      p.kind = Kind::kChar;
    } else if (c == 's' && p.precision < 0) {
      p.kind = Kind::kString;
    } else if (c == 'f' || c == 'e' || c == 'g') {
      p.kind = Kind::kDouble;
      p.conv = c;
    } else {
      return false;
    }
    pieces_.push_back(p);
  }
  return true;
}

void CompiledFormat::format(std::va_list args, std::string& out) const {
  for (const Piece& p : pieces_) {
    switch (p.kind) {
      case Kind::kText:
        out.append(p.text);
        break;
      case Kind::kInt:
        put_int(out, va_arg(args, int), p.width, p.left);
        break;
      case Kind::kLong:
        put_int(out, va_arg(args, long), p.width, p.left);
        break;
      case Kind::kLongLong:
        put_int(out, va_arg(args, long long), p.width, p.left);
        break;
      case Kind::kChar: {
        const char ch = static_cast<char>(va_arg(args, int));
        pad(out, std::string_view(&ch, 1), p.width, p.left);
        break;
      }
      case Kind::kString: {
        const char* str = va_arg(args, const char*);
        pad(out, str ? std::string_view(str) : std::string_view("(null)"), p.width, p.left);
        break;
      }
      case Kind::kDouble:
        put_double(out, va_arg(args, double), p.conv, p.precision, p.width, p.left);
        break;
    }
  }
}

}  // namespace arkn
