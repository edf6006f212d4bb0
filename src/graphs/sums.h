#pragma once
// Sums of parameters: two vector quantities combined by one operation and
// plotted over the position number.
#include "graphs/axis.h"
#include "graphs/graf.h"
#include "graphs/series_state.h"
#include "model/ed_izm.h"

namespace arkn {

// Operations of a sum series, by `op`.
enum SumOp : int { kSumAdd = 0, kSumSub, kSumMul, kSumDiv, kSumNone };

// x op y; a division by |y| <= 1e-5, and no operation, give y.
double combine(double x, double y, int op);

// The operation symbol of `op` from the record's table; a blank when absent.
char op_symbol(const Sum_Par& s, int op);

// Collects one position of the sums family; true when it is drawn.
bool sum_collect(Sum_Par& s, int pos, double total_time, const ED_IZM& units,
                 const VectorTable& vectors, SeriesState& st);

}  // namespace arkn
