// Image buffers: imagesize, getimage, putimage.
#include <algorithm>

#include "platform/device.h"

namespace arkn {

namespace {

// Copies rectangles between the active page and buffers owned by the caller. The header keeps each
// side minus one in 16 bits, which is why a side may not exceed 65536. A caller sizes the buffer
// with imagesize, fills it with getimage and draws it with putimage, which takes the dimensions
// from the header alone, so the buffer must hold every row the header declares.
constexpr long long kMaxSide = 65536;

// Width and height of a rectangle given by any two corners.
void sides(int left, int top, int right, int bottom, long long& w, long long& h) {
  // Widened before the subtraction, so corners at opposite ends of the int range do not overflow.
  w = static_cast<long long>(std::max(left, right)) - std::min(left, right) + 1;
  h = static_cast<long long>(std::max(top, bottom)) - std::min(top, bottom) + 1;
}

}  // namespace

std::size_t imagesize(int left, int top, int right, int bottom) {
  long long w = 0, h = 0;
  sides(left, top, right, bottom, w, h);
  if (w > kMaxSide || h > kMaxSide) return 0;
  return static_cast<std::size_t>(4 + w * h);
}

void getimage(int left, int top, int right, int bottom, std::uint8_t* bitmap) {
  Device* d = device();
  long long w = 0, h = 0;
  sides(left, top, right, bottom, w, h);
  // The same limit as in imagesize: a rectangle that gets size 0 there is not written here.
  if (!d || !bitmap || w > kMaxSide || h > kMaxSide) return;
  const long long x0 = std::min(left, right), y0 = std::min(top, bottom);
  bitmap[0] = static_cast<std::uint8_t>(w - 1);
  bitmap[1] = static_cast<std::uint8_t>((w - 1) >> 8);
  bitmap[2] = static_cast<std::uint8_t>(h - 1);
  bitmap[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  std::uint8_t* out = bitmap + 4;
  for (long long y = 0; y < h; ++y)
    for (long long x = 0; x < w; ++x)
      *out++ = on_screen(d->fb, x0 + x, y0 + y)
                   ? d->fb.at(d->fb.active, static_cast<int>(x0 + x), static_cast<int>(y0 + y))
                   : 0;
}

void putimage(int left, int top, const std::uint8_t* bitmap, int op) {
  Device* d = device();
  if (!d || !bitmap) return;
  const long long w = (bitmap[0] | bitmap[1] << 8) + 1;
  const long long h = (bitmap[2] | bitmap[3] << 8) + 1;
  const std::uint8_t* src = bitmap + 4;
  // Only the rows and columns that land on the screen are visited.
  const long long x_lo = std::max<long long>(0, -static_cast<long long>(left));
  // An image 20 wide on a 640 screen uses columns 5 to 19 at left -5, and 0 to 9 at left 630.
  const long long x_hi = std::min<long long>(w, d->fb.width - static_cast<long long>(left));
  const long long y_lo = std::max<long long>(0, -static_cast<long long>(top));
  const long long y_hi = std::min<long long>(h, d->fb.height - static_cast<long long>(top));
  std::vector<std::uint8_t>& page = d->fb.pages[d->fb.active];
  for (long long y = y_lo; y < y_hi; ++y) {
    for (long long x = x_lo; x < x_hi; ++x) {
      // Rows are stepped by the full image width, so clipped columns do not shift the ones drawn.
      std::uint8_t s = src[y * w + x] & 15;
      std::uint8_t& p = page[static_cast<std::size_t>((top + y) * d->fb.width + left + x)];
      switch (op) {
        case XOR_PUT: p = (p ^ s) & 15; break;
        case OR_PUT: p = (p | s) & 15; break;
        case AND_PUT: p = p & s; break;
        // The complement sets the high bits too; the mask brings it back to a colour, so 5 gives
        // 10.
        case NOT_PUT: p = ~s & 15; break;
        default: p = s; break;
      }
    }
  }
  touch(*d, top + y_lo, top + y_hi - 1);
}

}  // namespace arkn
