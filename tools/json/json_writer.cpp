/*
 * Builds the JSON tree by keeping a stack of open containers, with each new value placed in the
 * innermost one.
 */
#include "json/json_writer.h"

namespace arkn {

JsonWriter::JsonWriter(Json& root) {
  root = Json::object();
  stack_.push_back(&root);
}

Json& JsonWriter::slot(const char* name) {
  Json& top = *stack_.back();
  if (name) return top[name];
  top.push_back(Json());
  return top.back();
}

void JsonWriter::open(const char* name, Json empty) {
  Json& s = slot(name);
  s = std::move(empty);
  // The address is taken in the tree itself, so later fields land there.
  stack_.push_back(&s);
}

}  // namespace arkn
