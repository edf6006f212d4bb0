#pragma once
// The link pre-pass of a contour: evaluates the link chains that end at the
// contour's vectors before its module runs, and solves the contour itself when
// a contour function drives a chain of vectors of the same contour (a body
// that carries several vectors).
//
// Bounds of one contour: at most 5 chains (one per linked parameter of the
// contour's vectors) of at most 5 links each. A contour that needs more, or
// whose links run in a circle (a parameter met twice on one walk), is left to
// its module alone: none of its links is evaluated.
#include <array>
#include <span>

#include "kinematics/vector_links.h"
#include "kinematics/vector_table.h"
#include "model/arg.h"
#include "model/contur.h"

namespace arkn {

inline constexpr int kMaxChains = 5;       // chains of one contour
inline constexpr int kChainEntries = 10;   // entries of one chain: 5 (dependent, source) pairs

// A link chain from its independent source to a parameter of the contour:
// the chain C ← B ← A reads (C, B, B, A) as built and (A, B, B, C) reversed.
struct Chain {
  int n = 0;
  std::array<LinkRef, kChainEntries> e;  // the first n are valid
  std::span<const LinkRef> entries() const { return {e.data(), static_cast<std::size_t>(n)}; }
};

// What the pre-pass found for one contour.
// Only the first n_chain entries of the arrays are valid; nothing else is
// cleared. A plan depends only on the model, so a cycle makes it once.
struct LinkPlan {
  int n_chain = 0;
  std::array<Chain, kMaxChains> chain;
  std::array<bool, kMaxChains> hit;    // the chain starts at a contour function
  int n_hit = 0;
  bool cut = false;                    // bounds exceeded or circular: no link evaluated
};

// The contour functions the pre-pass compares with: the first 2 (planar) or
// 3 (spatial) unknown slots with a parameter code 0..2.
struct ContourFunctions {
  std::array<LinkRef, 3> f{};  // the first n are valid
  int n = 0;
  bool has(const LinkRef& r) const;
};

ContourFunctions contour_functions(const CONTUR& contur, int space_mode);

// Inputs of one pre-pass besides the vector table.
struct PrepassInput {
  CONTUR& contur;                 // module, unknowns and the `close` record
  VecList list;                   // the contour's vectors, absent numbers already left out
  int space_mode;                 // 0 planar, 1 spatial
  int variant;                    // effective variant at this position
  std::span<const Arg> args;      // the model arguments in use
};

// Runs the pre-pass: builds, reverses and trims the chains into `plan`,
// evaluates every chain not driven by a contour function and, for a planar
// module 1, 3 or 4 whose driving functions are angles, solves the contour
// with each driven group standing in as one rigid vector. Returns 1 when it
// solved the contour (the module is not run), else 0.
int link_prepass(const PrepassInput& in, Vectors vectors, LinkPlan& plan);

// The part of the pre-pass that depends only on the model, not on the
// position: builds, reverses and trims the chains into `plan`.
void plan_links(const PrepassInput& in, Vectors vectors, LinkPlan& plan);

// The part that runs at every position, on a plan from plan_links for the same
// contour and table: the rest of link_prepass, with the same result.
int run_links(const PrepassInput& in, const LinkPlan& plan, Vectors vectors);

// Evaluates the chains driven by contour functions, so their followers take
// the functions' current values and rates.
void apply_driven_chains(const LinkPlan& plan, Vectors vectors);

}  // namespace arkn
