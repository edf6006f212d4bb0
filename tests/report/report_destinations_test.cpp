// The destinations of the report: files appended and created, a destination
// that cannot be opened, the printer through a spooler, and the messages.
#include "report/report_destinations.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "../support/temp_dir.h"
#include "model/file_io.h"
#include "report/report_body.h"
#include "report_test_util.h"

namespace arkn {
namespace {

using testing::count_of;
using testing::file_bytes;
using testing::TempDir;

// Records the messages as "row,col:text" in UTF-8, and the waits for a key.
struct RecordedMessages : ReportMessages {
  std::vector<std::string> shown;
  int waits = 0;
  void show(int page, int row, int col, int attr, std::string_view text) override {
    EXPECT_EQ(page, 1);
    EXPECT_EQ(attr, 0x5E);
    shown.push_back(std::to_string(row) + "," + std::to_string(col) + ":" +
                    cp866_to_utf8(text));
  }
  void wait_key() override { ++waits; }
};

// A model of two positions with the header section chosen.
MODEL report_model() {
  MODEL m;
  m.n_pos = 2;
  m.n_contur = 0;
  m.prn_op.s_model = 1;
  return m;
}

// The report body of the model alone, as the files should hold it.
std::string expected_body(MODEL m) {
  StringReport out;
  write_report_body(m, out);
  return out.text;
}

// A spooler made for the test: a script that keeps what it reads in `out`,
// or reads nothing and fails.
std::string make_spooler(const TempDir& dir, const std::string& body) {
  const std::string path = dir.file("spool.sh");
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

TEST(WriteReport, TwoReportsAppendToTheReportFile) {
  TempDir dir;
  MODEL m = report_model();
  m.prn_op.to_file = 1;
  m.prn_op.report_file.set("out.rep");
  RecordedMessages msg;
  const ReportTargets targets{dir.path().string()};
  write_report(m, 1, 24, 2, msg, targets);
  write_report(m, 1, 24, 2, msg, targets);
  const std::string body = expected_body(report_model());
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(file_bytes(dir.file("out.rep")), body + body);
  const std::vector<std::string> once = {"24,2: Записано в файл: ", "24,19:out.rep"};
  EXPECT_EQ(msg.shown, std::vector<std::string>({once[0], once[1], once[0], once[1]}));
}

TEST(WriteReport, PanelFileIsCreatedAnewAndAnUnopenableFileIsSkipped) {
  TempDir dir;
  testing::write_bytes(dir.file("$.pan"), "old text");
  MODEL m = report_model();
  m.prn_op.to_panel = 1;
  m.prn_op.to_file = 1;
  m.prn_op.report_file.set("no-such-dir/out.rep");
  RecordedMessages msg;
  const ReportOutcome r = write_report(m, 1, 24, 2, msg, {dir.path().string()});
  EXPECT_EQ(r.chosen, kDestPanel | kDestFile);
  EXPECT_EQ(r.written, kDestPanel);
  EXPECT_EQ(file_bytes(dir.file("$.pan")), expected_body(report_model()));
}

TEST(WriteReport, DxfPairIsWrittenAndTheOtherFilesStillWhenItCannotBe) {
  TempDir dir;
  MODEL m = report_model();
  m.prn_op.to_dxf = 1;
  m.prn_op.to_panel = 1;
  RecordedMessages msg;
  ReportOutcome r = write_report(m, 1, 24, 7, msg, {dir.path().string()});
  EXPECT_EQ(r.written, kDestPanel | kDestDxf);
  EXPECT_EQ(msg.shown, std::vector<std::string>({"24,2: Записаны файлы: ark_dxf.dxf, ark_gr.dxf"}));
  EXPECT_TRUE(file_bytes(dir.file("ark_dxf.dxf")).starts_with("  0\nSECTION\n"));
  EXPECT_TRUE(file_bytes(dir.file("ark_gr.dxf")).ends_with("EOF\n"));
  // A directory that does not exist: no DXF file, the panel file is skipped too.
  r = write_report(m, 1, 24, 7, msg, {dir.file("missing")});
  EXPECT_EQ(r.written, 0u);
}

TEST(WriteReport, AFullDiskKeepsEveryOldFileAndSaysWhyInsteadOfWritten) {
  TempDir dir;
  const char* kFiles[] = {"$.pan", "out.rep", "ark_dxf.dxf", "ark_gr.dxf"};
  for (const char* f : kFiles) testing::write_bytes(dir.file(f), std::string("old ") + f);
  MODEL m = report_model();
  m.prn_op.to_panel = m.prn_op.to_file = m.prn_op.to_dxf = 1;
  m.prn_op.report_file.set("out.rep");
  RecordedMessages msg;
  inject_write_fault(ENOSPC, 10);
  const ReportOutcome r = write_report(m, 1, 24, 7, msg, {dir.path().string()});
  inject_write_fault(0);
  EXPECT_EQ(r.written, 0u);
  EXPECT_EQ(r.error, ENOSPC);
  for (const char* f : kFiles) EXPECT_EQ(file_bytes(dir.file(f)), std::string("old ") + f);
  EXPECT_EQ(msg.shown, std::vector<std::string>({
                           "24,7: Не записан файл $.pan: нет места на диске ",
                           "24,7: Не записан файл out.rep: нет места на диске ",
                           "24,2: Не записан файл ark_dxf.dxf: нет места на диске ",
                       }));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

TEST(WriteReport, NothingChosenWritesNothing) {
  TempDir dir;
  MODEL m = report_model();
  m.cur_pos = 1;
  RecordedMessages msg;
  const ReportOutcome r = write_report(m, 1, 24, 2, msg, {dir.path().string()});
  EXPECT_EQ(r.chosen, 0u);
  EXPECT_TRUE(msg.shown.empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(m.cur_pos, 1);
}

TEST(WriteReport, PrinterGetsTheReportAfterTheKey) {
  TempDir dir;
  const std::string printed = dir.file("printed");
  MODEL m = report_model();
  m.prn_op.to_printer = 1;
  m.cur_pos = 1;
  RecordedMessages msg;
  const std::string spooler = make_spooler(dir, "exec cat > '" + printed + "'");
  const ReportOutcome r = write_report(m, 1, 24, 2, msg, {dir.path().string(), spooler.c_str()});
  EXPECT_EQ(r.written, kDestPrinter);
  EXPECT_EQ(msg.waits, 1);
  const std::string blanks(40, ' ');
  EXPECT_EQ(msg.shown, std::vector<std::string>({"23,2:      ПОДГОТОВЬТЕ ПРИНТЕР К РАБОТЕ.     ",
                                                 "24,2:Для начала печати нажмите любую клавишу.",
                                                 "23,2:" + blanks, "24,2:" + blanks}));
  EXPECT_EQ(file_bytes(printed), "-\n" + cp866_to_utf8(expected_body(report_model())));
  EXPECT_EQ(m.cur_pos, 1);
}

// Without a working spooler the report says so in one line and still writes
// the other destinations.
TEST(WriteReport, AMissingOrFailingSpoolerIsOneLineAndTheFilesAreStillWritten) {
  TempDir dir;
  struct Case {
    std::string spooler;
    std::string line;
  };
  const Case cases[] = {
      {dir.file("no-such-spooler"), " Печать невозможна: нет службы печати "},
      {make_spooler(dir, "exit 3"), " Печать не удалась: служба печати "},
  };
  for (const Case& c : cases) {
    MODEL m = report_model();
    m.prn_op.to_printer = 1;
    m.prn_op.to_panel = 1;
    RecordedMessages msg;
    const ReportOutcome r = write_report(m, 1, 24, 2, msg, {dir.path().string(), c.spooler.c_str()});
    EXPECT_EQ(r.written, kDestPanel) << c.spooler;
    ASSERT_EQ(msg.shown.size(), 5u);
    EXPECT_TRUE(msg.shown[4].starts_with("24,2:" + c.line)) << msg.shown[4];
    EXPECT_FALSE(file_bytes(dir.file("$.pan")).empty());
  }
}

// A spooler that ends without reading a text larger than a pipe holds: the
// write fails with a broken pipe, which must not end the program.
TEST(SpoolText, ASpoolerThatStopsReadingFailsWithoutEndingTheProgram) {
  TempDir dir;
  const std::string big(1 << 20, 'x');
  EXPECT_EQ(spool_text(make_spooler(dir, "exit 0").c_str(), big), SpoolResult::kFailed);
  EXPECT_EQ(spool_text(make_spooler(dir, "head -c 10 > /dev/null; exit 0").c_str(), big),
            SpoolResult::kFailed);
  const std::string kept = dir.file("kept");
  EXPECT_EQ(spool_text(make_spooler(dir, "exec cat > '" + kept + "'").c_str(), big),
            SpoolResult::kPrinted);
  EXPECT_EQ(file_bytes(kept), big);
}

void on_signal(int) {}

TEST(SpoolText, AStopSignalEndsTheWaitForASpoolerThatNeverReadsOrNeverEnds) {
  TempDir dir;
  const std::string pid_file = dir.file("spooler.pid");
  const char* kSpoolers[] = {"exec sleep 30", "cat > /dev/null; exec sleep 30"};
  for (const char* body : kSpoolers) {
    SCOPED_TRACE(body);
    const std::string spooler = make_spooler(dir, "echo $$ > '" + pid_file + "'; " + body);
    std::filesystem::remove(pid_file);
    const pid_t child = ::fork();
    if (child == 0) {
      // As the program catches its stop signals: without SA_RESTART.
      struct sigaction sa {};
      sa.sa_handler = on_signal;
      sigaction(SIGTERM, &sa, nullptr);
      ::alarm(10);
      const SpoolResult r = spool_text(spooler.c_str(), std::string(1 << 20, 'x'));
      ::_exit(r == SpoolResult::kFailed ? 7 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
      if (std::filesystem::exists(pid_file)) ::kill(child, SIGTERM);
      ::usleep(50 * 1000);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;
    // The spooler was left to itself; the test ends it.
    const std::string pid = file_bytes(pid_file);
    if (!pid.empty()) ::kill(std::stoi(pid), SIGKILL);
  }
}

}  // namespace
}  // namespace arkn
