#pragma once
// The one walk over the fields of a record.
//
// Every file record has a `visit(V&, Record&)` beside its struct that names its
// fields in file order. A visitor derives from FieldWalker and handles the leaf
// types (int16, byte, double, Text); arrays and nested records are walked here,
// so the byte image, the JSON form and the offset table all share one list.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/text.h"

namespace arkn {

template <class R, class V>
concept VisitableRecord = requires(V& v, R& r) { visit(v, r); };

template <class Derived>
struct FieldWalker {
  Derived& self() { return static_cast<Derived&>(*this); }

  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    self().enter_array(name, N);
    for (std::size_t i = 0; i < N; ++i) {
      self().enter_element(i);
      self()(nullptr, a[i]);
      self().leave_element(i);
    }
    self().leave_array(name, N);
  }

  template <class R>
    requires VisitableRecord<R, Derived>
  void operator()(const char* name, R& r) {
    self().enter_record(name);
    visit(self(), r);
    self().leave_record(name);
  }

  // Structure hooks; a visitor overrides those it needs.
  void enter_array(const char*, std::size_t) {}
  void leave_array(const char*, std::size_t) {}
  void enter_element(std::size_t) {}
  void leave_element(std::size_t) {}
  void enter_record(const char*) {}
  void leave_record(const char*) {}
};

}  // namespace arkn
