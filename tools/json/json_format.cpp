#include "json/json_format.h"

#include <algorithm>
#include <vector>

namespace arkn {
namespace {

constexpr std::size_t kWidth = 100;  // columns a packed array line may fill
constexpr std::size_t kStep = 2;     // indentation per level

// The compact text of one value, UTF-8 as it is.
std::string plain(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::strict); }

// True for a value written on one line: a plain value, or an object of one
// plain member (the {"hex": …} and {"bits": …} forms).
bool is_flat(const Json& j) {
  return j.is_primitive() || (j.is_object() && j.size() == 1 && j.begin()->is_primitive());
}

// A flat value on one line, with a blank after the colon of a one-member object.
std::string flat(const Json& j) {
  if (j.is_primitive()) return plain(j);
  return "{" + plain(j.begin().key()) + ": " + plain(*j.begin()) + "}";
}

// Writes a value into `out`, indenting by kStep per level.
class Formatter {
 public:
  // Writes `j` starting at column `column` of a line indented by `indent`.
  void value(const Json& j, std::size_t indent, std::size_t column) {
    if (is_flat(j))
      out += flat(j);
    else if (j.is_object())
      object(j, indent);
    else if (std::all_of(j.begin(), j.end(), is_flat))
      flat_array(j, indent, column);
    else
      nested_array(j, indent);
  }

  std::string out;

 private:
  // An object: one member per line.
  void object(const Json& j, std::size_t indent) {
    if (j.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    std::size_t i = 0;
    for (const auto& item : j.items()) {
      std::string key = plain(item.key()) + ": ";
      out += std::string(indent + kStep, ' ') + key;
      value(item.value(), indent + kStep, indent + kStep + key.size());
      out += ++i < j.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "}";
  }

  // An array of objects or arrays: one element per line.
  void nested_array(const Json& j, std::size_t indent) {
    out += "[\n";
    for (std::size_t i = 0; i < j.size(); ++i) {
      out += std::string(indent + kStep, ' ');
      value(j[i], indent + kStep, indent + kStep);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "]";
  }

  // Plain values on one line when they fit, else packed into lines.
  void flat_array(const Json& j, std::size_t indent, std::size_t column) {
    std::vector<std::string> items;
    std::size_t total = 0;
    for (const Json& e : j) {
      items.push_back(flat(e));
      total += items.back().size() + 2;
    }
    if (items.empty() || column + total <= kWidth) {
      out += "[";
      for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
      out += "]";
      return;
    }
    std::string pad(indent + kStep, ' ');
    out += "[\n" + pad;
    std::size_t col = pad.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool last = i + 1 == items.size();
      std::string item = items[i] + (last ? "" : ",");
      if (col > pad.size() && col + 1 + item.size() > kWidth) {
        out += "\n" + pad;
        col = pad.size();
      } else if (col > pad.size()) {
        out += " ";
        ++col;
      }
      out += item;
      col += item.size();
    }
    out += "\n" + std::string(indent, ' ') + "]";
  }
};

}  // namespace

std::string format_json(const Json& j) {
  Formatter f;
  f.value(j, 0, 0);
  return f.out + "\n";
}

}  // namespace arkn
