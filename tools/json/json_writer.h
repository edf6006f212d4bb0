#pragma once
// Writes a record as a JSON object: fields by name in file order, nested as the
// records nest, arrays as arrays, leaves in the forms of json_leaf.h.
#include <cstdint>
#include <vector>

#include "json/json_leaf.h"
#include "model/field_visitor.h"

namespace arkn {

class JsonWriter : public FieldWalker<JsonWriter> {
 public:
  using FieldWalker<JsonWriter>::operator();

  // Fills `root`, which becomes an object, with the fields visited.
  explicit JsonWriter(Json& root);

  void operator()(const char* name, std::int16_t& x) { slot(name) = x; }
  void operator()(const char* name, std::uint8_t& x) { slot(name) = x; }
  void operator()(const char* name, double& x) { slot(name) = double_to_json(x); }
  template <std::size_t N, std::size_t P>
  void operator()(const char* name, Text<N, P>& t) {
    slot(name) = text_to_json(t);
  }

  void enter_record(const char* name) { open(name, Json::object()); }
  void leave_record(const char*) { stack_.pop_back(); }
  void enter_array(const char* name, std::size_t) { open(name, Json::array()); }
  void leave_array(const char*, std::size_t) { stack_.pop_back(); }

 private:
  // The place of field `name` in the open object, or of the next element of the open array.
  Json& slot(const char* name);
  // Puts an empty object or array in the next slot and makes it the open container.
  void open(const char* name, Json empty);

  // The open containers, outermost first. Only the innermost grows, so the
  // pointers to its ancestors stay valid.
  std::vector<Json*> stack_;
};

// The JSON object of a record.
template <class R>
Json record_to_json(const R& record) {
  Json root;
  JsonWriter w(root);
  visit(w, const_cast<R&>(record));  // the writer only reads the fields
  return root;
}

}  // namespace arkn
