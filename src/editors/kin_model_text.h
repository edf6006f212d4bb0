#pragma once
// The eighteen lines of the kinematic model editor, built from the model and
// from what the editor shows: the current contour, the tab and the first row
// of its table.
#include <array>
#include <string>

#include "model/model.h"

namespace arkn::shell {

inline constexpr int kKinWidth = 43;
inline constexpr int kKinHeight = 18;
inline constexpr int kKinTableLine = 12;  // first row of a tab's table
inline constexpr int kKinTableRows = 6;

// The tabs of the lower half.
enum KinTab : int { kTabStart = 0, kTabParams = 1, kTabLinks = 2 };

struct KinView {
  int contour = 0;  // index into contur_order
  int tab = kTabStart;
  int first = 0;    // first table row shown
};

using KinLines = std::array<std::string, kKinHeight>;

// The lines in code page 866, each kKinWidth characters; values in the
// display units.
KinLines kin_model_lines(const MODEL& m, const KinView& v);

// Unknown slots of the model type: 2 planar, 3 spatial.
int kin_slots(const MODEL& m);
// Rows of the links table of a contour: vectors × parameters of the type.
int kin_link_rows(const MODEL& m, const CONTUR& c);
// True when the contour's module takes a solution variant.
bool kin_has_variant(int module);
// The current contour, or nullptr when its index or order entry is bad.
const CONTUR* kin_contour(const MODEL& m, const KinView& v);

}  // namespace arkn::shell
