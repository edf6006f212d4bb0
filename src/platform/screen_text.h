#pragma once
// The screen as text: the characters of the text grid, for scripts and for
// people who read the screen instead of looking at it.
#include <string>

namespace arkn {

// The text rows of `page` as UTF-8, one line per row, every cell kept
// (trailing blanks too). Cells covered only by drawing show the character
// the text grid holds there.
std::string screen_text(int page);

// Saves the visual page's text grid in `path`. False with `error` when there
// is no screen or the file cannot be written.
bool save_screen_text(const std::string& path, std::string& error);

// Saves the visual page as text when `path` ends in ".txt", as PNG otherwise.
bool save_screen_shot(const std::string& path, std::string& error);

}  // namespace arkn
