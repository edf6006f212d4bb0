#pragma once
// Report tables of the graph families, one position per call: the heading at
// position 0, one row per position, the closing rule after the last.
#include "graphs/axis.h"
#include "graphs/graf.h"
#include "model/ed_izm.h"
#include "report/report_stream.h"

namespace arkn {

// Dependencies: per series its X and Y values (no dependent-scale division).
void print_dependencies(ZAV& zav, int space_mode, int pos, int n_pos, const ED_IZM& units,
                        const VectorTable& vectors, ReportStream& out);

// Sums: per series its combined value.
void print_sums(Sum_Par& s, int space_mode, int pos, int n_pos, const ED_IZM& units,
                const VectorTable& vectors, ReportStream& out);

// Angles at the joints: per series the angle of its two vectors.
void print_angles(const Angle& a, int space_mode, int pos, int n_pos, const ED_IZM& units,
                  const VectorTable& vectors, ReportStream& out);

// Writes a rule of the tables: `left`, n times `piece`, `right` (UTF-8 text).
void rule(ReportStream& out, const char* left, const char* piece, int n, const char* right);

}  // namespace arkn
