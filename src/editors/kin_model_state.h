#pragma once
// What the kinematic model editor keeps between passes, shared by its
// window (kin_model_window.cpp) and its fields (kin_model_fields.cpp).
#include <array>
#include <cstdint>
#include <string>

#include "app/spase_dat.h"
#include "editors/editor_fields.h"
#include "editors/kin_model_text.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/int_list.h"
#include "tui/okno.h"

namespace arkn::shell {

// The fields by their number: the upper half, then the four fields of the
// selected tab (its start-point fields, or those of a table row).
enum KinField : int {
  kFieldType = 0,
  kFieldContours = 1,
  kFieldUnk1Par = 2,
  kFieldUnk3Vec = 7,
  kFieldVariant = 8,
  kFieldChangePos = 9,
  kFieldTab = 10,
  kFieldPage1 = 11,
  kFieldPage2 = 12,
  kFieldPage3 = 13,
  kFieldPage4 = 14,
  kKinFields = 15
};

struct KinState {
  tui::Okno okno;
  std::string title, body;
  KinView view;
  int field = kFieldType;
  tui::ListView rows;           // the table of the tab: first row shown, current row
  tui::ListView contour_items;  // the contours field: first item shown, current item
  ListCopy contours, vectors;   // what the two list fields show
  std::array<std::int16_t, kKinFields> ints{};  // integer fields show these
  std::array<double, kKinFields> reals{};       // real fields show these
  tui::ChoiceGrid type_grid, tab_grid;
  KinLines shown;      // the lines on the screen since the last redraw
  bool drawn = false;  // the body is on the screen as `shown` says
};
KinState& kin_state();

// The current contour record, or nullptr.
CONTUR* kin_current(MODEL& m);
// True when field `f` is offered now (by model type, module, tab and row).
bool kin_available(int f, MODEL& m);
// Runs field `f` on the event of `c`; the field's result.
std::int16_t kin_run_field(int f, SPASE_DAT& root, Control& c);
// The body line field `f` lies on (tables: on the current row).
int kin_field_line(int f);
// Field `f` at the cell of the pointer (tables: any visible row, which
// becomes current), or -1.
int kin_field_at(const Control& c, MODEL& m);
// Types a letter or symbol straight into a choice field; true when it did.
bool kin_type_choice(int f, MODEL& m, std::uint8_t key);

}  // namespace arkn::shell
