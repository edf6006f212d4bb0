// What the main loop does with each result of the front window, with fake
// windows in the table of a running program.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "fake_windows.h"
#include "shell/stop_signals.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

using fake::install;
using fake::joined_log;
using fake::order;
using fake::windows_;

// Three windows far apart: re-stacking them draws nothing.
class MainLoopResults : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    // The fakes go in after start(), since the running program opens windows of its own first;
    // from here the table holds just these three, 0 in front.
    install({0, 1, 2}, {{0, 100, 10, 10}, {100, 100, 10, 10}, {200, 100, 10, 10}});
  }
  // The log without the hit tests, which every result but one does not need.
  static std::string log_of(std::initializer_list<int> msgs) {
    std::string s;
    // An entry reads window:message. The result keeps the order of the log, not that of msgs, so
    // "0:2 1:40" says that window 0 got its message 2 before window 1 got 40.
    for (const std::string& e : fake::log_)
      for (int m : msgs)
        if (e.substr(e.find(':') + 1) == std::to_string(m)) s += (s.empty() ? "" : " ") + e;
    return s;
  }
};

TEST_F(MainLoopResults, AnEventTheFrontRefusesGoesToTheFirstWindowBelowThatTakesIt) {
  windows_[0].run_result = kResNotMine;
  // Window 1 does not take the key, so the search passes it and raises 2; 0 and 1 keep their order
  // behind.
  windows_[2].takes = true;
  play("key A");
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(windows_[0].keys, (std::vector<std::uint8_t>{'a'}));
  EXPECT_EQ(windows_[2].keys, (std::vector<std::uint8_t>{'a'})) << "the same event";
  EXPECT_TRUE(windows_[1].keys.empty());
}

TEST_F(MainLoopResults, TwoWindowsThatBothRefuseDoNotHandTheEventBackAndForth) {
  windows_[0].run_result = kResNotMine;
  // With both taking events, a refusal by 1 would send the key back to 0 if the search started
  // again.
  windows_[0].takes = true;
  windows_[1].run_result = kResNotMine;
  windows_[1].takes = true;
  play("key A");
  EXPECT_EQ(order(), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(windows_[1].keys.size(), 1u) << "asked once";
  EXPECT_EQ(windows_[0].keys.size(), 1u);
}

TEST_F(MainLoopResults, CloseRemovesTheFrontButNeverTheLastWindow) {
  windows_[0].run_result = kResClose;
  play("key A");
  EXPECT_EQ(order(), (std::vector<int>{1, 2}));
  install({0}, {{0, 100, 10, 10}});
  windows_[0].run_result = kResClose;
  play("key A");
  EXPECT_EQ(order(), (std::vector<int>{0}));
}

TEST_F(MainLoopResults, PassOnGivesTheKeyAndThenAnEnterToTheWindowBelow) {
  windows_[0].run_result = kResPassOn;
  play("key Right");
  EXPECT_EQ(order(), (std::vector<int>{1, 2}));
  EXPECT_EQ(windows_[1].keys, (std::vector<std::uint8_t>{0, 13}));
}

TEST_F(MainLoopResults, PassOnGivesAClickToTheWindowThatTakesIt) {
  windows_[0].run_result = kResPassOn;
  windows_[1].run_result = kResNotMine;
  windows_[2].takes = true;
  play("click 300 300");
  EXPECT_EQ(order(), (std::vector<int>{2, 1}));
  EXPECT_EQ(windows_[2].clicks, 1);
}

TEST_F(MainLoopResults, OnlyTheBarStaysWhereverItIsInTheStack) {
  windows_[0].run_result = kResOnlyBar;
  // The bar is known by its number 0, not by its place, so it is put second here; 0 and 2 are
  // closed around it.
  windows_[1].okno.number = 0;  // the menu bar, not in front
  play("key A");
  ASSERT_EQ(windows().count(), 1);
  EXPECT_EQ(windows()[0].win->number, 0);
  EXPECT_EQ(log_of({kMsgClose}), "0:2 2:2");
}

TEST_F(MainLoopResults, RedrawTitleAndReopenGoToTheRightWindows) {
  windows_[0].run_result = kResRedraw;
  play("key A");
  EXPECT_EQ(log_of({kMsgRedraw}), "0:4");
  fake::log_.clear();
  windows_[0].run_result = kResTitle;
  play("key A");
  EXPECT_EQ(log_of({kMsgTitle}), "0:40");
  // Without this the 0:40 of the title step would stand before the entries of the reopen.
  fake::log_.clear();
  windows_[0].run_result = kResReopen;
  play("key A");
  EXPECT_EQ(log_of({kMsgOpen, kMsgClose, kMsgTitle}), "0:2 1:40 0:0");
}

TEST_F(MainLoopResults, ModelChangedReachesEveryWindowLastFirst) {
  windows_[0].run_result = kResModelChanged;
  play("key A");
  EXPECT_EQ(log_of({kMsgModelChanged}), "2:42 1:42 0:42");
}

TEST_F(MainLoopResults, ReopenAllKeepsTheOrder) {
  windows_[0].run_result = kResReopenAll;
  play("key A");
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
  // Closing runs front to back and opening back to front, so window 0 opens last and is in front
  // again.
  EXPECT_EQ(log_of({kMsgOpen, kMsgClose}), "0:2 1:2 2:2 2:0 1:0 0:0");
}

TEST_F(MainLoopResults, LeavingClosesEveryWindowAndKeepsTheEntries) {
  windows_[1].run_result = kResLeave;
  // The refusal of 0 brings the key to 1, which is raised before it answers; that is why the
  // closing starts with 1.
  windows_[0].run_result = kResNotMine;
  windows_[1].takes = true;
  EXPECT_FALSE(play("key A"));
  EXPECT_EQ(order(), (std::vector<int>{1, 0, 2})) << "the configuration can store them";
  EXPECT_EQ(log_of({kMsgClose}), "1:2 0:2 2:2");
}

TEST_F(MainLoopResults, AStopSignalLeavesAtOnce) {
  // Raised in the test process itself, so it must be caught by now: the default action would end
  // the whole test run.
  std::raise(SIGTERM);
  EXPECT_FALSE(idle_pass());
  EXPECT_EQ(log_of({kMsgClose}), "0:2 1:2 2:2");
}

TEST(StopSignals, BreakOffASystemCallTheProgramWaitsIn) {
  for (int sig : {SIGTERM, SIGINT}) {
    // The child blocks on pipe_fds, whose write end stays open, so its read sees neither data nor
    // end of file. ready tells the parent when to begin.
    int pipe_fds[2], ready[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGALRM, SIG_DFL);
      catch_stop_signals();
      // Sent after catch_stop_signals, or the first signal could meet the default action and kill
      // the child.
      if (::write(ready[1], "r", 1) != 1) ::_exit(2);
      ::alarm(5);  // a read that is restarted ends the child by SIGALRM
      char c;
      const ssize_t n = ::read(pipe_fds[0], &c, 1);  // nobody writes
      ::_exit(n < 0 && errno == EINTR && stop_requested() ? 7 : 1);
    }
    char r;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // Signals until the child ends: one of them finds it in its read.
    int status = 0;
    // A signal that lands between the ready byte and the read is caught but interrupts nothing, so
    // a single one would not do.
    while (::waitpid(child, &status, WNOHANG) == 0) {
      ::kill(child, sig);
      ::usleep(50 * 1000);
    }
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    // A read that goes on after the signals is ended by the alarm, which makes WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << sig << ": " << status;
  }
}

}  // namespace
}  // namespace arkn::shell
