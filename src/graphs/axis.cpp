/*
 * Resolves an axis given as type, vector and parameter into a raw value, a display factor and a
 * two-letter code. A displayed value is axis_raw times axis_factor, and a label is the result of
 * code_index passed to code_chars. The functions keep no state and answer an unknown type with 0,
 * -1 or blanks.
 */
#include "graphs/axis.h"

#include "model/access.h"
#include "model/units.h"

namespace arkn {

double axis_raw(int type, int v, int p, int pos, const VectorTable& vectors) {
  if (type == kAxisPos) return pos;
  const Vector* vec = vector_at(vectors, v);
  if (!vec || !valid_unknown_par(p)) return 0;
  switch (type) {
    case kAxisPar:
    case kAxisPar2: return vec->par[static_cast<std::size_t>(p)];
    case kAxisVel: return vec->vel[static_cast<std::size_t>(p)];
    case kAxisAcc: return vec->acc[static_cast<std::size_t>(p)];
    default: return 0;
  }
}

double axis_factor(int type, int p, const ED_IZM& units) {
  bool linear = p == 0;
  switch (type) {
    case kAxisPos: return 1;
    case kAxisPar:
    case kAxisPar2: return unit_factor(units, linear ? kLength : kAngle);
    case kAxisVel: return unit_factor(units, linear ? kLinVel : kAngVel);
    case kAxisAcc: return unit_factor(units, linear ? kLinAcc : kAngAcc);
    default: return 0;
  }
}

int code_index(int space_mode, int type, int p) {
  if (type == kAxisPos) return 0;
  if (type < kAxisPar || type > kAxisPar2 || !valid_unknown_par(p)) return -1;
  // Spatial type 1 with p 2 gives 9 + 3 + 2 = 14; axis_of_code undoes it with k = 5, 5 / 3 = 1 and
  // 5 % 3 = 2.
  return is_spatial(space_mode) ? 9 + 3 * type + p : 1 + 2 * type + p;
}

bool axis_of_code(int space_mode, int index, int& type, int& p) {
  if (index == 0) {
    type = kAxisPos, p = 0;
    return true;
  }
  const bool spatial = is_spatial(space_mode);
  const int k = index - (spatial ? 9 : 1), per = spatial ? 3 : 2;
  if (k < 0 || k >= 4 * per) return false;
  type = k / per, p = k % per;
  return true;
}

std::array<char, 2> code_chars(const Text<80, 0>& codes, int index) {
  std::array<char, 2> c{' ', ' '};
  // Both bytes of the pair must lie inside the table, hence the test on 2 * index + 1.
  if (index < 0 || 2 * index + 1 >= static_cast<int>(codes.size)) return c;
  for (int k = 0; k < 2; ++k) {
    char b = codes.bytes[static_cast<std::size_t>(2 * index + k)];
    c[static_cast<std::size_t>(k)] = b ? b : ' ';
  }
  return c;
}

}  // namespace arkn
