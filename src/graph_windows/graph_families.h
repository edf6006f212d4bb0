#pragma once
// What differs between the members of the graph-window family: one table row
// per family, read by the one result window, numbering dialog, settings
// dialog and position list they all share.
#include <cstdint>

#include "kinematics/recompute_series.h"

namespace arkn::graph_windows {

inline constexpr int kFamilies = 5;

// What a column of the numbering dialog edits in a series row.
enum class Column : std::uint8_t { XVec, XCode, Op, YVec, YCode };

struct NumberingColumn {
  Column what;
  std::int16_t col;  // first cell, relative to the dialog
};

// The codes a code field steps through.
enum class CodeSet : std::uint8_t {
  Model,       // the codes of the model's dimension (planar or spatial)
  Reduced,     // N Fn Mn m j dm dj Fy My, by the planar rule
  Indicators,  // N V Q, by the planar rule
};

struct FamilyDesc {
  int family;  // SeriesFamily code
  // The result window.
  std::int16_t number, col, row, width, height;
  const char* title;
  const char* items[2];  // menu items: numbering, settings
  // The numbering dialog: title, width, the fixed rows above the series (in
  // them "%2d" stands for the largest count and "%-2d" for n_graf), a series
  // row with its separators only, where its number goes, and the fields.
  std::int16_t numbering_number;
  const char* numbering_title;
  std::int16_t numbering_width;
  const char* header[5];
  int header_rows;
  const char* row_template;
  std::int16_t number_col;  // the series number, "%-2d" there ...
  bool number_right;        // ... or "%2d"
  std::int16_t count_col;   // the count field on row 0
  NumberingColumn columns[5];
  int n_columns;
  CodeSet codes;
  // The settings dialog and the position list.
  std::int16_t settings_number;
  const char* settings_title;
  int scale_choices;
  std::int16_t list_number;
};

// The row of a family code 0..4.
const FamilyDesc& family_desc(int family);

}  // namespace arkn::graph_windows
