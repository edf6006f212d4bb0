#pragma once
// Diagnosis of a mechanism over its argument range: where each contour
// assembles, its dead centres, its changes of assembly branch, and for a
// four-bar or a crank-slider the transmission angle and the Grashof class.
//
// The cycle's positions are the grid; between two positions the arguments
// are moved linearly, the geometry is solved there and the quantities are
// refined by bisection (bounds of assembly, sign changes) or by golden-section
// search (extremes, dead centres where the determinant only touches zero).
#include <string>
#include <vector>

#include "model/model.h"

namespace arkn {

// The Grashof class of a four-bar by its link lengths.
enum class GrashofClass {
  crank_rocker,   // the crank is the shortest: it turns fully, the rocker rocks
  double_crank,   // the frame is the shortest: both side links turn fully
  double_rocker,  // the coupler is the shortest: the coupler turns, the side links rock
  rocker_crank,   // the rocker is the shortest: it turns fully, the crank rocks
  change_point,   // s + l = p + q: the links can all line up, the assembly may change there
  triple_rocker,  // s + l > p + q (not Grashof): no link turns fully
};

// s + l against p + q of the lengths, relative tolerance 1e-12 for the change point.
GrashofClass grashof_class(double crank, double coupler, double rocker, double frame);
// "crank-rocker", "double crank", … as the diagnosis prints them.
const char* grashof_text(GrashofClass c);

// A dead centre: the chain cannot be moved by its driver (input) or the
// output stops and reverses (output).
enum class DeadKind { input, output };

struct DeadCentre {
  double arg = 0;     // the argument value, radians or metres
  DeadKind kind = DeadKind::input;
  int vec = 0;        // output: the function that stops, vector and parameter code
  int par = 0;
  bool touch = false; // input: the determinant only touches zero (found by minimum, ~1e-8)
};

struct Band {
  double from = 0, to = 0;  // argument values, in the order of the cycle
};

struct Extreme {
  double value = 0;  // radians
  double arg = 0;    // where
};

// The diagnosis of one contour.
struct ContourDiagnosis {
  int index = 0;             // contour record 0..5
  int module = 0;
  bool analysed = true;      // false: `why` says what stopped the analysis
  std::string why;
  std::vector<Band> bands;   // where it assembles; empty: nowhere
  bool singular_everywhere = false;
  std::vector<DeadCentre> dead;
  std::vector<double> branch_arg;  // argument values where the assembly changed branch
  std::vector<int> branch_pos;     // and the positions
  bool has_transmission = false;   // a four-bar or a crank-slider
  Extreme mu_min, mu_max;          // the transmission angle's extremes
  bool has_grashof = false;        // a four-bar
  GrashofClass grashof = GrashofClass::crank_rocker;
  double s_plus_l = 0, p_plus_q = 0;
};

// The diagnosis of a model.
struct Diagnosis {
  std::string problem;   // non-empty: the model cannot be diagnosed, and why
  int arg_vec = 0, arg_par = 0;  // the driving argument
  double arg_from = 0, arg_to = 0;
  int n_pos = 0;
  std::vector<ContourDiagnosis> contours;  // in solving order
};

// Diagnoses the model (a copy is worked; the model is not changed).
Diagnosis diagnose(const MODEL& model);

}  // namespace arkn
