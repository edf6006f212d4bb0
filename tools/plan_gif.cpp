// Animated GIF pictures of the plans through giflib, encoded in memory so the
// file is written whole or not at all.
#include "plan_gif.h"

#include <gif_lib.h>

#include <array>
#include <memory>

#include "platform/framebuffer.h"

namespace arkn::batch {

namespace {

// giflib's output: the bytes go to the std::string of the file's user data.
int append_bytes(GifFileType* gif, const GifByteType* data, int n) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data),
                                                   static_cast<std::size_t>(n));
  return n;
}

struct MapDeleter {
  void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

// The 16 colours of the screen.
std::unique_ptr<ColorMapObject, MapDeleter> screen_colours() {
  std::array<GifColorType, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Rgb c = ega_rgb(kStandardPalette[i]);
    colours[i] = {c.r, c.g, c.b};
  }
  return std::unique_ptr<ColorMapObject, MapDeleter>(GifMakeMapObject(16, colours.data()));
}

// The application extension that makes the animation loop for ever.
bool put_loop(GifFileType* gif) {
  static const char kNetscape[] = "NETSCAPE2.0";
  const GifByteType loop[3] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kNetscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// One frame: its delay, then its rows.
bool put_frame(GifFileType* gif, const plan_windows::PlanFrame& f, int width, int height) {
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
  gcb.DelayTime = f.delay_cs;
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType ext[4];
  const std::size_t n = EGifGCBToExtension(&gcb, ext);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK) return false;
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      row[static_cast<std::size_t>(x)] = f.pixels[static_cast<std::size_t>(y) * width + x] & 15;
    if (EGifPutLine(gif, row.data(), width) != GIF_OK) return false;
  }
  return true;
}

}  // namespace

std::string encode_gif(const std::vector<plan_windows::PlanFrame>& frames, int width, int height) {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, append_bytes, &error);
  if (!gif) return {};
  EGifSetGifVersion(gif, true);
  const auto colours = screen_colours();
  bool ok = colours && EGifPutScreenDesc(gif, width, height, 4, 0, colours.get()) == GIF_OK &&
            put_loop(gif);
  for (const plan_windows::PlanFrame& f : frames) ok = ok && put_frame(gif, f, width, height);
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  return ok ? bytes : std::string();
}

}  // namespace arkn::batch
