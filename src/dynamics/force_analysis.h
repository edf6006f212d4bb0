#pragma once
// Joint reactions by kinetostatics: the d'Alembert force analysis of a planar
// or spatial vector model at one solved position.
//
// How a vector model reads as a mechanism:
// - Every vector in a contour is one rigid element: its start point and its
//   direction are material to it, its point masses and its Jz turn with it.
//   Its end point is material too when its length L is constant; when L varies
//   (a contour unknown, an argument, a link) the end slides along the element.
// - A parameter varies when it is a contour unknown, a model argument or
//   linked. A vector with neither L nor A (nor B in space) varying, one of whose ends is a
//   fixed point (a contour started at the origin, or the end of another such
//   vector), is part of the frame; the frame has no equations.
// - A link A = A(u) + Δ or A(u) − Δ makes the angle rigid between the two
//   vectors; vectors whose A is constant keep their orientation with the frame.
//   Any other link between lengths and angles ties them by a rule (a gear, a
//   ratio, a rack, a cam law x = f(s)): it is a transmission that passes one
//   generalized force, a couple on a linked angle or a force along the
//   sliding vector on a linked length, and f'(s) times that, reversed, on its
//   source; as the model holds no pitch point, the tooth force's part on the
//   bearings is not in the pairs. A source in no contour (a driving gear)
//   has an equation of its own: its driving load balances the tie. A link of
//   such a source, or a length whose pair cannot be found, is not read.
//   In space every link reads so, a "+" or "−" on angles too.
// - Joint j of contour c, the row [c][j] of the tables:
//   j = 0 joins the contour's start point (the frame for a contour started at
//   the origin, else the end of its start vector) to vector 0; 0 < j < n joins
//   the end of vector j−1 to the start of vector j; j = n joins the end of the
//   last vector to the start point. The same two elements met at the same
//   point in several rows are one pair (a shared vector, a start vector).
// - The pair lets the two elements turn against each other unless their
//   angles are rigid, and slide along an element whose varying length ends
//   there. It transmits what it does not let move: a pin a force, a pin in a
//   slot the force across the slot, a guide the force across it and a moment,
//   a rigid junction force and moment. A driving angle adds the driving
//   moment on its vector (taken from the frame); a driving length the force
//   along its vector in the pair at its end.
// - In a spatial model an element is a line: its start point moves in space
//   and its direction turns by its angles A and B (about the axis square to
//   its vertical plane for A, about −Y for B); its spin about its own line is
//   no motion of the model. Its equations are the three forces and, for each
//   of its angles that varies, the moment about that angle's axis (the work
//   of the loads per unit of the angle). The moments that hold an angle that
//   does not vary are carried by the element's bearings and left out with
//   that angle, so every pair reads as a ball joint (force, 3 unknowns) or,
//   at the end of a varying length, a ball in a sleeve along it (the force
//   across, 2). A model whose angles B are all constant and equal (or
//   opposite) is a planar mechanism in that vertical plane: the pairs carry
//   forces in the plane (2 and 1 unknowns) and a load across the plane makes
//   the result not determined, since the bearings share it in a way the
//   model cannot tell.
//   A spatial force is stored as its magnitude and the angles of its
//   direction in the convention of the vectors: the elevation A from the
//   base plane XZ (−π/2..π/2) and the angle B of its trace in that plane,
//   from X toward Z; the direction is (cos A cos B, sin A, cos A sin B).
// - The table: the joint reaction is the force on the element after the
//   joint (vector j, or the start point's element for j = n), its magnitude
//   and direction angle; the link reaction is the force of joint j along
//   vector j, positive when it stretches the vector (0 for j = n). A row
//   between two parts of one element or of the frame transmits nothing of
//   interest and holds 0.
// - Not determined, stored as NaN and printed as such: a model that cannot be
//   read (a link of a source in no contour, a link to an angle B in a planar
//   model, a start point offset from a moving vector), a system whose
//   unknowns do not match its equations (statically indeterminate or
//   movable), a position where it is singular (a dead centre) or a contour
//   is open.
//
// The equations (Newton–Euler per moving element: two forces and the moment
// about the origin, inertia and weight as d'Alembert loads; in space the
// equations above) are assembled once per cycle, at position 0; every
// position writes the coefficients into the storage set aside then and solves
// by LU with partial pivoting.
#include <array>
#include <cstdint>
#include <vector>

#include "model/limits.h"
#include "model/model.h"

namespace arkn {

// What a pair lets pass between its two elements.
enum class PairKind : std::int8_t {
  kNone,   // both sides are the frame or one element: nothing transmitted
  kPin,    // force (2 unknowns; in space 3, in a vertical plane 2)
  kSlot,   // force across the sliding element (1; in space 2, in a plane 1)
  kWeld,   // force and moment (3)
  kGuide,  // force across the sliding element and moment (2)
};

// One pair between two elements (vector numbers, 0 the frame).
struct ForcePair {
  int before = 0;          // element before the joint
  int after = 0;           // element after it; the pair's force acts on it
  bool before_end = true;  // the point is the end of `before` (else its start)
  bool after_end = false;  // the point is the end of `after`
  int point = -1;          // point class of the joint
  int slide = 0;           // the vector along which it slides, 0 none
  PairKind kind = PairKind::kNone;
  int col = -1;            // first unknown
  int drive_col = -1;      // the driving force along `slide`, or −1
};

// A link by a rule (a gear, a ratio, a function) between two parameters, or
// any link in space: the dependent x follows its source s, x = f(s). Its unknown is
// the generalized force it passes: a couple on an angle, a force along the
// sliding vector on a length (in space also a couple on B); on the source it
// acts f'(s) times over, reversed.
struct ForceTie {
  int vec = 0, par = 0;          // the dependent
  int src_vec = 0, src_par = 0;  // the source
  int col = -1;
  int pair = -1, src_pair = -1;  // the pairs in which a length slides
  int src_row = -1;              // the source's own equation when it lies in no contour
  bool src_moves = false;        // the source varies: the tie acts on it too
};

// A row of the tables: which pair, seen from which side.
struct PairRow {
  int pair = -1;      // index in ForceAnalysis::pairs, −1 none
  double sign = 1;    // −1 when the row's element after is the pair's before
};

// The force system of a model, assembled once per cycle, and the last result.
struct ForceAnalysis {
  bool assembled = false;
  bool readable = false;     // the model reads as a mechanism and the system is square
  int n = 0;                 // unknowns = equations
  std::array<int, kVecRecords> row{};     // first equation of each element, −1 frame or unused
  // In space: the force components per pair (3, or 2 in a vertical plane)
  // along `basis`, and per element which angles have an equation (bit 1 A,
  // bit 2 B), their rows following the force rows.
  bool spatial = false;
  int dims = 2;
  std::array<std::array<double, 3>, 3> basis{};
  std::array<std::uint8_t, kVecRecords> turns{};
  std::vector<ForcePair> pairs;
  std::vector<ForceTie> ties;
  std::array<std::array<PairRow, kMaxContVec + 1>, kMaxContur> rows{};  // [contour][joint]
  std::array<int, kMaxArg> drive_col{};   // unknown of each argument's driving load, −1 none
  std::array<int, kMaxArg> drive_row{};   // its equation when it drives only a tie's source, −1
  std::vector<double> a, b;               // the system, n×n row-major, and its right side
  // The coefficients a position writes (the same every position of a cycle,
  // recorded at the first), each row's last written column, each column's
  // last row that the elimination can make other than zero, and the solve's
  // scratch: each row's last column that can be other than zero.
  bool pattern_known = false;
  std::vector<int> written;
  std::vector<int> written_end, col_reach, row_end;

  // Result of the last position.
  bool determined = false;
  std::vector<std::array<double, 4>> force;  // per pair: fx, fy, fz, moment on `after`
  std::array<double, kMaxArg> drive{};       // driving moment (N·m) or force (N) per argument
};

// Notes the coefficient of row r, column c among those a position writes.
void note_written(ForceAnalysis& fa, int r, int c);

// Adds x to the coefficient of row r, column c of the system.
inline void add_coefficient(ForceAnalysis& fa, int r, int c, double x) {
  fa.a[static_cast<std::size_t>(r) * fa.n + c] += x;
  if (!fa.pattern_known) note_written(fa, r, c);
}

// Takes the coefficients written so far as the pattern of every position
// until the next assembly.
void close_pattern(ForceAnalysis& fa);

// Solves the written system, the unknowns into fa.b; false when it is singular.
bool solve_system(ForceAnalysis& fa);

// The rate f'(s) of a tie's dependent to its source at the position, as the
// kinematics carries the link (a "/" by 1e-5 or less and a power the reals do
// not allow leave the dependent where it was).
double tie_rate(const MODEL& model, const ForceTie& t);

// Reads the model's structure: elements, pairs and unknowns.
void assemble_forces(const MODEL& model, ForceAnalysis& fa);

// The force analysis of the solved position pos (assembling at position 0 or
// when not yet assembled); fills reac_rod, reac_joint, reac_a, reac_b of the
// contours in use.
void analyse_forces(MODEL& model, int pos, ForceAnalysis& fa);

}  // namespace arkn
