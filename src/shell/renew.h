#pragma once
// Puts an object back to its freshly constructed state, also for types that
// cannot be assigned (windows own the picture under them).
#include <memory>

namespace arkn::shell {

template <class T>
void renew(T& t) {
  std::destroy_at(&t);
  std::construct_at(&t);
}

}  // namespace arkn::shell
