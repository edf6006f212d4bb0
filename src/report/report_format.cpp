#include "report/report_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "report/short_decimal.h"

namespace arkn {
namespace {

// Short pieces are copied in whole moves of these sizes from sources that
// have them readable: the literal text before a conversion, and a field (its
// digits or its blanks). Texts and widths rarely exceed them.
constexpr std::size_t kTextMove = 32;
constexpr std::size_t kFieldMove = 32;
static_assert(kShortDecimalSize >= static_cast<int>(kFieldMove));


// The room one step takes at most on the fast path: its text, then a field
// written as blanks and digits in two moves, one of them shifted by the fill.
constexpr std::size_t kStepRoom = kTextMove + 2 * kFieldMove;

// n bytes of `c`, after the bytes of `head`: the sources of whole moves.
template <std::size_t N>
constexpr std::array<char, N> filled(std::string_view head, char c) {
  std::array<char, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = i < head.size() ? head[i] : c;
  return a;
}

// Blanks for a short fill.
constexpr auto kBlanks = filled<kFieldMove>("", ' ');

// A line being formatted: the steps write into a buffer on the stack through
// a pointer the caller keeps, and the buffer goes to the text in one append
// when it fills or the line is done.
class LineBuffer {
 public:
  explicit LineBuffer(std::string& out) : out_(out) {}
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  // Where the line starts.
  char* start() { return buf_; }

  // `at`, or the start again after the bytes before `at` went to the text
  // when fewer than n (at most kSize) are left after it.
  char* room(char* at, std::size_t n) {
    if (static_cast<std::size_t>(buf_ + kSize - at) >= n) return at;
    return flush(at);
  }

  // Hands the bytes before `at` to the text; the line starts again.
  [[gnu::noinline]] char* flush(char* at) {
    out_.append(buf_, static_cast<std::size_t>(at - buf_));
    return buf_;
  }

  // Appends n bytes of any length at `at`.
  [[gnu::noinline]] char* put(char* at, const char* data, std::size_t n) {
    at = room(at, n < kSize ? n : kSize);
    if (n > kSize) {
      out_.append(buf_, static_cast<std::size_t>(at - buf_));
      out_.append(data, n);
      return buf_;
    }
    std::memcpy(at, data, n);
    return at + n;
  }

  // Appends n blanks at `at`.
  char* blanks(char* at, std::size_t n) {
    for (;;) {
      at = room(at, kFieldMove);
      std::memcpy(at, kBlanks.data(), kFieldMove);
      if (n <= kFieldMove) return at + n;
      at += kFieldMove;
      n -= kFieldMove;
    }
  }

 private:
  static constexpr std::size_t kSize = 512;
  static_assert(kSize >= kStepRoom);

  std::string& out_;
  char buf_[kSize];
};

// Copies n bytes (at most kFieldMove) from a source with no more readable, in
// two overlapping moves instead of a call.
[[gnu::always_inline]] inline void copy_short(char* to, const char* from, std::size_t n) {
  static_assert(kFieldMove <= 32);
  if (n >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
}

// Writes the n bytes at `body` (kFieldMove of them readable, n at most that)
// padded with blanks to `width` (at most kFieldMove), on the right when
// `left`: the blanks and the body go in one whole move each. Returns the end.
[[gnu::always_inline]] inline char* put_field(char* at, const char* body, std::size_t n, int width,
                                              bool left) {
  const auto w = static_cast<std::size_t>(width);
  const std::size_t fill = w > n ? w - n : 0;
  if (left) {
    std::memcpy(at, body, kFieldMove);
    std::memcpy(at + n, kBlanks.data(), kFieldMove);
  } else {
    std::memcpy(at, kBlanks.data(), kFieldMove);
    std::memcpy(at + fill, body, kFieldMove);
  }
  return at + n + fill;
}

// The same for a field of any width or length, through the line's checks.
[[gnu::noinline]] char* put_padded(LineBuffer& line, char* at, const char* body, std::size_t n,
                                   int width, bool left) {
  const auto w = static_cast<std::size_t>(width);
  const std::size_t fill = w > n ? w - n : 0;
  if (!left && fill) at = line.blanks(at, fill);
  at = line.put(at, body, n);
  if (left && fill) at = line.blanks(at, fill);
  return at;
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

// A double as printf's f, e or g conversion, by std::to_chars; an outsize
// result (a huge value in f) by snprintf.
[[gnu::noinline]] char* put_long_double(LineBuffer& line, char* at, double v, char conv,
                                        int precision, int width, bool left) {
  const std::chars_format fmt = conv == 'f'   ? std::chars_format::fixed
                                : conv == 'e' ? std::chars_format::scientific
                                              : std::chars_format::general;
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  if (r.ec == std::errc())
    return put_padded(line, at, buf, static_cast<std::size_t>(r.ptr - buf), width, left);
  const std::string conversion = std::string(left ? "%-*.*" : "%*.*") + conv;
  const int n = std::snprintf(nullptr, 0, conversion.c_str(), width, precision, v);
  if (n <= 0) return at;
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), conversion.c_str(), width, precision, v);
  return line.put(at, big.data(), static_cast<std::size_t>(n));
}

// A double as printf's f, e or g conversion: the common values by the short
// exact path, the others by put_long_double.
[[gnu::always_inline]] inline char* put_double(LineBuffer& line, char* at, double v, char conv,
                                               int precision, int width, bool left, bool wide) {
  char digits[kShortDecimalSize];
  const int n = conv == 'e' ? 0 : short_decimal(v, conv, precision, digits);
  if (n == 0) return put_long_double(line, at, v, conv, precision, width, left);
  const auto size = static_cast<std::size_t>(n);
  if (wide || size > kFieldMove) return put_padded(line, at, digits, size, width, left);
  return put_field(at, digits, size, width, left);
}

// An integer in decimal.
template <class Int>
char* put_int(LineBuffer& line, char* at, Int v, int width, bool left, bool wide) {
  char digits[kFieldMove];
  const auto r = std::to_chars(digits, digits + kFieldMove, v);
  const auto n = static_cast<std::size_t>(r.ptr - digits);
  if (wide) return put_padded(line, at, digits, n, width, left);
  return put_field(at, digits, n, width, left);
}

// A text argument; a null pointer as glibc's printf writes it.
char* put_text(LineBuffer& line, char* at, const char* str, int width, bool left, bool wide) {
  if (!str) str = "(null)";
  const std::size_t n = std::strlen(str);
  if (wide || n > kFieldMove) return put_padded(line, at, str, n, width, left);
  const auto w = static_cast<std::size_t>(width);
  const std::size_t fill = w > n ? w - n : 0;
  if (left) {
    copy_short(at, str, n);
    std::memcpy(at + n, kBlanks.data(), kFieldMove);
  } else {
    std::memcpy(at, kBlanks.data(), kFieldMove);
    copy_short(at + fill, str, n);
  }
  return at + n + fill;
}

}  // namespace

// Appends the text of +0 in the double conversion of `step`, padded to its
// width, to `text` and notes where it is: the tables are full of zeros, and
// these are then copied as they stand. Conversions whose zero is long or takes
// the general path keep none.
void CompiledFormat::compile_zero(Step& step, std::string& text) {
  char digits[kShortDecimalSize];
  const int n = step.conv == 'e' ? 0 : short_decimal(0.0, step.conv, step.precision, digits);
  const std::size_t size = std::max(static_cast<std::size_t>(n), static_cast<std::size_t>(step.width));
  if (n == 0 || size > kFieldMove) return;
  step.zero_at = static_cast<std::uint32_t>(text.size());
  step.zero_size = static_cast<std::uint8_t>(size);
  const std::string blanks(size - static_cast<std::size_t>(n), ' ');
  if (!step.left) text += blanks;
  text.append(digits, static_cast<std::size_t>(n));
  if (step.left) text += blanks;
}

bool CompiledFormat::compile(std::string_view s) {
  text_.clear();
  steps_.clear();
  Step step;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t pct = s.find('%', i);
    const std::size_t end = pct == std::string_view::npos ? s.size() : pct;
    text_.append(s.substr(i, end - i));
    if (pct == std::string_view::npos) break;
    i = pct + 1;
    if (i < s.size() && s[i] == '%') {
      text_ += '%';
      ++i;
      continue;
    }
    while (i < s.size() && s[i] == '-') {
      step.left = true;
      ++i;
    }
    if (i < s.size() && s[i] == '0') return false;  // zero padding: not compiled
    if (i < s.size() && s[i] >= '1' && s[i] <= '9' && (step.width = read_number(s, i)) < 0) return false;
    if (i < s.size() && s[i] == '.') {
      ++i;
      if ((step.precision = read_number(s, i)) < 0) return false;
    }
    int longs = 0;
    while (i < s.size() && s[i] == 'l') ++longs, ++i;
    if (i >= s.size()) return false;
    const char c = s[i++];
    if (c == 'd' || c == 'i') {
      if (step.precision >= 0 || longs > 2) return false;
      step.kind = longs == 2 ? Kind::kLongLong : longs == 1 ? Kind::kLong : Kind::kInt;
    } else if (longs) {
      return false;
    } else if (c == 'c' && step.precision < 0) {
      step.kind = Kind::kChar;
    } else if (c == 's' && step.precision < 0) {
      step.kind = Kind::kString;
    } else if (c == 'f' || c == 'e' || c == 'g') {
      step.kind = Kind::kDouble;
      step.conv = c;
      if (step.precision < 0) step.precision = 6;
    } else {
      return false;
    }
    step.wide = static_cast<std::size_t>(step.width) > kFieldMove;
    step.text_size = static_cast<std::uint32_t>(text_.size() - step.text_at);
    if (step.kind == Kind::kDouble) compile_zero(step, text_);
    steps_.push_back(step);
    step = Step{};
    step.text_at = static_cast<std::uint32_t>(text_.size());
  }
  step.text_size = static_cast<std::uint32_t>(text_.size() - step.text_at);
  if (step.text_size) steps_.push_back(step);
  // The blanks after the texts let the last of them be copied in one move.
  text_.append(kTextMove, ' ');
  return true;
}

void CompiledFormat::format(std::va_list args, std::string& text) const {
  LineBuffer line(text);
  char* at = line.start();
  const char* texts = text_.data();
  for (const Step& s : steps_) {
    at = line.room(at, kStepRoom);
    if (s.text_size <= kTextMove) {
      std::memcpy(at, texts + s.text_at, kTextMove);
      at += s.text_size;
    } else {
      at = line.room(line.put(at, texts + s.text_at, s.text_size), kStepRoom);
    }
    switch (s.kind) {
      case Kind::kNone:
        break;
      case Kind::kInt:
        at = put_int(line, at, va_arg(args, int), s.width, s.left, s.wide);
        break;
      case Kind::kLong:
        at = put_int(line, at, va_arg(args, long), s.width, s.left, s.wide);
        break;
      case Kind::kLongLong:
        at = put_int(line, at, va_arg(args, long long), s.width, s.left, s.wide);
        break;
      case Kind::kChar: {
        const char ch[kFieldMove] = {static_cast<char>(va_arg(args, int))};
        at = s.wide ? put_padded(line, at, ch, 1, s.width, s.left) : put_field(at, ch, 1, s.width, s.left);
        break;
      }
      case Kind::kString:
        at = put_text(line, at, va_arg(args, const char*), s.width, s.left, s.wide);
        break;
      case Kind::kDouble: {
        const double v = va_arg(args, double);
        if (s.zero_size && std::bit_cast<std::uint64_t>(v) == 0) {  // +0, as compiled
          std::memcpy(at, texts + s.zero_at, kFieldMove);
          at += s.zero_size;
          break;
        }
        at = put_double(line, at, v, s.conv, s.precision, s.width, s.left, s.wide);
        break;
      }
    }
  }
  line.flush(at);
}

}  // namespace arkn
