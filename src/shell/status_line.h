#pragma once
// The bottom text row: the messages of the file operations and of the
// calculation.
#include <cstdint>
#include <string_view>

#include "app/spase_dat.h"

namespace arkn::shell {

// Attribute of every message of the bottom row: yellow on magenta.
inline constexpr std::uint8_t kMessageAttr = 0x5E;

enum class FileMessage { Read, Written, NotFound, Unreadable, NotWritten };

// Writes "Считан файл:   ", "Записан файл:   " or "Не найден файл:       " at
// column 2 of the bottom row and the CP866 `name` at column 19 (24 for a file
// not found), on the drawing page.
void show_file_message(SPASE_DAT& root, FileMessage kind, std::string_view name);
// The same on text page `page`.
void show_file_message_on(int page, SPASE_DAT& root, FileMessage kind, std::string_view name);

// A file that exists but cannot be read ("Не прочитан файл:") or cannot be
// written ("Не записан файл:"): the label, the CP866 `name` at column 24 and,
// when the row has room for it, the reason for `error` (FileStatus::error) in
// brackets after it. A missing file read says "Не найден файл:" as
// show_file_message does.
void show_file_failure(SPASE_DAT& root, FileMessage kind, std::string_view name, int error);
// The same on text page `page`.
void show_file_failure_on(int page, SPASE_DAT& root, FileMessage kind, std::string_view name,
                          int error);

// Writes the CP866 `text` at column 2 of the bottom row.
void show_bottom_message(SPASE_DAT& root, std::string_view text);

// Forgets where the messages ended (a new screen).
void forget_bottom_messages();

// Routes the calculation's message about a module it cannot solve to the
// bottom row of the screen of `root`; nullptr routes it nowhere again.
void route_module_messages(SPASE_DAT* root);

}  // namespace arkn::shell
