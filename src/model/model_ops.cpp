#include "model/model_ops.h"

#include <algorithm>

#include "dynamics/dinam_ops.h"
#include "model/access.h"

namespace arkn {

void complete(Arg& arg, int end) {
  end = clamp_count(end, kMaxPos);
  if (end == 0) return;
  int first = -1;
  for (int k = 0; k < end; ++k) {
    if (arg.given[k] == 1) {
      first = k;
      break;
    }
  }
  if (first < 0) {
    std::fill(arg.value.begin(), arg.value.begin() + end, arg.value[0]);
    return;
  }
  std::fill(arg.value.begin(), arg.value.begin() + first, arg.value[first]);
  int f = first;
  for (int g = first + 1; g < end; ++g) {
    if (arg.given[g] != 1) continue;
    if (g - f > 1) {
      // Equal steps from the earlier given value towards the later one.
      double step = (arg.value[g] - arg.value[f]) / (g - f);
      for (int k = f; k <= g - 2; ++k) arg.value[k + 1] = arg.value[k] + step;
    }
    f = g;
  }
  std::fill(arg.value.begin() + f + 1, arg.value.begin() + end, arg.value[f]);
}

void resample(Arg& arg, int new_n, int old_n) {
  new_n = std::clamp(new_n, 1, kMaxPos);
  old_n = std::clamp(old_n, 1, kMaxPos);
  complete(arg, old_n);
  const Arg old = arg;
  const int last = new_n - 1;
  std::fill(arg.given.begin(), arg.given.end(), std::int16_t{0});
  // An inner position i lands on floor(i * new_n / old_n); a later one that
  // lands on the same place wins. The two ends are kept for the end positions.
  for (int i = 1; i < old_n - 1; ++i) {
    int p = i * new_n / old_n;
    if (p <= 0 || p >= last) continue;
    arg.given[p] = old.given[i];
    arg.value[p] = old.value[i];
  }
  arg.given[0] = old.given[0];
  arg.given[last] = old.given[old_n - 1];
  arg.value[last] = old.value[old_n - 1];
  arg.value[0] = old.value[0];
}

namespace {

// True when vector v appears in the lists of contours solved before `upto`
// (in solving order), or in contour `upto` before list position j.
bool seen_before(const MODEL& m, int upto, int j, int v) {
  for (int k = 0; k <= upto; ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    int n = (k == upto) ? j : vec_count(*c);
    for (int i = 0; i < n; ++i)
      if (c->vec[i] == v) return true;
  }
  return false;
}

}  // namespace

void build_used_vec(MODEL& m) {
  m.n_used_vec = 0;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    for (int j = 0; j < vec_count(*c); ++j) {
      int v = c->vec[j];
      Vector* vec = vector_at(m.vectors, v);
      if (!vec) continue;  // not a user vector: absent
      vec->vel[kParL] = vec->vel[kParA] = 0;
      vec->acc[kParL] = vec->acc[kParA] = 0;
      if (seen_before(m, k, j, v)) continue;
      m.used_vec[m.n_used_vec++] = static_cast<std::int16_t>(v);
    }
  }
}

void complete_kinematics(MODEL& m) {
  build_used_vec(m);
  int n = pos_count(m);
  for (int i = 0; i < arg_count(m); ++i) complete(m.args[i], n);
  complete(m.time_arg, n);
}

void complete_loads(MODEL& m) { fill_loads(m.dinam, pos_count(m)); }

void complete_args(MODEL& m) {
  complete_kinematics(m);
  complete_loads(m);
}

void resize_positions(MODEL& m, int old_n) {
  int n = pos_count(m);
  resample(m.time_arg, n, old_n);
  for (int i = 0; i < arg_count(m); ++i) resample(m.args[i], n, old_n);
  resample_loads(m.dinam, n, old_n);
}

}  // namespace arkn
