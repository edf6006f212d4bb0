/*
 * Walks a JSON tree in step with the visit of a record, keeping one frame for each open record or
 * table. A frame whose node is null stands for a part that is absent or of the wrong kind: lookups
 * in it find nothing, so the fields below it keep their values. The first error stops all further
 * lookups, while the walk itself runs on to its end.
 */
#include "json/json_reader.h"

#include <algorithm>

namespace arkn {

JsonReader::JsonReader(const JsonIn& root) {
  frames_.emplace_back(&root, "");
  if (!root.is_object()) {
    fail("", "expects an object, got " + describe_json(root));
    frames_.back().node = nullptr;
  }
}

const JsonIn* JsonReader::field(const char* name) {
  Frame& f = frames_.back();
  // Noted before any early return, and also when the JSON lacks the field, so that `seen` lists
  // what the record has.
  if (name) f.seen.push_back(name);
  if (!error_.empty() || !f.node) return nullptr;
  if (name) {
    auto it = f.node->find(name);
    return it == f.node->end() ? nullptr : &*it;
  }
  // Past the end of a shorter array this gives nullptr, and the remaining entries of the table
  // stay as they were.
  return f.index < f.node->size() ? &(*f.node)[f.index] : nullptr;
}

std::string JsonReader::child_path(const char* name) const {
  const Frame& f = frames_.back();
  if (!name) return f.path + "[" + std::to_string(f.index) + "]";
  return f.path.empty() ? std::string(name) : f.path + "." + name;
}

void JsonReader::enter_record(const char* name) {
  const JsonIn* j = field(name);
  std::string path = child_path(name);
  if (j && !j->is_object()) {
    fail(path, "expects an object, got " + describe_json(*j));
    j = nullptr;
  }
  // Pushed even when `j` is null, so that the pop in leave_record always has its match.
  frames_.emplace_back(j, std::move(path));
}

void JsonReader::leave_record(const char*) {
  // Must wait until the record is left, when `seen` is complete.
  check_unknown_fields(frames_.back());
  frames_.pop_back();
}

void JsonReader::enter_array(const char* name, std::size_t n) {
  const JsonIn* j = field(name);
  std::string path = child_path(name);
  if (j && !j->is_array()) {
    fail(path, "expects an array of up to " + std::to_string(n) + " entries, got " + describe_json(*j));
    j = nullptr;
  } else if (j && j->size() > n) {
    fail(path, "has " + std::to_string(j->size()) + " entries, the table holds " + std::to_string(n));
    j = nullptr;
  }
  frames_.emplace_back(j, std::move(path));
}

bool JsonReader::finish() {
  // The top-level record has no leave_record call of its own in this count: one frame left means
  // that each opened one was closed.
  if (frames_.size() == 1) check_unknown_fields(frames_.back());
  return error_.empty();
}

void JsonReader::check_unknown_fields(const Frame& f) {
  if (!error_.empty() || !f.node) return;
  for (const auto& item : f.node->items()) {
    const std::string& key = item.key();
    auto known = [&](const char* s) { return key == s; };
    if (std::none_of(f.seen.begin(), f.seen.end(), known)) {
      fail(f.path.empty() ? key : f.path + "." + key, "unknown field");
      return;
    }
  }
}

void JsonReader::fail(const std::string& path, const std::string& what) {
  if (error_.empty()) error_ = (path.empty() ? std::string("top level") : path) + ": " + what;
}

}  // namespace arkn
