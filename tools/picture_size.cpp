/*
 * Checks the name and size options of the picture commands.
 */
#include "picture_size.h"

#include <cstdio>

#include "commands.h"

namespace arkn::batch {

bool has_ending(std::string_view name, std::string_view ending) {
  // The strict > refuses a name that is nothing but the ending, such as ".svg".
  return name.size() > ending.size() && name.substr(name.size() - ending.size()) == ending;
}

PictureSize parse_picture_size(const std::string& text, SizeBounds b) {
  int w = 0, h = 0;
  char x = 0, tail = 0;
  // Exactly 3 conversions must succeed: "640x480" gives 3, while "640x480p" fills `tail` too and
  // gives 4.
  const bool read = std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &tail) == 3 &&
                    (x == 'x' || x == 'X');
  if (!read || w < b.min_side || h < b.min_side || w > b.max_width || h > b.max_height)
    throw CommandError("--size " + text + ": give the size as WxH, from " +
                       std::to_string(b.min_side) + "x" + std::to_string(b.min_side) + " up to " +
                       std::to_string(b.max_width) + "x" + std::to_string(b.max_height) +
                       " pixels");
  return {w, h};
}

}  // namespace arkn::batch
