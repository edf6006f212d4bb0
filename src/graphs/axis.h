#pragma once
// One axis of a graph series: its quantity, its display factor and its
// two-letter code in a family's code table.
#include <array>
#include <cstdint>
#include <string>

#include "graphs/graf.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/vector.h"

namespace arkn {

using VectorTable = std::array<Vector, kVecRecords>;

// Axis types of a series.
enum AxisType : int { kAxisPos = -1, kAxisPar = 0, kAxisVel = 1, kAxisAcc = 2, kAxisPar2 = 3 };

// The axis quantity in internal units: the position number for type -1, else
// par, vel or acc[p] of vector v; 0 when the vector, type or index is absent.
double axis_raw(int type, int v, int p, int pos, const VectorTable& vectors);

// Display factor of an axis quantity: 1 for the position number; the length or
// angle unit for types 0 and 3, velocities for 1, accelerations for 2 (index 0
// linear, any other angular); 0 for an unknown type.
double axis_factor(int type, int p, const ED_IZM& units);

// Index of an axis in a code table: 0 for the position number; planar
// 1 + 2*type + p, spatial 9 + 3*type + p; -1 for an absent type or index.
int code_index(int space_mode, int type, int p);

// The axis of code `index`, the inverse of code_index: index 0 gives the
// position number (type -1, parameter 0). False for an index the rule of
// the dimension does not reach.
bool axis_of_code(int space_mode, int index, int& type, int& p);

// The two characters of code `index` in a code table; blanks where the table
// holds no text (past its end, an unknown index, or its NUL filling).
std::array<char, 2> code_chars(const Text<80, 0>& codes, int index);

}  // namespace arkn
