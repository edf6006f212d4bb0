#pragma once
// Reads a record from a JSON object written by JsonWriter, or by hand.
//
// A field missing from the JSON keeps the value the record has; an array may
// be shorter than its table, and the entries after it keep theirs. Anything
// else that does not match the record stops the reading with an error that
// names the field by its path, "conturs[2].vec[9]: expects an integer ...":
// an unknown field, a value of the wrong kind or out of range, a text longer
// than its field, an array longer than its table.
#include <cstdint>
#include <string>
#include <vector>

#include "json/json_leaf.h"
#include "model/field_visitor.h"

namespace arkn {

class JsonReader : public FieldWalker<JsonReader> {
 public:
  using FieldWalker<JsonReader>::operator();

  explicit JsonReader(const JsonIn& root);

  void operator()(const char* name, std::int16_t& x) { read_int(name, x, INT16_MIN, INT16_MAX); }
  void operator()(const char* name, std::uint8_t& x) { read_int(name, x, 0, UINT8_MAX); }
  void operator()(const char* name, double& x) {
    std::string e;
    if (const JsonIn* j = field(name); j && !double_from_json(*j, x, e)) fail(child_path(name), e);
  }
  template <std::size_t N, std::size_t P>
  void operator()(const char* name, Text<N, P>& t) {
    std::string e;
    if (const JsonIn* j = field(name); j && !text_from_json(*j, t, e)) fail(child_path(name), e);
  }

  // Opening a record or a table checks the kind of its JSON value, and a
  // table its length; closing a record checks for fields it does not have.
  void enter_record(const char* name);
  void leave_record(const char*);
  void enter_array(const char* name, std::size_t n);
  void leave_array(const char*, std::size_t) { frames_.pop_back(); }
  void enter_element(std::size_t i) { frames_.back().index = i; }

  // Ends the walk: checks the top-level object for unknown fields. True when
  // everything was read.
  bool finish();
  const std::string& error() const { return error_; }

 private:
  // An open object or array of the JSON, beside the record or table it fills.
  struct Frame {
    const JsonIn* node;               // nullptr: absent from the JSON, nothing to read
    std::string path;               // "conturs[2]"; empty at the top level
    std::size_t index = 0;          // the element being read, in an array
    std::vector<const char*> seen;  // the fields of the record, in an object

    Frame(const JsonIn* n, std::string p) : node(n), path(std::move(p)) {}
  };

  // Reads an integer field of type T within min..max.
  template <class T>
  void read_int(const char* name, T& x, long min, long max) {
    long v = 0;
    std::string e;
    const JsonIn* j = field(name);
    if (!j) return;
    if (int_from_json(*j, min, max, v, e))
      x = static_cast<T>(v);
    else
      fail(child_path(name), e);
  }

  // The JSON value of field `name` of the open record, or of the current
  // element of the open array when `name` is null; nullptr when absent or
  // after an error.
  const JsonIn* field(const char* name);
  // The path of field `name` (or of the current element) of the open frame.
  std::string child_path(const char* name) const;
  // Fails on the first member of the frame's object that is not a field it visited.
  void check_unknown_fields(const Frame& f);
  // Keeps the first error only: later ones follow from it.
  void fail(const std::string& path, const std::string& what);

  std::vector<Frame> frames_;
  std::string error_;
};

// Reads a record from a JSON object over its current values; on failure sets
// `error` to "path: what" (the record may then be partly changed).
template <class R>
bool record_from_json(const JsonIn& j, R& record, std::string& error) {
  JsonReader r(j);
  visit(r, record);
  bool ok = r.finish();
  if (!ok) error = r.error();
  return ok;
}

}  // namespace arkn
