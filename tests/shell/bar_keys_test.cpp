// The menu bar reached by F10 and Alt + its hot letters from any window in
// front, and the windows that keep such keys for themselves.
#include <algorithm>

#include "shell_fixture.h"

namespace arkn::shell {
namespace {

class BarKeys : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
};

// A window brought to the front by a script.
struct FrontCase {
  const char* name;
  const char* script;
  int number;
};

const FrontCase kFronts[] = {
    {"the clock", "click 560 40", 23},
    {"the parameters dialog", "key Alt+R\nkey Alt+G", 30},
    {"a help window", "key Alt+C\nkey Alt+1", 31},
    {"the save dialog", "key Alt+A\nkey Alt+3", 101},
    {"the plans window", "key Alt+H\nkey Alt+0", 18},
};

TEST_F(BarKeys, AltAndAHotLetterOpenThePullDownOverAnyWindow) {
  for (const FrontCase& f : kFronts) {
    SCOPED_TRACE(f.name);
    play(f.script);
    ASSERT_EQ(stack().front(), f.number);
    play("key Alt+A");
    const std::vector<int> s = stack();
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[0], 1) << "the File pull-down";
    EXPECT_EQ(s[1], 0) << "in front of the bar";
    EXPECT_NE(std::find(s.begin(), s.end(), f.number), s.end()) << "the window stays open";
    EXPECT_NE(row(1).find(" 1. Новый"), std::string::npos);
    play("key Esc\nkey Esc");
  }
}

TEST_F(BarKeys, F10SelectsTheBarFromAnyWindowAndEnterOpensItsItem) {
  for (const FrontCase& f : kFronts) {
    SCOPED_TRACE(f.name);
    play(f.script);
    ASSERT_EQ(stack().front(), f.number);
    play("key F10");
    EXPECT_EQ(stack().front(), 0) << "the bar in front";
    play("key Enter");
    EXPECT_EQ(stack().front(), 1) << "the File pull-down";
    play("key Esc\nkey Esc");
  }
}

TEST_F(BarKeys, AWindowKeepsTheAltKeysOfItsOwnMenu) {
  // The exit menu's " Записать  и выйти " is Alt+P, which is also the bar's
  // motion laws.
  play("key Alt+A\nkey Alt+6\nkey Alt+P");
  EXPECT_EQ(stack().front(), 101) << "the save dialog, not the laws pull-down";
  play("key Esc");
  // The plans window's " Масштаб " is Alt+V and its sub-menu's " Полная
  // модель " Alt+G, the bar's Run.
  play("key Alt+H\nkey Alt+0\nkey Alt+V");
  ASSERT_NE(stack().front(), 18) << "the scale sub-menu in front of the plans window";
  play("key Alt+G");
  EXPECT_EQ(stack().front(), 18) << "the sub-menu's own item, not the Run pull-down";
}

}  // namespace
}  // namespace arkn::shell
