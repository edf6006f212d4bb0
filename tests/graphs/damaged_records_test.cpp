// Records from a damaged file: counts, numbers, types, indices and operations
// outside their tables reach no memory outside the records (run under the
// sanitizers) and give finite output.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "graphs/angles.h"
#include "graphs/frame_fit.h"
#include "graphs/graph_tables.h"
#include "graphs/series.h"
#include "graphs/sums.h"

namespace arkn {
namespace {

// Fills every series and panel field with values no editor would store.
template <class Family>
void damage(Family& z, int k) {
  z.n_graf = static_cast<std::int16_t>(k % 2 ? 99 : -3);
  z.draw_sel = 1;
  z.scale_mode = static_cast<std::int16_t>(7 + k);
  z.view = 9;
  z.box = {300, 10, 400, -20};  // right of left, bottom above top
  z.codes.bytes.fill('Z');      // no terminating NUL
  for (Graf& g : z.graf) {
    g.x_vec = static_cast<std::int16_t>(-7 * k);
    g.y_vec = static_cast<std::int16_t>(51 + k);
    g.x_type = static_cast<std::int16_t>(5 - k);
    g.y_type = static_cast<std::int16_t>(-2 - k);
    g.x_par = static_cast<std::int16_t>(3 + k);
    g.y_par = static_cast<std::int16_t>(-1);
    g.op = static_cast<std::int16_t>(40 * k - 9);
  }
}

TEST(DamagedRecords, StayInsideTheirTables) {
  VectorTable t{};
  ED_IZM u;
  u.u_len = 9;
  u.u_ang = -1;
  for (int k = 0; k < 4; ++k) {
    ZAV z;
    Sum_Par s;
    Angle a;
    damage(z, k);
    damage(s, k);
    damage(a, k);
    s.ops.bytes.fill(0);
    SeriesState st;
    StringReport r;
    for (int pos : {0, 1, 71, 72, -1, 500}) {
      collect(z, pos, 10, u, t, st);
      sum_collect(s, pos, 10, u, t, st);
      angle_collect(a, pos, 1, u, t, st);
      print_dependencies(z, k, pos, 72, u, t, r);
      print_sums(s, k, pos, 72, u, t, r);
      print_angles(a, k, pos, 72, u, t, r);
    }
    auto frames = fit_frame(z);
    for (int i = 0; i < kMaxSeries; ++i) {
      const Graf& g = z.graf[static_cast<std::size_t>(i)];
      EXPECT_TRUE(std::isfinite(g.kx) && std::isfinite(g.ky));
      grid_x(g, frames[static_cast<std::size_t>(i)]);
      grid_y(g, frames[static_cast<std::size_t>(i)]);
      EXPECT_LE(legend_text(z, g, k).size(), 20u);
    }
    EXPECT_EQ(r.text.find('\0'), std::string::npos);  // codes past the table print as blanks
  }
}

}  // namespace
}  // namespace arkn
