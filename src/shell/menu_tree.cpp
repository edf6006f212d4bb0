// The pull-downs of the menu bar and the two sub-menus of the motion laws:
// their items, hot keys and what each item does.
#include <string>

#include "app/root_file.h"
#include "model/cp866.h"
#include "shell/config_file.h"
#include "shell/hot_keys.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/status_line.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"

namespace arkn::shell {

namespace {

using tui::kItemDisabled;
using tui::kMenuEnd;
using tui::MenuItemDef;

// The modes of the model file dialogs (MODEL::file_mode).
constexpr std::int16_t kFileOpenOrSave = 0;
constexpr std::int16_t kFileNew = 1;

struct Menus {
  MenuState file, editor, run, law, law14, engine, config, help;
};
Menus g;

// --- File ---

const MenuItemDef kFileItems[] = {
    {" 1. Новый                   ... ", 0, 0, kAlt1},
    {" 2. Открыть                 ... ", 0, 1, kAlt2},
    {" 3. Сохранить               ... ", 0, 2, kAlt3},
    {" 4. Экспорт данных в DXF    ... ", 0, 3, kAlt4},
    {" 5. Импорт данных из ARK6_6 ... ", 0, 4, kAlt5},
    {" 6. Выход                   ... ", 0, 5, kAlt6},
    kMenuEnd,
};
constexpr MenuDef kFile{kWinFileMenu, 1, 1, 32, 6, kFileItems};
enum FileItem { kFileItemNew, kFileItemOpen, kFileItemSave, kFileItemDxf, kFileItemImport,
                kFileItemExit };

// New, Open and Save set the dialog's mode first; Exit opens the exit menu.
std::int16_t file_action(int item, SPASE_DAT& root) {
  switch (item) {
    case kFileItemNew:
      root.model.file_mode = kFileNew;
      return open_window(Win::OpenFile, root);
    case kFileItemOpen:
      root.model.file_mode = kFileOpenOrSave;
      return open_window(Win::OpenFile, root);
    case kFileItemSave:
      root.model.file_mode = kFileOpenOrSave;
      return open_window(Win::SaveFile, root);
    case kFileItemDxf:
      return open_window(Win::DxfMenu, root);
    case kFileItemImport:
      return open_window(Win::Import, root);
    default:
      return open_window(Win::ExitMenu, root);
  }
}

// --- Editor, also the list of windows ---

const MenuItemDef kEditorItems[] = {
    {" 1 Аргументы модели        ", 0, 0, kAlt1},
    {" 2 Время работы модели     ", 0, 1, kAlt2},
    {" 3 Кинематическая модель   ", 0, 2, kAlt3},
    {" 4 Массы и моменты инерции ", 0, 3, kAlt4},
    {" 5 Силы                    ", 0, 4, kAlt5},
    {" 6 Моменты                 ", 0, 5, kAlt6},
    {" 7 Единицы измеpения       ", 0, 6, kAlt7},
    {" 8 Текущие допуски         ", 0, 7, kAlt8},
    {" 9 Вывод цифровых данных   ", 0, 8, kAlt9},
    {" 0 Планы положений         ", 0, 9, kAlt0},
    {" A Зависимости параметров  ", 0, 10, kAltA},
    {" B Сложение параметров     ", 0, 11, kAltB},
    {" C Разность углов векторов ", 0, 12, kAltC},
    {" D Прив.нагр. и инер.хар-ки", 0, 13, kAltD},
    {" E Динамические показатели ", 0, 14, kAltE},
    {" I Динамические показатели2", 0, 15, kAltI, 1, kItemDisabled},
    {" K Часы (дата и время )    ", 0, 16, kAltK},
    kMenuEnd,
};
constexpr MenuDef kEditor{kWinEditorMenu, 7, 1, 27, 17, kEditorItems};

// The window each item of the Editor opens, in item order; item 15 is
// disabled and never chosen, its entry only keeps the order.
constexpr Win kEditorWindows[] = {
    Win::Args,   Win::WorkTime, Win::KinModel, Win::Masses, Win::Forces,  Win::Moments,
    Win::Units,  Win::Precision, Win::Report,  Win::Plans,  Win::Graphs,  Win::Sums,
    Win::Angles, Win::Reduced,  Win::Indicators, Win::Indicators, Win::Clock,
};
constexpr int kEditorDisabledItem = 15;

// Opens the editor or result window of the item.
std::int16_t editor_action(int item, SPASE_DAT& root) {
  if (item == kEditorDisabledItem || item < 0 || item >= static_cast<int>(std::size(kEditorWindows)))
    return kResDone;
  return open_window(kEditorWindows[item], root);
}

// --- Run ---

const MenuItemDef kRunItems[] = {
    {" Дискретное движение ", 0, 0, kAltL},
    {" Плавное    движение ", 0, 1, kAltG},
    kMenuEnd,
};
constexpr MenuDef kRun{kWinRunMenu, 17, 1, 21, 2, kRunItems};

// The calculation windows get message 0 even when they were open, so that
// choosing the item again starts them again.
std::int16_t run_action(int item, SPASE_DAT& root) {
  return open_window(item == 0 ? Win::StepCalc : Win::Calc, root, true);
}

// --- Motion laws and their sub-menus ---

const MenuItemDef kLawItems[] = {
    {" 1 Створка сопла (задание 14)  ", 0, 0, kAlt1},
    {" 2 Механизм ДВС  (задание 2-8) ", 0, 1, kAlt2},
    kMenuEnd,
};
constexpr MenuDef kLaw{kWinLawMenu, 23, 1, 31, 2, kLawItems};

// Opens the law-14 or the engine sub-menu in place of the pull-down.
std::int16_t law_action(int item, SPASE_DAT& root) {
  return open_window(item == 0 ? Win::Law14Menu : Win::EngineMenu, root);
}

// The help key of the motion-law pull-down tells what to do with the item.
void law_help(const tui::Menu& menu, SPASE_DAT& root) {
  static const std::string law = cp866("Введите параметры закона, а потом нажмите Enter");
  static const std::string cycle = cp866("Введите параметры цикла, а потом нажмите Enter");
  show_bottom_message(root, menu.selected == 0 ? law : cycle);
}

const MenuItemDef kLaw14Items[] = {
    {" 1. Открыть файл   L14 ... ", 0, 0, kAlt1},
    {" 2. Сохранить файл L14 ... ", 0, 1, kAlt2},
    {" 3. Редактировать      ... ", 0, 2, kAlt3},
    kMenuEnd,
};
constexpr MenuDef kLaw14{kWinLaw14Menu, 23, 2, 27, 3, kLaw14Items};
constexpr Win kLaw14Windows[] = {Win::LawOpen, Win::LawSave, Win::Law14};

std::int16_t law14_action(int item, SPASE_DAT& root) { return open_window(kLaw14Windows[item % 3], root); }

const MenuItemDef kEngineItems[] = {
    {" 1. Открыть файл   DVS ... ", 0, 0, kAlt1},
    {" 2. Сохранить файл DVS ... ", 0, 1, kAlt2},
    {" 3. Редактировать      ... ", 0, 2, kAlt3},
    kMenuEnd,
};
constexpr MenuDef kEngine{kWinEngineMenu, 23, 3, 27, 3, kEngineItems};
constexpr Win kEngineWindows[] = {Win::EngineOpen, Win::EngineSave, Win::Engine};

std::int16_t engine_action(int item, SPASE_DAT& root) { return open_window(kEngineWindows[item % 3], root); }

// --- Configuration ---

// The colours, the video mode and the mouse come only from the configuration
// file; the last item writes that file.
const MenuItemDef kConfigItems[] = {
    {" Параметры расчета  ", 0, 0, kAltG},
    {" Цветовая палитра   ", 0, 1, kAltW, 1, kItemDisabled},
    {" Режим видео        ", 0, 2, kAltN, 1, kItemDisabled},
    {" Мышь               ", 0, 3, kAltV, 1, kItemDisabled},
    {" Записать настройки ", 0, 4, kAltP},
    kMenuEnd,
};
constexpr MenuDef kConfig{kWinConfigMenu, 46, 1, 20, 5, kConfigItems};
enum ConfigItem { kConfigCalcParams, kConfigColours, kConfigVideo, kConfigMouse, kConfigStore };

// The calculation parameters, or the configuration file written.
std::int16_t config_action(int item, SPASE_DAT& root) {
  switch (item) {
    case kConfigCalcParams:
      return open_window(Win::CalcParams, root);
    case kConfigStore:
      // The pull-down leaves first, so that the stored list is the windows
      // the user sees.
      win_remove_front();
      if (FileStatus s; config_store(root, &s))
        show_file_message(root, FileMessage::Written, cp866(kConfigFileName));
      else
        show_file_failure(root, FileMessage::NotWritten, cp866(kConfigFileName), s.error);
      return kResDone;
    default:
      return kResDone;
  }
}

// --- Help ---

const MenuItemDef kHelpItems[] = {
    {" 1 О программе ", 0, 0, kAlt1},
    {" 2 Общая       ", 0, 1, kAlt2},
    {" 3 Правила     ", 0, 2, kAlt3},
    {" 4 Обозначения ", 0, 3, kAlt4},
    {" 5 Окна        ", 0, 4, kAlt5},
    {" 6 Кинематика  ", 0, 5, kAlt6, 1, kItemDisabled},
    {" 7 Динамика    ", 0, 6, kAlt7, 1, kItemDisabled},
    {" 8 Пример      ", 0, 7, kAlt8, 1, kItemDisabled},
    kMenuEnd,
};
constexpr MenuDef kHelp{kWinHelpMenu, 60, 1, 15, 8, kHelpItems};
constexpr Win kHelpWindows[] = {Win::About, Win::GeneralHelp, Win::ArrayRules, Win::Notation,
                                Win::WindowKeys};

// Opens the help window of the item.
std::int16_t help_action(int item, SPASE_DAT& root) {
  if (item < 0 || item >= static_cast<int>(std::size(kHelpWindows))) return kResDone;
  return open_window(kHelpWindows[item], root);
}

}  // namespace

std::int16_t file_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.file, kFile, msg, root, file_action);
}
std::int16_t editor_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.editor, kEditor, msg, root, editor_action);
}
std::int16_t run_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.run, kRun, msg, root, run_action);
}
std::int16_t law_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.law, kLaw, msg, root, law_action, law_help);
}
std::int16_t law14_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.law14, kLaw14, msg, root, law14_action);
}
std::int16_t engine_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.engine, kEngine, msg, root, engine_action);
}
std::int16_t config_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.config, kConfig, msg, root, config_action);
}
std::int16_t help_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g.help, kHelp, msg, root, help_action);
}

void reset_menus() {
  renew(g);
  reset_menu_bar();
  reset_windows_menu();
  reset_exit_menu();
}

}  // namespace arkn::shell
