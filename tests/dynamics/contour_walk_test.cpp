// The auxiliary contours of the walk against the rigid-body motion of a point
// written out directly.
#include "dynamics/contour_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../kinematics/mechanisms.h"
#include "auxiliary_walk.h"
#include "dyn_fixtures.h"
#include "kinematics/cycle.h"

namespace arkn {
namespace {

using V3 = std::array<double, 3>;

V3 e_of(double a, double b) {
  return {std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)};
}
V3 e_a(double a, double b) {  // ∂e/∂A
  return {-std::sin(a) * std::cos(b), std::cos(a), -std::sin(a) * std::sin(b)};
}
V3 e_b(double a, double b) {  // ∂e/∂B
  return {-std::cos(a) * std::sin(b), 0, std::cos(a) * std::cos(b)};
}
V3 e_ab(double a, double b) { return {std::sin(a) * std::sin(b), 0, -std::sin(a) * std::cos(b)}; }
V3 e_bb(double a, double b) { return {-std::cos(a) * std::cos(b), 0, -std::cos(a) * std::sin(b)}; }

// p + L·e(A, B) differentiated twice with rates (L', A', B') and (L'', A'', B''):
//   v = L'·e + L·(A'·e_A + B'·e_B)
//   a = L''·e + 2L'·(A'·e_A + B'·e_B) + L·(A''·e_A + B''·e_B
//       + A'²·e_AA + 2A'B'·e_AB + B'²·e_BB),   e_AA = −e.
PointMotion moved(const PointMotion& p, const V3& par, const V3& vel, const V3& acc) {
  const double l = par[0], a = par[1], b = par[2];
  const V3 e = e_of(a, b), ea = e_a(a, b), eb = e_b(a, b), eab = e_ab(a, b), ebb = e_bb(a, b);
  PointMotion s;
  for (int i = 0; i < 3; ++i) {
    const double turn = vel[1] * ea[i] + vel[2] * eb[i];
    s.pos[i] = p.pos[i] + l * e[i];
    s.vel[i] = p.vel[i] + vel[0] * e[i] + l * turn;
    s.acc[i] = p.acc[i] + acc[0] * e[i] + 2 * vel[0] * turn +
               l * (acc[1] * ea[i] + acc[2] * eb[i] - vel[1] * vel[1] * e[i] +
                    2 * vel[1] * vel[2] * eab[i] + vel[2] * vel[2] * ebb[i]);
  }
  return s;
}

void expect_same(const PointMotion& got, const PointMotion& want, const char* what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got.pos[i], want.pos[i], 1e-12) << what << " pos " << i;
    EXPECT_NEAR(got.vel[i], want.vel[i], 1e-11) << what << " vel " << i;
    EXPECT_NEAR(got.acc[i], want.acc[i], 1e-10) << what << " acc " << i;
  }
}

struct WalkCase {
  const char* name;
  int space_mode;
};

class WalkAgainstRigidMotion : public ::testing::TestWithParam<WalkCase> {};

// A chain of three moving vectors with points on each: every start point and
// point agrees with the motion written out above.
TEST_P(WalkAgainstRigidMotion, ChainOfThreeVectors) {
  const bool spatial = GetParam().space_mode == 1;
  Vector h[3];
  const V3 par[3] = {{0.7, 0.4, spatial ? 0.3 : 0}, {1.3, -2.1, spatial ? -1.1 : 0},
                     {-0.6, 2.8, spatial ? 0.5 : 0}};
  const V3 vel[3] = {{0.2, 1.5, spatial ? 0.7 : 0}, {-0.4, -0.8, spatial ? 0.2 : 0},
                     {0.9, 0.3, spatial ? -0.6 : 0}};
  const V3 acc[3] = {{-0.3, 0.6, spatial ? -0.4 : 0}, {0.5, 2.2, spatial ? 0.9 : 0},
                     {-1.2, -0.7, spatial ? 0.3 : 0}};
  ContourWalk walk(GetParam().space_mode);
  PointMotion p;  // origin, at rest
  for (int k = 0; k < 3; ++k) {
    h[k].par = par[k];
    h[k].vel = vel[k];
    h[k].acc = acc[k];
    expect_same(walk.start_point(), p, "start");
    // A point at the radius 0.45 turned by (0.9, −0.2): length fixed, angles turning with h.
    const Radius r{0.45, 0.9, spatial ? -0.2 : 0};
    const PointMotion want =
        moved(p, {r.d, par[k][1] + r.da, par[k][2] + r.db}, {0, vel[k][1], vel[k][2]},
              {0, acc[k][1], acc[k][2]});
    expect_same(walk.point_on(h[k], r), want, "point");
    walk.advance(h[k]);
    p = moved(p, par[k], vel[k], acc[k]);
  }
  expect_same(walk.start_point(), p, "end");
  walk.start();
  expect_same(walk.start_point(), PointMotion{}, "restart");
}

INSTANTIATE_TEST_SUITE_P(Modes, WalkAgainstRigidMotion,
                         ::testing::Values(WalkCase{"Planar", 0}, WalkCase{"Spatial", 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Each contour starts at the origin; a vector shared with an earlier contour,
// or repeated, is visited once; numbers outside 1..50 are absent.
TEST(WalkNewVectors, FirstOccurrencesOnly) {
  auto m = test::model_with({{1, 2, 1}, {2, 0, 3, 77}});
  for (int v : {1, 2, 3}) test::set_vec(m->vectors[v], 1.0 * v, 0);
  struct Visit {
    int k, v;
    double start_x;
  };
  std::vector<Visit> seen;
  ContourWalk walk(0);
  walk_new_vectors(*m, walk, [&](int k, int v, const Vector&, ContourWalk& w) {
    seen.push_back({k, v, w.start_point().pos[0]});
  });
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].v, 1);
  EXPECT_NEAR(seen[0].start_x, 0, 1e-15);
  EXPECT_EQ(seen[1].v, 2);
  EXPECT_NEAR(seen[1].start_x, 1, 1e-15);
  // Contour 1 begins again at the origin and walks 2 (shared, not visited), then 3.
  EXPECT_EQ(seen[2].k, 1);
  EXPECT_EQ(seen[2].v, 3);
  EXPECT_NEAR(seen[2].start_x, 2, 1e-15);
}

// A contour that starts from the end of a vector of an earlier contour, with
// an offset, carries that end's motion.
TEST(WalkNewVectors, ContourStartsAtTheEndOfItsReference) {
  auto m = test::model_with({{1, 2}, {3}});
  test::set_vec(m->vectors[1], 2, 0.5, 0.1, 0.7, -0.2, 0.3);
  test::set_vec(m->vectors[2], 1, 2.0);
  test::set_vec(m->vectors[3], 1, -1.0);
  m->conturs[1].start_vec = 1;
  m->conturs[1].xo = 0.5;
  m->conturs[1].yo = -0.25;
  PointMotion end1, start3;
  ContourWalk walk(0);
  walk_new_vectors(*m, walk, [&](int, int v, const Vector& h, ContourWalk& w) {
    if (v == 1) {
      ContourWalk alone(0);
      alone.advance(h);
      end1 = alone.start_point();
    }
    if (v == 3) start3 = w.start_point();
  });
  EXPECT_NEAR(start3.pos[0], end1.pos[0] + 0.5, 1e-15);
  EXPECT_NEAR(start3.pos[1], end1.pos[1] - 0.25, 1e-15);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(start3.vel[i], end1.vel[i]);
    EXPECT_EQ(start3.acc[i], end1.acc[i]);
  }
}

// Points on vectors at rest, from a start at rest, are at rest exactly, and a
// point on the line of a vector along an axis lies on that axis exactly: the
// report prints 0 for them, not the rounding of a solve.
TEST(WalkAtRest, ExactZeros) {
  for (int space_mode : {0, 1}) {
    ContourWalk walk(space_mode);
    Vector frame;
    frame.par = {0.4, std::numbers::pi, space_mode ? std::numbers::pi / 2 : 0};
    Vector post;
    post.par = {0.1, 0, 0};
    for (const Radius& r : {Radius{0.2, 0, 0}, Radius{0.3, 0.7, space_mode ? -0.4 : 0}}) {
      const PointMotion p = walk.point_on(frame, r);
      EXPECT_EQ(p.vel, (std::array<double, 3>{})) << space_mode;
      EXPECT_EQ(p.acc, (std::array<double, 3>{})) << space_mode;
    }
    walk.advance(post);
    const PointMotion p = walk.point_on(post, {0.05, 0, 0});
    EXPECT_DOUBLE_EQ(p.pos[0], 0.15) << space_mode;
    EXPECT_EQ(p.pos[1], 0) << space_mode;
    EXPECT_EQ(p.pos[2], 0) << space_mode;
    EXPECT_EQ(p.vel, (std::array<double, 3>{})) << space_mode;
  }
}

// Every point the walk meets at one position: the start and end of every
// vector in every contour and a few points on it, in walking order.
template <class Walk>
std::vector<PointMotion> walked_points(const MODEL& m) {
  // On the line, off it and out of the plane, behind the start, at the start.
  const Radius radii[] = {{0.07, 0, 0}, {0.13, 0.4, -0.25}, {-0.05, 2.5, 1.0}, {0, 0, 0}};
  std::vector<PointMotion> out;
  Walk walk(m.space_mode);
  walk_vectors(
      m, walk,
      [&](int, int, int, const Vector& h, Walk& w, bool) {
        out.push_back(w.start_point());
        for (const Radius& r : radii) out.push_back(w.point_on(h, r));
      },
      [&](int, int, int, Walk& w) { out.push_back(w.start_point()); });
  return out;
}

// The largest magnitude of one kind of motion over the points.
double largest(const std::vector<PointMotion>& points, std::array<double, 3> PointMotion::*kind) {
  double m = 0;
  for (const PointMotion& p : points)
    m = std::max(m, std::hypot((p.*kind)[0], (p.*kind)[1], (p.*kind)[2]));
  return m;
}

class WalkAgainstAuxiliaryContours : public ::testing::TestWithParam<test::Mechanism> {};

// The rigid-body walk gives every example the point motions the auxiliary
// contours gave, at every position, to 1e-12 of the motion's magnitude.
TEST_P(WalkAgainstAuxiliaryContours, SameMotionsAtEveryPosition) {
  auto model = GetParam().build();
  int positions = 0;
  run_cycle(*model, [&](MODEL& m, int pos) {
    const std::vector<PointMotion> got = walked_points<ContourWalk>(m);
    const std::vector<PointMotion> want = walked_points<test::AuxiliaryWalk>(m);
    ASSERT_EQ(got.size(), want.size());
    ASSERT_GT(got.size(), 0u);
    std::array<double, 3> PointMotion::*const kinds[] = {&PointMotion::pos, &PointMotion::vel,
                                                         &PointMotion::acc};
    for (auto kind : kinds) {
      const double tol = 1e-12 * std::max(largest(want, kind), 1e-3);
      for (std::size_t i = 0; i < got.size(); ++i)
        for (int c = 0; c < 3; ++c)
          ASSERT_NEAR((got[i].*kind)[c], (want[i].*kind)[c], tol)
              << "position " << pos << " point " << i << " component " << c;
    }
    ++positions;
  });
  EXPECT_EQ(positions, model->n_pos);
}

std::vector<test::Mechanism> walked_mechanisms() {
  std::vector<test::Mechanism> all;
  for (const auto* list : {&test::all_mechanisms(), &test::body_mechanisms()})
    for (const test::Mechanism& m : *list) all.push_back({m.name, m.build});
  all.push_back({"spatial_slider", test::spatial_slider});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Examples, WalkAgainstAuxiliaryContours,
                         ::testing::ValuesIn(walked_mechanisms()),
                         [](const auto& p) { return p.param.name; });

TEST(Polar, ClosingRule) {
  struct Case {
    double x, y, length, a;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {3, 4, 5, std::atan2(4, 3)},
      {-1, 0, 1, pi},
      {0, 2, 2, pi / 2},
      {1e-7, -1, 1, -pi / 2},  // vertical within 1e-6: the length is |y|
      {0, 0, 0, -pi / 2},
  };
  for (const Case& c : cases) {
    const Polar p = polar(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.length, c.length) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(p.a, c.a) << c.x << "," << c.y;
  }
  // Spatial: (x, y, z) = L·(cos A cos B, sin A, cos A sin B).
  const Polar s = spatial_polar(std::cos(0.3) * std::cos(-2.0), std::sin(0.3),
                                std::cos(0.3) * std::sin(-2.0));
  EXPECT_NEAR(s.length, 1, 1e-15);
  EXPECT_NEAR(s.a, 0.3, 1e-15);
  EXPECT_NEAR(s.b, -2.0, 1e-15);
}

}  // namespace
}  // namespace arkn
