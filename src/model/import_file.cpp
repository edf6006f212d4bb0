#include "model/import_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "model/cp866.h"
#include "model/file_io.h"
#include "model/limits.h"
#include "model/module_recognition.h"

namespace arkn {
namespace {

// Parameter codes of the file count from 1.
constexpr int kFileParL = 1;
constexpr int kFileParMax = 9;       // argument parameters: L .. d2B/dt2
constexpr int kFileLinkParMax = 3;   // contour unknowns and links: L, A, B
constexpr int kFileUnknownMax = 4;   // an unknown may also be empty
constexpr int kMaxLinks = kMaxVec * 3;
constexpr int kMaxSkipped = 10000;   // skipped groups, and numbers in one group
constexpr int kMaxUnit = 2;

// Thrown inside the reader only: the first item that does not fit.
struct Stop {
  ImportError error;
};

// The numbers after the text blocks, one item after another.
class Items {
 public:
  explicit Items(std::string_view text) : text_(text) {}

  int count() const { return count_; }

  // A whole number within [lo, hi].
  int integer(int lo, int hi) {
    const std::string_view t = token();
    long long v = 0;
    const char* first = t.data() + (t.front() == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec == std::errc::result_out_of_range) throw Stop{ImportError::kOutOfRange};
    if (ec != std::errc() || end != t.data() + t.size()) throw Stop{ImportError::kBadNumber};
    if (v < lo || v > hi) throw Stop{ImportError::kOutOfRange};
    return static_cast<int>(v);
  }

  // A finite real number.
  double real() { return to_real(token()); }

  // Two reals written "x,y".
  void pair(double& x, double& y) {
    const std::string_view t = token();
    const std::size_t comma = t.find(',');
    if (comma == std::string_view::npos) throw Stop{ImportError::kBadNumber};
    x = to_real(t.substr(0, comma));
    // The second number may stand after blanks, as a formatted read allows.
    std::string_view rest = t.substr(comma + 1);
    if (rest.empty()) rest = token();
    y = to_real(rest);
  }

 private:
  static bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  }
  // The next run of non-blank characters; counts the item.
  std::string_view token() {
    ++count_;
    while (at_ < text_.size() && blank(text_[at_])) ++at_;
    if (at_ == text_.size()) throw Stop{ImportError::kTruncated};
    const std::size_t from = at_;
    while (at_ < text_.size() && !blank(text_[at_])) ++at_;
    const std::string_view t = text_.substr(from, at_ - from);
    for (char c : t) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u >= 0x7F) throw Stop{ImportError::kNotText};
    }
    return t;
  }
  static double to_real(std::string_view t) {
    if (t.empty()) throw Stop{ImportError::kBadNumber};
    double v = 0;
    const char* first = t.data() + (t.front() == '+' ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
      throw Stop{ec == std::errc::result_out_of_range ? ImportError::kOutOfRange
                                                      : ImportError::kBadNumber};
    return v;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int count_ = 0;
};

// A text block: its characters up to the first NUL (or line end), the rest
// of the field NULs.
template <std::size_t N, std::size_t P>
void set_block(Text<N, P>& field, std::string_view block, std::size_t keep) {
  std::size_t n = 0;
  while (n < block.size() && n < keep && n < N - 1 && block[n] != '\0' && block[n] != '\n' &&
         block[n] != '\r')
    ++n;
  field.bytes.fill(0);
  for (std::size_t i = 0; i < n; ++i) field.bytes[i] = block[i];
}

// Positions 0 and last of a per-position table hold the two values given;
// everything between is left to the completion rule.
void set_ends(Arg& a, int n, double first, double last) {
  a.given.fill(0);
  a.value[static_cast<std::size_t>(n - 1)] = last;
  a.value[0] = first;
  a.given[0] = a.given[static_cast<std::size_t>(n - 1)] = 1;
}

// The arguments: vector, parameter code, first and last value of each.
void read_args(Items& in, MODEL& m, int n) {
  m.n_arg = static_cast<std::int16_t>(in.integer(1, kMaxArg));
  for (int i = 0; i < m.n_arg; ++i) {
    Arg& a = m.args[static_cast<std::size_t>(i)];
    a.vec = static_cast<std::int16_t>(in.integer(1, kMaxVec));
    a.par = static_cast<std::int16_t>(in.integer(kFileParL, kFileParMax) - 1);
    const double first = in.real();
    set_ends(a, n, first, in.real());
  }
}

// True when parameter `par` of vector `vec` is driven by a model argument.
bool driven(const MODEL& m, int vec, int par) {
  for (int i = 0; i < m.n_arg; ++i)
    if (m.args[static_cast<std::size_t>(i)].vec == vec &&
        m.args[static_cast<std::size_t>(i)].par == par)
      return true;
  return false;
}

// The links of a contour: target, then source and Delta unless an argument
// drives the target.
void read_links(Items& in, MODEL& m) {
  const int links = in.integer(0, kMaxLinks);
  for (int l = 0; l < links; ++l) {
    const int vec = in.integer(1, kMaxVec);
    const int par = in.integer(kFileParL, kFileLinkParMax) - 1;
    if (driven(m, vec, par)) continue;
    Vector& v = m.vectors[static_cast<std::size_t>(vec)];
    const auto p = static_cast<std::size_t>(par);
    v.link_vec[p] = static_cast<std::int16_t>(in.integer(1, kMaxVec));
    v.link_par[p] = static_cast<std::int16_t>(in.integer(kFileParL, kFileLinkParMax) - 1);
    v.link_op[p] = 0;
    v.link_k[p] = in.real();
  }
}

// One contour: its number (plus one is the record), its vectors with their
// lengths and angles, its unknowns and links.
void read_contour(Items& in, MODEL& m, int i) {
  // The record is the number read plus one; only records 0..5 exist.
  const int c = in.integer(-1, kMaxContur - 2) + 1;
  m.contur_order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(c);
  CONTUR& k = m.conturs[static_cast<std::size_t>(c)];
  in.integer(-32768, 32767);
  k.n_vec = static_cast<std::int16_t>(in.integer(1, kMaxContVec));
  for (int u = 0; u < 2; ++u) {
    k.unk_vec[static_cast<std::size_t>(u)] = static_cast<std::int16_t>(in.integer(0, kMaxVec));
    k.unk_par[static_cast<std::size_t>(u)] =
        static_cast<std::int16_t>(in.integer(kFileParL, kFileUnknownMax) - 1);
  }
  k.variant[0] = static_cast<std::int16_t>(in.integer(0, 4));
  for (int j = 0; j < k.n_vec; ++j) {
    const int vec = in.integer(1, kMaxVec);
    k.vec[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(vec);
    Vector& v = m.vectors[static_cast<std::size_t>(vec)];
    in.pair(v.par[0], v.par[1]);
  }
  read_links(in, m);
}

// The groups the model does not keep: two numbers, a count, that many numbers.
void skip_groups(Items& in) {
  const int groups = in.integer(0, kMaxSkipped);
  for (int g = 0; g < groups; ++g) {
    in.integer(-32768, 32767);
    in.integer(-32768, 32767);
    const int k = in.integer(0, kMaxSkipped);
    for (int i = 0; i < k; ++i) in.integer(-32768, 32767);
  }
}

// Everything after the text blocks, in the order of the file.
void read_numbers(Items& in, MODEL& m) {
  in.integer(-32768, 32767);
  in.integer(-32768, 32767);
  const int n = in.integer(1, kMaxPos);
  m.n_pos = static_cast<std::int16_t>(n);
  if (m.cur_pos >= n) m.cur_pos = 0;
  set_ends(m.time_arg, n, 0, in.real());
  read_args(in, m, n);
  m.n_contur = static_cast<std::int16_t>(in.integer(1, kMaxContur));
  for (int i = 0; i < m.n_contur; ++i) read_contour(in, m, i);
  skip_groups(in);
  for (int i = 0; i < m.n_contur; ++i) {
    CONTUR& k = m.conturs[static_cast<std::size_t>(m.contur_order[static_cast<std::size_t>(i)])];
    k.xo = in.real();
    k.yo = in.real();
    k.zo = in.real();
  }
  ED_IZM& u = m.units;
  for (std::int16_t* unit : {&u.u_len, &u.u_ang, &u.u_lvel, &u.u_avel, &u.u_lacc, &u.u_aacc})
    *unit = static_cast<std::int16_t>(in.integer(0, kMaxUnit));
}

}  // namespace

ImportStatus import_older_text(MODEL& model, std::string_view text) {
  ImportStatus st;
  if (text.size() > kImportLimit) return {ImportError::kTooLarge, 0};
  if (text.size() < kImportAuthorBlock + kImportThemeBlock) return {ImportError::kTruncated, 0};
  auto copy = std::make_unique<MODEL>(model);
  set_block(copy->author, text.substr(0, kImportAuthorBlock), kImportAuthorBlock);
  set_block(copy->theme, text.substr(kImportAuthorBlock, kImportThemeBlock), 30);
  Items in(text.substr(kImportAuthorBlock + kImportThemeBlock));
  try {
    read_numbers(in, *copy);
  } catch (const Stop& s) {
    return {s.error, in.count()};
  }
  recognise_modules(*copy);
  model = *copy;
  return st;
}

ImportStatus import_older(MODEL& model, const std::string& path) {
  std::string bytes;
  const FileStatus fs = read_file_bytes(path, kImportLimit + 1, bytes);
  if (!fs.ok()) return {ImportError::kNotOpened, 0, fs.error};
  return import_older_text(model, bytes);
}

std::string import_error_text(const ImportStatus& s) {
  const char* what = "";
  switch (s.error) {
    case ImportError::kNone: return {};
    case ImportError::kNotOpened: what = "файл не прочитан"; break;
    case ImportError::kTooLarge: what = "файл слишком велик"; break;
    case ImportError::kTruncated: what = "файл оборван"; break;
    case ImportError::kNotText: what = "не текстовый файл"; break;
    case ImportError::kBadNumber: what = "не число"; break;
    case ImportError::kOutOfRange: what = "значение вне пределов"; break;
  }
  std::string line = " Файл ARK6_6 не считан: " + std::string(what);
  if (s.item > 0) line += ", число " + std::to_string(s.item);
  return cp866(line + " ");
}

}  // namespace arkn
