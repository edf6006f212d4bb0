#pragma once
// The DXF drawing of the parameter dependency graphs: per series a frame of
// its ranges and its points or curve, series g at elevation 100·g.
#include <functional>
#include <string>

#include "model/file_io.h"
#include "model/model.h"

namespace arkn {

inline constexpr const char* kDxfGraphsFile = "ark_gr.dxf";

// A full calculation cycle that hands every solved position to a consumer.
using PositionFn = std::function<void(MODEL&, int)>;
using CycleFn = std::function<void(MODEL&, const PositionFn&)>;

// The graphs as DXF text: one cycle for the ranges, then one per series for
// its steps; `cycle` restores the current position after each.
std::string dxf_graphs_text(MODEL& model, const CycleFn& cycle);

// The graphs of another family (sums, angle differences, reduced loads,
// dynamic indicators: the SeriesFamily codes 1..4) by the same rules: one
// cycle through recompute_series takes the ranges and the drawn points of
// every series, then each series gets its frame and its steps.
std::string dxf_family_text(MODEL& model, int family);

// Writes the graphs of `kind`, a SeriesFamily code (0, the dependencies, runs
// `cycle`; the others their own recomputation), to `path`, replacing it; a DxfResult. A file that cannot be created stops the
// export before any calculation; one that cannot be written is left as it
// was; the reason in `status` when given.
int dxf_graphs(MODEL& model, int kind, const CycleFn& cycle, const char* path = kDxfGraphsFile,
               FileStatus* status = nullptr);

// The same over the calculation cycle of the kinematics.
int dxf_graphs(MODEL& model, int kind, const char* path = kDxfGraphsFile,
               FileStatus* status = nullptr);

// The calculation cycle of the kinematics as a CycleFn.
void kinematic_cycle(MODEL& model, const PositionFn& each);

}  // namespace arkn
