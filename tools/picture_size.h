#pragma once
// The options the picture-writing commands share: the kind of a picture by the
// ending of its name, and its size in pixels from "WxH".
#include <string>
#include <string_view>

namespace arkn::batch {

struct PictureSize {
  int width = 0, height = 0;
};

// The bounds a command accepts for each side of its picture.
struct SizeBounds {
  int min_side, max_width, max_height;
};

// True when `name` ends in `ending` (".svg") after at least one character.
bool has_ending(std::string_view name, std::string_view ending);

// Width and height of "WxH" within `bounds`; throws CommandError naming the
// option's text and the bounds otherwise.
PictureSize parse_picture_size(const std::string& text, SizeBounds bounds);

}  // namespace arkn::batch
