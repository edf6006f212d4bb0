#pragma once
// ASCII DXF text of the entities section: 3-D polylines with their vertices.
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>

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

  const std::string& text() const { return text_; }

 private:
  void code(int c);
  void group(int c, const char* value);
  void int_value(int c, const char* fmt, int v);
  void point(const Point3& p);

  std::string text_;
};

// Writes `text` to the open file `f` and closes it; kDxfWritten or kDxfNotCreated.
int write_dxf_file(std::FILE* f, const std::string& text);

}  // namespace arkn
