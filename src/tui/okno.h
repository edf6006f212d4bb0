#pragma once
// A window: a rectangle of character cells with an optional title row, a body
// colour, an optional bevelled frame and shadow. It keeps the picture under it
// while it is open and puts it back when it closes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/config.h"
#include "app/control.h"
#include "tui/draw.h"

namespace arkn::tui {

// Operation codes of `Okno::handle`.
inline constexpr std::int16_t kOknoOpen = 0;
inline constexpr std::int16_t kOknoRun = 1;
inline constexpr std::int16_t kOknoClose = 2;      // 5 and 45 close too
inline constexpr std::int16_t kOknoHit = 3;
inline constexpr std::int16_t kOknoDraw = 4;
inline constexpr std::int16_t kOknoCloseToo = 5;
inline constexpr std::int16_t kOknoIsOpen = 31;
inline constexpr std::int16_t kOknoMouseInside = 32;
inline constexpr std::int16_t kOknoDrawTitle = 40;  // 43 draws the title too
inline constexpr std::int16_t kOknoDrawTitleToo = 43;
inline constexpr std::int16_t kOknoCloseAlso = 45;

// Values of `Okno::state`.
inline constexpr std::int16_t kNeverOpened = 0;
inline constexpr std::int16_t kClosed = 1;
inline constexpr std::int16_t kOpen = 2;

// Values of `Okno::zoom`.
inline constexpr std::int16_t kFixedSize = 0;
inline constexpr std::int16_t kNormalSize = 1;
inline constexpr std::int16_t kMaximised = 2;

// Frame and shadow widths, pixels.
inline constexpr int kFramePx = 4;
inline constexpr int kShadowPx = 4;
// Smallest size a window can be dragged or keyed to: room for the title's
// boxes and a little of its text.
inline constexpr int kMinResizeWidth = 8;
inline constexpr int kMinResizeHeight = 1;
// A title shorter than this gives a window without a title row.
inline constexpr int kMinTitle = 3;
// Glyphs of the title row.
inline constexpr std::uint8_t kGlyphZoomable = 254;  // ■
inline constexpr std::uint8_t kGlyphUp = 30;         // ▲ normal size: can maximise
inline constexpr std::uint8_t kGlyphDown = 31;       // ▼ maximised: can restore

// Drag modes of the mouse: which part of the window follows the pointer.
enum class Drag { Move = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };

// Every pixel rectangle of a window, computed from its cell geometry once and
// used both to draw it and to tell where the pointer is.
struct OknoRects {
  PixelRect outer;      // frame included: px .. px+pw-1, py .. py+ph-1
  PixelRect total;      // frame and shadow included
  PixelRect title;      // the cells of the title row (empty when there is none)
  PixelRect shadow_bottom;
  PixelRect shadow_right;
  PixelRect title_band;   // where a press grabs the title: frame top to title row bottom
  PixelRect bottom_band;  // where a press grabs a bottom corner: last two rows and frame
};

// The picture under an open window: the on-screen part of its rectangle, cut
// into tiles that are graphics-library images, one after another in one buffer.
// It counts its bytes against the picture memory below while it holds them.
class SavedPicture {
 public:
  SavedPicture() = default;
  ~SavedPicture() { release(); }
  SavedPicture(const SavedPicture&) = delete;
  SavedPicture& operator=(const SavedPicture&) = delete;

  // Takes `n` bytes for a picture of `area`; false (and nothing held) when
  // the picture memory has no room for them.
  bool take(std::size_t n, PixelRect area);
  // The text grid under the window's cells, so that reading the screen back
  // after a close shows what was there before.
  struct GridCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0;
  };
  std::vector<GridCell> grid;
  int grid_row = 0, grid_col = 0, grid_rows = 0, grid_cols = 0;
  // Gives the bytes back.
  void release();
  bool held() const { return !bytes_.empty(); }
  std::uint8_t* data() { return bytes_.data(); }
  const PixelRect& area() const { return area_; }

 private:
  std::vector<std::uint8_t> bytes_;
  PixelRect area_;
};

// Position and size in cells: what moving, resizing and zooming change.
struct CellGeometry {
  std::int16_t col = 0, row = 0, width = 0, height = 0;
  bool operator==(const CellGeometry&) const = default;
};

// Memory all saved pictures together may take, bytes. Opening a window whose
// picture would pass it fails with " нет памяти ". Tests lower it.
void set_picture_memory(std::size_t bytes);
std::size_t picture_memory_used();

struct Okno {
  std::uint8_t page = 0;            // video page text is written to
  std::uint8_t attr_body = 0;       // body: fill = background nibble, text = foreground
  std::uint8_t attr_title = 0;      // title row while active
  std::uint8_t attr_aux1 = 0;       // spare colour for the contents
  std::uint8_t attr_title_off = 0;  // title row while inactive
  std::uint8_t attr_aux2 = 0;       // spare colour for the contents
  std::string_view title;           // CP866; shown when at least 3 characters long
  std::string_view text;            // CP866 body, width x body rows, row by row; empty = fill only
  std::int16_t active = 1;          // 1 = title in attr_title, 0 = in attr_title_off
  std::int16_t state = kNeverOpened;
  std::int16_t number = 0;          // identity: window kind, saved-picture name
  std::int16_t frame = 0;           // non-zero: 4-pixel bevelled frame around the cells
  std::int16_t shadow = 0;          // non-zero: 4-pixel black shadow right and below
  std::int16_t col = 0, row = 0;    // top-left cell (the title row, if any)
  std::int16_t width = 0;           // cells
  std::int16_t height = 0;          // cells below the title row
  std::int16_t saved_col = 0, saved_row = 0, saved_width = 0, saved_height = 0;  // before maximising
  std::int16_t title_len = 0;       // length of title, 0 when it is too short to show
  std::int16_t px = 0, py = 0;      // pixel top-left, frame included
  std::int16_t pw = 0, ph = 0;      // pixel size, frame included
  std::int16_t pw_total = 0, ph_total = 0;  // pixel size, frame and shadow included
  std::int16_t zoom = kFixedSize;   // 0 fixed size, 1 normal, 2 maximised

  SavedPicture under;               // the picture under the window while it is open

  // The Alt + keys the window takes itself, by second code: those of its menu
  // (Menu::setup lists them), or every one when `all_alt_keys` is set (a
  // pull-down, which passes on what it has no use for). The program's menu
  // bar leaves these keys to the window in front.
  const std::uint8_t* own_alt_keys = nullptr;
  std::int16_t n_own_alt_keys = 0;
  bool all_alt_keys = false;

  // Stores the geometry and texts the first time (state 0) and takes the six
  // colours and the page from the configuration every time.
  Okno& setup(std::int16_t number, std::int16_t shadow, std::int16_t frame, std::int16_t col,
              std::int16_t row, std::int16_t width, std::int16_t height, std::int16_t zoom,
              std::string_view title, std::string_view text, const Config& config);

  // The single entry of every operation (kOkno... codes); unknown codes give 1.
  std::int16_t handle(std::int16_t op, Control& c);

  // --- the pieces behind `handle`, public for menus and owners ---
  CellGeometry geometry() const { return {col, row, width, height}; }
  void set_geometry(CellGeometry g) { col = g.col; row = g.row; width = g.width; height = g.height; }
  bool is_open() const { return state == kOpen; }
  bool has_title() const { return title_len != 0; }
  // Cell rows including the title row.
  int total_rows() const { return height + (has_title() ? 1 : 0); }
  // Screen row of the first body row.
  int body_row() const { return row + (has_title() ? 1 : 0); }
  // Keeps the window on the screen and computes its pixel geometry.
  void layout(const Control& c);
  // All pixel rectangles of the current geometry.
  OknoRects rects(const Control& c) const;
  // Open: layout, save the picture under it, draw. 1, or 2 without memory.
  std::int16_t open(Control& c);
  // Close: put the picture back. 1 if it was open, else 0.
  std::int16_t close(Control& c);
  // Fill, body text, shadow, frame, title.
  std::int16_t draw(Control& c);
  std::int16_t draw_title(Control& c);
  // Is the current event for this window?
  bool hit(const Control& c) const;
  // True when the window takes Alt + the key of second code `scan` itself.
  bool takes_alt_key(std::uint8_t scan) const;
  // React to the current event: drag, zoom, close box, keyboard move/resize.
  std::int16_t run(Control& c);
  // F5 and the zoom box.
  std::int16_t toggle_zoom(Control& c);
  // Mouse drag in `mode` while the left button is held.
  std::int16_t drag(Drag mode, Control& c);
  // Ctrl+F5 (size_mode false) and Shift+F5 (true): arrows until Enter.
  std::int16_t key_move(bool size_mode, Control& c);

 private:
  bool save_under(Control& c);
  void restore_under(Control& c);
  // After a move or resize from `old`: 1 when nothing changed, else close
  // (the saved picture goes back) and open at the new geometry, 4.
  std::int16_t reopen_if_moved(CellGeometry old, Control& c);
};

}  // namespace arkn::tui
