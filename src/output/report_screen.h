#pragma once
// The report writer's messages on the screen, and its wait for a key read
// from the keyboard the program polls.
#include <string>

#include "app/spase_dat.h"
#include "report/report_messages.h"

namespace arkn::output {

class ScreenMessages : public ReportMessages {
 public:
  explicit ScreenMessages(SPASE_DAT& root) : root_(root) {}
  void show(int page, int row, int col, int attr, std::string_view cp866_text) override;
  void wait_key() override;

 private:
  SPASE_DAT& root_;
  std::string bottom_;  // what the writer put on the bottom row, from column 2
};

}  // namespace arkn::output
