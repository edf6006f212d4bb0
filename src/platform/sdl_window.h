#pragma once
// The SDL back end: a real window showing the visual page, scaled by the
// largest whole factor that fits the desktop, pixel-exact and resizable
// without distortion. Mouse positions come back as screen pixels, clamped to
// the screen; the system pointer is hidden over the window (the program draws
// its own cursor). This header does not expose SDL.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace arkn {

class SdlWindow : public Backend {
 public:
  // Opens the window. Returns nullptr and a message in `error` when there is
  // no display (no DISPLAY or WAYLAND_DISPLAY, or SDL would only run its
  // offscreen or dummy video driver) or SDL cannot start.
  static std::unique_ptr<SdlWindow> open(const std::string& title, std::string& error);

  // The whole factor the picture is scaled by when the window opens.
  virtual int scale() const = 0;
  // The window system's id of the window (the X11 window), 0 when unknown.
  virtual std::uint64_t native_id() const = 0;
  // Frames presented so far.
  virtual std::uint64_t frames() const = 0;
};

// The whole factor for a 640 x `height` picture on a desktop of `desk_w` x
// `desk_h` usable pixels: the largest that fits, at least 1.
int fit_scale(int desk_w, int desk_h, int height);

}  // namespace arkn
