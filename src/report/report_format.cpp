#include "report/report_format.h"

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "report/short_decimal.h"

namespace arkn {
namespace {

// Short pieces are copied in one move of this many bytes from a source that
// has them all readable: fields and literal runs rarely exceed it.
constexpr std::size_t kChunk = 16;

// kChunk blanks, the source of a short fill.
constexpr char kBlanks[kChunk + 1] = "                ";

// A line being formatted: the pieces go into a buffer on the stack, and the
// buffer goes to the text in one append when it fills or the line is done.
class LineBuffer {
 public:
  explicit LineBuffer(std::string& out) : out_(out) {}
  ~LineBuffer() { flush(); }
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  // Appends n bytes from a source that has at least kChunk bytes readable
  // when n is at most kChunk.
  void put_readable(const char* data, std::size_t n) {
    if (n > kChunk) return put(data, n);
    if (static_cast<std::size_t>(buf_ + kSize - at_) < kChunk) flush();
    std::memcpy(at_, data, kChunk);
    at_ += n;
  }

  // Appends n bytes.
  void put(const char* data, std::size_t n) {
    if (static_cast<std::size_t>(buf_ + kSize - at_) < n) flush();
    if (n > kSize) {
      out_.append(data, n);
      return;
    }
    std::memcpy(at_, data, n);
    at_ += n;
  }

  // Appends n blanks.
  void blanks(std::size_t n) {
    if (n > kChunk) return long_blanks(n);
    put_readable(kBlanks, n);
  }

  // Appends n blanks, more than kChunk of them.
  [[gnu::noinline]] void long_blanks(std::size_t n) {
    for (; n > kChunk; n -= kChunk) put_readable(kBlanks, kChunk);
    put_readable(kBlanks, n);
  }

  // Appends the n bytes at `body` padded with blanks to `width`, on the right
  // when `left`; `body` has kChunk bytes readable when n is at most kChunk.
  [[gnu::always_inline]] void pad(const char* body, std::size_t n, int width, bool left) {
    const std::size_t fill = static_cast<std::size_t>(width) > n ? width - n : 0;
    if (!left) blanks(fill);
    put_readable(body, n);
    if (left) blanks(fill);
  }

  // Appends a text argument padded to `width`.
  void pad_text(std::string_view text, int width, bool left) {
    const std::size_t fill = static_cast<std::size_t>(width) > text.size() ? width - text.size() : 0;
    if (!left) blanks(fill);
    put(text.data(), text.size());
    if (left) blanks(fill);
  }

  // A place with room for n bytes (n at most kSize); advance() takes those written.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(buf_ + kSize - at_) < n) flush();
    return at_;
  }
  void advance(std::size_t n) { at_ += n; }

  // Pads the n bytes just written to `width`: blanks after them when `left`,
  // or before them, moved byte by byte (they were written so a moment ago).
  void pad_written(std::size_t n, int width, bool left) {
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (n >= w) return;
    const std::size_t fill = w - n;
    if (left) return blanks(fill);
    if (static_cast<std::size_t>(buf_ + kSize - at_) < fill) {
      // Too little room to move them: they go out first, then the blanks and
      // them again, from a copy.
      char copy[kShortDecimalSize];
      std::memcpy(copy, at_ - n, n);
      at_ -= n;
      blanks(fill);
      return put(copy, n);
    }
    char* body = at_ - n;
    for (std::size_t i = n; i-- > 0;) body[fill + i] = body[i];
    std::memset(body, ' ', fill);
    at_ += fill;
  }

  // Hands what is buffered to the text.
  void flush() {
    out_.append(buf_, static_cast<std::size_t>(at_ - buf_));
    at_ = buf_;
  }

 private:
  static constexpr std::size_t kSize = 512;

  std::string& out_;
  char buf_[kSize];
  char* at_ = buf_;
};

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

// A double as printf's f, e or g conversion, by std::to_chars; an outsize
// result (a huge value in f) by snprintf.
[[gnu::noinline]] void put_long_double(LineBuffer& out, double v, char conv, int precision,
                                       int width, bool left) {
  const std::chars_format fmt = conv == 'f'   ? std::chars_format::fixed
                                : conv == 'e' ? std::chars_format::scientific
                                              : std::chars_format::general;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  if (r.ec == std::errc()) return out.pad(buf, static_cast<std::size_t>(r.ptr - buf), width, left);
  const std::string conversion = std::string(left ? "%-*.*" : "%*.*") + conv;
  const int n = std::snprintf(nullptr, 0, conversion.c_str(), width, precision, v);
  if (n <= 0) return;
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), conversion.c_str(), width, precision, v);
  out.put(big.data(), static_cast<std::size_t>(n));
}

// A double as printf's f, e or g conversion: the common values by the short
// exact path, written in place, the others by put_long_double.
void put_double(LineBuffer& out, double v, char conv, int precision, int width, bool left) {
  const int n = conv == 'e' ? 0 : short_decimal(v, conv, precision, out.room(kShortDecimalSize));
  if (n == 0) return put_long_double(out, v, conv, precision, width, left);
  out.advance(static_cast<std::size_t>(n));
  out.pad_written(static_cast<std::size_t>(n), width, left);
}

// An integer in decimal, written in place.
template <class Int>
void put_int(LineBuffer& out, Int v, int width, bool left) {
  constexpr std::size_t kDigits = 24;
  char* at = out.room(kDigits);
  const auto r = std::to_chars(at, at + kDigits, v);
  const auto n = static_cast<std::size_t>(r.ptr - at);
  out.advance(n);
  out.pad_written(n, width, left);
}

}  // namespace

bool CompiledFormat::compile(std::string_view fmt) {
  // The blanks after the text let its last piece be copied in one move.
  text_.assign(fmt);
  text_.append(kChunk, ' ');
  pieces_.clear();
  const std::string_view s = std::string_view(text_).substr(0, fmt.size());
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
      if (p.precision < 0) p.precision = 6;
    } else {
      return false;
    }
    pieces_.push_back(p);
  }
  return true;
}

void CompiledFormat::format(std::va_list args, std::string& text) const {
  LineBuffer out(text);
  for (const Piece& p : pieces_) {
    switch (p.kind) {
      case Kind::kText:
        out.put_readable(p.text.data(), p.text.size());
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
        const char ch[kChunk] = {static_cast<char>(va_arg(args, int))};
        out.pad(ch, 1, p.width, p.left);
        break;
      }
      case Kind::kString: {
        const char* str = va_arg(args, const char*);
        out.pad_text(str ? std::string_view(str) : std::string_view("(null)"), p.width, p.left);
        break;
      }
      case Kind::kDouble:
        put_double(out, va_arg(args, double), p.conv, p.precision, p.width, p.left);
        break;
    }
  }
}

}  // namespace arkn
