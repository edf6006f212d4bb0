#pragma once
// The report writer's messages as lines of UTF-8 text on a C stream, for a
// program without a screen: each message one line, no wait for a key.
#include <cstdio>
#include <string_view>

#include "report/report_messages.h"

namespace arkn {

class StreamMessages : public ReportMessages {
 public:
  explicit StreamMessages(std::FILE* f) : file_(f) {}
  ~StreamMessages() override { end_line(); }
  StreamMessages(const StreamMessages&) = delete;
  StreamMessages& operator=(const StreamMessages&) = delete;

  // Writes the text without its surrounding blanks on a line of its own; the
  // file name that follows " Записано в файл: " on the screen joins its line.
  void show(int page, int row, int col, int attr, std::string_view cp866_text) override;

  // Nothing to wait for: there is no one at a keyboard.
  void wait_key() override {}

 private:
  // Ends the line being written, if any.
  void end_line();

  std::FILE* file_;
  int last_row_ = -1;   // row of the line being written, -1 when none is open
};

}  // namespace arkn
