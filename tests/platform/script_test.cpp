// The reader of input scripts.
#include <gtest/gtest.h>

#include "model/cp866.h"
#include "platform/script.h"

namespace arkn {
namespace {

TEST(Script, ReadsEveryKindOfEvent) {
  // Of the fourteen lines, the remark and the blank one give no event, which leaves twelve.
  const Script s = parse_script(
      "# a session\n"
      "key F10\n"
      "key Alt+F\n"
      "key ctrl+shift+PgDn\n"
      "\n"
      "text Проба пера \n"
      "click 120 40\n"
      "click 5 6 right\n"
      "down 1 2\r\n"
      "up 3 4 middle\n"
      "move 300 200\n"
      "wait 200\n"
      "shot name.png\n"
      "close\n");
  // The message is evaluated only on failure, when errors[0] exists.
  ASSERT_TRUE(s.errors.empty()) << s.errors[0].line << ": " << s.errors[0].message;
  ASSERT_EQ(s.events.size(), 12u);
  const auto& e = s.events;
  EXPECT_EQ(e[0].op, ScriptOp::Key);
  EXPECT_EQ(e[0].key, Key::F10);
  EXPECT_EQ(e[0].line, 2);
  EXPECT_TRUE(e[1].mods.alt);
  EXPECT_EQ(e[1].key, Key::F);
  EXPECT_TRUE(e[2].mods.ctrl && e[2].mods.shift && !e[2].mods.alt);
  EXPECT_EQ(e[2].key, Key::PgDn);
  EXPECT_EQ(e[3].op, ScriptOp::Text);
  EXPECT_EQ(e[3].text, cp866("Проба пера ")) << "everything after one blank";
  EXPECT_EQ(e[4].op, ScriptOp::Click);
  EXPECT_EQ(e[4].x, 120);
  EXPECT_EQ(e[4].y, 40);
  // Without a button name, a click means the left button.
  EXPECT_EQ(e[4].button, kButtonLeft);
  EXPECT_EQ(e[5].button, kButtonRight);
  // This line ends in a carriage return and newline, and must still parse without an error.
  EXPECT_EQ(e[6].op, ScriptOp::Down);
  EXPECT_EQ(e[7].op, ScriptOp::Up);
  EXPECT_EQ(e[7].button, kButtonMiddle);
  EXPECT_EQ(e[8].op, ScriptOp::Move);
  EXPECT_EQ(e[9].ms, 200);
  // The file name of a shot travels in the same field as typed text.
  EXPECT_EQ(e[10].text, "name.png");
  EXPECT_EQ(e[11].op, ScriptOp::Close);
}

TEST(Script, ReportsBadLinesAndKeepsTheRest) {
  const Script s = parse_script(
      "key F13\n"
      "key Alt+\n"
      "click 10\n"
      "click 1 2 left extra\n"
      "wait -5\n"
      "move a b\n"
      "shot\n"
      "jump 1 2\n"
      "text \xE2\x82\xAC\n"  // the euro sign is not in the code page
      "key Enter\n");
  // Each of the nine bad lines adds exactly one error, surplus words and a negative wait included.
  EXPECT_EQ(s.errors.size(), 9u);
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.events[0].key, Key::Enter);
  EXPECT_EQ(s.events[0].line, 10);
  EXPECT_EQ(s.errors[0].line, 1);
  EXPECT_NE(s.errors[0].message.find("F13"), std::string::npos);
  // Errors keep the order of the script, so index 7 is the eighth line, "jump 1 2".
  EXPECT_NE(s.errors[7].message.find("jump"), std::string::npos);
}

}  // namespace
}  // namespace arkn
