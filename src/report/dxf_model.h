#pragma once
// The DXF drawing of the vector model at the current position: one 3-D
// polyline per contour.
#include <string>

#include "model/file_io.h"
#include "model/model.h"

namespace arkn {

inline constexpr const char* kDxfModelFile = "ark_dxf.dxf";

// The drawing as DXF text: each contour from its start point through the end
// of every vector, the vector at which an open contour stays open lengthened
// by the missing length.
std::string dxf_model_text(const MODEL& model);

// Writes the drawing to `path`, replacing it; a DxfResult, the reason of a
// failure in `status` when given.
int dxf_model(const MODEL& model, const char* path = kDxfModelFile, FileStatus* status = nullptr);

// The drawing of the last position of the calculation cycle, as a drawing
// made after every position leaves it; the current position is solved again
// afterwards.
std::string dxf_model_cycle_text(MODEL& model);

// The drawing of every position of the cycle in one file, position k on the
// layer "POS" followed by k in two digits, so that a CAD user sees the whole
// motion; the current position is solved again afterwards.
std::string dxf_model_all_text(MODEL& model);
int dxf_model_all_positions(MODEL& model, const char* path = kDxfModelFile,
                            FileStatus* status = nullptr);

// Runs the calculation cycle and writes the drawing of its last position, as
// a drawing written after every position leaves it; the current position is
// solved again afterwards. A file that cannot be created stops it first; one
// that cannot be written is left as it was.
int dxf_model_cycle(MODEL& model, const char* path = kDxfModelFile, FileStatus* status = nullptr);

}  // namespace arkn
