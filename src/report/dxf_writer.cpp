/*
 * Builds DXF text in memory as pairs of a group-code line and a value line, then hands it to an
 * atomic file. Callers put their polylines between begin and end themselves, since nothing here
 * checks the order. The file is opened first, then written and committed once the text is
 * complete.
 */
#include "report/dxf_writer.h"

#include <cstdio>

namespace arkn {

void DxfText::code(int c) {
  char b[16];
  // Right-aligned to three places: code 8 becomes "  8" and 62 becomes " 62".
  std::snprintf(b, sizeof b, "%3d\n", c);
  text_ += b;
}

void DxfText::group(int c, const char* value) {
  code(c);
  text_ += value;
  text_ += '\n';
}

void DxfText::int_value(int c, const char* fmt, int v) {
  code(c);
  char b[16];
  std::snprintf(b, sizeof b, fmt, v);
  text_ += b;
}

void DxfText::point(const Point3& p) {
  char b[64];
  const double xyz[] = {p.x, p.y, p.z};
  for (int i = 0; i < 3; ++i) {
    // The axis index picks the code: x goes under 10, y under 20, z under 30.
    code(10 * (i + 1));
    std::snprintf(b, sizeof b, "%f\n", xyz[i]);
    text_ += b;
  }
}

void DxfText::begin() {
  group(0, "SECTION");
  group(2, "ENTITIES");
}

void DxfText::end() {
  group(0, "ENDSEC");
  group(0, "EOF");
}

void DxfText::polyline(std::span<const Point3> points) { layered_polyline(points, nullptr); }

void DxfText::polyline(std::span<const Point3> points, const char* layer) {
  layered_polyline(points, layer);
}

// The polyline on layer 0 ("  0" in its header, "0" in the vertices) when
// `layer` is null, else on the named layer.
void DxfText::layered_polyline(std::span<const Point3> points, const char* layer) {
  // Without points nothing is written, not even a header; front() below needs at least one.
  if (points.empty()) return;
  group(0, "POLYLINE");
  if (layer) group(8, layer);
  else int_value(8, "%3d\n", 0);   // layer 0
  int_value(62, "%6d\n", 3);  // colour
  int_value(66, "%6d\n", 1);  // vertices follow
  point(points.front());
  int_value(70, "%6d\n", 8);  // 3-D polyline
  for (const Point3& p : points) {
    group(0, "VERTEX");
    if (layer) group(8, layer);
    else int_value(8, "%1d\n", 0);
    int_value(62, "%6d\n", 3);
    point(p);
    int_value(70, "%6d\n", 32);  // 3-D polyline vertex
  }
  group(0, "SEQEND");
}

bool open_dxf_file(AtomicFile& f, const char* path, FileStatus* status) {
  const FileStatus s = f.open(path);
  if (status) *status = s;
  return s.ok();
}

int finish_dxf_file(AtomicFile& f, const std::string& text, FileStatus* status) {
  FileStatus s = f.write(text);
  // Commit runs only after a successful write, so `s` keeps the first failure.
  if (s) s = f.commit();
  if (status) *status = s;
  return s ? kDxfWritten : kDxfNotCreated;
}

}  // namespace arkn
