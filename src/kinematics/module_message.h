#pragma once
// The one outlet of the calculation for a contour whose module code it cannot
// solve. The interactive program shows the text on the bottom screen row; the
// batch tool prints it once per contour and cycle. By default nothing is shown.
#include <string_view>

namespace arkn {

// Receives the contour record index (0..5) and the message in code page 866,
// " Контур %3d - Модуль не описан в пpогpамме   " formatted with that index.
// The text lives in a buffer of the calculation: copy it to keep it.
using ModuleMessageSink = void (*)(void* user, int contur, std::string_view text_cp866);

// Installs the sink (nullptr restores the silent default); `user` is passed back.
void set_module_message_sink(ModuleMessageSink sink, void* user);

// Formats the message for contour `contur` into a fixed buffer, followed by
// `reason` (code page 866, cut to what the buffer holds) when one is given,
// and hands it to the sink. Called by the driver; allocates nothing.
void report_undefined_module(int contur, std::string_view reason = {});

}  // namespace arkn
