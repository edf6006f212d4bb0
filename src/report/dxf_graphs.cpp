#include "report/dxf_graphs.h"

#include <array>
#include <vector>

#include "graphs/series.h"
#include "kinematics/cycle.h"
#include "kinematics/recompute_series.h"
#include "model/access.h"
#include "report/dxf_writer.h"

namespace arkn {
namespace {

// The step of series g at elevation z: a segment from the previous point in
// curve style, else a cross of half-size 2 at the current point.
void write_step(DxfText& d, int view, const Graf& s, double z) {
  if (view == 1) {
    d.polyline({{s.x_prev, s.y_prev, z}, {s.x_cur, s.y_cur, z}});
    return;
  }
  d.polyline({{s.x_cur - 2, s.y_cur, z}, {s.x_cur + 2, s.y_cur, z}});
  d.polyline({{s.x_cur, s.y_cur - 2, z}, {s.x_cur, s.y_cur + 2, z}});
}

// The frame of a series at elevation z: its ranges, the left edge not drawn.
void write_frame(DxfText& d, const Graf& s, double z) {
  d.polyline({{s.x_min, s.y_min, z},
              {s.x_max, s.y_min, z},
              {s.x_max, s.y_max, z},
              {s.x_min, s.y_max, z}});
}

// The points of every series at one drawn position.
struct DrawnPoints {
  std::array<double, kMaxSeries> x{}, y{};
};

}  // namespace

std::string dxf_family_text(MODEL& m, int family) {
  std::vector<DrawnPoints> steps;
  const ZAV* record = nullptr;
  CycleState st;
  recompute_series(
      m, family, st, [&](MODEL&, ZAV& z) { record = &z; },
      [&](MODEL&, ZAV& z) {
        DrawnPoints p;
        for (int g = 0; g < kMaxSeries; ++g) {
          p.x[g] = z.graf[static_cast<std::size_t>(g)].x_cur;
          p.y[g] = z.graf[static_cast<std::size_t>(g)].y_cur;
        }
        steps.push_back(p);
      });
  DxfText d;
  d.begin();
  for (int g = 0; record != nullptr && g < graf_count(*record); ++g) {
    Graf s = record->graf[static_cast<std::size_t>(g)];
    const double z = 100.0 * g;
    write_frame(d, s, z);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const DrawnPoints& prev = steps[i == 0 ? 0 : i - 1];  // a curve starts at its first point
      s.x_prev = prev.x[g];
      s.y_prev = prev.y[g];
      s.x_cur = steps[i].x[g];
      s.y_cur = steps[i].y[g];
      write_step(d, record->view, s, z);
    }
  }
  d.end();
  return d.text();
}

std::string dxf_graphs_text(MODEL& m, const CycleFn& cycle) {
  ZAV& zav = m.zav;
  SeriesState st;
  auto take = [&](MODEL& mm, int pos) {
    double total_time = mm.time_arg.value[static_cast<std::size_t>(pos_count(mm) - 1)];
    return collect(zav, pos, total_time, mm.units, mm.vectors, st);
  };
  DxfText d;
  d.begin();
  cycle(m, [&](MODEL& mm, int pos) { take(mm, pos); });
  for (int g = 0; g < graf_count(zav); ++g) {
    Graf& s = zav.graf[static_cast<std::size_t>(g)];
    double z = 100.0 * g;
    write_frame(d, s, z);
    cycle(m, [&](MODEL& mm, int pos) {
      if (!take(mm, pos)) return;
      if (st.drawn == 1) {  // a curve starts at its first point
        s.x_prev = s.x_cur;
        s.y_prev = s.y_cur;
      }
      write_step(d, zav.view, s, z);
      s.x_prev = s.x_cur;
      s.y_prev = s.y_cur;
    });
  }
  d.end();
  return d.text();
}

int dxf_graphs(MODEL& m, int kind, const CycleFn& cycle, const char* path, FileStatus* status) {
  if (kind < kFamilyDependencies || kind > kFamilyIndicators) return kDxfUnknownKind;
  AtomicFile f;
  if (!open_dxf_file(f, path, status)) return kDxfNotCreated;
  return finish_dxf_file(f,
                         kind == kFamilyDependencies ? dxf_graphs_text(m, cycle)
                                                     : dxf_family_text(m, kind),
                         status);
}

void kinematic_cycle(MODEL& m, const PositionFn& each) {
  run_cycle(m, [&](MODEL& mm, int k) { each(mm, k); });
}

int dxf_graphs(MODEL& m, int kind, const char* path, FileStatus* status) {
  return dxf_graphs(m, kind, kinematic_cycle, path, status);
}

}  // namespace arkn
