// Windows: drawing, the picture under them, hit tests, the title-row boxes,
// dragging with the mouse, moving and sizing from the keyboard, zoom.
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Drives a window through handle() and checks its return codes, the text cells, the attributes and
// the raw pixels. A test sets the window up and opens it; for input it queues a script with
// play(), takes the first event with next_event() and passes it on with kOknoRun. Drags and the
// keyboard modes run inside that one call and take the rest of the script themselves. The fixture
// owns the window and its strings, and its screen helpers serve the tests that compare the screen
// before and after.
class OknoTest : public TuiTest {
 protected:
  // A titled, framed, shadowed, resizable window at (20, 5), 20 x 6 cells.
  Okno& window(std::int16_t zoom = kNormalSize, std::string_view title_utf8 = " Проба ") {
    title = cp866(title_utf8);
    // The first line has 13 characters and 7 blanks, which fill the 20-cell width, so the second
    // line starts exactly on the next body row.
    text = cp866("первая строка       вторая строка");
    w.setup(9, 1, 1, 20, 5, 20, 6, zoom, title, text, cfg);
    return w;
  }
  // Fills the screen with a pattern so that a wrong restore shows.
  void desktop() {
    fill_cells(0, 0, 0, c.rows, 80, 0x70, 0xB0);
    for (int x = 0; x < 640; x += 7) {
      // Colours 1 to 15, so no line is drawn in colour 0; steps of 7 give 1, 8, 15, 7, 14 and so
      // on.
      setcolor(x % 15 + 1);
      line(x, 0, 639 - x, getmaxy());
    }
  }
  // Returned by value: the copy must not change when the window draws afterwards.
  static std::vector<std::uint8_t> pixels() { return framebuffer()->pages[0]; }
  static std::vector<std::string> grid(int rows) {
    std::vector<std::string> g;
    for (int r = 0; r < rows; ++r) g.push_back(screen_row(0, r));
    return g;
  }

  Okno w;
  std::string title, text;
};

TEST_F(OknoTest, OpenDrawsTitleRowAndBodyText) {
  window();
  ASSERT_EQ(w.handle(kOknoOpen, c), 1);
  EXPECT_EQ(w.state, kOpen);
  EXPECT_EQ(w.title_len, 7);
  // Zoomable mark, the title from position 3, the zoom box and the close box.
  EXPECT_EQ(cells(5, 20, 20), " ■  Проба        ▲x ");
  EXPECT_EQ(screen_attr(0, 5, 20), cfg.win_title);
  EXPECT_EQ(cells(6, 20, 20), "первая строка       ");
  EXPECT_EQ(cells(7, 20, 20), "вторая строка       ");
  EXPECT_EQ(cells(8, 20, 20), std::string(20, ' '));
  EXPECT_EQ(screen_attr(0, 8, 39), cfg.win_body);

  w.active = 0;
  EXPECT_EQ(w.handle(kOknoDrawTitle, c), 1);
  EXPECT_EQ(screen_attr(0, 5, 25), cfg.win_title_inactive);
  w.zoom = kMaximised;
  w.handle(kOknoDrawTitleToo, c);
  EXPECT_EQ(cells(5, 37, 2), "▼x");
  // A fixed-size window has neither mark nor zoom box, yet its title still starts at cell 3; the
  // fourth blank belongs to the title itself.
  w.zoom = kFixedSize;
  w.handle(kOknoDrawTitle, c);
  EXPECT_EQ(cells(5, 20, 20), "    Проба         x ");
}

TEST_F(OknoTest, LongTitleIsCutShortTitleGivesNoTitleRow) {
  window(kNormalSize, " Очень длинный заголовок окна ");
  w.handle(kOknoOpen, c);
  // 20 - 7 = 13 characters fill cells 3 to 15, leaving a blank at 16 before the boxes at 17 and
  // 18.
  EXPECT_EQ(cells(5, 20, 20), " ■  Очень длинны ▲x ");  // at most width - 7 characters
  w.handle(kOknoClose, c);

  Okno bare;
  const std::string two = "ab";
  bare.setup(3, 0, 0, 2, 2, 10, 2, kFixedSize, two, text, cfg);
  bare.handle(kOknoOpen, c);
  EXPECT_EQ(bare.title_len, 0);
  EXPECT_EQ(bare.body_row(), 2);
  EXPECT_EQ(cells(2, 2, 10), "первая стр");
  EXPECT_EQ(bare.handle(kOknoDrawTitle, c), 1) << "open, nothing to draw";
}

TEST_F(OknoTest, CloseRestoresPixelsAndTextGridExactly) {
  desktop();
  const auto before = pixels();
  const auto before_grid = grid(30);
  window();
  w.handle(kOknoOpen, c);
  // Makes the later comparison mean something: without a visible change, equal pixels would prove
  // nothing about the restore.
  EXPECT_NE(pixels(), before);
  EXPECT_GT(picture_memory_used(), 0u);
  // A second save here would take the window's own pixels for the background, and the close would
  // then put those back instead of the desktop.
  EXPECT_EQ(w.handle(kOknoOpen, c), 1) << "open on an open window does nothing";
  EXPECT_EQ(w.handle(kOknoClose, c), 1);
  EXPECT_EQ(w.state, kClosed);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(grid(30), before_grid);
  EXPECT_EQ(picture_memory_used(), 0u);
  EXPECT_EQ(w.handle(kOknoClose, c), 0) << "close on a closed window does nothing";
  EXPECT_EQ(w.handle(kOknoDraw, c), 0);
  EXPECT_EQ(w.handle(kOknoDrawTitle, c), 0);
  // The other close codes and an unknown code.
  w.handle(kOknoOpen, c);
  EXPECT_EQ(w.handle(kOknoCloseToo, c), 1);
  w.handle(kOknoOpen, c);
  EXPECT_EQ(w.handle(kOknoCloseAlso, c), 1);
  EXPECT_EQ(w.handle(77, c), 1);
  EXPECT_EQ(pixels(), before);
}

TEST_F(OknoTest, WindowAtTheBottomRightSavesOnlyItsOnScreenPart) {
  start_screen(25);
  desktop();
  const auto before = pixels();
  const std::string t = cp866(" Угол ");
  w.setup(4, 1, 1, 70, 21, 8, 4, kFixedSize, t, "", cfg);
  // Five rows with the title do not fit from row 21, so the window opens at row 20: py is 20*14-4
  // = 276, and 82 pixels of height reach down to 357, past 349.
  w.handle(kOknoOpen, c);
  // The frame reaches below the last pixel row; only rows up to 349 are kept.
  ASSERT_GT(w.py + w.ph_total - 1, getmaxy());
  // imagesize takes inclusive corners, hence the - 1. The right side needs no cutting: 556+76-1 =
  // 631 is within 639.
  EXPECT_EQ(picture_memory_used(),
            imagesize(w.px, w.py, w.px + w.pw_total - 1, getmaxy()));
  w.handle(kOknoClose, c);
  EXPECT_EQ(pixels(), before);
}

TEST_F(OknoTest, WithoutMemoryForThePictureTheWindowStaysClosed) {
  set_picture_memory(100);
  window();
  EXPECT_EQ(w.handle(kOknoOpen, c), kNoMemory);
  EXPECT_EQ(w.state, kNeverOpened);
  EXPECT_EQ(cells(29, 2, 12), " нет памяти ");
  EXPECT_EQ(screen_attr(0, 29, 2), 0x5E);
}

TEST_F(OknoTest, SetupKeepsTheGeometryOfAWindowThatWasOpened) {
  window();
  w.handle(kOknoOpen, c);
  w.handle(kOknoClose, c);
  w.col = 30;  // moved by the user
  cfg.win_body = 0x1E;
  // Passes a different place, size and frame; the window must keep its own, including the column
  // changed above.
  w.setup(9, 0, 0, 1, 1, 5, 5, kFixedSize, "", "", cfg);
  EXPECT_EQ(w.col, 30);
  EXPECT_EQ(w.width, 20);
  EXPECT_EQ(w.frame, 1);
  EXPECT_EQ(w.attr_body, 0x1E) << "colours come from the configuration every time";
}

TEST_F(OknoTest, HitTestsAskOpenAndClickInsideAndNoAlt) {
  window();
  EXPECT_EQ(w.handle(kOknoHit, c), 0) << "not open";
  w.handle(kOknoOpen, c);
  struct Case {
    const char* name;
    // hit and inside are the expected answers to kOknoHit and kOknoMouseInside; alt_up is 1 while
    // Alt is not held.
    int mouse_event, left, x, y, alt_up, hit, inside;
  };
  // Built after the open because some rows use px and pw. The two answers differ twice: motion
  // outside counts as a hit but not as inside, and Alt spoils the hit alone. Without a mouse event
  // the pointer's place does not matter.
  const Case cases[] = {
      {"no event", 0, 0, 0, 0, 1, 1, 1},
      {"left click inside", 1, 1, 200, 100, 1, 1, 1},
      {"left click on the frame", 1, 1, w.px, w.py, 1, 1, 1},
      {"left click just outside the frame", 1, 1, w.px - 1, w.py, 1, 0, 0},
      {"left click on the shadow", 1, 1, w.px + w.pw, w.py + 10, 1, 0, 0},
      {"motion outside", 1, 0, 10, 10, 1, 1, 0},
      {"Alt held", 0, 0, 0, 0, 0, 0, 1},
  };
  for (const Case& t : cases) {
    c.mouse_event = static_cast<std::int16_t>(t.mouse_event);
    c.btn_left = static_cast<std::int16_t>(t.left);
    c.mouse_x = static_cast<std::int16_t>(t.x);
    c.mouse_y = static_cast<std::int16_t>(t.y);
    c.alt_up = static_cast<std::uint8_t>(t.alt_up);
    EXPECT_EQ(w.handle(kOknoHit, c), t.hit) << t.name;
    EXPECT_EQ(w.handle(kOknoMouseInside, c), t.inside) << t.name;
  }
  EXPECT_EQ(w.handle(kOknoIsOpen, c), 1);
}

TEST_F(OknoTest, CloseBoxAsksTheOwnerAndChangesNothing) {
  window();
  w.handle(kOknoOpen, c);
  const auto before = pixels();
  play("click 308 84");  // column 38 of the title row: the "x"
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kCloseMe);
  EXPECT_EQ(w.state, kOpen);
  EXPECT_EQ(pixels(), before);
}

TEST_F(OknoTest, ZoomBoxAndF5MaximiseAndRestore) {
  start_screen(25);
  window();
  w.handle(kOknoOpen, c);
  play("click 300 72\nkey F5");  // column 37 of the title row: the zoom box
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kRedrawMe);
  EXPECT_EQ(w.zoom, kMaximised);
  // Column 1, row 1, 78 x 23 asked; the layout puts 78 columns at column 0.
  EXPECT_EQ(w.geometry(), (CellGeometry{0, 1, 78, 23}));
  EXPECT_EQ(cells(1, 0, 10), " ■  Проба ");
  EXPECT_EQ(cells(1, 75, 2), "▼x");
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kRedrawMe);
  EXPECT_EQ(w.zoom, kNormalSize);
  EXPECT_EQ(w.geometry(), (CellGeometry{20, 5, 20, 6}));

  Okno fixed;
  fixed.setup(5, 0, 1, 1, 1, 10, 2, kFixedSize, title, "", cfg);
  fixed.handle(kOknoOpen, c);
  // F5 has no character, so key is 0 and the scan code tells it apart; mouse_event is cleared
  // because c was also used for the earlier events.
  c.key_event = 1;
  c.key = 0;
  c.scan = kScanF5;
  c.mouse_event = 0;
  EXPECT_EQ(fixed.handle(kOknoRun, c), kDone) << "a fixed-size window does not zoom";
}

struct DragCase {
  const char* name;
  std::int16_t zoom;
  // Pixels, on cells of 8 x 16. A resized corner goes to the pointer's cell, not by the distance
  // moved: from x 172 (cell 21) to x 132 (cell 16), column 20 becomes 16, not 15. A title drag
  // keeps the distance: 244 to 284 is 5 cells, so 20 becomes 25.
  int from_x, from_y, to_x, to_y;
  // The geometry after the button is released. A left edge dragged to column 38 would leave 2
  // columns; the width stops at 8 and the right edge stays at 39, so the column is 32.
  CellGeometry want;
};

// The window: (20, 5), 20 x 6 under a title row on 80 x 30 (16-pixel rows):
// title row 5 (y 80..95), body rows 6..11, columns 20..39 (x 160..319).
const DragCase kDrags[] = {
    {"title moves, keeping the pointer's place", kNormalSize, 244, 85, 284, 117,
     {25, 7, 20, 6}},
    {"top-left corner", kNormalSize, 164, 85, 132, 53, {16, 3, 24, 8}},
    {"second cell of the title is the top-left corner too", kNormalSize, 172, 85, 132, 53,
     {16, 3, 24, 8}},
    {"top-right corner", kNormalSize, 316, 85, 356, 69, {20, 4, 25, 7}},
    {"bottom-left corner", kNormalSize, 164, 184, 148, 232, {18, 5, 22, 9}},
    {"bottom-right corner", kNormalSize, 316, 184, 364, 216, {20, 5, 26, 8}},
    {"bottom-right, one row up from the bottom", kNormalSize, 316, 168, 364, 216,
     {20, 5, 26, 8}},
    {"a fixed-size window moves from its corner", kFixedSize, 164, 85, 196, 117,
     {24, 7, 20, 6}},
    {"too narrow: the right edge stays", kNormalSize, 164, 85, 308, 85, {32, 5, 8, 6}},
    {"the layout keeps a dragged window on the screen", kNormalSize, 244, 85, 639, 479,
     {58, 23, 20, 6}},
};

class OknoDrag : public OknoTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(OknoDrag, FollowsThePointerWhileTheButtonIsHeld) {
  const DragCase& t = GetParam();
  window(t.zoom);
  w.handle(kOknoOpen, c);
  // The stop halfway gives the drag two motions, so an outline has to be replaced on the way.
  play("down " + std::to_string(t.from_x) + " " + std::to_string(t.from_y) + "\nmove " +
       std::to_string((t.from_x + t.to_x) / 2) + " " + std::to_string((t.from_y + t.to_y) / 2) +
       "\nmove " + std::to_string(t.to_x) + " " + std::to_string(t.to_y) + "\nup " +
       std::to_string(t.to_x) + " " + std::to_string(t.to_y));
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kRedrawMe) << t.name;
  EXPECT_EQ(w.geometry(), t.want) << t.name << ": got " << w.col << ", " << w.row << ", "
                                  << w.width << ", " << w.height;
  EXPECT_EQ(w.state, kOpen);
  EXPECT_EQ(cells(w.row, w.col + w.width - 2, 1), "x") << t.name << ": drawn at the new place";
  // The write mode is global to the graphics library; one left over from the outline would change
  // how later lines are drawn.
  EXPECT_EQ(getwritemode(), COPY_PUT);
}

INSTANTIATE_TEST_SUITE_P(Modes, OknoDrag, ::testing::ValuesIn(kDrags));

TEST_F(OknoTest, DragWithoutMotionOrCancelledByTheRightButtonChangesNothing) {
  desktop();
  window();
  w.handle(kOknoOpen, c);
  const auto before = pixels();
  play("click 244 85");
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kDone);
  EXPECT_EQ(pixels(), before) << "the outline leaves no trace";

  // The pointer has gone 7 columns and 4 rows by then, so an outline left behind would show on the
  // patterned desktop outside the window.
  play("down 244 85\nmove 300 150\ndown 300 150 right");
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kDone);
  EXPECT_EQ(w.geometry(), (CellGeometry{20, 5, 20, 6}));
  EXPECT_EQ(pixels(), before);
}

TEST_F(OknoTest, ClickInTheBodyIsHandledAndChangesNothing) {
  window();
  w.handle(kOknoOpen, c);
  play("click 240 130");
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kDone);
  EXPECT_EQ(w.geometry(), (CellGeometry{20, 5, 20, 6}));
  play("click 10 10");
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), kNotMine) << "a click outside is not for the window";
}

struct KeyMoveCase {
  const char* name;
  std::int16_t zoom;
  const char* script;  // the first key starts the mode
  // kRedrawMe when the geometry has changed by the closing Enter, kDone when it is back where the
  // mode began.
  int result;
  CellGeometry want;
};

// Each script starts from (20, 5), 20 x 6. In the Shift case the plain Down moves row 5 to 6 while
// Shift+Left takes the width to 19. Esc in the fourth drops the Left, so just the Up counts. In
// the last, seven Ups would give row -2, which the layout turns into 0.
const KeyMoveCase kKeyMoves[] = {
    {"Ctrl+F5: arrows move", kNormalSize, "key Ctrl+F5\nkey Right\nkey Right\nkey Down\nkey Enter",
     kRedrawMe, {22, 6, 20, 6}},
    {"Shift+F5: arrows size", kNormalSize, "key Shift+F5\nkey Right\nkey Up\nkey Up\nkey Enter",
     kRedrawMe, {20, 5, 21, 4}},
    {"Shift swaps moving and sizing", kNormalSize,
     "key Ctrl+F5\nkey Shift+Left\nkey Down\nkey Enter", kRedrawMe, {20, 6, 19, 6}},
    {"Escape goes back to the start and the mode goes on", kNormalSize,
     "key Ctrl+F5\nkey Left\nkey Esc\nkey Up\nkey Enter", kRedrawMe, {20, 4, 20, 6}},
    {"Enter where it started changes nothing", kNormalSize, "key Ctrl+F5\nkey Left\nkey Right\nkey Enter",
     kDone, {20, 5, 20, 6}},
    {"a left click is Enter, a right click Escape", kNormalSize,
     "key Ctrl+F5\nkey Up\nclick 5 5 right\nkey Left\nclick 5 5", kRedrawMe, {19, 5, 20, 6}},
    {"a fixed-size window only moves", kFixedSize, "key Shift+F5\nkey Right\nkey Enter",
     kRedrawMe, {21, 5, 20, 6}},
    {"the layout keeps it on the screen", kNormalSize,
     "key Ctrl+F5\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Enter", kRedrawMe,
     {20, 0, 20, 6}},
};

class OknoKeyMove : public OknoTest, public ::testing::WithParamInterface<KeyMoveCase> {};

TEST_P(OknoKeyMove, ArrowsUntilEnter) {
  const KeyMoveCase& t = GetParam();
  window(t.zoom);
  w.handle(kOknoOpen, c);
  play(t.script);
  next_event();
  EXPECT_EQ(w.handle(kOknoRun, c), t.result) << t.name;
  EXPECT_EQ(w.geometry(), t.want) << t.name << ": got " << w.col << ", " << w.row << ", "
                                  << w.width << ", " << w.height;
  EXPECT_FALSE(next_event()) << t.name << ": the mode ends at the last event";
}

INSTANTIATE_TEST_SUITE_P(Keys, OknoKeyMove, ::testing::ValuesIn(kKeyMoves));

TEST_F(OknoTest, AltF4ClosesOtherAltKeysAreNotForTheWindow) {
  window();
  w.handle(kOknoOpen, c);
  // run hands over one event at a time and collects the answers. Alt+F4 leaves the window open, so
  // the three keys after it still reach an open window.
  const auto results = run("key Alt+F4\nkey Alt+X\nkey a\nkey F3", [&](Control& k) {
    return w.handle(kOknoRun, k);
  });
  EXPECT_EQ(results, (std::vector<int>{kCloseMe, kNotMine, kDone, kDone}));
}

}  // namespace
}  // namespace arkn::tui
