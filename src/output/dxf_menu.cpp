// The DXF export menu of the File pull-down: the plans of the positions to
// "ark_dxf.dxf", or the graphs of one family to "ark_gr.dxf".
#include <string>

#include "kinematics/recompute_series.h"
#include "model/cp866.h"
#include "output/output_windows.h"
#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/dxf_writer.h"
#include "shell/hot_keys.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/status_line.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"

namespace arkn::output {

using namespace arkn::shell;

namespace {

const tui::MenuItemDef kDxfItems[] = {
    {" 1 Планы положений          ", 0, 0, kAlt1},
    {" 2 Зависимости параметров   ", 0, 1, kAlt2},
    {" 3 Сложение параметров      ", 0, 2, kAlt3},
    {" 4 Разность углов векторов  ", 0, 3, kAlt4},
    {" 5 Прив.нагр. и инер.хар-ки ", 0, 4, kAlt5},
    {" 6 Динамические показатели  ", 0, 5, kAlt6},
    tui::kMenuEnd,
};
constexpr MenuDef kDxf{kWinDxfMenu, 7, 4, 28, 6, kDxfItems};
constexpr int kPlansItem = 0;
constexpr int kNameCol = 17;  // of the plans' file name, over the label's last blank

MenuState g_menu;

// The plans: the drawing of the positions, the last one left in the file.
void export_plans(SPASE_DAT& root) {
  if (dxf_model_cycle(root.model) != kDxfWritten) {
    show_bottom_message(root, cp866(" Не удалось записать файл: ark_dxf.dxf "));
    return;
  }
  std::string text = cp866("Записан файл:   ");
  text.resize(kNameCol - 2);
  show_bottom_message(root, text + kDxfModelFile);
}

// The graphs of a family, item 1 the dependencies and the next ones the
// families in the order of the graph windows.
void export_graphs(int family, SPASE_DAT& root) {
  if (dxf_graphs(root.model, family) != kDxfWritten) {
    show_bottom_message(root, cp866(" Не удалось записать файл: ark_gr.dxf "));
    return;
  }
  show_bottom_message(root, cp866(" Записан файл: ark_gr.dxf "));
}

// The menu is closed by now; its entry goes and the file is written.
std::int16_t dxf_action(int item, SPASE_DAT& root) {
  win_remove_front();
  if (item == kPlansItem) export_plans(root);
  else export_graphs(kFamilyDependencies + item - 1, root);
  return kResDone;
}

}  // namespace

std::int16_t dxf_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g_menu, kDxf, msg, root, dxf_action);
}

void reset_dxf_menu() { renew(g_menu); }

}  // namespace arkn::output
