#pragma once
// ASCII DXF text of the entities section: 3-D polylines with their vertices.
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

#include "model/file_io.h"
#include "plans/plan_points.h"

namespace arkn {

// Result codes of the DXF export.
enum DxfResult : int {
  kDxfWritten = 0,      // the file was written
  kDxfNotCreated = 1,   // the file could not be created or written: nothing else was done
  kDxfUnknownKind = 2,  // no graphs of that kind: nothing was done
};

class DxfText {
 public:
  // Code 0 SECTION, code 2 ENTITIES.
  void begin();
  // Code 0 ENDSEC, code 0 EOF.
  void end();
  // One 3-D polyline: its header at the first point, a vertex for every
  // point (the first repeated), SEQEND.
  void polyline(std::span<const Point3> points);
  void polyline(std::initializer_list<Point3> points) {
    polyline(std::span(points.begin(), points.size()));
  }
  // The same on a named layer (the polyline and its vertices).
  void polyline(std::span<const Point3> points, const char* layer);

  const std::string& text() const { return text_; }

 private:
  void code(int c);
  void group(int c, const char* value);
  void int_value(int c, const char* fmt, int v);
  void point(const Point3& p);
  void layered_polyline(std::span<const Point3> points, const char* layer);

  std::string text_;
};

// Starts the replacement of the file `path`, before the drawing is made;
// false when it cannot be written, the reason in `status` when given.
bool open_dxf_file(AtomicFile& f, const char* path, FileStatus* status);

// Writes `text` and puts the file in place; kDxfWritten, or kDxfNotCreated
// with the old file left as it was and the reason in `status` when given.
int finish_dxf_file(AtomicFile& f, const std::string& text, FileStatus* status);

}  // namespace arkn
