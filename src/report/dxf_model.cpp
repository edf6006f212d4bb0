/*
 * Turns the mechanism's contours into DXF text, as polylines for the position the model holds now,
 * for every position a cycle hands over, or for the cycle's last one. The text builders share one
 * contour walk, and each file function opens its output before building text, so a failed open
 * costs no cycle.
 */
#include "report/dxf_model.h"

#include <cstdio>
#include <vector>

#include "kinematics/cycle.h"
#include "plans/plan_points.h"
#include "report/dxf_writer.h"

namespace arkn {

namespace {

// The contours of the current position, on `layer` (null: layer 0).
void write_contours(DxfText& d, const MODEL& m, const char* layer) {
  walk_contours(m, nullptr, [&](const CONTUR&, const ContourChain& chain) {
    std::vector<Point3> pts{chain.start};
    for (int j = 0; j < chain.n; ++j) {
      const ChainLink& l = chain.links[static_cast<std::size_t>(j)];
      // A gap link adds its gap_end in place of end, so a chain of n links gives n + 1 points.
      pts.push_back(l.gap ? l.gap_end : l.end);
    }
    d.polyline(pts, layer);
  });
}

}  // namespace

std::string dxf_model_text(const MODEL& m) {
  DxfText d;
  d.begin();
  write_contours(d, m, nullptr);
  d.end();
  return d.text();
}

std::string dxf_model_all_text(MODEL& m) {
  DxfText d;
  d.begin();
  run_cycle(m, [&](MODEL& mm, int k) {
    char layer[16];
    // Position 3 gives POS03; 16 bytes hold even the longest int.
    std::snprintf(layer, sizeof layer, "POS%02d", k);
    write_contours(d, mm, layer);
  });
  d.end();
  return d.text();
}

int dxf_model_all_positions(MODEL& m, const char* path, FileStatus* status) {
  AtomicFile f;
  if (!open_dxf_file(f, path, status)) return kDxfNotCreated;
  return finish_dxf_file(f, dxf_model_all_text(m), status);
}

int dxf_model(const MODEL& m, const char* path, FileStatus* status) {
  AtomicFile f;
  if (!open_dxf_file(f, path, status)) return kDxfNotCreated;
  return finish_dxf_file(f, dxf_model_text(m), status);
}

std::string dxf_model_cycle_text(MODEL& m) {
  std::string text;
  int last = pos_count(m) - 1;
  run_cycle(m, [&](MODEL& mm, int k) {
    // With 12 positions only k = 11 is kept; the text stays empty if that position never comes.
    if (k == last) text = dxf_model_text(mm);
  });
  return text;
}

int dxf_model_cycle(MODEL& m, const char* path, FileStatus* status) {
  AtomicFile f;
  if (!open_dxf_file(f, path, status)) return kDxfNotCreated;
  return finish_dxf_file(f, dxf_model_cycle_text(m), status);
}

}  // namespace arkn
