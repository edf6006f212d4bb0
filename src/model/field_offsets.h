/*
 * Walks a record through its visitor and adds up leaf widths, so that every field path gets its
 * offset and size in the packed byte image; no field value is read. Leaves are stored as they are
 * met, while arrays and nested records are stored on leaving, once their extent is known. The
 * running end offset links these steps, so one instance serves one walk.
 */
#pragma once
// The offset and size of every field of a record's byte image, by its path
// ("dinam.forces[1].app_vec"): the layout as the visitors see it.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "model/field_visitor.h"

namespace arkn {

struct FieldSpan {
  std::size_t offset = 0;
  std::size_t size = 0;
};

class FieldOffsets : public FieldWalker<FieldOffsets> {
 public:
  using FieldWalker<FieldOffsets>::operator();

  void operator()(const char* name, std::int16_t&) { leaf(name, 2); }
  void operator()(const char* name, std::uint8_t&) { leaf(name, 1); }
  void operator()(const char* name, double&) { leaf(name, 8); }
  template <std::size_t N, std::size_t P>
  void operator()(const char* name, Text<N, P>&) { leaf(name, N); }

  void enter_record(const char* name) { open(name); }
  void leave_record(const char*) { close(); }
  void enter_array(const char* name, std::size_t) { open(name); }
  void leave_array(const char*, std::size_t) { close(); }
  void enter_element(std::size_t i) { index_ = static_cast<long>(i); }

  std::map<std::string, FieldSpan> fields;
  std::size_t end = 0;

 private:
  std::string child(const char* name) {
    std::string base = path_.empty() ? std::string() : path_.back();
    // A null name marks an array element. One index suffices even for nested arrays, because an
    // element's path is built before an inner array overwrites it.
    if (name == nullptr) {
      std::string p = base + "[" + std::to_string(index_) + "]";
      return p;
    }
    return base.empty() ? std::string(name) : base + "." + name;
  }
  void leaf(const char* name, std::size_t size) {
    fields[child(name)] = {end, size};
    end += size;
  }
  void open(const char* name) {
    std::string p = child(name);
    path_.push_back(p);
    starts_.push_back(end);
  }
  void close() {
    // A Close_Contur opened at offset 100 leaves the end at 112 (2 + 2 + 8), giving {100, 12}
    // without alignment padding.
    fields[path_.back()] = {starts_.back(), end - starts_.back()};
    path_.pop_back();
    starts_.pop_back();
  }
  std::vector<std::string> path_;
  std::vector<std::size_t> starts_;
  long index_ = 0;
};

template <class R>
FieldOffsets field_offsets(R& record) {
  FieldOffsets f;
  visit(f, record);
  return f;
}

}  // namespace arkn
