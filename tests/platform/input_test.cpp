// The poll over the headless back end, the mouse cursor, the indicator and
// the rubber-band picker.
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/headless.h"
#include "screen_fixture.h"

namespace arkn {
namespace {

// Holds the back end and the control record that poll fills. The record lasts for the whole test,
// which lets the tests check which fields a poll leaves unchanged.
class InputTest : public ScreenTest {
 protected:
  // Plays `script` through a headless back end made current.
  void play(const char* script, HeadlessOptions options = {}) {
    Script s = parse_script(script);
    // A failure here leaves play only, not the calling test, which would go on without the new
    // back end.
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
    backend_ = std::make_unique<HeadlessBackend>(std::move(s), options);
    // Passes a plain pointer, so backend_ has to stay alive for as long as polls are made through
    // it.
    set_backend(backend_.get());
    c_.max_x = 639;
    c_.max_y = 479;
  }
  std::unique_ptr<HeadlessBackend> backend_;
  Control c_;
};

TEST_F(InputTest, KeysArriveOnePerPollAndScanKeepsItsValue) {
  // The text line becomes two presses, each delivered as one CP866 byte, so the script holds five
  // presses in all.
  play("key F10\ntext Яa\nkey Alt+F\nkey Shift+Tab\n");
  poll(c_);
  EXPECT_EQ(c_.key_event, 1);
  // Key 0 marks a key without a character; scan then tells which one it is.
  EXPECT_EQ(c_.key, 0);
  EXPECT_EQ(c_.scan, 68);
  poll(c_);
  EXPECT_EQ(c_.key, static_cast<std::uint8_t>(cp866("Я")[0]));
  EXPECT_EQ(c_.scan, 68) << "an ordinary key leaves scan alone";
  poll(c_);
  EXPECT_EQ(c_.key, 'a');
  poll(c_);
  EXPECT_EQ(c_.scan, 33);
  // The _up fields are 0 while the key is held and 1 when it is not.
  EXPECT_EQ(c_.alt_up, 0) << "Alt is held for Alt+F";
  EXPECT_EQ(c_.ctrl_up, 1);
  poll(c_);
  EXPECT_EQ(c_.scan, 15);
  EXPECT_EQ(c_.alt_up, 1);
  EXPECT_EQ(c_.lshift_up, 0);
  EXPECT_EQ(c_.rshift_up, 1);
  EXPECT_EQ(c_.shift_up, 0) << "one Shift held is enough";
  EXPECT_FALSE(c_.close_request);
  // The sixth poll finds the script empty: the held keys are released and the close request
  // appears.
  poll(c_);
  EXPECT_EQ(c_.key_event, 0);
  EXPECT_EQ(c_.shift_up, 1);
  EXPECT_TRUE(c_.close_request) << "the script has run out";
}

TEST_F(InputTest, ClicksMovesAndTheButtonWait) {
  // A click is a press and a release that arrive on separate polls, so the first two lines of the
  // script take three polls.
  play("click 100 50\nmove 300 200\nclick 10 20 right\n");
  poll(c_);
  EXPECT_EQ(c_.mouse_buttons, 3) << "the first poll resets the mouse";
  EXPECT_EQ(c_.mouse_event, 1);
  EXPECT_EQ(c_.btn_left, 1);
  EXPECT_EQ(c_.mouse_x, 100);
  EXPECT_EQ(c_.mouse_y, 50);
  EXPECT_EQ(c_.move_x, 100 - 319) << "motion from the centre, where the reset put the pointer";
  EXPECT_EQ(backend_->clock_ms(), 150) << "a held button waits 150 ms";
  poll(c_);
  EXPECT_EQ(c_.btn_left, 0) << "the release comes on the next poll";
  EXPECT_EQ(c_.mouse_event, 0);
  EXPECT_EQ(c_.move_x, 0);
  poll(c_);
  EXPECT_EQ(c_.mouse_event, 1);
  // Motion is the difference from the previous poll: 300 - 100 and 200 - 50.
  EXPECT_EQ(c_.move_x, 200);
  EXPECT_EQ(c_.move_y, 150);
  EXPECT_EQ(c_.btn_left, 0);
  poll(c_);
  EXPECT_EQ(c_.btn_right, 1);
  EXPECT_EQ(c_.key_event, 0);
}

TEST_F(InputTest, WaitsPassOnTheVirtualClockAndShotsAreTaken) {
  const auto dir = std::filesystem::temp_directory_path() / ("arkn_shots_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  play("wait 100\nshot first.png\nkey Esc\nshot /nonexistent/second.png\n", {dir.string(), true});
  int empty = 0;
  // Counts the polls before the key arrives. Six of them pass only 96 ms, so a seventh is needed
  // to cover the 100. The shot falls between the wait and the key and takes no poll of its own.
  for (poll(c_); c_.key_event == 0; poll(c_)) ++empty;
  EXPECT_EQ(empty, 7) << "100 ms are seven idle polls of 16 ms";
  EXPECT_EQ(c_.key, 27);
  ASSERT_EQ(backend_->shots().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(dir / "first.png"));
  poll(c_);
  // The second shot names a directory that does not exist. The failure is recorded and the script
  // still runs to its end.
  EXPECT_EQ(backend_->errors().size(), 1u);
  EXPECT_TRUE(backend_->finished());
  std::filesystem::remove_all(dir);
}

TEST_F(InputTest, MouseLimitsAndGoto) {
  play("move 600 400\nmove 0 0\n");
  poll(c_);
  EXPECT_EQ(c_.mouse_x, 600);
  // The range becomes x 100 to 500 and y 50 to 300, and the pointer at (600, 400) moves to (500,
  // 300) at once, before any poll.
  mouse_limits(500, 300, 100, 50);  // ends in either order; the pointer is pulled in
  EXPECT_EQ(input_state().mouse.x, 500);
  EXPECT_EQ(input_state().mouse.y, 300);
  mouse_goto(900, 10);
  EXPECT_EQ(input_state().mouse.x, 500);
  EXPECT_EQ(input_state().mouse.y, 50);
  poll(c_);
  // The script asks for (0, 0) and gets the nearest corner of the range.
  EXPECT_EQ(c_.mouse_x, 100);
  EXPECT_EQ(c_.mouse_y, 50);
}

TEST_F(InputTest, CursorSavesAndRestoresWhatIsUnderIt) {
  setfillstyle(SOLID_FILL, CYAN);
  bar(0, 0, 639, 479);
  const std::vector<std::uint8_t> before = framebuffer()->pages[0];
  setcolor(RED);
  c_.max_x = 639;
  c_.max_y = 479;
  // Done before the positions below are set, since this first call overwrites mouse_x and mouse_y
  // with the centre.
  cursor(kCursorHide, c_);  // the first use puts the pointer in the centre
  EXPECT_EQ(c_.mouse_x, 319);
  EXPECT_EQ(c_.mouse_y, 239);
  c_.cursor_color = WHITE;
  c_.mouse_x = 639;  // bottom right: drawn 21 pixels up and left
  c_.mouse_y = 479;
  cursor(kCursorShow, c_);
  EXPECT_TRUE(cursor_shown());
  // The shifted position is written back to the record: 639 - 21 = 618 and 479 - 21 = 458.
  EXPECT_EQ(c_.mouse_x, 639 - 21);
  EXPECT_EQ(c_.mouse_y, 479 - 21);
  EXPECT_EQ(px(618 + 2, 458 + 2), LIGHTGRAY) << "the arrow's tip, outlined in light grey";
  EXPECT_EQ(px(618 + 9, 458 + 7), WHITE) << "filled in the cursor colour";
  EXPECT_EQ(getcolor(), RED) << "the caller's colour is kept";
  // If this call saved the background again, it would save the arrow itself, and hiding would then
  // put the arrow back.
  cursor(kCursorShow, c_);  // already shown: nothing
  cursor(kCursorHide, c_);
  EXPECT_FALSE(cursor_shown());
  EXPECT_EQ(framebuffer()->pages[0], before);

  c_.mouse_x = 100;
  c_.mouse_y = 100;
  c_.move_x = 0;
  cursor(kCursorShow, c_);
  c_.mouse_x = 200;
  // Following depends on move_x, not on the changed mouse_x: with no motion the arrow stays at
  // 100, and its filled pixel at offset (9, 7) is still at (109, 107).
  cursor(kCursorFollow, c_);
  EXPECT_EQ(px(109, 107), WHITE) << "no motion in the last poll: it stays";
  c_.move_x = 100;
  cursor(kCursorFollow, c_);
  // The old place has its background back before the arrow appears 100 pixels to the right.
  EXPECT_EQ(px(109, 107), CYAN);
  EXPECT_EQ(px(209, 107), WHITE);
  cursor(kCursorHide, c_);
  EXPECT_EQ(framebuffer()->pages[0], before);
}

TEST_F(InputTest, InsOwrIndicator) {
  c_.ind_row = 29;
  c_.ind_col = 76;
  c_.insert_off = 1;
  show_ins_owr(c_);
  EXPECT_EQ(screen_row(0, 29).substr(76, 3), "Ins");
  // Background 5, magenta, in the high half and foreground 14, yellow, in the low half.
  EXPECT_EQ(screen_attr(0, 29, 76), 0x5E);
  c_.insert_off = 0;
  show_ins_owr(c_);
  EXPECT_EQ(screen_row(0, 29).substr(76, 3), "Owr");
}

TEST_F(InputTest, PickerTakesTwoPointsInItsBoxAndLeavesTheScreen) {
  setfillstyle(SOLID_FILL, LIGHTGRAY);
  bar(0, 0, 639, 479);
  const std::vector<std::uint8_t> before = framebuffer()->pages[0];
  // The program has polled before: the first poll's mouse reset is done.
  play("wait 0\nmove 100 100\ndown 100 100\nmove 150 120\nup 150 120\nmove 5000 5000\nkey Left\nkey Enter\n");
  poll(c_);
  PickPoint pts[2];
  // Both points start at (50, 60) and are held inside the box from (20, 30) to (400, 300). The
  // move to (5000, 5000) is cut to (400, 300), Left makes it 399, and Enter confirms point 1.
  pick_points(BLUE, pts, 50, 60, {20, 30}, {400, 300});
  EXPECT_EQ(pts[0].x, 100) << "the press confirmed point 0; holding it did not confirm point 1";
  EXPECT_EQ(pts[0].y, 100);
  EXPECT_EQ(pts[1].x, 399) << "kept in the box, then one pixel left";
  EXPECT_EQ(pts[1].y, 300);
  EXPECT_EQ(framebuffer()->pages[0], before);
  EXPECT_EQ(getwritemode(), COPY_PUT);
  // With the picker's box still in force the pointer would stop at x = 400.
  mouse_goto(630, 470);
  EXPECT_EQ(input_state().mouse.x, 630) << "the mouse range is the whole screen again";
}

TEST_F(InputTest, PickerEscapeKeepsWhatWasStored) {
  play("wait 0\nmove 70 80\nkey Esc\n");
  poll(c_);
  PickPoint pts[2];
  pick_points(BLUE, pts, 50, 60, {0, 0}, {639, 479});
  // Point 0 follows the pointer before it is confirmed and Escape does not undo that, while point
  // 1 keeps its starting value.
  EXPECT_EQ(pts[0].x, 70);
  EXPECT_EQ(pts[1].x, 50);
}

TEST_F(InputTest, APickerWaitingOnAPlayedScriptEndsAsEscapeDoes) {
  // The script has neither Enter nor Escape, so the picker must return by itself once the input
  // has run out, or this test would never end.
  play("wait 0\nmove 70 80\n", {{}, false});
  poll(c_);
  PickPoint pts[2];
  pick_points(BLUE, pts, 50, 60, {0, 0}, {639, 479});
  EXPECT_EQ(pts[0].x, 70) << "what was stored stays";
  EXPECT_EQ(getwritemode(), COPY_PUT);
}

}  // namespace
}  // namespace arkn
