// The insert/overwrite indicator of the text fields.
#include "platform/cells.h"
#include "platform/input.h"

namespace arkn {

namespace {
constexpr std::uint8_t kIndicatorAttr = 0x5E;  // yellow on magenta
}

void show_ins_owr(const Control& c) {
  put_text(c.ind_page & 0xFF, c.ind_row, c.ind_col, kIndicatorAttr, c.insert_off ? "Ins" : "Owr");
}

}  // namespace arkn
