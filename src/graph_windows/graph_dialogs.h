#pragma once
// The dialogs of the graph windows, one handler per family each, opened in
// front of the family's result window.
#include "shell/handler.h"

namespace arkn::graph_windows {

// The numbering dialog (191, 201, 251, 261, 271) of a family.
shell::Handler numbering_dialog(int family);
// The panel-settings dialog (192, 202, 252, 262, 272) of a family.
shell::Handler settings_dialog(int family);
// The position list (193, 203, 253, 263, 273) of a family.
shell::Handler position_list(int family);

void reset_numbering_dialogs();
void reset_settings_dialogs();
void reset_position_lists();

}  // namespace arkn::graph_windows
